// Markdown highlighter: headings, emphasis, code spans and fenced code
// blocks, links, list markers, block quotes, rules and HTML comments.
#pragma once

#include <array>
#include <string>

#include "highlight/CodeKindScanHighlighter.h"

namespace velmora {

class TMarkdownHighlighter final : public TCodeKindScanHighlighter {
 public:
  enum TTokenKind : int {
    tkCode = 2, tkComment, tkEmphasis, tkHeading, tkLink, tkQuote, tkStrong, tkSymbol, tkText,
  };
  // The low four bits; a fence keeps its character in bit 4 and its length
  // from bit 8 on, since only a fence at least as long closes it.
  enum TRangeState : int {
    rsNormal,
    rsFence,    // inside a fenced code block
    rsComment,  // inside "<!--"
  };
  static constexpr TCodeRangeState kFenceTilde = 1 << 4;

  TMarkdownHighlighter();

  static std::string GetLanguageName() { return "Markdown"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override { return IdentifierChars(); }
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;
  void SetRangeState(TCodeRangeState value) override;

  TCodeHighlighterAttributes* CodeAttri() const { return CodeAttri_; }
  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* EmphasisAttri() const { return EmphasisAttri_; }
  TCodeHighlighterAttributes* HeadingAttri() const { return HeadingAttri_; }
  TCodeHighlighterAttributes* LinkAttri() const { return LinkAttri_; }
  TCodeHighlighterAttributes* QuoteAttri() const { return QuoteAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* StrongAttri() const { return StrongAttri_; }
  TCodeHighlighterAttributes* SymbolAttri() const { return SymbolAttri_; }
  TCodeHighlighterAttributes* TextAttri() const { return TextAttri_; }

 private:
  enum TLineType { ltInline, ltFenceOpen, ltHeading, ltRule, ltQuote };
  static constexpr int kRunLimit = 16;  // longer backquote and emphasis runs are text

  // The next position at or after a start where a character stands, found
  // once per line however often it is asked: the starts only grow.
  struct TNextChar {
    int From = -1;
    int Found = -1;  // -1: none at or after From
  };
  int FindNext(TNextChar& cache, unsigned char c, int from) const;

  void Scan() override;
  void BeginLine() override;
  void EndLine() override;
  void CommentBody();
  void TextRun();
  void CodeSpan();
  void EmphasisSpan();
  bool LinkSpan();
  bool AutoLink();

  TLineType LineType_ = ltInline;
  int MarkerPos_ = -1;  // a list marker
  int MarkerEnd_ = -1;
  TCodeRangeState FenceOpened_ = 0;
  bool ClosesFence_ = false;
  // Per run length: no closing run of that length at or after the position.
  std::array<int, kRunLimit> NoCodeCloser_{};
  std::array<std::array<int, 2>, 2> NoEmphasisCloser_{};
  TNextChar CloseBracket_, CloseParen_, CloseAngle_;

  TCodeHighlighterAttributes* CodeAttri_;
  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* EmphasisAttri_;
  TCodeHighlighterAttributes* HeadingAttri_;
  TCodeHighlighterAttributes* LinkAttri_;
  TCodeHighlighterAttributes* QuoteAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* StrongAttri_;
  TCodeHighlighterAttributes* SymbolAttri_;
  TCodeHighlighterAttributes* TextAttri_;
};

}  // namespace velmora
