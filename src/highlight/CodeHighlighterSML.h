// Standard ML highlighter: comments within a line, strings, character literals, symbolic operators.
#pragma once

#include <array>
#include <string>

#include "highlight/CodeScanHighlighter.h"

namespace velmora {

// Scanner for Standard ML source, built on TCodeProcScanHighlighter with itself as the template
// argument, so the base can reach this class's members at compile time.
class TSMLHighlighter final : public TCodeProcScanHighlighter<TSMLHighlighter> {
 public:
  // Enumerators are numbered 0 to 10 in the order listed, which matches the eleven slots of
  // KindAttri_ (sized tkSyntaxError + 1); adding a kind after tkSyntaxError would fall outside
  // that array.
  enum TTokenKind : int {
    tkCharacter, tkComment, tkIdentifier, tkKey, tkNull, tkNumber, tkOperator, tkSpace, tkString,
    tkSymbol, tkSyntaxError,
  };

  TSMLHighlighter();

  // Static so the name is available without an instance; LanguageName forwards to it so both
  // always report the same string.
  static std::string GetLanguageName() { return "Standard ML"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override;
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;


  TCodeHighlighterAttributes* CharacterAttri() const { return CharacterAttri_; }
  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* IdentifierAttri() const { return IdentifierAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* NumberAttri() const { return NumberAttri_; }
  TCodeHighlighterAttributes* OperatorAttri() const { return OperatorAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* StringAttri() const { return StringAttri_; }
  TCodeHighlighterAttributes* SymbolAttri() const { return SymbolAttri_; }
  TCodeHighlighterAttributes* SyntaxErrorAttri() const { return SyntaxErrorAttri_; }

 private:
  // The base template is a friend so it can call the private MakeProcTable and the Proc handlers,
  // which are not part of the public interface.
  friend TCodeProcScanHighlighter<TSMLHighlighter>;

  void MakeProcTable();
  int CharLiteralEnd() const;

  void HashProc();
  void IdentProc();
  void NullProc();
  void NumberProc();
  void OperatorProc();
  void QuoteProc();
  void RoundOpenProc();
  void StringProc();
  void SymbolProc();
  void TildeProc();
  void UnknownProc();

  // One slot per TTokenKind; the {} initializer starts every slot as nullptr until the slot is
  // assigned.
  std::array<TCodeHighlighterAttributes*, tkSyntaxError + 1> KindAttri_{};
  // Holds tkNull until the first token has been scanned.
  TTokenKind TokenKind_ = tkNull;

  TCodeHighlighterAttributes* CharacterAttri_;
  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* IdentifierAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* NumberAttri_;
  TCodeHighlighterAttributes* OperatorAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* StringAttri_;
  TCodeHighlighterAttributes* SymbolAttri_;
  TCodeHighlighterAttributes* SyntaxErrorAttri_;
};

}  // namespace velmora
