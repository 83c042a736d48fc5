// Python highlighter: comments, quoted and triple-quoted strings, numbers, keywords.
#include "highlight/CodeHighlighterPython.h"

#include <string_view>

#include "highlight/CodeCharSet.h"
#include "highlight/CodeKeywordTable.h"
#include "highlight/CodeOperatorTable.h"

namespace velmora {

namespace {

// Used only as the slot count handed to the keyword table in Keywords().
constexpr int kSlots = 102;

constexpr TCodeCharValues kValues = CaseFoldedLetterValues();

constexpr std::array<bool, 256> kIdent = StandardIdentTable();

// A byte counts as a letter exactly when kValues gives it a nonzero value, and IdentProc's keyword
// scan stops at the first byte that does not.
bool IsLetter(unsigned char c) { return kValues[c] != 0; }

const TCodeKeywordTable& Keywords() {
  // Built once, on the first call, and shared by every instance; each entry has tag 0, so
  // IdentProc only tests whether Find returns a non-negative result.
  static const TCodeKeywordTable table(
      {
          {"Def", 0}, {"If", 0}, {"Del", 0}, {"In", 0}, {"Len", 0}, {"Elif", 0}, {"Lambda", 0},
          {"Break", 0}, {"Exec", 0}, {"For", 0}, {"Else", 0}, {"Range", 0}, {"Global", 0},
          {"Raise", 0}, {"From", 0}, {"Class", 0}, {"Pass", 0}, {"While", 0}, {"Try", 0},
          {"Except", 0}, {"Print", 0}, {"Finally", 0}, {"Import", 0}, {"Return", 0},
          {"Continue", 0},
      },
      kValues, kSlots, TCodeKeywordTable::cmpValues);
  return table;
}

// Letters that may stand before a quote as a string prefix: r, u, b, f alone,
// or r together with b or f in either order.
bool IsStringPrefix(std::string_view word) {
  // Only letters reach here from IdentProc, so OR-ing in 0x20 folds 'R' to 'r' and leaves 'r'
  // unchanged.
  auto lower = [](char c) { return static_cast<char>(c | 0x20); };
  // A one-letter word is a prefix when its lowered letter is in "rubf", e.g. "U" before a quote.
  if (word.size() == 1) return std::strchr("rubf", lower(word[0])) != nullptr;
  if (word.size() != 2) return false;
  const char a = lower(word[0]);
  const char b = lower(word[1]);
  // Two-letter prefixes must pair r with b or f in either order: "Rb" and "fr" pass, "ub" and "rr"
  // do not.
  return (a == 'r' && (b == 'b' || b == 'f')) || (b == 'r' && (a == 'b' || a == 'f'));
}

// The multi-character operators, longest first where one begins another.
constexpr std::string_view kOperators[] = {
    "**=", "//=", ">>=", "<<=", "...", "**", "//", "==", "!=", "<>", "<=", ">=", "<<", ">>",
    "->", ":=", "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "@=",
};

// Built at compile time from kOperators; SymbolProc relies on it through OperatorLength.
constexpr TCodeOperatorTable kOperatorTable = MakeOperatorTable(kOperators);

// Length of the operator at p: a multi-character operator, else one.
int OperatorLength(const char* p) { return OperatorLength(kOperatorTable, p); }

}  // namespace

// The attributes must exist before KindAttri_ copies their pointers and before MakeProcTable fills
// the dispatch table.
TPythonHighlighter::TPythonHighlighter() {
  CommentAttri_ = MakeAttribute("Comment", fsItalic, clTeal);
  IdentifierAttri_ = MakeAttribute("Identifier");
  KeyAttri_ = MakeAttribute("Reserved word", fsBold);
  NumberAttri_ = MakeAttribute("Number", 0, clBlue);
  SpaceAttri_ = MakeAttribute("Space");
  StringAttri_ = MakeAttribute("String", 0, clBlue);
  SymbolAttri_ = MakeAttribute("Symbol");
  // Any change to any attribute ends in AttributesChanged().
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });

  // Indexed by TTokenKind, so the order must follow the enum: tkNull has no attribute, and
  // tkSymbol and tkUnknown both use SymbolAttri_.
  KindAttri_ = {CommentAttri_, IdentifierAttri_, KeyAttri_,    nullptr,     NumberAttri_,
                SpaceAttri_,   StringAttri_,     SymbolAttri_, SymbolAttri_};
  MakeProcTable();
  Range_ = rsNormal;
  SetDefaultFilter("Python files (*.py)|*.py");
}

