// Modula-3 highlighter: nested comments and pragmas across lines, literals with escapes.
#pragma once

#include <array>
#include <string>

#include "highlight/CodeHighlighterHashEntries.h"
#include "highlight/CodeScanHighlighter.h"

namespace velmora {

class TM3Highlighter final : public TCodeProcScanHighlighter<TM3Highlighter> {
 public:
  // Indexes KindAttri_ in the order the constructor fills it. The values of tkKey and tkReserved
  // are also what Keywords_ stores and what Find returns.
  enum TTokenKind : int {
    tkComment, tkIdentifier, tkKey, tkNull, tkNumber, tkPragma, tkReserved, tkSpace, tkString,
    tkSymbol, tkSyntaxError,
  };
  // The range keeps the state in the low byte and, inside a comment, how
  // deeply it is nested in the upper 16 bits.
  enum TRangeState : int { rsNormal, rsComment, rsPragma };
  // Highest nesting depth a range may carry; SetRangeState rejects anything above it.
  static constexpr int kMaxDepth = 0xFFFF;
  static constexpr TCodeRangeState MakeRange(TRangeState state, int depth) {
    // Example: MakeRange(rsComment, 2) = 1 | 0x20000 = 0x20001. Bits 8 to 15 stay zero, which
    // SetRangeState checks.
    return state | (static_cast<TCodeRangeState>(depth) << 16);
  }

  // Both HashKey and IdentProc reduce modulo this, so every hash lies between 0 and 255.
  static constexpr int kBuckets = 256;
  // h := (7·h + v) mod 256 over the byte values; keywords compare with exact case.
  static int HashKey(std::string_view word);

  TM3Highlighter();

  static std::string GetLanguageName() { return "Modula 3"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override { return IdentifierChars(); }
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;

  void NextToken() override;
  // Packs Range_ with Depth_ through MakeRange; SetRangeState unpacks the same layout.
  TCodeRangeState RangeState() const override { return MakeRange(Range_, Depth_); }
  void SetRangeState(TCodeRangeState value) override;
  // Clears the depth too, because SetRangeState accepts a normal state only at depth zero.
  void ResetRangeState() override {
    Range_ = rsNormal;
    Depth_ = 0;
  }

  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* IdentifierAttri() const { return IdentifierAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* NumberAttri() const { return NumberAttri_; }
  TCodeHighlighterAttributes* PreprocessorAttri() const { return PreprocessorAttri_; }
  TCodeHighlighterAttributes* ReservedWordAttri() const { return ReservedWordAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* StringAttri() const { return StringAttri_; }
  TCodeHighlighterAttributes* SymbolAttri() const { return SymbolAttri_; }
  TCodeHighlighterAttributes* SyntaxErrorAttri() const { return SyntaxErrorAttri_; }

 private:
  friend TCodeProcScanHighlighter<TM3Highlighter>;

  void MakeProcTable();
  void CommentBody();
  void PragmaBody();
  int EscapeEnd(int pos) const;

  void CharProc();
  void ColonProc();
  void EqualProc();
  void GreaterProc();
  void IdentProc();
  void LowerProc();
  void NullProc();
  void NumberProc();
  void PointProc();
  void RoundOpenProc();
  void SymbolProc();
  void TextProc();
  void UnknownProc();

  std::array<TCodeHighlighterAttributes*, tkSyntaxError + 1> KindAttri_{};
  // Filled in the constructor with both word lists; IdentProc looks words up here.
  TCodeHashEntryList Keywords_;
  TTokenKind TokenKind_ = tkNull;
  TRangeState Range_ = rsNormal;
  // Comment nesting level; zero outside rsComment.
  int Depth_ = 0;

  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* IdentifierAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* NumberAttri_;
  TCodeHighlighterAttributes* PreprocessorAttri_;
  TCodeHighlighterAttributes* ReservedWordAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* StringAttri_;
  TCodeHighlighterAttributes* SymbolAttri_;
  TCodeHighlighterAttributes* SyntaxErrorAttri_;
};

}  // namespace velmora
