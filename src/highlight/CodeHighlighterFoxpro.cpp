// Foxpro highlighter: commands and functions, "&&" and "*" comments, date
// literals in braces and logical literals.
#include "highlight/CodeHighlighterFoxpro.h"

#include "highlight/CodeCharSet.h"
#include "highlight/CodeHighlighterHashEntries.h"

namespace velmora {

namespace {

constexpr int kSlots = 161;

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
        "ACCEPT", "ACTIVATE", "ADD", "ADDITIVE", "ALIAS", "ALL", "ALLTRIM", "ALTER", "ALTERNATE",
        "AND", "APPEND", "ARRAY", "AS", "ASC", "ASCENDING", "AT", "AVERAGE", "BEGIN", "BETWEEN",
        "BLANK", "BOF", "BOTTOM", "BROWSE", "BUILD", "BY", "CALCULATE", "CALL", "CANCEL", "CASE",
        "CATCH", "CD", "CENTURY", "CHANGE", "CHR", "CLASS", "CLEAR", "CLOSE", "COLOR", "COLUMN",
        "COMMAND", "COMPILE", "CONSOLE", "CONTINUE", "COPY", "COUNT", "CREATE", "CREATEOBJECT",
        "CTOD", "CURSOR", "DATABASE", "DATE", "DEACTIVATE", "DEBUG", "DECIMALS", "DECLARE",
        "DEFINE", "DELETE", "DELETED", "DELIMITED", "DESCENDING", "DEVICE", "DIMENSION",
        "DIRECTORY", "DISPLAY", "DISTINCT", "DO", "DOEVENTS", "DTOC", "DTOS", "EACH", "EDIT",
        "EJECT", "ELSE", "EMPTY", "ENDCASE", "ENDDEFINE", "ENDDO", "ENDFOR", "ENDFUNC", "ENDIF",
        "ENDPROC", "ENDSCAN", "ENDTEXT", "ENDTRY", "ENDWITH", "EOF", "ERASE", "ERROR", "EXACT",
        "EXCLUSIVE", "EXIT", "EXPORT", "EXTERNAL", "FIELDS", "FILE", "FILES", "FILTER",
        "FINALLY", "FIND", "FLUSH", "FOR", "FORM", "FOUND", "FROM", "FUNCTION", "GATHER", "GET",
        "GO", "GOTO", "GROUP", "HAVING", "HELP", "HIDE", "IF", "IIF", "IMPORT", "IN", "INDEX",
        "INLIST", "INNER", "INPUT", "INSERT", "INT", "INTO", "JOIN", "KEY", "KEYBOARD", "LABEL",
        "LEN", "LIBRARY", "LIKE", "LIST", "LOCAL", "LOCATE", "LOOP", "LOWER", "LPARAMETERS",
        "LTRIM", "MAX", "MEMO", "MENU", "MESSAGE", "MESSAGEBOX", "MIN", "MOD", "MODIFY", "MOVE",
        "NEWOBJECT", "NEXT", "NOCONSOLE", "NODEFAULT", "NOT", "NOTE", "NOWAIT", "NULL", "NVL",
        "OBJECT", "OF", "OFF", "ON", "OR", "ORDER", "OTHERWISE", "OUTER", "PACK", "PAD", "PADL",
        "PADR", "PARAMETERS", "PATH", "PICTURE", "POP", "POPUP", "PRINTER", "PRIVATE",
        "PROCEDURE", "PROTECTED", "PUBLIC", "PUSH", "QUIT", "RANGE", "READ", "RECALL",
        "RECCOUNT", "RECNO", "RECORD", "REFRESH", "REINDEX", "RELATION", "RELEASE", "RENAME",
        "REPLACE", "REPORT", "REST", "RESTORE", "RESUME", "RETRY", "RETURN", "ROUND", "RTRIM",
        "RUN", "SAFETY", "SAVE", "SAY", "SCAN", "SCATTER", "SCREEN", "SEEK", "SELECT", "SET",
        "SHARED", "SHOW", "SKIP", "SORT", "SPACE", "STEP", "STORE", "STR", "STRTRAN",
        "STRUCTURE", "SUBSTR", "SUM", "SUSPEND", "TABLE", "TAG", "TALK", "TEXT", "THEN", "THIS",
        "THISFORM", "TIME", "TO", "TOP", "TOTAL", "TRANSFORM", "TRIM", "TRY", "TYPE", "UNIQUE",
        "UNLOCK", "UPDATE", "UPPER", "USE", "VAL", "VALID", "VALUES", "VARTYPE", "VIEW", "WAIT",
        "WHEN", "WHERE", "WHILE", "WINDOW", "WITH", "ZAP", "ZOOM",
    };
    TCodeHashEntryList l;
    for (const char* word : kWords) {
      int sum = 0;
      for (const char* c = word; *c; ++c) sum += kValues[static_cast<unsigned char>(*c)];
      l.AddEntry(sum % kSlots, std::make_unique<TCodeHashEntry>(word, TFoxproHighlighter::tkKey));
    }
    return l;
  }();
  return list;
}

bool SameWord(const char* text, int length, std::string_view upper) {
  if (static_cast<std::size_t>(length) != upper.size()) return false;
  for (int i = 0; i < length; ++i)
    if (kValues[static_cast<unsigned char>(text[i])] != static_cast<unsigned char>(upper[static_cast<std::size_t>(i)]))
      return false;
  return true;
}

}  // namespace

