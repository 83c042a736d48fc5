// Foxpro highlighter: commands and functions, "&&" and "*" comments, date
// literals in braces and logical literals.
#pragma once

#include <array>
#include <string>

#include "highlight/CodeScanHighlighter.h"

namespace velmora {

// TFoxproHighlighter names itself as the template argument of its scanning base, and the friend
// declaration below lets that base reach the private procs and fields.
class TFoxproHighlighter final : public TCodeProcScanHighlighter<TFoxproHighlighter> {
 public:
  // One kind per token the scanner can report; tkUnknown must stay last because KindAttri_ is
  // sized from it.
  enum TTokenKind : int {
    tkComment, tkIdentifier, tkKey, tkNull, tkNumber, tkSpace, tkString, tkSymbol, tkUnknown,
  };

  TFoxproHighlighter();

  static std::string GetLanguageName() { return "Foxpro"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override { return IdentifierChars(); }
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;

  void NextToken() override;

  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* IdentifierAttri() const { return IdentifierAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* NumberAttri() const { return NumberAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* StringAttri() const { return StringAttri_; }
  TCodeHighlighterAttributes* SymbolAttri() const { return SymbolAttri_; }

 private:
  // Lets the base class reach MakeProcTable, the procs and the kind fields although they are
  // private.
  friend TCodeProcScanHighlighter<TFoxproHighlighter>;

  void MakeProcTable();
  bool OnlyBlanksBefore() const;

  void AmpersandProc();
  void BraceProc();
  void CommentProc();
  void IdentProc();
  void NullProc();
  void NumberProc();
  void PointProc();
  void StringProc();
  void SymbolProc();
  void UnknownProc();

  // One attribute slot per token kind, indexed by the TTokenKind value, so its order must follow
  // the enum.
  std::array<TCodeHighlighterAttributes*, tkUnknown + 1> KindAttri_{};
  // Holds tkNull until the first token has been scanned.
  TTokenKind TokenKind_ = tkNull;

  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* IdentifierAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* NumberAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* StringAttri_;
  TCodeHighlighterAttributes* SymbolAttri_;
};

}  // namespace velmora
