// HTML highlighter: tags, attributes and their values, comments, server script
// blocks and named entities, each of which may span lines.
#pragma once

#include <array>
#include <string>

#include "highlight/CodeScanHighlighter.h"

namespace velmora {

class THTMLHighlighter final : public TCodeProcScanHighlighter<THTMLHighlighter> {
 public:
  enum TTokenKind : int {
    tkAsp, tkComment, tkIdentifier, tkKey, tkNull, tkSpace, tkSymbol, tkText, tkUndefKey,
    tkValue, tkAmpersand,
  };
  // The range state is the state in the low four bits; inside a server script
  // block the bits above hold the state it returns to after "%>".
  enum TRangeState : int {
    rsText,       // between tags
    rsComment,    // inside "<!--"
    rsAsp,        // inside "<%"
    rsTagName,    // after "<", before the tag name
    rsTag,        // inside a tag, between attributes
    rsValue,      // after "=", before the value
    rsValueDQ,    // inside a "..." value
    rsValueSQ,    // inside a '...' value
  };
  static constexpr TCodeRangeState MakeRange(TRangeState state, TRangeState aspReturn = rsText) {
    return state | (aspReturn << 4);
  }

  THTMLHighlighter();

  static std::string GetLanguageName() { return "HTML"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override { return IdentifierChars(); }
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;

  void NextToken() override;
  TCodeRangeState RangeState() const override { return MakeRange(State_, AspReturn_); }
  void SetRangeState(TCodeRangeState value) override;
  void ResetRangeState() override {
    State_ = rsText;
    AspReturn_ = rsText;
  }

  TCodeHighlighterAttributes* AspAttri() const { return AspAttri_; }
  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* IdentifierAttri() const { return IdentifierAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* SymbolAttri() const { return SymbolAttri_; }
  TCodeHighlighterAttributes* TextAttri() const { return TextAttri_; }
  TCodeHighlighterAttributes* UndefKeyAttri() const { return UndefKeyAttri_; }
  TCodeHighlighterAttributes* ValueAttri() const { return ValueAttri_; }
  TCodeHighlighterAttributes* AndAttri() const { return AndAttri_; }

 private:
  friend TCodeProcScanHighlighter<THTMLHighlighter>;

  void MakeProcTable();
  bool AtAspStart() const { return Cur() == '<' && At(Run_ + 1) == '%'; }
  void AspOpen(TRangeState returnTo);
  void AspBody();
  void CommentBody();
  void QuotedValueOpen();
  void QuotedValueBody();
  void TagNameProc();
  void TagProc();
  void ValueProc();

  void AmpersandProc();
  void LowerProc();
  void NullProc();
  void TextProc();

  std::array<TCodeHighlighterAttributes*, tkAmpersand + 1> KindAttri_{};
  TTokenKind TokenKind_ = tkNull;
  TRangeState State_ = rsText;
  TRangeState AspReturn_ = rsText;

  TCodeHighlighterAttributes* AspAttri_;
  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* IdentifierAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* SymbolAttri_;
  TCodeHighlighterAttributes* TextAttri_;
  TCodeHighlighterAttributes* UndefKeyAttri_;
  TCodeHighlighterAttributes* ValueAttri_;
  TCodeHighlighterAttributes* AndAttri_;
};

}  // namespace velmora
