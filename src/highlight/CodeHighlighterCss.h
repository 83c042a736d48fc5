// Cascading Stylesheets highlighter: property words, colour values and comments that span lines.
#pragma once

#include <array>
#include <string>

#include "highlight/CodeScanHighlighter.h"

namespace velmora {

class TCssHighlighter final : public TCodeProcScanHighlighter<TCssHighlighter> {
 public:
  // Indexes KindAttri_, which is sized tkUnknown + 1, so tkUnknown must stay last.
  enum TTokenKind : int {
    tkComment, tkIdentifier, tkKey, tkNull, tkNumber, tkSpace, tkString,
    tkBrace,    // "{" and "}", shown as strings
    tkSymbol,   // an embedded NUL
    tkUnknown,  // any other character, shown as an identifier
  };
  enum TRangeState : int { rsNormal = 0, rsComment = 1 };

  TCssHighlighter();

  static std::string GetLanguageName() { return "Cascading Stylesheets"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override { return IdentifierChars(); }
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;

  void NextToken() override;
  TCodeRangeState RangeState() const override { return Range_; }
  void SetRangeState(TCodeRangeState value) override {
    // Any value other than rsComment, including one this class never produces, falls back to
    // rsNormal.
    Range_ = value == rsComment ? rsComment : rsNormal;
  }
  void ResetRangeState() override { Range_ = rsNormal; }

  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* IdentifierAttri() const { return IdentifierAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* NumberAttri() const { return NumberAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* StringAttri() const { return StringAttri_; }
  TCodeHighlighterAttributes* SymbolAttri() const { return SymbolAttri_; }

 private:
  // Makes the private procedures reachable by the base template.
  friend TCodeProcScanHighlighter<TCssHighlighter>;

  void MakeProcTable();
  void CommentBody();

  void BraceProc();
  void ColorProc();
  void IdentProc();
  void NullProc();
  void NumberProc();
  void SlashProc();
  void StringProc();
  void UnknownProc();

  // Zero-initialised until the constructor fills it in TTokenKind order.
  std::array<TCodeHighlighterAttributes*, tkUnknown + 1> KindAttri_{};
  // TokenKind_ describes only the current token; Range_ is the one thing carried between lines.
  TTokenKind TokenKind_ = tkNull;
  TRangeState Range_ = rsNormal;

  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* IdentifierAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* NumberAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* StringAttri_;
  TCodeHighlighterAttributes* SymbolAttri_;
};

}  // namespace velmora
