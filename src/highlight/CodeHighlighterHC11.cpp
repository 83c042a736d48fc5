// 68HC11 assembler highlighter: label, mnemonic, operand and remark fields.
#include "highlight/CodeHighlighterHC11.h"

#include "highlight/CodeHighlighterHashEntries.h"

namespace velmora {

namespace {

// The flags sit above the low byte, so one tag carries the token kind in kKindMask plus the flags.
enum : int {
  kfInherent = 0x100,  // the mnemonic takes no operand
  kfSplit = 0x200,     // the accumulator may follow as a word of its own ("LDA A #1")
};
constexpr int kKindMask = 0xFF;
// A power of two, so masking with kBuckets - 1 keeps every hash within 0..255.
constexpr int kBuckets = 256;

// "." is a word byte so that directives such as "DC.B" are scanned as one word.
constexpr std::array<bool, 256> MakeIdentTable() {
  std::array<bool, 256> t{};
  for (int c = '0'; c <= '9'; ++c) t[c] = true;
  for (int c = 'A'; c <= 'Z'; ++c) t[c] = true;
  for (int c = 'a'; c <= 'z'; ++c) t[c] = true;
  t['_'] = true;
  t['.'] = true;
  return t;
}
constexpr std::array<bool, 256> kIdent = MakeIdentTable();

// Mnemonics and directives compare without regard to letter case.
constexpr TCodeCharValues kValues = UpperCaseValues(kIdent);

// Keywords and scanned words go through the same case-folded values, so a word gets the same
// bucket in any letter case.
int Hash(int h, unsigned char c) { return (h * 5 + kValues[c]) & (kBuckets - 1); }

const TCodeHashEntryList& Keywords() {
  // Built once on the first call; each word is stored with its hash and its kind combined with any
  // flags.
  static const TCodeHashEntryList list = [] {
    using K = THC11Highlighter;
    // Mnemonics that take no operand: anything after them is a remark.
    static const char* const kInherent[] = {
        "ABA",  "ABX",  "ABY",  "ASLA", "ASLB", "ASLD", "ASRA", "ASRB", "CBA",  "CLC",
        "CLI",  "CLRA", "CLRB", "CLV",  "COMA", "COMB", "DAA",  "DECA", "DECB", "DES",
        "DEX",  "DEY",  "FDIV", "IDIV", "INCA", "INCB", "INS",  "INX",  "INY",  "LSLA",
        "LSLB", "LSLD", "LSRA", "LSRB", "LSRD", "MUL",  "NEGA", "NEGB", "NOP",  "PSHA",
        "PSHB", "PSHX", "PSHY", "PULA", "PULB", "PULX", "PULY", "ROLA", "ROLB", "RORA",
        "RORB", "RTI",  "RTS",  "SBA",  "SEC",  "SEI",  "SEV",  "STOP", "SWI",  "TAB",
        "TAP",  "TBA",  "TEST", "TPA",  "TSTA", "TSTB", "TSX",  "TSY",  "TXS",  "TYS",
        "WAI",  "XGDX", "XGDY",
    };
    static const char* const kWithOperand[] = {
        "ADCA", "ADCB", "ADDA", "ADDB", "ADDD", "ANDA", "ANDB", "ASL",   "ASR",   "BCC",
        "BCLR", "BCS",  "BEQ",  "BGE",  "BGT",  "BHI",  "BHS",  "BITA",  "BITB",  "BLE",
        "BLO",  "BLS",  "BLT",  "BMI",  "BNE",  "BPL",  "BRA",  "BRCLR", "BRN",   "BRSET",
        "BSET", "BSR",  "BVC",  "BVS",  "CLR",  "CMPA", "CMPB", "COM",   "CPD",   "CPX",
        "CPY",  "DEC",  "EORA", "EORB", "INC",  "JMP",  "JSR",  "LDAA",  "LDAB",  "LDD",
        "LDS",  "LDX",  "LDY",  "LSL",  "LSR",  "NEG",  "ORAA", "ORAB",  "ROL",   "ROR",
        "SBCA", "SBCB", "STAA", "STAB", "STD",  "STS",  "STX",  "STY",   "SUBA",  "SUBB",
        "SUBD", "TST",
    };
    // The older spelling with the accumulator apart from the mnemonic.
    static const char* const kSplit[] = {"ADD", "LDA", "STA", "SUB"};
    static const char* const kDirectives[] = {
        "BSZ",   "DB",     "DC.B",  "DC.W",   "DS",    "DS.B",    "DS.W",   "DW",
        "ELSE",  "END",    "ENDIF", "ENDM",   "EQU",   "FCB",     "FCC",    "FDB",
        "FILL",  "IF",     "IFDEF", "IFNDEF", "INCLUDE", "LIST",  "MACRO",  "NAM",
        "NOLIST", "OPT",   "ORG",   "PAGE",   "RMB",   "SECTION", "SET",    "SPC",
        "TTL",   "XDEF",   "XREF",  "ZMB",
    };
    TCodeHashEntryList l;
    auto add = [&l](const char* word, int kind) {
      int h = 0;
      for (const char* c = word; *c; ++c) h = Hash(h, static_cast<unsigned char>(*c));
      l.AddEntry(h, std::make_unique<TCodeHashEntry>(word, kind));
    };
    for (const char* w : kInherent) add(w, static_cast<int>(K::tkKey) | kfInherent);
    for (const char* w : kWithOperand) add(w, K::tkKey);
    for (const char* w : kSplit) add(w, static_cast<int>(K::tkKey) | kfSplit);
    for (const char* w : kDirectives) add(w, K::tkDirective);
    return l;
  }();
  return list;
}

}  // namespace

THC11Highlighter::THC11Highlighter() {
  CommentAttri_ = MakeAttribute("Comment", fsItalic);
  IdentifierAttri_ = MakeAttribute("Identifier");
  InvalidAttri_ = MakeAttribute("Illegal char");
  KeyAttri_ = MakeAttribute("Reserved word", fsBold);
  NumberAttri_ = MakeAttribute("Number");
  SpaceAttri_ = MakeAttribute("Space");
  StringAttri_ = MakeAttribute("String");
  SymbolAttri_ = MakeAttribute("Symbol");
  PreprocessorAttri_ = MakeAttribute("Preprocessor");
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });

  // The same attribute is reused for both comment-style and preprocessor-style entries; the
  // nullptr slot is the kind that has no attribute.
  KindAttri_ = {CommentAttri_, IdentifierAttri_, InvalidAttri_, KeyAttri_,    nullptr,
                NumberAttri_,  SpaceAttri_,      StringAttri_,  SymbolAttri_, PreprocessorAttri_};
  MakeProcTable();
  SetDefaultFilter("68HC11 Assembler files (*.hc11,*.asm,*.asc)|*.HC11;*.ASM;*.ASC");
}

