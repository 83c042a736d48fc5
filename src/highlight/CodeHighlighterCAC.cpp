// CA-Clipper highlighter: commands, preprocessor lines, logical literals and
// "/*" comments over several lines.
#include "highlight/CodeHighlighterCAC.h"

#include "highlight/CodeCharSet.h"
#include "highlight/CodeHighlighterHashEntries.h"

namespace velmora {

namespace {

constexpr int kSlots = 125;

constexpr std::array<bool, 256> kIdent = StandardIdentTable();

constexpr TCodeCharValues kValues = UpperCaseValues(kIdent);

const TCodeHashEntryList& Keywords() {
  // Built once; words are placed by the same kValues and kSlots that IdentProc uses when it looks
  // a word up.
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
    AddWordsBySum(l, kWords, TCACHighlighter::tkKey, kValues, kSlots);
    return l;
  }();
  return list;
}

}  // namespace

TCACHighlighter::TCACHighlighter() {
  CommentAttri_ = MakeAttribute("Comment", fsItalic);
  IdentifierAttri_ = MakeAttribute("Identifier");
  KeyAttri_ = MakeAttribute("Reserved word", fsBold);
  NumberAttri_ = MakeAttribute("Number");
  SpaceAttri_ = MakeAttribute("Space");
  StringAttri_ = MakeAttribute("String");
  OperatorAttri_ = MakeAttribute("Operator");
  PreprocessorAttri_ = MakeAttribute("Preprocessor");
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });

  // In TTokenKind order: tkNull maps to no attribute and tkDirective to the preprocessor colour.
  KindAttri_ = {CommentAttri_, IdentifierAttri_, KeyAttri_,      nullptr,          NumberAttri_,
                SpaceAttri_,   StringAttri_,     OperatorAttri_, PreprocessorAttri_};
  MakeProcTable();
  // Starts in rsNormal so that the first line is not read as inside a comment.
  ResetRangeState();
  SetDefaultFilter("CA-Clipper files (*.prg, *.ch, *.inc)|*.prg;*.ch;*.inc");
}

void TCACHighlighter::MakeProcTable() {
  FillProcTable([](unsigned char c) -> TProc {
    if (IsDecimalDigit(c)) return &TCACHighlighter::NumberProc;
    // Digits are tested first, so a word can only start on a non-digit character of kIdent.
    if (kIdent[c]) return &TCACHighlighter::IdentProc;
    return &TCACHighlighter::OperatorProc;
  });
  // Assigned after the fill so these characters get their own scanners instead of OperatorProc.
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
    // Line breaks and the terminating NUL still go to their usual procs, and Range_ stays
    // rsComment, so the next line resumes inside the comment.
    if (IsLineBreakOrNul(Cur())) {
      (this->*Procs_[Cur()])();
    } else {
      TokenKind_ = tkComment;
      CommentBody();
    }
    return;
  }
  Range_ = rsNormal;
  // Tested before dispatch because '*' otherwise maps to OperatorProc; "   * note" is a comment
  // line, but the '*' in "x * 2" is an operator.
  if (Cur() == '*' && OnlyBlanksBefore())
    LineCommentProc();
  else
    (this->*Procs_[Cur()])();
}

// A statement never begins with "*", so one that stands first on the line,
// indented or not, starts a comment line.
bool TCACHighlighter::OnlyBlanksBefore() const {
  // Scans from the line start on every call, so the cost grows with the text before each '*' met.
  for (int i = 0; i < Run_; ++i)
    if (!IsSpace(At(i))) return false;
  return true;
}

void TCACHighlighter::CommentBody() {
  if (RunPastPair('*', '/')) Range_ = rsNormal;
}

void TCACHighlighter::LineCommentProc() {
  TokenKind_ = tkComment;
  RunToLineEnd();
}

void TCACHighlighter::NullProc() {
  // A NUL inside the line becomes a one-character operator token; otherwise only tkNull is set,
  // and Run_ does not move.
  if (AtEmbeddedNul()) {
    OperatorProc();
    return;
  }
  TokenKind_ = tkNull;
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
    // Stopping before a quote lets the next token be a string: '#include "std.ch"' gives the
    // directive '#include ' and then a string.
    if (IsLineBreakOrNul(c) || c == '"' || c == '\'') return;
    if (c == '/' && (At(Run_ + 1) == '/' || At(Run_ + 1) == '*')) return;
    ++Run_;
  }
}

void TCACHighlighter::StringProc() {
  TokenKind_ = tkString;
  const unsigned char quote = Cur();
  ++Run_;
  // Ends at the same quote character that opened it, so a double-quoted "it's" keeps its
  // apostrophe.
  RunPast(quote);
}

void TCACHighlighter::NumberProc() {
  TokenKind_ = tkNumber;
  // A hex prefix consumes the whole number; otherwise digits and an optional fraction are read.
  if (HexPrefixRun()) return;
  DigitRun();
  FractionRun();
}

// ".T.", ".F.", ".Y.", ".N." are logical literals and ".AND.", ".OR.",
// ".NOT." operators; ".5" is a number.
void TCACHighlighter::PointProc() {
  if (IsDecimalDigit(At(Run_ + 1))) {
    NumberProc();
    return;
  }
  // The word between this dot and the next one: ".AND." gives "AND", and the token covers its
  // length plus both dots, 5 characters.
  const std::string_view word = DottedWordAt(Run_);
  TTokenKind kind = tkNull;
  if (MapsToAny(word, {"T", "F", "Y", "N"}, kValues))
    kind = tkKey;
  else if (MapsToAny(word, {"AND", "OR", "NOT"}, kValues))
    kind = tkOperator;
  // A dot that matches none of these, as in "a.b", is a single operator character.
  if (kind == tkNull) {
    OperatorProc();
    return;
  }
  TokenKind_ = kind;
  Run_ += static_cast<int>(word.size()) + 2;
}

void TCACHighlighter::IdentProc() {
  const int start = Run_;
  // Reads a run of kIdent characters; Find returns tkKey on a hit, or the fallback tkIdentifier.
  const int sum = ValueSumRun(kIdent, kValues, Keywords().MaxKeywordLength());
  TokenKind_ = static_cast<TTokenKind>(Keywords().Find(
      sum % kSlots, TextFrom(start), kValues, tkIdentifier));
}

void TCACHighlighter::OperatorProc() { CharToken(tkOperator); }

}  // namespace velmora
