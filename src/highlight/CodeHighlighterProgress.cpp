// Progress 4GL highlighter: nested comments, include and preprocessor references, keyword lists.
#include "highlight/CodeHighlighterProgress.h"

namespace velmora {

namespace {

// Every identifier character has a value of its own; the letter cases share one.
constexpr TCodeCharValues kValues = CaseFoldedIdentValues("-_#$%&");

// Any byte with a non-zero value continues an identifier; IdentifierCharSet and IdentProc both
// rely on this same test, so the word scanned and the set reported agree.
bool IsIdentChar(unsigned char c) { return kValues[c] != 0; }
// The unsigned subtraction turns a value of 0 into a large number, so only values 1 to 26 pass,
// plus "_" by name; other identifier characters may continue a word but not start one.
bool IsIdentStart(unsigned char c) { return kValues[c] - 1u < 26u || c == '_'; }

// Space-separated; the constructor adds these words with kind tkKey, and each list below with its
// own kind.
constexpr std::string_view kReservedWords =
    "ACCUMULATE ALL AMBIGUOUS AND ANY APPLY AS ASCENDING ASSIGN AT AUTO-RETURN AVAILABLE "
    "BEFORE-HIDE BEGINS BELL BETWEEN BLANK BREAK BUFFER BUFFER-COMPARE BUFFER-COPY BY CALL "
    "CAN-DO CAN-FIND CAN-QUERY CAN-SET CASE CASE-SENSITIVE CLEAR COLON COLUMN-LABEL COLUMNS "
    "COMPILER CONNECTED CONTROL COUNT-OF CREATE CURRENT CURRENT-CHANGED CURRENT-LANGUAGE CURSOR "
    "DATABASE DBNAME DEFINE DEFINED DELETE DESCENDING DICTIONARY DISABLE DISCONNECT DISPLAY "
    "DISTINCT DO DOWN DROP EACH EDITING ELSE ENABLE END ENTERED ERROR-STATUS ESCAPE EXCEPT "
    "EXCLUSIVE-LOCK EXISTS EXPORT FALSE FETCH FIELD FIELDS FIND FIRST FIRST-OF FOR FORM FORMAT "
    "FRAME FRAME-FIELD FRAME-FILE FRAME-INDEX FRAME-VALUE FROM FUNCTION GET GLOBAL GO-ON "
    "GO-PENDING GRANT HEADER HELP HIDE IF IMPORT IN INDEX INPUT INPUT-OUTPUT INSERT INTO IS "
    "KEYWORD LABEL LAST LAST-OF LASTKEY LEAVE LENGTH LIKE LOCKED LOOKUP MATCHES MESSAGE MODULO "
    "NEW NEXT NEXT-PROMPT NO NO-APPLY NO-ERROR NO-LOCK NO-UNDO NO-WAIT NOT NULL OF OFF ON OPEN "
    "OPSYS OR OUTPUT PAGE PARAMETER PAUSE PREPROCESS PRIVILEGES PROCEDURE PROMPT-FOR PROPATH "
    "PROVERSION PUT QUERY QUIT READKEY RECORD-LENGTH RELEASE REPEAT REPOSITION RETRY RETURN "
    "RETURN-VALUE REVERT REVOKE RUN SAVE SCHEMA SCREEN SCROLL SEARCH SEEK SELECT SESSION SET "
    "SHARE-LOCK SHARED SKIP SOURCE SPACE STATUS STREAM SUBSTRING TABLE TEMP-TABLE TERMINAL THEN "
    "THIS-PROCEDURE TO TRANSACTION TRIGGER TRIGGERS TRUE UNDERLINE UNDO UNFORMATTED UNION UNIQUE "
    "UNIX UP UPDATE USE-INDEX USERID USING VALIDATE VALUE VARIABLE VIEW VIEW-AS WAIT-FOR WHEN "
    "WHERE WHILE WITH WORK-TABLE WORKFILE YES";

constexpr std::string_view kNonReservedKeywords =
    "ABSOLUTE ACCELERATOR ADD-FIRST ADD-LAST ALERT-BOX APPEND APPLICATION ATTACHMENT "
    "AUTO-END-KEY AUTO-GO AVERAGE BGCOLOR BINARY BOX BROWSE BUTTON BUTTONS CAPS CENTERED CHECKED "
    "CHR CLASS CLOSE CODEPAGE COLUMN COMBO-BOX CONVERT COUNT DATASET DEFAULT DEFAULT-BUTTON "
    "DELIMITER DIALOG-BOX DISABLED DROP-DOWN DROP-DOWN-LIST DYNAMIC EDITOR ETIME EXCLUSIVE EXP "
    "EXTENT FGCOLOR FILE FILL FILL-IN FONT HEIGHT HEIGHT-CHARS HIDDEN HORIZONTAL IMAGE INITIAL "
    "INNER-CHARS INNER-LINES INPUT-VALUE INTERVAL ITERATION KEY KEYFUNCTION KEYLABEL LC "
    "LEFT-ALIGNED LEFT-TRIM LIST-ITEMS LOG MAXIMUM MENU MENU-ITEM MINIMUM MONTH MULTIPLE NO-BOX "
    "NO-FOCUS NO-LABELS NUM-ENTRIES OK OK-CANCEL OVERLAY PERSISTENT POPUP-MENU PRIVATE PUBLIC "
    "QUESTION RADIO-BUTTONS RADIO-SET RANDOM READ-ONLY RECTANGLE REPLACE RESIZABLE RETURNS "
    "RIGHT-ALIGNED RIGHT-TRIM ROUND ROW SCROLLABLE SCROLLBAR-VERTICAL SELECTION-LIST SENSITIVE "
    "SIDE-LABELS SILENT SIZE SLIDER SQRT STOP STRING SUBSTITUTE SUM SUPER THREE-D TIME TITLE "
    "TODAY TOGGLE-BOX TOOLTIP TOP-ONLY TRIM TRUNCATE VERTICAL VISIBLE WARNING WEEKDAY WIDTH "
    "WIDTH-CHARS WINDOW YEAR YES-NO YES-NO-CANCEL";

constexpr std::string_view kEvents =
    "ANY-KEY ANY-PRINTABLE BACK-TAB BACKSPACE CHOOSE CURSOR-DOWN CURSOR-LEFT CURSOR-RIGHT "
    "CURSOR-UP DEFAULT-ACTION DELETE-CHARACTER DESELECTION DROP-FILE-NOTIFY END-ERROR END-MOVE "
    "END-RESIZE ENDKEY ENTRY ERROR GO HOME ITERATION-CHANGED MOUSE-MENU-CLICK MOUSE-SELECT-CLICK "
    "MOUSE-SELECT-DBLCLICK MOUSE-SELECT-DOWN MOUSE-SELECT-UP OFF-END OFF-HOME PAGE-DOWN PAGE-UP "
    "ROW-DISPLAY ROW-ENTRY ROW-LEAVE SCROLL-NOTIFY SELECTION START-SEARCH TAB VALUE-CHANGED "
    "WINDOW-CLOSE WINDOW-MAXIMIZED WINDOW-MINIMIZED WINDOW-RESIZED WINDOW-RESTORED";

constexpr std::string_view kDataTypes =
    "BLOB CHARACTER COM-HANDLE DATE DATETIME DATETIME-TZ DECIMAL HANDLE INT64 INTEGER LOGICAL "
    "LONGCHAR MEMPTR RAW RECID ROWID WIDGET-HANDLE";

}  // namespace

// The same recurrence that IdentProc runs inline while scanning; if the two ever differ, stored
// words sit in buckets the scanner never looks in. For a two-character word with values a and b
// the key is (3·a + b) mod 1024, and since the letter cases share values, "for" and "FOR" get the
// same key.
int TProgressHighlighter::HashKey(std::string_view word) {
  unsigned h = 0;
  for (unsigned char c : word) h = (3 * h + kValues[c]) % kBuckets;
  return static_cast<int>(h);
}

TProgressHighlighter::TProgressHighlighter() {
  CommentAttri_ = MakeAttribute("Comment", 0, clRed);
  EventAttri_ = MakeAttribute("Event", 0, clOlive);
  IdentifierAttri_ = MakeAttribute("Identifier", 0, clNavy);
  IncludeAttri_ = MakeAttribute("Include", 0, clPurple);
  KeyAttri_ = MakeAttribute("Reserved word", 0, clMaroon);
  NonReservedKeyAttri_ = MakeAttribute("Non-reserved keyword", 0, clTeal);
  NumberAttri_ = MakeAttribute("Number", 0, clMaroon);
  PreprocessorAttri_ = MakeAttribute("Preprocessor", 0, clPurple);
  SpaceAttri_ = MakeAttribute("Space");
  DataTypeAttri_ = MakeAttribute("Data type", 0, clSilver);
  StringAttri_ = MakeAttribute("String", 0, clBlue);
  SymbolAttri_ = MakeAttribute("Symbol");
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });

  // One entry per TTokenKind in enum order, fourteen in all: tkNull gets no attribute, and
  // tkUnknown reuses SymbolAttri_, so bytes from 127 up look like symbols.
  KindAttri_ = {CommentAttri_,      EventAttri_,  IdentifierAttri_, IncludeAttri_, KeyAttri_,
                NonReservedKeyAttri_, nullptr,    NumberAttri_,     PreprocessorAttri_,
                SpaceAttri_,        DataTypeAttri_, StringAttri_,   SymbolAttri_,  SymbolAttri_};
  MakeProcTable();
  const TCharSet wordChars = IdentifierCharSet();
  // Each word is stored under HashKey, the bucket IdentProc computes for the same text, together
  // with the kind IdentProc gets back when Find matches it.
  auto add = [this](std::string_view word, int kind) {
    Keywords_.AddEntry(HashKey(word), std::make_unique<TCodeHashEntry>(std::string(word), kind));
  };
  EnumerateKeywords(tkKey, kReservedWords, wordChars, add);
  EnumerateKeywords(tkNonReserved, kNonReservedKeywords, wordChars, add);
  EnumerateKeywords(tkEvent, kEvents, wordChars, add);
  EnumerateKeywords(tkDataType, kDataTypes, wordChars, add);
  // Start in plain code with depth zero.
  ResetRangeState();
  SetDefaultFilter("Progress Files (*.w,*.p,*.i)|*.w;*.p;*.i");
}

