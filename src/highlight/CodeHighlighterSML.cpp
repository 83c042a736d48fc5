// Standard ML highlighter: comments within a line, strings, character literals, symbolic operators.
#include "highlight/CodeHighlighterSML.h"

#include "highlight/CodeKeywordTable.h"

namespace velmora {

namespace {

constexpr int kSlots = 146;

constexpr TCodeCharValues kValues = CaseFoldedLetterValues();

// Alphanumeric identifiers go on with letters, digits, "_" and primes.
constexpr std::array<bool, 256> MakeIdentTable() {
  // Only ASCII letters, digits, "_" and the prime; bytes of 128 and above end a word.
  std::array<bool, 256> t{};
  for (int c = '0'; c <= '9'; ++c) t[c] = true;
  for (int c = 'A'; c <= 'Z'; ++c) t[c] = true;
  for (int c = 'a'; c <= 'z'; ++c) t[c] = true;
  t['_'] = true;
  t['\''] = true;
  return t;
}
constexpr std::array<bool, 256> kIdent = MakeIdentTable();

// Characters of symbolic identifiers; "#" is left out, it only leads character literals here.
constexpr std::array<bool, 256> MakeOperatorTable() {
  std::array<bool, 256> t{};
  // "~" is listed here, but MakeProcTable hands it to TildeProc as the first byte of a token.
  for (unsigned char c : std::string_view("!%&$+-/:<=>?@\\~`^|*")) t[c] = true;
  return t;
}
constexpr std::array<bool, 256> kOperator = MakeOperatorTable();

bool IsLetter(unsigned char c) { return kValues[c] != 0; }

const TCodeKeywordTable& Keywords() {
  // Built once, on first use; every entry has tag 0, and IdentProc only tests for a non-negative
  // result.
  static const TCodeKeywordTable table(
      {
          {"abstype", 0}, {"and", 0}, {"andalso", 0}, {"as", 0}, {"case", 0},
          {"datatype", 0}, {"do", 0}, {"else", 0}, {"end", 0}, {"eqtype", 0},
          {"exception", 0}, {"fn", 0}, {"fun", 0}, {"functor", 0}, {"handle", 0},
          {"if", 0}, {"in", 0}, {"include", 0}, {"infix", 0}, {"infixr", 0},
          {"let", 0}, {"local", 0}, {"nonfix", 0}, {"of", 0}, {"op", 0},
          {"open", 0}, {"orelse", 0}, {"raise", 0}, {"rec", 0}, {"sharing", 0},
          {"sig", 0}, {"signature", 0}, {"struct", 0}, {"structure", 0}, {"then", 0},
          {"type", 0}, {"val", 0}, {"where", 0}, {"while", 0}, {"with", 0},
          {"withtype", 0},
      },
      kValues, kSlots, TCodeKeywordTable::cmpValues);
  return table;
}

}  // namespace

TSMLHighlighter::TSMLHighlighter() {
  CharacterAttri_ = MakeAttribute("Character", 0, clBlue);
  CommentAttri_ = MakeAttribute("Comment", fsItalic, clNavy);
  IdentifierAttri_ = MakeAttribute("Identifier");
  KeyAttri_ = MakeAttribute("Reserved word", fsBold, clGreen);
  NumberAttri_ = MakeAttribute("Number", 0, clRed);
  OperatorAttri_ = MakeAttribute("Operator", 0, clMaroon);
  SpaceAttri_ = MakeAttribute("Space");
  StringAttri_ = MakeAttribute("String", 0, clBlue);
  SymbolAttri_ = MakeAttribute("Symbol");
  SyntaxErrorAttri_ = MakeAttribute("SyntaxError", fsBold, clRed);
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });

  KindAttri_ = {CharacterAttri_, CommentAttri_, IdentifierAttri_, KeyAttri_,
                nullptr,         NumberAttri_,  OperatorAttri_,   SpaceAttri_,
                StringAttri_,    SymbolAttri_,  SyntaxErrorAttri_};
  MakeProcTable();
  SetDefaultFilter("Standard ML Files (*.sml)|*.sml");
}

