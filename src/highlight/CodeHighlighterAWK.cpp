// AWK highlighter: statements, built-in functions and variables, field
// references and regular expression literals.
#include "highlight/CodeHighlighterAWK.h"

#include "highlight/CodeCharSet.h"
#include "highlight/CodeHighlighterHashEntries.h"

namespace velmora {

namespace {

// A power of two, so Hash can take the remainder with a mask.
constexpr int kBuckets = 128;

constexpr std::array<bool, 256> kIdent = StandardIdentTable();

// AWK names are case-sensitive: every character is its own value.
constexpr TCodeCharValues MakeValues() {
  // Characters that are not name characters keep the value 0.
  TCodeCharValues v{};
  for (int c = 0; c < 256; ++c)
    if (kIdent[c]) v[c] = static_cast<std::uint8_t>(c);
  return v;
}
constexpr TCodeCharValues kValues = MakeValues();

// h becomes (3h + c) mod 128. For "in": "i" (105) gives 105, then 315 + 110 = 425, and 425 & 127 =
// 41.
int Hash(int h, unsigned char c) { return (h * 3 + c) & (kBuckets - 1); }

const TCodeHashEntryList& Keywords() {
  static const TCodeHashEntryList list = [] {
    using K = TAWKHighlighter;
    static const char* const kKeys[] = {
        "BEGIN", "BEGINFILE", "END", "ENDFILE", "break", "case", "continue", "default",
        "delete", "do", "else", "exit", "for", "func", "function", "getline", "if", "in",
        "next", "nextfile", "print", "printf", "return", "switch", "while",
    };
    static const char* const kFunctions[] = {
        "and", "asort", "asorti", "atan2", "close", "compl", "cos", "exp", "fflush",
        "gensub", "gsub", "index", "int", "isarray", "length", "log", "lshift", "match",
        "mktime", "or", "patsplit", "rand", "rshift", "sin", "split", "sprintf", "sqrt",
        "srand", "strftime", "strtonum", "sub", "substr", "system", "systime", "tolower",
        "toupper", "typeof", "xor",
    };
    static const char* const kSystemValues[] = {
        "ARGC", "ARGIND", "ARGV", "BINMODE", "CONVFMT", "ENVIRON", "ERRNO", "FIELDWIDTHS",
        "FILENAME", "FNR", "FPAT", "FS", "IGNORECASE", "LINT", "NF", "NR", "OFMT", "OFS",
        "ORS", "PROCINFO", "RLENGTH", "RS", "RSTART", "RT", "SUBSEP", "TEXTDOMAIN",
    };
    TCodeHashEntryList l;
    // Hashes the raw bytes with the same Hash that IdentProc applies while scanning, so letter
    // case counts. "begin" does not find "BEGIN".
    auto add = [&l](const char* word, int kind) {
      int h = 0;
      for (const char* c = word; *c; ++c) h = Hash(h, static_cast<unsigned char>(*c));
      l.AddEntry(h, std::make_unique<TCodeHashEntry>(word, kind));
    };
    for (const char* w : kKeys) add(w, K::tkKey);
    for (const char* w : kFunctions) add(w, K::tkInternalFunction);
    for (const char* w : kSystemValues) add(w, K::tkSystemValue);
    return l;
  }();
  return list;
}

}  // namespace

TAWKHighlighter::TAWKHighlighter() {
  CommentAttri_ = MakeAttribute("Comment", 0, clBlue);
  IdentifierAttri_ = MakeAttribute("Identifier");
  // Colours here are given as raw numbers instead of named constants.
  InternalFunctionAttri_ = MakeAttribute("Internal function", fsBold, 0x408080);
  KeyAttri_ = MakeAttribute("Reserved word", fsBold, 0xFF0080);
  NumberAttri_ = MakeAttribute("Number");
  SpaceAttri_ = MakeAttribute("Space");
  StringAttri_ = MakeAttribute("String", 0, clTeal);
  SymbolAttri_ = MakeAttribute("Symbol", fsBold);
  SystemValueAttri_ = MakeAttribute("System value", fsBold, 0x0080FF);
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });

  // Follows the TTokenKind order: tkNull has no attribute, and tkUnknown reuses SymbolAttri_.
  KindAttri_ = {CommentAttri_, IdentifierAttri_, InternalFunctionAttri_, KeyAttri_,
                nullptr,       NumberAttri_,     SpaceAttri_,            StringAttri_,
                SymbolAttri_,  SystemValueAttri_, SymbolAttri_};
  MakeProcTable();
  SetDefaultFilter("AWK Script (*.awk)|*.awk");
}

void TAWKHighlighter::MakeProcTable() {
  FillProcTable([](unsigned char c) -> TProc {
    if (IsDecimalDigit(c)) return &TAWKHighlighter::NumberProc;
    if (kIdent[c]) return &TAWKHighlighter::IdentProc;
    // Bytes of 127 and above that are not name characters become single unknown tokens.
    if (c >= 127) return &TAWKHighlighter::UnknownProc;
    return &TAWKHighlighter::SymbolProc;
  });
  Procs_['"'] = &TAWKHighlighter::StringProc;
  Procs_['\''] = &TAWKHighlighter::StringProc;
  Procs_['#'] = &TAWKHighlighter::CommentProc;
  Procs_['$'] = &TAWKHighlighter::FieldRefProc;
  Procs_['.'] = &TAWKHighlighter::PointProc;
  // A "/" is either division or the start of a regular expression, as SlashProc decides from
  // AfterOperand_.
  Procs_['/'] = &TAWKHighlighter::SlashProc;
}

