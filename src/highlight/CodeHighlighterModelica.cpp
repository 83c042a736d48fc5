// Modelica highlighter: quoted names, strings and block comments that span lines, directives.
#include "highlight/CodeHighlighterModelica.h"

#include "highlight/CodeCharSet.h"
#include "highlight/CodeKeywordTable.h"

namespace velmora {

namespace {

// The slot count given to the keyword table.
constexpr int kSlots = 138;

// Only letters add to the slot number; keywords then compare byte for byte.
constexpr TCodeCharValues kValues = CaseFoldedLetterValues();

// Marks the bytes of an identifier. MakeProcTable tests digits first, so a digit starts a number
// even though it can also stand inside a name.
constexpr std::array<bool, 256> kIdent = StandardIdentTable();

const TCodeKeywordTable& Keywords() {
  // Every keyword has tag 0; IdentProc only tests for a result of zero or more.
  static const TCodeKeywordTable table(
      {
          {"algorithm", 0}, {"and", 0}, {"annotation", 0}, {"block", 0}, {"class", 0},
          {"connect", 0}, {"connector", 0}, {"constant", 0}, {"discrete", 0}, {"each", 0},
          {"else", 0}, {"elseif", 0}, {"end", 0}, {"enumeration", 0}, {"equation", 0},
          {"extends", 0}, {"false", 0}, {"final", 0}, {"flow", 0}, {"for", 0},
          {"function", 0}, {"if", 0}, {"import", 0}, {"in", 0}, {"initial", 0},
          {"inner", 0}, {"input", 0}, {"loop", 0}, {"model", 0}, {"not", 0},
          {"or", 0}, {"outer", 0}, {"output", 0}, {"package", 0}, {"parameter", 0},
          {"partial", 0}, {"protected", 0}, {"public", 0}, {"record", 0}, {"redeclare", 0},
          {"replaceable", 0}, {"return", 0}, {"then", 0}, {"true", 0}, {"type", 0},
          {"when", 0}, {"while", 0}, {"within", 0},
      },
      kValues, kSlots, TCodeKeywordTable::cmpExact);
  return table;
}

}  // namespace

TModelicaHighlighter::TModelicaHighlighter() {
  CommentAttri_ = MakeAttribute("Comment", fsItalic);
  DirectiveAttri_ = MakeAttribute("Directive");
  IdentifierAttri_ = MakeAttribute("Identifier");
  KeyAttri_ = MakeAttribute("Reserved word", fsBold);
  NumberAttri_ = MakeAttribute("Number");
  SpaceAttri_ = MakeAttribute("Space");
  StringAttri_ = MakeAttribute("String");
  SymbolAttri_ = MakeAttribute("Symbol");
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });

  // The slots follow TTokenKind. tkNull has no attribute, and tkUnknown shares SymbolAttri_.
  KindAttri_ = {CommentAttri_, DirectiveAttri_, IdentifierAttri_, KeyAttri_,    nullptr,
                NumberAttri_,  SpaceAttri_,     StringAttri_,     SymbolAttri_, SymbolAttri_};
  MakeProcTable();
  Range_ = rsNormal;
  SetDefaultFilter("Modelica files (*.mo)|*.mo");
}

void TModelicaHighlighter::MakeProcTable() {
  // The default proc for each byte is chosen in order: digits, identifier bytes, bytes of 127 and
  // above, then symbols. The assignments below override it afterwards. For example, "." goes to
  // PointProc, so ".5" is not read as a number.
  FillProcTable([](unsigned char c) -> TProc {
    if (IsDecimalDigit(c)) return &TModelicaHighlighter::NumberProc;
    if (kIdent[c]) return &TModelicaHighlighter::IdentProc;
    if (c >= 127) return &TModelicaHighlighter::UnknownProc;
    return &TModelicaHighlighter::SymbolProc;
  });
  Procs_['/'] = &TModelicaHighlighter::SlashProc;
  Procs_['"'] = &TModelicaHighlighter::StringProc;
  Procs_['\''] = &TModelicaHighlighter::QuotedNameProc;
  Procs_['#'] = &TModelicaHighlighter::DirectiveProc;
  Procs_['.'] = &TModelicaHighlighter::PointProc;
  Procs_[':'] = &TModelicaHighlighter::ColonProc;
  Procs_['='] = &TModelicaHighlighter::EqualProc;
  Procs_['<'] = &TModelicaHighlighter::LowerProc;
  Procs_['>'] = &TModelicaHighlighter::GreaterProc;
}

TCodeHighlighterAttributes* TModelicaHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return IdentifierAttri_;
    case arKeyword: return KeyAttri_;
    case arString: return StringAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

