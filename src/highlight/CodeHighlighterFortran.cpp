// Fortran highlighter: statements, dotted operators and fixed-form comment lines.
#include "highlight/CodeHighlighterFortran.h"

#include "highlight/CodeCharSet.h"
#include "highlight/CodeHighlighterHashEntries.h"

namespace velmora {

namespace {

// IdentProc reduces a word's value sum modulo this count to pick a slot, and the list is filled
// with the same count and kValues, so the two must agree.
constexpr int kSlots = 146;

constexpr std::array<bool, 256> kIdent = StandardIdentTable();

// Values that the keyword sums and the dotted-word comparisons in DottedWord are computed with.
constexpr TCodeCharValues kValues = UpperCaseValues(kIdent);

const TCodeHashEntryList& Keywords() {
  // Built once on first use and shared by every instance.
  static const TCodeHashEntryList list = [] {
    static const char* const kWords[] = {
        "ASSIGN", "BACKSPACE", "BLOCK", "CALL", "CHARACTER", "CLOSE", "COMMON", "COMPLEX",
        "CONTINUE", "DATA", "DIMENSION", "DO", "DOUBLE", "ELSE", "ELSEIF", "END", "ENDDO",
        "ENDFILE", "ENDIF", "ENTRY", "EQUIVALENCE", "EXTERNAL", "FORMAT", "FUNCTION", "GO",
        "GOTO", "IF", "IMPLICIT", "INQUIRE", "INTEGER", "INTRINSIC", "LOGICAL", "NONE", "OPEN",
        "PARAMETER", "PAUSE", "PRECISION", "PRINT", "PROGRAM", "READ", "REAL", "RETURN",
        "REWIND", "SAVE", "STOP", "SUBROUTINE", "THEN", "TO", "WHILE", "WRITE",
    };
    TCodeHashEntryList l;
    // Every word is filed as tkKey, using the same kValues and kSlots that IdentProc later looks
    // up with.
    AddWordsBySum(l, kWords, TFortranHighlighter::tkKey, kValues, kSlots);
    return l;
  }();
  return list;
}

}  // namespace

TFortranHighlighter::TFortranHighlighter() {
  CommentAttri_ = MakeAttribute("Comment", fsItalic);
  IdentifierAttri_ = MakeAttribute("Identifier");
  KeyAttri_ = MakeAttribute("Reserved word", fsBold);
  NumberAttri_ = MakeAttribute("Number");
  SpaceAttri_ = MakeAttribute("Space");
  StringAttri_ = MakeAttribute("String");
  SymbolAttri_ = MakeAttribute("Symbol");
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });

  // Indexed by TTokenKind in enum order: tkNull has no attribute and tkUnknown shares SymbolAttri_
  // with tkSymbol.
  KindAttri_ = {CommentAttri_, IdentifierAttri_, KeyAttri_,    nullptr,      NumberAttri_,
                SpaceAttri_,   StringAttri_,     SymbolAttri_, SymbolAttri_};
  MakeProcTable();
  SetDefaultFilter("Fortran Files (*.for)|*.for");
}

void TFortranHighlighter::MakeProcTable() {
  FillProcTable([](unsigned char c) -> TProc {
    if (IsDecimalDigit(c)) return &TFortranHighlighter::NumberProc;
    if (kIdent[c]) return &TFortranHighlighter::IdentProc;
    if (c >= 127) return &TFortranHighlighter::UnknownProc;
    return &TFortranHighlighter::SymbolProc;
  });
  Procs_['"'] = &TFortranHighlighter::StringProc;
  Procs_['\''] = &TFortranHighlighter::StringProc;
  // A "!" met anywhere outside a string runs as a comment to the line end.
  Procs_['!'] = &TFortranHighlighter::CommentProc;
  Procs_['.'] = &TFortranHighlighter::PointProc;
}

TCodeHighlighterAttributes* TFortranHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return IdentifierAttri_;
    case arKeyword: return KeyAttri_;
    case arString: return StringAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

void TFortranHighlighter::NextToken() {
  TokenPos_ = Run_;
  // The fixed-form comment test is made only at column 0; elsewhere the current character picks
  // the handler.
  if (Run_ == 0 && IsCommentLine())
    CommentProc();
  else
    (this->*Procs_[Cur()])();
}

