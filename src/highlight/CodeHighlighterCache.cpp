// Cache ObjectScript highlighter: labels, commands, intrinsic and extrinsic
// functions, macros, preprocessor words and embedded SQL and HTML blocks.
#include "highlight/CodeHighlighterCache.h"

#include "highlight/CodeHighlighterHashEntries.h"

namespace velmora {

namespace {

// Bucket count for the keyword hash. AddWordsBySum files every word under a slot, and IdentProc
// takes its value sum modulo this count to pick the slot it searches.
constexpr int kSlots = 152;
// Ceiling on the bracket depth inside embedded blocks. The body scanners stop counting up at it,
// and SetRangeState rejects anything larger, so a saved depth stays within what SetRangeState
// accepts back.
constexpr int kMaxDepth = 0xFFFF;

// Letters and digits only. Labels, class names and macro names use this, so unlike kIdent it
// leaves out "%" and "^".
bool IsAlnum(unsigned char c) { return IsAsciiLetter(c) || IsDecimalDigit(c); }

// "%" leads system names and "^" marks globals and routines; "_" is the
// concatenation operator, not part of a name.
constexpr std::array<bool, 256> MakeIdentTable() {
  std::array<bool, 256> t{};
  for (int c = '0'; c <= '9'; ++c) t[c] = true;
  for (int c = 'A'; c <= 'Z'; ++c) t[c] = true;
  for (int c = 'a'; c <= 'z'; ++c) t[c] = true;
  t['%'] = true;
  t['^'] = true;
  return t;
}
constexpr std::array<bool, 256> kIdent = MakeIdentTable();

// '$' is not in kIdent, so its value is set here. Function words are stored and looked up with
// their leading '$'.
constexpr TCodeCharValues MakeValues() {
  TCodeCharValues v = UpperCaseValues(kIdent);
  v['$'] = '$';
  return v;
}
constexpr TCodeCharValues kValues = MakeValues();

// Commands with their abbreviations, and the "$" functions and special
// variables, which carry their "$" so that "$D" and the command "D" differ.
const TCodeHashEntryList& Keywords() {
  // The list is built once, on the first call. Commands and functions share it, and each entry
  // carries the token kind that Find hands back for it.
  static const TCodeHashEntryList list = [] {
    using K = TCacheHighlighter;
    static const char* const kCommands[] = {
        "BREAK", "CATCH", "CLOSE", "CONTINUE", "DO", "ELSE", "ELSEIF", "FOR", "GOTO", "HALT",
        "HANG", "IF", "JOB", "KILL", "LOCK", "MERGE", "NEW", "OPEN", "QUIT", "READ", "RETURN",
        "SET", "TCOMMIT", "THROW", "TROLLBACK", "TRY", "TSTART", "USE", "VIEW", "WHILE", "WRITE",
        "XECUTE", "ZBREAK", "ZINSERT", "ZKILL", "ZLOAD", "ZNSPACE", "ZPRINT", "ZREMOVE", "ZSAVE",
        "ZTRAP", "ZWRITE", "ZZDUMP", "ZZWRITE", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K",
        "L", "M", "N", "O", "Q", "R", "S", "TC", "TRO", "TS", "U", "V", "W", "X", "ZB", "ZI",
        "ZL", "ZN", "ZP", "ZR", "ZS", "ZW", "ZQUIT", "ZQ",
    };
    static const char* const kFunctions[] = {
        "$ASCII", "$A", "$BIT", "$BITCOUNT", "$BITFIND", "$BITLOGIC", "$CASE", "$CHAR", "$C",
        "$CLASSMETHOD", "$CLASSNAME", "$DATA", "$D", "$DECIMAL", "$DOUBLE", "$EXTRACT", "$E",
        "$FACTOR", "$FIND", "$F", "$FNUMBER", "$FN", "$GET", "$G", "$INCREMENT", "$I",
        "$INUMBER", "$IN", "$ISOBJECT", "$ISVALIDNUM", "$JUSTIFY", "$LENGTH", "$L", "$LIST",
        "$LI", "$LISTBUILD", "$LB", "$LISTDATA", "$LD", "$LISTFIND", "$LF", "$LISTFROMSTRING",
        "$LFS", "$LISTGET", "$LG", "$LISTLENGTH", "$LL", "$LISTNEXT", "$LISTSAME", "$LS",
        "$LISTTOSTRING", "$LTS", "$LISTVALID", "$LV", "$LOCATE", "$MATCH", "$METHOD", "$NAME",
        "$NA", "$NEXT", "$N", "$NORMALIZE", "$NUMBER", "$NUM", "$ORDER", "$O", "$PARAMETER",
        "$PIECE", "$P", "$PROPERTY", "$QLENGTH", "$QL", "$QSUBSCRIPT", "$QS", "$QUERY", "$Q",
        "$RANDOM", "$R", "$REPLACE", "$REVERSE", "$RE", "$SELECT", "$S", "$SEQUENCE", "$SEQ",
        "$SORTBEGIN", "$SORTEND", "$STACK", "$ST", "$TEXT", "$T", "$TRANSLATE", "$TR", "$VIEW",
        "$V", "$ZABS", "$ZARCCOS", "$ZARCSIN", "$ZARCTAN", "$ZCOS", "$ZCOT", "$ZCRC", "$ZCSC",
        "$ZDATE", "$ZD", "$ZDATEH", "$ZDH", "$ZDATETIME", "$ZDT", "$ZDATETIMEH", "$ZDTH",
        "$ZEXP", "$ZHEX", "$ZH", "$ZLN", "$ZLOG", "$ZPOWER", "$ZSEC", "$ZSIN", "$ZSQR",
        "$ZSTRIP", "$ZTAN", "$ZTIME", "$ZT", "$ZTIMEH", "$ZTH", "$ZCONVERT", "$ZCVT", "$ZSEARCH",
        "$ZUTIL", "$ZU", "$ZWASCII", "$ZWCHAR", "$ZISWIDE", "$ZBOOLEAN", "$ZWIDTH", "$DEVICE",
        "$ECODE", "$EC", "$ESTACK", "$ES", "$ETRAP", "$ET", "$HALT", "$HOROLOG", "$H", "$IO",
        "$JOB", "$J", "$KEY", "$K", "$PRINCIPAL", "$QUIT", "$ROLES", "$STORAGE", "$SYSTEM",
        "$SY", "$TEST", "$THIS", "$TLEVEL", "$TL", "$USERNAME", "$X", "$Y", "$ZA", "$ZB",
        "$ZCHILD", "$ZC", "$ZEOF", "$ZEOS", "$ZERROR", "$ZE", "$ZHOROLOG", "$ZIO", "$ZJOB",
        "$ZJ", "$ZMODE", "$ZM", "$ZNAME", "$ZN", "$ZNSPACE", "$ZORDER", "$ZO", "$ZPARENT", "$ZP",
        "$ZPI", "$ZREFERENCE", "$ZR", "$ZSTORAGE", "$ZS", "$ZTIMESTAMP", "$ZTS", "$ZTIMEZONE",
        "$ZTZ", "$ZTRAP", "$ZVERSION", "$ZV",
    };
    TCodeHashEntryList l;
    // Commands are tagged tkKey and functions tkFunction. IdentProc honours only tkKey and
    // DollarProc only tkFunction, so a hit of the other kind stays an identifier.
    AddWordsBySum(l, kCommands, K::tkKey, kValues, kSlots);
    AddWordsBySum(l, kFunctions, K::tkFunction, kValues, kSlots);
    return l;
  }();
  return list;
}

}  // namespace

// The attributes are created before KindAttri_ copies their pointers, and the proc table is filled
// before any scan can run.
TCacheHighlighter::TCacheHighlighter() {
  ClassAttri_ = MakeAttribute("Class");
  CommentAttri_ = MakeAttribute("Comment", fsItalic);
  FunctionAttri_ = MakeAttribute("Function");
  IdentifierAttri_ = MakeAttribute("Identifier");
  KeyAttri_ = MakeAttribute("Reserved word", fsBold);
  NumberAttri_ = MakeAttribute("Number");
  DirectionAttri_ = MakeAttribute("Direction");
  SpaceAttri_ = MakeAttribute("Space");
  StringAttri_ = MakeAttribute("String");
  SymbolAttri_ = MakeAttribute("Symbol");
  IndirectAttri_ = MakeAttribute("Indirect");
  LabelAttri_ = MakeAttribute("Label");
  MacroAttri_ = MakeAttribute("Macro");
  UserFunctionAttri_ = MakeAttribute("User functions");
  EmbedSQLAttri_ = MakeAttribute("Embedded SQL");
  EmbedTextAttri_ = MakeAttribute("Embedded text");
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });

  // One entry per TTokenKind, in declaration order: tkNull has no attribute and tkUnknown is drawn
  // as a symbol. The array holds tkUnknown + 1 = 18 slots, so a new token kind needs its entry at
  // the matching place here.
  KindAttri_ = {ClassAttri_,    CommentAttri_,  FunctionAttri_, IdentifierAttri_,  KeyAttri_,
                NumberAttri_,   DirectionAttri_, SpaceAttri_,   StringAttri_,      SymbolAttri_,
                IndirectAttri_, LabelAttri_,    MacroAttri_,    UserFunctionAttri_, EmbedSQLAttri_,
                EmbedTextAttri_, nullptr,       SymbolAttri_};
  MakeProcTable();
  ResetRangeState();
  SetDefaultFilter("Cache files (*.mac,*.inc,*.int)|*.mac;*.inc;*.int");
}

