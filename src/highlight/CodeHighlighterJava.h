// Java highlighter: block and documentation comments and text blocks that span lines.
#pragma once

#include <array>
#include <string>

#include "highlight/CodeScanHighlighter.h"

namespace velmora {

// Scans Java one token at a time through the proc table that the base template fills. RangeState
// hands back Range_ alone, so a line that ends inside a comment, a documentation comment or a text
// block is described by one of the three values other than rsNormal.
class TJavaHighlighter final : public TCodeProcScanHighlighter<TJavaHighlighter> {
 public:
  // Each value indexes KindAttri_, so this order must match the order in which attributes are
  // stored there. tkSymbol must stay last because it sizes that array.
  enum TTokenKind : int {
    tkComment, tkDocument, tkIdentifier, tkInvalid, tkKey, tkNull, tkNumber, tkSpace, tkString,
    tkSymbol,
  };
  enum TRangeState : int {
    rsNormal,
    rsComment,    // inside "/*"
    rsDocument,   // inside "/**"
    rsTextBlock,  // inside a """ text block
  };

  TJavaHighlighter();

  static std::string GetLanguageName() { return "Java"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override;
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;

  void NextToken() override;
  TCodeRangeState RangeState() const override { return Range_; }
  void SetRangeState(TCodeRangeState value) override;
  void ResetRangeState() override { Range_ = rsNormal; }

  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* DocumentAttri() const { return DocumentAttri_; }
  TCodeHighlighterAttributes* IdentifierAttri() const { return IdentifierAttri_; }
  TCodeHighlighterAttributes* InvalidAttri() const { return InvalidAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* NumberAttri() const { return NumberAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* StringAttri() const { return StringAttri_; }
  TCodeHighlighterAttributes* SymbolAttri() const { return SymbolAttri_; }

 private:
  // Gives the base template access to the private procs and to fields such as TokenKind_ and
  // KindAttri_.
  friend TCodeProcScanHighlighter<TJavaHighlighter>;

  void MakeProcTable();
  void CommentBody();
  void TextBlockBody();
  void Symbol(int length);

  void AndProc();
  void CharProc();
  void ColonProc();
  void EqualOrNotProc();
  void GreaterProc();
  void IdentProc();
  void InvalidProc();
  void LowerProc();
  void MinusProc();
  void NullProc();
  void NumberProc();
  void OrProc();
  void PlusProc();
  void PointProc();
  void SlashProc();
  void StarModXorProc();
  void StringProc();
  void SymbolProc();

  // One slot per token kind, from tkComment to tkSymbol. The empty braces start every slot as null
  // until it is filled.
  std::array<TCodeHighlighterAttributes*, tkSymbol + 1> KindAttri_{};
  // Kind of the token scanned last; tkNull before any scan.
  TTokenKind TokenKind_ = tkNull;
  TRangeState Range_ = rsNormal;

  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* DocumentAttri_;
  TCodeHighlighterAttributes* IdentifierAttri_;
  TCodeHighlighterAttributes* InvalidAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* NumberAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* StringAttri_;
  TCodeHighlighterAttributes* SymbolAttri_;
};

}  // namespace velmora
