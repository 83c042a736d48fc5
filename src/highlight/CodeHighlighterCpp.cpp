// C++ highlighter: comments, preprocessor lines and strings that continue over
// line ends, inline assembler statements and blocks, operator sub-kinds.
#include "highlight/CodeHighlighterCpp.h"

#include "highlight/CodeCharSet.h"
#include "highlight/CodeKeywordTable.h"

namespace velmora {

namespace {

// IdentProc tests this bit with & on the tag that Find returns.
enum : int { kfAsm = 1 };  // the keyword opens an assembler statement

// Slot count of the keyword table. IdentProc looks up only words whose value sum is below it, and
// uses the sum itself as the slot.
constexpr int kSlots = 207;

// Letters weigh by alphabet position, uppercase from 1 and lowercase from 2; every other byte,
// digits and "_" included, weighs 0. Example: "if" is 10 + 7 = 17, and "int" is 10 + 15 + 21 = 46.
constexpr TCodeCharValues MakeValues() {
  TCodeCharValues v{};
  for (int c = 'A'; c <= 'Z'; ++c) v[c] = static_cast<std::uint8_t>(c - 'A' + 1);
  for (int c = 'a'; c <= 'z'; ++c) v[c] = static_cast<std::uint8_t>(c - 'a' + 2);
  return v;
}
constexpr TCodeCharValues kValues = MakeValues();

constexpr std::array<bool, 256> kIdent = StandardIdentTable();


// The table is built once, on the first call. Each keyword carries a tag: 0, or kfAsm for the
// words that open an assembler statement.
const TCodeKeywordTable& Keywords() {
  static const TCodeKeywordTable table(
      {
          {"alignas", 0}, {"alignof", 0}, {"and", 0}, {"and_eq", 0}, {"asm", kfAsm},
          {"auto", 0}, {"bitand", 0}, {"bitor", 0}, {"bool", 0}, {"break", 0}, {"case", 0},
          {"catch", 0}, {"char", 0}, {"char8_t", 0}, {"char16_t", 0}, {"char32_t", 0},
          {"class", 0}, {"compl", 0}, {"concept", 0}, {"const", 0}, {"consteval", 0},
          {"constexpr", 0}, {"constinit", 0}, {"const_cast", 0}, {"continue", 0},
          {"co_await", 0}, {"co_return", 0}, {"co_yield", 0}, {"decltype", 0},
          {"default", 0}, {"delete", 0}, {"do", 0}, {"double", 0}, {"dynamic_cast", 0},
          {"else", 0}, {"enum", 0}, {"explicit", 0}, {"export", 0}, {"extern", 0},
          {"false", 0}, {"float", 0}, {"for", 0}, {"friend", 0}, {"goto", 0}, {"if", 0},
          {"inline", 0}, {"int", 0}, {"long", 0}, {"mutable", 0}, {"namespace", 0},
          {"new", 0}, {"noexcept", 0}, {"not", 0}, {"not_eq", 0}, {"nullptr", 0},
          {"operator", 0}, {"or", 0}, {"or_eq", 0}, {"private", 0}, {"protected", 0},
          {"public", 0}, {"register", 0}, {"reinterpret_cast", 0}, {"requires", 0},
          {"return", 0}, {"short", 0}, {"signed", 0}, {"sizeof", 0}, {"static", 0},
          {"static_assert", 0}, {"static_cast", 0}, {"struct", 0}, {"switch", 0},
          {"template", 0}, {"this", 0}, {"thread_local", 0}, {"throw", 0}, {"true", 0},
          {"try", 0}, {"typedef", 0}, {"typeid", 0}, {"typename", 0}, {"union", 0},
          {"unsigned", 0}, {"using", 0}, {"virtual", 0}, {"void", 0}, {"volatile", 0},
          {"wchar_t", 0}, {"while", 0}, {"xor", 0}, {"xor_eq", 0},
          // Compiler spellings of the assembler statement.
          {"_asm", kfAsm}, {"__asm", kfAsm},
      },
      kValues, kSlots, TCodeKeywordTable::cmpExact);
  return table;
}

// Encoding prefixes that may lead a string or character literal.
bool IsLiteralPrefix(std::string_view word) {
  // Only these four prefixes count, so u8"x" and L'x' are read as one literal starting at the
  // prefix.
  return word == "L" || word == "u" || word == "U" || word == "u8";
}

}  // namespace

TCppHighlighter::TCppHighlighter() {
  AsmAttri_ = MakeAttribute("Assembler");
  CommentAttri_ = MakeAttribute("Comment", fsItalic);
  IdentifierAttri_ = MakeAttribute("Identifier");
  InvalidAttri_ = MakeAttribute("Illegal char");
  KeyAttri_ = MakeAttribute("Reserved word", fsBold);
  NumberAttri_ = MakeAttribute("Number");
  SpaceAttri_ = MakeAttribute("Space", 0, clWindow);
  StringAttri_ = MakeAttribute("String");
  SymbolAttri_ = MakeAttribute("Symbol");
  PreprocessorAttri_ = MakeAttribute("Preprocessor");
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });

  KindAttri_ = {AsmAttri_,    CommentAttri_, PreprocessorAttri_, IdentifierAttri_,
                KeyAttri_,    nullptr,       NumberAttri_,       SpaceAttri_,
                StringAttri_, SymbolAttri_,  InvalidAttri_};
  MakeProcTable();
  ResetRangeState();
  SetDefaultFilter("C++ files (*.cpp,*.h,*.hpp)|*.cpp;*.h;*.hpp");
}

