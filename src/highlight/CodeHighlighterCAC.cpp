// CA-Clipper highlighter: commands, preprocessor lines, logical literals and
// "/*" comments over several lines.
#include "highlight/CodeHighlighterCAC.h"

#include "highlight/CodeCharSet.h"
#include "highlight/CodeHighlighterHashEntries.h"

namespace velmora {

namespace {

constexpr int kSlots = 125;

constexpr std::array<bool, 256> kIdent = StandardIdentTable();

bool IsLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

constexpr TCodeCharValues MakeValues() {
  TCodeCharValues v{};
  for (int c = 0; c < 256; ++c)
    if (kIdent[c]) v[c] = static_cast<std::uint8_t>(c >= 'a' && c <= 'z' ? c - 32 : c);
  return v;
}
constexpr TCodeCharValues kValues = MakeValues();

const TCodeHashEntryList& Keywords() {
  static const TCodeHashEntryList list = [] {
    static const char* const kWords[] = {
        "ACCEPT", "ALIAS", "ALL", "ALTERNATE", "ANNOUNCE", "APPEND", "AVERAGE", "BEGIN", "BLANK",
        "BOTTOM", "BOX", "BREAK", "CALL", "CANCEL", "CASE", "CLEAR", "CLOSE", "COLOR", "COMMIT",
        "CONSOLE", "CONTINUE", "COPY", "COUNT", "CREATE", "DATABASES", "DECLARE", "DEFAULT",
        "DELETE", "DELETED", "DEVICE", "DISPLAY", "DO", "EJECT", "ELSE", "ELSEIF", "END",
        "ENDCASE", "ENDDO", "ENDIF", "ENDSEQUENCE", "ENDTEXT", "ERASE", "EXCLUSIVE", "EXIT",
        "EXTENDED", "EXTERNAL", "FIELD", "FIELDS", "FILE", "FILTER", "FIND", "FOR", "FORM",
        "FROM", "FUNCTION", "GET", "GETS", "GO", "GOTO", "IF", "IIF", "INDEX", "INIT", "INPUT",
        "JOIN", "KEYBOARD", "LABEL", "LIKE", "LIST", "LOCAL", "LOCATE", "LOOP", "MEMORY",
        "MEMVAR", "MENU", "MESSAGE", "NEW", "NEXT", "NIL", "NOTE", "OFF", "ON", "ORDER",
        "OTHERWISE", "PACK", "PARAMETERS", "PICTURE", "PRINTER", "PRIVATE", "PROCEDURE",
        "PROMPT", "PUBLIC", "QUIT", "RANGE", "READ", "READONLY", "RECALL", "RECORD", "RECOVER",
        "REINDEX", "RELATION", "RELEASE", "RENAME", "REPLACE", "REPORT", "REQUEST", "REST",
        "RESTORE", "RETURN", "RUN", "SAVE", "SAY", "SCOREBOARD", "SCREEN", "SEEK", "SELECT",
        "SEQUENCE", "SET", "SHARED", "SKIP", "SORT", "STATIC", "STEP", "STORE", "STRUCTURE",
        "SUM", "TAG", "TEXT", "TO", "TOP", "TOTAL", "TYPE", "UNIQUE", "UNLOCK", "UPDATE", "USE",
        "USING", "VALID", "WAIT", "WHEN", "WHILE", "WITH", "ZAP",
    };
    TCodeHashEntryList l;
    for (const char* word : kWords) {
      int sum = 0;
      for (const char* c = word; *c; ++c) sum += kValues[static_cast<unsigned char>(*c)];
      l.AddEntry(sum % kSlots, std::make_unique<TCodeHashEntry>(word, TCACHighlighter::tkKey));
    }
    return l;
  }();
  return list;
}

// The word between the dots of ".T.", ".AND." and their kin, case ignored.
bool SameWord(const char* text, int length, std::string_view upper) {
  if (static_cast<std::size_t>(length) != upper.size()) return false;
  for (int i = 0; i < length; ++i)
    if (kValues[static_cast<unsigned char>(text[i])] != static_cast<unsigned char>(upper[static_cast<std::size_t>(i)]))
      return false;
  return true;
}

}  // namespace

TCACHighlighter::TCACHighlighter() {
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
  OperatorAttri_ = make("Operator");
  PreprocessorAttri_ = make("Preprocessor");
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });

  KindAttri_ = {CommentAttri_, IdentifierAttri_, KeyAttri_,      nullptr,          NumberAttri_,
                SpaceAttri_,   StringAttri_,     OperatorAttri_, PreprocessorAttri_};
  MakeProcTable();
  ResetRangeState();
  SetDefaultFilter("CA-Clipper files (*.prg, *.ch, *.inc)|*.prg;*.ch;*.inc");
}

void TCACHighlighter::MakeProcTable() {
  for (int c = 0; c < 256; ++c) {
    TProc proc = &TCACHighlighter::OperatorProc;
    if (c == 0) proc = &TCACHighlighter::NullProc;
    else if (c == '\n') proc = &TCACHighlighter::LFProc;
    else if (c == '\r') proc = &TCACHighlighter::CRProc;
    else if (c <= 32) proc = &TCACHighlighter::SpaceProc;
    else if (IsDecimalDigit(static_cast<unsigned char>(c))) proc = &TCACHighlighter::NumberProc;
    else if (kIdent[static_cast<std::size_t>(c)]) proc = &TCACHighlighter::IdentProc;
    Procs_[static_cast<std::size_t>(c)] = proc;
  }
  Procs_['"'] = &TCACHighlighter::StringProc;
  Procs_['\''] = &TCACHighlighter::StringProc;
  Procs_['#'] = &TCACHighlighter::DirectiveProc;
  Procs_['&'] = &TCACHighlighter::AmpersandProc;
  Procs_['.'] = &TCACHighlighter::PointProc;
  Procs_['/'] = &TCACHighlighter::SlashProc;
}

