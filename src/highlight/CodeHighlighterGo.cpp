// Go highlighter.
#include "highlight/CodeHighlighterGo.h"

#include "highlight/CodeWordSet.h"

namespace velmora {

namespace {

// All words share the group tag 0; true, false, nil and iota are highlighted as keywords too.
const TCodeWordSet& Keywords() {
  static const TCodeWordSet words({
      {0,
       "break case chan const continue default defer else fallthrough for func go goto if import "
       "interface map package range return select struct switch type var true false nil iota"},
  });
  return words;
}

// Bytes 128 and up count as letters, so a UTF-8 name made of multi-byte characters is scanned as
// one word.
bool IsIdentStart(unsigned char c) { return IsAsciiLetter(c) || c == '_' || c >= 128; }
bool IsIdentChar(unsigned char c) { return IsIdentStart(c) || IsDecimalDigit(c); }

}  // namespace

TGoHighlighter::TGoHighlighter() {
  CharacterAttri_ = MakeAttribute("Character");
  CommentAttri_ = MakeAttribute("Comment", fsItalic);
  IdentifierAttri_ = MakeAttribute("Identifier");
  InvalidAttri_ = MakeAttribute("Illegal char");
  KeyAttri_ = MakeAttribute("Reserved word", fsBold);
  NumberAttri_ = MakeAttribute("Number");
  SpaceAttri_ = MakeAttribute("Space", 0, clWindow);
  StringAttri_ = MakeAttribute("String");
  SymbolAttri_ = MakeAttribute("Symbol");
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });
  // Indexed by kind; the first two slots come before tkCharacter, which is 2, and the rest follow
  // TTokenKind order.
  KindAttri_ = {nullptr,    SpaceAttri_, CharacterAttri_, CommentAttri_, IdentifierAttri_,
                InvalidAttri_, KeyAttri_, NumberAttri_,   StringAttri_,  SymbolAttri_};
  StrayKind_ = tkInvalid;
  SetDefaultFilter("Go files (*.go)|*.go");
}

TCodeHighlighterAttributes* TGoHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return IdentifierAttri_;
    case arKeyword: return KeyAttri_;
    case arString: return StringAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

void TGoHighlighter::SetRangeState(TCodeRangeState value) {
  // Only values from rsNormal to rsRawString are kept; anything else becomes rsNormal.
  Range_ = value >= rsNormal && value <= rsRawString ? value : TCodeRangeState(rsNormal);
}

void TGoHighlighter::Scan() {
  // An open comment or raw string from an earlier line is resumed before any other test.
  if (Range_ == rsComment) {
    CommentBody();
    return;
  }
  if (Range_ == rsRawString) {
    RawStringBody();
    return;
  }
  const unsigned char c = Cur();
  if (IsSpace(c)) {
    SpaceToken();
    return;
  }
  // ".5" is a number, while a "." without a digit after it falls through and becomes a symbol.
  if (IsDecimalDigit(c) || (c == '.' && IsDecimalDigit(At(Run_ + 1)))) {
    NumberToken();
    return;
  }
  if (IsIdentStart(c)) {
    while (IsIdentChar(Cur())) ++Run_;
    // TokenPos_ marks where the word began, so the text looked up is the whole word.
    Kind_ = Keywords().Find(TextFrom(TokenPos_)) >= 0 ? tkKey : tkIdentifier;
    return;
  }
  switch (c) {
    case '/':
      if (At(Run_ + 1) == '/') {
        Kind_ = tkComment;
        RunToLineEnd();
        return;
      }
      if (At(Run_ + 1) == '*') {
        Run_ += 2;
        // The range is set before the body is scanned, so a comment that is not closed on this
        // line goes on in rsComment.
        Range_ = rsComment;
        CommentBody();
        return;
      }
      break;
    case '"': QuotedToken('"', tkString); return;
    case '\'': QuotedToken('\'', tkCharacter); return;
    case '`':
      ++Run_;
      Range_ = rsRawString;
      RawStringBody();
      return;
    // These bytes cannot appear in Go outside strings and comments, so each one is a one-byte
    // invalid token.
    case '\\': case '$': case '#': case '?': case '@': case 127:
      Kind_ = tkInvalid;
      ++Run_;
      return;
    default:
      break;
  }
  Kind_ = tkSymbol;
  ++Run_;
}

void TGoHighlighter::CommentBody() {
  Kind_ = tkComment;
  if (RunPastPair('*', '/')) Range_ = rsNormal;
}

void TGoHighlighter::RawStringBody() {
  Kind_ = tkString;
  while (!IsLineBreakOrNul(Cur()) && Cur() != '`') ++Run_;
  if (Cur() == '`') {
    ++Run_;
    Range_ = rsNormal;
  }
}

// "..." and '...' end at their quote or at the line end; a backslash escapes.
void TGoHighlighter::QuotedToken(unsigned char quote, int kind) {
  // Example: in "a\"b" the backslash also takes the quote after it, so the token ends at the last
  // quote; a backslash at the line end does not take the line break.
  Kind_ = kind;
  ++Run_;
  for (;;) {
    const unsigned char c = Cur();
    // An unclosed literal ends at the line end and sets no range, so it does not carry on to the
    // next line.
    if (IsLineBreakOrNul(c)) return;
    ++Run_;
    if (c == quote) return;
    if (c == '\\' && !IsLineBreakOrNul(Cur())) ++Run_;
  }
}

void TGoHighlighter::NumberToken() {
  Kind_ = tkNumber;
  // OR-ing 0x20 lowers an ASCII letter, so "0X1F", "0O7" and "0B1" are matched as well.
  const unsigned char radix = static_cast<unsigned char>(At(Run_ + 1) | 0x20);
  if (Cur() == '0' && (radix == 'x' || radix == 'o' || radix == 'b')) {
    Run_ += 2;
    while (IsHexDigit(Cur()) || Cur() == '_' || Cur() == '.') ++Run_;
    if ((Cur() | 0x20) == 'p') ExponentRun('p');  // hexadecimal floats
  } else {
    while (IsDecimalDigit(Cur()) || Cur() == '_') ++Run_;
    if (Cur() == '.') {
      ++Run_;
      while (IsDecimalDigit(Cur()) || Cur() == '_') ++Run_;
    }
    ExponentRun();
  }
  // A trailing "i" marks an imaginary literal, as in "3i" or "1.5e2i".
  if (Cur() == 'i') ++Run_;
}

}  // namespace velmora