// The overrides below must follow FillProcTable; because "_" is mapped to SymbolProc, no
// identifier starts with an underscore.
void TSMLHighlighter::MakeProcTable() {
  FillProcTable([](unsigned char c) -> TProc {
    if (IsDecimalDigit(c)) return &TSMLHighlighter::NumberProc;
    if (IsLetter(c)) return &TSMLHighlighter::IdentProc;
    if (kOperator[c]) return &TSMLHighlighter::OperatorProc;
    return &TSMLHighlighter::UnknownProc;
  });
  for (unsigned char c : std::string_view(")[]{},;._")) Procs_[c] = &TSMLHighlighter::SymbolProc;
  Procs_['('] = &TSMLHighlighter::RoundOpenProc;
  Procs_['"'] = &TSMLHighlighter::StringProc;
  Procs_['\''] = &TSMLHighlighter::QuoteProc;
  Procs_['#'] = &TSMLHighlighter::HashProc;
  Procs_['~'] = &TSMLHighlighter::TildeProc;
}

TCharSet TSMLHighlighter::IdentifierCharSet() const {
  // Adding the prime makes "x'" one word, matching kIdent.
  return IdentifierChars() | CharSetOf("'");
}

TCodeHighlighterAttributes* TSMLHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return IdentifierAttri_;
    case arKeyword: return KeyAttri_;
    case arString: return StringAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

void TSMLHighlighter::NullProc() { NulToken(tkSyntaxError); }

// Comments nest; without a line state an open one simply ends with the line.
void TSMLHighlighter::RoundOpenProc() {
  // A "(" without "*" after it is a one-byte symbol.
  if (At(Run_ + 1) != '*') {
    SymbolProc();
    return;
  }
  TokenKind_ = tkComment;
  Run_ += 2;
  int depth = 1;
  // The depth is local: in "(* a (* b *) c *)" it goes 1, 2, 1, 0 and the token ends after the
  // last ")"; a comment still open at the line end leaves the next line to be scanned normally.
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    if (c == '(' && At(Run_ + 1) == '*') {
      ++depth;
      Run_ += 2;
    } else if (c == '*' && At(Run_ + 1) == ')') {
      Run_ += 2;
      if (--depth == 0) return;
    } else {
      ++Run_;
    }
  }
}

void TSMLHighlighter::StringProc() {
  TokenKind_ = tkString;
  ++Run_;
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    // A backslash before a line break is not skipped, so the loop then stops at the line end.
    if (c == '\\' && !IsLineBreakOrNul(At(Run_ + 1))) {
      Run_ += 2;
      continue;
    }
    ++Run_;
    if (c == '"') return;
  }
}

// A prime before a letter or another prime is a type variable ('a, ''eq);
// any other prime opens a quoted text up to the next prime or the line end.
void TSMLHighlighter::QuoteProc() {
  const unsigned char next = At(Run_ + 1);
  // 'a and ''eq become identifiers that run through kIdent bytes.
  if (IsLetter(next) || next == '\'') {
    TokenKind_ = tkIdentifier;
    ++Run_;
    while (kIdent[Cur()]) ++Run_;
    return;
  }
  TokenKind_ = tkString;
  ++Run_;
  RunPast('\'');
}