void THC11Highlighter::MakeProcTable() {
  FillProcTable([](unsigned char c) -> TProc {
    // Digits are tested before kIdent, which includes them, so no word can start with a digit.
    if (IsDecimalDigit(c)) return &THC11Highlighter::NumberProc;
    if (kIdent[c]) return &THC11Highlighter::IdentProc;
    // The backquote and bytes 127 and up are invalid tokens; any other byte left over is a symbol.
    if (c >= 127 || c == '`') return &THC11Highlighter::InvalidProc;
    return &THC11Highlighter::SymbolProc;
  });
  Procs_['"'] = &THC11Highlighter::StringProc;
  Procs_['\''] = &THC11Highlighter::StringProc;
  Procs_['$'] = &THC11Highlighter::HexProc;
  Procs_['%'] = &THC11Highlighter::BinaryProc;
  Procs_['@'] = &THC11Highlighter::OctalProc;
  // "*" is tested against the current field in StarProc, so it may start a comment or act as a
  // symbol.
  Procs_['*'] = &THC11Highlighter::StarProc;
  Procs_[';'] = &THC11Highlighter::CommentProc;
}

// Adds "." so that the reported set agrees with kIdent.
TCharSet THC11Highlighter::IdentifierCharSet() const { return IdentifierChars() | CharSetOf("."); }

TCodeHighlighterAttributes* THC11Highlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return IdentifierAttri_;
    case arKeyword: return KeyAttri_;
    case arString: return StringAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

// Every line starts in the label field with no operand and no split pending; the base starts the
// line afterwards.
void THC11Highlighter::StartLine(std::string_view line, int lineNumber) {
  Field_ = fdLabel;
  OperandSeen_ = false;
  SplitPending_ = false;
  TCodeScanHighlighter::StartLine(line, lineNumber);
}

void THC11Highlighter::NextToken() {
  TokenPos_ = Run_;
  // Keeps the field in force before the token, because IdentProc may change Field_ while it scans.
  const TField before = Field_;
  // In the remark field every non-blank byte starts a comment to the line end, even without ";".
  if (Field_ == fdRemark && !IsSpace(Cur()) && !IsLineBreakOrNul(Cur()))
    CommentProc();
  else
    (this->*Procs_[Cur()])();
  AfterToken(before);
}