TCodeHighlighterAttributes* TCACHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return IdentifierAttri_;
    case arKeyword: return KeyAttri_;
    case arString: return StringAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

void TCACHighlighter::NextToken() {
  TokenPos_ = Run_;
  if (Range_ == rsComment) {
    if (IsLineBreakOrNul(Cur())) {
      (this->*Procs_[Cur()])();
    } else {
      TokenKind_ = tkComment;
      CommentBody();
    }
    return;
  }
  Range_ = rsNormal;
  if (Cur() == '*' && OnlyBlanksBefore())
    LineCommentProc();
  else
    (this->*Procs_[Cur()])();
}

// A statement never begins with "*", so one that stands first on the line,
// indented or not, starts a comment line.
bool TCACHighlighter::OnlyBlanksBefore() const {
  for (int i = 0; i < Run_; ++i)
    if (!IsSpace(At(i))) return false;
  return true;
}

void TCACHighlighter::CommentBody() {
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    if (c == '*' && At(Run_ + 1) == '/') {
      Run_ += 2;
      Range_ = rsNormal;
      return;
    }
    ++Run_;
  }
}

void TCACHighlighter::LineCommentProc() {
  TokenKind_ = tkComment;
  while (!IsLineBreakOrNul(Cur())) ++Run_;
}

void TCACHighlighter::NullProc() {
  if (AtEmbeddedNul()) {
    OperatorProc();
    return;
  }
  TokenKind_ = tkNull;
}

void TCACHighlighter::SpaceProc() {
  TokenKind_ = tkSpace;
  ++Run_;
  SpaceRun();
}

void TCACHighlighter::LFProc() {
  TokenKind_ = tkSpace;
  ++Run_;
}

void TCACHighlighter::CRProc() {
  TokenKind_ = tkSpace;
  CRRun();
}

void TCACHighlighter::SlashProc() {
  if (At(Run_ + 1) == '/') {
    LineCommentProc();
  } else if (At(Run_ + 1) == '*') {
    TokenKind_ = tkComment;
    Range_ = rsComment;
    Run_ += 2;
    CommentBody();
  } else {
    OperatorProc();
  }
}

// "&&" is a comment to the line end; a single "&" is the macro operator.
void TCACHighlighter::AmpersandProc() {
  if (At(Run_ + 1) == '&')
    LineCommentProc();
  else
    OperatorProc();
}

// Up to a string, a comment or the line end; the file name of "#include"
// and the text of a "#define" keep their own colours.
void TCACHighlighter::DirectiveProc() {
  TokenKind_ = tkDirective;
  ++Run_;
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c) || c == '"' || c == '\'') return;
    if (c == '/' && (At(Run_ + 1) == '/' || At(Run_ + 1) == '*')) return;
    ++Run_;
  }
}

void TCACHighlighter::StringProc() {
  TokenKind_ = tkString;
  const unsigned char quote = Cur();
  ++Run_;
  while (!IsLineBreakOrNul(Cur()) && Cur() != quote) ++Run_;
  if (Cur() == quote) ++Run_;
}

void TCACHighlighter::NumberProc() {
  TokenKind_ = tkNumber;
  if (Cur() == '0' && (At(Run_ + 1) == 'x' || At(Run_ + 1) == 'X') && IsHexDigit(At(Run_ + 2))) {
    Run_ += 2;
    while (IsHexDigit(Cur())) ++Run_;
    return;
  }
  while (IsDecimalDigit(Cur())) ++Run_;
  if (Cur() == '.' && IsDecimalDigit(At(Run_ + 1))) {
    ++Run_;
    while (IsDecimalDigit(Cur())) ++Run_;
  }
}

// ".T.", ".F.", ".Y.", ".N." are logical literals and ".AND.", ".OR.",
// ".NOT." operators; ".5" is a number.
void TCACHighlighter::PointProc() {
  if (IsDecimalDigit(At(Run_ + 1))) {
    NumberProc();
    return;
  }
  int end = Run_ + 1;
  while (IsLetter(At(end))) ++end;
  if (At(end) == '.' && end > Run_ + 1) {
    const char* word = Line_ + Run_ + 1;
    const int length = end - Run_ - 1;
    TTokenKind kind = tkNull;
    if (SameWord(word, length, "T") || SameWord(word, length, "F") || SameWord(word, length, "Y") ||
        SameWord(word, length, "N"))
      kind = tkKey;
    else if (SameWord(word, length, "AND") || SameWord(word, length, "OR") || SameWord(word, length, "NOT"))
      kind = tkOperator;
    if (kind != tkNull) {
      TokenKind_ = kind;
      Run_ = end + 1;
      return;
    }
  }
  OperatorProc();
}

void TCACHighlighter::IdentProc() {
  const int start = Run_;
  int sum = 0;
  while (kIdent[Cur()]) sum += kValues[At(Run_++)];
  TokenKind_ = static_cast<TTokenKind>(Keywords().Find(
      sum % kSlots, {Line_ + start, static_cast<std::size_t>(Run_ - start)}, kValues, tkIdentifier));
}

void TCACHighlighter::OperatorProc() {
  TokenKind_ = tkOperator;
  ++Run_;
}

}  // namespace velmora
