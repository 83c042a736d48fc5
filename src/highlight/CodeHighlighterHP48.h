// HP48 development source highlighter: RPL sections and Saturn assembler sections by field.
#pragma once

#include <array>
#include <string>

#include "highlight/CodeScanHighlighter.h"

namespace velmora {

class THP48Highlighter final : public TCodeScanHighlighter {
 public:
  enum TTokenKind : int {
    tkAsmKey, tkAsmTxt, tkAsmComment, tkRplKey, tkRplTxt, tkRplComment, tkNull,
  };
  // A line ends in rsRpl, rsComRpl or rsAsm; the other states are the fields
  // of an assembler line while it is scanned.
  enum TRangeState : int {
    rsRpl,      // RPL words
    rsComRpl,   // inside a "( ... )" comment
    rssasm1,    // assembler label field
    rssasm2,    // assembler opcode field
    rssasm3,    // assembler operand field
    rsAsm,      // assembler section, at the start of a line
    rsComAsm2,  // the comment after an assembler instruction
    rsComAsm1,  // an assembler line that begins with "*"
  };

  THP48Highlighter();

  static std::string GetLanguageName() { return "HP48"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  // Roles name the attributes of the section that BaseRange starts in.
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;

  void StartLine(std::string_view line, int lineNumber) override;
  void NextToken() override;
  bool AtLineEnd() const override { return TokenKind_ == tkNull; }
  TCodeHighlighterAttributes* TokenAttribute() const override { return KindAttri_[TokenKind_]; }
  int TokenKind() const override { return TokenKind_; }
  TCodeRangeState RangeState() const override { return Range_; }
  void SetRangeState(TCodeRangeState value) override;
  void ResetRangeState() override { Range_ = BaseRange_; }

  // The state a text starts in.
  TRangeState BaseRange() const { return BaseRange_; }
  void SetBaseRange(TRangeState value);

  static bool IsAsmState(TCodeRangeState state) { return state >= rssasm1; }

  TCodeHighlighterAttributes* AsmKeyAttri() const { return AsmKeyAttri_; }
  TCodeHighlighterAttributes* AsmTxtAttri() const { return AsmTxtAttri_; }
  TCodeHighlighterAttributes* AsmCommentAttri() const { return AsmCommentAttri_; }
  TCodeHighlighterAttributes* RplKeyAttri() const { return RplKeyAttri_; }
  TCodeHighlighterAttributes* RplTxtAttri() const { return RplTxtAttri_; }
  TCodeHighlighterAttributes* RplCommentAttri() const { return RplCommentAttri_; }

 private:
  bool Whitespace(TTokenKind kind);
  void LineEnd();
  void RplToken();
  void AsmToken();
  void AdvanceField();
  int WordEnd(int pos) const;

  std::array<TCodeHighlighterAttributes*, tkNull + 1> KindAttri_{};
  TTokenKind TokenKind_ = tkNull;
  TRangeState Range_ = rsRpl;
  TRangeState BaseRange_ = rsRpl;
  // Per line: the section the next line starts in when a word switched it,
  // whether the current assembler field holds a word, and whether the opcode
  // takes no operand.
  TRangeState SwitchTo_ = rsRpl;
  bool Switch_ = false;
  bool FieldWord_ = false;
  bool NoOperand_ = false;

  TCodeHighlighterAttributes* AsmKeyAttri_;
  TCodeHighlighterAttributes* AsmTxtAttri_;
  TCodeHighlighterAttributes* AsmCommentAttri_;
  TCodeHighlighterAttributes* RplKeyAttri_;
  TCodeHighlighterAttributes* RplTxtAttri_;
  TCodeHighlighterAttributes* RplCommentAttri_;
};

}  // namespace velmora