// Digits start numbers, identifier characters (letters, "%", "^") start identifiers, bytes from
// 127 up are unknown, and every other byte is a one-character symbol. The assignments after this
// call then override the characters that open longer tokens.
void TCacheHighlighter::MakeProcTable() {
  FillProcTable([](unsigned char c) -> TProc {
    if (IsDecimalDigit(c)) return &TCacheHighlighter::NumberProc;
    if (kIdent[c]) return &TCacheHighlighter::IdentProc;
    if (c >= 127) return &TCacheHighlighter::UnknownProc;
    return &TCacheHighlighter::SymbolProc;
  });
  Procs_['"'] = &TCacheHighlighter::StringProc;
  Procs_['#'] = &TCacheHighlighter::HashProc;
  Procs_['$'] = &TCacheHighlighter::DollarProc;
  Procs_['&'] = &TCacheHighlighter::AmpersandProc;
  Procs_['.'] = &TCacheHighlighter::PointProc;
  Procs_['/'] = &TCacheHighlighter::SlashProc;
  Procs_[';'] = &TCacheHighlighter::CommentProc;
  Procs_['@'] = &TCacheHighlighter::IndirectProc;
}

// The same characters as kIdent: letters, digits, "%" and "^".
TCharSet TCacheHighlighter::IdentifierCharSet() const {
  return CharRange('0', '9') | CharRange('A', 'Z') | CharRange('a', 'z') | CharSetOf("%^");
}

