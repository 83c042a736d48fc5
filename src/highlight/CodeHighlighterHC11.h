// 68HC11 assembler highlighter: label, mnemonic, operand and remark fields.
#pragma once

#include <array>
#include <string>

#include "highlight/CodeScanHighlighter.h"

namespace velmora {

class THC11Highlighter final : public TCodeProcScanHighlighter<THC11Highlighter> {
 public:
  enum TTokenKind : int {
    tkComment, tkIdentifier, tkInvalid, tkKey, tkNull, tkNumber, tkSpace, tkString, tkSymbol,
    tkDirective,
  };
  // Where on the source line the scanner stands. Text in the remark field is
  // a comment; "*" is the location counter only in the operand field and
  // starts a comment everywhere else.
  enum TField : int { fdLabel, fdOpcode, fdOperand, fdRemark };

  THC11Highlighter();

  static std::string GetLanguageName() { return "68HC11 Assembler"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override;
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;

  void StartLine(std::string_view line, int lineNumber) override;
  void NextToken() override;

  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* IdentifierAttri() const { return IdentifierAttri_; }
  TCodeHighlighterAttributes* InvalidAttri() const { return InvalidAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* NumberAttri() const { return NumberAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* StringAttri() const { return StringAttri_; }
  TCodeHighlighterAttributes* SymbolAttri() const { return SymbolAttri_; }
  TCodeHighlighterAttributes* PreprocessorAttri() const { return PreprocessorAttri_; }

 private:
  friend TCodeProcScanHighlighter<THC11Highlighter>;

  void MakeProcTable();
  void AfterToken(TField before);

  void BinaryProc();
  void CommentProc();
  void HexProc();
  void IdentProc();
  void InvalidProc();
  void NullProc();
  void NumberProc();
  void OctalProc();
  void StarProc();
  void StringProc();
  void SymbolProc();

  std::array<TCodeHighlighterAttributes*, tkDirective + 1> KindAttri_{};
  TTokenKind TokenKind_ = tkNull;
  TField Field_ = fdLabel;
  bool OperandSeen_ = false;   // a token of the operand field has been scanned
  bool SplitPending_ = false;  // a split mnemonic may still take its accumulator

  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* IdentifierAttri_;
  TCodeHighlighterAttributes* InvalidAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* NumberAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* StringAttri_;
  TCodeHighlighterAttributes* SymbolAttri_;
  TCodeHighlighterAttributes* PreprocessorAttri_;
};

}  // namespace velmora