void TModelicaHighlighter::SetRangeState(TCodeRangeState value) {
  // Any value outside rsNormal..rsComment falls back to rsNormal.
  Range_ = value >= rsNormal && value <= rsComment ? static_cast<TRangeState>(value) : rsNormal;
}

void TModelicaHighlighter::NextToken() {
  TokenPos_ = Run_;
  const unsigned char c = Cur();
  // A line break or NUL always goes to the proc table, even inside a string or comment, so the
  // body procs only see text. The range itself is left unchanged.
  if (Range_ == rsNormal || IsLineBreakOrNul(c)) {
    (this->*Procs_[c])();
    return;
  }
  switch (Range_) {
    case rsQuotedName:
      TokenKind_ = tkIdentifier;
      QuotedBody('\'');
      break;
    case rsString:
      TokenKind_ = tkString;
      QuotedBody('"');
      break;
    default:
      TokenKind_ = tkComment;
      CommentBody();
  }
}

void TModelicaHighlighter::CommentBody() {
  if (RunPastPair('*', '/')) Range_ = rsNormal;
}

// Up to the closing quote; a backslash escapes the next character.
void TModelicaHighlighter::QuotedBody(unsigned char quote) {
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    // An escaped byte, such as the quote in "a\"b", is skipped along with its backslash. A
    // backslash before the line end counts alone.
    if (c == '\\' && !IsLineBreakOrNul(At(Run_ + 1))) {
      Run_ += 2;
      continue;
    }
    ++Run_;
    // Range_ is reset only at the closing quote, so an unclosed string or name goes on into the
    // next line.
    if (c == quote) {
      Range_ = rsNormal;
      return;
    }
  }
}

void TModelicaHighlighter::NullProc() { NulToken(tkUnknown); }

void TModelicaHighlighter::SlashProc() {
  const unsigned char next = At(Run_ + 1);
  if (next == '/') {
    TokenKind_ = tkComment;
    RunToLineEnd();
  } else if (next == '*') {
    TokenKind_ = tkComment;
    Range_ = rsComment;
    Run_ += 2;
    CommentBody();
  } else {
    SymbolProc();
  }
}

void TModelicaHighlighter::StringProc() {
  TokenKind_ = tkString;
  // The state is set before the body is read, so QuotedBody only has to clear it when the string
  // closes.
  Range_ = rsString;
  ++Run_;
  QuotedBody('"');
}

// A quoted name such as 'x[1]' is a name like any other.
void TModelicaHighlighter::QuotedNameProc() {
  TokenKind_ = tkIdentifier;
  Range_ = rsQuotedName;
  ++Run_;
  QuotedBody('\'');
}

void TModelicaHighlighter::DirectiveProc() {
  TokenKind_ = tkDirective;
  RunToLineEnd();
}

// Unsigned integers and reals: 12, 1.5, 2., 1e-3, 6.02E+23.
void TModelicaHighlighter::NumberProc() {
  TokenKind_ = tkNumber;
  DigitRun();
  // The fraction may be empty, so "2." is one number.
  if (Cur() == '.') {
    ++Run_;
    DigitRun();
  }
  ExponentRun();
}

// "." and the element-wise operators ".*", "./", ".+", ".-", ".^".
void TModelicaHighlighter::PointProc() {
  TokenKind_ = tkSymbol;
  ++Run_;
  const unsigned char c = Cur();
  // An element-wise operator such as ".*" forms one two-byte symbol.
  if (c == '*' || c == '/' || c == '+' || c == '-' || c == '^') ++Run_;
}

void TModelicaHighlighter::ColonProc() {
  TokenKind_ = tkSymbol;
  ++Run_;
  // ":=" forms one symbol.
  if (Cur() == '=') ++Run_;
}

void TModelicaHighlighter::EqualProc() {
  TokenKind_ = tkSymbol;
  ++Run_;
  if (Cur() == '=') ++Run_;
}

void TModelicaHighlighter::LowerProc() {
  TokenKind_ = tkSymbol;
  ++Run_;
  // "<=" and "<>" each form one symbol.
  if (Cur() == '=' || Cur() == '>') ++Run_;
}

void TModelicaHighlighter::GreaterProc() {
  TokenKind_ = tkSymbol;
  ++Run_;
  if (Cur() == '=') ++Run_;
}

void TModelicaHighlighter::SymbolProc() { CharToken(tkSymbol); }
void TModelicaHighlighter::UnknownProc() { CharToken(tkUnknown); }

void TModelicaHighlighter::IdentProc() {
  int pos = Run_;
  while (kIdent[At(pos)]) ++pos;
  // The whole identifier run is looked up before Run_ moves past it.
  TokenKind_ = Keywords().Find(TextFrom(Run_, pos)) >= 0 ? tkKey : tkIdentifier;
  Run_ = pos;
}

}  // namespace velmora
