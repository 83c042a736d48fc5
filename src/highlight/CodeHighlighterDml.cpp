// Gembase DML highlighter: qualified statements, continuation lines, "!" comments, #variables.
#include "highlight/CodeHighlighterDml.h"

#include "highlight/CodeKeywordTable.h"

namespace velmora {

namespace {

// Slot count handed to the keyword table's constructor together with kValues and cmpValues, so
// lookups into the table depend on all three.
constexpr int kSlots = 328;

// Letters ignore case; "_" and the digits have values of their own.
constexpr TCodeCharValues MakeValues() {
  TCodeCharValues v = CaseFoldedLetterValues();
  // IsLetter counts only values 1 to 26 as letters, so "_" at 27 and the digits at 28 to 37 are
  // name characters but cannot start a word.
  v['_'] = 27;
  // '0' maps to 28 and '9' to 37; each digit gets a distinct nonzero value, so IsIdentChar accepts
  // it inside a word.
  for (int c = '0'; c <= '9'; ++c) v[c] = static_cast<std::uint8_t>(c - '0' + 28);
  return v;
}
// Computed at compile time; IsIdentChar, IsLetter and the keyword table all read this one array.
constexpr TCodeCharValues kValues = MakeValues();

// "$" may go on a name as well, as in the system's logical names.
bool IsIdentChar(unsigned char c) { return kValues[c] != 0 || c == '$'; }
// The unsigned subtraction makes this a single comparison: value 0 wraps to the largest unsigned
// number and fails, 1 to 26 pass, and "_" (27 gives 26) and the digits (28 up) fail.
bool IsLetter(unsigned char c) { return kValues[c] - 1u < 26u; }

using K = TDmlHighlighter;

// Built once, on the first call, as a function-local static and shared by every highlighter
// instance; IdentProc casts each found kind straight into TokenKind_, so every entry must carry a
// TTokenKind value.
const TCodeKeywordTable& Keywords() {
  static const TCodeKeywordTable table(
      {
          // Forms and their parts.
          {"FORM", K::tkForm}, {"END_FORM", K::tkForm}, {"MENU_FORM", K::tkForm},
          {"QUERY_FORM", K::tkForm}, {"PROCEDURE_FORM", K::tkForm}, {"REPORT_FORM", K::tkForm},
          {"ENTRY_FORM", K::tkForm}, {"CONTROL_FORM", K::tkForm}, {"DISPLAY_FORM", K::tkForm},
          {"SELECTION_FORM", K::tkForm}, {"HELP_FORM", K::tkForm}, {"FORM_ENTRY", K::tkForm},
          {"FORM_EXIT", K::tkForm}, {"FORM_HEADER", K::tkForm}, {"FORM_FOOTER", K::tkForm},
          {"DO_FORM", K::tkForm}, {"CALL_FORM", K::tkForm}, {"EXIT_FORM", K::tkForm},
          {"RETURN_FORM", K::tkForm}, {"FIELD", K::tkForm}, {"END_FIELD", K::tkForm},
          {"SCREEN", K::tkForm}, {"END_SCREEN", K::tkForm}, {"WINDOW", K::tkForm},
          {"END_WINDOW", K::tkForm}, {"MENU", K::tkForm}, {"END_MENU", K::tkForm},
          {"BUTTON", K::tkForm}, {"PROMPT", K::tkForm}, {"TITLE", K::tkForm}, {"BOX", K::tkForm},
          {"LINE", K::tkForm}, {"TEXT", K::tkForm}, {"DETAIL", K::tkForm}, {"HEADING", K::tkForm},
          {"FOOTING", K::tkForm}, {"PAGE_HEADING", K::tkForm}, {"PAGE_FOOTING", K::tkForm},
          {"GROUP_HEADING", K::tkForm}, {"GROUP_FOOTING", K::tkForm}, {"SOURCE", K::tkForm},
          {"SOURCE_FIELD", K::tkForm}, {"VALIDATION", K::tkForm}, {"DEFAULT_VALUE", K::tkForm},
          {"DISPLAY_ONLY", K::tkForm}, {"REQUIRED", K::tkForm}, {"NOECHO", K::tkForm},
          {"UPPERCASE", K::tkForm}, {"LOWERCASE", K::tkForm}, {"AUTO_SKIP", K::tkForm},
          {"ROW", K::tkForm}, {"COLUMN", K::tkForm},
          // Blocks and control structures.
          {"BEGIN_BLOCK", K::tkBlock}, {"END_BLOCK", K::tkBlock}, {"BEGIN_CASE", K::tkBlock},
          {"END_CASE", K::tkBlock}, {"BEGIN_DISABLE_TRIGGER", K::tkBlock},
          {"END_DISABLE_TRIGGER", K::tkBlock}, {"BEGIN_SIGNAL_TO_STATUS", K::tkBlock},
          {"END_SIGNAL_TO_STATUS", K::tkBlock}, {"BEGIN_TRANSACTION", K::tkBlock},
          {"END_TRANSACTION", K::tkBlock}, {"BEGIN_ROW", K::tkBlock}, {"END_ROW", K::tkBlock},
          {"BEGIN_GROUP", K::tkBlock}, {"END_GROUP", K::tkBlock}, {"FOR", K::tkBlock},
          {"END_FOR", K::tkBlock}, {"WHILE", K::tkBlock}, {"END_WHILE", K::tkBlock},
          {"IF", K::tkBlock}, {"ELSE_IF", K::tkBlock}, {"ELSE", K::tkBlock}, {"END_IF", K::tkBlock},
          {"FIND", K::tkBlock}, {"END_FIND", K::tkBlock}, {"REPEAT", K::tkBlock},
          {"UNTIL", K::tkBlock}, {"CASE", K::tkBlock}, {"OTHERWISE", K::tkBlock},
          // Commands and clause words.
          {"ABORT", K::tkKey}, {"ACCEPT", K::tkKey}, {"ADD", K::tkKey}, {"ALL", K::tkKey},
          {"AND", K::tkKey}, {"APPEND", K::tkKey}, {"APPLICATION", K::tkKey}, {"AS", K::tkKey},
          {"ASCENDING", K::tkKey}, {"AT", K::tkKey}, {"BREAK", K::tkKey}, {"BY", K::tkKey},
          {"CALL", K::tkKey}, {"CANCEL", K::tkKey}, {"CLEAR", K::tkKey}, {"CLOSE", K::tkKey},
          {"COMMAND", K::tkKey}, {"COMMIT", K::tkKey}, {"CONTINUE", K::tkKey}, {"COPY", K::tkKey},
          {"CREATE", K::tkKey}, {"DATA", K::tkKey}, {"DEBUG", K::tkKey}, {"DECLARE", K::tkKey},
          {"DEFINE", K::tkKey}, {"DELETE", K::tkKey}, {"DESCENDING", K::tkKey},
          {"DISPLAY", K::tkKey}, {"DO", K::tkKey}, {"EDIT", K::tkKey}, {"END", K::tkKey},
          {"ENTER", K::tkKey}, {"EQ", K::tkKey}, {"ERROR", K::tkKey}, {"EXECUTE", K::tkKey},
          {"EXIT", K::tkKey}, {"FETCH", K::tkKey}, {"FILE", K::tkKey}, {"FROM", K::tkKey},
          {"GE", K::tkKey}, {"GLOBAL", K::tkKey}, {"GO", K::tkKey}, {"GOTO", K::tkKey},
          {"GT", K::tkKey}, {"HELP", K::tkKey}, {"IN", K::tkKey}, {"INPUT", K::tkKey},
          {"INSERT", K::tkKey}, {"INTO", K::tkKey}, {"IS", K::tkKey}, {"KEY", K::tkKey},
          {"LE", K::tkKey}, {"LET", K::tkKey}, {"LIST", K::tkKey}, {"LOCAL", K::tkKey},
          {"LOCK", K::tkKey}, {"LT", K::tkKey}, {"MESSAGE", K::tkKey}, {"MODIFY", K::tkKey},
          {"MOVE", K::tkKey}, {"NE", K::tkKey}, {"NEXT", K::tkKey}, {"NOT", K::tkKey},
          {"OF", K::tkKey}, {"ON", K::tkKey}, {"OPEN", K::tkKey}, {"OR", K::tkKey},
          {"ORDER", K::tkKey}, {"OUTPUT", K::tkKey}, {"PAUSE", K::tkKey}, {"PERFORM", K::tkKey},
          {"PRINT", K::tkKey}, {"PRINTER", K::tkKey}, {"PROCEDURE", K::tkKey}, {"QUIT", K::tkKey},
          {"READ", K::tkKey}, {"RECORD", K::tkKey}, {"RELATION", K::tkKey}, {"RELEASE", K::tkKey},
          {"REPORT", K::tkKey}, {"RETURN", K::tkKey}, {"ROLLBACK", K::tkKey}, {"RUN", K::tkKey},
          {"SELECT", K::tkKey}, {"SET", K::tkKey}, {"SHOW", K::tkKey}, {"SIGNAL", K::tkKey},
          {"SKIP", K::tkKey}, {"SORT", K::tkKey}, {"START", K::tkKey}, {"STOP", K::tkKey},
          {"THEN", K::tkKey}, {"TO", K::tkKey}, {"UNLOCK", K::tkKey}, {"UPDATE", K::tkKey},
          {"USING", K::tkKey}, {"VALUE", K::tkKey}, {"WHERE", K::tkKey}, {"WITH", K::tkKey},
          {"WRITE", K::tkKey},
          // Functions.
          {"ABS", K::tkFunction}, {"EXP", K::tkFunction}, {"LOG", K::tkFunction},
          {"SQRT", K::tkFunction}, {"INT", K::tkFunction}, {"MOD", K::tkFunction},
          {"ROUND", K::tkFunction}, {"TRUNCATE", K::tkFunction}, {"SIGN", K::tkFunction},
          {"MAXIMUM", K::tkFunction}, {"MINIMUM", K::tkFunction}, {"LENGTH", K::tkFunction},
          {"SUBSTRING", K::tkFunction}, {"UPCASE", K::tkFunction}, {"DOWNCASE", K::tkFunction},
          {"TRIM", K::tkFunction}, {"LTRIM", K::tkFunction}, {"RTRIM", K::tkFunction},
          {"INDEX", K::tkFunction}, {"ASCII", K::tkFunction}, {"CHAR", K::tkFunction},
          {"DATE", K::tkFunction}, {"TIME", K::tkFunction}, {"DAY", K::tkFunction},
          {"MONTH", K::tkFunction}, {"YEAR", K::tkFunction}, {"WEEKDAY", K::tkFunction},
          {"DAY_OF_YEAR", K::tkFunction}, {"ADD_DAYS", K::tkFunction},
          {"ADD_MONTHS", K::tkFunction}, {"DAYS_BETWEEN", K::tkFunction}, {"STRING", K::tkFunction},
          {"NUMBER", K::tkFunction}, {"FORMAT", K::tkFunction}, {"PAD", K::tkFunction},
          {"REPLACE", K::tkFunction}, {"TRANSLATE", K::tkFunction}, {"LOOKUP", K::tkFunction},
          {"EXISTS", K::tkFunction}, {"COUNT", K::tkFunction}, {"SUM", K::tkFunction},
          {"AVERAGE", K::tkFunction}, {"TOTAL", K::tkFunction}, {"FIRST", K::tkFunction},
          {"LAST", K::tkFunction}, {"IS_NULL", K::tkFunction}, {"TO_DATE", K::tkFunction},
          {"TO_CHAR", K::tkFunction}, {"TO_NUMBER", K::tkFunction}, {"CONCATENATE", K::tkFunction},
          {"SEARCH", K::tkFunction}, {"RANDOM", K::tkFunction},
          // System variables and constants.
          {"STATUS", K::tkSpecialVariable}, {"ERROR_STATUS", K::tkSpecialVariable},
          {"ERROR_TEXT", K::tkSpecialVariable}, {"SYSTEM_DATE", K::tkSpecialVariable},
          {"SYSTEM_TIME", K::tkSpecialVariable}, {"TODAY", K::tkSpecialVariable},
          {"NOW", K::tkSpecialVariable}, {"USER_NAME", K::tkSpecialVariable},
          {"TERMINAL_NAME", K::tkSpecialVariable}, {"PROCESS_ID", K::tkSpecialVariable},
          {"APPLICATION_NAME", K::tkSpecialVariable}, {"CURRENT_FORM", K::tkSpecialVariable},
          {"CURRENT_FIELD", K::tkSpecialVariable}, {"CURRENT_ROW", K::tkSpecialVariable},
          {"CURRENT_COLUMN", K::tkSpecialVariable}, {"CURRENT_PAGE", K::tkSpecialVariable},
          {"CURRENT_LINE", K::tkSpecialVariable}, {"LINE_NUMBER", K::tkSpecialVariable},
          {"PAGE_NUMBER", K::tkSpecialVariable}, {"ROW_COUNT", K::tkSpecialVariable},
          {"RECORD_COUNT", K::tkSpecialVariable}, {"FUNCTION_KEY", K::tkSpecialVariable},
          {"LAST_KEY", K::tkSpecialVariable}, {"MESSAGE_TEXT", K::tkSpecialVariable},
          {"NODE_NAME", K::tkSpecialVariable}, {"DATABASE_NAME", K::tkSpecialVariable},
          {"LANGUAGE", K::tkSpecialVariable}, {"PRINTER_NAME", K::tkSpecialVariable},
          {"TRUE", K::tkSpecialVariable}, {"FALSE", K::tkSpecialVariable},
          {"NULL", K::tkSpecialVariable}, {"YES", K::tkSpecialVariable},
          {"NO", K::tkSpecialVariable},
      },
      kValues, kSlots, TCodeKeywordTable::cmpValues);
  return table;
}

}  // namespace

TDmlHighlighter::TDmlHighlighter() {
  FormAttri_ = MakeAttribute("Form", fsBold, clBlue);
  BlockAttri_ = MakeAttribute("Block", fsBold, clGreen);
  KeyAttri_ = MakeAttribute("Key", fsBold);
  CommentAttri_ = MakeAttribute("Comment", fsBold, clRed);
  QualifierAttri_ = MakeAttribute("Qualifier", fsItalic, clGreen);
  FunctionAttri_ = MakeAttribute("Function", fsItalic, clBlack);
  VariableAttri_ = MakeAttribute("Variable", fsBold | fsItalic, clBlack);
  SpecialVariableAttri_ = MakeAttribute("Special variable", fsItalic, clBlack);
  IdentifierAttri_ = MakeAttribute("Identifier");
  NumberAttri_ = MakeAttribute("Number");
  SpaceAttri_ = MakeAttribute("Space");
  StringAttri_ = MakeAttribute("String");
  SymbolAttri_ = MakeAttribute("Symbol");
  // Every change to any of the attributes made above reaches AttributesChanged through this
  // callback.
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });

  // Indexed by TTokenKind, so the order must follow the enum: tkNull gets no attribute and
  // tkUnknown shares SymbolAttri_ with tkSymbol. A new kind needs an entry at the matching
  // position.
  KindAttri_ = {FormAttri_,     BlockAttri_,     KeyAttri_,           CommentAttri_,
                QualifierAttri_, FunctionAttri_, VariableAttri_,      SpecialVariableAttri_,
                IdentifierAttri_, nullptr,       NumberAttri_,        SpaceAttri_,
                StringAttri_,    SymbolAttri_,   SymbolAttri_};
  // Must run before any scan, since NextToken dispatches through Procs_.
  MakeProcTable();
  // The first line of a text starts a fresh statement, with no command word seen yet.
  Range_ = rsStatement;
  SetDefaultFilter("GEMBASE files (*.dml,*.gem)|*.DML;*.GEM");
}

