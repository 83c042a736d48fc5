// Object Pascal highlighter, with assembler blocks and property directives.
#include "highlight/CodeHighlighterPas.h"

#include "highlight/CodeCharSet.h"
#include "highlight/CodeKeywordTable.h"

namespace velmora {

namespace {

// Keyword side effects and conditions.
enum : int {
  kfPropertyOnly = 1,  // a keyword only inside a property declaration
  kfD4 = 2,            // a keyword only with D4syntax
  kfAsm = 4,           // opens an assembler block
  kfEnd = 8,           // closes whatever block is open
  kfProperty = 16,     // opens a property declaration
};

// Slot count given to the keyword table along with kValues. IdentKind treats any slot outside 0 to
// kSlots - 1 as no keyword.
constexpr int kSlots = 192;

constexpr TCodeCharValues MakeValues() {
  TCodeCharValues v = CaseFoldedLetterValues();
  v['_'] = 31;
  return v;
}
// The value for "_" is nonzero, but IsLetter's range leaves it out, so keyword sums cover letters
// only.
constexpr TCodeCharValues kValues = MakeValues();

constexpr std::array<bool, 256> kIdent = StandardIdentTable();

// The unsigned subtraction wraps a value of 0 to a huge number, so only values 1 to 26 pass. "_",
// at 31, fails.
bool IsLetter(unsigned char c) { return kValues[c] - 1u < 26u; }

const TCodeKeywordTable& Keywords() {
  // Each tag combines the kf flags. "Implements" needs both a property declaration and D4syntax
  // before it counts as a keyword.
  static const TCodeKeywordTable table(
      {
          {"Absolute", 0}, {"Abstract", 0}, {"And", 0}, {"Array", 0}, {"As", 0},
          {"Asm", kfAsm}, {"Assembler", 0}, {"Automated", 0}, {"Begin", 0}, {"Case", 0},
          {"Cdecl", 0}, {"Class", 0}, {"Const", 0}, {"Constructor", 0}, {"Default", 0},
          {"Destructor", 0}, {"Dispid", 0}, {"Dispinterface", 0}, {"Div", 0}, {"Do", 0},
          {"Downto", 0}, {"Dynamic", 0}, {"Else", 0}, {"End", kfEnd}, {"Except", 0},
          {"Export", 0}, {"Exports", 0}, {"External", 0}, {"Far", 0}, {"File", 0},
          {"Finalization", 0}, {"Finally", 0}, {"For", 0}, {"Forward", 0}, {"Function", 0},
          {"Goto", 0}, {"If", 0}, {"Implementation", 0}, {"In", 0}, {"Inherited", 0},
          {"Initialization", 0}, {"Inline", 0}, {"Interface", 0}, {"Is", 0}, {"Label", 0},
          {"Library", 0}, {"Message", 0}, {"Mod", 0}, {"Near", 0}, {"Nil", 0},
          {"Not", 0}, {"Object", 0}, {"Of", 0}, {"Or", 0}, {"Out", 0},
          {"Override", 0}, {"Packed", 0}, {"Pascal", 0}, {"Private", 0}, {"Procedure", 0},
          {"Program", 0}, {"Property", kfProperty}, {"Protected", 0}, {"Public", 0},
          {"Published", 0}, {"Raise", 0}, {"Record", 0}, {"Register", 0}, {"Repeat", 0},
          {"Resourcestring", 0}, {"Safecall", 0}, {"Set", 0}, {"Shl", 0}, {"Shr", 0},
          {"Stdcall", 0}, {"String", 0}, {"Stringresource", 0}, {"Then", 0},
          {"Threadvar", 0}, {"To", 0}, {"Try", 0}, {"Type", 0}, {"Unit", 0}, {"Until", 0},
          {"Uses", 0}, {"Var", 0}, {"Virtual", 0}, {"While", 0}, {"With", 0}, {"Xor", 0},
          // Directives of property declarations.
          {"Read", kfPropertyOnly}, {"Write", kfPropertyOnly}, {"Index", kfPropertyOnly},
          {"Stored", kfPropertyOnly}, {"Readonly", kfPropertyOnly},
          {"Nodefault", kfPropertyOnly}, {"Writeonly", kfPropertyOnly},
          {"Implements", kfPropertyOnly | kfD4},
          // Words added by later language versions.
          {"overload", kfD4}, {"Reintroduce", kfD4},
      },
      kValues, kSlots, TCodeKeywordTable::cmpValues);
  return table;
}

}  // namespace

TPasHighlighter::TPasHighlighter() {
  AsmAttri_ = MakeAttribute("Assembler");
  CommentAttri_ = MakeAttribute("Comment", fsItalic);
  IdentifierAttri_ = MakeAttribute("Identifier");
  KeyAttri_ = MakeAttribute("Reserved word", fsBold);
  NumberAttri_ = MakeAttribute("Number");
  SpaceAttri_ = MakeAttribute("Space");
  StringAttri_ = MakeAttribute("String");
  SymbolAttri_ = MakeAttribute("Symbol");
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });

  // Indexed by TTokenKind: tkAsm maps to AsmAttri_, tkNull to nullptr, and tkUnknown shares
  // SymbolAttri_, so unknown characters draw as symbols.
  KindAttri_ = {AsmAttri_,   CommentAttri_, IdentifierAttri_, KeyAttri_,    nullptr,
                NumberAttri_, SpaceAttri_,  StringAttri_,     SymbolAttri_, SymbolAttri_};
  MakeProcTable();
  Range_ = rsNormal;
  SetDefaultFilter(kFilter);
}

