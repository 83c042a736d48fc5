// Visual Basic highlighter: comments, strings, date literals, numbers and keywords.
#include "highlight/CodeHighlighterVB.h"

#include "highlight/CodeCharSet.h"
#include "highlight/CodeKeywordTable.h"

namespace velmora {

namespace {

// Keywords() attaches this tag to "Rem" only; IdentProc compares the Find result with it to turn
// the rest of the line into a comment, while every other keyword carries tag 0.
enum : int { kfRem = 1 };  // the word starts a comment that runs to the line end

// Slot count handed to the keyword table with kValues; SlotOf gives a word the sum of its letter
// values, so the letter order below must keep every keyword's sum under this count.
constexpr int kSlots = 134;

// The letters in the order of their values 1 to 26, case ignored; picked so
// that every keyword sums below the slot count and few words share a slot.
constexpr char kLetterOrder[] = "werxmcuonbhsqzjpfaditglkyv";

// Gives the letter at position i the value i + 1 in both cases and leaves every other byte 0; for
// example 'w' and 'W' get 1, 'v' gets 26, and "If" sums 20 + 17 = 37.
constexpr TCodeCharValues MakeValues() {
  TCodeCharValues v{};
  for (int i = 0; i < 26; ++i) {
    const int c = kLetterOrder[i];
    v[c] = static_cast<std::uint8_t>(i + 1);
    // kLetterOrder holds only lower-case ASCII letters, so this offset lands on the matching
    // capital.
    v[c - 'a' + 'A'] = static_cast<std::uint8_t>(i + 1);
  }
  return v;
}
constexpr TCodeCharValues kValues = MakeValues();

// Marks the bytes that may continue a name; MakeProcTable uses it to send a first byte to
// IdentProc, and IdentProc uses it to extend a word past its letters.
constexpr std::array<bool, 256> kIdent = StandardIdentTable();

bool IsLetter(unsigned char c) { return kValues[c] != 0; }

const TCodeKeywordTable& Keywords() {
  // Built once, on the first call; Find returns a word's tag, so 0 marks an ordinary keyword and
  // kfRem the comment word.
  static const TCodeKeywordTable table(
      {
          {"AddressOf", 0}, {"And", 0}, {"Any", 0}, {"Append", 0}, {"As", 0}, {"Base", 0},
          {"Binary", 0}, {"Boolean", 0}, {"ByRef", 0}, {"Byte", 0}, {"ByVal", 0}, {"Call", 0},
          {"Case", 0}, {"CBool", 0}, {"CByte", 0}, {"CCur", 0}, {"CDate", 0}, {"CDbl", 0},
          {"CDec", 0}, {"CInt", 0}, {"CLng", 0}, {"CSng", 0}, {"CStr", 0}, {"CVar", 0},
          {"CVErr", 0}, {"Close", 0}, {"Compare", 0}, {"Const", 0}, {"Currency", 0}, {"Date", 0},
          {"Decimal", 0}, {"Declare", 0}, {"DefBool", 0}, {"DefByte", 0}, {"DefCur", 0},
          {"DefDate", 0}, {"DefDbl", 0}, {"DefDec", 0}, {"DefInt", 0}, {"DefLng", 0},
          {"DefObj", 0}, {"DefSng", 0}, {"DefStr", 0}, {"DefVar", 0}, {"Dim", 0}, {"Do", 0},
          {"DoEvents", 0}, {"Double", 0}, {"Each", 0}, {"Else", 0}, {"ElseIf", 0}, {"Empty", 0},
          {"End", 0}, {"Enum", 0}, {"Eqv", 0}, {"Erase", 0}, {"Error", 0}, {"Event", 0},
          {"Exit", 0}, {"Explicit", 0}, {"False", 0}, {"For", 0}, {"Friend", 0}, {"Function", 0},
          {"Get", 0}, {"Global", 0}, {"GoSub", 0}, {"GoTo", 0}, {"If", 0}, {"Imp", 0},
          {"Implements", 0}, {"In", 0}, {"Input", 0}, {"Integer", 0}, {"Is", 0}, {"Len", 0},
          {"Let", 0}, {"Lib", 0}, {"Like", 0}, {"Line", 0}, {"Lock", 0}, {"Long", 0}, {"Loop", 0},
          {"LSet", 0}, {"Me", 0}, {"Mod", 0}, {"Name", 0}, {"New", 0}, {"Next", 0}, {"Not", 0},
          {"Nothing", 0}, {"Null", 0}, {"Object", 0}, {"On", 0}, {"Open", 0}, {"Option", 0},
          {"Optional", 0}, {"Or", 0}, {"Output", 0}, {"ParamArray", 0}, {"Preserve", 0},
          {"Print", 0}, {"Private", 0}, {"Property", 0}, {"Public", 0}, {"Put", 0},
          {"RaiseEvent", 0}, {"Random", 0}, {"Read", 0}, {"ReDim", 0}, {"Rem", kfRem},
          {"Resume", 0}, {"Return", 0}, {"RSet", 0}, {"Seek", 0}, {"Select", 0}, {"Set", 0},
          {"Shared", 0}, {"Single", 0}, {"Spc", 0}, {"Static", 0}, {"Step", 0}, {"Stop", 0},
          {"String", 0}, {"Sub", 0}, {"Tab", 0}, {"Then", 0}, {"To", 0}, {"True", 0}, {"Type", 0},
          {"TypeOf", 0}, {"Unlock", 0}, {"Until", 0}, {"Variant", 0}, {"Wend", 0}, {"While", 0},
          {"With", 0}, {"WithEvents", 0}, {"Write", 0}, {"Xor", 0}, {"Abs", 0}, {"Array", 0},
          {"Asc", 0}, {"Beep", 0}, {"ChDir", 0}, {"ChDrive", 0}, {"Chr", 0}, {"Command", 0},
          {"Cos", 0}, {"CreateObject", 0}, {"DateAdd", 0}, {"DateDiff", 0}, {"DatePart", 0},
          {"Dir", 0}, {"EOF", 0}, {"Err", 0}, {"Exp", 0}, {"FileCopy", 0}, {"FileLen", 0},
          {"Format", 0}, {"FreeFile", 0}, {"GetObject", 0}, {"Hex", 0}, {"IIf", 0}, {"InStr", 0},
          {"Int", 0}, {"IsArray", 0}, {"IsDate", 0}, {"IsEmpty", 0}, {"IsError", 0},
          {"IsMissing", 0}, {"IsNull", 0}, {"IsNumeric", 0}, {"IsObject", 0}, {"Join", 0},
          {"Kill", 0}, {"LBound", 0}, {"LCase", 0}, {"Left", 0}, {"LOF", 0}, {"Log", 0},
          {"LTrim", 0}, {"Mid", 0}, {"MkDir", 0}, {"MsgBox", 0}, {"Now", 0}, {"Replace", 0},
          {"Reset", 0}, {"RGB", 0}, {"Right", 0}, {"RmDir", 0}, {"Rnd", 0}, {"Randomize", 0},
          {"Round", 0}, {"RTrim", 0}, {"Sgn", 0}, {"Shell", 0}, {"Sin", 0}, {"Space", 0},
          {"Split", 0}, {"Sqr", 0}, {"Str", 0}, {"StrComp", 0}, {"Tan", 0}, {"Time", 0},
          {"Trim", 0}, {"TypeName", 0}, {"UBound", 0}, {"UCase", 0}, {"Val", 0}, {"VarType", 0},
          {"InputBox", 0}, {"Load", 0}, {"Unload", 0},
      },
      kValues, kSlots, TCodeKeywordTable::cmpValues);
  return table;
}

// Characters a date literal may hold between its two "#".
bool IsDateChar(unsigned char c) {
  // Letters let a time such as "12:30:00 PM" pass, while digits, the blank and / : - . cover the
  // numeric parts.
  return IsDecimalDigit(c) || kValues[c] != 0 || c == ' ' || c == '/' || c == ':' || c == '-' ||
         c == '.';
}

}  // namespace

TVBHighlighter::TVBHighlighter() {
  CommentAttri_ = MakeAttribute("Comment", fsItalic);
  IdentifierAttri_ = MakeAttribute("Identifier");
  KeyAttri_ = MakeAttribute("Reserved word", fsBold);
  NumberAttri_ = MakeAttribute("Number");
  SpaceAttri_ = MakeAttribute("Space");
  StringAttri_ = MakeAttribute("String");
  SymbolAttri_ = MakeAttribute("Symbol");
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });

  // Indexed by TTokenKind, so the entries follow the enum one for one: tkNull has no attribute and
  // tkUnknown is drawn with the symbol attribute.
  KindAttri_ = {CommentAttri_, IdentifierAttri_, KeyAttri_,    nullptr,     NumberAttri_,
                SpaceAttri_,   StringAttri_,     SymbolAttri_, SymbolAttri_};
  MakeProcTable();
  SetDefaultFilter("Visual Basic files (*.bas)|*.bas");
}

