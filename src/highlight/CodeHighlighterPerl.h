// Perl highlighter: variables with their sigils, quote-like operators and
// patterns, pragmas after "use", word and symbol operators.
#pragma once

#include <array>
#include <string>

#include "highlight/CodeScanHighlighter.h"

namespace velmora {

class TPerlHighlighter final : public TCodeProcScanHighlighter<TPerlHighlighter> {
 public:
  // Kinds run in declaration order from tkComment to tkVariable, so tkVariable + 1 is the count
  // that sizes KindAttri_; a kind added after tkVariable would fall outside that array.
  enum TTokenKind : int {
    tkComment, tkIdentifier, tkInvalid, tkKey, tkNull, tkNumber, tkOperator, tkPragma, tkSpace,
    tkString, tkSymbol, tkVariable,
  };

  TPerlHighlighter();

  // Static, so the name is available without an instance; LanguageName forwards to it so both
  // always give the same text.
  static std::string GetLanguageName() { return "Perl"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override { return IdentifierChars(); }
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;

  void StartLine(std::string_view line, int lineNumber) override;
  void NextToken() override;

  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* IdentifierAttri() const { return IdentifierAttri_; }
  TCodeHighlighterAttributes* InvalidAttri() const { return InvalidAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* NumberAttri() const { return NumberAttri_; }
  TCodeHighlighterAttributes* OperatorAttri() const { return OperatorAttri_; }
  TCodeHighlighterAttributes* PragmaAttri() const { return PragmaAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* StringAttri() const { return StringAttri_; }
  TCodeHighlighterAttributes* SymbolAttri() const { return SymbolAttri_; }
  TCodeHighlighterAttributes* VariableAttri() const { return VariableAttri_; }

 private:
  // Lets the scanning base template reach the private procedures and members below.
  friend TCodeProcScanHighlighter<TPerlHighlighter>;

  void MakeProcTable();
  void Scan();
  void SetKind(TTokenKind kind, bool expectOperand);
  int NameEnd(int pos) const;
  bool QuoteLikeProc(std::string_view word);
  int DelimitedEnd(int pos) const;

  void ArrayProc();
  void CloseProc();
  void CommentProc();
  void HashProc();
  void IdentProc();
  void InvalidProc();
  void LowerProc();
  void NullProc();
  void NumberProc();
  void OpenProc();
  void OperatorProc();
  void PointProc();
  void ScalarProc();
  void SlashProc();
  void StringProc();

  // One attribute slot per token kind, indexed by the TTokenKind value; the empty braces start
  // every slot as null.
  std::array<TCodeHighlighterAttributes*, tkVariable + 1> KindAttri_{};
  // Starts as tkNull, the kind reported before any token has been scanned.
  TTokenKind TokenKind_ = tkNull;
  // Whether the next token stands where a term is expected: there "/" opens
  // a pattern and "%" a hash, elsewhere both are operators.
  bool ExpectOperand_ = true;
  // After "use" or "no", where a pragma's name may follow.
  bool AfterUse_ = false;

  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* IdentifierAttri_;
  TCodeHighlighterAttributes* InvalidAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* NumberAttri_;
  TCodeHighlighterAttributes* OperatorAttri_;
  TCodeHighlighterAttributes* PragmaAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* StringAttri_;
  TCodeHighlighterAttributes* SymbolAttri_;
  TCodeHighlighterAttributes* VariableAttri_;
};

}  // namespace velmora
