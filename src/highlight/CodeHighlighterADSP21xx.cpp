// ADSP-21xx DSP assembler highlighter: instructions, registers, conditions and
// brace or C comments that run over several lines.
#include "highlight/CodeHighlighterADSP21xx.h"

#include "highlight/CodeCharSet.h"
#include "highlight/CodeHighlighterHashEntries.h"

namespace velmora {

namespace {

// Bucket count that AddWordsBySum in Keywords and SumBucket in IdentProc both receive; a word is
// found only if both sides use the same count and the same kValues.
constexpr int kSlots = 192;

// Characters that may continue a name; MakeProcTable, PointProc and IdentProc all read it.
constexpr std::array<bool, 256> kIdent = StandardIdentTable();

// Letter case is ignored; "." leads the directives.
constexpr TCodeCharValues MakeValues() {
  TCodeCharValues v = UpperCaseValues(kIdent);
  // Giving the dot a value lets directive words such as ".MODULE" be hashed and compared with
  // their leading dot. IdentProc includes that dot in the word when PointProc hands it over.
  v['.'] = '.';
  return v;
}
constexpr TCodeCharValues kValues = MakeValues();

const TCodeHashEntryList& Keywords() {
  // Built on the first call as a function-local static, then shared by every instance of the
  // highlighter.
  static const TCodeHashEntryList list = [] {
    using K = TADSP21xxHighlighter;
    // The directives keep their dot because the word IdentProc looks up starts at the dot.
    static const char* const kKeys[] = {
        "ABS", "AND", "ASHIFT", "BY", "CALL", "CLRBIT", "DIS", "DIVQ", "DIVS", "DM", "DO", "ENA",
        "EXP", "EXPADJ", "HI", "HIX", "IDLE", "IF", "IO", "JUMP", "LO", "LSHIFT", "MODIFY",
        "NONE", "NOP", "NORM", "NOT", "OF", "OR", "PASS", "PM", "POP", "PUSH", "RESET", "RND",
        "RTI", "RTS", "SAT", "SET", "SETBIT", "SS", "SU", "US", "UU", "TGLBIT", "TOGGLE",
        "TSTBIT", "UNTIL", "XOR", "STS", "LOOP", "PC", "STATUS", "BIT_REV", "AV_LATCH", "AR_SAT",
        "M_MODE", "TIMER", "G_MODE", "SEC_REG", "INTS", "C", "CI", ".LIST", ".MODULE", ".ENDMOD",
        ".VAR", ".INIT", ".INIT24", ".PORT", ".CONST", ".ENTRY", ".EXTERNAL", ".GLOBAL",
        ".INCLUDE", ".LOCAL", ".MACRO", ".ENDMACRO", ".NEWPAGE", ".PAGE", ".DMSEG", ".PMSEG",
        ".ENDSEG", ".ALIGN", ".SECTION", ".PREVIOUS", "RAM", "ROM", "DATA", "CODE", "SEG",
        "BOOT", "STATIC", "CIRC", ".NOLIST", "DEFINE",
    };
    static const char* const kRegisters[] = {
        "AX0", "AX1", "AY0", "AY1", "AR", "AF", "MX0", "MX1", "MY0", "MY1", "MR0", "MR1", "MR2",
        "MR", "MF", "SI", "SE", "SB", "SR0", "SR1", "SR", "I0", "I1", "I2", "I3", "I4", "I5",
        "I6", "I7", "M0", "M1", "M2", "M3", "M4", "M5", "M6", "M7", "L0", "L1", "L2", "L3", "L4",
        "L5", "L6", "L7", "ASTAT", "MSTAT", "SSTAT", "IMASK", "ICNTL", "IFC", "CNTR", "OWRCNTR",
        "RX0", "RX1", "TX0", "TX1", "PX", "TOPPCSTACK", "DMOVLAY", "PMOVLAY", "FL0", "FL1",
        "FL2", "FLAG_OUT", "SPORT0", "SPORT1",
    };
    static const char* const kConditions[] = {
        "EQ", "NE", "GT", "GE", "LT", "LE", "NEG", "POS", "AV", "AC", "MV", "CE", "FOREVER",
        "TRUE", "SWCOND", "FLAG_IN",
    };
    TCodeHashEntryList l;
    // All three lists share one table. The kind stored with a word is what Find returns for it,
    // which IdentProc turns into the token kind.
    AddWordsBySum(l, kKeys, K::tkKey, kValues, kSlots);
    AddWordsBySum(l, kRegisters, K::tkRegister, kValues, kSlots);
    AddWordsBySum(l, kConditions, K::tkCondition, kValues, kSlots);
    return l;
  }();
  return list;
}

}  // namespace

TADSP21xxHighlighter::TADSP21xxHighlighter() {
  CommentAttri_ = MakeAttribute("Comment", fsItalic, clTeal);
  IdentifierAttri_ = MakeAttribute("Identifier");
  KeyAttri_ = MakeAttribute("Reserved word", fsBold);
  NumberAttri_ = MakeAttribute("Number", 0, clOlive);
  RegisterAttri_ = MakeAttribute("Register", 0, clBlue);
  ConditionAttri_ = MakeAttribute("Condition", 0, clFuchsia);
  SpaceAttri_ = MakeAttribute("Space");
  SymbolAttri_ = MakeAttribute("Symbol");
  StringAttri_ = MakeAttribute("String");
  // Created even though the tkNull slot of KindAttri_ below is empty.
  NullAttri_ = MakeAttribute("Null");
  UnknownAttri_ = MakeAttribute("Unknown word");
  // The callback forwards an attribute's change to AttributesChanged. It is connected after every
  // attribute above has been made.
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });

  // Indexed by TTokenKind, so the order must follow the enum. Index 9 is tkNull and has no
  // attribute.
  KindAttri_ = {CommentAttri_, IdentifierAttri_, KeyAttri_,    NumberAttri_, RegisterAttri_, ConditionAttri_,
                SpaceAttri_,   SymbolAttri_,     StringAttri_, nullptr,      UnknownAttri_};
  MakeProcTable();
  Range_ = rsNormal;
  SetDefaultFilter("DSP files (*.dsp,*.inc)|*.DSP;*.INC");
}

