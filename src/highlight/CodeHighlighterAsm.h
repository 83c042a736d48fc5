// x86 assembly highlighter: mnemonics from a hashed word list, comments, strings and numbers.
#pragma once

#include <array>
#include <string>

#include "highlight/CodeHighlighterHashEntries.h"
#include "highlight/CodeScanHighlighter.h"

namespace velmora {

// The constructor fills Keywords_ from the mnemonic list, and IdentProc looks words up in it. All
// other tokens come from the handler chosen by the current byte.
class TAsmHighlighter final : public TCodeProcScanHighlighter<TAsmHighlighter> {
 public:
  // The order matters: these values index KindAttri_, and tkKey is the kind stored with every
  // mnemonic.
  enum TTokenKind : int {
    tkComment, tkIdentifier, tkKey, tkNull, tkNumber, tkSpace, tkString, tkSymbol,
  };

  // The bucket count for both HashKey and the inline hash in IdentProc.
  static constexpr int kBuckets = 1024;
  // h := (7·h + v) mod 1024 over the characters' values, letter case ignored.
  static int HashKey(std::string_view word);

  TAsmHighlighter();

  static std::string GetLanguageName() { return "x86 Assembly"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override;
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;


  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* IdentifierAttri() const { return IdentifierAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* NumberAttri() const { return NumberAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* StringAttri() const { return StringAttri_; }
  TCodeHighlighterAttributes* SymbolAttri() const { return SymbolAttri_; }

 private:
  friend TCodeProcScanHighlighter<TAsmHighlighter>;

  void MakeProcTable();

  void CommentProc();
  void IdentProc();
  void NullProc();
  void NumberProc();
  void StringProc();
  void SymbolProc();

  // Sized for the last kind, tkSymbol; tkNull maps to nullptr.
  std::array<TCodeHighlighterAttributes*, tkSymbol + 1> KindAttri_{};
  // Each instance holds and fills its own table; the word list itself is shared.
  TCodeHashEntryList Keywords_;
  // Each handler overwrites this; it holds tkNull only before the first token.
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
