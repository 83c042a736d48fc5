// Baan 4GL highlighter: dotted section words, table fields, directives and "|" comments.
#pragma once

#include <array>
#include <string>

#include "highlight/CodeScanHighlighter.h"

namespace velmora {

// Declares the Baan 4GL highlighter: its token kinds, the attributes that colour them and the
// scanners that the proc-scan base calls by first character. The base template is a friend, so it
// can reach the private procs and fields. Public accessors expose each attribute so it can be
// adjusted.
class TBaanHighlighter final : public TCodeProcScanHighlighter<TBaanHighlighter> {
 public:
  // The values index KindAttri_, so adding or reordering a kind means changing the constructor's
  // list to match.
  enum TTokenKind : int {
    tkComment, tkDirective, tkIdentifier, tkKey, tkNull, tkNumber, tkSpace, tkString, tkSymbol,
    tkVariable, tkUnknown,
  };

  TBaanHighlighter();

  static std::string GetLanguageName() { return "Baan 4GL"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  // Adds '$' and '.' to match the scanner's word table, so a dotted name such as "before.field" is
  // treated as one word outside the scanner too.
  TCharSet IdentifierCharSet() const override { return IdentifierChars() | CharSetOf("$."); }
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;


  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* DirectiveAttri() const { return DirectiveAttri_; }
  TCodeHighlighterAttributes* IdentifierAttri() const { return IdentifierAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* NumberAttri() const { return NumberAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* StringAttri() const { return StringAttri_; }
  TCodeHighlighterAttributes* SymbolAttri() const { return SymbolAttri_; }
  TCodeHighlighterAttributes* VariableAttri() const { return VariableAttri_; }

 private:
  friend TCodeProcScanHighlighter<TBaanHighlighter>;

  void MakeProcTable();

  void CommentProc();
  void DirectiveProc();
  void IdentProc();
  void NullProc();
  void NumberProc();
  void StringProc();
  void SymbolProc();
  void UnknownProc();

  // One slot for each kind up to tkUnknown; a null entry gives that kind no attribute.
  std::array<TCodeHighlighterAttributes*, tkUnknown + 1> KindAttri_{};
  TTokenKind TokenKind_ = tkNull;

  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* DirectiveAttri_;
  TCodeHighlighterAttributes* IdentifierAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* NumberAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* StringAttri_;
  TCodeHighlighterAttributes* SymbolAttri_;
  TCodeHighlighterAttributes* VariableAttri_;
};

}  // namespace velmora