void TPasHighlighter::MakeProcTable() {
  FillProcTable([](unsigned char c) -> TProc {
    if (IsDecimalDigit(c)) return &TPasHighlighter::NumberProc;
    if (IsLetter(c) || c == '_') return &TPasHighlighter::IdentProc;
    // "|" and every byte from 127 up become one-character unknown tokens.
    if (c == '|' || c >= 127) return &TPasHighlighter::UnknownProc;
    return &TPasHighlighter::SymbolProc;
  });
  Procs_['#'] = &TPasHighlighter::AsciiCharProc;
  Procs_['$'] = &TPasHighlighter::IntegerProc;
  Procs_['\''] = &TPasHighlighter::StringProc;
  Procs_['('] = &TPasHighlighter::RoundOpenProc;
  Procs_['.'] = &TPasHighlighter::PointProc;
  Procs_['/'] = &TPasHighlighter::SlashProc;
  // ":" and ">" share one proc, which takes ":=" and ">=" as two-character symbols.
  Procs_[':'] = &TPasHighlighter::ColonOrGreaterProc;
  Procs_['>'] = &TPasHighlighter::ColonOrGreaterProc;
  Procs_[';'] = &TPasHighlighter::SemicolonProc;
  Procs_['<'] = &TPasHighlighter::LowerProc;
  Procs_['@'] = &TPasHighlighter::AddressOpProc;
  Procs_['{'] = &TPasHighlighter::BraceOpenProc;
}

TCodeHighlighterAttributes* TPasHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return IdentifierAttri_;
    case arKeyword: return KeyAttri_;
    case arString: return StringAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

void TPasHighlighter::SetRangeState(TCodeRangeState value) {
  // Only 0 to 6 (rsNormal to rsProperty) are kept. Anything else resets to rsNormal.
  Range_ = value >= rsNormal && value <= rsProperty ? static_cast<TRangeState>(value) : rsNormal;
}

void TPasHighlighter::NextToken() {
  // Cleared for every token, so only the "asm" keyword token itself carries the flag.
  AsmStart_ = false;
  TokenPos_ = Run_;
  // Only the comment ranges bypass the proc table. rsAsm and rsProperty scan normally and only
  // change how IdentKind and TokenKind behave.
  switch (Range_) {
    case rsAnsi:
    case rsAnsiAsm: AnsiProc(); break;
    case rsBor:
    case rsBorAsm: BorProc(); break;
    default: (this->*Procs_[Cur()])();
  }
}

// A comment continued from an earlier token or line.
void TPasHighlighter::AnsiProc() {
  // A NUL or line break inside a comment becomes its own token with Range_ unchanged, so the
  // comment resumes on the next line.
  switch (Cur()) {
    case 0: NullProc(); return;
    case '\n': LFProc(); return;
    case '\r': CRProc(); return;
  }
  TokenKind_ = tkComment;
  AnsiBody();
}

void TPasHighlighter::AnsiBody() {
  // A comment opened inside an assembler block returns to rsAsm when "*)" closes it.
  if (RunPastPair('*', ')')) Range_ = Range_ == rsAnsiAsm ? rsAsm : rsNormal;
}

void TPasHighlighter::BorProc() {
  switch (Cur()) {
    case 0: NullProc(); return;
    case '\n': LFProc(); return;
    case '\r': CRProc(); return;
  }
  TokenKind_ = tkComment;
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    ++Run_;
    if (c == '}') {
      // As with "*)", a comment opened inside assembler goes back to rsAsm.
      Range_ = Range_ == rsBorAsm ? rsAsm : rsNormal;
      return;
    }
  }
}

void TPasHighlighter::BraceOpenProc() {
  // BorProc's loop consumes the "{" itself as comment text.
  Range_ = Range_ == rsAsm ? rsBorAsm : rsBor;
  BorProc();
}

void TPasHighlighter::RoundOpenProc() {
  // "(*" opens a comment. Otherwise "(" is a symbol, and "(." is taken as one two-character
  // symbol.
  if (At(Run_ + 1) == '*') {
    Run_ += 2;
    Range_ = Range_ == rsAsm ? rsAnsiAsm : rsAnsi;
    TokenKind_ = tkComment;
    AnsiBody();
    return;
  }
  TokenKind_ = tkSymbol;
  ++Run_;
  if (Cur() == '.') ++Run_;
}

