// Setup script highlighter: sections, entry parameters, flags, {constants}, strings.
#pragma once

#include <array>
#include <string>

#include "highlight/CodeHighlighterHashEntries.h"
#include "highlight/CodeScanHighlighter.h"

namespace velmora {

// Every construct ends with its line, so no range state is kept.
class TInnoHighlighter final : public TCodeProcScanHighlighter<TInnoHighlighter> {
 public:
  enum TTokenKind : int {
    tkComment, tkConstant, tkFlag, tkIdentifier, tkKey, tkNull, tkNumber, tkPreprocessor,
    tkSection, tkSpace, tkString, tkSymbol, tkUnknown,
  };

  TInnoHighlighter();

  static std::string GetLanguageName() { return "Inno Setup"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override;
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;

  void StartLine(std::string_view line, int lineNumber) override;
  void NextToken() override;
  // True for a parameter name or a flag word, letter case ignored.
  bool MatchesKeyword(std::string_view word) const override;

  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* IdentifierAttri() const { return IdentifierAttri_; }
  TCodeHighlighterAttributes* InvalidAttri() const { return InvalidAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* NumberAttri() const { return NumberAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* StringAttri() const { return StringAttri_; }
  TCodeHighlighterAttributes* DirectiveAttri() const { return DirectiveAttri_; }
  TCodeHighlighterAttributes* SymbolAttri() const { return SymbolAttri_; }
  TCodeHighlighterAttributes* PreprocessorAttri() const { return PreprocessorAttri_; }
  TCodeHighlighterAttributes* SectionAttri() const { return SectionAttri_; }

 private:
  friend TCodeProcScanHighlighter<TInnoHighlighter>;

  void MakeProcTable();
  int FindKeyword(std::string_view word) const;
  void StringBody();
  void ToLineEnd(TTokenKind kind);

  void BraceProc();
  void DollarProc();
  void IdentProc();
  void NullProc();
  void NumberProc();
  void StringProc();
  void SymbolProc();
  void UnknownProc();

  std::array<TCodeHighlighterAttributes*, tkUnknown + 1> KindAttri_{};
  TCodeHashEntryList Keywords_;
  TTokenKind TokenKind_ = tkNull;
  // Within the current line only: something other than blanks came before,
  // and the scan stands inside a string split by a {constant}.
  bool LineHasText_ = false;
  bool InString_ = false;

  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* IdentifierAttri_;
  TCodeHighlighterAttributes* InvalidAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* NumberAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* StringAttri_;
  TCodeHighlighterAttributes* DirectiveAttri_;
  TCodeHighlighterAttributes* SymbolAttri_;
  TCodeHighlighterAttributes* PreprocessorAttri_;
  TCodeHighlighterAttributes* SectionAttri_;
};

}  // namespace velmora
