// Modelica highlighter: quoted names, strings and block comments that span lines, directives.
#pragma once

#include <array>
#include <string>

#include "highlight/CodeScanHighlighter.h"

namespace velmora {

// The base is given this class so that it can call the private member procs; the friend
// declaration opens them to it. Each token's first byte selects the proc that scans it.
class TModelicaHighlighter final : public TCodeProcScanHighlighter<TModelicaHighlighter> {
 public:
  // These values index KindAttri_, so the order must match the list in the constructor.
  enum TTokenKind : int {
    tkComment, tkDirective, tkIdentifier, tkKey, tkNull, tkNumber, tkSpace, tkString, tkSymbol,
    tkUnknown,
  };
  // A quoted name, string or block comment still open at the line end is carried over, and
  // NextToken resumes its body on the next line.
  enum TRangeState : int {
    rsNormal,
    rsQuotedName,  // inside '...'
    rsString,      // inside "..."
    rsComment,     // inside "/*"
  };

  TModelicaHighlighter();

  static std::string GetLanguageName() { return "Modelica"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override { return IdentifierChars(); }
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;

  void NextToken() override;
  // Range_ is the only state this class keeps from one line to the next.
  TCodeRangeState RangeState() const override { return Range_; }
  void SetRangeState(TCodeRangeState value) override;
  void ResetRangeState() override { Range_ = rsNormal; }

  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* DirectiveAttri() const { return DirectiveAttri_; }
  TCodeHighlighterAttributes* IdentifierAttri() const { return IdentifierAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* NumberAttri() const { return NumberAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* StringAttri() const { return StringAttri_; }
  TCodeHighlighterAttributes* SymbolAttri() const { return SymbolAttri_; }

 private:
  friend TCodeProcScanHighlighter<TModelicaHighlighter>;

  void MakeProcTable();
  void CommentBody();
  void QuotedBody(unsigned char quote);

  void ColonProc();
  void DirectiveProc();
  void EqualProc();
  void GreaterProc();
  void IdentProc();
  void LowerProc();
  void NullProc();
  void NumberProc();
  void PointProc();
  void QuotedNameProc();
  void SlashProc();
  void StringProc();
  void SymbolProc();
  void UnknownProc();

  // There is one slot per token kind; the tkNull slot stays null.
  std::array<TCodeHighlighterAttributes*, tkUnknown + 1> KindAttri_{};
  // Holds tkNull until the first token is scanned.
  TTokenKind TokenKind_ = tkNull;
  TRangeState Range_ = rsNormal;

  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* DirectiveAttri_;
  TCodeHighlighterAttributes* IdentifierAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* NumberAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* StringAttri_;
  TCodeHighlighterAttributes* SymbolAttri_;
};

}  // namespace velmora
