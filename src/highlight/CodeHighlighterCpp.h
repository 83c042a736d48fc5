// C++ highlighter: comments, preprocessor lines and strings that continue over
// line ends, inline assembler statements and blocks, operator sub-kinds.
#pragma once

#include <array>
#include <string>

#include "highlight/CodeScanHighlighter.h"

namespace velmora {

// Highlights C++ through the per-character procedure table that MakeProcTable builds, and the base
// template is a friend so it can reach the private procedures. Between lines, only AsmState_ and
// Construct_ are carried, packed together by MakeRange.
class TCppHighlighter final : public TCodeProcScanHighlighter<TCppHighlighter> {
 public:
  // tkUnknown must stay last. KindAttri_ is sized tkUnknown + 1 and indexed by these values, so a
  // kind added after it would index past the array.
  enum TTokenKind : int {
    tkAsm, tkComment, tkDirective, tkIdentifier, tkKey, tkNull, tkNumber, tkSpace, tkString,
    tkSymbol, tkUnknown,
  };
  // The operator behind a symbol token.
  enum TExtTokenKind : int {
    // xtkNonSymbol is what ExtTokenKind reports for every token that is not tkSymbol.
    xtkNonSymbol, xtkAdd, xtkAddAssign, xtkAnd, xtkAndAssign, xtkArrow, xtkArrowStar, xtkAssign,
    xtkBitComplement, xtkBraceClose, xtkBraceOpen, xtkColon, xtkComma, xtkDecrement, xtkDivide,
    xtkDivideAssign, xtkDot, xtkDotStar, xtkEllipsis, xtkEqual, xtkGreater, xtkGreaterEqual,
    xtkIncrement, xtkLess, xtkLessEqual, xtkLogAnd, xtkLogComplement, xtkLogOr, xtkMod,
    xtkModAssign, xtkMultiply, xtkMultiplyAssign, xtkNotEqual, xtkOr, xtkOrAssign, xtkQuestion,
    xtkRoundClose, xtkRoundOpen, xtkScopeResolution, xtkSemiColon, xtkShiftLeft,
    xtkShiftLeftAssign, xtkShiftRight, xtkShiftRightAssign, xtkSquareClose, xtkSquareOpen,
    xtkSubtract, xtkSubtractAssign, xtkThreeWay, xtkXor, xtkXorAssign,
  };
  // The range state packs the assembler state into bits 0-1 and the open
  // construct above it, so a comment or directive inside assembler code
  // returns to that code when it ends.
  enum TAsmState : int { asNone, asStatement, asBlock };
  // These values are shifted past the two assembler bits, so ccLineComment (5) is stored as 20.
  enum TConstruct : int {
    ccNone,
    ccComment,           // inside "/*"
    ccDirective,         // a preprocessor line continued by a backslash
    ccDirectiveComment,  // "/*" opened inside a preprocessor line
    ccString,            // a string continued by a backslash
    ccLineComment,       // a "//" comment continued by a backslash
  };
  // Example: asBlock (2) with ccString (4) gives 2 | 16 = 18. The two low bits hold asNone to
  // asBlock, which are 0 to 2.
  static constexpr TCodeRangeState MakeRange(TAsmState asmState, TConstruct construct) {
    return asmState | (construct << 2);
  }

  TCppHighlighter();

  static std::string GetLanguageName() { return "C++"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override { return IdentifierChars(); }
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;

  void NextToken() override;
  // Goes through TokenKind() rather than TokenKind_, so tokens inside assembler code take the slot
  // of tkAsm.
  TCodeHighlighterAttributes* TokenAttribute() const override { return KindAttri_[TokenKind()]; }
  // Inside assembler code everything but comments and whitespace is assembler.
  int TokenKind() const override {
    // While AsmStart_ is set, the token keeps its own kind. Example: in an assembler block an
    // identifier reports tkAsm, while a comment stays tkComment.
    if (AsmState_ != asNone && !AsmStart_ && TokenKind_ != tkComment && TokenKind_ != tkNull &&
        TokenKind_ != tkSpace)
      return tkAsm;
    return TokenKind_;
  }
  // ExtKind_ may still hold the operator of an earlier symbol, so it is only passed on for symbol
  // tokens.
  TExtTokenKind ExtTokenKind() const { return TokenKind_ == tkSymbol ? ExtKind_ : xtkNonSymbol; }
  // Reads back the two fields that MakeRange packs; SetRangeState is the matching setter.
  TCodeRangeState RangeState() const override { return MakeRange(AsmState_, Construct_); }
  void SetRangeState(TCodeRangeState value) override;
  // AsmStart_ and the token fields are left as they are, because they are not part of the range
  // state.
  void ResetRangeState() override {
    AsmState_ = asNone;
    Construct_ = ccNone;
  }

  TCodeHighlighterAttributes* AsmAttri() const { return AsmAttri_; }
  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* IdentifierAttri() const { return IdentifierAttri_; }
  TCodeHighlighterAttributes* InvalidAttri() const { return InvalidAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* NumberAttri() const { return NumberAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* StringAttri() const { return StringAttri_; }
  TCodeHighlighterAttributes* SymbolAttri() const { return SymbolAttri_; }
  TCodeHighlighterAttributes* PreprocessorAttri() const { return PreprocessorAttri_; }

 private:
  friend TCodeProcScanHighlighter<TCppHighlighter>;

  void MakeProcTable();
  void Symbol(TExtTokenKind kind, int length);
  void ContinueConstruct();
  void CommentBody();
  void DirectiveBody();
  void LineCommentBody();
  void StringBody();
  void SkipQuoted(unsigned char quote);

  void AndSymbolProc();
  void AsciiCharProc();
  void BraceCloseProc();
  void BraceOpenProc();
  void ColonProc();
  void CommaProc();
  void DirectiveProc();
  void EqualProc();
  void GreaterProc();
  void IdentProc();
  void LowerProc();
  void MinusProc();
  void ModSymbolProc();
  void NotSymbolProc();
  void NullProc();
  void NumberProc();
  void OrSymbolProc();
  void PlusProc();
  void PointProc();
  void QuestionProc();
  void RoundCloseProc();
  void RoundOpenProc();
  void SemiColonProc();
  void SlashProc();
  void SquareCloseProc();
  void SquareOpenProc();
  void StarProc();
  void StringProc();
  void TildeProc();
  void UnknownProc();
  void XOrSymbolProc();

  // Zero-initialised until the constructor fills it, with one slot per TTokenKind.
  std::array<TCodeHighlighterAttributes*, tkUnknown + 1> KindAttri_{};
  TTokenKind TokenKind_ = tkNull;
  TExtTokenKind ExtKind_ = xtkNonSymbol;
  // AsmState_ and Construct_ are the whole range state. AsmStart_ is not in it, so it does not
  // carry from one line to the next through RangeState.
  TAsmState AsmState_ = asNone;
  TConstruct Construct_ = ccNone;
  bool AsmStart_ = false;

  TCodeHighlighterAttributes* AsmAttri_;
  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* IdentifierAttri_;
  TCodeHighlighterAttributes* InvalidAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* NumberAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* StringAttri_;
  TCodeHighlighterAttributes* SymbolAttri_;
  TCodeHighlighterAttributes* PreprocessorAttri_;
};

}  // namespace velmora