void TADSP21xxHighlighter::MakeProcTable() {
  // The default handler for every byte is set first, and the overrides below replace it. Running
  // FillProcTable after them would undo them.
  FillProcTable([](unsigned char c) -> TProc {
    if (IsDecimalDigit(c)) return &TADSP21xxHighlighter::NumberProc;
    if (kIdent[c]) return &TADSP21xxHighlighter::IdentProc;
    // Bytes of 127 and above that are not name characters become single unknown tokens.
    if (c >= 127) return &TADSP21xxHighlighter::UnknownProc;
    return &TADSP21xxHighlighter::SymbolProc;
  });
  Procs_['"'] = &TADSP21xxHighlighter::StringProc;
  Procs_['\''] = &TADSP21xxHighlighter::StringProc;
  Procs_['.'] = &TADSP21xxHighlighter::PointProc;
  Procs_['/'] = &TADSP21xxHighlighter::SlashProc;
  // "{" starts a brace comment; "}" itself has no handler of its own and is a plain symbol.
  Procs_['{'] = &TADSP21xxHighlighter::BraceOpenProc;
}

TCodeHighlighterAttributes* TADSP21xxHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return IdentifierAttri_;
    case arKeyword: return KeyAttri_;
    case arString: return StringAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

void TADSP21xxHighlighter::SetRangeState(TCodeRangeState value) {
  // Values outside the enum fall back to rsNormal, so a stored state of 5 restarts the line in
  // normal mode instead of in an unknown mode.
  Range_ = value >= rsNormal && value <= rsCComment ? static_cast<TRangeState>(value) : rsNormal;
}

void TADSP21xxHighlighter::NextToken() {
  TokenPos_ = Run_;
  // At a line break or NUL, the table's handler runs even inside a comment. The line end then gets
  // its own token while Range_ stays set, and the comment resumes on the next line.
  if (Range_ == rsNormal || IsLineBreakOrNul(Cur())) {
    (this->*Procs_[Cur()])();
    return;
  }
  // A comment carried over from an earlier line is scanned up to its close or the line end as one
  // comment token.
  TokenKind_ = tkComment;
  if (Range_ == rsBraceComment)
    BraceCommentBody();
  else
    CCommentBody();
}

// Consumes up to and including the first "}" and resets Range_ there. At a line break or NUL it
// stops before that character and leaves Range_ at rsBraceComment. For "{ a } b", the token is "{
// a }".
void TADSP21xxHighlighter::BraceCommentBody() {
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    // Advancing before the test makes the closing "}" part of the comment token.
    ++Run_;
    if (c == '}') {
      Range_ = rsNormal;
      return;
    }
  }
}