TFoxproHighlighter::TFoxproHighlighter() {
  auto make = [this](const char* name) {
    return AddAttribute(std::make_unique<TCodeHighlighterAttributes>(name));
  };
  CommentAttri_ = make("Comment");
  IdentifierAttri_ = make("Identifier");
  KeyAttri_ = make("Reserved word");
  NumberAttri_ = make("Number");
  SpaceAttri_ = make("Space");
  StringAttri_ = make("String");
  SymbolAttri_ = make("Symbol");
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });

  KindAttri_ = {CommentAttri_, IdentifierAttri_, KeyAttri_,    nullptr,      NumberAttri_,
                SpaceAttri_,   StringAttri_,     SymbolAttri_, SymbolAttri_};
  MakeProcTable();
  SetDefaultFilter("Foxpro Files (*.prg)|*.prg");
}

void TFoxproHighlighter::MakeProcTable() {
  for (int c = 0; c < 256; ++c) {
    TProc proc = &TFoxproHighlighter::SymbolProc;
    if (c == 0) proc = &TFoxproHighlighter::NullProc;
    else if (c == '\n') proc = &TFoxproHighlighter::LFProc;
    else if (c == '\r') proc = &TFoxproHighlighter::CRProc;
    else if (c <= 32) proc = &TFoxproHighlighter::SpaceProc;
    else if (IsDecimalDigit(static_cast<unsigned char>(c))) proc = &TFoxproHighlighter::NumberProc;
    else if (kIdent[static_cast<std::size_t>(c)]) proc = &TFoxproHighlighter::IdentProc;
    else if (c >= 127) proc = &TFoxproHighlighter::UnknownProc;
    Procs_[static_cast<std::size_t>(c)] = proc;
  }
  Procs_['"'] = &TFoxproHighlighter::StringProc;
  Procs_['\''] = &TFoxproHighlighter::StringProc;
  Procs_['&'] = &TFoxproHighlighter::AmpersandProc;
  Procs_['.'] = &TFoxproHighlighter::PointProc;
  Procs_['{'] = &TFoxproHighlighter::BraceProc;
}

TCodeHighlighterAttributes* TFoxproHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return IdentifierAttri_;
    case arKeyword: return KeyAttri_;
    case arString: return StringAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

void TFoxproHighlighter::NextToken() {
  TokenPos_ = Run_;
  if (Cur() == '*' && OnlyBlanksBefore())
    CommentProc();
  else
    (this->*Procs_[Cur()])();
}

// A statement never begins with "*", so one that stands first on the line,
// indented or not, starts a comment line.
bool TFoxproHighlighter::OnlyBlanksBefore() const {
  for (int i = 0; i < Run_; ++i)
    if (!IsSpace(At(i))) return false;
  return true;
}

void TFoxproHighlighter::NullProc() {
  if (AtEmbeddedNul()) {
    UnknownProc();
    return;
  }
  TokenKind_ = tkNull;
}

void TFoxproHighlighter::SpaceProc() {
  TokenKind_ = tkSpace;
  ++Run_;
  SpaceRun();
}

void TFoxproHighlighter::LFProc() {
  TokenKind_ = tkSpace;
  ++Run_;
}

void TFoxproHighlighter::CRProc() {
  TokenKind_ = tkSpace;
  CRRun();
}

void TFoxproHighlighter::CommentProc() {
  TokenKind_ = tkComment;
  while (!IsLineBreakOrNul(Cur())) ++Run_;
}

// "&&" is a comment to the line end; a single "&" substitutes a macro.
void TFoxproHighlighter::AmpersandProc() {
  if (At(Run_ + 1) == '&')
    CommentProc();
  else
    SymbolProc();
}

void TFoxproHighlighter::StringProc() {
  TokenKind_ = tkString;
  const unsigned char quote = Cur();
  ++Run_;
  while (!IsLineBreakOrNul(Cur()) && Cur() != quote) ++Run_;
  if (Cur() == quote) ++Run_;
}

// Date and date-time literals such as {^2024-05-31}.
void TFoxproHighlighter::BraceProc() {
  TokenKind_ = tkString;
  ++Run_;
  while (!IsLineBreakOrNul(Cur()) && Cur() != '}') ++Run_;
  if (Cur() == '}') ++Run_;
}

void TFoxproHighlighter::NumberProc() {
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
  if ((Cur() == 'E' || Cur() == 'e') &&
      (IsDecimalDigit(At(Run_ + 1)) ||
       ((At(Run_ + 1) == '+' || At(Run_ + 1) == '-') && IsDecimalDigit(At(Run_ + 2))))) {
    Run_ += 2;
    while (IsDecimalDigit(Cur())) ++Run_;
  }
}

// ".T.", ".F.", ".NULL." are literals and ".AND.", ".OR.", ".NOT." operators;
// ".5" is a number.
void TFoxproHighlighter::PointProc() {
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
    if (SameWord(word, length, "T") || SameWord(word, length, "F") || SameWord(word, length, "NULL"))
      kind = tkKey;
    else if (SameWord(word, length, "AND") || SameWord(word, length, "OR") || SameWord(word, length, "NOT"))
      kind = tkSymbol;
    if (kind != tkNull) {
      TokenKind_ = kind;
      Run_ = end + 1;
      return;
    }
  }
  SymbolProc();
}

void TFoxproHighlighter::IdentProc() {
  const int start = Run_;
  int sum = 0;
  while (kIdent[Cur()]) sum += kValues[At(Run_++)];
  TokenKind_ = static_cast<TTokenKind>(Keywords().Find(
      sum % kSlots, {Line_ + start, static_cast<std::size_t>(Run_ - start)}, kValues, tkIdentifier));
}

void TFoxproHighlighter::SymbolProc() {
  TokenKind_ = tkSymbol;
  ++Run_;
}

void TFoxproHighlighter::UnknownProc() {
  TokenKind_ = tkUnknown;
  ++Run_;
}

}  // namespace velmora
