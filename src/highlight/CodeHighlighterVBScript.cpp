// VBScript highlighter: line comments, strings, date literals and "&H" numbers.
#include "highlight/CodeHighlighterVBScript.h"

#include "highlight/CodeCharSet.h"
#include "highlight/CodeKeywordTable.h"

namespace velmora {

namespace {

// Slot count passed to the keyword table; a word's slot comes from summing its kValues letter
// values.
constexpr int kSlots = 134;

// Letters 1-26 in either case; digits and "_" are 0 and match no keyword character.
constexpr TCodeCharValues kValues = CaseFoldedLetterValues();

constexpr std::array<bool, 256> kIdent = StandardIdentTable();

bool IsOctalDigit(unsigned char c) { return c >= '0' && c <= '7'; }

// Statements, declarations, operators and literal words.
const TCodeKeywordTable& Keywords() {
  // Every word here carries tag 0 and "Rem" is absent, because IdentProc catches that word by its
  // spelling before any lookup.
  static const TCodeKeywordTable table(
      {
          {"If", 0}, {"Then", 0}, {"Else", 0}, {"ElseIf", 0}, {"End", 0}, {"Select", 0},
          {"Case", 0}, {"For", 0}, {"Each", 0}, {"In", 0}, {"To", 0}, {"Step", 0},
          {"Next", 0}, {"Do", 0}, {"Loop", 0}, {"While", 0}, {"Wend", 0}, {"Exit", 0},
          {"With", 0},
          {"Dim", 0}, {"ReDim", 0}, {"Const", 0}, {"Sub", 0}, {"Function", 0}, {"Class", 0},
          {"Set", 0}, {"Private", 0}, {"Public", 0}, {"Call", 0}, {"New", 0},
          {"And", 0}, {"Or", 0}, {"Not", 0}, {"Mod", 0}, {"Is", 0},
          {"True", 0}, {"False", 0}, {"Nothing", 0}, {"Null", 0},
          {"Option", 0}, {"Explicit", 0}, {"On", 0}, {"Error", 0}, {"Resume", 0},
      },
      kValues, kSlots, TCodeKeywordTable::cmpValues);
  return table;
}

}  // namespace

TVBScriptHighlighter::TVBScriptHighlighter() {
  CommentAttri_ = MakeAttribute("Comment", fsItalic);
  IdentifierAttri_ = MakeAttribute("Identifier");
  KeyAttri_ = MakeAttribute("Reserved word", fsBold);
  NumberAttri_ = MakeAttribute("Number");
  SpaceAttri_ = MakeAttribute("Space");
  StringAttri_ = MakeAttribute("String");
  SymbolAttri_ = MakeAttribute("Symbol");
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });

  // Indexed by TTokenKind: tkNull gets no attribute and tkUnknown shares the symbol attribute.
  KindAttri_ = {CommentAttri_, IdentifierAttri_, KeyAttri_,    nullptr,     NumberAttri_,
                SpaceAttri_,   StringAttri_,     SymbolAttri_, SymbolAttri_};
  MakeProcTable();
  SetDefaultFilter("VBScript files (*.vbs)|*.vbs");
}

void TVBScriptHighlighter::MakeProcTable() {
  // Digits start numbers and name bytes start identifiers; every other byte defaults to unknown,
  // and the assignments below must follow this call to override those defaults.
  FillProcTable([](unsigned char c) -> TProc {
    if (IsDecimalDigit(c)) return &TVBScriptHighlighter::NumberProc;
    if (kIdent[c]) return &TVBScriptHighlighter::IdentProc;
    return &TVBScriptHighlighter::UnknownProc;
  });
  // "_" cannot start a name; alone it continues the statement on the next line.
  for (unsigned char c : std::string_view("=+-*/\\^(),:;[]_")) Procs_[c] = &TVBScriptHighlighter::SymbolProc;
  Procs_['&'] = &TVBScriptHighlighter::AmpersandProc;
  Procs_['\''] = &TVBScriptHighlighter::ApostropheProc;
  Procs_['"'] = &TVBScriptHighlighter::StringProc;
  Procs_['#'] = &TVBScriptHighlighter::DateProc;
  Procs_['<'] = &TVBScriptHighlighter::LowerProc;
  Procs_['>'] = &TVBScriptHighlighter::GreaterProc;
  Procs_['.'] = &TVBScriptHighlighter::PointProc;
}

