// Object Pascal highlighter, with assembler blocks and property directives.
#pragma once

#include <array>
#include <string>

#include "highlight/CodeScanHighlighter.h"

namespace velmora {

// The CRTP base calls the private procs through Procs_, which is why it is declared a friend
// below.
class TPasHighlighter final : public TCodeProcScanHighlighter<TPasHighlighter> {
 public:
  // The enum order is the index into KindAttri_. TokenKind() reports tkAsm for tokens inside
  // assembler blocks.
  enum TTokenKind : int {
    tkAsm, tkComment, tkIdentifier, tkKey, tkNull, tkNumber, tkSpace, tkString, tkSymbol,
    tkUnknown,
  };
  // The Asm variants of the comment ranges record that a comment was opened in an assembler block,
  // so that closing it returns to rsAsm.
  enum TRangeState : int {
    rsNormal,
    rsAnsi,       // inside "(*"
    rsAnsiAsm,    // inside "(*" opened in an assembler block
    rsAsm,        // assembler block
    rsBor,        // inside "{"
    rsBorAsm,     // inside "{" opened in an assembler block
    rsProperty,   // between "property" and the next ";"
  };

  static constexpr const char* kFilter =
      "Pascal Files (*.pas,*.dpr,*.dpk,*.inc)|*.pas;*.dpr;*.dpk;*.inc";

  TPasHighlighter();

  static std::string GetLanguageName() { return "Object Pascal"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  // The filter needs storing only when the default filter differs from kFilter.
  bool IsFilterStored() const override { return DefaultFilter() != kFilter; }
  TCharSet IdentifierCharSet() const override { return IdentifierChars(); }
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;

  void NextToken() override;
  // Goes through TokenKind() rather than TokenKind_, so the assembler override also decides the
  // token's attribute.
  TCodeHighlighterAttributes* TokenAttribute() const override { return KindAttri_[TokenKind()]; }
  // Inside an assembler block everything but comments and whitespace is assembler.
  int TokenKind() const override {
    // AsmStart_ exempts the "asm" keyword token itself, which opened the block in this same token.
    if (Range_ == rsAsm && !AsmStart_ && TokenKind_ != tkComment && TokenKind_ != tkNull &&
        TokenKind_ != tkSpace)
      return tkAsm;
    return TokenKind_;
  }
  TCodeRangeState RangeState() const override { return Range_; }
  void SetRangeState(TCodeRangeState value) override;
  void ResetRangeState() override { Range_ = rsNormal; }

  // When false, "overload", "reintroduce" and "implements" are never keywords.
  bool D4syntax() const { return D4syntax_; }
  // Affects only words scanned after the change. Ranges already set are kept.
  void SetD4syntax(bool value) { D4syntax_ = value; }

  TCodeHighlighterAttributes* AsmAttri() const { return AsmAttri_; }
  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* IdentifierAttri() const { return IdentifierAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* NumberAttri() const { return NumberAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* StringAttri() const { return StringAttri_; }
  TCodeHighlighterAttributes* SymbolAttri() const { return SymbolAttri_; }

 private:
  friend TCodeProcScanHighlighter<TPasHighlighter>;

  void MakeProcTable();
  TTokenKind IdentKind();

  void AnsiProc();
  void AnsiBody();
  void BorProc();
  void AddressOpProc();
  void AsciiCharProc();
  void BraceOpenProc();
  void ColonOrGreaterProc();
  void IdentProc();
  void IntegerProc();
  void LowerProc();
  void NullProc();
  void NumberProc();
  void PointProc();
  void RoundOpenProc();
  void SemicolonProc();
  void SlashProc();
  void StringProc();
  void SymbolProc();
  void UnknownProc();

  // Holds one entry per TTokenKind, up to and including tkUnknown.
  std::array<TCodeHighlighterAttributes*, tkUnknown + 1> KindAttri_{};
  // Written by whichever proc scanned the current token. TokenKind() may report tkAsm in its
  // place.
  TTokenKind TokenKind_ = tkNull;
  // Carries open comments, assembler blocks and property declarations from one line to the next.
  TRangeState Range_ = rsNormal;
  // True only for the token that opened an assembler block. NextToken clears it before each token.
  bool AsmStart_ = false;
  // Starts true, so "overload", "reintroduce" and "implements" are keywords by default.
  bool D4syntax_ = true;

  TCodeHighlighterAttributes* AsmAttri_;
  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* IdentifierAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* NumberAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* StringAttri_;
  TCodeHighlighterAttributes* SymbolAttri_;
};

}  // namespace velmora
