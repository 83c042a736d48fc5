// Plain-text search over one line with a shift table, optionally ignoring case or accepting whole words only.
#include "editor/CodeSearch.h"

#include <cstring>
#include <vector>
#include <stdexcept>

#include "platform/AnsiText.h"
#include "platform/TextEncoding.h"
#include "platform/UnicodeText.h"

namespace velmora {
namespace {

// Letters and digits of Windows-1252: ASCII, the Latin-1 letters (without the
// multiplication and division signs), the letters in 0x80..0x9F and the
// feminine and masculine ordinals and micro sign, which the locale counts as letters.
bool IsAnsiAlphaNumeric(unsigned char c) {
  if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  switch (c) {
    case 0x83: case 0x8A: case 0x8C: case 0x8E:  // ƒ Š Œ Ž
    case 0x9A: case 0x9C: case 0x9E: case 0x9F:  // š œ ž Ÿ
    case 0xAA: case 0xB5: case 0xBA:  // ª µ º
      return true;
    default:
      return c >= 0xC0 && c != 0xD7 && c != 0xF7;
  }
}

struct TSearchTables {
  TCodeSearch::TTable Identity;
  TCodeSearch::TTable Lower;
  TCodeSearch::TTable AsciiLower;  // UTF-8 text: bytes from 0x80 up are never folded alone
  std::array<bool, 256> Delimiter;

