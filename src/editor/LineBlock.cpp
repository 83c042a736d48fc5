#include "editor/LineBlock.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace velmora {

TTextChunk TTextChunk::Allocate(std::size_t size) { return Adopt(AllocateBlock(size), size); }

TTextChunk TTextChunk::Adopt(TMemoryBlock block, std::size_t size) {
  TTextChunk chunk;
  chunk.Size = size;
  chunk.Data = std::shared_ptr<char>(block.release(), TFreeDeleter{});
  return chunk;
}

void ReleaseLineText(TCodeStringRec& rec) {
  if (rec.LineFlags & lfOwnsText) delete[] rec.Data;
  rec.Data = nullptr;
  rec.Length = 0;
  rec.LineFlags &= ~lfOwnsText;
}

TLineBlock::TLineBlock(TLineBlock&& other) noexcept { *this = std::move(other); }

TLineBlock& TLineBlock::operator=(TLineBlock&& other) noexcept {
  if (this == &other) return *this;
  Release();
  Records_ = std::move(other.Records_);
  Chunks_ = std::move(other.Chunks_);
  Cursor_ = std::exchange(other.Cursor_, nullptr);
  End_ = std::exchange(other.End_, nullptr);
  ReservedBytes_ = std::exchange(other.ReservedBytes_, 0);
  other.Records_.clear();
  other.Chunks_.clear();
  return *this;
}

TLineBlock::~TLineBlock() { Release(); }

void TLineBlock::Release() noexcept {
  for (TCodeStringRec& rec : Records_) ReleaseLineText(rec);
  Records_.clear();
  Chunks_.clear();
  Cursor_ = End_ = nullptr;
}

void TLineBlock::Reserve(std::size_t lines, std::size_t bytes) {
  Records_.reserve(Records_.size() + lines);
  ReservedBytes_ = std::max(ReservedBytes_, bytes);
}

char* TLineBlock::AppendLine(std::size_t length, TLineBreak brk) {
  if (length > std::size_t(End_ - Cursor_)) {
    // A text that outgrows its estimate continues in blocks of an eighth of
    // it: lines never move, so no block is ever copied.
    const std::size_t size = std::max({length, ReservedBytes_, std::size_t(64) << 10});
    ReservedBytes_ = std::max(ReservedBytes_ / 8, std::size_t(64) << 10);
    Chunks_.push_back(TTextChunk::Allocate(size));
    AdviseBulkUse(Chunks_.back().Data.get(), size);
    Cursor_ = Chunks_.back().Data.get();
    End_ = Cursor_ + size;
  }
  Records_.push_back(NewLineRecord(Cursor_, length, brk));
  char* at = Cursor_;
  Cursor_ += length;
  return at;
}

void TLineBlock::Append(std::string_view line, TLineBreak brk) {
  char* at = AppendLine(line.size(), brk);
  if (!line.empty()) std::memcpy(at, line.data(), line.size());
}

void TLineBlock::Truncate(int count) {
  if (count < 0 || count >= Count()) return;
  for (std::size_t i = std::size_t(count); i < Records_.size(); ++i) ReleaseLineText(Records_[i]);
  Records_.resize(std::size_t(count));
}

namespace {

// Calls onLine(from, to) for every line of a text split at CR LF, LF or CR;
// the next CR and LF are each found with memchr.
template <typename OnLine>
void ForEachLine(const char* data, std::size_t size, OnLine&& onLine) {
  auto next = [&](char c, std::size_t from) {
    const void* p = from < size ? std::memchr(data + from, c, size - from) : nullptr;
    return p ? std::size_t(static_cast<const char*>(p) - data) : size;
  };
  std::size_t start = 0, cr = next('\r', 0), lf = next('\n', 0);
  for (;;) {
    const std::size_t end = std::min(cr, lf);
    onLine(start, end);
    if (end == size) return;
    // lf == size means no LF is left: a CR that ends the text is a break
    // of its own, not the first half of a pair.
    start = end + (end == cr && end + 1 == lf && lf < size ? 2 : 1);
    if (cr < start) cr = next('\r', start);
    if (lf < start) lf = next('\n', start);
  }
}

}  // namespace

TLineBlock TLineBlock::FromText(std::string text) {
  auto owner = std::make_shared<std::string>(std::move(text));
  const char* data = owner->data();
  const std::size_t size = owner->size();
  TLineBlock block;
  TTextChunk chunk;
  chunk.Size = size;
  chunk.Data = std::shared_ptr<char>(owner, owner->data());  // shares the string's ownership
  block.Chunks_.push_back(std::move(chunk));
  std::size_t count = 0;
  ForEachLine(data, size, [&](std::size_t, std::size_t) { ++count; });
  block.Records_.reserve(count);
  ForEachLine(data, size,
              [&](std::size_t from, std::size_t to) { block.Records_.push_back(NewLineRecord(data + from, to - from)); });
  return block;
}

std::string_view TLineBlock::Line(int index) const {
  const TCodeStringRec& rec = Records_[std::size_t(index)];
  return {rec.Data ? rec.Data : "", rec.Length};
}

std::string TLineBlock::Text() const {
  std::string out;
  std::size_t size = 0;
  for (const TCodeStringRec& rec : Records_) size += rec.Length + 2;
  out.reserve(size);
  for (std::size_t i = 0; i < Records_.size(); ++i) {
    if (i) out += "\r\n";
    out.append(Line(int(i)));
  }
  return out;
}

}  // namespace velmora
