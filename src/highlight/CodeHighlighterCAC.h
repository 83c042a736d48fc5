// CA-Clipper highlighter: commands, preprocessor lines, logical literals and
// "/*" comments over several lines.
#pragma once

#include <array>
#include <string>

#include "highlight/CodeScanHighlighter.h"

namespace velmora {

class TCACHighlighter final : public TCodeProcScanHighlighter<TCACHighlighter> {
 public:
  enum TTokenKind : int {
    tkComment, tkIdentifier, tkKey, tkNull, tkNumber, tkSpace, tkString, tkOperator, tkDirective,
  };
  // Values start at 1; zero or any other value scans as normal in NextToken, which then resets it
  // to rsNormal.
  enum TRangeState : int {
    rsComment = 1,  // inside "/*"
    rsNormal = 2,   // the state of the first line
  };

  TCACHighlighter();

  static std::string GetLanguageName() { return "CA-Clipper"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override { return IdentifierChars(); }
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;

  void NextToken() override;
  // Any value but rsComment scans as rsNormal; it is given back unchanged
  // until the next token is scanned.
  TCodeRangeState RangeState() const override { return Range_; }
  void SetRangeState(TCodeRangeState value) override { Range_ = value; }
  void ResetRangeState() override { Range_ = rsNormal; }

  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* IdentifierAttri() const { return IdentifierAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* NumberAttri() const { return NumberAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* StringAttri() const { return StringAttri_; }
  TCodeHighlighterAttributes* OperatorAttri() const { return OperatorAttri_; }
  TCodeHighlighterAttributes* PreprocessorAttri() const { return PreprocessorAttri_; }

 private:
  friend TCodeProcScanHighlighter<TCACHighlighter>;

  void MakeProcTable();
  bool OnlyBlanksBefore() const;
  void CommentBody();
  void LineCommentProc();

  void AmpersandProc();
  void DirectiveProc();
  void IdentProc();
  void NullProc();
  void NumberProc();
  void OperatorProc();
  void PointProc();
  void SlashProc();
  void StringProc();

  // Indexed by TTokenKind up to tkDirective.
  std::array<TCodeHighlighterAttributes*, tkDirective + 1> KindAttri_{};
  TTokenKind TokenKind_ = tkNull;
  TCodeRangeState Range_ = rsNormal;

  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* IdentifierAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* NumberAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* StringAttri_;
  TCodeHighlighterAttributes* OperatorAttri_;
  TCodeHighlighterAttributes* PreprocessorAttri_;
};

}  // namespace velmora
