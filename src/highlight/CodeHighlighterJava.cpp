// Java highlighter: block and documentation comments and text blocks that span lines.
#include "highlight/CodeHighlighterJava.h"

#include "highlight/CodeKeywordTable.h"

namespace velmora {

namespace {

constexpr int kSlots = 173;

// Upper-case letters 1-26, lower-case 2-27: the longest keyword,
// "synchronized", sums to 172 and so fits the last slot.
constexpr TCodeCharValues MakeValues() {
  TCodeCharValues v{};
  for (int c = 'A'; c <= 'Z'; ++c) v[c] = static_cast<std::uint8_t>(c - 'A' + 1);
  for (int c = 'a'; c <= 'z'; ++c) v[c] = static_cast<std::uint8_t>(c - 'a' + 2);
  return v;
}
constexpr TCodeCharValues kValues = MakeValues();

// Characters that continue an identifier, "$" included; a leading digit still goes to NumberProc,
// which MakeProcTable tests first.
constexpr std::array<bool, 256> MakeIdentTable() {
  std::array<bool, 256> t{};
  for (int c = '0'; c <= '9'; ++c) t[c] = true;
  for (int c = 'A'; c <= 'Z'; ++c) t[c] = true;
  for (int c = 'a'; c <= 'z'; ++c) t[c] = true;
  t['_'] = true;
  t['$'] = true;
  return t;
}
constexpr std::array<bool, 256> kIdent = MakeIdentTable();

// The reserved words in use and the three literal words; "const" and "goto"
// are reserved but can never appear in a valid source.
const TCodeKeywordTable& Keywords() {
  static const TCodeKeywordTable table(
      {
          {"abstract", 0}, {"assert", 0}, {"boolean", 0}, {"break", 0}, {"byte", 0},
          {"case", 0}, {"catch", 0}, {"char", 0}, {"class", 0}, {"continue", 0},
          {"default", 0}, {"do", 0}, {"double", 0}, {"else", 0}, {"enum", 0},
          {"extends", 0}, {"final", 0}, {"finally", 0}, {"float", 0}, {"for", 0},
          {"if", 0}, {"implements", 0}, {"import", 0}, {"instanceof", 0}, {"int", 0},
          {"interface", 0}, {"long", 0}, {"native", 0}, {"new", 0}, {"package", 0},
          {"private", 0}, {"protected", 0}, {"public", 0}, {"return", 0}, {"short", 0},
          {"static", 0}, {"strictfp", 0}, {"super", 0}, {"switch", 0}, {"synchronized", 0},
          {"this", 0}, {"throw", 0}, {"throws", 0}, {"transient", 0}, {"try", 0},
          {"void", 0}, {"volatile", 0}, {"while", 0},
          {"true", 0}, {"false", 0}, {"null", 0},
      },
      kValues, kSlots, TCodeKeywordTable::cmpExact);
  return table;
}

}  // namespace

TJavaHighlighter::TJavaHighlighter() {
  CommentAttri_ = MakeAttribute("Comment", fsItalic);
  DocumentAttri_ = MakeAttribute("Documentation", fsItalic);
  IdentifierAttri_ = MakeAttribute("Identifier");
  InvalidAttri_ = MakeAttribute("Invalid symbol");
  KeyAttri_ = MakeAttribute("Reserved word", fsBold);
  NumberAttri_ = MakeAttribute("Number");
  SpaceAttri_ = MakeAttribute("Space", 0, clWindow);
  StringAttri_ = MakeAttribute("String");
  SymbolAttri_ = MakeAttribute("Symbol");
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });

  // Indexed by TTokenKind; tkNull at 5 has no attribute.
  KindAttri_ = {CommentAttri_, DocumentAttri_, IdentifierAttri_, InvalidAttri_, KeyAttri_,
                nullptr,       NumberAttri_,   SpaceAttri_,      StringAttri_,  SymbolAttri_};
  MakeProcTable();
  ResetRangeState();
  SetDefaultFilter("Java files (*.java)|*.java");
}