  TSearchTables() {
    for (unsigned c = 0; c < 256; ++c) {
      auto ch = static_cast<unsigned char>(c);
      Identity[c] = ch;
      Lower[c] = AnsiLowerChar(ch);
      AsciiLower[c] = (ch >= 'A' && ch <= 'Z') ? ch + 0x20 : ch;
      Delimiter[c] = !IsAnsiAlphaNumeric(ch);
    }
  }
};

// Appends the folded form of utf8[i]'s character; returns its length.
std::size_t AppendFolded(std::string& out, std::string_view utf8, std::size_t i) {
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  char32_t c = 0;
  int len = DecodeUtf8(p + i, utf8.size() - i, c);
  if (len == 0) {
    out += utf8[i];  // an invalid byte matches only itself
    return 1;
  }
  AppendUtf8(out, FoldCase(c));
  return std::size_t(len);
}

const TSearchTables& Tables() {
  static const TSearchTables tables;
  return tables;
}

}  // namespace

const TCodeSearch::TTable& TCodeSearch::FoldTable(bool caseSensitive) {
  return caseSensitive ? Tables().Identity : Tables().Lower;
}

bool TCodeSearch::IsDelimiter(unsigned char c) { return Tables().Delimiter[c]; }

TCodeSearch::TCodeSearch() : Fold_(&FoldTable(false)) {}

void TCodeSearch::SetSearchText(std::string_view value) {
  if (value != Pattern_) {
    Pattern_.assign(value);
    ShiftReady_ = false;
  }
  FoundCount_ = 0;
}

void TCodeSearch::SetCaseSensitive(bool value) {
  if (value == CaseSensitive_) return;
  CaseSensitive_ = value;
  Fold_ = Utf8_ && !value ? &Tables().AsciiLower : &FoldTable(value);
  ShiftReady_ = false;
}

void TCodeSearch::SetUtf8(bool value) {
  if (value == Utf8_) return;
  Utf8_ = value;
  Fold_ = Utf8_ && !CaseSensitive_ ? &Tables().AsciiLower : &FoldTable(CaseSensitive_);
  ShiftReady_ = false;
}

// Folded forms of the two-byte characters (U+0080 to U+07FF: Latin, Greek,
// Cyrillic and more), asked of the Unicode library once.
static char32_t FoldTwoByte(char32_t c) {
  static const std::vector<char32_t> folded = [] {
    std::vector<char32_t> table(0x800);
    for (char32_t k = 0x80; k < 0x800; ++k) table[k] = FoldCase(k);
    return table;
  }();
  return folded[c];
}

void TCodeSearch::FoldLine(std::string_view text) {
  // Most folds keep a character's length ("Ä" and "ä" both take two bytes):
  // then offsets stay as they are and no map is needed.
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  const TTable& lower = Tables().AsciiLower;
  Folded_.resize(n);
  char* out = Folded_.data();
  IdentityMap_ = true;
  for (std::size_t i = 0; i < n;) {
    const unsigned char b = p[i];
    if (b < 0x80) {
      out[i] = char(lower[b]);
      ++i;
      continue;
    }
    char32_t c = 0;
    const int len = DecodeUtf8(p + i, n - i, c);
    if (len == 0) {
      out[i] = char(b);  // an invalid byte matches only itself
      ++i;
      continue;
    }
    const char32_t f = len == 2 ? FoldTwoByte(c) : FoldCase(c);
    std::string encoded;
    AppendUtf8(encoded, f);
    if (encoded.size() != std::size_t(len)) {
      IdentityMap_ = false;
      break;
    }
    std::memcpy(out + i, encoded.data(), encoded.size());
    i += std::size_t(len);
  }
  if (IdentityMap_) return;
  // A fold changed a length (the Kelvin sign to "k"): map folded offsets back.
  Folded_.clear();
  FoldMap_.clear();
  for (std::size_t i = 0; i < n;) {
    const std::size_t before = Folded_.size();
    const std::size_t len = AppendFolded(Folded_, text, i);
    for (std::size_t k = before; k < Folded_.size(); ++k) FoldMap_.push_back(std::uint32_t(i));
    i += len;
  }
  FoldMap_.push_back(std::uint32_t(n));
}

std::size_t TCodeSearch::OriginalPos(std::size_t foldedPos) const {
  return UsesFolded_ && !IdentityMap_ ? FoldMap_[foldedPos] : foldedPos;
}

bool TCodeSearch::AcceptMatch(std::size_t start, std::size_t end) const {
  const auto* text = reinterpret_cast<const unsigned char*>(Text_.data());
  if (!Utf8_) {
    return !WholeWords_ || ((start == 0 || IsDelimiter(text[start - 1])) &&
                            (end == Text_.size() || IsDelimiter(text[end])));
  }
  const std::size_t from = OriginalPos(start), to = OriginalPos(end);
  // A folded character maps wholly to its original one: a match that covers
  // only part of it is none.
  if (UsesFolded_ && !IdentityMap_ &&
      ((start > 0 && FoldMap_[start - 1] == from) ||
       (end > 0 && end < Folded_.size() && FoldMap_[end] == FoldMap_[end - 1])))
    return false;
  const TTextEncoding utf8 = TTextEncoding::Utf8();
  if (utf8.CharStart(Original_, from) != from || utf8.CharStart(Original_, to) != to) return false;
  if (!WholeWords_) return true;
  if (from > 0 && utf8.IsWordCharAt(Original_, utf8.PrevCharPos(Original_, from))) return false;
  return to >= Original_.size() || !utf8.IsWordCharAt(Original_, to);
}

void TCodeSearch::InitShiftTable() {
  if (Pattern_.empty()) throw std::runtime_error("Pattern is empty");
  const TTable& fold = *Fold_;
  if (Utf8_ && !CaseSensitive_) {
    FoldedPattern_.clear();
    for (std::size_t i = 0; i < Pattern_.size();) i += AppendFolded(FoldedPattern_, Pattern_, i);
  } else {
    FoldedPattern_.resize(Pattern_.size());
    for (std::size_t i = 0; i < Pattern_.size(); ++i)
      FoldedPattern_[i] = static_cast<char>(fold[static_cast<unsigned char>(Pattern_[i])]);
  }
  const std::size_t m = FoldedPattern_.size();

  DefaultShift_ = m + 1;
  std::array<std::size_t, 256> byFolded;
  byFolded.fill(DefaultShift_);
  for (std::size_t i = 1; i <= m; ++i)
    byFolded[static_cast<unsigned char>(FoldedPattern_[i - 1])] = DefaultShift_ - i;
  // Folding once here spares the scan a lookup per step.
  for (unsigned c = 0; c < 256; ++c) Shift_[c] = byFolded[fold[c]];

  const char last = FoldedPattern_[m - 1];
  MismatchStep_ = 1;
  while (MismatchStep_ < m && FoldedPattern_[m - 1 - MismatchStep_] != last) ++MismatchStep_;
  ShiftReady_ = true;
}

std::ptrdiff_t TCodeSearch::FindAllIn(std::string_view text) {
  if (!ShiftReady_) InitShiftTable();
  Matches_.clear();
  MatchLengths_.clear();
  for (std::ptrdiff_t pos = FindFirstIn(text); pos != 0; pos = FindNextMatch()) {
    Matches_.push_back(pos);
    MatchLengths_.push_back(std::ptrdiff_t(LastMatchLength_));
  }
  return MatchCount();
}

std::ptrdiff_t TCodeSearch::FindFirstIn(std::string_view text) {
  if (!ShiftReady_) InitShiftTable();
  Original_ = text;
  UsesFolded_ = Utf8_ && !CaseSensitive_ && !IsAscii(text);
  if (UsesFolded_) FoldLine(text);
  Text_ = UsesFolded_ ? std::string_view(Folded_) : text;
  WindowEnd_ = 0;
  if (Text_.size() < FoldedPattern_.size()) return 0;
  return FindNextMatch();
}

std::ptrdiff_t TCodeSearch::FindNextMatch() {
  if (!ShiftReady_) InitShiftTable();
  return CaseSensitive_ ? ScanNext<false>() : ScanNext<true>();
}

// The window is text[end - m, end); the byte at `end` (a virtual NUL at the
// line's end) decides the skip when the window's last character differs from
// the pattern's. After a failed comparison the window moves by MismatchStep,
// the nearest place where the pattern's last character can line up again,
// and then so that the character now under its end meets its last occurrence.
template <bool Folding>
std::ptrdiff_t TCodeSearch::ScanNext() {
  const auto* text = reinterpret_cast<const unsigned char*>(Text_.data());
  const auto* pattern = reinterpret_cast<const unsigned char*>(FoldedPattern_.data());
  const std::size_t n = Text_.size();
  const std::size_t m = FoldedPattern_.size();
  const TTable& fold = *Fold_;
  const unsigned char last = pattern[m - 1];
  auto folded = [&fold](unsigned char c) { return Folding ? fold[c] : c; };

  std::size_t end = WindowEnd_ + m;
  while (end <= n) {
    while (end < n && folded(text[end - 1]) != last) end += Shift_[text[end]];
    if (end > n) break;
    if (end == n && folded(text[end - 1]) != last) break;  // any shift leaves the text

    const std::size_t start = end - m;
    bool equal;
    if constexpr (Folding) {
      std::size_t i = 0;
      while (i + 1 < m && fold[text[start + i]] == pattern[i]) ++i;
      equal = i + 1 >= m;
    } else {
      equal = std::memcmp(text + start, pattern, m - 1) == 0;
    }
    if (equal && (WholeWords_ || Utf8_)) equal = AcceptMatch(start, end);
    if (equal) {
      WindowEnd_ = end;
      ++FoundCount_;
      const std::size_t from = OriginalPos(start);
      LastMatchLength_ = OriginalPos(end) - from;
      return static_cast<std::ptrdiff_t>(from + 1);
    }
    end += MismatchStep_;
    if (end > n) break;
    end += Shift_[text[end - 1]] - 1;
  }
  WindowEnd_ = n;  // the scan is over; later calls find nothing
  return 0;
}

std::ptrdiff_t TCodeSearch::MatchAt(std::ptrdiff_t index) const {
  return index >= 0 && index < MatchCount() ? Matches_[static_cast<std::size_t>(index)] : 0;
}

std::ptrdiff_t TCodeSearch::MatchLengthAt(std::ptrdiff_t index) const {
  return index >= 0 && index < MatchCount() ? MatchLengths_[static_cast<std::size_t>(index)] : 0;
}

void TCodeSearch::ShiftMatches(std::ptrdiff_t from, std::ptrdiff_t delta) {
  if (delta == 0) return;
  for (std::ptrdiff_t& pos : Matches_)
    if (pos > from) pos -= delta;
}

}  // namespace velmora
