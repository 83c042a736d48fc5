// Cache ObjectScript highlighter: labels, commands, intrinsic and extrinsic
// functions, macros, preprocessor words and embedded SQL and HTML blocks.
#pragma once

#include <array>
#include <string>

#include "highlight/CodeScanHighlighter.h"

namespace velmora {

class TCacheHighlighter final : public TCodeProcScanHighlighter<TCacheHighlighter> {
 public:
  enum TTokenKind : int {
    tkClass, tkComment, tkFunction, tkIdentifier, tkKey, tkNumber, tkDirective, tkSpace,
    tkString, tkSymbol, tkIndirect, tkLabel, tkMacro, tkUserFunction, tkEmbedSQL, tkEmbedText,
    tkNull, tkUnknown,
  };
  // The range keeps the construct in its low byte and, for the embedded
  // blocks, the bracket depth above it.
  enum TRangeState : int {
    rsNormal,
    rsComment,    // inside "/*"
    rsEmbedSQL,   // inside "&sql(", depth counts "(" and ")"
    rsEmbedText,  // inside "&html<" or "&js<", depth counts "<" and ">"
  };
  static constexpr TCodeRangeState MakeRange(TRangeState state, int depth) {
    return state | (static_cast<TCodeRangeState>(depth) << 8);
  }

  // Where on the line the scanner stands: commands are words in command
  // position only, so the variable "s" is no SET. One blank separates a
  // command from its arguments, and two follow a command without any.
  enum TCommandState : int { csLabel, csCommand, csPostCommand, csArguments };

  TCacheHighlighter();

  static std::string GetLanguageName() { return "Cache Object"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override;
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;

  void StartLine(std::string_view line, int lineNumber) override;
  void NextToken() override;
  TCodeRangeState RangeState() const override { return MakeRange(Range_, Depth_); }
  void SetRangeState(TCodeRangeState value) override;
  void ResetRangeState() override {
    Range_ = rsNormal;
    Depth_ = 0;
  }

  TCodeHighlighterAttributes* ClassAttri() const { return ClassAttri_; }
  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* FunctionAttri() const { return FunctionAttri_; }
  TCodeHighlighterAttributes* IdentifierAttri() const { return IdentifierAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* NumberAttri() const { return NumberAttri_; }
  TCodeHighlighterAttributes* DirectionAttri() const { return DirectionAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* StringAttri() const { return StringAttri_; }
  TCodeHighlighterAttributes* SymbolAttri() const { return SymbolAttri_; }
  TCodeHighlighterAttributes* IndirectAttri() const { return IndirectAttri_; }
  TCodeHighlighterAttributes* LabelAttri() const { return LabelAttri_; }
  TCodeHighlighterAttributes* MacroAttri() const { return MacroAttri_; }
  TCodeHighlighterAttributes* UserFunctionAttri() const { return UserFunctionAttri_; }
  TCodeHighlighterAttributes* EmbedSQLAttri() const { return EmbedSQLAttri_; }
  TCodeHighlighterAttributes* EmbedTextAttri() const { return EmbedTextAttri_; }

 private:
  friend TCodeProcScanHighlighter<TCacheHighlighter>;

  void MakeProcTable();
  bool StartsWith(int pos, std::string_view lowerText) const;
  void CommentBody();
  void EmbedSQLBody();
  void EmbedTextBody();
  void ClassNameProc();
  void LabelProc();
  void ScanToken();
  void AfterToken();

  void AmpersandProc();
  void CommentProc();
  void DollarProc();
  void HashProc();
  void IdentProc();
  void IndirectProc();
  void NullProc();
  void NumberProc();
  void PointProc();
  void SlashProc();
  void StringProc();
  void SymbolProc();
  void UnknownProc();

  std::array<TCodeHighlighterAttributes*, tkUnknown + 1> KindAttri_{};
  TTokenKind TokenKind_ = tkNull;
  TRangeState Range_ = rsNormal;
  int Depth_ = 0;
  // "##class(Name)": 2 while "(" is due, 1 while the class name is due.
  int ClassStep_ = 0;
  TCommandState CommandState_ = csLabel;

  TCodeHighlighterAttributes* ClassAttri_;
  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* FunctionAttri_;
  TCodeHighlighterAttributes* IdentifierAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* NumberAttri_;
  TCodeHighlighterAttributes* DirectionAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* StringAttri_;
  TCodeHighlighterAttributes* SymbolAttri_;
  TCodeHighlighterAttributes* IndirectAttri_;
  TCodeHighlighterAttributes* LabelAttri_;
  TCodeHighlighterAttributes* MacroAttri_;
  TCodeHighlighterAttributes* UserFunctionAttri_;
  TCodeHighlighterAttributes* EmbedSQLAttri_;
  TCodeHighlighterAttributes* EmbedTextAttri_;
};

}  // namespace velmora