void TVBHighlighter::MakeProcTable() {
  // Gives every byte a default handler; the assignments after this call replace some of those
  // defaults, so they must come after it.
  FillProcTable([](unsigned char c) -> TProc {
    if (IsDecimalDigit(c)) return &TVBHighlighter::NumberProc;
    if (kIdent[c]) return &TVBHighlighter::IdentProc;
    // Bytes from 127 up that kIdent does not claim are unknown; any other byte that is neither a
    // digit nor a name byte becomes a one-byte symbol.
    if (c >= 127) return &TVBHighlighter::UnknownProc;
    return &TVBHighlighter::SymbolProc;
  });
  Procs_['\''] = &TVBHighlighter::ApostropheProc;
  Procs_['"'] = &TVBHighlighter::StringProc;
  Procs_['#'] = &TVBHighlighter::DateProc;
  Procs_['&'] = &TVBHighlighter::AmpersandProc;
  Procs_['.'] = &TVBHighlighter::PointProc;
  Procs_['<'] = &TVBHighlighter::LowerProc;
  Procs_['>'] = &TVBHighlighter::GreaterProc;
  Procs_[':'] = &TVBHighlighter::ColonProc;
}

// Only these five roles have an attribute; the number and symbol attributes are reached through
// their getters but through no role.
TCodeHighlighterAttributes* TVBHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return IdentifierAttri_;
    case arKeyword: return KeyAttri_;
    case arString: return StringAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

