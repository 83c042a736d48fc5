// Gembase DML highlighter: qualified statements, continuation lines, "!" comments, #variables.
#pragma once

#include <array>
#include <string>

#include "highlight/CodeScanHighlighter.h"

namespace velmora {

class TDmlHighlighter final : public TCodeProcScanHighlighter<TDmlHighlighter> {
 public:
  enum TTokenKind : int {
    tkForm, tkBlock, tkKey, tkComment, tkQualifier, tkFunction, tkVariable, tkSpecialVariable,
    tkIdentifier, tkNull, tkNumber, tkSpace, tkString, tkSymbol, tkUnknown,
  };
  // Where the scan stands in a statement. A statement goes on over the next
  // line when its line ends with "-"; otherwise every line starts a new one.
  enum TRangeState : int {
    rsArguments = 0,   // past the command word: "/" divides
    rsQualifiers = 1,  // right after the command word: "/NAME" is a qualifier
    rsStatement = 3,   // no word of the statement yet; the state of a text's first line
  };

  TDmlHighlighter();

  static std::string GetLanguageName() { return "Gembase"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override;
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;

  void StartLine(std::string_view line, int lineNumber) override;
  void NextToken() override;
  TCodeRangeState RangeState() const override { return Range_; }
  void SetRangeState(TCodeRangeState value) override;
  void ResetRangeState() override { Range_ = rsStatement; }

  TCodeHighlighterAttributes* FormAttri() const { return FormAttri_; }
  TCodeHighlighterAttributes* BlockAttri() const { return BlockAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* QualifierAttri() const { return QualifierAttri_; }
  TCodeHighlighterAttributes* FunctionAttri() const { return FunctionAttri_; }
  TCodeHighlighterAttributes* VariableAttri() const { return VariableAttri_; }
  TCodeHighlighterAttributes* SpecialVariableAttri() const { return SpecialVariableAttri_; }
  TCodeHighlighterAttributes* IdentifierAttri() const { return IdentifierAttri_; }
  TCodeHighlighterAttributes* NumberAttri() const { return NumberAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* StringAttri() const { return StringAttri_; }
  TCodeHighlighterAttributes* SymbolAttri() const { return SymbolAttri_; }

 private:
  friend TCodeProcScanHighlighter<TDmlHighlighter>;

  void MakeProcTable();
  void Significant();

  void ExclamationProc();
  void IdentProc();
  void MinusProc();
  void NullProc();
  void NumberProc();
  void RelationProc();
  void SlashProc();
  void StringProc();
  void SymbolProc();
  void UnknownProc();
  void VariableProc();

  std::array<TCodeHighlighterAttributes*, tkUnknown + 1> KindAttri_{};
  TTokenKind TokenKind_ = tkNull;
  TRangeState Range_ = rsStatement;
  bool EndsWithDash_ = false;  // the last token that is not whitespace was "-"
  bool CommentLine_ = false;   // the line is a "!" comment
  bool OnlyBlanks_ = true;     // no token but whitespace so far on the line

  TCodeHighlighterAttributes* FormAttri_;
  TCodeHighlighterAttributes* BlockAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* QualifierAttri_;
  TCodeHighlighterAttributes* FunctionAttri_;
  TCodeHighlighterAttributes* VariableAttri_;
  TCodeHighlighterAttributes* SpecialVariableAttri_;
  TCodeHighlighterAttributes* IdentifierAttri_;
  TCodeHighlighterAttributes* NumberAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* StringAttri_;
  TCodeHighlighterAttributes* SymbolAttri_;
};

}  // namespace velmora