// Digits start numbers, identifier characters start words, and every other byte is unknown until
// the operator and quote characters below get their own procs.
void TCppHighlighter::MakeProcTable() {
  FillProcTable([](unsigned char c) -> TProc {
    if (IsDecimalDigit(c)) return &TCppHighlighter::NumberProc;
    if (kIdent[c]) return &TCppHighlighter::IdentProc;
    return &TCppHighlighter::UnknownProc;
  });
  Procs_['!'] = &TCppHighlighter::NotSymbolProc;
  Procs_['"'] = &TCppHighlighter::StringProc;
  Procs_['#'] = &TCppHighlighter::DirectiveProc;
  Procs_['%'] = &TCppHighlighter::ModSymbolProc;
  Procs_['&'] = &TCppHighlighter::AndSymbolProc;
  Procs_['\''] = &TCppHighlighter::AsciiCharProc;
  Procs_['('] = &TCppHighlighter::RoundOpenProc;
  Procs_[')'] = &TCppHighlighter::RoundCloseProc;
  Procs_['*'] = &TCppHighlighter::StarProc;
  Procs_['+'] = &TCppHighlighter::PlusProc;
  Procs_[','] = &TCppHighlighter::CommaProc;
  Procs_['-'] = &TCppHighlighter::MinusProc;
  Procs_['.'] = &TCppHighlighter::PointProc;
  Procs_['/'] = &TCppHighlighter::SlashProc;
  Procs_[':'] = &TCppHighlighter::ColonProc;
  Procs_[';'] = &TCppHighlighter::SemiColonProc;
  Procs_['<'] = &TCppHighlighter::LowerProc;
  Procs_['='] = &TCppHighlighter::EqualProc;
  Procs_['>'] = &TCppHighlighter::GreaterProc;
  Procs_['?'] = &TCppHighlighter::QuestionProc;
  Procs_['['] = &TCppHighlighter::SquareOpenProc;
  Procs_[']'] = &TCppHighlighter::SquareCloseProc;
  Procs_['^'] = &TCppHighlighter::XOrSymbolProc;
  Procs_['{'] = &TCppHighlighter::BraceOpenProc;
  Procs_['|'] = &TCppHighlighter::OrSymbolProc;
  Procs_['}'] = &TCppHighlighter::BraceCloseProc;
  Procs_['~'] = &TCppHighlighter::TildeProc;
}

TCodeHighlighterAttributes* TCppHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return IdentifierAttri_;
    case arKeyword: return KeyAttri_;
    case arString: return StringAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

// The low two bits hold the TAsmState and the bits above them the TConstruct. A negative value, or
// one outside either enum such as a construct above ccLineComment, resets the state.
void TCppHighlighter::SetRangeState(TCodeRangeState value) {
  const TCodeRangeState asmState = value & 3;
  const TCodeRangeState construct = value >> 2;
  if (value < 0 || asmState > asBlock || construct > ccLineComment) {
    ResetRangeState();
    return;
  }
  AsmState_ = static_cast<TAsmState>(asmState);
  Construct_ = static_cast<TConstruct>(construct);
}

