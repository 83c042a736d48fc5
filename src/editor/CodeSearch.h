// Plain-text search over one line with a shift table, optionally ignoring case or accepting whole words only.
#pragma once

#include <array>
#include <cstdint>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// One engine per editor. Text is 8-bit (Windows-1252) or, once SetUtf8 is
// on, UTF-8: then case is ignored by Unicode simple case folding, words are
// made of Unicode letters and digits, and a match never starts or ends inside
// a character. A line is searched as if a NUL followed it, so the end of the
// line acts as a word delimiter. Positions are 1-based byte indices into the
// line; 0 means "none".
class TCodeSearch {
 public:
  using TTable = std::array<unsigned char, 256>;

  TCodeSearch();

  const std::string& SearchText() const { return Pattern_; }
  // Resets FoundCount even when the pattern stays the same.
  void SetSearchText(std::string_view value);
  std::size_t PatternLength() const { return Pattern_.size(); }

  bool CaseSensitive() const { return CaseSensitive_; }
  void SetCaseSensitive(bool value);
  bool WholeWords() const { return WholeWords_; }
  void SetWholeWords(bool value) { WholeWords_ = value; }
  bool Utf8() const { return Utf8_; }
  void SetUtf8(bool value);

  // The shift table as last built: DefaultShift is PatternLength + 1; Shift(c)
  // is the distance from the last occurrence of c (folded) in the pattern to
  // the position just after it. Full-width, so patterns of any length work.
  bool ShiftReady() const { return ShiftReady_; }
  std::size_t DefaultShift() const { return DefaultShift_; }
  std::size_t Shift(unsigned char c) const { return Shift_[c]; }
  std::size_t MismatchStep() const { return MismatchStep_; }

  // Collects every non-overlapping match of the line from left to right and
  // returns their number. Throws std::runtime_error("Pattern is empty").
  std::ptrdiff_t FindAllIn(std::string_view text);
  // Starts a scan of the line (which must outlive the scan) and returns its
  // first match; 0 when the line is shorter than the pattern.
  std::ptrdiff_t FindFirstIn(std::string_view text);
  // The next match of the current scan, or 0.
  std::ptrdiff_t FindNextMatch();

  std::ptrdiff_t MatchCount() const { return static_cast<std::ptrdiff_t>(Matches_.size()); }
  std::ptrdiff_t MatchAt(std::ptrdiff_t index) const;
  // Bytes the match covers in the line: the pattern's length, unless case
  // folding matched characters of another length ("K" for the Kelvin sign).
  std::ptrdiff_t MatchLengthAt(std::ptrdiff_t index) const;
  // The length of the match FindFirstIn or FindNextMatch gave last.
  std::size_t LastMatchLength() const { return LastMatchLength_; }
  // Moves every match after `from` by -delta, for a replacement that changed the line's length.
  void ShiftMatches(std::ptrdiff_t from, std::ptrdiff_t delta);

  // Matches reported since the pattern was last set.
  std::ptrdiff_t FoundCount() const { return FoundCount_; }

  // Shared by every engine and built once: the identity table for a
  // case-sensitive search, the lower-case table otherwise.
  static const TTable& FoldTable(bool caseSensitive);
  // True for every byte that is not a Windows-1252 letter or digit (so also "_" and NUL).
  static bool IsDelimiter(unsigned char c);

 private:
  void InitShiftTable();
  template <bool Folding>
  std::ptrdiff_t ScanNext();
  // A UTF-8 line with characters beyond ASCII is searched in its folded copy.
  void FoldLine(std::string_view text);
  std::size_t OriginalPos(std::size_t foldedPos) const;
  // Whether text[start, end) (positions in the searched text) may be a match:
  // whole words, and in UTF-8 whole characters.
  bool AcceptMatch(std::size_t start, std::size_t end) const;

  std::string Pattern_;
  std::string FoldedPattern_;
  const TTable* Fold_;  // this engine's own case mode; another engine's never leaks in
  bool CaseSensitive_ = false;
  bool WholeWords_ = false;
  bool ShiftReady_ = false;
  std::size_t DefaultShift_ = 0;
  // Indexed by the raw byte, already folded through: Shift_[c] == Shift_[fold(c)].
  std::array<std::size_t, 256> Shift_{};
  std::size_t MismatchStep_ = 0;
  std::vector<std::ptrdiff_t> Matches_;
  std::vector<std::ptrdiff_t> MatchLengths_;
  std::size_t LastMatchLength_ = 0;
  bool Utf8_ = false;
  std::string_view Original_;        // the line as given
  std::string Folded_;               // its folded copy, when one is searched
  std::vector<std::uint32_t> FoldMap_;  // folded offset -> original offset (size + 1 entries)
  bool UsesFolded_ = false;
  bool IdentityMap_ = true;  // the folded copy has the line's offsets
  std::ptrdiff_t FoundCount_ = 0;

  std::string_view Text_;
  // One past the last character of the current window; 0 before the first window.
  std::size_t WindowEnd_ = 0;
  bool Scanning_ = false;
};

}  // namespace velmora