TCodeHighlighterAttributes* TAWKHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return IdentifierAttri_;
    case arKeyword: return KeyAttri_;
    case arString: return StringAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

// The reset happens on every line, so a ")" at the end of one line never makes a "/" at the start
// of the next a division.
void TAWKHighlighter::StartLine(std::string_view line, int lineNumber) {
  AfterOperand_ = false;  // a pattern may open the line
  TCodeScanHighlighter::StartLine(line, lineNumber);
}

void TAWKHighlighter::NextToken() {
  TokenPos_ = Run_;
  (this->*Procs_[Cur()])();
  switch (TokenKind_) {
    case tkSpace:
    case tkComment:
    // Blanks, comments and line ends leave the flag as it was. In "a / b", the "/" still follows
    // "a" and divides.
    case tkNull: break;
    case tkSymbol:
    // Among symbols, only ")" or "]" ends an operand. After "=" or "(", as in "x = /re/", a "/"
    // opens a regular expression.
    case tkUnknown: AfterOperand_ = At(TokenPos_) == ')' || At(TokenPos_) == ']'; break;
    // After a keyword such as "print", a "/" opens a regular expression.
    case tkKey: AfterOperand_ = false; break;
    // Identifiers, numbers, strings, built-in function names, system values and field references
    // all count as operands.
    default: AfterOperand_ = true;
  }
}

void TAWKHighlighter::NullProc() { NulToken(tkUnknown); }

void TAWKHighlighter::CommentProc() {
  TokenKind_ = tkComment;
  RunToLineEnd();
}

// A backslash takes the next character with it, so an escaped quote does not
// end the string.
void TAWKHighlighter::StringProc() {
  TokenKind_ = tkString;
  const unsigned char quote = Cur();
  ++Run_;
  for (;;) {
    const unsigned char c = Cur();
    // An unclosed string ends at the line end. No state carries it to the next line.
    if (IsLineBreakOrNul(c)) return;
    ++Run_;
    if (c == quote) return;
    // A backslash just before the line end is not skipped past, so the line break is never
    // swallowed.
    if (c == '\\' && !IsLineBreakOrNul(Cur())) ++Run_;
  }
}

// "$1" and "$12" are field references; "$NF" is "$" and a variable.
void TAWKHighlighter::FieldRefProc() {
  // The "$" is passed first, so for "$NF" the token is the "$" alone. "NF" then becomes its own
  // token, looked up in the word table.
  ++Run_;
  if (!IsDecimalDigit(Cur())) {
    TokenKind_ = tkSymbol;
    return;
  }
  // "$12" is coloured as a system value, digits included.
  TokenKind_ = tkSystemValue;
  DigitRun();
}

// Decimal, "0x" hexadecimal and floating numbers with an exponent.
void TAWKHighlighter::NumberProc() {
  TokenKind_ = tkNumber;
  if (HexPrefixRun()) return;
  DigitRun();
  // A "." after the digits is always taken, so "1." is one number. A ".5" reached through
  // PointProc also arrives here, where the empty digit run leaves the dot for this step.
  if (Cur() == '.') {
    ++Run_;
    DigitRun();
  }
  ExponentRun();
}

void TAWKHighlighter::SlashProc() {
  if (AfterOperand_)
    SymbolProc();
  else
    RegexProc();
}

// "/re/" up to the next "/" outside a bracket expression; a backslash takes
// the next character with it. It takes the string colour.
void TAWKHighlighter::RegexProc() {
  TokenKind_ = tkString;
  ++Run_;
  // Tracks a bracket expression so that in "/[/]/" the inner "/" does not end the literal.
  bool inBracket = false;
  for (;;) {
    const unsigned char c = Cur();
    // An unclosed regular expression ends at the line end.
    if (IsLineBreakOrNul(c)) return;
    ++Run_;
    // The escape test comes first, so "\[" does not open a bracket expression and "\/" does not
    // close the literal.
    if (c == '\\' && !IsLineBreakOrNul(Cur())) {
      ++Run_;
    } else if (c == '[') {
      inBracket = true;
    } else if (c == ']') {
      inBracket = false;
    } else if (c == '/' && !inBracket) {
      return;
    }
  }
}

void TAWKHighlighter::PointProc() {
  if (IsDecimalDigit(At(Run_ + 1)))
    NumberProc();
  else
    SymbolProc();
}

void TAWKHighlighter::IdentProc() {
  const int start = Run_;
  int h = 0;
  while (kIdent[Cur()]) h = Hash(h, At(Run_++));
  // A word in none of the lists becomes tkIdentifier.
  TokenKind_ = static_cast<TTokenKind>(Keywords().Find(
      h, TextFrom(start), kValues, tkIdentifier));
}

void TAWKHighlighter::SymbolProc() { CharToken(tkSymbol); }
void TAWKHighlighter::UnknownProc() { CharToken(tkUnknown); }

}  // namespace velmora