void TDmlHighlighter::MakeProcTable() {
  // Default handler per byte: digits start numbers, letters (values 1 to 26) start words, bytes
  // from 127 up are unknown and every other byte is a one-character symbol, so "_" and "$" never
  // start a word.
  FillProcTable([](unsigned char c) -> TProc {
    if (IsDecimalDigit(c)) return &TDmlHighlighter::NumberProc;
    if (IsLetter(c)) return &TDmlHighlighter::IdentProc;
    if (c >= 127) return &TDmlHighlighter::UnknownProc;
    return &TDmlHighlighter::SymbolProc;
  });
  // These assignments replace the defaults chosen above, so they must come after FillProcTable.
  Procs_['!'] = &TDmlHighlighter::ExclamationProc;
  Procs_['"'] = &TDmlHighlighter::StringProc;
  Procs_['#'] = &TDmlHighlighter::VariableProc;
  Procs_['/'] = &TDmlHighlighter::SlashProc;
  Procs_['-'] = &TDmlHighlighter::MinusProc;
  // Both comparison characters share one handler, which also takes a following "=", or a ">" after
  // "<".
  Procs_['<'] = &TDmlHighlighter::RelationProc;
  Procs_['>'] = &TDmlHighlighter::RelationProc;
}

// Adds "$" so that this set agrees with IsIdentChar, which lets "$" into names.
TCharSet TDmlHighlighter::IdentifierCharSet() const { return IdentifierChars() | CharSetOf("$"); }

