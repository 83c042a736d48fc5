// Go highlighter: comments, interpreted and raw strings (raw ones span
// lines), runes, numbers with prefixes, underscores and the imaginary suffix,
// keywords and the predeclared constants.
#pragma once

#include <string>

#include "highlight/CodeKindScanHighlighter.h"

namespace velmora {

// Uses the kind-based scanning base, which calls Scan for each token, instead of a table of byte
// procs.
class TGoHighlighter final : public TCodeKindScanHighlighter {
 public:
  enum TTokenKind : int {
    // Numbering begins at 2 so that the values line up with KindAttri_, whose first two slots come
    // before tkCharacter.
    tkCharacter = 2, tkComment, tkIdentifier, tkInvalid, tkKey, tkNumber, tkString, tkSymbol,
  };
  // Kept in Range_ from one line to the next so that block comments and raw strings can span
  // lines.
  enum TRangeState : int {
    rsNormal,
    rsComment,    // inside "/*"
    rsRawString,  // inside `...`
  };

  TGoHighlighter();

  static std::string GetLanguageName() { return "Go"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override { return IdentifierChars(); }
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;
  // Values outside the enum fall back to rsNormal.
  void SetRangeState(TCodeRangeState value) override;

  TCodeHighlighterAttributes* CharacterAttri() const { return CharacterAttri_; }
  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* IdentifierAttri() const { return IdentifierAttri_; }
  TCodeHighlighterAttributes* InvalidAttri() const { return InvalidAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* NumberAttri() const { return NumberAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* StringAttri() const { return StringAttri_; }
  TCodeHighlighterAttributes* SymbolAttri() const { return SymbolAttri_; }

 private:
  // Each call sets Kind_ and moves Run_ past exactly one token.
  void Scan() override;
  void CommentBody();
  void RawStringBody();
  // Serves both strings and runes, so the caller passes tkString or tkCharacter as kind.
  void QuotedToken(unsigned char quote, int kind);
  void NumberToken();

  TCodeHighlighterAttributes* CharacterAttri_;
  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* IdentifierAttri_;
  TCodeHighlighterAttributes* InvalidAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* NumberAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* StringAttri_;
  TCodeHighlighterAttributes* SymbolAttri_;
};

}  // namespace velmora