// Blanks separate the fields: a label ends at the first blank, and after the
// operand the rest of the line is a remark, as after a mnemonic without one.
void THC11Highlighter::AfterToken(TField before) {
  // Example: for "LOOP LDAA #1 x", "LOOP" is the label, the blank moves to the opcode field,
  // "LDAA" moves to the operand field, "#" sets OperandSeen_, the blank after "1" moves to the
  // remark field, and "x" becomes a comment.
  switch (TokenKind_) {
    case tkSpace:
      // A blank in the operand field before any operand, as in "LDA A", leaves the field
      // unchanged.
      if (Field_ == fdLabel) Field_ = fdOpcode;
      else if (Field_ == fdOperand && OperandSeen_) Field_ = fdRemark;
      break;
    case tkNull:
    case tkComment: break;
    default:
      if (before == fdOpcode) {
        // If the opcode token was not a word, such as a symbol, the field moves on here instead.
        if (Field_ == fdOpcode) Field_ = fdOperand;  // a mnemonic has set the field itself
      } else if (before == fdOperand) {
        // "A" or "B" after a split mnemonic still leaves the operand to come.
        const bool accumulator = SplitPending_ && TokenKind_ == tkIdentifier && TokenLength() == 1 &&
                                 (kValues[At(TokenPos_)] == 'A' || kValues[At(TokenPos_)] == 'B');
        SplitPending_ = false;
        if (!accumulator) OperandSeen_ = true;
      }
  }
}

void THC11Highlighter::NullProc() { NulToken(tkInvalid); }

void THC11Highlighter::CommentProc() {
  TokenKind_ = tkComment;
  RunToLineEnd();
}

void THC11Highlighter::StarProc() {
  // In the label or opcode field "*" comments out the rest of the line, so a line that starts with
  // "*" is a comment line; only in the operand field is it a symbol.
  if (Field_ != fdOperand) {
    CommentProc();
    return;
  }
  TokenKind_ = tkSymbol;
  ++Run_;
}

void THC11Highlighter::StringProc() {
  TokenKind_ = tkString;
  // The same quote byte that opened the string has to close it.
  const unsigned char quote = Cur();
  ++Run_;
  RunPast(quote);
}

void THC11Highlighter::NumberProc() {
  TokenKind_ = tkNumber;
  ++Run_;
  DigitRun();
}

// "$", "%" and "@" alone are operators.
void THC11Highlighter::HexProc() {
  ++Run_;
  // Example: "$1F" is a number, while "$" followed by a non-hex byte is a one-byte symbol, since
  // HexDigitRun then takes nothing.
  TokenKind_ = IsHexDigit(Cur()) ? tkNumber : tkSymbol;
  HexDigitRun();
}

void THC11Highlighter::BinaryProc() {
  ++Run_;
  // Only 0 and 1 follow "%"; "%2" is a symbol "%" followed by the number "2".
  TokenKind_ = Cur() == '0' || Cur() == '1' ? tkNumber : tkSymbol;
  while (Cur() == '0' || Cur() == '1') ++Run_;
}

void THC11Highlighter::OctalProc() {
  ++Run_;
  // Only 0 to 7 follow "@"; "@8" is a symbol "@" followed by the number "8".
  TokenKind_ = Cur() >= '0' && Cur() <= '7' ? tkNumber : tkSymbol;
  while (Cur() >= '0' && Cur() <= '7') ++Run_;
}

// Only the opcode field holds mnemonics and directives; a label or an operand
// that happens to spell one ("TEST", "END") is a name.
void THC11Highlighter::IdentProc() {
  const int start = Run_;
  int h = 0;
  while (kIdent[Cur()]) h = Hash(h, At(Run_++));
  TokenKind_ = tkIdentifier;
  if (Field_ != fdOpcode) return;
  // Compares through kValues, so letter case is ignored; -1 means the word is not in the list.
  const int tag = Keywords().Find(h, TextFrom(start),
                                  kValues, -1);
  // Any word in the opcode field moves the scan to the operand field, even one not in the list.
  Field_ = fdOperand;
  if (tag < 0) return;
  TokenKind_ = static_cast<TTokenKind>(tag & kKindMask);
  // A mnemonic without an operand, such as "NOP", sends the rest of the line to the remark field.
  if (tag & kfInherent) Field_ = fdRemark;
  // Cleared for every other word, so only ADD, LDA, STA and SUB allow a separate accumulator.
  SplitPending_ = (tag & kfSplit) != 0;
}

void THC11Highlighter::InvalidProc() { CharToken(tkInvalid); }
void THC11Highlighter::SymbolProc() { CharToken(tkSymbol); }

}  // namespace velmora
