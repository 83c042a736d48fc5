// Foxpro highlighter: commands and functions, "&&" and "*" comments, date
// literals in braces and logical literals.
#include "highlight/CodeHighlighterFoxpro.h"

#include "highlight/CodeCharSet.h"
#include "highlight/CodeHighlighterHashEntries.h"

namespace velmora {

namespace {

// Slot count used both when the keyword list is filled and for the modulo in IdentProc; the two
// must match.
constexpr int kSlots = 161;

constexpr std::array<bool, 256> kIdent = StandardIdentTable();

// Values that the keyword sums and the dotted-literal comparisons in PointProc are computed with.
constexpr TCodeCharValues kValues = UpperCaseValues(kIdent);

const TCodeHashEntryList& Keywords() {
  // Built once on first use and shared by every instance; every word is filed as tkKey.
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
    AddWordsBySum(l, kWords, TFoxproHighlighter::tkKey, kValues, kSlots);
    return l;
  }();
  return list;
}

}  // namespace

TFoxproHighlighter::TFoxproHighlighter() {
  CommentAttri_ = MakeAttribute("Comment");
  IdentifierAttri_ = MakeAttribute("Identifier");
  KeyAttri_ = MakeAttribute("Reserved word");
  NumberAttri_ = MakeAttribute("Number");
  SpaceAttri_ = MakeAttribute("Space");
  StringAttri_ = MakeAttribute("String");
  SymbolAttri_ = MakeAttribute("Symbol");
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });

  KindAttri_ = {CommentAttri_, IdentifierAttri_, KeyAttri_,    nullptr,      NumberAttri_,
                SpaceAttri_,   StringAttri_,     SymbolAttri_, SymbolAttri_};
  MakeProcTable();
  SetDefaultFilter("Foxpro Files (*.prg)|*.prg");
}

void TFoxproHighlighter::MakeProcTable() {
  FillProcTable([](unsigned char c) -> TProc {
    if (IsDecimalDigit(c)) return &TFoxproHighlighter::NumberProc;
    if (kIdent[c]) return &TFoxproHighlighter::IdentProc;
    if (c >= 127) return &TFoxproHighlighter::UnknownProc;
    return &TFoxproHighlighter::SymbolProc;
  });
  // Both quote characters open a string; StringProc passes the opening one to RunPast.
  Procs_['"'] = &TFoxproHighlighter::StringProc;
  Procs_['\''] = &TFoxproHighlighter::StringProc;
  // "&" needs its own handler to tell a "&&" comment from a single "&".
  Procs_['&'] = &TFoxproHighlighter::AmpersandProc;
  Procs_['.'] = &TFoxproHighlighter::PointProc;
  // "{" opens a date literal, shown with the string attribute.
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
  // Checked before dispatch, so "  * note" is a comment line, while in "x = 2 * 3" the "*" goes to
  // its table entry.
  if (Cur() == '*' && OnlyBlanksBefore())
    CommentProc();
  else
    (this->*Procs_[Cur()])();
}

// A statement never begins with "*", so one that stands first on the line,
// indented or not, starts a comment line.
bool TFoxproHighlighter::OnlyBlanksBefore() const {
  // Rescans from the line start each time a "*" is met, so the cost grows with its column; any
  // non-space character before it rules out a comment.
  for (int i = 0; i < Run_; ++i)
    if (!IsSpace(At(i))) return false;
  return true;
}

void TFoxproHighlighter::NullProc() { NulToken(tkUnknown); }

void TFoxproHighlighter::CommentProc() {
  TokenKind_ = tkComment;
  RunToLineEnd();
}

// "&&" is a comment to the line end; a single "&" substitutes a macro.
void TFoxproHighlighter::AmpersandProc() {
  // Looks one character ahead: "&&" runs to the line end, while "&name" leaves "&" as a
  // one-character symbol.
  if (At(Run_ + 1) == '&')
    CommentProc();
  else
    SymbolProc();
}

void TFoxproHighlighter::StringProc() {
  TokenKind_ = tkString;
  const unsigned char quote = Cur();
  ++Run_;
  // RunPast is given the same quote that opened the string, so inside '...' a '"' is ordinary
  // text.
  RunPast(quote);
}

// Date and date-time literals such as {^2024-05-31}.
void TFoxproHighlighter::BraceProc() {
  TokenKind_ = tkString;
  // Steps over "{" and scans toward "}"; the whole literal takes the string kind.
  ++Run_;
  RunPast('}');
}

void TFoxproHighlighter::NumberProc() {
  TokenKind_ = tkNumber;
  // When HexPrefixRun reports a hex number, the token ends there; otherwise a decimal number is
  // scanned.
  if (HexPrefixRun()) return;
  DecimalNumberRun();
}

// ".T.", ".F.", ".NULL." are literals and ".AND.", ".OR.", ".NOT." operators;
// ".5" is a number.
void TFoxproHighlighter::PointProc() {
  // A digit after the dot makes this a number such as ".5".
  if (IsDecimalDigit(At(Run_ + 1))) {
    NumberProc();
    return;
  }
  const std::string_view word = DottedWordAt(Run_);
  // tkNull serves as "no match", since none of the listed dotted words is given that kind.
  TTokenKind kind = tkNull;
  if (MapsToAny(word, {"T", "F", "NULL"}, kValues))
    kind = tkKey;
  else if (MapsToAny(word, {"AND", "OR", "NOT"}, kValues))
    kind = tkSymbol;
  // Any other dotted word leaves just the "." as a symbol: ".X." gives three tokens, "." then "X"
  // then ".".
  if (kind == tkNull) {
    SymbolProc();
    return;
  }
  TokenKind_ = kind;
  // Covers the word plus its two dots: ".NULL." spans 4 + 2 = 6 characters.
  Run_ += static_cast<int>(word.size()) + 2;
}

void TFoxproHighlighter::IdentProc() {
  const int start = Run_;
  // ValueSumRun moves Run_ over the word and returns its value sum; the sum modulo kSlots picks
  // the slot, and TextFrom(start) gives the text to compare.
  const int sum = ValueSumRun(kIdent, kValues, Keywords().MaxKeywordLength());
  // Words not in the list come back as tkIdentifier.
  TokenKind_ = static_cast<TTokenKind>(Keywords().Find(
      sum % kSlots, TextFrom(start), kValues, tkIdentifier));
}

// Single characters that no other handler claims, each as one token.
void TFoxproHighlighter::SymbolProc() { CharToken(tkSymbol); }
void TFoxproHighlighter::UnknownProc() { CharToken(tkUnknown); }

}  // namespace velmora