// Only the five generic roles map to an attribute; any other role gets nullptr.
TCodeHighlighterAttributes* TDmlHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return IdentifierAttri_;
    case arKeyword: return KeyAttri_;
    case arString: return StringAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

// Only rsArguments and rsQualifiers are kept as given; rsStatement and any other value, such as 2,
// become rsStatement, so Range_ always holds one of the three enum values.
void TDmlHighlighter::SetRangeState(TCodeRangeState value) {
  Range_ = value == rsArguments || value == rsQualifiers ? static_cast<TRangeState>(value)
                                                         : rsStatement;
}

// Resets the per-line flags but not Range_, which carries the statement's place over from the
// previous line.
void TDmlHighlighter::StartLine(std::string_view line, int lineNumber) {
  EndsWithDash_ = false;
  CommentLine_ = false;
  OnlyBlanks_ = true;
  TCodeScanHighlighter::StartLine(line, lineNumber);
}

void TDmlHighlighter::NextToken() {
  // TokenKind_ still holds the previous token's kind here, so any earlier non-whitespace token on
  // the line clears OnlyBlanks_; at Run_ 0 the kind may be left over from the last line and is
  // ignored.
  if (Run_ > 0 && TokenKind_ != tkSpace) OnlyBlanks_ = false;
  // Records where the token starts before the handler picked by the current character moves Run_.
  TokenPos_ = Run_;
  (this->*Procs_[Cur()])();
}

