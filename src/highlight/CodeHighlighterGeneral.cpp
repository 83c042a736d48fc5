// The user-defined highlighter: the user's keywords, switchable comment forms,
// a chosen string delimiter and optional preprocessor lines.
#include "highlight/CodeHighlighterGeneral.h"

#include <utility>
#include <vector>

#include "highlight/CodeSortedKeywords.h"
#include "platform/AnsiText.h"

namespace velmora {

namespace {

// Only ASCII letters, digits and "_" count here; the user's IdentChars_ has no effect on scanning.
bool IsIdentChar(unsigned char c) {
  return IsDecimalDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

}  // namespace

// IdentChars_ starts as every byte from 33 to 255, that is every non-blank byte, and is only
// reported through IdentifierCharSet.
TGeneralHighlighter::TGeneralHighlighter() : IdentChars_(CharRange(33, 255)) {
  CommentAttri_ = MakeAttribute("Comment", fsItalic);
  IdentifierAttri_ = MakeAttribute("Identifier");
  KeyAttri_ = MakeAttribute("Reserved word", fsBold);
  NumberAttri_ = MakeAttribute("Number");
  SpaceAttri_ = MakeAttribute("Space");
  StringAttri_ = MakeAttribute("String");
  SymbolAttri_ = MakeAttribute("Symbol");
  PreprocessorAttri_ = MakeAttribute("Preprocessor");
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });

  // Listed in TTokenKind order; tkNull has no attribute, and tkUnknown shares SymbolAttri_ with
  // tkSymbol.
  KindAttri_ = {CommentAttri_,      IdentifierAttri_, KeyAttri_,    nullptr,      NumberAttri_,
                PreprocessorAttri_, SpaceAttri_,      StringAttri_, SymbolAttri_, SymbolAttri_};
  // The table reads Delim_, so on construction quotes use the default single quote.
  MakeProcTable();
  Range_ = rsNormal;
}

void TGeneralHighlighter::MakeProcTable() {
  FillProcTable([](unsigned char c) -> TProc {
    // Digits are tested before IsIdentChar, which accepts them too, so a token that starts with a
    // digit is a number.
    if (IsDecimalDigit(c)) return &TGeneralHighlighter::NumberProc;
    if (IsIdentChar(c)) return &TGeneralHighlighter::IdentProc;
    return &TGeneralHighlighter::UnknownProc;
  });
  Procs_['#'] = &TGeneralHighlighter::AsciiCharProc;
  Procs_['$'] = &TGeneralHighlighter::IntegerProc;
  Procs_['('] = &TGeneralHighlighter::RoundOpenProc;
  Procs_['/'] = &TGeneralHighlighter::SlashProc;
  Procs_[';'] = &TGeneralHighlighter::PointCommaProc;
  Procs_['{'] = &TGeneralHighlighter::BraceOpenProc;
  // Set last, so the chosen quote gets StringProc; the other quote keeps UnknownProc from the
  // fill.
  Procs_[static_cast<unsigned char>(Delim_)] = &TGeneralHighlighter::StringProc;
}

TCodeHighlighterAttributes* TGeneralHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return IdentifierAttri_;
    case arKeyword: return KeyAttri_;
    case arString: return StringAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

void TGeneralHighlighter::SetRangeState(TCodeRangeState value) {
  // Any value outside rsNormal..rsCStyle, such as 7, falls back to rsNormal.
  Range_ = value >= rsNormal && value <= rsCStyle ? static_cast<TRangeState>(value) : rsNormal;
}

void TGeneralHighlighter::SetComments(CommentStyles value) {
  // There is no check for an unchanged value, so a change is always signalled.
  Comments_ = value;
  AttributesChanged();
}

void TGeneralHighlighter::SetDetectPreprocessor(bool value) {
  if (value == DetectPreprocessor_) return;
  DetectPreprocessor_ = value;
  AttributesChanged();
}

void TGeneralHighlighter::SetStringDelim(TStringDelim value) {
  if (value == StringDelim_) return;
  StringDelim_ = value;
  Delim_ = value == sdSingleQuote ? '\'' : '"';
  // The whole table is rebuilt because the delimiter's slot moves; after a switch to
  // sdDoubleQuote, '"' goes to StringProc and '\'' goes back to UnknownProc.
  MakeProcTable();
}

std::string TGeneralHighlighter::IdentifierChars() const {
  std::string chars;
  // Walks all 256 bytes in order, so the result is sorted and holds no duplicates.
  for (int c = 0; c < 256; ++c)
    if (IdentChars_.test(static_cast<std::size_t>(c))) chars += static_cast<char>(c);
  return chars;
}

void TGeneralHighlighter::SetKeyWords(TStrings& list) {
  std::vector<std::string> words;
  for (int i = 0; i < list.Count(); ++i) {
    // Writes the upper-case form back into the caller's list before copying it.
    list.Put(i, AnsiUpperCase(list[i]));
    words.push_back(list[i]);
  }
  SetSortedKeywords(KeyWords_, std::move(words));
  AttributesChanged();
}

bool TGeneralHighlighter::MatchesKeyword(std::string_view word) const {
  return SortedKeywordsHave(KeyWords_, word);
}

void TGeneralHighlighter::NextToken() {
  TokenPos_ = Run_;
  // Only rsNormal dispatches on the byte; any comment range resumes the open comment first.
  if (Range_ == rsNormal)
    (this->*Procs_[Cur()])();
  else
    ContinueComment();
}