TCodeHighlighterAttributes* TVBScriptHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return IdentifierAttri_;
    case arKeyword: return KeyAttri_;
    case arString: return StringAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

void TVBScriptHighlighter::CommentToLineEnd() {
  TokenKind_ = tkComment;
  RunToLineEnd();
}

void TVBScriptHighlighter::NullProc() { NulToken(tkUnknown); }
void TVBScriptHighlighter::UnknownProc() { CharToken(tkUnknown); }
void TVBScriptHighlighter::SymbolProc() { CharToken(tkSymbol); }

void TVBScriptHighlighter::ApostropheProc() { CommentToLineEnd(); }

// "Rem" is the statement form of the comment.
void TVBScriptHighlighter::IdentProc() {
  const int start = Run_;
  // Run_ ends after the whole name; the returned sum picks the slot that Find searches.
  const int sum = ValueSumRun(kIdent, kValues, Keywords().MaxLength());
  const std::string_view word = TextFrom(start);
  // Each byte is folded with 0x20 and the word must be exactly three bytes, so "REM" starts a
  // comment but "Remark" stays an identifier.
  if (word.size() == 3 && (word[0] | 0x20) == 'r' && (word[1] | 0x20) == 'e' &&
      (word[2] | 0x20) == 'm') {
    CommentToLineEnd();
    return;
  }
  TokenKind_ = Keywords().Find(sum, word) >= 0 ? tkKey : tkIdentifier;
}

// A doubled quote stands for one quote inside the string.
void TVBScriptHighlighter::StringProc() {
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

// A date literal such as #2024-05-31#, shown as a string.
void TVBScriptHighlighter::DateProc() {
  // Runs from "#" to the next "#" or the line end without checking what lies between, so every "#"
  // starts a string token here.
  TokenKind_ = tkString;
  ++Run_;
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    ++Run_;
    if (c == '#') return;
  }
}

void TVBScriptHighlighter::NumberProc() {
  TokenKind_ = tkNumber;
  DecimalNumberRun();
}

void TVBScriptHighlighter::PointProc() {
  if (IsDecimalDigit(At(Run_ + 1)))
    NumberProc();
  else
    SymbolProc();
}

// "&HFF" and "&O17" are numbers; any other "&" joins strings.
void TVBScriptHighlighter::AmpersandProc() {
  // In "&HFF&" the digits are read first and the final "&" is then taken as a suffix; "&" followed
  // by anything else is one symbol.
  const unsigned char radix = static_cast<unsigned char>(At(Run_ + 1) | 0x20);
  if (radix == 'h' && IsHexDigit(At(Run_ + 2))) {
    TokenKind_ = tkNumber;
    Run_ += 2;
    HexDigitRun();
  } else if (radix == 'o' && IsOctalDigit(At(Run_ + 2))) {
    TokenKind_ = tkNumber;
    Run_ += 2;
    while (IsOctalDigit(Cur())) ++Run_;
  } else {
    SymbolProc();
    return;
  }
  if (Cur() == '&') ++Run_;  // the Long type suffix
}

// Takes "<>" and "<=" as one token, otherwise "<" alone.
void TVBScriptHighlighter::LowerProc() {
  TokenKind_ = tkSymbol;
  ++Run_;
  if (Cur() == '>' || Cur() == '=') ++Run_;
}

void TVBScriptHighlighter::GreaterProc() {
  TokenKind_ = tkSymbol;
  ++Run_;
  if (Cur() == '=') ++Run_;
}

}  // namespace velmora