// AsmStart_ is true only for the keyword token that opened an assembler statement, because every
// new token clears it here.
void TCppHighlighter::NextToken() {
  AsmStart_ = false;
  TokenPos_ = Run_;
  // An open construct, left by the last token or line, takes precedence over the character table.
  if (Construct_ == ccNone)
    (this->*Procs_[Cur()])();
  else
    ContinueConstruct();
}

// Goes on with a construct left open by an earlier token or line.
void TCppHighlighter::ContinueConstruct() {
  const unsigned char c = Cur();
  // The line end and NUL still go through the character table, so the end-of-line handling decides
  // whether the construct carries on.
  if (IsLineBreakOrNul(c)) {
    (this->*Procs_[c])();
    return;
  }
  switch (Construct_) {
    case ccComment:
    case ccDirectiveComment:
      TokenKind_ = tkComment;
      CommentBody();
      break;
    case ccString:
      TokenKind_ = tkString;
      StringBody();
      break;
    case ccLineComment:
      TokenKind_ = tkComment;
      LineCommentBody();
      break;
    // Inside a directive, a comment gets its own token and the rest is directive text.
    default:
      if (c == '/' && (At(Run_ + 1) == '*' || At(Run_ + 1) == '/'))
        SlashProc();
      else
        DirectiveBody();
  }
}

void TCppHighlighter::CommentBody() {
  if (RunPastPair('*', '/')) Construct_ = Construct_ == ccDirectiveComment ? ccDirective : ccNone;
}

// Up to the line end or a comment; quoted text inside the directive is skipped
// whole so that "/*" inside it opens nothing.
void TCppHighlighter::DirectiveBody() {
  TokenKind_ = tkDirective;
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    if (c == '/' && (At(Run_ + 1) == '*' || At(Run_ + 1) == '/')) return;
    if (c == '"' || c == '\'')
      SkipQuoted(c);
    else
      ++Run_;
  }
}

// The construct stays ccLineComment; NullProc ends it unless the line ends with a backslash.
void TCppHighlighter::LineCommentBody() {
  RunToLineEnd();
}

// The construct stays ccString at the line end; the end-of-line token decides
// whether it continues.
void TCppHighlighter::StringBody() {
  // A backslash skips the next character, so \" does not end the string. A backslash at the line
  // end moves only one step, leaving the line end for NullProc.
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    if (c == '\\') {
      Run_ += IsLineBreakOrNul(At(Run_ + 1)) ? 1 : 2;
      continue;
    }
    ++Run_;
    if (c == '"') {
      Construct_ = ccNone;
      return;
    }
  }
}

// Used for character literals and for quotes inside directives. It sets no construct, so an
// unclosed quote ends with the line.
void TCppHighlighter::SkipQuoted(unsigned char quote) {
  ++Run_;
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    if (c == '\\') {
      Run_ += IsLineBreakOrNul(At(Run_ + 1)) ? 1 : 2;
      continue;
    }
    ++Run_;
    if (c == quote) return;
  }
}

// Every operator token is tkSymbol; ExtKind_ holds its finer kind, and length is the number of
// characters it covers.
void TCppHighlighter::Symbol(TExtTokenKind kind, int length) {
  TokenKind_ = tkSymbol;
  ExtKind_ = kind;
  Run_ += length;
}

// A NUL inside the line text is a one-character unknown token; only the real line end is tkNull.
void TCppHighlighter::NullProc() {
  if (AtEmbeddedNul()) {
    TokenKind_ = tkUnknown;
    ++Run_;
    return;
  }
  // Directives, strings and line comments go on only past a line that ends with a backslash; block
  // comments go on regardless.
  TokenKind_ = tkNull;
  // A backslash at the end of the line splices the next line onto this one.
  if ((Construct_ == ccDirective || Construct_ == ccString || Construct_ == ccLineComment) &&
      !LineEndsWithBackslash())
    Construct_ = ccNone;
}

void TCppHighlighter::UnknownProc() { CharToken(tkUnknown); }

// "#" opens a directive wherever it stands; the rest of the line up to a comment is one directive
// token.
void TCppHighlighter::DirectiveProc() {
  Construct_ = ccDirective;
  ++Run_;
  DirectiveBody();
}

