// INI file highlighter: sections, comments, keys and their values.
#include "highlight/CodeHighlighterIni.h"

namespace velmora {

namespace {


// Characters that end a run of plain text.
bool EndsText(unsigned char c) { return c <= 32 || c == '=' || c == '"' || c == '\''; }

}  // namespace

// Creates the attributes and routes any change to them to AttributesChanged. KindAttri_ follows
// TTokenKind order, with no attribute for tkNull.
TIniHighlighter::TIniHighlighter() {
  CommentAttri_ = MakeAttribute("Comment", fsItalic, clGreen);
  TextAttri_ = MakeAttribute("Text");
  SectionAttri_ = MakeAttribute("Section", fsBold);
  KeyAttri_ = MakeAttribute("Key");
  NumberAttri_ = MakeAttribute("Number");
  SpaceAttri_ = MakeAttribute("Space");
  StringAttri_ = MakeAttribute("String");
  SymbolAttri_ = MakeAttribute("Symbol");
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });

  KindAttri_ = {CommentAttri_, TextAttri_,  SectionAttri_, KeyAttri_,   nullptr,
                NumberAttri_,  SpaceAttri_, StringAttri_,  SymbolAttri_};
  SetDefaultFilter("INI Files (*.ini)|*.ini");
}

TCodeHighlighterAttributes* TIniHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return TextAttri_;
    case arKeyword: return KeyAttri_;
    case arString: return StringAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

// At column 0 LineStartProc gets the first chance; if it makes no token, the byte decides. A NUL
// ends the line unless AtEmbeddedNul reports it as data, in which case it is a one-byte symbol.
void TIniHighlighter::NextToken() {
  TokenPos_ = Run_;
  if (Run_ == 0 && LineStartProc()) return;
  const unsigned char c = Cur();
  switch (c) {
    case 0:
      if (AtEmbeddedNul()) {
        TokenKind_ = tkSymbol;
        ++Run_;
      } else {
        TokenKind_ = tkNull;
      }
      return;
    case '\n':
      TokenKind_ = tkSpace;
      ++Run_;
      return;
    case '\r':
      TokenKind_ = tkSpace;
      CRRun();
      return;
    case '=':
      TokenKind_ = tkSymbol;
      ++Run_;
      return;
    case '"':
    case '\'': QuoteProc(c); return;
  }
  if (IsSpace(c)) {
    TokenKind_ = tkSpace;
    SpaceRun();
  } else if (IsDecimalDigit(c)) {
    NumberProc();
  } else {
    TextProc();
  }
}

// The first token of a line: a section, a comment or the key before "=".
bool TIniHighlighter::LineStartProc() {
  // Returns true when it produced a token. The whole line is searched for "=", and if one exists,
  // everything before it, blanks included, is the key: in "path = x" the key is "path ". Without
  // "=", a line starting with a blank or quote falls back to NextToken, and anything else is text,
  // so "123 abc" is not a number.
  const unsigned char first = Cur();
  if (first == '[') {
    TokenKind_ = tkSection;
    RunPast(']');
    return true;
  }
  if (first == ';') {
    TokenKind_ = tkComment;
    RunToLineEnd();
    return true;
  }
  if (IsLineBreakOrNul(first) || first == '=') return false;
  int pos = 0;
  while (!IsLineBreakOrNul(At(pos)) && At(pos) != '=') ++pos;
  if (At(pos) == '=') {
    TokenKind_ = tkKey;
    Run_ = pos;
    return true;
  }
  if (IsSpace(first) || first == '"' || first == '\'') return false;
  TextProc();  // no "=": plain text, a leading digit included
  return true;
}

// Digits and dots in any order, so "1.2.3" is one number.
void TIniHighlighter::NumberProc() {
  TokenKind_ = tkNumber;
  while (IsDecimalDigit(Cur()) || Cur() == '.') ++Run_;
}

void TIniHighlighter::QuoteProc(unsigned char quote) {
  TokenKind_ = tkString;
  ++Run_;
  RunPast(quote);
}

// Takes the first byte unconditionally, then stops at any byte EndsText accepts.
void TIniHighlighter::TextProc() {
  TokenKind_ = tkText;
  ++Run_;
  while (!EndsText(Cur())) ++Run_;
}

}  // namespace velmora
