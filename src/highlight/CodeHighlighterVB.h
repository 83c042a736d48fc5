// Visual Basic highlighter: comments, strings, date literals, numbers and keywords.
#pragma once

#include <array>
#include <string>

#include "highlight/CodeScanHighlighter.h"

namespace velmora {

// Every construct ends with its line, so no range state is kept.
class TVBHighlighter final : public TCodeProcScanHighlighter<TVBHighlighter> {
 public:
  // Order matters: the constructor fills KindAttri_ position by position in this order, so a new
  // kind needs a matching entry there.
  enum TTokenKind : int {
    tkComment, tkIdentifier, tkKey, tkNull, tkNumber, tkSpace, tkString, tkSymbol, tkUnknown,
  };

  TVBHighlighter();

  static std::string GetLanguageName() { return "Visual Basic"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override { return IdentifierChars(); }
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;


  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* IdentifierAttri() const { return IdentifierAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* NumberAttri() const { return NumberAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* StringAttri() const { return StringAttri_; }
  TCodeHighlighterAttributes* SymbolAttri() const { return SymbolAttri_; }

 private:
  // Lets the base template call the private Proc methods that MakeProcTable puts in its table.
  friend TCodeProcScanHighlighter<TVBHighlighter>;

  void MakeProcTable();
  void ToLineEnd();
  void TypeSuffix();

  void AmpersandProc();
  void ApostropheProc();
  void DateProc();
  void GreaterProc();
  void IdentProc();
  void LowerProc();
  void ColonProc();
  void NullProc();
  void NumberProc();
  void PointProc();
  void StringProc();
  void SymbolProc();
  void UnknownProc();

  // One slot per token kind, tkComment through tkUnknown, holding the attribute that kind is drawn
  // with.
  std::array<TCodeHighlighterAttributes*, tkUnknown + 1> KindAttri_{};
  // Kind of the token just scanned; each Proc sets it before returning.
  TTokenKind TokenKind_ = tkNull;

  // Set once in the constructor through MakeAttribute and handed out unchanged by the getters
  // above.
  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* IdentifierAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* NumberAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* StringAttri_;
  TCodeHighlighterAttributes* SymbolAttri_;
};

}  // namespace velmora