void TADSP21xxHighlighter::CCommentBody() {
  if (RunPastPair('*', '/')) Range_ = rsNormal;
}

void TADSP21xxHighlighter::BraceOpenProc() {
  TokenKind_ = tkComment;
  // Range_ is set before the body is scanned, so a "{" with no "}" on this line carries over.
  Range_ = rsBraceComment;
  ++Run_;
  BraceCommentBody();
}

void TADSP21xxHighlighter::SlashProc() {
  const unsigned char next = At(Run_ + 1);
  if (next == '*') {
    TokenKind_ = tkComment;
    Range_ = rsCComment;
    Run_ += 2;
    CCommentBody();
  } else if (next == '/') {
    TokenKind_ = tkComment;
    // A "//" comment sets no range state, so it never carries past the line end.
    RunToLineEnd();
  } else {
    SymbolProc();
  }
}

void TADSP21xxHighlighter::NullProc() { NulToken(tkUnknown); }

void TADSP21xxHighlighter::StringProc() {
  TokenKind_ = tkString;
  // The opening quote is remembered so that only the same character ends the string. A '"' inside
  // '...' does not end it.
  const unsigned char quote = Cur();
  ++Run_;
  RunPast(quote);
}

// Decimal and fractional constants ("0.5r"), and "0x" hexadecimal.
void TADSP21xxHighlighter::NumberProc() {
  TokenKind_ = tkNumber;
  if (HexPrefixRun()) return;
  DecimalNumberRun();
  // A trailing "r" or "R" joins the number, as in "0.5r". It is added only after the decimal run,
  // not after a hex prefix run.
  if (Cur() == 'r' || Cur() == 'R') ++Run_;
}

// ".MODULE" and the other directives, ".5r", or a lone dot; a dot right
// after a name ("coeffs.dat") does not start a directive.
void TADSP21xxHighlighter::PointProc() {
  // Run_ == 0 guards the read before the line start. For "coeffs.dat", the dot follows "s", a name
  // character, so it is not a directive, and "d" is no digit, so the dot becomes a symbol.
  if (IsAsciiLetter(At(Run_ + 1)) && (Run_ == 0 || !kIdent[At(Run_ - 1)]))
    IdentProc();
  else if (IsDecimalDigit(At(Run_ + 1)))
    NumberProc();
  else
    SymbolProc();
}

void TADSP21xxHighlighter::IdentProc() {
  const int start = Run_;
  // The first character is taken without a test because the handler table or PointProc has already
  // chosen it.
  ++Run_;
  while (kIdent[Cur()]) ++Run_;
  // H#1F, B#0101 and O#17: hexadecimal, binary and octal constants.
  if (Run_ - start == 1 && Cur() == '#') {
    // Only a word one character long followed by "#" is tried as a radix prefix. The letter is
    // read through kValues, the table that ignores letter case.
    const unsigned char radix = kValues[At(start)];
    auto isDigit = [radix](unsigned char c) {
      switch (radix) {
        case 'H': return IsHexDigit(c);
        case 'B': return c == '0' || c == '1';
        case 'O': return c >= '0' && c <= '7';
        // Any other letter, as in "X#12", accepts no digit, and the word falls through to the
        // keyword lookup.
        default: return false;
      }
    };
    // At least one valid digit must follow "#". "H#" or "B#2" leaves a one-letter identifier
    // followed by a "#" symbol.
    if (isDigit(At(Run_ + 1))) {
      TokenKind_ = tkNumber;
      ++Run_;
      while (isDigit(Cur())) ++Run_;
      return;
    }
  }
  // The word runs from start, so a directive keeps its leading dot.
  const std::string_view word = TextFrom(start);
  const int bucket = SumBucket(Keywords(), word, kValues, kSlots);
  // A word found in none of the lists becomes tkIdentifier.
  TokenKind_ = static_cast<TTokenKind>(Keywords().Find(bucket, word, kValues, tkIdentifier));
}

void TADSP21xxHighlighter::SymbolProc() { CharToken(tkSymbol); }
void TADSP21xxHighlighter::UnknownProc() { CharToken(tkUnknown); }

}  // namespace velmora
