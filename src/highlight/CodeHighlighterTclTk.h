// Tcl/Tk highlighter: two sorted keyword lists, "#" comments, strings and numbers.
#pragma once

#include <array>
#include <string>

#include "highlight/CodeScanHighlighter.h"
#include "platform/StringList.h"

namespace velmora {

// Tokens come from a per-byte table of procs filled by MakeProcTable; the procs shown set
// TokenKind_ and move Run_ past their token.
class TTclTkHighlighter final : public TCodeProcScanHighlighter<TTclTkHighlighter> {
 public:
  // The order must match KindAttri_ as filled in the constructor, where tkNull has no attribute
  // and tkUnknown shares the symbol attribute.
  enum TTokenKind : int {
    tkComment, tkIdentifier, tkKey, tkSecondKey, tkNull, tkNumber, tkSpace, tkString, tkSymbol,
    tkUnknown,
  };

  TTclTkHighlighter();

  static std::string GetLanguageName() { return "Tcl/Tk"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override { return IdentifierChars(); }
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;

  // True when the upper-case form of word is in KeyWords.
  bool MatchesKeyword(std::string_view word) const override;

  // Both lists are kept upper-case and sorted in byte order; assigning a list
  // stores its words that way and tells the subscribed editors.
  const TStringList& KeyWords() const { return KeyWords_; }
  void SetKeyWords(const TStrings& words);
  const TStringList& SecondKeyWords() const { return SecondKeyWords_; }
  void SetSecondKeyWords(const TStrings& words);

  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* IdentifierAttri() const { return IdentifierAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* SecondKeyAttri() const { return SecondKeyAttri_; }
  TCodeHighlighterAttributes* NumberAttri() const { return NumberAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* StringAttri() const { return StringAttri_; }
  TCodeHighlighterAttributes* SymbolAttri() const { return SymbolAttri_; }

 private:
  friend TCodeProcScanHighlighter<TTclTkHighlighter>;

  // Upper-cases, sorts by byte and removes repeats, replacing the contents of list.
  static void StoreSorted(const TStrings& words, TStringList& list);
  // Expects list in the form StoreSorted leaves it; any other order makes the binary search miss
  // entries.
  static bool Contains(const TStringList& list, std::string_view word);

  void MakeProcTable();

  void HashProc();
  void IdentProc();
  void NullProc();
  void NumberProc();
  void StringProc();
  void SymbolProc();
  void UnknownProc();

  // One slot per token kind, sized by the last kind, tkUnknown.
  std::array<TCodeHighlighterAttributes*, tkUnknown + 1> KindAttri_{};
  TTokenKind TokenKind_ = tkNull;
  TStringList KeyWords_;
  // Empty until SetSecondKeyWords fills it; while it is empty, IdentProc skips the lookup.
  TStringList SecondKeyWords_;

  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* IdentifierAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* SecondKeyAttri_;
  TCodeHighlighterAttributes* NumberAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* StringAttri_;
  TCodeHighlighterAttributes* SymbolAttri_;
};

}  // namespace velmora
