// JSON highlighter.
#include "highlight/CodeHighlighterJSON.h"

namespace velmora {

namespace {

// Any byte of 128 or more counts as a word character, so a run of non-ASCII bytes stays in one
// word token, and WordToken then marks it illegal.
bool IsWordChar(unsigned char c) { return IsAsciiLetter(c) || IsDecimalDigit(c) || c == '_' || c >= 128; }

}  // namespace

TJSONHighlighter::TJSONHighlighter() {
  CommentAttri_ = MakeAttribute("Comment", fsItalic);
  IllegalAttri_ = MakeAttribute("Illegal char", 0, clRed);
  KeyAttri_ = MakeAttribute("Key", 0, clNavy);
  NumberAttri_ = MakeAttribute("Number");
  ReservedAttri_ = MakeAttribute("Reserved word", fsBold);
  SpaceAttri_ = MakeAttribute("Space");
  StringAttri_ = MakeAttribute("String");
  SymbolAttri_ = MakeAttribute("Symbol");
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });
  // Indexed by token kind: tkComment is 2, so entries from index 2 on follow the enum order
  // through tkSymbol at 8, index 1 holds the space attribute and index 0 none.
  KindAttri_ = {nullptr,       SpaceAttri_,    CommentAttri_, IllegalAttri_, KeyAttri_,
                ReservedAttri_, NumberAttri_,  StringAttri_,  SymbolAttri_};
  StrayKind_ = tkIllegal;
  SetDefaultFilter("JSON files (*.json)|*.json");
}

TCodeHighlighterAttributes* TJSONHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return KeyAttri_;
    case arKeyword: return ReservedAttri_;
    case arString: return StringAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

void TJSONHighlighter::SetRangeState(TCodeRangeState value) {
  // Only the comment state carries over between lines; every other stored value, including one out
  // of range, restarts as rsNormal.
  Range_ = value == rsComment ? rsComment : rsNormal;
}

void TJSONHighlighter::Scan() {
  if (Range_ == rsComment) {
    Kind_ = tkComment;
    if (RunPastPair('*', '/')) Range_ = rsNormal;
    return;
  }
  const unsigned char c = Cur();
  if (IsSpace(c)) {
    SpaceToken();
    return;
  }
  // A "-" always starts a number token; NumberToken marks a lone "-" illegal.
  if (c == '-' || IsDecimalDigit(c)) {
    NumberToken();
    return;
  }
  if (IsWordChar(c)) {
    WordToken();
    return;
  }
  switch (c) {
    case '"': StringToken(); return;
    case '{': case '}': case '[': case ']': case ':': case ',':
      Kind_ = tkSymbol;
      ++Run_;
      return;
    case '/':
      if (At(Run_ + 1) == '/') {
        Kind_ = tkComment;
        RunToLineEnd();
        return;
      }
      if (At(Run_ + 1) == '*') {
        Kind_ = tkComment;
        Run_ += 2;
        Range_ = rsComment;
        if (RunPastPair('*', '/')) Range_ = rsNormal;
        return;
      }
      break;
    default:
      break;
  }
  // Every other byte, including a "/" not followed by "/" or "*", is a one-byte illegal token.
  Kind_ = tkIllegal;
  ++Run_;
}

// A string followed by ":" is a key. An unclosed string ends at the line end.
void TJSONHighlighter::StringToken() {
  Kind_ = tkString;
  ++Run_;
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    ++Run_;
    if (c == '"') break;
    // An escaped character is skipped, so \" does not close the string.
    if (c == '\\' && !IsLineBreakOrNul(Cur())) ++Run_;
  }
  // Only spaces and tabs on the same line may come between the string and its colon: "a" : 1 marks
  // "a" as a key.
  int p = Run_;
  while (At(p) == ' ' || At(p) == '\t') ++p;
  if (At(p) == ':') Kind_ = tkKey;
}

// -?digits[.digits][e[+-]digits] without a leading zero; anything of a word
// glued to it spoils it.
void TJSONHighlighter::NumberToken() {
  Kind_ = tkNumber;
  if (Cur() == '-') ++Run_;
  if (!IsDecimalDigit(Cur())) {
    Kind_ = tkIllegal;
    return;
  }
  // "012" is illegal, while "0" and "0.5" pass because no digit follows the zero.
  const bool leadingZero = Cur() == '0' && IsDecimalDigit(At(Run_ + 1));
  DigitRun();
  FractionRun();
  ExponentRun();
  // The whole glued run becomes one illegal token, so "12abc" is marked as a unit and scanning
  // resumes after it.
  if (leadingZero || IsWordChar(Cur()) || Cur() == '.') {
    Kind_ = tkIllegal;
    while (IsWordChar(Cur()) || Cur() == '.') ++Run_;
  }
}

void TJSONHighlighter::WordToken() {
  while (IsWordChar(Cur())) ++Run_;
  const std::string_view word = TextFrom(TokenPos_);
  // The comparison is case-sensitive, so "True" and "NULL" are illegal.
  Kind_ = word == "true" || word == "false" || word == "null" ? tkKeyword : tkIllegal;
}

}  // namespace velmora