// Any token but whitespace, a qualifier and the continuation dash moves the
// statement on to its arguments.
void TDmlHighlighter::Significant() {
  // Clearing the flag here means "-" continues a statement only when no later token on its line
  // follows it: "A - B" does not continue.
  EndsWithDash_ = false;
  Range_ = rsArguments;
}

void TDmlHighlighter::NullProc() {
  // When AtEmbeddedNul holds, the NUL becomes a one-character unknown token that counts as part of
  // the statement and scanning goes on; otherwise the line has ended.
  if (AtEmbeddedNul()) {
    TokenKind_ = tkUnknown;
    ++Run_;
    Significant();
    return;
  }
  TokenKind_ = tkNull;
  // At the line end the next line starts a new statement, unless this line ended in "-" or was a
  // "!" comment. Example: after "FIND -" Range_ stays rsQualifiers, so "/ALL" on the next line is
  // still a qualifier.
  if (!EndsWithDash_ && !CommentLine_) Range_ = rsStatement;
}

// A comment only where nothing but blanks precedes it on the line; such a line
// leaves a statement continued over it as it was.
void TDmlHighlighter::ExclamationProc() {
  // Once any other token has appeared, "!" is an ordinary symbol: in "A = B ! C" it and "C" are
  // scanned as a symbol and an identifier.
  if (!OnlyBlanks_) {
    SymbolProc();
    return;
  }
  TokenKind_ = tkComment;
  // CommentLine_ stops NullProc from resetting Range_, and the comment token skips Significant, so
  // a statement continued onto this line keeps its place for the line after.
  CommentLine_ = true;
  RunToLineEnd();
}

