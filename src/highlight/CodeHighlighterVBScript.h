// VBScript highlighter: line comments, strings, date literals and "&H" numbers.
#pragma once

#include <array>
#include <string>

#include "highlight/CodeScanHighlighter.h"

namespace velmora {

// Tokenizes each line by its first byte through the base's proc table; none of its scanners
// carries a construct past the line end.
class TVBScriptHighlighter final : public TCodeProcScanHighlighter<TVBScriptHighlighter> {
 public:
  // Order matters: the constructor fills KindAttri_ position by position in this order.
  enum TTokenKind : int {
    tkComment, tkIdentifier, tkKey, tkNull, tkNumber, tkSpace, tkString, tkSymbol, tkUnknown,
  };

  TVBScriptHighlighter();

  static std::string GetLanguageName() { return "VBScript"; }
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
  // Lets the base template call the private Proc methods stored in its table.
  friend TCodeProcScanHighlighter<TVBScriptHighlighter>;

  void MakeProcTable();
  void CommentToLineEnd();

  void AmpersandProc();
  void ApostropheProc();
  void DateProc();
  void GreaterProc();
  void IdentProc();
  void LowerProc();
  void NullProc();
  void NumberProc();
  void PointProc();
  void StringProc();
  void SymbolProc();
  void UnknownProc();

  // One attribute slot per token kind, tkComment through tkUnknown.
  std::array<TCodeHighlighterAttributes*, tkUnknown + 1> KindAttri_{};
  // Kind of the token just scanned; each Proc sets it before returning.
  TTokenKind TokenKind_ = tkNull;

  // Created once by MakeAttribute in the constructor and returned by the getters above.
  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* IdentifierAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* NumberAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* StringAttri_;
  TCodeHighlighterAttributes* SymbolAttri_;
};

}  // namespace velmora