void TVBHighlighter::ToLineEnd() {
  RunToLineEnd();
}

void TVBHighlighter::ApostropheProc() {
  TokenKind_ = tkComment;
  ToLineEnd();
}

// A doubled quote stands for one quote inside the string.
void TVBHighlighter::StringProc() {
  // Starts on the opening quote and ends after the closing one; in "a""b" the doubled quote is
  // stepped over as a pair, and a string the line cuts off runs to the line end.
  TokenKind_ = tkString;
  ++Run_;
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    ++Run_;
    if (c == '"') {
      if (Cur() != '"') return;
      ++Run_;
    }
  }
}

// #1/31/2000# and #12:30:00 PM# are date literals; any other "#" (file
// numbers, #If) is a symbol.
void TVBHighlighter::DateProc() {
  // Looks ahead without moving Run_: "#1/31/2000#" becomes one string token, while "#If X" finds
  // no closing "#" and "#Jan#" holds no digit, so in both cases only the "#" is taken.
  int pos = Run_ + 1;
  bool digit = false;
  while (IsDateChar(At(pos))) digit |= IsDecimalDigit(At(pos++));
  if (At(pos) == '#' && digit) {
    TokenKind_ = tkString;
    Run_ = pos + 1;
    return;
  }
  TokenKind_ = tkSymbol;
  ++Run_;
}

// &H1F and &O17 are numbers; otherwise "&" is the concatenation operator.
void TVBHighlighter::AmpersandProc() {
  // OR-ing 0x20 folds an ASCII capital to lower case, so "&H" and "&h" are treated alike.
  const unsigned char radix = static_cast<unsigned char>(At(Run_ + 1) | 0x20);
  // Only past a radix letter is there a third character to look at.
  const unsigned char first = radix == 'h' || radix == 'o' ? At(Run_ + 2) : 0;
  if (radix == 'h' && IsHexDigit(first)) {
    TokenKind_ = tkNumber;
    Run_ += 2;
    // Run_ stands after "&H"; in "&HFF&" the digits are read here and the trailing "&" by
    // TypeSuffix.
    HexDigitRun();
    TypeSuffix();
    return;
  }
  if (radix == 'o' && first >= '0' && first <= '7') {
    TokenKind_ = tkNumber;
    Run_ += 2;
    while (Cur() >= '0' && Cur() <= '7') ++Run_;
    TypeSuffix();
    return;
  }
  // Any other "&", including "&H" with no hex digit after it, is a one-byte symbol.
  TokenKind_ = tkSymbol;
  ++Run_;
}

