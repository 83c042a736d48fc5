// Progress 4GL highlighter: nested comments, include and preprocessor references, keyword lists.
#pragma once

#include <array>
#include <string>

#include "highlight/CodeHighlighterHashEntries.h"
#include "highlight/CodeScanHighlighter.h"

namespace velmora {

// What carries from one line to the next is Range_ with Depth_, packed by RangeState and checked
// by SetRangeState.
class TProgressHighlighter final : public TCodeProcScanHighlighter<TProgressHighlighter> {
 public:
  // The order must match KindAttri_ as filled in the constructor, where tkNull has no attribute
  // and tkUnknown shares the symbol attribute.
  enum TTokenKind : int {
    tkComment, tkEvent, tkIdentifier, tkInclude, tkKey, tkNonReserved, tkNull, tkNumber,
    tkPreprocessor, tkSpace, tkDataType, tkString, tkSymbol, tkUnknown,
  };
  // The range keeps the state in the low byte and, for the states that nest,
  // their depth in the upper 16 bits.
  enum TRangeState : int {
    rsNone = 0,
    rsInclude = 1,          // inside "{name ...}", braces counted
    rsPreprocessorDef = 2,  // an "&" line continued by a final "~"
    rsPreprocessor = 3,     // inside "{&name ...}", braces counted
    rsComment = 4,          // inside "/*", nested comments counted
  };
  // The largest depth that fits the 16 bits above the shift; the scanners stop counting openers
  // there instead of overflowing into other bits.
  static constexpr int kMaxDepth = 0xFFFF;
  // Example: MakeRange(rsComment, 2) is 4 | 2 << 16 = 0x20004; bits 8 to 15 stay zero, which
  // SetRangeState checks.
  static constexpr TCodeRangeState MakeRange(TRangeState state, int depth) {
    return state | (static_cast<TCodeRangeState>(depth) << 16);
  }

  // Also the modulus in IdentProc's inline hash; both must use the same value or lookups miss.
  static constexpr int kBuckets = 1024;
  // h := (3·h + v) mod 1024 over the identifier's characters, letter case ignored.
  static int HashKey(std::string_view word);

  TProgressHighlighter();

  static std::string GetLanguageName() { return "Progress"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override;
  // The language names no attribute for any role.
  TCodeHighlighterAttributes* DefaultAttribute(int) const override { return nullptr; }

  void NextToken() override;
  // Packed as MakeRange describes, so a value saved at a line end and handed back to SetRangeState
  // restores the same range and depth.
  TCodeRangeState RangeState() const override { return MakeRange(Range_, Depth_); }
  void SetRangeState(TCodeRangeState value) override;
  // Plain code with depth zero, the state the constructor ends in and the fallback for any invalid
  // saved value.
  void ResetRangeState() override {
    Range_ = rsNone;
    Depth_ = 0;
  }

  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* EventAttri() const { return EventAttri_; }
  TCodeHighlighterAttributes* IdentifierAttri() const { return IdentifierAttri_; }
  TCodeHighlighterAttributes* IncludeAttri() const { return IncludeAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* NonReservedKeyAttri() const { return NonReservedKeyAttri_; }
  TCodeHighlighterAttributes* NumberAttri() const { return NumberAttri_; }
  TCodeHighlighterAttributes* PreprocessorAttri() const { return PreprocessorAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* DataTypeAttri() const { return DataTypeAttri_; }
  TCodeHighlighterAttributes* StringAttri() const { return StringAttri_; }
  TCodeHighlighterAttributes* SymbolAttri() const { return SymbolAttri_; }

 private:
  // Lets the scanning base template reach the private procedures and state.
  friend TCodeProcScanHighlighter<TProgressHighlighter>;

  void MakeProcTable();
  void Open(TRangeState state);
  void BraceBody();
  void CommentBody();
  void PreprocessorLineBody();
  bool LineEndsWithTilde() const;

  void AmpersandProc();
  void BraceOpenProc();
  void IdentProc();
  void LowerProc();
  void GreaterProc();
  void NullProc();
  void NumberProc();
  void SlashProc();
  void StringProc();
  void SymbolProc();
  void UnknownProc();

  // Indexed by TTokenKind and sized one past tkUnknown, the last kind.
  std::array<TCodeHighlighterAttributes*, tkUnknown + 1> KindAttri_{};
  // Filled by the constructor from the four word lists, bucketed by HashKey.
  TCodeHashEntryList Keywords_;
  TTokenKind TokenKind_ = tkNull;
  // Range_ and Depth_ go together: depth is at least 1 in the nesting states and 0 otherwise, the
  // same rule SetRangeState enforces.
  TRangeState Range_ = rsNone;
  int Depth_ = 0;

  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* EventAttri_;
  TCodeHighlighterAttributes* IdentifierAttri_;
  TCodeHighlighterAttributes* IncludeAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* NonReservedKeyAttri_;
  TCodeHighlighterAttributes* NumberAttri_;
  TCodeHighlighterAttributes* PreprocessorAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* DataTypeAttri_;
  TCodeHighlighterAttributes* StringAttri_;
  TCodeHighlighterAttributes* SymbolAttri_;
};

}  // namespace velmora