void TDmlHighlighter::StringProc() {
  TokenKind_ = tkString;
  Significant();
  // Steps over the opening quote after Significant, so RunPast starts beyond it and does not stop
  // on it.
  ++Run_;
  RunPast('"');
}

void TDmlHighlighter::VariableProc() {
  TokenKind_ = tkVariable;
  Significant();
  // A lone "#" still makes a one-character variable token; the loop takes letters, digits, "_" and
  // "$", so "#TOTAL_2" is one token.
  ++Run_;
  while (IsIdentChar(Cur())) ++Run_;
}

void TDmlHighlighter::NumberProc() {
  TokenKind_ = tkNumber;
  Significant();
  // The digits and whatever FractionRun takes after them form a single number token.
  DigitRun();
  FractionRun();
}

// "/NAME" right after the command word qualifies it; elsewhere "/" divides.
void TDmlHighlighter::SlashProc() {
  // A qualifier needs rsQualifiers and a letter right after the "/"; "/2" or "/ " after a command
  // is division and, through SymbolProc, moves the statement on to its arguments.
  if (Range_ == rsQualifiers && IsLetter(At(Run_ + 1))) {
    TokenKind_ = tkQualifier;
    // Range_ stays rsQualifiers, so qualifiers chain: in "DISPLAY/NOWAIT/BELL" both are
    // qualifiers. Clearing EndsWithDash_ keeps an earlier "-" from counting as the line's last
    // token.
    EndsWithDash_ = false;
    ++Run_;
    while (IsIdentChar(Cur())) ++Run_;
    return;
  }
  SymbolProc();
}