void TVBHighlighter::NumberProc() {
  TokenKind_ = tkNumber;
  DigitRun();
  FractionRun();
  const unsigned char e = static_cast<unsigned char>(Cur() | 0x20);
  // An exponent letter E or D, in either case, is taken only when a digit follows, with an
  // optional sign between: "1E5" and "2.5d-3" include it, while in "1e" the "e" is left for the
  // next token.
  if (e == 'e' || e == 'd') {
    const int sign = At(Run_ + 1) == '+' || At(Run_ + 1) == '-' ? 1 : 0;
    if (IsDecimalDigit(At(Run_ + 1 + sign))) {
      Run_ += 1 + sign;
      DigitRun();
    }
  }
  TypeSuffix();
}

// A type character right after a number (1&, 2.5#, 3@) belongs to it.
void TVBHighlighter::TypeSuffix() {
  // The type character is taken only when no name byte follows it, so in "x = 1&y" the "&" is left
  // to AmpersandProc as a concatenation symbol.
  switch (Cur()) {
    case '%':
    case '&':
    case '!':
    case '#':
    case '@':
      if (!kIdent[At(Run_ + 1)]) ++Run_;
      break;
  }
}

void TVBHighlighter::PointProc() {
  // ".5" starts a number; a "." before anything else, as in "obj.Name", is a symbol.
  if (IsDecimalDigit(At(Run_ + 1))) {
    NumberProc();
    return;
  }
  SymbolProc();
}

// Traces: "Rem x" matches kfRem and becomes a comment; "Dim2" sums only "Dim" but compares "Dim2"
// and so is an identifier; "Left$" is a keyword that takes its "$"; a lone "_" becomes a symbol.
void TVBHighlighter::IdentProc() {
  // pos walks the letters alone; Run_ stays at the token start until the lookup is done.
  int pos = Run_;
  while (IsLetter(At(pos))) ++pos;
  const int sum = Keywords().SlotOf(TextFrom(Run_, pos));
  // A digit or "_" after the letters makes the word miss every keyword.
  if (IsDecimalDigit(At(pos)) || At(pos) == '_') ++pos;
  // Find returns the tag of a word in slot sum with the same text, and a negative value when none
  // matches.
  const int tag = Keywords().Find(sum, TextFrom(Run_, pos));
  if (tag == kfRem) {
    TokenKind_ = tkComment;
    ToLineEnd();
    return;
  }
  // Run_ then moves over every name byte, so "Dim_a" or "Format2x" stays one token whatever the
  // lookup decided.
  TokenKind_ = tag >= 0 ? tkKey : tkIdentifier;
  while (kIdent[Cur()]) ++Run_;
  // TokenPos_ is where this token began, so this catches a token that is exactly the one byte "_".
  if (Run_ - TokenPos_ == 1 && Line_[TokenPos_] == '_') {
    TokenKind_ = tkSymbol;  // the line continuation
    return;
  }
  // Type characters that cannot be operators: Left$, Mid$, Count%.
  if (Cur() == '$' || Cur() == '%') ++Run_;
}

// Takes "<>" and "<=" as one token, otherwise "<" alone.
void TVBHighlighter::LowerProc() {
  TokenKind_ = tkSymbol;
  ++Run_;
  if (Cur() == '>' || Cur() == '=') ++Run_;
}

void TVBHighlighter::GreaterProc() {
  TokenKind_ = tkSymbol;
  ++Run_;
  if (Cur() == '=') ++Run_;
}

// ":=" passes a named argument.
void TVBHighlighter::ColonProc() {
  TokenKind_ = tkSymbol;
  ++Run_;
  if (Cur() == '=') ++Run_;
}

void TVBHighlighter::NullProc() { NulToken(tkUnknown); }
void TVBHighlighter::SymbolProc() { CharToken(tkSymbol); }
void TVBHighlighter::UnknownProc() { CharToken(tkUnknown); }

}  // namespace velmora
