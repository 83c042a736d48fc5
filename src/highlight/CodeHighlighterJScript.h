// JavaScript highlighter: comments and template literals that span lines,
// regular expression literals, and the language's and the browser's built-in names.
#pragma once

#include <array>
#include <string>

#include "highlight/CodeScanHighlighter.h"

namespace velmora {

class TJScriptHighlighter final : public TCodeProcScanHighlighter<TJScriptHighlighter> {
 public:
  enum TTokenKind : int {
    tkComment, tkIdentifier, tkKey, tkNull, tkNumber, tkSpace, tkString, tkSymbol, tkUnknown,
  };
  enum TRangeState : int {
    rsNormal,
    rsComment,   // inside "/*"
    rsTemplate,  // inside a `...` template literal
  };

  TJScriptHighlighter();

  static std::string GetLanguageName() { return "Javascript"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override { return IdentifierChars() | CharSetOf("$"); }
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;

  void StartLine(std::string_view line, int lineNumber) override;
  void NextToken() override;
  TCodeRangeState RangeState() const override { return Range_; }
  void SetRangeState(TCodeRangeState value) override;
  void ResetRangeState() override { Range_ = rsNormal; }

  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* IdentifierAttri() const { return IdentifierAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* NumberAttri() const { return NumberAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* StringAttri() const { return StringAttri_; }
  TCodeHighlighterAttributes* SymbolAttri() const { return SymbolAttri_; }

 private:
  friend TCodeProcScanHighlighter<TJScriptHighlighter>;

  void MakeProcTable();
  void CommentBody();
  void TemplateBody();
  bool RegexProc();
  void Symbol(int length);

  void CloseProc();
  void HashProc();
  void IdentProc();
  void NullProc();
  void NumberProc();
  void OperatorProc();
  void PointProc();
  void SlashProc();
  void StringProc();
  void SymbolProc();
  void TemplateProc();
  void UnknownProc();

  std::array<TCodeHighlighterAttributes*, tkUnknown + 1> KindAttri_{};
  TTokenKind TokenKind_ = tkNull;
  TRangeState Range_ = rsNormal;
  // Whether a "/" here would begin a regular expression rather than divide:
  // true after an operator, an opening bracket or a word such as "return".
  // Decided within the line only, so a line scans alike from any stored range.
  bool RegexAllowed_ = true;

  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* IdentifierAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* NumberAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* StringAttri_;
  TCodeHighlighterAttributes* SymbolAttri_;
};

}  // namespace velmora
