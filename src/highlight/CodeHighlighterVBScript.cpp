// VBScript highlighter: line comments, strings, date literals and "&H" numbers.
#include "highlight/CodeHighlighterVBScript.h"

#include "highlight/CodeCharSet.h"
#include "highlight/CodeKeywordTable.h"

namespace velmora {

namespace {

constexpr int kSlots = 134;

// Letters 1-26 in either case; digits and "_" are 0 and match no keyword character.
constexpr TCodeCharValues MakeValues() {
  TCodeCharValues v{};
  for (int c = 'A'; c <= 'Z'; ++c) v[c] = static_cast<std::uint8_t>(c - 'A' + 1);
  for (int c = 'a'; c <= 'z'; ++c) v[c] = static_cast<std::uint8_t>(c - 'a' + 1);
  return v;
}
constexpr TCodeCharValues kValues = MakeValues();

constexpr std::array<bool, 256> kIdent = StandardIdentTable();

bool IsOctalDigit(unsigned char c) { return c >= '0' && c <= '7'; }

// Statements, declarations, operators and literal words.
const TCodeKeywordTable& Keywords() {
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
  auto make = [this](const char* name, TFontStyles style = 0) {
    auto attribute = std::make_unique<TCodeHighlighterAttributes>(name);
    attribute->SetStyle(style);
    return AddAttribute(std::move(attribute));
  };
  CommentAttri_ = make("Comment", fsItalic);
  IdentifierAttri_ = make("Identifier");
  KeyAttri_ = make("Reserved word", fsBold);
  NumberAttri_ = make("Number");
  SpaceAttri_ = make("Space");
  StringAttri_ = make("String");
  SymbolAttri_ = make("Symbol");
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });

  KindAttri_ = {CommentAttri_, IdentifierAttri_, KeyAttri_,    nullptr,     NumberAttri_,
                SpaceAttri_,   StringAttri_,     SymbolAttri_, SymbolAttri_};
  MakeProcTable();
  SetDefaultFilter("VBScript files (*.vbs)|*.vbs");
}

void TVBScriptHighlighter::MakeProcTable() {
  for (int c = 0; c < 256; ++c) {
    TProc proc = &TVBScriptHighlighter::UnknownProc;
    if (c == 0) proc = &TVBScriptHighlighter::NullProc;
    else if (c == '\n') proc = &TVBScriptHighlighter::LFProc;
    else if (c == '\r') proc = &TVBScriptHighlighter::CRProc;
    else if (c <= 32) proc = &TVBScriptHighlighter::SpaceProc;
    else if (IsDecimalDigit(static_cast<unsigned char>(c))) proc = &TVBScriptHighlighter::NumberProc;
    else if (kIdent[static_cast<std::size_t>(c)]) proc = &TVBScriptHighlighter::IdentProc;
    Procs_[static_cast<std::size_t>(c)] = proc;
  }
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

void TVBScriptHighlighter::NextToken() {
  TokenPos_ = Run_;
  (this->*Procs_[Cur()])();
}

void TVBScriptHighlighter::CommentToLineEnd() {
  TokenKind_ = tkComment;
  while (!IsLineBreakOrNul(Cur())) ++Run_;
}

void TVBScriptHighlighter::NullProc() {
  if (AtEmbeddedNul()) {
    TokenKind_ = tkUnknown;
    ++Run_;
    return;
  }
  TokenKind_ = tkNull;
}

void TVBScriptHighlighter::SpaceProc() {
  TokenKind_ = tkSpace;
  ++Run_;
  SpaceRun();
}

void TVBScriptHighlighter::LFProc() {
  TokenKind_ = tkSpace;
  ++Run_;
}

void TVBScriptHighlighter::CRProc() {
  TokenKind_ = tkSpace;
  CRRun();
}

void TVBScriptHighlighter::UnknownProc() {
  TokenKind_ = tkUnknown;
  ++Run_;
}

void TVBScriptHighlighter::SymbolProc() {
  TokenKind_ = tkSymbol;
  ++Run_;
}

void TVBScriptHighlighter::ApostropheProc() { CommentToLineEnd(); }

// "Rem" is the statement form of the comment.
void TVBScriptHighlighter::IdentProc() {
  const int start = Run_;
  int sum = 0;
  while (kIdent[Cur()]) sum += kValues[At(Run_++)];
  const std::string_view word(Line_ + start, static_cast<std::size_t>(Run_ - start));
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
  while (IsDecimalDigit(Cur())) ++Run_;
  if (Cur() == '.' && IsDecimalDigit(At(Run_ + 1))) {
    ++Run_;
    while (IsDecimalDigit(Cur())) ++Run_;
  }
  if (Cur() == 'e' || Cur() == 'E') {
    const int sign = At(Run_ + 1) == '+' || At(Run_ + 1) == '-' ? 1 : 0;
    if (IsDecimalDigit(At(Run_ + 1 + sign))) {
      Run_ += 1 + sign;
      while (IsDecimalDigit(Cur())) ++Run_;
    }
  }
}

void TVBScriptHighlighter::PointProc() {
  if (IsDecimalDigit(At(Run_ + 1)))
    NumberProc();
  else
    SymbolProc();
}

// "&HFF" and "&O17" are numbers; any other "&" joins strings.
void TVBScriptHighlighter::AmpersandProc() {
  const unsigned char radix = static_cast<unsigned char>(At(Run_ + 1) | 0x20);
  if (radix == 'h' && IsHexDigit(At(Run_ + 2))) {
    TokenKind_ = tkNumber;
    Run_ += 2;
    while (IsHexDigit(Cur())) ++Run_;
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