void TPasHighlighter::NullProc() { NulToken(tkUnknown); }

void TPasHighlighter::AsciiCharProc() {
  // "#13" is a character constant: "#" and then its decimal digits, shown as a string.
  TokenKind_ = tkString;
  ++Run_;
  DigitRun();
}

void TPasHighlighter::IntegerProc() {
  // "$FF" is a hexadecimal number: "$" and then its hex digits.
  TokenKind_ = tkNumber;
  ++Run_;
  HexDigitRun();
}

void TPasHighlighter::StringProc() {
  TokenKind_ = tkString;
  ++Run_;
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    ++Run_;
    if (c == '\'') {
      if (Cur() != '\'') return;
      // In 'it''s' the doubled quote is skipped and scanning continues. A string left open ends at
      // the line end without setting a range.
      ++Run_;  // a doubled quote stands for one quote inside the string
    }
  }
}

void TPasHighlighter::PointProc() {
  TokenKind_ = tkSymbol;
  ++Run_;
  // ".)" and ".." are taken as two-character symbols.
  if (Cur() == ')' || Cur() == '.') ++Run_;
}

void TPasHighlighter::SlashProc() {
  ++Run_;
  if (Cur() != '/') {
    TokenKind_ = tkSymbol;
    return;
  }
  TokenKind_ = tkComment;
  // "//" runs to the line end. A single "/" is a symbol.
  RunToLineEnd();
}

void TPasHighlighter::NumberProc() {
  TokenKind_ = tkNumber;
  ++Run_;
  for (;;) {
    const unsigned char c = Cur();
    // Digits, "e", "E" and "." are accepted in any order after the first digit.
    if (IsDecimalDigit(c) || c == 'E' || c == 'e') {
      ++Run_;
    } else if (c == '.') {
      // For "1..9", the token stops at "1", PointProc then takes "..", and "9" is a new number.
      if (At(Run_ + 1) == '.') return;  // a range "1..9"
      ++Run_;
    } else {
      return;
    }
  }
}

void TPasHighlighter::ColonOrGreaterProc() {
  TokenKind_ = tkSymbol;
  ++Run_;
  if (Cur() == '=') ++Run_;
}

void TPasHighlighter::SemicolonProc() {
  TokenKind_ = tkSymbol;
  ++Run_;
  // The ";" ends a property declaration, so directive words stop being keywords after it.
  if (Range_ == rsProperty) Range_ = rsNormal;
}

void TPasHighlighter::LowerProc() {
  TokenKind_ = tkSymbol;
  ++Run_;
  // "<=" and "<>" are taken as two-character symbols.
  if (Cur() == '=' || Cur() == '>') ++Run_;
}

void TPasHighlighter::AddressOpProc() {
  TokenKind_ = tkSymbol;
  ++Run_;
  if (Cur() == '@') ++Run_;
}

void TPasHighlighter::UnknownProc() { CharToken(tkUnknown); }
void TPasHighlighter::SymbolProc() { CharToken(tkSymbol); }

void TPasHighlighter::IdentProc() {
  // IdentKind may change Range_. The loop that follows then extends the token over the whole name.
  TokenKind_ = IdentKind();
  while (kIdent[Cur()]) ++Run_;
}

// Keywords are compared over the leading letters plus one following digit or
// "_", so that "begin2" and "begin_" miss every keyword.
TPasHighlighter::TTokenKind TPasHighlighter::IdentKind() {
  int pos = Run_;
  while (IsLetter(At(pos))) ++pos;
  // The slot is computed from the letters only. Any trailing digit or "_" is added before Find
  // compares the text.
  const int sum = Keywords().SlotOf(TextFrom(Run_, pos));
  if (IsDecimalDigit(At(pos)) || At(pos) == '_') ++pos;
  // A slot outside the table counts as no keyword.
  if (sum < 0 || sum >= kSlots) return tkIdentifier;
  const int tag = Keywords().Find(sum, TextFrom(Run_, pos));
  if (tag < 0) return tkIdentifier;
  // Outside a property declaration, a word like "Read" or "Write" is a plain identifier.
  if ((tag & kfPropertyOnly) && Range_ != rsProperty) return tkIdentifier;
  if ((tag & kfD4) && !D4syntax_) return tkIdentifier;
  // Range changes happen only once the word is accepted as a keyword. "asm" also sets AsmStart_,
  // so TokenKind shows that keyword as a key rather than as assembler.
  if (tag & kfAsm) {
    Range_ = rsAsm;
    AsmStart_ = true;
  } else if (tag & kfEnd) {
    // "end" closes an assembler block or a property declaration alike.
    Range_ = rsNormal;
  } else if (tag & kfProperty) {
    Range_ = rsProperty;
  }
  return tkKey;
}

}  // namespace velmora