void TPythonHighlighter::MakeProcTable() {
  // Each byte gets a handler: digits, then identifier bytes, then bytes of 127 and above, then
  // everything else; a byte of 127 or above reaches UnknownProc only if kIdent does not mark it.
  FillProcTable([](unsigned char c) -> TProc {
    if (IsDecimalDigit(c)) return &TPythonHighlighter::NumberProc;
    if (kIdent[c]) return &TPythonHighlighter::IdentProc;
    if (c >= 127) return &TPythonHighlighter::UnknownProc;
    return &TPythonHighlighter::SymbolProc;
  });
  // These overrides must come after FillProcTable, which would otherwise replace them.
  Procs_['#'] = &TPythonHighlighter::CommentProc;
  Procs_['"'] = &TPythonHighlighter::StringProc;
  Procs_['\''] = &TPythonHighlighter::StringProc;
  Procs_['$'] = &TPythonHighlighter::DollarProc;
  Procs_['.'] = &TPythonHighlighter::PointProc;
}

// Only the comment, keyword and whitespace roles have a default; every other role yields nullptr.
TCodeHighlighterAttributes* TPythonHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arKeyword: return KeyAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

// Out-of-range values fall back to rsNormal: 2 becomes rsTripleDouble, while 5 or -1 become
// rsNormal.
void TPythonHighlighter::SetRangeState(TCodeRangeState value) {
  Range_ = value >= rsNormal && value <= rsTripleDouble ? static_cast<TRangeState>(value) : rsNormal;
}

// Inside a triple-quoted string the next token continues the string body; at a line break or NUL
// the byte goes through Procs_ while Range_ is kept, so the string resumes on the next line.
void TPythonHighlighter::NextToken() {
  TokenPos_ = Run_;
  if (Range_ != rsNormal && !IsLineBreakOrNul(Cur())) {
    TokenKind_ = tkString;
    TripleStringBody();
    return;
  }
  (this->*Procs_[Cur()])();
}

// Run_ stands on the opening quote; a prefix before it is already part of the token.
void TPythonHighlighter::StringAt() {
  // A closing quote ends the token; a line end ends it too, without touching Range_, so an
  // unclosed one-line string does not carry over.
  TokenKind_ = tkString;
  const unsigned char quote = Cur();
  // Three equal quotes open a triple string; for the empty string "" the third byte differs, so
  // the loop below takes both quotes and returns a two-byte token.
  if (At(Run_ + 1) == quote && At(Run_ + 2) == quote) {
    Run_ += 3;
    Range_ = quote == '\'' ? rsTripleSingle : rsTripleDouble;
    TripleStringBody();
    return;
  }
  ++Run_;
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    ++Run_;
    if (c == quote) return;
    // The escaped byte is skipped, so in "a\"b" the middle quote does not close the string.
    if (c == '\\' && !IsLineBreakOrNul(Cur())) ++Run_;
  }
}

void TPythonHighlighter::TripleStringBody() {
  // Only three quotes of the opening kind close the body, so a lone " inside ''' is content.
  const unsigned char quote = Range_ == rsTripleSingle ? '\'' : '"';
  for (;;) {
    const unsigned char c = Cur();
    // Returns with Range_ still set, which NextToken uses to resume the body on the next line.
    if (IsLineBreakOrNul(c)) return;
    if (c == quote && At(Run_ + 1) == quote && At(Run_ + 2) == quote) {
      Run_ += 3;
      Range_ = rsNormal;
      return;
    }
    ++Run_;
    // Skipping the byte after a backslash keeps an escaped quote from starting the closing triple.
    if (c == '\\' && !IsLineBreakOrNul(Cur())) ++Run_;
  }
}

void TPythonHighlighter::StringProc() { StringAt(); }

void TPythonHighlighter::CommentProc() {
  TokenKind_ = tkComment;
  RunToLineEnd();
}

void TPythonHighlighter::NullProc() { NulToken(tkUnknown); }

