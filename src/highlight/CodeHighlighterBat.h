// MS-DOS batch file highlighter: commands, comments, labels and variable references.
#pragma once

#include <array>
#include <string>

#include "highlight/CodeScanHighlighter.h"

namespace velmora {

// Declares the MS-DOS batch highlighter. WordProc handles most characters: it turns "rem" words
// and "::" lines into comments and marks keywords that stand as bare letters. Any other word runs
// on over a path, switch or digit string. PercentProc and ExclamationProc recognise variable
// references and fall back to one-character tokens. Each separator character forms a token of its
// own.
class TBatHighlighter final : public TCodeProcScanHighlighter<TBatHighlighter> {
 public:
  enum TTokenKind : int {
    tkComment, tkIdentifier, tkKey, tkNull, tkNumber, tkSpace, tkVariable,
  };

  TBatHighlighter();

  static std::string GetLanguageName() { return "MS-DOS Batch"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override { return IdentifierChars(); }
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;


  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* IdentifierAttri() const { return IdentifierAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* NumberAttri() const { return NumberAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* VariableAttri() const { return VariableAttri_; }

 private:
  friend TCodeProcScanHighlighter<TBatHighlighter>;

  void MakeProcTable();
  void CommentToLineEnd();
  bool AtRemComment() const;

  void ExclamationProc();
  void NullProc();
  void PercentProc();
  void SeparatorProc();
  void WordProc();

  // Indexed by TTokenKind up to tkVariable; the constructor fills it in enum order, with nullptr
  // for tkNull.
  std::array<TCodeHighlighterAttributes*, tkVariable + 1> KindAttri_{};
  TTokenKind TokenKind_ = tkNull;

  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* IdentifierAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* NumberAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* VariableAttri_;
};

}  // namespace velmora
