// Galaxy order file highlighter: order words from a sorted list, comments and
// message blocks between lines that begin with "@".
#pragma once

#include <array>
#include <string>

#include "highlight/CodeScanHighlighter.h"
#include "platform/StringList.h"

namespace velmora {

class TGalaxyHighlighter final : public TCodeProcScanHighlighter<TGalaxyHighlighter> {
 public:
  enum TTokenKind : int {
    tkComment, tkIdentifier, tkKey, tkNull, tkSpace, tkMessage, tkSymbol, tkUnknown,
  };
  enum TRangeState : int {
    rsNormal = 0,
    rsMessage = 1,  // between an "@" line and the next one
  };

  TGalaxyHighlighter();

  static std::string GetLanguageName() { return "Galaxy"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override;
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;

  void NextToken() override;
  TCodeRangeState RangeState() const override { return Range_; }
  void SetRangeState(TCodeRangeState value) override {
    Range_ = value == rsMessage ? rsMessage : rsNormal;
  }
  void ResetRangeState() override { Range_ = rsNormal; }
  // True when the upper-case form of word is in KeyWords.
  bool MatchesKeyword(std::string_view word) const override;

  // Upper case, in byte order, without duplicates; empty until set.
  const TStringList& KeyWords() const { return KeyWords_; }
  void SetKeyWords(const TStrings& words);
  // The order words the main window gives its instance.
  static const TStringList& StandardKeyWords();

  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* IdentifierAttri() const { return IdentifierAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* MessageAttri() const { return MessageAttri_; }
  TCodeHighlighterAttributes* SymbolAttri() const { return SymbolAttri_; }

 private:
  friend TCodeProcScanHighlighter<TGalaxyHighlighter>;

  void MakeProcTable();

  void CommentProc();
  void IdentProc();
  void MessageProc();
  void NullProc();
  void SymbolProc();
  void UnknownProc();

  std::array<TCodeHighlighterAttributes*, tkUnknown + 1> KindAttri_{};
  TTokenKind TokenKind_ = tkNull;
  TRangeState Range_ = rsNormal;
  TStringList KeyWords_;

  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* IdentifierAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* MessageAttri_;
  TCodeHighlighterAttributes* SymbolAttri_;
};

}  // namespace velmora