void TJavaHighlighter::MakeProcTable() {
  FillProcTable([](unsigned char c) -> TProc {
    if (IsDecimalDigit(c)) return &TJavaHighlighter::NumberProc;
    if (kIdent[c]) return &TJavaHighlighter::IdentProc;
    return &TJavaHighlighter::InvalidProc;
  });
  // "@" of annotations is a plain one-character symbol, so the annotation name after it scans as
  // an identifier.
  for (unsigned char c : std::string_view("()[]{};,?~@")) Procs_[c] = &TJavaHighlighter::SymbolProc;
  Procs_['"'] = &TJavaHighlighter::StringProc;
  Procs_['\''] = &TJavaHighlighter::CharProc;
  Procs_['&'] = &TJavaHighlighter::AndProc;
  Procs_['|'] = &TJavaHighlighter::OrProc;
  Procs_['='] = &TJavaHighlighter::EqualOrNotProc;
  Procs_['!'] = &TJavaHighlighter::EqualOrNotProc;
  Procs_['*'] = &TJavaHighlighter::StarModXorProc;
  Procs_['%'] = &TJavaHighlighter::StarModXorProc;
  Procs_['^'] = &TJavaHighlighter::StarModXorProc;
  Procs_['+'] = &TJavaHighlighter::PlusProc;
  Procs_['-'] = &TJavaHighlighter::MinusProc;
  Procs_['<'] = &TJavaHighlighter::LowerProc;
  Procs_['>'] = &TJavaHighlighter::GreaterProc;
  Procs_[':'] = &TJavaHighlighter::ColonProc;
  Procs_['.'] = &TJavaHighlighter::PointProc;
  Procs_['/'] = &TJavaHighlighter::SlashProc;
}

TCharSet TJavaHighlighter::IdentifierCharSet() const { return IdentifierChars() | CharSetOf("$"); }

TCodeHighlighterAttributes* TJavaHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return IdentifierAttri_;
    case arKeyword: return KeyAttri_;
    case arString: return StringAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

void TJavaHighlighter::SetRangeState(TCodeRangeState value) {
  // Values outside the known states fall back to rsNormal.
  Range_ = value >= rsNormal && value <= rsTextBlock ? static_cast<TRangeState>(value) : rsNormal;
}

void TJavaHighlighter::NextToken() {
  TokenPos_ = Run_;
  const unsigned char c = Cur();
  // Line ends go through the table even inside a comment or text block, so the stored range
  // carries to the next line.
  if (Range_ == rsNormal || IsLineBreakOrNul(c)) {
    (this->*Procs_[c])();
  } else if (Range_ == rsTextBlock) {
    TokenKind_ = tkString;
    TextBlockBody();
  } else {
    // Plain and documentation comments close alike and differ only in kind, which comes from the
    // stored range.
    TokenKind_ = Range_ == rsDocument ? tkDocument : tkComment;
    CommentBody();
  }
}

void TJavaHighlighter::CommentBody() {
  if (RunPastPair('*', '/')) Range_ = rsNormal;
}

void TJavaHighlighter::TextBlockBody() {
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    if (c == '\\') {
      // A backslash at the line end consumes only itself; otherwise it skips the next character,
      // so \" is never taken as part of the closing quotes.
      Run_ += IsLineBreakOrNul(At(Run_ + 1)) ? 1 : 2;
      continue;
    }
    if (c == '"' && At(Run_ + 1) == '"' && At(Run_ + 2) == '"') {
      Run_ += 3;
      Range_ = rsNormal;
      return;
    }
    ++Run_;
  }
}

void TJavaHighlighter::Symbol(int length) {
  TokenKind_ = tkSymbol;
  Run_ += length;
}

void TJavaHighlighter::NullProc() { NulToken(tkInvalid); }
void TJavaHighlighter::InvalidProc() { CharToken(tkInvalid); }

void TJavaHighlighter::SymbolProc() { Symbol(1); }

void TJavaHighlighter::IdentProc() {
  // Letters carry values 1 to 27; digits, "_" and "$" have value 0 and add nothing to the sum.
  const int start = Run_;
  const int sum = ValueSumRun(kIdent, kValues, Keywords().MaxLength());
  const std::string_view word = TextFrom(start);
  TokenKind_ = Keywords().Find(sum, word) >= 0 ? tkKey : tkIdentifier;
}

// Decimal, hexadecimal, octal and binary literals with "_" separators,
// fractions, exponents and the type suffixes.
void TJavaHighlighter::NumberProc() {
  TokenKind_ = tkNumber;
  // OR-ing with 0x20 lower-cases an ASCII letter, so "0X" and "0B" are matched too; a leading-zero
  // octal such as "017" goes through the decimal branch.
  const unsigned char radix = Cur() == '0' ? static_cast<unsigned char>(At(Run_ + 1) | 0x20) : 0;
  if (radix == 'x') {
    Run_ += 2;
    while (IsHexDigit(Cur()) || Cur() == '_' || Cur() == '.') ++Run_;
    if (Cur() == 'p' || Cur() == 'P') {
      // The "p" exponent is taken only when a digit follows, optionally after a sign; in "0x1p"
      // the "p" is left out of the number.
      const int sign = At(Run_ + 1) == '+' || At(Run_ + 1) == '-' ? 1 : 0;
      if (IsDecimalDigit(At(Run_ + 1 + sign))) {
        Run_ += 1 + sign;
        DigitRun();
      }
    }
  } else if (radix == 'b') {
    Run_ += 2;
    while (Cur() == '0' || Cur() == '1' || Cur() == '_') ++Run_;
  } else {
    while (IsDecimalDigit(Cur()) || Cur() == '_') ++Run_;
    // The dot is not taken when another follows it: "1..." gives the number "1" and then "..." as
    // one symbol through PointProc.
    if (Cur() == '.' && At(Run_ + 1) != '.') {
      ++Run_;
      while (IsDecimalDigit(Cur()) || Cur() == '_') ++Run_;
    }
    ExponentRun();
  }
  // At most one suffix character is taken, as in "10L" or "1.5f".
  switch (Cur()) {
    case 'l': case 'L': case 'f': case 'F': case 'd': case 'D': ++Run_;
  }
}

