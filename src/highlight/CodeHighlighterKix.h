// KiXtart script highlighter: commands and functions, $variables, @macros.
#pragma once

#include <array>
#include <string>

#include "highlight/CodeScanHighlighter.h"

namespace velmora {

// Scans KiXtart one token at a time through the proc table built in MakeProcTable. It declares no
// range-state members of its own.
class TKixHighlighter final : public TCodeProcScanHighlighter<TKixHighlighter> {
 public:
  // Indexes KindAttri_, which the constructor fills in exactly this order. tkNull has no
  // attribute, and tkUnknown borrows the symbol attribute.
  enum TTokenKind : int {
    tkComment, tkIdentifier, tkKey, tkMiscellaneous, tkNull, tkNumber, tkSpace, tkString,
    tkSymbol, tkVariable, tkUnknown,
  };

  TKixHighlighter();

  // Static so that HighlighterClassOf can name the language without making an instance.
  static std::string GetLanguageName() { return "KIX32"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override { return IdentifierChars(); }
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;


  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* IdentifierAttri() const { return IdentifierAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* MiscAttri() const { return MiscAttri_; }
  TCodeHighlighterAttributes* NumberAttri() const { return NumberAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* StringAttri() const { return StringAttri_; }
  TCodeHighlighterAttributes* SymbolAttri() const { return SymbolAttri_; }
  TCodeHighlighterAttributes* VariableAttri() const { return VariableAttri_; }

 private:
  // Gives the base template access to the private procs and to TokenKind_.
  friend TCodeProcScanHighlighter<TKixHighlighter>;

  void MakeProcTable();

  void AmpersandProc();
  void CommentProc();
  void CompareProc();
  void IdentProc();
  void MacroProc();
  void NullProc();
  void NumberProc();
  void StringProc();
  void SymbolProc();
  void UnknownProc();
  void VariableProc();

  // Eleven slots, tkComment through tkUnknown, one per token kind.
  std::array<TCodeHighlighterAttributes*, tkUnknown + 1> KindAttri_{};
  // Set by whichever proc scanned the current token.
  TTokenKind TokenKind_ = tkNull;

  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* IdentifierAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* MiscAttri_;
  TCodeHighlighterAttributes* NumberAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* StringAttri_;
  TCodeHighlighterAttributes* SymbolAttri_;
  TCodeHighlighterAttributes* VariableAttri_;
};

}  // namespace velmora
