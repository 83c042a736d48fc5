/*
 * Keeps an editor's lines as records in a gap array, each pointing either into a shared text chunk
 * or at a block of its own (lfOwnsText), with a highlighter range state, a line break and a cached
 * display width. Loading reads the file into one block that becomes a chunk the lines point into,
 * so no text is copied; SetText and AddStrings likewise pack their lines into one fresh chunk,
 * while single edits give a line its own block. Widths are computed lazily by ExpandLine through
 * the expander SetTabWidth picks, and every edit moves or drops the cached longest line index.
 * Each change fires its own event and then OnLinesReplaced, and BreakCounts_ is kept in step with
 * the records.
 */
#include "editor/CodeTextBuffer.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include "editor/CodeFiler.h"
#include "platform/Files.h"
#include "platform/UnicodeText.h"
#include "platform/Utf16Text.h"

namespace velmora {

namespace {

// Tab expansion: each tab advances to the next multiple of the width,
// columns counted from 0. Returns the expanded length; fills out when given.
std::size_t ExpandOneSpace(std::string_view line, int, std::string* out) {
  // Installed for tab widths 0 and 1: each tab becomes one space, so the width always equals the
  // byte count.
  if (out) {
    out->assign(line);
    std::replace(out->begin(), out->end(), '\t', ' ');
  }
  return line.size();
}

// The width is a power of two here, so column & (width - 1) is the offset within the current tab
// stop; with width 4, a tab at column 5 goes to 5 + 4 - 1 = 8.
std::size_t ExpandMask(std::string_view line, int width, std::string* out) {
  const std::size_t mask = std::size_t(width) - 1;
  std::size_t column = 0;
  for (char c : line) {
    if (c == '\t') {
      std::size_t next = column + width - (column & mask);
      if (out) out->append(next - column, ' ');
      column = next;
    } else {
      if (out) out->push_back(c);
      ++column;
    }
  }
  return column;
}

// Used for any other width; with width 3, a tab at column 4 goes to 4 + 3 - 4 % 3 = 6, which fills
// two spaces.
std::size_t ExpandRemainder(std::string_view line, int width, std::string* out) {
  std::size_t column = 0;
  for (char c : line) {
    if (c == '\t') {
      std::size_t next = column + width - (column % std::size_t(width));
      if (out) out->append(next - column, ' ');
      column = next;
    } else {
      if (out) out->push_back(c);
      ++column;
    }
  }
  return column;
}

// A UTF-8 line with characters beyond ASCII: tabs stop at cells, characters
// take the cells their width gives (combining marks none). ASCII bytes, most
// of any line, stay in the loop; only the others are decoded.
std::size_t ExpandUtf8(std::string_view line, int width, std::string* out) {
  // A width below 1 is taken as 1 so that the modulo below never divides by zero.
  const std::size_t tab = std::size_t(std::max(1, width));
  const auto* p = reinterpret_cast<const unsigned char*>(line.data());
  const std::size_t n = line.size();
  std::size_t column = 0;
  for (std::size_t i = 0; i < n;) {
    // Eight ASCII bytes without a tab at a time.
    if (i + 8 <= n) {
      std::uint64_t w;
      std::memcpy(&w, p + i, 8);
      // XOR turns each tab byte into zero, and the subtract-and-mask test then sets a high bit for
      // any zero byte in the word, so hasTab tells whether the eight bytes hold a tab.
      const std::uint64_t tabs = w ^ 0x0909090909090909ull;
      const bool hasTab = ((tabs - 0x0101010101010101ull) & ~tabs & 0x8080808080808080ull) != 0;
      // The eight bytes are taken whole only when none has its high bit set (all ASCII) and none
      // is a tab; otherwise they go one byte at a time below.
      if (!(w & 0x8080808080808080ull) && !hasTab) {
        if (out) out->append(line.substr(i, 8));
        column += 8;
        i += 8;
        continue;
      }
    }
    const unsigned char b = p[i];
    if (b < 0x80) {
      if (b == '\t') {
        std::size_t next = column + tab - column % tab;
        if (out) out->append(next - column, ' ');
        column = next;
      } else {
        if (out) out->push_back(char(b));
        ++column;
      }
      ++i;
      continue;
    }
    // Two-byte characters below U+0300 (umlauts, accents) take one cell.
    if (b >= 0xC2 && b < 0xCC && i + 1 < n && (p[i + 1] & 0xC0) == 0x80) {
      if (out) out->append(line.substr(i, 2));
      ++column;
      i += 2;
      continue;
    }
    char32_t c = 0;
    const int len = DecodeUtf8(p + i, n - i, c);
    // A byte that starts no valid sequence (len 0) is copied alone and counted as one cell, so
    // broken UTF-8 still advances.
    const std::size_t step = len ? std::size_t(len) : 1;
    column += len ? std::size_t(CharCells(c)) : 1;
    if (out) out->append(line.substr(i, step));
    i += step;
  }
  return column;
}

// These are the flags ExpandLine recomputes. Edits and setting changes clear them and set
// lfWidthUnknown so that the next width query expands the line again.
constexpr std::uint8_t kWidthFlags = lfHasTabs | lfHasNoTabs | lfWidthUnknown | lfMultiByte;

}  // namespace

// TabWidth_ starts at 0, so this call always runs and installs the expander for width 8.
TCodeStringList::TCodeStringList() { SetTabWidth(8); }

TCodeStringList::~TCodeStringList() {
  OnChange = nullptr;
  OnChanging = nullptr;
  // Each record gives up its own block through ReleaseLineText; chunk text is held by Chunks_ and
  // is destroyed with that member.
  Lines_.ForEach([](TCodeStringRec& rec) { ReleaseLineText(rec); });
}

// The limit is inclusive: reads and writes pass GetCount() - 1, while Insert passes GetCount() so
// that a line may go at the end.
void TCodeStringList::CheckIndex(int index, int limit) const {
  if (index < 0 || index > limit)
    throw ECodeStringList("Invalid stringlist index " + std::to_string(index));
}

// --- line text storage ---

void TCodeStringList::AssignText(TCodeStringRec& rec, std::string_view s) {
  // The old text is released first. An empty string then gets no block, and LineView shows such a
  // line as empty.
  ReleaseLineText(rec);
  if (s.empty()) return;
  // The block is exactly s.size() bytes with no terminator, because every reader goes through
  // Length.
  char* block = new char[s.size()];
  std::memcpy(block, s.data(), s.size());
  rec.Data = block;
  rec.Length = s.size();
  rec.LineFlags |= lfOwnsText;
}

// Makes the new chunk the append target; a zero size leaves the previous cursor and end in place.
char* TCodeStringList::NewChunk(std::size_t size) {
  if (size == 0) return nullptr;
  Chunks_.push_back(TTextChunk::Allocate(size));
  ChunkCursor_ = Chunks_.back().Data.get();
  ChunkEnd_ = ChunkCursor_ + size;
  return ChunkCursor_;
}

void TCodeStringList::Grow(std::size_t needed) {
  std::size_t capacity = Lines_.capacity();
  if (needed <= capacity) return;
  while (capacity < needed) capacity += capacity <= 64 ? 16 : capacity / 4;
  Lines_.reserve(capacity);
}

void TCodeStringList::AppendChunkRecord(const char* data, std::size_t length, TLineBreak brk) {
  std::size_t index = Lines_.size();
  Grow(index + 1);
  // The zero-filled slot is overwritten at once. Objects_ gets a matching null only when that
  // array is in use.
  Lines_.insert(index, 1, 0);
  Lines_[index] = NewLineRecord(data, length, brk);
  BreakCounts_.Add(brk);
  if (!Objects_.empty()) Objects_.push_back(nullptr);
}

// Appends a line whose text goes into the current chunk (or its own block
// when the chunk is full); no events.
void TCodeStringList::AppendRecord(const char* data, std::size_t length) {
  // An empty line needs no space; it points at the cursor, which may be null, with length 0.
  if (length == 0 || (ChunkCursor_ && std::size_t(ChunkEnd_ - ChunkCursor_) >= length)) {
    if (length) std::memcpy(ChunkCursor_, data, length);
    AppendChunkRecord(ChunkCursor_, length);
    if (length) ChunkCursor_ += length;
    return;
  }
  // Without room in the chunk, the record is added empty first and then given its own block of the
  // exact size.
  AppendChunkRecord(nullptr, 0);
  AssignText(Lines_[Lines_.size() - 1], std::string_view(data, length));
}

// --- reading ---

std::string TCodeStringList::Get(int index) const { return std::string(LineView(index)); }

std::string_view TCodeStringList::LineView(int index) const {
  if (index < 0 || index >= GetCount()) return {};
  const TCodeStringRec& rec = Lines_[index];
  // Data may be null for empty lines, so an empty literal serves as the base.
  return std::string_view(rec.Data ? rec.Data : "", rec.Length);
}

void* TCodeStringList::GetObject(int index) const {
  // Objects_ stays empty until the first non-null object is set, so an empty array means every
  // object is null.
  if (index < 0 || index >= GetCount() || Objects_.empty()) return nullptr;
  return Objects_[index];
}

TCodeRangeState TCodeStringList::LineRange(int index) const {
  if (index < 0 || index >= GetCount()) return 0;
  return Lines_[index].RangeState;
}

// --- changing ---

void TCodeStringList::Put(int index, std::string_view s) {
  if (index == 0 && GetCount() == 0) {
    Add(s);
    return;
  }
  CheckIndex(index, GetCount() - 1);
  TUpdateScope scope(*this);
  TCodeStringRec& rec = Lines_[index];
  // The old width is read before AssignText replaces the text, and only when this line is the
  // cached longest.
  int oldWidth = index == LongestLineIndex_ ? rec.ExpandedWidth : 0;
  rec.LineFlags = (rec.LineFlags & ~kWidthFlags) | lfWidthUnknown;
  AssignText(rec, s);
  // A longest line that grew stays the longest. One that shrank may not be, so the cache is
  // dropped and the next LongestLineWidth rescans.
  if (index == LongestLineIndex_) {
    if (ExpandedWidth(index) < oldWidth) LongestLineIndex_ = -1;
  } else {
    NoteLineWidth(index);
  }
  if (OnLinePut) OnLinePut(*this, index);
  if (OnLinesReplaced) OnLinesReplaced(index, 1, 1);
}

void TCodeStringList::PutObject(int index, void* object) {
  CheckIndex(index, GetCount() - 1);
  TUpdateScope scope(*this);
  // Setting a null object on a buffer without objects does nothing; the first real object creates
  // the parallel array, filled with nulls.
  if (Objects_.empty()) {
    if (!object) return;
    Objects_.assign(Lines_.size(), nullptr);
  }
  Objects_[index] = object;
}

void TCodeStringList::SetLineRange(int index, TCodeRangeState range) {
  CheckIndex(index, GetCount() - 1);
  TUpdateScope scope(*this);
  Lines_[index].RangeState = range;
}

int TCodeStringList::Add(std::string_view s) {
  TUpdateScope scope(*this);
  int index = GetCount();
  // New records start with lbNone, the document's style, and are counted under that break.
  Grow(std::size_t(index) + 1);
  Lines_.insert(index, 1, 0);
  TCodeStringRec& rec = Lines_[index];
  rec = NewLineRecord(nullptr, 0);
  AssignText(rec, s);
  BreakCounts_.Add(lbNone);
  if (!Objects_.empty()) Objects_.push_back(nullptr);
  NoteLineWidth(index);
  if (OnLineAdded) OnLineAdded(*this, index);
  if (OnLinesReplaced) OnLinesReplaced(index, 0, 1);
  return index;
}

void TCodeStringList::AddStrings(const TStrings& source) {
  int n = source.Count();
  if (n == 0) return;
  TUpdateScope scope(*this);
  // The cached longest line is dropped rather than compared line by line; the next
  // LongestLineWidth rescans.
  LongestLineIndex_ = -1;
  int first = GetCount();
  std::size_t needed = std::size_t(first) + n;
  // Capacity is rounded up to a multiple of 16: 37 needed lines reserve 48.
  if (needed > Lines_.capacity()) Lines_.reserve((needed + 15) / 16 * 16);
  auto* codeSource = dynamic_cast<const TCodeStringList*>(&source);
  std::size_t total = 0;
  // From another TCodeStringList the total text size is known ahead, so one chunk takes every
  // line. For other sources total stays 0 and NewChunk makes no chunk, so lines use what is left
  // of the current chunk or get their own blocks.
  if (codeSource)
    for (int i = 0; i < n; ++i) total += codeSource->LineView(i).size();
  NewChunk(total);
  for (int i = 0; i < n; ++i) {
    if (codeSource) {
      std::string_view line = codeSource->LineView(i);
      AppendRecord(line.data(), line.size());
    } else {
      std::string line = source.Get(i);
      AppendRecord(line.data(), line.size());
    }
    if (void* object = source.GetObject(i)) {
      if (Objects_.empty()) Objects_.assign(Lines_.size(), nullptr);
      // back() is the record AppendRecord just added, since Objects_ grows with each appended line
      // once it exists.
      Objects_.back() = object;
    }
  }
  // One OnLineAdded for the first new line and one replacement covering all n lines, not one of
  // each per line.
  if (OnLineAdded) OnLineAdded(*this, first);
  if (OnLinesReplaced) OnLinesReplaced(first, 0, n);
}

void TCodeStringList::Insert(int index, std::string_view s) {
  CheckIndex(index, GetCount());
  TUpdateScope scope(*this);
  Grow(Lines_.size() + 1);
  Lines_.insert(index, 1, 0);
  TCodeStringRec& rec = Lines_[index];
  rec = NewLineRecord(nullptr, 0);
  AssignText(rec, s);
  BreakCounts_.Add(lbNone);
  if (!Objects_.empty()) Objects_.insert(Objects_.begin() + index, nullptr);
  // The cached index is shifted before NoteLineWidth compares against it.
  if (LongestLineIndex_ >= index) ++LongestLineIndex_;
  NoteLineWidth(index);
  if (OnLineInserted) OnLineInserted(*this, index);
  if (OnLinesReplaced) OnLinesReplaced(index, 0, 1);
}

void TCodeStringList::InsertEmptyLines(int index, int count) {
  CheckIndex(index, GetCount());
  if (count <= 0) return;
  TUpdateScope scope(*this);
  // The new records are all zero: empty text, range 0, width 0, no flags.
  Grow(Lines_.size() + count);
  Lines_.insert(index, count, 0);
  // The counts are adjusted directly because every new record has break lbNone.
  BreakCounts_.Count[lbNone] += std::size_t(count);
  if (!Objects_.empty()) Objects_.insert(Objects_.begin() + index, count, nullptr);
  // The cached longest line moves down with its neighbours.
  if (LongestLineIndex_ >= index) LongestLineIndex_ += count;
  if (OnLineAdded) OnLineAdded(*this, index);
  if (OnLinesReplaced) OnLinesReplaced(index, 0, count);
}

void TCodeStringList::Delete(int index) {
  CheckIndex(index, GetCount() - 1);
  TUpdateScope scope(*this);
  // The break is uncounted while the record still exists.
  BreakCounts_.Remove(Lines_[index].LineBreak);
  ReleaseLineText(Lines_[index]);
  Lines_.erase(index, 1);
  if (!Objects_.empty()) Objects_.erase(Objects_.begin() + index);
  if (LongestLineIndex_ == index)
    LongestLineIndex_ = -1;
  else if (LongestLineIndex_ > index)
    --LongestLineIndex_;
  if (OnLineDeleted) OnLineDeleted(*this, index);
  if (OnLinesReplaced) OnLinesReplaced(index, 1, 0);
}

void TCodeStringList::RemoveLines(int index, int count) {
  if (count <= 0) return;
  CheckIndex(index, GetCount() - 1);
  // A run past the end is cut short: index 5 with count 10 on 8 lines removes 3.
  count = std::min(count, GetCount() - index);
  for (int i = index; i < index + count; ++i) BreakCounts_.Remove(Lines_[i].LineBreak);
  for (int i = index; i < index + count; ++i) ReleaseLineText(Lines_[i]);
  if (index + count < GetCount()) {
    TUpdateScope scope(*this);
    Lines_.erase(index, count);
  } else {
    Lines_.erase(index, count);
  }
  if (!Objects_.empty()) Objects_.erase(Objects_.begin() + index, Objects_.begin() + index + count);
  // The caller rewrites the joined line, which resets the longest line; a
  // cached index beyond the removed run must still point at its line.
  if (LongestLineIndex_ >= index + count)
    LongestLineIndex_ -= count;
  else if (LongestLineIndex_ >= index)
    LongestLineIndex_ = -1;
  if (OnLineDeleted) OnLineDeleted(*this, index);
  if (OnLinesReplaced) OnLinesReplaced(index, count, 0);
}

void TCodeStringList::SwapLines(int index, int count, TLineBlock& block) {
  CheckIndex(index, GetCount());
  // Count is clamped to the lines that exist from index on, so index == GetCount() only inserts
  // the block's lines.
  count = std::clamp(count, 0, GetCount() - index);
  const int n = block.Count();
  std::vector<TCodeStringRec>& other = block.Records_;
  // Everything that can fail to allocate comes before the first change.
  if (count > n) other.reserve(std::size_t(count));
  if (n > count) Grow(Lines_.size() + std::size_t(n - count));
  if (!Objects_.empty()) Objects_.reserve(Lines_.size() + std::size_t(std::max(0, n - count)));
  // taken marks which of this buffer's chunks hold text of the lines going out.
  std::vector<bool> taken(Chunks_.size(), false);
  TUpdateScope scope(*this);
  // The first new line starts in the state the old one started in.
  const TCodeRangeState startState = index < GetCount() ? Lines_[index].RangeState : kRangeUnknown;
  // Example with index 2, count 3 and a block of 5: three records swap, two more are inserted
  // after them, and the block keeps the three it received. With count 5 and a block of 2: two
  // swap, and the other three move into the block before being erased here.
  const int common = std::min(count, n);
  for (int i = 0; i < common; ++i) std::swap(Lines_[index + i], other[std::size_t(i)]);
  if (n > count) {
    Lines_.insert(index + count, n - count, 0);
    for (int i = count; i < n; ++i) Lines_[index + i] = other[std::size_t(i)];
    other.resize(std::size_t(count));
    if (!Objects_.empty()) Objects_.insert(Objects_.begin() + index + count, n - count, nullptr);
  } else if (count > n) {
    for (int i = n; i < count; ++i) other.push_back(Lines_[index + i]);
    Lines_.erase(index + n, count - n);
    if (!Objects_.empty()) Objects_.erase(Objects_.begin() + index + n, Objects_.begin() + index + count);
  }
  // Every line taken in is treated as new text: range unknown after the first line, width to be
  // recomputed, break and ownership kept.
  for (int i = index; i < index + n; ++i) {
    TCodeStringRec& rec = Lines_[i];
    rec.RangeState = i == index ? startState : kRangeUnknown;
    rec.ExpandedWidth = -1;
    rec.LineFlags = (rec.LineFlags & lfOwnsText) | lfWidthUnknown;
  }
  // The lines taken out keep the chunks they point into alive; the buffer
  // shares the chunks of the lines it took in.
  std::size_t hit = 0;
  for (const TCodeStringRec& rec : other) {
    // Lines that own their text need no chunk. The last chunk found is tried first because
    // neighbouring lines usually share one; only otherwise are the chunks searched from the start.
    if (!rec.Data || (rec.LineFlags & lfOwnsText)) continue;
    if (hit >= Chunks_.size() || !Chunks_[hit].Holds(rec.Data))
      for (hit = 0; hit < Chunks_.size() && !Chunks_[hit].Holds(rec.Data); ++hit) {
      }
    if (hit < Chunks_.size()) taken[hit] = true;
  }
  // The block's chunks move into the buffer. The block is left holding shared copies of the marked
  // chunks, with no append space.
  std::vector<TTextChunk> incoming = std::move(block.Chunks_);
  block.Chunks_.clear();
  block.Cursor_ = block.End_ = nullptr;
  for (std::size_t k = 0; k < Chunks_.size(); ++k)
    if (taken[k]) block.Chunks_.push_back(Chunks_[k]);
  // The incoming chunks count toward the sweep test below. With 1000 lines, any swap of 125 or
  // more lines sweeps.
  for (TTextChunk& chunk : incoming) Chunks_.push_back(std::move(chunk));
  // A big swap usually leaves whole chunks unused (a command over the whole
  // text); small ones sweep now and then, so repeated edits never pile up.
  if (std::size_t(count) * 8 >= Lines_.size() || Chunks_.size() >= ChunkSweepAt_) DropUnusedChunks();

  // Lines after the swapped range move by n - count; a cached longest line inside the range is
  // dropped.
  if (LongestLineIndex_ >= index + count)
    LongestLineIndex_ += n - count;
  else if (LongestLineIndex_ >= index)
    LongestLineIndex_ = -1;
  constexpr int kWidthsNotedEagerly = 4096;
  // Beyond 4096 incoming lines, widths are left to one later scan in LongestLineWidth instead of
  // being expanded here.
  if (n > kWidthsNotedEagerly) LongestLineIndex_ = -1;
  // Stops once the cache is unknown, since NoteLineWidth then has nothing to compare against.
  for (int i = index; i < index + n && LongestLineIndex_ >= 0; ++i) NoteLineWidth(i);
  // Counts add the lines taken in and remove the ones handed to the block.
  for (int i = index; i < index + n; ++i) BreakCounts_.Add(Lines_[i].LineBreak);
  for (const TCodeStringRec& rec : other) BreakCounts_.Remove(rec.LineBreak);
  if (OnLinesSwapped) OnLinesSwapped(*this, index, count, n);
  if (OnLinesReplaced) OnLinesReplaced(index, count, n);
}

void TCodeStringList::DropUnusedChunks() {
  std::vector<bool> used(Chunks_.size(), false);
  // Marks every chunk that some non-owning line points into, with the same last-hit shortcut as
  // SwapLines.
  std::size_t hit = 0;
  bool lost = false;
  Lines_.ForEach([&](const TCodeStringRec& rec) {
    if (!rec.Data || (rec.LineFlags & lfOwnsText) || lost) return;
    if (hit >= Chunks_.size() || !Chunks_[hit].Holds(rec.Data))
      for (hit = 0; hit < Chunks_.size() && !Chunks_[hit].Holds(rec.Data); ++hit) {
      }
    if (hit < Chunks_.size())
      used[hit] = true;
    else
      lost = true;  // text outside every chunk: keep them all
  });
  // If any line's text lies outside every chunk, no chunk is known to be free, so none is dropped.
  if (lost) return;
  std::vector<TTextChunk> kept;
  for (std::size_t k = 0; k < Chunks_.size(); ++k) {
    if (used[k]) {
      kept.push_back(std::move(Chunks_[k]));
    } else if (ChunkCursor_ && Chunks_[k].Holds(ChunkCursor_ == ChunkEnd_ ? ChunkCursor_ - 1 : ChunkCursor_)) {
      ChunkCursor_ = ChunkEnd_ = nullptr;
    }
  }
  Chunks_ = std::move(kept);
  // The next sweep comes at twice the kept count, and never below 64: 40 kept chunks set it to 80.
  ChunkSweepAt_ = std::max<std::size_t>(64, 2 * Chunks_.size());
}

void TCodeStringList::Exchange(int index1, int index2) {
  CheckIndex(index1, GetCount() - 1);
  CheckIndex(index2, GetCount() - 1);
  TUpdateScope scope(*this);
  std::swap(Lines_[index1], Lines_[index2]);
  if (!Objects_.empty()) std::swap(Objects_[index1], Objects_[index2]);
  // The cached longest index follows its line.
  if (LongestLineIndex_ == index1)
    LongestLineIndex_ = index2;
  else if (LongestLineIndex_ == index2)
    LongestLineIndex_ = index1;
  // Swapping a line with itself reports nothing.
  if (OnLinesReplaced && index1 != index2) {
    OnLinesReplaced(index1, 1, 1);
    OnLinesReplaced(index2, 1, 1);
  }
}

void TCodeStringList::Clear() {
  TUpdateScope scope(*this);
  // An empty buffer fires no events.
  if (GetCount() > 0) {
    const int oldCount = GetCount();
    Lines_.ForEach([](TCodeStringRec& rec) { ReleaseLineText(rec); });
    Lines_.release();
    Objects_.clear();
    Chunks_.clear();
    ChunkCursor_ = ChunkEnd_ = nullptr;
    ChunkSweepAt_ = 64;
    BreakCounts_ = {};
    if (OnListCleared) OnListCleared(*this);
    if (OnLinesReplaced) OnLinesReplaced(0, oldCount, 0);
  }
  // These are reset even when the buffer was empty, so a cleared buffer saves with a final line
  // break.
  LongestLineIndex_ = -1;
  FinalLineBreak_ = true;
}

void TCodeStringList::SetCapacity(int capacity) {
  // Never shrinks below the lines present.
  if (capacity < GetCount()) capacity = GetCount();
  Lines_.reserve(std::size_t(capacity));
}

// --- tabs and widths ---

void TCodeStringList::SetTabWidth(int width) {
  if (width == TabWidth_) return;
  TabWidth_ = width;
  // Width 0 or 1 gives one space per tab, powers of two up to 65536 use the mask, and any other
  // width uses the remainder.
  if (width <= 1)
    TabExpander_ = ExpandOneSpace;
  else if (width <= 65536 && (width & (width - 1)) == 0)
    TabExpander_ = ExpandMask;
  else
    TabExpander_ = ExpandRemainder;
  // Every width depends on the tab width, so all are marked unknown; lfHasTabs and lfMultiByte
  // stay until ExpandLine recomputes them.
  LongestLineIndex_ = -1;
  Lines_.ForEach([](TCodeStringRec& rec) {
    rec.ExpandedWidth = -1;
    rec.LineFlags = (rec.LineFlags & ~lfHasNoTabs) | lfWidthUnknown;
  });
}

void TCodeStringList::SetEncoding(const TTextEncoding& encoding) {
  if (encoding == Encoding_) return;
  Encoding_ = encoding;
  LongestLineIndex_ = -1;
  Lines_.ForEach([](TCodeStringRec& rec) {
    rec.ExpandedWidth = -1;
    // Whether a line counts as multibyte depends on the encoding, so all width flags are cleared,
    // not only the tab flag.
    rec.LineFlags = (rec.LineFlags & ~kWidthFlags) | lfWidthUnknown;
  });
}

void TCodeStringList::ExpandLine(TCodeStringRec& rec, std::string* out) {
  std::string_view line(rec.Data ? rec.Data : "", rec.Length);
  // Ownership and any other flag outside kWidthFlags survive. lfWidthUnknown is dropped because
  // every path below stores a fresh width.
  std::uint8_t keep = rec.LineFlags & ~kWidthFlags;
  // UTF-8 lines with non-ASCII bytes go through ExpandUtf8 whatever the tab width.
  if (Encoding_.IsUtf8() && !IsAscii(line)) {
    if (out) out->clear();
    std::size_t width = ExpandUtf8(line, TabWidth_, out);
    // Widths beyond INT32_MAX are capped to fit the record.
    rec.ExpandedWidth = std::int32_t(std::min<std::size_t>(width, INT32_MAX));
    rec.LineFlags = keep | lfMultiByte |
                    (std::memchr(line.data(), '\t', line.size()) ? lfHasTabs : lfHasNoTabs);
    return;
  }
  // A line without a tab has a width equal to its byte count.
  if (line.empty() || !std::memchr(line.data(), '\t', line.size())) {
    if (out) out->assign(line);
    rec.ExpandedWidth = std::int32_t(std::min<std::size_t>(line.size(), INT32_MAX));
    rec.LineFlags = keep | lfHasNoTabs;
    return;
  }
  std::size_t width = TabExpander_(line, TabWidth_, out);
  rec.ExpandedWidth = std::int32_t(std::min<std::size_t>(width, INT32_MAX));
  rec.LineFlags = keep | lfHasTabs;
}

bool TCodeStringList::CellsAreBytes(int index) {
  if (index < 0 || index >= GetCount()) return true;
  const TCodeStringRec& rec = Lines_[index];
  // With tab width 1, "a\tb" has width 3 and length 3, so it qualifies; with width 8 its width is
  // 9 and it does not.
  return ExpandedWidth(index) == std::int64_t(rec.Length) && !(rec.LineFlags & lfMultiByte);
}

std::string TCodeStringList::ExpandedLine(int index) {
  if (index < 0 || index >= GetCount()) return {};
  TCodeStringRec& rec = Lines_[index];
  // Only a line known to be tab-free is returned as is; an unknown state goes through ExpandLine,
  // which fills out.
  if (rec.LineFlags & lfHasNoTabs) return std::string(LineView(index));
  std::string out;
  ExpandLine(rec, &out);
  return out;
}

int TCodeStringList::ExpandedWidth(int index) {
  if (index < 0 || index >= GetCount()) return 0;
  TCodeStringRec& rec = Lines_[index];
  // Recomputed on lfWidthUnknown or a negative width, as SwapLines stores -1.
  if ((rec.LineFlags & lfWidthUnknown) || rec.ExpandedWidth < 0) ExpandLine(rec, nullptr);
  return rec.ExpandedWidth;
}

// Keeps a known longest line up to date after one line got new text, so
// typing in a big file never walks all lines again: the earliest widest line
// stays the answer.
void TCodeStringList::NoteLineWidth(int index) {
  if (LongestLineIndex_ < 0 || LongestLineIndex_ >= GetCount()) {
    LongestLineIndex_ = -1;
    return;
  }
  int width = ExpandedWidth(index);
  int best = Lines_[LongestLineIndex_].ExpandedWidth;
  // Ties go to the earlier line, matching the full scan in LongestLineWidth.
  if (width > best || (width == best && width > 0 && index < LongestLineIndex_))
    LongestLineIndex_ = index;
}

int TCodeStringList::LongestLineWidth() {
  if (LongestLineIndex_ < 0) {
    // The scan uses strict >, so the first of equally wide lines wins. If every line is empty, the
    // index stays -1 and 0 is returned.
    int best = 0;
    int index = 0;
    Lines_.ForEach([&](TCodeStringRec& rec) {
      if (rec.LineFlags & lfWidthUnknown) ExpandLine(rec, nullptr);
      if (rec.ExpandedWidth > best) {
        best = rec.ExpandedWidth;
        LongestLineIndex_ = index;
      }
      ++index;
    });
  }
  if (LongestLineIndex_ < 0 || LongestLineIndex_ >= GetCount()) return 0;
  return Lines_[LongestLineIndex_].ExpandedWidth;
}

// --- files ---

void TCodeStringList::LoadFromFile(const std::string& fileName) {
  TCodeFileReader reader(fileName);  // raises before the buffer is touched
  // Reading counts as the first half of the work, splitting as the second.
  const std::int64_t total = 2 * std::max<std::int64_t>(reader.FileSize(), 1);
  TCodeFileReader::TProgress progress;
  if (OnLoadProgress)
    progress = [&](std::int64_t done, std::int64_t) { OnLoadProgress(done, total); };
  reader.ReadAll(progress);
  const TTextEncoding encoding = DetectEncoding(reader.Data(), DefaultEncoding());
  // A byte-order mark is kept in the encoding and written back.
  reader.Skip(encoding.FileBom().size());
  // A UTF-16 file is edited as its UTF-8 text.
  TMemoryBlock decoded;
  std::size_t decodedSize = 0;
  // The UTF-16 text is converted and copied before Clear, so a failure here leaves the buffer
  // untouched; an allocation failure is raised as a read error with ENOMEM.
  if (encoding.IsUtf16()) {
    const std::string text = Utf16ToUtf8(reader.Data().substr(encoding.FileBom().size()), encoding.BigEndian());
    decodedSize = text.size();
    try {
      decoded = AllocateBlock(decodedSize);
    } catch (const std::bad_alloc&) {
      RaiseReadError(fileName, ENOMEM);
    }
    if (decodedSize) std::memcpy(decoded.get(), text.data(), decodedSize);
  }
  TUpdateScope scope(*this);
  Clear();
  Encoding_ = encoding;
  // One allocation for all records; a lone CR may still add some.
  Lines_.reserve((decoded ? CountLineFeeds(decoded.get(), decodedSize) : reader.CountLineFeeds()) + 1);
  // The lines stay where the file was read to: no copy of the text.
  const char* block = nullptr;
  if (auto taken = decoded ? std::move(decoded) : reader.TakeBlock()) {
    block = taken.get();
    // The adopted chunk spans the decoded length for UTF-16, and otherwise the bytes read.
    Chunks_.push_back(TTextChunk::Adopt(std::move(taken), encoding.IsUtf16() ? decodedSize : reader.Data().size()));
  }
  // 8 MiB of split text lie between progress reports.
  constexpr std::int64_t kProgressStep = 8 << 20;
  std::int64_t nextProgress = kProgressStep;
  TLineBreak lastBreak = lbNone;
  auto onLine = [&](std::string_view line, TLineBreak brk) {
    // Each record points straight into the adopted block, and each line fires its own events.
    AppendChunkRecord(line.data(), line.size(), brk);
    lastBreak = brk;
    if (OnLineAdded) OnLineAdded(*this, GetCount() - 1);
    if (OnLinesReplaced) OnLinesReplaced(GetCount() - 1, 0, 1);
    if (OnLoadProgress && line.data() - block >= nextProgress) {
      nextProgress += kProgressStep;
      OnLoadProgress(reader.FileSize() + (line.data() - block), total);
    }
  };
  if (encoding.IsUtf16()) {
    LineBreakStyle_ = ForEachLine(block, decodedSize, onLine).Majority();
  } else {
    reader.ScanLines(onLine);
    LineBreakStyle_ = reader.LineBreakStyle();
  }
  // An empty file counts as having a final break; otherwise the last line's break decides.
  FinalLineBreak_ = GetCount() == 0 || lastBreak != lbNone;
}

std::int64_t TCodeStringList::FileSize() const {
  std::int64_t total = std::int64_t(Encoding_.FileBom().size());
  const std::string_view documentBreak = LineBreakBytes(LineBreakStyle_);
  const bool utf16 = Encoding_.IsUtf16();
  for (int i = 0, n = GetCount(); i < n; ++i) {
    const TLineBreak brk = Lines_[i].LineBreak;
    // Lines with lbNone take the document's style, and the last line gets no break when
    // FinalLineBreak_ is false.
    std::size_t breakSize = brk == lbNone ? documentBreak.size() : LineBreakBytes(StyleOf(brk)).size();
    if (i == n - 1 && !FinalLineBreak_) breakSize = 0;
    const std::string_view line = LineView(i);
    // In UTF-16 each break byte becomes a two-byte unit, so CR LF counts as 4 bytes.
    total += std::int64_t((utf16 ? Encoding_.FileSize(line) : line.size()) + (utf16 ? 2 : 1) * breakSize);
  }
  return total;
}

void TCodeStringList::SaveToFile(const std::string& fileName) const {
  TCodeFileWriter writer(fileName, LineBreakStyle_);
  writer.Write(Encoding_.FileBom());
  const std::string_view documentBreak = LineBreakBytes(LineBreakStyle_);
  // UTF-16 goes out through a buffer of its own, a megabyte at a time.
  std::string units;
  for (int i = 0, n = GetCount(); i < n; ++i) {
    const TLineBreak brk = Lines_[i].LineBreak;
    std::string_view lineBreak = brk == lbNone ? documentBreak : LineBreakBytes(StyleOf(brk));
    // Mirrors FileSize, so the two agree byte for byte.
    if (i == n - 1 && !FinalLineBreak_) lineBreak = {};
    if (!Encoding_.IsUtf16()) {
      writer.AppendLine(LineView(i), lineBreak);
      continue;
    }
    Encoding_.AppendFileBytes(units, LineView(i));
    Encoding_.AppendFileBytes(units, lineBreak);
    // The buffer is flushed once it reaches 1 MiB, and once more after the loop.
    if (units.size() >= (1u << 20)) {
      writer.Write(units);
      units.clear();
    }
  }
  writer.Write(units);
  // Nothing is committed until every line has been written.
  writer.Commit();
}

TLineBreak TCodeStringList::LineBreakOf(int index) const {
  if (index < 0 || index >= GetCount()) return lbNone;
  return Lines_[index].LineBreak;
}

void TCodeStringList::SetLineBreakStyle(TLineBreakStyle style) {
  LineBreakStyle_ = style;
  // Every line now ends in the document's style, so all records count under lbNone.
  Lines_.ForEach([](TCodeStringRec& rec) { rec.LineBreak = lbNone; });
  BreakCounts_ = {};
  BreakCounts_.Count[lbNone] = Lines_.size();
}

// --- whole text ---

std::int64_t TCodeStringList::TextLength() const {
  std::int64_t total = 0;
  Lines_.ForEach(
      [&total](const TCodeStringRec& rec) { total += std::int64_t(rec.Length) + 2; });
  return total;
}

std::int64_t TCodeStringList::LineBytes() const {
  std::int64_t total = 0;
  Lines_.ForEach([&total](const TCodeStringRec& rec) { total += std::int64_t(rec.Length); });
  return total;
}

std::string TCodeStringList::Text() const {
  std::string out;
  const std::size_t size = std::size_t(TextLength());
  // Ask for huge pages before the first touch: filling a fresh 100 MB string
  // page by page costs more than copying the text.
  out.reserve(size);
  AdviseBulkUse(out.data(), size);
  out.resize(size);
  char* p = out.data();
  // Each line, the last included, is followed by CR LF, which is what TextLength counted.
  Lines_.ForEach([&p](const TCodeStringRec& rec) {
    if (rec.Length) std::memcpy(p, rec.Data, rec.Length);
    p += rec.Length;
    *p++ = '\r';
    *p++ = '\n';
  });
  return out;
}

void TCodeStringList::SetText(std::string_view text) {
  TUpdateScope scope(*this);
  Clear();
  // One chunk sized to the whole text holds every line, since the line bytes never exceed it.
  NewChunk(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = text.size();
    AppendRecord(text.data() + pos, end - pos);
    if (OnLineAdded) OnLineAdded(*this, GetCount() - 1);
    if (OnLinesReplaced) OnLinesReplaced(GetCount() - 1, 0, 1);
    if (end == text.size()) break;
    // CR LF is one break, and a lone CR or LF is one. A trailing break adds no empty line:
    // "a\r\nb\n" gives "a" and "b", while "\n\n" gives two empty lines.
    pos = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
  }
}

}  // namespace velmora
