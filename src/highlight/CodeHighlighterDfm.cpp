// Form definition highlighter: object structure words, properties, values, { } comments.
#include "highlight/CodeHighlighterDfm.h"

#include <string_view>

#include "highlight/CodeCharSet.h"

namespace velmora {

namespace {

// Bytes that continue a word once IdentProc has started it.
constexpr std::array<bool, 256> kIdent = StandardIdentTable();

// word (lower case) equals token, letter case ignored.
bool SameWord(std::string_view token, std::string_view word) {
  // Lengths are compared first, so the loop never reads past either view.
  if (token.size() != word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if ((token[i] | 0x20) != word[i]) return false;
  return true;
}

// The few words that give a form its structure, told apart by the first letter.
bool IsStructureWord(std::string_view token) {
  // Reads token[0], so the token must not be empty.
  switch (token[0] | 0x20) {
    case 'e': return SameWord(token, "end");
    case 'i': return SameWord(token, "inherited") || SameWord(token, "inline") || SameWord(token, "item");
    case 'o': return SameWord(token, "object");
    default: return false;
  }
}

}  // namespace

TDfmHighlighter::TDfmHighlighter() {
  CommentAttri_ = MakeAttribute("Comment", fsItalic);
  IdentifierAttri_ = MakeAttribute("Identifier");
  KeyAttri_ = MakeAttribute("Key", fsBold);
  NumberAttri_ = MakeAttribute("Number");
  SpaceAttri_ = MakeAttribute("Space");
  StringAttri_ = MakeAttribute("String");
  SymbolAttri_ = MakeAttribute("Symbol");
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });

  // The order follows TTokenKind. tkNull has no attribute and tkUnknown shares the symbol
  // attribute.
  KindAttri_ = {CommentAttri_, IdentifierAttri_, KeyAttri_,    nullptr,     NumberAttri_,
                SpaceAttri_,   StringAttri_,     SymbolAttri_, SymbolAttri_};
  Range_ = rsNormal;
  SetDefaultFilter("Delphi/C++ Builder Form Files (*.dfm)|*.dfm");
}

TCodeHighlighterAttributes* TDfmHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return IdentifierAttri_;
    case arKeyword: return KeyAttri_;
    case arString: return StringAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

// 0 is kept as given, so that it reads back unchanged; scanning treats it as normal.
void TDfmHighlighter::SetRangeState(TCodeRangeState value) {
  // Example: 1 stays 1, 0 stays 0, and 5 becomes rsNormal (2).
  Range_ = value == rsComment || value == 0 ? value : TCodeRangeState{rsNormal};
}

void TDfmHighlighter::NextToken() {
  TokenPos_ = Run_;
  const unsigned char c = Cur();
  // An open "{" comment continues at the start of the next line. A line break or NUL is scanned
  // normally below.
  if (Range_ == rsComment && !IsLineBreakOrNul(c)) {
    CommentBody();
    return;
  }
  // Turns a stored 0 into rsNormal once scanning starts.
  if (Range_ != rsComment) Range_ = rsNormal;
  switch (c) {
    case 0:
      // A NUL inside the line is consumed as tkUnknown. The closing NUL is not consumed, and the
      // tkNull it yields is what AtLineEnd reports.
      if (AtEmbeddedNul()) {
        TokenKind_ = tkUnknown;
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
    case '{':
      // CommentBody consumes the "{" as well, so "{x}" is one comment token.
      Range_ = rsComment;
      CommentBody();
      return;
    case '\'': StringProc(); return;
    case '#': CharCodeProc(); return;
    case '$': HexProc(); return;
  }
  if (IsSpace(c)) {
    TokenKind_ = tkSpace;
    SpaceRun();
  } else if (IsDecimalDigit(c)) {
    NumberProc();
  } else if (IsAsciiLetter(c) || c == '_') {
    IdentProc();
  } else {
    // Bytes from 127 up are tkUnknown. Other punctuation, such as "=" or "<", is a one-byte
    // symbol.
    TokenKind_ = c >= 127 ? tkUnknown : tkSymbol;
    ++Run_;
  }
}

void TDfmHighlighter::CommentBody() {
  TokenKind_ = tkComment;
  for (;;) {
    const unsigned char c = Cur();
    // At a line end Range_ stays rsComment, so the next line resumes inside the comment.
    if (IsLineBreakOrNul(c)) return;
    ++Run_;
    if (c == '}') {
      Range_ = rsNormal;
      return;
    }
  }
}

// A doubled quote stands for one quote inside the string.
void TDfmHighlighter::StringProc() {
  TokenKind_ = tkString;
  ++Run_;
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    ++Run_;
    if (c == '\'') {
      // Example: 'it''s' is one string token.
      if (Cur() != '\'') return;
      ++Run_;
    }
  }
}

// #13, #10: characters given by their code, part of a string value.
void TDfmHighlighter::CharCodeProc() {
  ++Run_;
  // "#13" is part of a string value, while a "#" with no digit after it is a symbol.
  TokenKind_ = IsDecimalDigit(Cur()) ? tkString : tkSymbol;
  DigitRun();
}

void TDfmHighlighter::HexProc() {
  ++Run_;
  // "$FF" is a number, while a "$" with no hex digit after it is a symbol.
  TokenKind_ = IsHexDigit(Cur()) ? tkNumber : tkSymbol;
  HexDigitRun();
}

// 12, 1.5, 2.5E-3, 1E10.
void TDfmHighlighter::NumberProc() {
  TokenKind_ = tkNumber;
  DigitRun();
  FractionRun();
  // The exponent is taken only when a digit follows its optional sign. "1E" leaves "E" to the next
  // token, while "2.5E-3" is one number.
  if ((Cur() | 0x20) == 'e') {
    const int sign = At(Run_ + 1) == '+' || At(Run_ + 1) == '-' ? 1 : 0;
    if (IsDecimalDigit(At(Run_ + 1 + sign))) {
      Run_ += 1 + sign;
      DigitRun();
    }
  }
}

void TDfmHighlighter::IdentProc() {
  while (kIdent[Cur()]) ++Run_;
  // Example: "Object" and "END" are keys, and "Caption" is an identifier.
  TokenKind_ = IsStructureWord(TokenView()) ? tkKey : tkIdentifier;
}

}  // namespace velmora
