// SQL highlighter: word lists per dialect, comments and strings over lines, variables.
#pragma once

#include <array>
#include <string>

#include "highlight/CodeHighlighterHashEntries.h"
#include "highlight/CodeScanHighlighter.h"

namespace velmora {

enum TSQLDialect : int {
  sqlStandard, sqlInterbase6, sqlMSSQL7, sqlMySQL, sqlOracle, sqlSybase, sqlIngres,
};

class TSQLHighlighter final : public TCodeProcScanHighlighter<TSQLHighlighter> {
 public:
  enum TTokenKind : int {
    tkComment, tkDatatype, tkDefaultPackage, tkException, tkFunction, tkIdentifier, tkKey, tkNull,
    tkNumber, tkPLSQL, tkSpace, tkSQLPlus, tkString, tkSymbol, tkUnknown, tkVariable,
  };
  enum TRangeState : int {
    rsNormal,
    rsComment,       // inside /* ... */
    rsString,        // inside '...'
    rsDoubleString,  // inside "..." where double quotes delimit strings (MySQL)
  };

  TSQLHighlighter();

  static std::string GetLanguageName() { return "SQL"; }
  std::string LanguageName() const override { return GetLanguageName(); }
  TCharSet IdentifierCharSet() const override;
  TCodeHighlighterAttributes* DefaultAttribute(int role) const override;

  void StartLine(std::string_view line, int lineNumber) override;
  void NextToken() override;
  TCodeRangeState RangeState() const override { return Range_; }
  void SetRangeState(TCodeRangeState value) override;
  void ResetRangeState() override { Range_ = rsNormal; }
  // True for any word of the dialect's lists, letter case ignored.
  bool MatchesKeyword(std::string_view word) const override;

  // Picks the word lists and the lexical rules; editors that use the
  // highlighter are told, since their tokens change.
  TSQLDialect SQLDialect() const { return Dialect_; }
  void SetSQLDialect(TSQLDialect value);

  TCodeHighlighterAttributes* CommentAttri() const { return CommentAttri_; }
  TCodeHighlighterAttributes* DataTypeAttri() const { return DataTypeAttri_; }
  TCodeHighlighterAttributes* DefaultPackageAttri() const { return DefaultPackageAttri_; }
  TCodeHighlighterAttributes* ExceptionAttri() const { return ExceptionAttri_; }
  TCodeHighlighterAttributes* FunctionAttri() const { return FunctionAttri_; }
  TCodeHighlighterAttributes* IdentifierAttri() const { return IdentifierAttri_; }
  TCodeHighlighterAttributes* KeyAttri() const { return KeyAttri_; }
  TCodeHighlighterAttributes* NumberAttri() const { return NumberAttri_; }
  TCodeHighlighterAttributes* PLSQLAttri() const { return PLSQLAttri_; }
  TCodeHighlighterAttributes* SpaceAttri() const { return SpaceAttri_; }
  TCodeHighlighterAttributes* SQLPlusAttri() const { return SQLPlusAttri_; }
  TCodeHighlighterAttributes* StringAttri() const { return StringAttri_; }
  TCodeHighlighterAttributes* SymbolAttri() const { return SymbolAttri_; }
  TCodeHighlighterAttributes* VariableAttri() const { return VariableAttri_; }

  // Which characters make up a name and their values for the keyword hash.
  struct TTables {
    std::array<bool, 256> Ident;
    TCodeCharValues Values;
  };

 private:
  friend TCodeProcScanHighlighter<TSQLHighlighter>;

  void ApplyDialect(TSQLDialect value);
  void MakeProcTable();
  void CommentBody();
  void StringBody(unsigned char quote);
  void QuotedName(unsigned char close);
  void ToLineEnd();

  void AmpersandProc();
  void AtProc();
  void BacktickProc();
  void BracketProc();
  void ColonProc();
  void DoubleQuoteProc();
  void HashCommentProc();
  void IdentProc();
  void MinusProc();
  void NullProc();
  void NumberProc();
  void PointProc();
  void SlashProc();
  void StringProc();
  void SymbolProc();
  void TempTableProc();
  void UnknownProc();

  std::array<TCodeHighlighterAttributes*, tkVariable + 1> KindAttri_{};
  TCodeHashEntryList Keywords_;
  const TTables* Tables_ = nullptr;
  TSQLDialect Dialect_ = sqlSybase;
  bool Backslash_ = false;  // a backslash escapes the next character in strings
  TTokenKind TokenKind_ = tkNull;
  TRangeState Range_ = rsNormal;
  bool LineHasText_ = false;  // within the current line: something other than blanks came before

  TCodeHighlighterAttributes* CommentAttri_;
  TCodeHighlighterAttributes* DataTypeAttri_;
  TCodeHighlighterAttributes* DefaultPackageAttri_;
  TCodeHighlighterAttributes* ExceptionAttri_;
  TCodeHighlighterAttributes* FunctionAttri_;
  TCodeHighlighterAttributes* IdentifierAttri_;
  TCodeHighlighterAttributes* KeyAttri_;
  TCodeHighlighterAttributes* NumberAttri_;
  TCodeHighlighterAttributes* PLSQLAttri_;
  TCodeHighlighterAttributes* SpaceAttri_;
  TCodeHighlighterAttributes* SQLPlusAttri_;
  TCodeHighlighterAttributes* StringAttri_;
  TCodeHighlighterAttributes* SymbolAttri_;
  TCodeHighlighterAttributes* VariableAttri_;
};

}  // namespace velmora
