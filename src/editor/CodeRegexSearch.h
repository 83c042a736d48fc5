// Regular-expression search over one line, beside the plain TCodeSearch and
// with the same line interface, plus the replacement text with its groups.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/TextEncoding.h"

namespace velmora {

// Why a regular expression could not be used. Texts are the document's bytes.
class ERegexError : public std::runtime_error {
 public:
  enum class TKind {
    Invalid,       // the pattern does not compile: Reason, Position
    TooComplex,    // matching ran into the library's limits
    MissingGroup,  // the replacement names a group the pattern lacks: Group
  };
  ERegexError(TKind kind, std::string reason, std::size_t position = 0, int group = 0);
  TKind Kind() const { return Kind_; }
  // The library's reason, in English.
  const std::string& Reason() const { return Reason_; }
  // 1-based character of the pattern where the error was found.
  std::size_t Position() const { return Position_; }
  int Group() const { return Group_; }

 private:
  TKind Kind_;
  std::string Reason_;
  std::size_t Position_;
  int Group_;
};

// One engine per editor, compiled once per pattern and mode. A UTF-8
// document is matched as UTF-8 (Unicode case folding and classes; invalid
// bytes never stop a search), an 8-bit one in its code page's bytes with
// tables built for that page. Each line is a subject of its own: "^" and
// "$" are its start and end. Positions are 1-based byte indices into the
// line; lengths in bytes; 0 means "none".
class TCodeRegexSearch {
 public:
  TCodeRegexSearch();
  ~TCodeRegexSearch();
  TCodeRegexSearch(const TCodeRegexSearch&) = delete;
  TCodeRegexSearch& operator=(const TCodeRegexSearch&) = delete;

  const std::string& SearchText() const { return Pattern_; }
  void SetSearchText(std::string_view value);
  bool CaseSensitive() const { return CaseSensitive_; }
  void SetCaseSensitive(bool value);
  // Matches must start and end at word borders, as the plain search sees them.
  bool WholeWords() const { return WholeWords_; }
  void SetWholeWords(bool value);
  void SetEncoding(const TTextEncoding& encoding);

  // Compiles the pattern unless it is ready; throws ERegexError (Invalid).
  void Compile();
  // Capturing groups of the compiled pattern.
  int GroupCount();

  // Collects every match of the line from left to right; after an empty
  // match the search goes on one character later. Throws ERegexError
  // (Invalid, TooComplex).
  std::ptrdiff_t FindAllIn(std::string_view line);
  std::ptrdiff_t MatchCount() const { return static_cast<std::ptrdiff_t>(Matches_.size()); }
  std::ptrdiff_t MatchAt(std::ptrdiff_t index) const;
  std::ptrdiff_t MatchLengthAt(std::ptrdiff_t index) const;
  // Moves every match after `from` by -delta, for a replacement that changed the line's length.
  void ShiftMatches(std::ptrdiff_t from, std::ptrdiff_t delta);

  // The text of match index, as the line was when it was searched.
  std::string MatchTextAt(std::ptrdiff_t index) const;
  // The replacement: "\0".."\9" and "$0".."$9" insert groups (an unset group
  // inserts nothing), "\\" and "\$" the character, "\t" a tab; anything else
  // stands for itself. Throws ERegexError (MissingGroup) for a group the
  // pattern lacks, so nothing is replaced with a wrong text.
  void SetReplaceText(std::string_view value);
  std::string ReplacementAt(std::ptrdiff_t index) const;

  // The limits that turn runaway backtracking into TooComplex.
  static constexpr std::uint32_t kMatchLimit = 20'000'000;
  static constexpr std::uint32_t kDepthLimit = 1'000'000;

 private:
  struct TCompiled;
  struct TReplacePiece {
    std::string Literal;
    int Group = -1;  // -1: the literal
  };
  void Reset();
  // Whole words: whether a match may start (or end) at pos of the line.
  bool WordStartsAt(std::string_view line, std::size_t pos) const;
  bool WordEndsAt(std::string_view line, std::size_t pos) const;
  friend struct TWordBorderCallout;

  std::string Pattern_;
  bool CaseSensitive_ = false;
  bool WholeWords_ = false;
  TTextEncoding Encoding_;
  std::unique_ptr<TCompiled> Compiled_;

  std::string Line_;  // the searched line, kept while it has matches
  std::vector<std::ptrdiff_t> Matches_;
  std::vector<std::ptrdiff_t> MatchLengths_;
  std::vector<std::ptrdiff_t> MatchOffsets_;  // per match: its start in Line_ before any shift
  std::vector<std::size_t> Groups_;           // per match and group: start and end in Line_
  int GroupSlots_ = 0;                        // groups stored per match, the whole match included
  std::vector<TReplacePiece> Replace_;
};

}  // namespace velmora