void TProgressHighlighter::MakeProcTable() {
  // Defaults by character class; the single-character assignments after it override these, so they
  // must come after FillProcTable. Digits are tested before identifier starts, bytes from 127 up
  // are unknown, and everything else is a symbol.
  FillProcTable([](unsigned char c) -> TProc {
    if (IsDecimalDigit(c)) return &TProgressHighlighter::NumberProc;
    if (IsIdentStart(c)) return &TProgressHighlighter::IdentProc;
    if (c >= 127) return &TProgressHighlighter::UnknownProc;
    return &TProgressHighlighter::SymbolProc;
  });
  Procs_['/'] = &TProgressHighlighter::SlashProc;
  Procs_['{'] = &TProgressHighlighter::BraceOpenProc;
  Procs_['&'] = &TProgressHighlighter::AmpersandProc;
  Procs_['"'] = &TProgressHighlighter::StringProc;
  Procs_['\''] = &TProgressHighlighter::StringProc;
  Procs_['<'] = &TProgressHighlighter::LowerProc;
  Procs_['>'] = &TProgressHighlighter::GreaterProc;
}

// Every byte whose value is non-zero, the same test IsIdentChar uses.
TCharSet TProgressHighlighter::IdentifierCharSet() const {
  TCharSet set;
  for (int c = 0; c < 256; ++c)
    if (IsIdentChar(static_cast<unsigned char>(c))) set.set(static_cast<std::size_t>(c));
  return set;
}

