// Form definition highlighter: object structure words, properties, values, { } comments.
#pragma once

#include <array>
#include <string>

#include "highlight/CodeScanHighlighter.h"

namespace velmora {

// Derives from the plain scanner with no procedure table, so NextToken picks each token with a
// switch on its first byte.
class TDfmHighlighter final : public TCodeScanHighlighter {
 public:
  // Indexes KindAttri_, which is sized tkUnknown + 1, so tkUnknown must stay last.
  enum TTokenKind : int {
    tkComment, tkIdentifier, tkKey, tkNull, tkNumber, tkSpace, tkString, tkSymbol, tkUnknown,
  };
  // Normal is 2; a stored 0 (which no scan produces) reads as normal too.
  enum TRangeState : int { rsComment = 1, rsNormal = 2 };

  TDfmHighlighter();

  static std::string GetLanguageName() { return "Borland Form Definitions"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override { return IdentifierChars(); }
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;

  void NextToken() override;
  // True only for the tkNull token that NextToken yields at the line-ending NUL, which is not
  // consumed.
  bool AtLineEnd() const override { return TokenKind_ == tkNull; }
  TCodeHighlighterAttributes* TokenAttribute() const override { return KindAttri_[TokenKind_]; }
  int TokenKind() const override { return TokenKind_; }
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
  void CommentBody();
  void CharCodeProc();
  void HexProc();
  void IdentProc();
  void NumberProc();
  void StringProc();

  // Zero-initialised until the constructor fills it.
  std::array<TCodeHighlighterAttributes*, tkUnknown + 1> KindAttri_{};
  // TokenKind_ describes only the current token; Range_ is what carries between lines.
  TTokenKind TokenKind_ = tkNull;
  // Held as TCodeRangeState rather than TRangeState, so the stored 0 that SetRangeState keeps can
  // be read back unchanged.
  TCodeRangeState Range_ = rsNormal;

  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* IdentifierAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* NumberAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* StringAttri_;
  TCodeHighlighterAttributes* SymbolAttri_;
};

}  // namespace velmora