// "$" followed by hexadecimal digits is a number.
void TPythonHighlighter::DollarProc() {
  // A "$" without a hex digit after it becomes a one-byte symbol; "$1F" becomes a three-byte
  // number.
  ++Run_;
  if (!IsHexDigit(Cur())) {
    TokenKind_ = tkSymbol;
    return;
  }
  TokenKind_ = tkNumber;
  HexDigitRun();
}

// Underscores may appear anywhere among the digits, so "1_000" is one run.
void TPythonHighlighter::Digits() {
  while (IsDecimalDigit(Cur()) || Cur() == '_') ++Run_;
}

void TPythonHighlighter::NumberProc() {
  TokenKind_ = tkNumber;
  // OR-ing in 0x20 lowers the prefix letter, so "0X1F" and "0B1" count; the body loop accepts hex
  // digits and "_" for every prefix, and a trailing l or L is taken as well.
  const unsigned char radix = static_cast<unsigned char>(At(Run_ + 1) | 0x20);
  // Without a hex digit after the prefix, "0x" yields the number "0", and the "x" starts the next
  // token.
  if (Cur() == '0' && (radix == 'x' || radix == 'o' || radix == 'b') && IsHexDigit(At(Run_ + 2))) {
    Run_ += 2;
    while (IsHexDigit(Cur()) || Cur() == '_') ++Run_;
    if ((Cur() | 0x20) == 'l') ++Run_;
    return;
  }
  Digits();
  // A point is taken even with no digits after it, so "1." and "1.e5" stay whole numbers.
  if (Cur() == '.') ++Run_;
  FractionTail();
}

// The digits after a decimal point, the exponent and the suffix of a number.
void TPythonHighlighter::FractionTail() {
  Digits();
  // The exponent is taken only if a digit follows the optional sign: "2e+5" is one number, while
  // "2e" stops after the "2".
  if ((Cur() | 0x20) == 'e') {
    const int sign = At(Run_ + 1) == '+' || At(Run_ + 1) == '-' ? 1 : 0;
    if (IsDecimalDigit(At(Run_ + 1 + sign))) {
      Run_ += 1 + sign;
      Digits();
    }
  }
  // Imaginary and (old) long suffixes.
  const unsigned char suffix = static_cast<unsigned char>(Cur() | 0x20);
  // Covers "3j" and "10L".
  if (suffix == 'j' || suffix == 'l') ++Run_;
}

void TPythonHighlighter::PointProc() {
  // A point with no digit after it is handled as a symbol, where the operator table can match
  // "...".
  if (!IsDecimalDigit(At(Run_ + 1))) {
    SymbolProc();
    return;
  }
  TokenKind_ = tkNumber;
  ++Run_;
  FractionTail();
}

// Only letters are scanned at first, so an identifier starting with "_" leaves pos at Run_ and is
// never taken as a string prefix.
void TPythonHighlighter::IdentProc() {
  int pos = Run_;
  while (IsLetter(At(pos))) ++pos;
  // The slot is computed over the letters alone and handed to Find together with the possibly
  // longer text.
  const int sum = Keywords().SlotOf(TextFrom(Run_, pos));
  // Letters that form a string prefix right before a quote join the string token, e.g. rb'x' or
  // F"y".
  if ((At(pos) == '\'' || At(pos) == '"') && pos > Run_ &&
      IsStringPrefix({Line_ + Run_, static_cast<std::size_t>(pos - Run_)})) {
    Run_ = pos;
    StringAt();
    return;
  }
  // A digit or "_" after the letters makes the word miss every keyword.
  if (IsDecimalDigit(At(pos)) || At(pos) == '_') ++pos;
  // Example: in "Def2x" Find sees "Def2", which matches no keyword, and the loop below then takes
  // the whole word "Def2x" as an identifier.
  const int tag = Keywords().Find(sum, TextFrom(Run_, pos));
  TokenKind_ = tag >= 0 ? tkKey : tkIdentifier;
  while (kIdent[Cur()]) ++Run_;
}

void TPythonHighlighter::SymbolProc() {
  TokenKind_ = tkSymbol;
  // Takes the length of the longest listed operator at this point, or one byte.
  Run_ += OperatorLength(Line_ + Run_);
}

void TPythonHighlighter::UnknownProc() { CharToken(tkUnknown); }

}  // namespace velmora