// Only these five roles have an attribute; any other role gets nullptr.
TCodeHighlighterAttributes* TCacheHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return IdentifierAttri_;
    case arKeyword: return KeyAttri_;
    case arString: return StringAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

// The low byte holds the TRangeState and the bits above it the depth, as MakeRange packs them.
// Embedded blocks need a depth from 1 to kMaxDepth, and the other states a depth of 0. Anything
// else, or a negative value, falls back to the reset state. Example: MakeRange(rsEmbedSQL, 2) is 2
// | 2 << 8 = 514, which splits back into state 2 and depth 2, while 0x101 (rsComment with depth 1)
// is reset.
void TCacheHighlighter::SetRangeState(TCodeRangeState value) {
  const TCodeRangeState state = value & 0xFF;
  const TCodeRangeState depth = value >> 8;
  const bool block = state == rsEmbedSQL || state == rsEmbedText;
  if (value < 0 || state > rsEmbedText || (block ? depth < 1 || depth > kMaxDepth : depth != 0)) {
    ResetRangeState();
    return;
  }
  Range_ = static_cast<TRangeState>(state);
  Depth_ = static_cast<int>(depth);
}

// A line in normal range starts in label position. A line inside an open comment or block starts
// as arguments, so none of its words is a command until a blank puts it back in command position.
// ClassStep_ is cleared so a "##class" at the end of one line never reaches the next.
void TCacheHighlighter::StartLine(std::string_view line, int lineNumber) {
  ClassStep_ = 0;
  CommandState_ = Range_ == rsNormal ? csLabel : csArguments;
  TCodeScanHighlighter::StartLine(line, lineNumber);
}

