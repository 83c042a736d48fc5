// XML highlighter: tags and their attributes, quoted values, entities,
// comments, CDATA sections, processing instructions and the document type
// declaration, each of which may span lines. The attribute names and colours
// are the HTML highlighter's.
#pragma once

#include <string>

#include "highlight/CodeKindScanHighlighter.h"

namespace velmora {

class TXMLHighlighter final : public TCodeKindScanHighlighter {
 public:
  enum TTokenKind : int {
    tkCData = 2, tkComment, tkAmpersand, tkIdentifier, tkKey, tkInstruction, tkSymbol, tkText, tkValue,
  };
  enum TRangeState : int {
    rsText,         // between tags
    rsComment,      // inside "<!--"
    rsCData,        // inside "<![CDATA["
    rsInstruction,  // inside "<?"
    rsDeclaration,  // inside "<!DOCTYPE" and the like
    rsTagName,      // after "<" or "</"
    rsTag,          // inside a tag, between attributes
    rsValueDQ,      // inside a "..." value
    rsValueSQ,      // inside a '...' value
  };

  TXMLHighlighter();

  static std::string GetLanguageName() { return "XML"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override { return IdentifierChars() | CharSetOf("-.:"); }
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;
  void SetRangeState(TCodeRangeState value) override;

  TCodeHighlighterAttributes* AndAttri() const { return AndAttri_; }
  TCodeHighlighterAttributes* CDataAttri() const { return CDataAttri_; }
  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* IdentifierAttri() const { return IdentifierAttri_; }
  TCodeHighlighterAttributes* InstructionAttri() const { return InstructionAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* SymbolAttri() const { return SymbolAttri_; }
  TCodeHighlighterAttributes* TextAttri() const { return TextAttri_; }
  TCodeHighlighterAttributes* ValueAttri() const { return ValueAttri_; }

 private:
  void Scan() override;
  void RunPastTriple(unsigned char a, unsigned char b, unsigned char c);
  void TextScan();
  void TagScan();
  void EntityOrText();

  TCodeHighlighterAttributes* AndAttri_;
  TCodeHighlighterAttributes* CDataAttri_;
  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* IdentifierAttri_;
  TCodeHighlighterAttributes* InstructionAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* SymbolAttri_;
  TCodeHighlighterAttributes* TextAttri_;
  TCodeHighlighterAttributes* ValueAttri_;
};

}  // namespace velmora