// The end of a one-character literal #"c" starting at the current "#", or -1.
int TSMLHighlighter::CharLiteralEnd() const {
  // Returns the index just past the closing quote: for #"\n", with "#" at Run_, e is 'n', pos
  // becomes Run_ + 4 and the result is Run_ + 5.
  if (At(Run_ + 1) != '"') return -1;
  int pos = Run_ + 2;
  const unsigned char c = At(pos);
  if (c == '\\') {
    const unsigned char e = At(pos + 1);
    constexpr std::string_view kSingle = "abtnvfr\\\"";
    if (e != 0 && kSingle.find(static_cast<char>(e)) != std::string_view::npos) {
      pos += 2;
    } else if (e == '^' && At(pos + 2) >= 64 && At(pos + 2) <= 95) {
      pos += 3;
    } else if (IsDecimalDigit(e) && IsDecimalDigit(At(pos + 2)) && IsDecimalDigit(At(pos + 3))) {
      pos += 4;
    } else if (e == 'u' && IsHexDigit(At(pos + 2)) && IsHexDigit(At(pos + 3)) &&
               IsHexDigit(At(pos + 4)) && IsHexDigit(At(pos + 5))) {
      pos += 6;
    } else {
      return -1;
    }
  } else if (c >= 32 && c != '"') {
    ++pos;
  } else {
    return -1;
  }
  return At(pos) == '"' ? pos + 1 : -1;
}

void TSMLHighlighter::HashProc() {
  const int end = CharLiteralEnd();
  // For "#"ab"" the check fails at "b", so only the "#" is marked, and the string "ab" follows as
  // the next token.
  if (end < 0) {
    TokenKind_ = tkSyntaxError;
    ++Run_;
    return;
  }
  TokenKind_ = tkCharacter;
  Run_ = end;
}

// Decimal, 0x hexadecimal and 0w words; reals with a fraction and an exponent
// whose sign is written "~".
void TSMLHighlighter::NumberProc() {
  TokenKind_ = tkNumber;
  if (Cur() == '0') {
    const unsigned char n = At(Run_ + 1);
    // Only a lowercase x is accepted, and only with a hex digit after it; "0wx1F" takes the branch
    // below with Run_ advanced by 3.
    if (n == 'x' && IsHexDigit(At(Run_ + 2))) {
      Run_ += 2;
      HexDigitRun();
      return;
    }
    if (n == 'w') {
      if (At(Run_ + 2) == 'x' && IsHexDigit(At(Run_ + 3))) {
        Run_ += 3;
        HexDigitRun();
        return;
      }
      if (IsDecimalDigit(At(Run_ + 2))) {
        Run_ += 2;
        DigitRun();
        return;
      }
    }
  }
  DigitRun();
  FractionRun();
  if (Cur() == 'e' || Cur() == 'E') {
    // The exponent's sign is "~": "1.5e~3" is one number, while an "e" without a digit after it is
    // left out.
    const int digits = At(Run_ + 1) == '~' ? Run_ + 2 : Run_ + 1;
    if (IsDecimalDigit(At(digits))) {
      Run_ = digits;
      DigitRun();
    }
  }
}

// "~" before a digit is the sign of a constant, otherwise part of an operator.
void TSMLHighlighter::TildeProc() {
  // "~5" is a number that includes the tilde, while "~=" goes to OperatorProc as an operator run.
  if (IsDecimalDigit(At(Run_ + 1))) {
    ++Run_;
    NumberProc();
    return;
  }
  OperatorProc();
}

void TSMLHighlighter::OperatorProc() {
  TokenKind_ = tkOperator;
  // The first byte is taken unconditionally because TildeProc may call here; after it, ":=" and
  // "<>" each form one token.
  ++Run_;
  while (kOperator[Cur()]) ++Run_;
}

void TSMLHighlighter::SymbolProc() {
  TokenKind_ = tkSymbol;
  ++Run_;
  // Line_[Run_ - 1] is the byte just taken, so only a dot collects further dots, while "(" and the
  // other symbols stay one byte.
  if (Line_[Run_ - 1] == '.')
    while (Cur() == '.') ++Run_;  // the record wildcard "..."
}

void TSMLHighlighter::UnknownProc() { CharToken(tkSyntaxError); }

void TSMLHighlighter::IdentProc() {
  int pos = Run_;
  while (kIdent[At(pos)]) ++pos;
  // The keyword lookup sees the whole word, primes included, so "val'" is an identifier.
  TokenKind_ = Keywords().Find(TextFrom(Run_, pos)) >= 0 ? tkKey : tkIdentifier;
  Run_ = pos;
}

}  // namespace velmora
