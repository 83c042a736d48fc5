// AWK highlighter: statements, built-in functions and variables, field
// references and regular expression literals.
#pragma once

#include <array>
#include <string>

#include "highlight/CodeScanHighlighter.h"

namespace velmora {

// NextToken dispatches on the current byte and then updates AfterOperand_ from the token's kind.
// StartLine clears that flag, so it holds only within one line.
class TAWKHighlighter final : public TCodeProcScanHighlighter<TAWKHighlighter> {
 public:
  // The order matters: these values index KindAttri_ and are the kinds stored with each listed
  // word.
  enum TTokenKind : int {
    tkComment, tkIdentifier, tkInternalFunction, tkKey, tkNull, tkNumber, tkSpace, tkString,
    tkSymbol, tkSystemValue, tkUnknown,
  };

  TAWKHighlighter();

  static std::string GetLanguageName() { return "AWK"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override { return IdentifierChars(); }
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;

  // Overridden only to reset AfterOperand_ before the base prepares the line.
  void StartLine(std::string_view line, int lineNumber) override;
  void NextToken() override;

  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* IdentifierAttri() const { return IdentifierAttri_; }
  TCodeHighlighterAttributes* InternalFunctionAttri() const { return InternalFunctionAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* NumberAttri() const { return NumberAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* StringAttri() const { return StringAttri_; }
  TCodeHighlighterAttributes* SymbolAttri() const { return SymbolAttri_; }
  TCodeHighlighterAttributes* SystemValueAttri() const { return SystemValueAttri_; }

 private:
  // Lets the base template call the private handlers stored in Procs_.
  friend TCodeProcScanHighlighter<TAWKHighlighter>;

  void MakeProcTable();

  void CommentProc();
  void FieldRefProc();
  void IdentProc();
  void NullProc();
  void NumberProc();
  void PointProc();
  void RegexProc();
  void SlashProc();
  void StringProc();
  void SymbolProc();
  void UnknownProc();

  // Sized one past the last kind, so every TTokenKind is a valid index.
  std::array<TCodeHighlighterAttributes*, tkUnknown + 1> KindAttri_{};
  // NextToken reads this after the handler has run to update AfterOperand_.
  TTokenKind TokenKind_ = tkNull;
  // The last token before blanks ended an operand, so "/" divides rather than
  // opening a regular expression.
  bool AfterOperand_ = false;

  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* IdentifierAttri_;
  TCodeHighlighterAttributes* InternalFunctionAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* NumberAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* StringAttri_;
  TCodeHighlighterAttributes* SymbolAttri_;
  TCodeHighlighterAttributes* SystemValueAttri_;
};

}  // namespace velmora