void TCppHighlighter::StringProc() {
  TokenKind_ = tkString;
  // Construct_ stays ccString until the closing quote, possibly lines later.
  Construct_ = ccString;
  ++Run_;
  StringBody();
}

void TCppHighlighter::AsciiCharProc() {
  TokenKind_ = tkString;
  SkipQuoted('\'');
}

void TCppHighlighter::SlashProc() {
  switch (At(Run_ + 1)) {
    case '*':
      TokenKind_ = tkComment;
      Construct_ = Construct_ == ccDirective ? ccDirectiveComment : ccComment;
      Run_ += 2;
      CommentBody();
      break;
    case '/':
      TokenKind_ = tkComment;
      Construct_ = ccLineComment;
      Run_ += 2;
      LineCommentBody();
      break;
    case '=': Symbol(xtkDivideAssign, 2); break;
    default: Symbol(xtkDivide, 1);
  }
}

void TCppHighlighter::IdentProc() {
  // start is kept to take the word's text after ValueSumRun has passed over it.
  const int start = Run_;
  const int sum = ValueSumRun(kIdent, kValues, Keywords().MaxLength());
  const std::string_view word = TextFrom(start);
  const unsigned char next = Cur();
  // The prefix check comes before the keyword lookup. The token still starts at the prefix, so
  // u8"a" is one string token.
  if ((next == '"' || next == '\'') && IsLiteralPrefix(word)) {
    if (next == '"')
      StringProc();
    else
      AsciiCharProc();
    return;
  }
  // A sum of kSlots or more cannot be a keyword, so the lookup is skipped and Find sees only valid
  // slots. A negative tag means the word is not a keyword.
  const int tag = sum < kSlots ? Keywords().Find(sum, word) : -1;
  if (tag < 0) {
    TokenKind_ = tkIdentifier;
    return;
  }
  TokenKind_ = tkKey;
  // An assembler keyword inside an open statement or block does not restart it.
  if ((tag & kfAsm) && AsmState_ == asNone) {
    AsmState_ = asStatement;
    AsmStart_ = true;
  }
}

// The preprocessing-number form: digits, letters, "_", ".", digit separators,
// and a sign right after an exponent letter.
void TCppHighlighter::NumberProc() {
  // Examples: "1e+5" and "0x1p-3" take the sign together with the exponent letter, "1'000" takes a
  // separator only before an identifier character, and "0xFFull" is one token. The first character
  // is taken unchecked because a digit entry or PointProc chose this proc.
  TokenKind_ = tkNumber;
  ++Run_;
  for (;;) {
    const unsigned char c = Cur();
    if ((c == 'e' || c == 'E' || c == 'p' || c == 'P') && (At(Run_ + 1) == '+' || At(Run_ + 1) == '-'))
      Run_ += 2;
    else if (kIdent[c] || c == '.')
      ++Run_;
    else if (c == '\'' && kIdent[At(Run_ + 1)])
      Run_ += 2;
    else
      return;
  }
}

void TCppHighlighter::PointProc() {
  // ".5" is a number, "..." an ellipsis and ".*" a member pointer access.
  if (IsDecimalDigit(At(Run_ + 1)))
    NumberProc();
  else if (At(Run_ + 1) == '.' && At(Run_ + 2) == '.')
    Symbol(xtkEllipsis, 3);
  else if (At(Run_ + 1) == '*')
    Symbol(xtkDotStar, 2);
  else
    Symbol(xtkDot, 1);
}

void TCppHighlighter::NotSymbolProc() {
  if (At(Run_ + 1) == '=') Symbol(xtkNotEqual, 2);
  else Symbol(xtkLogComplement, 1);
}

void TCppHighlighter::ModSymbolProc() {
  if (At(Run_ + 1) == '=') Symbol(xtkModAssign, 2);
  else Symbol(xtkMod, 1);
}

void TCppHighlighter::AndSymbolProc() {
  // The two-character forms "&&" and "&=" are tested before the plain "&".
  if (At(Run_ + 1) == '&') Symbol(xtkLogAnd, 2);
  else if (At(Run_ + 1) == '=') Symbol(xtkAndAssign, 2);
  else Symbol(xtkAnd, 1);
}

