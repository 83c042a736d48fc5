// The user-defined highlighter: the user's keywords, switchable comment forms,
// a chosen string delimiter and optional preprocessor lines.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "highlight/CodeScanHighlighter.h"
#include "platform/StringList.h"

namespace velmora {

enum TCommentStyle : std::uint8_t {
  csAnsiStyle = 1 << 0,  // (* ... *)
  csPasStyle = 1 << 1,   // { ... }
  csCStyle = 1 << 2,     // /* ... */
  csAsmStyle = 1 << 3,   // ; to the line end
  csBasStyle = 1 << 4,   // ; to the line end
};
using CommentStyles = std::uint8_t;

enum TStringDelim : std::uint8_t { sdSingleQuote, sdDoubleQuote };

class TGeneralHighlighter final : public TCodeProcScanHighlighter<TGeneralHighlighter> {
 public:
  enum TTokenKind : int {
    tkComment, tkIdentifier, tkKey, tkNull, tkNumber, tkPreprocessor, tkSpace, tkString,
    tkSymbol, tkUnknown,
  };
  enum TRangeState : int {
    rsNormal,
    rsAnsi,      // inside "(*"
    rsPasStyle,  // inside "{"
    rsCStyle,    // inside "/*"
  };

  TGeneralHighlighter();

  static std::string GetLanguageName() { return "General"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override { return IdentChars_; }
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;

  void NextToken() override;
  TCodeRangeState RangeState() const override { return Range_; }
  void SetRangeState(TCodeRangeState value) override;
  void ResetRangeState() override { Range_ = rsNormal; }
  // Case is ignored: the word is compared in upper case with the list.
  bool MatchesKeyword(std::string_view word) const override;

  CommentStyles Comments() const { return Comments_; }
  void SetComments(CommentStyles value);
  bool DetectPreprocessor() const { return DetectPreprocessor_; }
  void SetDetectPreprocessor(bool value);
  TStringDelim StringDelim() const { return StringDelim_; }
  void SetStringDelim(TStringDelim value);
  // The word characters, listed in ascending order; scanning does not use them.
  std::string IdentifierChars() const;
  void SetIdentifierChars(std::string_view value) { IdentChars_ = CharSetOf(value); }
  // Upper case, in byte order, without duplicates.
  const TStringList& KeyWords() const { return KeyWords_; }
  // Upper-cases the given list in place, then takes a copy of it.
  void SetKeyWords(TStrings& list);

  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* IdentifierAttri() const { return IdentifierAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* NumberAttri() const { return NumberAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* StringAttri() const { return StringAttri_; }
  TCodeHighlighterAttributes* SymbolAttri() const { return SymbolAttri_; }
  TCodeHighlighterAttributes* PreprocessorAttri() const { return PreprocessorAttri_; }

 private:
  friend TCodeProcScanHighlighter<TGeneralHighlighter>;

  void MakeProcTable();
  void CommentUpTo(std::string_view closer, TRangeState openState);
  void ContinueComment();
  void ToLineEnd();

  void AsciiCharProc();
  void BraceOpenProc();
  void IdentProc();
  void IntegerProc();
  void NullProc();
  void NumberProc();
  void PointCommaProc();
  void RoundOpenProc();
  void SlashProc();
  void StringProc();
  void UnknownProc();

  std::array<TCodeHighlighterAttributes*, tkUnknown + 1> KindAttri_{};
  TTokenKind TokenKind_ = tkNull;
  TRangeState Range_ = rsNormal;
  CommentStyles Comments_ = 0;
  bool DetectPreprocessor_ = false;
  TStringDelim StringDelim_ = sdSingleQuote;
  char Delim_ = '\'';
  TCharSet IdentChars_;
  TStringList KeyWords_;

  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* IdentifierAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* NumberAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* StringAttri_;
  TCodeHighlighterAttributes* SymbolAttri_;
  TCodeHighlighterAttributes* PreprocessorAttri_;
};

}  // namespace velmora
