// INI file highlighter: sections, comments, keys and their values.
#pragma once

#include <array>
#include <string>

#include "highlight/CodeScanHighlighter.h"

namespace velmora {

// NextToken sets TokenKind_, and TokenKind, TokenAttribute and AtLineEnd read it back.
class TIniHighlighter final : public TCodeScanHighlighter {
 public:
  // The order indexes KindAttri_, which the constructor fills in the same order. A new kind needs
  // a matching entry, and tkSymbol must stay last because it sizes the array.
  enum TTokenKind : int {
    tkComment, tkText, tkSection, tkKey, tkNull, tkNumber, tkSpace, tkString, tkSymbol,
  };

  TIniHighlighter();

  static std::string GetLanguageName() { return "INI"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override { return IdentifierChars(); }
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;

  void NextToken() override;
  // True only after NextToken met a NUL that AtEmbeddedNul did not claim.
  bool AtLineEnd() const override { return TokenKind_ == tkNull; }
  // Null for tkNull, whose KindAttri_ slot is empty.
  TCodeHighlighterAttributes* TokenAttribute() const override { return KindAttri_[TokenKind_]; }
  int TokenKind() const override { return TokenKind_; }

  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* TextAttri() const { return TextAttri_; }
  TCodeHighlighterAttributes* SectionAttri() const { return SectionAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* NumberAttri() const { return NumberAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* StringAttri() const { return StringAttri_; }
  TCodeHighlighterAttributes* SymbolAttri() const { return SymbolAttri_; }

 private:
  // Returns true when it produced a token at column 0.
  bool LineStartProc();
  void NumberProc();
  void QuoteProc(unsigned char quote);
  void TextProc();

  std::array<TCodeHighlighterAttributes*, tkSymbol + 1> KindAttri_{};
  TTokenKind TokenKind_ = tkNull;

  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* TextAttri_;
  TCodeHighlighterAttributes* SectionAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* NumberAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* StringAttri_;
  TCodeHighlighterAttributes* SymbolAttri_;
};

}  // namespace velmora
