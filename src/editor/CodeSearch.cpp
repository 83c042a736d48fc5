// Plain-text search over one line with a shift table, optionally ignoring case or accepting whole words only.
#include "editor/CodeSearch.h"

#include <cstring>
#include <stdexcept>

#include "platform/AnsiText.h"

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
  std::array<bool, 256> Delimiter;

  TSearchTables() {
    for (unsigned c = 0; c < 256; ++c) {
      auto ch = static_cast<unsigned char>(c);
      Identity[c] = ch;
      Lower[c] = AnsiLowerChar(ch);
      Delimiter[c] = !IsAnsiAlphaNumeric(ch);
    }
  }
};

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
  Fold_ = &FoldTable(value);
  ShiftReady_ = false;
}

void TCodeSearch::InitShiftTable() {
  if (Pattern_.empty()) throw std::runtime_error("Pattern is empty");
  const TTable& fold = *Fold_;
  const std::size_t m = Pattern_.size();
  FoldedPattern_.resize(m);
  for (std::size_t i = 0; i < m; ++i)
    FoldedPattern_[i] = static_cast<char>(fold[static_cast<unsigned char>(Pattern_[i])]);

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
  for (std::ptrdiff_t pos = FindFirstIn(text); pos != 0; pos = FindNextMatch()) Matches_.push_back(pos);
  return MatchCount();
}

std::ptrdiff_t TCodeSearch::FindFirstIn(std::string_view text) {
  if (!ShiftReady_) InitShiftTable();
  Text_ = text;
  WindowEnd_ = 0;
  if (text.size() < Pattern_.size()) return 0;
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
    if (equal && WholeWords_)
      equal = (start == 0 || IsDelimiter(text[start - 1])) && (end == n || IsDelimiter(text[end]));
    if (equal) {
      WindowEnd_ = end;
      ++FoundCount_;
      return static_cast<std::ptrdiff_t>(start + 1);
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

void TCodeSearch::ShiftMatches(std::ptrdiff_t from, std::ptrdiff_t delta) {
  if (delta == 0) return;
  for (std::ptrdiff_t& pos : Matches_)
    if (pos > from) pos -= delta;
}

}  // namespace velmora