void TJavaHighlighter::PointProc() {
  // ".5" is a number, "..." a single symbol and any other "." a one-character symbol.
  if (IsDecimalDigit(At(Run_ + 1)))
    NumberProc();
  else if (At(Run_ + 1) == '.' && At(Run_ + 2) == '.')
    Symbol(3);
  else
    Symbol(1);
}

void TJavaHighlighter::SlashProc() {
  switch (At(Run_ + 1)) {
    case '/':
      TokenKind_ = tkComment;
      RunToLineEnd();
      break;
    case '*':
      // "/**/" is an empty comment, not the start of documentation.
      Range_ = At(Run_ + 2) == '*' && At(Run_ + 3) != '/' ? rsDocument : rsComment;
      TokenKind_ = Range_ == rsDocument ? tkDocument : tkComment;
      Run_ += Range_ == rsDocument ? 3 : 2;
      CommentBody();
      break;
    // "/=" is one two-character symbol.
    case '=': Symbol(2); break;
    default: Symbol(1);
  }
}

void TJavaHighlighter::StringProc() {
  TokenKind_ = tkString;
  // Three quotes open a text block, and the rest of the line is scanned as its body; "" followed
  // by anything else is an empty string consumed as two characters.
  if (At(Run_ + 1) == '"' && At(Run_ + 2) == '"') {
    Run_ += 3;
    Range_ = rsTextBlock;
    TextBlockBody();
    return;
  }
  ++Run_;
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    if (c == '\\') {
      Run_ += IsLineBreakOrNul(At(Run_ + 1)) ? 1 : 2;
      continue;
    }
    ++Run_;
    if (c == '"') return;
  }
}

// The character literal is scanned like a string up to the next unescaped quote, with no check on
// its length, so 'ab' is a single token.
void TJavaHighlighter::CharProc() {
  TokenKind_ = tkString;
  ++Run_;
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    if (c == '\\') {
      Run_ += IsLineBreakOrNul(At(Run_ + 1)) ? 1 : 2;
      continue;
    }
    ++Run_;
    if (c == '\'') return;
  }
}

// "&&" and "&=" are two-character symbols, otherwise "&" alone.
void TJavaHighlighter::AndProc() { Symbol(At(Run_ + 1) == '&' || At(Run_ + 1) == '=' ? 2 : 1); }
void TJavaHighlighter::OrProc() { Symbol(At(Run_ + 1) == '|' || At(Run_ + 1) == '=' ? 2 : 1); }
void TJavaHighlighter::EqualOrNotProc() { Symbol(At(Run_ + 1) == '=' ? 2 : 1); }
void TJavaHighlighter::StarModXorProc() { Symbol(At(Run_ + 1) == '=' ? 2 : 1); }
// "++" and "+=" are two characters, otherwise "+" alone.
void TJavaHighlighter::PlusProc() { Symbol(At(Run_ + 1) == '+' || At(Run_ + 1) == '=' ? 2 : 1); }
void TJavaHighlighter::ColonProc() { Symbol(At(Run_ + 1) == ':' ? 2 : 1); }

void TJavaHighlighter::MinusProc() {
  const unsigned char next = At(Run_ + 1);
  // "->" of lambdas is matched alongside "--" and "-=".
  Symbol(next == '-' || next == '=' || next == '>' ? 2 : 1);
}

void TJavaHighlighter::LowerProc() {
  // "<<=" gives 3 characters, "<<" and "<=" give 2, otherwise "<" alone.
  if (At(Run_ + 1) == '<')
    Symbol(At(Run_ + 2) == '=' ? 3 : 2);
  else
    Symbol(At(Run_ + 1) == '=' ? 2 : 1);
}

// ">", ">=", ">>", ">>=", ">>>" and ">>>=".
void TJavaHighlighter::GreaterProc() {
  // For ">>>=" the loop counts three ">" and the "=" makes four; the cap stops ">>>>" after three,
  // leaving the fourth ">" for the next token.
  int length = 1;
  while (length < 3 && At(Run_ + length) == '>') ++length;
  if (At(Run_ + length) == '=') ++length;
  Symbol(length);
}

}  // namespace velmora