void TProgressHighlighter::SetRangeState(TCodeRangeState value) {
  // The low byte is the state and bits 16 and up the depth; for example 0x20004 gives rsComment at
  // depth 2.
  const TCodeRangeState state = value & 0xFF;
  const TCodeRangeState depth = value >> 16;
  const bool nests = state == rsInclude || state == rsPreprocessor || state == rsComment;
  // Rejects negative values, any bit from 8 to 15, unknown states and a depth that does not fit
  // its state: 0x10002 fails because rsPreprocessorDef never nests, and 0x00004 fails because an
  // open comment needs depth 1 or more.
  const bool valid = value >= 0 && (value & 0xFF00) == 0 && depth <= kMaxDepth &&
                     state <= rsComment && (nests ? depth > 0 : depth == 0);
  // A bad saved value falls back to plain code rather than leaving a half-set state.
  if (!valid) {
    ResetRangeState();
    return;
  }
  Range_ = static_cast<TRangeState>(state);
  Depth_ = static_cast<int>(depth);
}

void TProgressHighlighter::NextToken() {
  TokenPos_ = Run_;
  const unsigned char c = Cur();
  // Outside any range, and at a line end or NUL even inside one, the table picks the procedure by
  // the current character.
  if (Range_ == rsNone || IsLineBreakOrNul(c)) {
    (this->*Procs_[c])();
    return;
  }
  // Inside a range the token continues the open construct; each body stops either at its closer,
  // setting rsNone, or at the line end, keeping the range for the next line.
  switch (Range_) {
    case rsComment:
      TokenKind_ = tkComment;
      CommentBody();
      break;
    case rsInclude:
      TokenKind_ = tkInclude;
      BraceBody();
      break;
    case rsPreprocessor:
      TokenKind_ = tkPreprocessor;
      BraceBody();
      break;
    default:
      // rsPreprocessorDef: the continued line is preprocessor text up to its end.
      TokenKind_ = tkPreprocessor;
      PreprocessorLineBody();
  }
}