// ScanToken sets the token, then AfterToken moves the command state on from it. IdentProc reads
// the state the previous token left, so this order matters.
void TCacheHighlighter::NextToken() {
  ScanToken();
  AfterToken();
}

// Example " S x=1 W x": the first blank sets csCommand, "S" is a key and sets csPostCommand, and
// one blank sets csArguments, so "x", "=" and "1" are never commands. The next blank returns to
// csCommand, and "W" becomes a key again.
void TCacheHighlighter::AfterToken() {
  switch (TokenKind_) {
    case tkSpace:
      // TokenLength is the length of this blank run: in "Q  S" the S is read as a command, in "Q
      // S" as an argument.
      if (CommandState_ == csPostCommand)
        CommandState_ = TokenLength() >= 2 ? csCommand : csArguments;
      else
        CommandState_ = csCommand;
      break;
    case tkComment:
    // Comments and the line end leave the state as it was.
    case tkNull: break;
    // After a label, the following blank puts the scanner in command position.
    case tkLabel: CommandState_ = csLabel; break;
    case tkKey:
    case tkIdentifier:
      // A word read in command position is the command itself, so the next blank decides about its
      // arguments.
      if (CommandState_ == csCommand) CommandState_ = csPostCommand;
      break;
    default:
      // Dots of block structure and the braces of a block leave the next
      // word in command position.
      if (CommandState_ == csCommand) {
        const unsigned char c = At(TokenPos_);
        if (!(TokenLength() == 1 && (c == '.' || c == '{' || c == '}'))) CommandState_ = csArguments;
      }
  }
}

void TCacheHighlighter::ScanToken() {
  TokenPos_ = Run_;
  // The "##class" steps hold for the very next token only. The value is taken and cleared here, so
  // any token in between, even a blank, ends the sequence.
  const int classStep = ClassStep_;
  ClassStep_ = 0;
  const unsigned char c = Cur();
  // Inside an open comment or block the text continues that construct. At the line end the normal
  // procs run instead, so the line break gets its own token.
  if (Range_ != rsNormal && !IsLineBreakOrNul(c)) {
    switch (Range_) {
      case rsComment:
        TokenKind_ = tkComment;
        CommentBody();
        break;
      case rsEmbedSQL:
        TokenKind_ = tkEmbedSQL;
        EmbedSQLBody();
        break;
      default:
        TokenKind_ = tkEmbedText;
        EmbedTextBody();
    }
    return;
  }
  // Only column 0 of a line in normal range can hold a label, begun by a letter, digit or "%". A
  // line that starts with a blank has none.
  if (Run_ == 0 && Range_ == rsNormal && (IsAlnum(c) || c == '%')) {
    LabelProc();
  } else if (classStep == 2 && c == '(') {
    SymbolProc();
    ClassStep_ = 1;
  } else if (classStep == 1 && (IsAsciiLetter(c) || c == '%')) {
    ClassNameProc();
  } else {
    (this->*Procs_[c])();
  }
}

// Case-insensitive test for lowerText at pos; the line's NUL stops a mismatch.
bool TCacheHighlighter::StartsWith(int pos, std::string_view lowerText) const {
  // lowerText must be lowercase, because only "A" to "Z" in the line are folded. So "&SQL(" and
  // "&Sql(" both match "sql(".
  for (std::size_t i = 0; i < lowerText.size(); ++i) {
    unsigned char c = At(pos + static_cast<int>(i));
    if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c + 32);
    if (c != static_cast<unsigned char>(lowerText[i])) return false;
  }
  return true;
}

void TCacheHighlighter::CommentBody() {
  if (RunPastPair('*', '/')) Range_ = rsNormal;
}