void TGeneralHighlighter::ContinueComment() {
  const unsigned char c = Cur();
  // A line break or NUL goes through the table and Range_ is left alone, so the comment resumes on
  // the next line.
  if (IsLineBreakOrNul(c)) {
    (this->*Procs_[c])();
    return;
  }
  TokenKind_ = tkComment;
  switch (Range_) {
    case rsAnsi: CommentUpTo("*)", rsAnsi); break;
    case rsPasStyle: CommentUpTo("}", rsPasStyle); break;
    // Covers rsCStyle, the only state left once rsNormal has been handled in NextToken.
    default: CommentUpTo("*/", rsCStyle);
  }
}

// Takes the comment up to and including closer, or to the line end, in which
// case the comment goes on in openState.
void TGeneralHighlighter::CommentUpTo(std::string_view closer, TRangeState openState) {
  // Example: for "(* a *) b", RoundOpenProc leaves Run_ at 2, this loop stops at the "*" at index
  // 5 because index 6 is ")", and Run_ becomes 7 with Range_ rsNormal.
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) {
      Range_ = openState;
      return;
    }
    if (c == static_cast<unsigned char>(closer[0]) &&
        (closer.size() == 1 || At(Run_ + 1) == static_cast<unsigned char>(closer[1]))) {
      Run_ += static_cast<int>(closer.size());
      Range_ = rsNormal;
      return;
    }
    ++Run_;
  }
}

void TGeneralHighlighter::ToLineEnd() {
  RunToLineEnd();
}

void TGeneralHighlighter::NullProc() { NulToken(tkUnknown); }

// With DetectPreprocessor_ set, "#" starts a preprocessor line; otherwise "#13" is a character
// code and is taken as a string.
void TGeneralHighlighter::AsciiCharProc() {
  if (DetectPreprocessor_) {
    TokenKind_ = tkPreprocessor;
    ToLineEnd();
    return;
  }
  TokenKind_ = tkString;
  ++Run_;
  DigitRun();
}

// "$" starts a hex number such as "$1F"; a "$" with no digits after it is still a one-byte number.
void TGeneralHighlighter::IntegerProc() {
  TokenKind_ = tkNumber;
  ++Run_;
  HexDigitRun();
}

void TGeneralHighlighter::RoundOpenProc() {
  const unsigned char next = At(Run_ + 1);
  if ((Comments_ & csAnsiStyle) && next == '*') {
    TokenKind_ = tkComment;
    Run_ += 2;
    CommentUpTo("*)", rsAnsi);
    return;
  }
  TokenKind_ = tkSymbol;
  // With ANSI comments on, "(." is taken as a single two-byte symbol.
  Run_ += (Comments_ & csAnsiStyle) && next == '.' ? 2 : 1;
}

void TGeneralHighlighter::SlashProc() {
  const unsigned char next = At(Run_ + 1);
  if (next == '*' && (Comments_ & csCStyle)) {
    TokenKind_ = tkComment;
    ++Run_;  // the "*" may also begin the closing "*/": "/*/" is a whole comment
    CommentUpTo("*/", rsCStyle);
  } else if (next == '/') {
    TokenKind_ = tkComment;
    ToLineEnd();
  } else {
    TokenKind_ = tkSymbol;
    ++Run_;
  }
}

// Example: "0x1F" takes the "x" and then the hex digits, while "1.5e3" takes every byte; the "x"
// is accepted anywhere after the first digit, so "12x3" is one number.
void TGeneralHighlighter::NumberProc() {
  TokenKind_ = tkNumber;
  ++Run_;
  bool hex = false;
  for (;;) {
    const unsigned char c = Cur();
    if (!hex && c == 'x') {
      hex = true;
    } else if (hex) {
      if (!IsHexDigit(c)) return;
    } else if (c == '.') {
      // A dot is part of the number unless a second dot follows, so "1..2" gives "1" and leaves
      // ".." for the next token.
      if (At(Run_ + 1) == '.') return;  // a range "1..2"
    } else if (!IsDecimalDigit(c) && c != 'E' && c != 'e') {
      return;
    }
    ++Run_;
  }
}

void TGeneralHighlighter::PointCommaProc() {
  // Either the assembler or the Basic flag makes ";" comment out the rest of the line.
  if (Comments_ & (csAsmStyle | csBasStyle)) {
    TokenKind_ = tkComment;
    ToLineEnd();
    Range_ = rsNormal;
    return;
  }
  TokenKind_ = tkSymbol;
  ++Run_;
}

void TGeneralHighlighter::BraceOpenProc() {
  // With Pascal comments off, "{" is a one-byte symbol.
  if (Comments_ & csPasStyle) {
    TokenKind_ = tkComment;
    ++Run_;
    CommentUpTo("}", rsPasStyle);
    return;
  }
  TokenKind_ = tkSymbol;
  ++Run_;
}

// A doubled delimiter right after the opening one is skipped; a string ends at
// its delimiter, or before the line end or a line break.
void TGeneralHighlighter::StringProc() {
  // Example with the quote delimiter: "'''ab'" skips to index 3 and closes at index 6, giving 7
  // bytes, while "''" has no third quote, so it is an empty string of 2 bytes.
  TokenKind_ = tkString;
  const unsigned char delim = static_cast<unsigned char>(Delim_);
  if (At(Run_ + 1) == delim && At(Run_ + 2) == delim) Run_ += 2;
  ++Run_;
  while (Cur() != delim && !IsLineBreakOrNul(Cur())) ++Run_;
  // The closing delimiter is consumed only if it was found; an unclosed string stops before the
  // line end.
  if (Cur() == delim) ++Run_;
}

void TGeneralHighlighter::IdentProc() {
  TokenKind_ = tkIdentifier;
  const int start = Run_;
  while (IsIdentChar(Cur())) ++Run_;
  // The kind is set to identifier first and only becomes a keyword if the lookup finds the word.
  if (MatchesKeyword(TextFrom(start))) TokenKind_ = tkKey;
}

void TGeneralHighlighter::UnknownProc() { CharToken(tkUnknown); }

}  // namespace velmora
