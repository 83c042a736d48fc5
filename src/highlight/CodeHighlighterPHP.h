// PHP highlighter: variables, strings and block comments that span lines, keywords.
#pragma once

#include <array>
#include <string>

#include "highlight/CodeScanHighlighter.h"

namespace velmora {

// The CRTP base calls the private proc methods through Procs_, which is why it is declared a
// friend below.
class TPHPHighlighter final : public TCodeProcScanHighlighter<TPHPHighlighter> {
 public:
  // The enum order is the index into KindAttri_. tkNull has no attribute.
  enum TTokenKind : int {
    tkComment, tkIdentifier, tkInvalidSymbol, tkKey, tkNull, tkNumber, tkSpace, tkString,
    tkSymbol, tkVariable,
  };
  // These values are what RangeState returns and SetRangeState accepts. rsComment is the upper
  // bound checked there.
  enum TRangeState : int {
    rsNormal,
    rsSingleString,  // inside '...'
    rsDoubleString,  // inside "..."
    rsComment,       // inside /* ... */
  };

  TPHPHighlighter();

  static std::string GetLanguageName() { return "PHP"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  // Letters, digits, "_" and the bytes 128-255, as PHP names allow.
  TCharSet IdentifierCharSet() const override;
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;

  void NextToken() override;
  TCodeRangeState RangeState() const override { return Range_; }
  void SetRangeState(TCodeRangeState value) override;
  void ResetRangeState() override { Range_ = rsNormal; }

  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* IdentifierAttri() const { return IdentifierAttri_; }
  TCodeHighlighterAttributes* InvalidSymbolAttri() const { return InvalidSymbolAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* NumberAttri() const { return NumberAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* StringAttri() const { return StringAttri_; }
  TCodeHighlighterAttributes* SymbolAttri() const { return SymbolAttri_; }
  TCodeHighlighterAttributes* VariableAttri() const { return VariableAttri_; }

 private:
  friend TCodeProcScanHighlighter<TPHPHighlighter>;

  void MakeProcTable();
  void CommentBody();
  void DoubleStringBody();
  void SingleStringBody();
  void LineComment();
  void FractionTail();

  void BacktickProc();
  void DollarProc();
  void DoubleQuoteProc();
  void HashProc();
  void IdentProc();
  void LowerProc();
  void NullProc();
  void NumberProc();
  void PointProc();
  void SingleQuoteProc();
  void SlashProc();
  void SymbolProc();
  void InvalidProc();

  // Holds one entry per TTokenKind, up to and including tkVariable.
  std::array<TCodeHighlighterAttributes*, tkVariable + 1> KindAttri_{};
  // Written by whichever proc scanned the current token.
  TTokenKind TokenKind_ = tkNull;
  // Carries an open string or block comment from one line to the next. ResetRangeState and unknown
  // values from SetRangeState put it back to rsNormal.
  TRangeState Range_ = rsNormal;

  // All of these are created by MakeAttribute in the constructor. They are stored in KindAttri_
  // and handed out by the accessors and by DefaultAttribute.
  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* IdentifierAttri_;
  TCodeHighlighterAttributes* InvalidSymbolAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* NumberAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* StringAttri_;
  TCodeHighlighterAttributes* SymbolAttri_;
  TCodeHighlighterAttributes* VariableAttri_;
};

}  // namespace velmora
