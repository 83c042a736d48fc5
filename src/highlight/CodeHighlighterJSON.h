// JSON highlighter: keys apart from string values, numbers, the literals
// true, false and null, and (as many files have them) comments. What JSON
// does not allow is marked, and scanning goes on after it.
#pragma once

#include <string>

#include "highlight/CodeKindScanHighlighter.h"

namespace velmora {

class TJSONHighlighter final : public TCodeKindScanHighlighter {
 public:
  enum TTokenKind : int { tkComment = 2, tkIllegal, tkKey, tkKeyword, tkNumber, tkString, tkSymbol };
  enum TRangeState : int {
    rsNormal,
    rsComment,  // inside "/*"
  };

  TJSONHighlighter();

  static std::string GetLanguageName() { return "JSON"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override { return IdentifierChars(); }
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;
  void SetRangeState(TCodeRangeState value) override;

  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* IllegalAttri() const { return IllegalAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* NumberAttri() const { return NumberAttri_; }
  TCodeHighlighterAttributes* ReservedAttri() const { return ReservedAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* StringAttri() const { return StringAttri_; }
  TCodeHighlighterAttributes* SymbolAttri() const { return SymbolAttri_; }

 private:
  void Scan() override;
  void StringToken();
  void NumberToken();
  void WordToken();

  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* IllegalAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* NumberAttri_;
  TCodeHighlighterAttributes* ReservedAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* StringAttri_;
  TCodeHighlighterAttributes* SymbolAttri_;
};

}  // namespace velmora