// A "-" that nothing but blanks follows carries the statement on to the next
// line, so it leaves the place in the statement as it is.
void TDmlHighlighter::MinusProc() {
  TokenKind_ = tkSymbol;
  // There is no call to Significant, so Range_ stays where it was: "FIND -" at a line end keeps
  // the next line in rsQualifiers. Any later significant token or qualifier on the line clears the
  // flag again.
  EndsWithDash_ = true;
  ++Run_;
}

void TDmlHighlighter::RelationProc() {
  TokenKind_ = tkSymbol;
  Significant();
  const unsigned char c = Cur();
  ++Run_;
  // Takes "<=", ">=" and "<>" as one token, while "><" and ">>" stay single characters; c keeps
  // the first character because Cur() has already moved on.
  if (Cur() == '=' || (c == '<' && Cur() == '>')) ++Run_;
}

void TDmlHighlighter::SymbolProc() {
  TokenKind_ = tkSymbol;
  Significant();
  ++Run_;
}

void TDmlHighlighter::UnknownProc() {
  // Bytes from 127 up, each as a one-character token that still counts as part of the statement.
  TokenKind_ = tkUnknown;
  Significant();
  ++Run_;
}

// The first word of a statement is its command: a keyword opens the place for
// qualifiers, any other word goes straight to the arguments.
void TDmlHighlighter::IdentProc() {
  // pos scans ahead without moving Run_, so the word's text can be handed to the lookup before
  // Run_ is advanced.
  int pos = Run_;
  while (IsIdentChar(At(pos))) ++pos;
  // The whole run of name characters, "$" included, is looked up; a negative result means it is no
  // keyword.
  const int kind = Keywords().Find(TextFrom(Run_, pos));
  TokenKind_ = kind >= 0 ? static_cast<TTokenKind>(kind) : tkIdentifier;
  Run_ = pos;
  // Functions and special variables are not commands: in "TOTAL/2" the word goes to the arguments
  // and its "/" divides.
  const bool command = TokenKind_ == tkKey || TokenKind_ == tkForm || TokenKind_ == tkBlock;
  // Read before Significant overwrites Range_ with rsArguments.
  const bool starts = Range_ == rsStatement;
  Significant();
  // Only a command word that opens its statement enables qualifiers: "FIND/ALL" makes "/ALL" a
  // qualifier, while in "X = FIND/ALL" the "X" already moved on to the arguments, so the "/"
  // divides.
  if (starts && command) Range_ = rsQualifiers;
}

}  // namespace velmora