// For the nesting states depth 1 counts the opener being consumed; rsPreprocessorDef takes 0
// because it does not nest and SetRangeState accepts it only with depth 0.
void TProgressHighlighter::Open(TRangeState state) {
  Range_ = state;
  Depth_ = state == rsPreprocessorDef ? 0 : 1;
}

// Each "/*" opens a level that its own "*/" closes; the depth stops at its
// limit rather than run into the state bits.
void TProgressHighlighter::CommentBody() {
  for (;;) {
    const unsigned char c = Cur();
    // Returns with Range_ and Depth_ unchanged, so an open comment carries to the next line
    // through RangeState.
    if (IsLineBreakOrNul(c)) return;
    if (c == '/' && At(Run_ + 1) == '*') {
      Run_ += 2;
      if (Depth_ < kMaxDepth) ++Depth_;
    } else if (c == '*' && At(Run_ + 1) == '/') {
      Run_ += 2;
      if (--Depth_ == 0) {
        Range_ = rsNone;
        return;
      }
    } else {
      ++Run_;
    }
  }
}

// Up to the "}" that matches the opening brace.
void TProgressHighlighter::BraceBody() {
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    ++Run_;
    if (c == '{') {
      if (Depth_ < kMaxDepth) ++Depth_;
    } else if (c == '}' && --Depth_ == 0) {
      Range_ = rsNone;
      return;
    }
  }
}

void TProgressHighlighter::PreprocessorLineBody() {
  // The rest of the line is one token; NullProc then decides whether the range lasts past the line
  // end.
  RunToLineEnd();
}

