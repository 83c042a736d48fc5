// YAML highlighter: keys, plain and quoted scalars (numbers and literals
// apart), block scalars introduced by "|" or ">", anchors, aliases, tags,
// comments, directives and document markers.
#pragma once

#include <string>

#include "highlight/CodeKindScanHighlighter.h"

namespace velmora {

class TYAMLHighlighter final : public TCodeKindScanHighlighter {
 public:
  enum TTokenKind : int {
    tkAnchor = 2, tkComment, tkDocument, tkKey, tkKeyword, tkNumber, tkString, tkSymbol, tkTag, tkText,
  };
  // The low four bits; a block scalar keeps, from bit 8 on, the indentation
  // of the line that introduced it: its lines are indented deeper.
  enum TRangeState : int {
    rsNormal,
    rsBlockScalar,  // the lines of a "|" or ">" scalar
    rsDoubleQuote,  // inside "..."
    rsSingleQuote,  // inside '...'
  };
  static constexpr int kIndentShift = 8;

  TYAMLHighlighter();

  static std::string GetLanguageName() { return "YAML"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override { return IdentifierChars(); }
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;
  void SetRangeState(TCodeRangeState value) override;

  TCodeHighlighterAttributes* AnchorAttri() const { return AnchorAttri_; }
  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* DocumentAttri() const { return DocumentAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* NumberAttri() const { return NumberAttri_; }
  TCodeHighlighterAttributes* ReservedAttri() const { return ReservedAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* StringAttri() const { return StringAttri_; }
  TCodeHighlighterAttributes* SymbolAttri() const { return SymbolAttri_; }
  TCodeHighlighterAttributes* TagAttri() const { return TagAttri_; }
  TCodeHighlighterAttributes* TextAttri() const { return TextAttri_; }

 private:
  int State() const { return static_cast<int>(Range_ & 15); }
  void Scan() override;
  void BeginLine() override;
  void EndLine() override;
  void QuotedBody(unsigned char quote);
  bool KeyFollows(int pos) const;
  void PlainScalar();
  bool BlockIndicator();

  int Indent_ = 0;
  int FlowDepth_ = 0;
  bool InBlock_ = false;       // this line belongs to a block scalar
  bool NodeStart_ = true;      // a value may begin here
  bool OpensBlock_ = false;    // a "|" or ">" on this line
  int DocumentMarker_ = 0;     // length of "---" or "..." at the line start

  TCodeHighlighterAttributes* AnchorAttri_;
  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* DocumentAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* NumberAttri_;
  TCodeHighlighterAttributes* ReservedAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* StringAttri_;
  TCodeHighlighterAttributes* SymbolAttri_;
  TCodeHighlighterAttributes* TagAttri_;
  TCodeHighlighterAttributes* TextAttri_;
};

}  // namespace velmora
