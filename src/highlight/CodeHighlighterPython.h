// Python highlighter: comments, quoted and triple-quoted strings, numbers, keywords.
#pragma once

#include <array>
#include <string>

#include "highlight/CodeScanHighlighter.h"

namespace velmora {

// Drives tokenizing through the base template's per-byte handler table; Range_ carries an open
// triple-quoted string from one line to the next.
class TPythonHighlighter final : public TCodeProcScanHighlighter<TPythonHighlighter> {
 public:
  // The order is the index into KindAttri_, which the constructor fills in this same order;
  // tkUnknown, being last, also sets the array's size.
  enum TTokenKind : int {
    tkComment, tkIdentifier, tkKey, tkNull, tkNumber, tkSpace, tkString, tkSymbol, tkUnknown,
  };
  // Only a triple-quoted string may run on over the end of a line.
  enum TRangeState : int {
    // SetRangeState accepts only values from rsNormal to rsTripleDouble, so any new state must be
    // added inside that range check.
    rsNormal,
    rsTripleSingle,  // inside '''
    rsTripleDouble,  // inside """
  };

  TPythonHighlighter();

  // Static, so the name can be read without an instance.
  static std::string GetLanguageName() { return "Python"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override { return IdentifierChars(); }
  // Comment, keyword and whitespace only.
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;

  void NextToken() override;
  TCodeRangeState RangeState() const override { return Range_; }
  void SetRangeState(TCodeRangeState value) override;
  void ResetRangeState() override { Range_ = rsNormal; }

  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* IdentifierAttri() const { return IdentifierAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* NumberAttri() const { return NumberAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* StringAttri() const { return StringAttri_; }
  TCodeHighlighterAttributes* SymbolAttri() const { return SymbolAttri_; }

 private:
  // The base template calls the private handlers stored in Procs_.
  friend TCodeProcScanHighlighter<TPythonHighlighter>;

  void MakeProcTable();
  void StringAt();
  void TripleStringBody();
  void Digits();
  void FractionTail();

  void CommentProc();
  void DollarProc();
  void IdentProc();
  void NullProc();
  void NumberProc();
  void PointProc();
  void StringProc();
  void SymbolProc();
  void UnknownProc();

  // Holds one entry per token kind, nine in all, with nullptr for tkNull.
  std::array<TCodeHighlighterAttributes*, tkUnknown + 1> KindAttri_{};
  TTokenKind TokenKind_ = tkNull;
  // Persists across lines and is read by NextToken before any dispatch.
  TRangeState Range_ = rsNormal;

  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* IdentifierAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* NumberAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* StringAttri_;
  TCodeHighlighterAttributes* SymbolAttri_;
};

}  // namespace velmora