// Single-character punctuation that has no longer form.
void TCppHighlighter::RoundOpenProc() { Symbol(xtkRoundOpen, 1); }
void TCppHighlighter::RoundCloseProc() { Symbol(xtkRoundClose, 1); }
void TCppHighlighter::CommaProc() { Symbol(xtkComma, 1); }
void TCppHighlighter::QuestionProc() { Symbol(xtkQuestion, 1); }
void TCppHighlighter::SquareOpenProc() { Symbol(xtkSquareOpen, 1); }
void TCppHighlighter::SquareCloseProc() { Symbol(xtkSquareClose, 1); }
void TCppHighlighter::TildeProc() { Symbol(xtkBitComplement, 1); }

void TCppHighlighter::StarProc() {
  if (At(Run_ + 1) == '=') Symbol(xtkMultiplyAssign, 2);
  else Symbol(xtkMultiply, 1);
}

void TCppHighlighter::PlusProc() {
  // "++" and "+=" are tested before the plain "+".
  if (At(Run_ + 1) == '+') Symbol(xtkIncrement, 2);
  else if (At(Run_ + 1) == '=') Symbol(xtkAddAssign, 2);
  else Symbol(xtkAdd, 1);
}

void TCppHighlighter::MinusProc() {
  const unsigned char next = At(Run_ + 1);
  // "->*" is tested before "->" so the longest operator wins.
  if (next == '>' && At(Run_ + 2) == '*') Symbol(xtkArrowStar, 3);
  else if (next == '>') Symbol(xtkArrow, 2);
  else if (next == '-') Symbol(xtkDecrement, 2);
  else if (next == '=') Symbol(xtkSubtractAssign, 2);
  else Symbol(xtkSubtract, 1);
}

void TCppHighlighter::ColonProc() {
  // "::" is one token, never two colons.
  if (At(Run_ + 1) == ':') Symbol(xtkScopeResolution, 2);
  else Symbol(xtkColon, 1);
}

void TCppHighlighter::SemiColonProc() {
  Symbol(xtkSemiColon, 1);
  // ";" ends an assembler statement but not a block, which only "}" ends.
  if (AsmState_ == asStatement) AsmState_ = asNone;
}

void TCppHighlighter::LowerProc() {
  const unsigned char next = At(Run_ + 1);
  // Longer operators are tested first: "<=>" before "<=", and "<<=" before "<<".
  if (next == '=' && At(Run_ + 2) == '>') Symbol(xtkThreeWay, 3);
  else if (next == '<' && At(Run_ + 2) == '=') Symbol(xtkShiftLeftAssign, 3);
  else if (next == '<') Symbol(xtkShiftLeft, 2);
  else if (next == '=') Symbol(xtkLessEqual, 2);
  else Symbol(xtkLess, 1);
}

void TCppHighlighter::EqualProc() {
  if (At(Run_ + 1) == '=') Symbol(xtkEqual, 2);
  else Symbol(xtkAssign, 1);
}

void TCppHighlighter::GreaterProc() {
  const unsigned char next = At(Run_ + 1);
  // Same order here: ">>=" before ">>" and ">=".
  if (next == '>' && At(Run_ + 2) == '=') Symbol(xtkShiftRightAssign, 3);
  else if (next == '>') Symbol(xtkShiftRight, 2);
  else if (next == '=') Symbol(xtkGreaterEqual, 2);
  else Symbol(xtkGreater, 1);
}

void TCppHighlighter::XOrSymbolProc() {
  if (At(Run_ + 1) == '=') Symbol(xtkXorAssign, 2);
  else Symbol(xtkXor, 1);
}

void TCppHighlighter::OrSymbolProc() {
  if (At(Run_ + 1) == '|') Symbol(xtkLogOr, 2);
  else if (At(Run_ + 1) == '=') Symbol(xtkOrAssign, 2);
  else Symbol(xtkOr, 1);
}

// "{" after an assembler statement's keyword opens an assembler block.
void TCppHighlighter::BraceOpenProc() {
  Symbol(xtkBraceOpen, 1);
  // "{" opens an assembler block only while a statement begun by an assembler keyword is still
  // open, as in "__asm {".
  if (AsmState_ == asStatement) AsmState_ = asBlock;
}

void TCppHighlighter::BraceCloseProc() {
  Symbol(xtkBraceClose, 1);
  // The first "}" met inside an assembler block closes it.
  if (AsmState_ == asBlock) AsmState_ = asNone;
}

}  // namespace velmora
