// Fortran highlighter: statements, dotted operators and fixed-form comment lines.
#pragma once

#include <array>
#include <string>

#include "highlight/CodeScanHighlighter.h"

namespace velmora {

// Each scan step goes through NextToken, which dispatches on the current character through Procs_
// unless a fixed-form comment line starts at column 0.
class TFortranHighlighter final : public TCodeProcScanHighlighter<TFortranHighlighter> {
 public:
  // The order is fixed: the constructor fills KindAttri_ with attributes in this same order, one
  // entry per kind.
  enum TTokenKind : int {
    tkComment, tkIdentifier, tkKey, tkNull, tkNumber, tkSpace, tkString, tkSymbol, tkUnknown,
  };

  TFortranHighlighter();

  static std::string GetLanguageName() { return "Fortran"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override { return IdentifierChars(); }
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;

  void NextToken() override;

  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* IdentifierAttri() const { return IdentifierAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* NumberAttri() const { return NumberAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* StringAttri() const { return StringAttri_; }
  TCodeHighlighterAttributes* SymbolAttri() const { return SymbolAttri_; }

 private:
  friend TCodeProcScanHighlighter<TFortranHighlighter>;

  void MakeProcTable();
  // Reads the line's first character and the one after it, so its answer is meaningful only while
  // the scan stands at column 0.
  bool IsCommentLine() const;
  // Length of the dotted operator or logical constant at pos, 0 if none;
  // kind receives its token kind.
  int DottedWord(int pos, TTokenKind& kind) const;

  void CommentProc();
  void IdentProc();
  void NullProc();
  void NumberProc();
  void PointProc();
  void StringProc();
  void SymbolProc();
  void UnknownProc();

  // One attribute per token kind, indexed by TTokenKind; the tkNull entry stays null.
  std::array<TCodeHighlighterAttributes*, tkUnknown + 1> KindAttri_{};
  // Kind of the last scanned token, set by whichever handler ran.
  TTokenKind TokenKind_ = tkNull;

  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* IdentifierAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* NumberAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* StringAttri_;
  TCodeHighlighterAttributes* SymbolAttri_;
};

}  // namespace velmora