// Parentheses inside SQL quotes do not count.
void TCacheHighlighter::EmbedSQLBody() {
  // Depth_ starts at 1 for the opening "(" of "&sql(". Example "&sql(SELECT COUNT(*) FROM t)": the
  // inner "(" raises it to 2, its ")" lowers it to 1, and the last ")" brings it to 0, ending the
  // block after that character. A line end leaves range and depth in place for the next line.
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    ++Run_;
    if (c == '\'' || c == '"') {
      RunPast(c);
    } else if (c == '(') {
      // The depth stops at kMaxDepth, so a saved range stays valid for SetRangeState.
      if (Depth_ < kMaxDepth) ++Depth_;
    } else if (c == ')' && --Depth_ == 0) {
      Range_ = rsNormal;
      return;
    }
  }
}

// HTML and script text: its tags nest inside the "<" ... ">" of the block.
void TCacheHighlighter::EmbedTextBody() {
  // Counts like EmbedSQLBody but with "<" and ">", and no quotes are recognised. In
  // "&html<<b>x</b>>" the depth goes 1, 2, 1, 2, 1 and closes at 0 on the last ">".
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    ++Run_;
    if (c == '<') {
      if (Depth_ < kMaxDepth) ++Depth_;
    } else if (c == '>' && --Depth_ == 0) {
      Range_ = rsNormal;
      return;
    }
  }
}

// The first character is taken unchecked because ScanToken already saw a letter, digit or "%"
// there; the rest must be letters or digits.
void TCacheHighlighter::LabelProc() {
  TokenKind_ = tkLabel;
  ++Run_;
  while (IsAlnum(Cur())) ++Run_;
}

// The package-qualified name inside "##class(...)".
void TCacheHighlighter::ClassNameProc() {
  // ScanToken already checked the first letter or "%". Dots and "%" continue the name, so
  // "%Library.String" is one class token.
  TokenKind_ = tkClass;
  ++Run_;
  while (IsAlnum(Cur()) || Cur() == '.' || Cur() == '%') ++Run_;
}

void TCacheHighlighter::NullProc() { NulToken(tkUnknown); }

// Runs to the line end and sets no range, so these comments never continue onto the next line.
void TCacheHighlighter::CommentProc() {
  TokenKind_ = tkComment;
  RunToLineEnd();
}

void TCacheHighlighter::SlashProc() {
  if (At(Run_ + 1) == '/') {
    CommentProc();
  } else if (At(Run_ + 1) == '*') {
    TokenKind_ = tkComment;
    Range_ = rsComment;
    Run_ += 2;
    CommentBody();
  } else {
    SymbolProc();
  }
}

// "#define", "#include" and the other preprocessor words; "##class";
// "#;" and "##;" comments.
void TCacheHighlighter::HashProc() {
  // hashes counts the leading "#" signs, 1 or 2, and next is the character after them.
  const int hashes = At(Run_ + 1) == '#' ? 2 : 1;
  const unsigned char next = At(Run_ + hashes);
  if (next == ';') {
    CommentProc();
    return;
  }
  if (!IsAsciiLetter(next)) {
    SymbolProc();
    return;
  }
  Run_ += hashes;
  const int word = Run_;
  while (IsAlnum(Cur())) ++Run_;
  // Only "##class" with exactly five letters, in any case, is the class keyword; "#class" and
  // "##classes" are directives. Example "##class(%Library.String).New()": "##class" sets
  // ClassStep_ to 2, "(" sets it to 1, and "%Library.String" becomes one class token.
  if (hashes == 2 && Run_ - word == 5 && StartsWith(word, "class")) {
    TokenKind_ = tkClass;
    // Only a "(" directly after the word starts the class-name steps.
    if (Cur() == '(') ClassStep_ = 2;
    return;
  }
  TokenKind_ = tkDirective;
}