// Fixed form: "*" or "C" in the first column. A "C" that begins a word
// ("CALL" written from the first column) is code.
bool TFortranHighlighter::IsCommentLine() const {
  const unsigned char first = Cur();
  if (first == '*') return true;
  // "C  LOOP" is a comment line, while "CALL X" is code because the "A" after the "C" is a name
  // character.
  return (first == 'C' || first == 'c') && !kIdent[At(1)];
}

// ".EQ.", ".AND.", ".NEQV." and the other operators, ".TRUE." and ".FALSE.".
int TFortranHighlighter::DottedWord(int pos, TTokenKind& kind) const {
  const std::string_view word = DottedWordAt(pos);
  // No dotted word starts at pos, so nothing matched.
  if (word.empty()) return 0;
  const int length = static_cast<int>(word.size());
  static constexpr std::string_view kOperators[] = {"EQ",  "NE",  "LT", "LE",  "GT",  "GE",
                                                    "AND", "OR",  "NOT", "EQV", "NEQV"};
  for (std::string_view op : kOperators)
    if (MapsTo(word, op, kValues)) {
      kind = tkSymbol;
      // The two dots add 2 to the word: ".NEQV." has a 4-letter word and gives 6.
      return length + 2;
    }
  if (MapsToAny(word, {"TRUE", "FALSE"}, kValues)) {
    // ".TRUE." and ".FALSE." get the reserved-word kind, not the symbol kind.
    kind = tkKey;
    return length + 2;
  }
  return 0;
}

void TFortranHighlighter::NullProc() { NulToken(tkUnknown); }

void TFortranHighlighter::CommentProc() {
  TokenKind_ = tkComment;
  RunToLineEnd();
}

// A doubled quote stands for one quote inside the string.
void TFortranHighlighter::StringProc() {
  TokenKind_ = tkString;
  const unsigned char quote = Cur();
  ++Run_;
  for (;;) {
    const unsigned char c = Cur();
    // An unclosed string stops before the line break or NUL without taking it.
    if (IsLineBreakOrNul(c)) return;
    ++Run_;
    if (c == quote) {
      // A quote followed by the same quote is an escaped quote, so 'IT''S' is one token; a single
      // quote closes the string.
      if (Cur() != quote) return;
      ++Run_;
    }
  }
}

// "1.5E3", "2.D0", "1." and ".5"; in "1.EQ.2" the dot belongs to the operator.
void TFortranHighlighter::NumberProc() {
  TokenKind_ = tkNumber;
  DigitRun();
  TTokenKind dotted;
  // The dot counts as a fraction point only if it does not open a dotted word: in "1.EQ.2" the
  // number is just "1".
  if (Cur() == '.' && DottedWord(Run_, dotted) == 0) {
    ++Run_;
    DigitRun();
  }
  const unsigned char e = Cur();
  // An exponent needs a digit right after the letter, or a sign and then a digit; in "1E" or "1E+"
  // the letter is left out of the number.
  if ((e == 'E' || e == 'e' || e == 'D' || e == 'd') &&
      (IsDecimalDigit(At(Run_ + 1)) ||
       ((At(Run_ + 1) == '+' || At(Run_ + 1) == '-') && IsDecimalDigit(At(Run_ + 2))))) {
    // Skips the letter plus the sign or first digit; DigitRun takes the rest.
    Run_ += 2;
    DigitRun();
  }
}

void TFortranHighlighter::PointProc() {
  // A digit after the dot makes this a number such as ".5".
  if (IsDecimalDigit(At(Run_ + 1))) {
    NumberProc();
    return;
  }
  TTokenKind kind = tkSymbol;
  // Otherwise a dotted operator or constant is taken whole; a plain "." becomes a one-character
  // symbol.
  if (const int length = DottedWord(Run_, kind)) {
    TokenKind_ = kind;
    Run_ += length;
    return;
  }
  SymbolProc();
}

void TFortranHighlighter::IdentProc() {
  const int start = Run_;
  // The word ends where ValueSumRun leaves Run_, which is what TextFrom(start) reads; the returned
  // sum, taken modulo kSlots, picks the slot.
  const int sum = ValueSumRun(kIdent, kValues, Keywords().MaxKeywordLength());
  // Find falls back to tkIdentifier when nothing in the slot matches the word.
  TokenKind_ = static_cast<TTokenKind>(Keywords().Find(
      sum % kSlots, TextFrom(start), kValues, tkIdentifier));
}

void TFortranHighlighter::SymbolProc() { CharToken(tkSymbol); }
void TFortranHighlighter::UnknownProc() { CharToken(tkUnknown); }

}  // namespace velmora
