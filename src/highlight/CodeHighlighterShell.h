// Shell script highlighter (sh, bash, zsh): comments, quotes of every kind,
// parameter expansions, command substitutions, here-documents, keywords and
// builtins in command position.
#pragma once

#include <cstdint>
#include <string>

#include "highlight/CodeKindScanHighlighter.h"

namespace velmora {

class TShellHighlighter final : public TCodeKindScanHighlighter {
 public:
  enum TTokenKind : int {
    tkComment = 2, tkIdentifier, tkKey, tkBuiltin, tkNumber, tkString, tkSymbol, tkVariable,
  };
  // The low four bits of the range; a here-document keeps its delimiter's
  // length and a hash of its text above them, so that any line can be
  // rescanned from its stored range alone.
  enum TRangeState : int {
    rsNormal,
    rsDoubleQuote,  // inside "..."
    rsSingleQuote,  // inside '...'
    rsAnsiQuote,    // inside $'...'
    rsBackquote,    // inside `...`
    rsHereDoc,      // inside a here-document
  };
  static constexpr TCodeRangeState kHereStripTabs = 1 << 4;  // "<<-"
  static constexpr TCodeRangeState kHereQuoted = 1 << 5;     // no expansions in the body

  TShellHighlighter();

  static std::string GetLanguageName() { return "Shell"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override { return IdentifierChars(); }
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;
  void SetRangeState(TCodeRangeState value) override;

  TCodeHighlighterAttributes* BuiltinAttri() const { return BuiltinAttri_; }
  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* IdentifierAttri() const { return IdentifierAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* NumberAttri() const { return NumberAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* StringAttri() const { return StringAttri_; }
  TCodeHighlighterAttributes* SymbolAttri() const { return SymbolAttri_; }
  TCodeHighlighterAttributes* VariableAttri() const { return VariableAttri_; }

 private:
  int State() const { return static_cast<int>(Range_ & 15); }
  void Scan() override;
  void BeginLine() override;
  void EndLine() override;

  void QuotedBody(unsigned char quote, bool escapes, bool expansions);
  void HereDocBody();
  bool VariableAhead() const;
  void VariableToken(bool inQuotes);
  void WordToken();
  void HereDocOpener();
  void Symbol(bool commandFollows);
  void Took(bool isWord);

  bool CommandPos_ = true;   // the next word is a command name
  bool AssignValue_ = false;  // the next word is the value of an assignment
  TCodeRangeState LineStartRange_ = 0;
  TCodeRangeState PendingHereDoc_ = 0;  // opened on this line, begins on the next

  TCodeHighlighterAttributes* BuiltinAttri_;
  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* IdentifierAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* NumberAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* StringAttri_;
  TCodeHighlighterAttributes* SymbolAttri_;
  TCodeHighlighterAttributes* VariableAttri_;
};

}  // namespace velmora
