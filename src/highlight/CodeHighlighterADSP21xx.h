// ADSP-21xx DSP assembler highlighter: instructions, registers, conditions and
// brace or C comments that run over several lines.
#pragma once

#include <array>
#include <string>

#include "highlight/CodeScanHighlighter.h"

namespace velmora {

// The base calls NextToken for each token. The handler picked by the current byte, or a comment
// body when Range_ is set, advances Run_ and sets TokenKind_. Range_ is the only state that
// carries from line to line.
class TADSP21xxHighlighter final : public TCodeProcScanHighlighter<TADSP21xxHighlighter> {
 public:
  // The order matters: these values index KindAttri_ and are the kinds stored in the keyword
  // table.
  enum TTokenKind : int {
    tkComment, tkIdentifier, tkKey, tkNumber, tkRegister, tkCondition, tkSpace, tkSymbol,
    tkString, tkNull, tkUnknown,
  };
  // Saved and restored by the base as a plain integer through RangeState and SetRangeState. Only 0
  // to 2 are accepted back.
  enum TRangeState : int {
    rsNormal,
    rsBraceComment,  // inside "{"
    rsCComment,      // inside "/*"
  };

  TADSP21xxHighlighter();

  static std::string GetLanguageName() { return "ADSP21xx"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override { return IdentifierChars(); }
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;

  void NextToken() override;
  TCodeRangeState RangeState() const override { return Range_; }
  void SetRangeState(TCodeRangeState value) override;
  // Returns the scanner to normal mode, so no comment is carried into the next line.
  void ResetRangeState() override { Range_ = rsNormal; }

  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* IdentifierAttri() const { return IdentifierAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* NumberAttri() const { return NumberAttri_; }
  TCodeHighlighterAttributes* RegisterAttri() const { return RegisterAttri_; }
  TCodeHighlighterAttributes* ConditionAttri() const { return ConditionAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* SymbolAttri() const { return SymbolAttri_; }
  TCodeHighlighterAttributes* StringAttri() const { return StringAttri_; }
  // Kept for stored settings; the end-of-line token itself has no attribute.
  TCodeHighlighterAttributes* NullAttri() const { return NullAttri_; }
  TCodeHighlighterAttributes* UnknownAttri() const { return UnknownAttri_; }

 private:
  // Lets the base template call the private handlers stored in Procs_.
  friend TCodeProcScanHighlighter<TADSP21xxHighlighter>;

  void MakeProcTable();
  void BraceCommentBody();
  void CCommentBody();

  void BraceOpenProc();
  void IdentProc();
  void NullProc();
  void NumberProc();
  void PointProc();
  void SlashProc();
  void StringProc();
  void SymbolProc();
  void UnknownProc();

  // Sized one past the last kind, so every TTokenKind is a valid index. tkNull maps to nullptr.
  std::array<TCodeHighlighterAttributes*, tkUnknown + 1> KindAttri_{};
  // Each handler overwrites this; it holds tkNull only before the first token.
  TTokenKind TokenKind_ = tkNull;
  // Set by BraceOpenProc and SlashProc and cleared by the comment bodies when they find the close.
  TRangeState Range_ = rsNormal;

  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* IdentifierAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* NumberAttri_;
  TCodeHighlighterAttributes* RegisterAttri_;
  TCodeHighlighterAttributes* ConditionAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* SymbolAttri_;
  TCodeHighlighterAttributes* StringAttri_;
  TCodeHighlighterAttributes* NullAttri_;
  TCodeHighlighterAttributes* UnknownAttri_;
};

}  // namespace velmora
