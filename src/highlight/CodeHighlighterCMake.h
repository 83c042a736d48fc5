// CMake highlighter: commands (flow control apart), quoted and bracket
// arguments, variable references and generator expressions, line and
// bracket comments.
#pragma once

#include <string>

#include "highlight/CodeKindScanHighlighter.h"

namespace velmora {

// Declares the CMake highlighter on the kind-scan base: one Scan method sets Kind_ for each token,
// and the attribute list maps each kind to its colour. The range state packs a scanner state
// together with a bracket's '=' count. SetRangeState checks a stored value before using it, and
// State reads only the state part.
class TCMakeHighlighter final : public TCodeKindScanHighlighter {
 public:
  enum TTokenKind : int {
    // Kinds start at 2 to match the constructor's attribute list, whose first two entries are
    // nullptr and SpaceAttri_.
    tkCommand = 2, tkComment, tkIdentifier, tkKey, tkNumber, tkString, tkSymbol, tkVariable,
  };
  // The low four bits; bracket arguments and comments keep the number of
  // "=" between their brackets from bit 4 on.
  enum TRangeState : int {
    rsNormal,
    rsString,          // inside "..."
    rsBracket,         // inside [[...]] or [==[...]==]
    rsBracketComment,  // inside #[[...]]
  };
  // "[==[" is stored as rsBracket | 2 << 4 = 34.
  static constexpr int kLevelShift = 4;

  TCMakeHighlighter();

  static std::string GetLanguageName() { return "CMake"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override { return IdentifierChars(); }
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;
  void SetRangeState(TCodeRangeState value) override;

  TCodeHighlighterAttributes* CommandAttri() const { return CommandAttri_; }
  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* IdentifierAttri() const { return IdentifierAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* NumberAttri() const { return NumberAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* StringAttri() const { return StringAttri_; }
  TCodeHighlighterAttributes* SymbolAttri() const { return SymbolAttri_; }
  TCodeHighlighterAttributes* VariableAttri() const { return VariableAttri_; }

 private:
  // Masks off the '=' count: 34 & 15 gives rsBracket (2).
  int State() const { return static_cast<int>(Range_ & 15); }
  void Scan() override;
  int BracketOpenLength(int pos) const;
  void BracketBody();
  void StringBody();
  bool ReferenceAhead() const;
  void ReferenceToken();
  void WordToken();

  TCodeHighlighterAttributes* CommandAttri_;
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