bool TProgressHighlighter::LineEndsWithTilde() const {
  // Only trailing CR and LF are skipped: "x ~\r\n" ends with "~", "x ~ " does not, and an empty
  // line never does.
  int i = LineLen_;
  while (i > 0 && (Line_[i - 1] == '\r' || Line_[i - 1] == '\n')) --i;
  return i > 0 && Line_[i - 1] == '~';
}

void TProgressHighlighter::NullProc() {
  // An embedded NUL, as AtEmbeddedNul reports it, is taken as a single unknown character.
  if (AtEmbeddedNul()) {
    TokenKind_ = tkUnknown;
    ++Run_;
    return;
  }
  // Comment and brace ranges are left open here and go on to the next line.
  TokenKind_ = tkNull;
  // A preprocessor line goes on only after a final "~".
  if (Range_ == rsPreprocessorDef && !LineEndsWithTilde()) Range_ = rsNone;
}

void TProgressHighlighter::SlashProc() {
  if (At(Run_ + 1) != '*') {
    SymbolProc();
    return;
  }
  TokenKind_ = tkComment;
  Open(rsComment);
  Run_ += 2;
  CommentBody();
}

// "{name" opens an include reference and "{&name" a preprocessor reference;
// any other brace is a symbol.
void TProgressHighlighter::BraceOpenProc() {
  const unsigned char next = At(Run_ + 1);
  if (next == '&') {
    TokenKind_ = tkPreprocessor;
    Open(rsPreprocessor);
  } else if (IsIdentStart(next)) {
    TokenKind_ = tkInclude;
    Open(rsInclude);
  } else {
    SymbolProc();
    return;
  }
  // Only the "{" is skipped; any "&" and the name after it are scanned by BraceBody as ordinary
  // text.
  ++Run_;
  BraceBody();
}

// Any "&" met outside a range starts a preprocessor line that runs to the line end, carried onto
// the next line only after a final "~".
void TProgressHighlighter::AmpersandProc() {
  TokenKind_ = tkPreprocessor;
  Open(rsPreprocessorDef);
  PreprocessorLineBody();
}

// Either quote, up to the same quote or the line end; "~" escapes the
// character after it.
void TProgressHighlighter::StringProc() {
  TokenKind_ = tkString;
  const unsigned char quote = Cur();
  ++Run_;
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    // A "~" before the line end skips the next character, so "a~"b" is one string; a "~" last on
    // the line is ordinary. An unclosed string stops at the line end and, with no range set, does
    // not continue on the next line.
    if (c == '~' && !IsLineBreakOrNul(At(Run_ + 1))) {
      Run_ += 2;
      continue;
    }
    ++Run_;
    if (c == quote) return;
  }
}

void TProgressHighlighter::NumberProc() {
  TokenKind_ = tkNumber;
  DigitRun();
}

// One token for "<", "<=" and "<>".
void TProgressHighlighter::LowerProc() {
  TokenKind_ = tkSymbol;
  ++Run_;
  if (Cur() == '=' || Cur() == '>') ++Run_;
}

void TProgressHighlighter::GreaterProc() {
  TokenKind_ = tkSymbol;
  ++Run_;
  // One token for ">" or ">=".
  if (Cur() == '=') ++Run_;
}

void TProgressHighlighter::SymbolProc() { CharToken(tkSymbol); }
void TProgressHighlighter::UnknownProc() { CharToken(tkUnknown); }

void TProgressHighlighter::IdentProc() {
  unsigned h = 0;
  int pos = Run_;
  while (IsIdentChar(At(pos))) h = (3 * h + kValues[At(pos++)]) % kBuckets;
  // Find gets the bucket, the scanned text and kValues, with tkIdentifier as the kind when no list
  // holds the word.
  TokenKind_ = static_cast<TTokenKind>(Keywords_.Find(
      static_cast<int>(h), {Line_ + Run_, static_cast<std::size_t>(pos - Run_)}, kValues,
      tkIdentifier));
  Run_ = pos;
}

}  // namespace velmora
