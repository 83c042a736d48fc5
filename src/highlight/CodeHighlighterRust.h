// Rust highlighter: nested block comments, doc comments, strings that span
// lines, raw strings with hashes, byte and C strings, characters apart from
// lifetimes, attributes, macros, numbers with suffixes and keywords.
#pragma once

#include <string>

#include "highlight/CodeKindScanHighlighter.h"

namespace velmora {

class TRustHighlighter final : public TCodeKindScanHighlighter {
 public:
  enum TTokenKind : int {
    tkAttribute = 2, tkCharacter, tkComment, tkDocumentation, tkIdentifier, tkInvalid, tkKey,
    tkLifetime, tkMacro, tkNumber, tkString, tkSymbol,
  };
  // The low four bits; a block comment keeps its nesting depth and a raw
  // string the number of its hashes from bit 8 on.
  enum TRangeState : int {
    rsNormal,
    rsComment,     // inside "/*"
    rsDocComment,  // inside "/**" or "/*!"
    rsString,      // inside "..."
    rsRawString,   // inside r#"..."#
  };
  static constexpr int kCountShift = 8;
  static constexpr TCodeRangeState MakeRange(TRangeState state, TCodeRangeState count = 0) {
    return state | (count << kCountShift);
  }

  TRustHighlighter();

  static std::string GetLanguageName() { return "Rust"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override { return IdentifierChars(); }
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;
  void SetRangeState(TCodeRangeState value) override;

  TCodeHighlighterAttributes* AttributeAttri() const { return AttributeAttri_; }
  TCodeHighlighterAttributes* CharacterAttri() const { return CharacterAttri_; }
  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* DocumentationAttri() const { return DocumentationAttri_; }
  TCodeHighlighterAttributes* IdentifierAttri() const { return IdentifierAttri_; }
  TCodeHighlighterAttributes* InvalidAttri() const { return InvalidAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* LifetimeAttri() const { return LifetimeAttri_; }
  TCodeHighlighterAttributes* MacroAttri() const { return MacroAttri_; }
  TCodeHighlighterAttributes* NumberAttri() const { return NumberAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* StringAttri() const { return StringAttri_; }
  TCodeHighlighterAttributes* SymbolAttri() const { return SymbolAttri_; }

 private:
  int State() const { return static_cast<int>(Range_ & 15); }
  TCodeRangeState Count() const { return Range_ >> kCountShift; }
  void Scan() override;
  void CommentBody();
  void StringBody();
  void RawStringBody();
  bool RawStringOpen(int pos);
  void QuoteToken();
  void IdentToken();
  void NumberToken();
  void AttributeToken();

  TCodeHighlighterAttributes* AttributeAttri_;
  TCodeHighlighterAttributes* CharacterAttri_;
  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* DocumentationAttri_;
  TCodeHighlighterAttributes* IdentifierAttri_;
  TCodeHighlighterAttributes* InvalidAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* LifetimeAttri_;
  TCodeHighlighterAttributes* MacroAttri_;
  TCodeHighlighterAttributes* NumberAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* StringAttri_;
  TCodeHighlighterAttributes* SymbolAttri_;
};

}  // namespace velmora