// "$$$macro", "$$label^routine", and the intrinsic "$piece" and "$horolog".
void TCacheHighlighter::DollarProc() {
  // "$$$" names a macro: letters, digits and "%" follow it.
  if (At(Run_ + 1) == '$' && At(Run_ + 2) == '$') {
    TokenKind_ = tkMacro;
    Run_ += 3;
    while (IsAlnum(Cur()) || Cur() == '%') ++Run_;
    return;
  }
  // "$$" names an extrinsic function. kIdent includes "^", so "$$label^routine" is one token.
  if (At(Run_ + 1) == '$') {
    TokenKind_ = tkUserFunction;
    Run_ += 2;
    while (kIdent[Cur()]) ++Run_;
    return;
  }
  // A "$" not followed by a letter is a one-character symbol.
  if (!IsAsciiLetter(At(Run_ + 1))) {
    SymbolProc();
    return;
  }
  const int start = Run_;
  ++Run_;
  while (IsAlnum(Cur())) ++Run_;
  // The word keeps its "$", as the list entries do, so "$D" is found as a function and never as
  // the command "D".
  const std::string_view word = TextFrom(start);
  const int bucket = SumBucket(Keywords(), word, kValues, kSlots);
  // Only a tkFunction hit counts, so an unknown "$name" stays an identifier.
  const int kind = Keywords().Find(bucket, word, kValues, tkIdentifier);
  TokenKind_ = kind == tkFunction ? tkFunction : tkIdentifier;
}

void TCacheHighlighter::IndirectProc() {
  // "@" and the identifier characters after it form one indirection token, such as "@x" or "@^G".
  TokenKind_ = tkIndirect;
  ++Run_;
  while (kIdent[Cur()]) ++Run_;
}

// "&sql(" opens embedded SQL, "&html<", "&js<" and "&javascript<" embedded text.
void TCacheHighlighter::AmpersandProc() {
  // pos is the first character after "&". open is the length of the matched text including its
  // bracket, so Run_ lands just after the "(" or "<".
  const int pos = Run_ + 1;
  int open = 0;
  TRangeState block = rsNormal;
  if (StartsWith(pos, "sql(")) {
    open = 4;
    block = rsEmbedSQL;
  } else if (StartsWith(pos, "html<")) {
    open = 5;
    block = rsEmbedText;
  } else if (StartsWith(pos, "js<")) {
    open = 3;
    block = rsEmbedText;
  } else if (StartsWith(pos, "javascript<")) {
    open = 11;
    block = rsEmbedText;
  }
  // Any other "&" is a one-character symbol.
  if (block == rsNormal) {
    SymbolProc();
    return;
  }
  Run_ = pos + open;
  Range_ = block;
  // Depth 1 stands for the opening bracket. The body scan starts at once, so the opener and the
  // rest of this line form one token.
  Depth_ = 1;
  if (block == rsEmbedSQL) {
    TokenKind_ = tkEmbedSQL;
    EmbedSQLBody();
  } else {
    TokenKind_ = tkEmbedText;
    EmbedTextBody();
  }
}

// A doubled quote stands for one quote inside the string.
void TCacheHighlighter::StringProc() {
  // An unclosed string stops at the line end and sets no range, so the next line starts afresh.
  TokenKind_ = tkString;
  ++Run_;
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    ++Run_;
    if (c == '"') {
      // After a quote, a second quote keeps the string going: "a""b" is one token.
      if (Cur() != '"') return;
      ++Run_;
    }
  }
}

void TCacheHighlighter::NumberProc() {
  TokenKind_ = tkNumber;
  DecimalNumberRun();
}

// ".5" is a number; other dots, such as block-structure dots, are symbols.
void TCacheHighlighter::PointProc() {
  if (IsDecimalDigit(At(Run_ + 1)))
    NumberProc();
  else
    SymbolProc();
}

// Words are looked up only in command position; elsewhere "s" or "set" stays an identifier. The
// sum from ValueSumRun picks the slot as sum % kSlots.
void TCacheHighlighter::IdentProc() {
  const int start = Run_;
  const int sum = ValueSumRun(kIdent, kValues, Keywords().MaxKeywordLength());
  TokenKind_ = tkIdentifier;
  if (CommandState_ != csCommand) return;
  const int kind = Keywords().Find(sum % kSlots, TextFrom(start),
                                   kValues, tkIdentifier);
  if (kind == tkKey) TokenKind_ = tkKey;
}

// One character as a token of its own kind.
void TCacheHighlighter::SymbolProc() { CharToken(tkSymbol); }
void TCacheHighlighter::UnknownProc() { CharToken(tkUnknown); }

}  // namespace velmora
