// Perl highlighter: variables with their sigils, quote-like operators and
// patterns, pragmas after "use", word and symbol operators.
#include "highlight/CodeHighlighterPerl.h"

#include "highlight/CodeCharSet.h"
#include "highlight/CodeKeywordTable.h"

namespace velmora {

namespace {

constexpr int kSlots = 2168;

// What a word of the table is; the low bits of its tag.
enum : int {
  kKey = 0,
  kOp = 1,      // a word operator such as "eq" or "and"
  kPragma = 2,  // a pragma's name, one only right after "use" or "no"
  kKindMask = 3,
  kUse = 4,     // "use" and "no", after which a pragma's name may follow
};

// Character codes as values: the longest word, "getprotobynumber", sums to
// 1752, and the table compares bytes, so case counts.
constexpr TCodeCharValues MakeValues() {
  TCodeCharValues v{};
  for (int c = '0'; c <= '9'; ++c) v[c] = static_cast<std::uint8_t>(c);
  for (int c = 'A'; c <= 'Z'; ++c) v[c] = static_cast<std::uint8_t>(c);
  for (int c = 'a'; c <= 'z'; ++c) v[c] = static_cast<std::uint8_t>(c);
  v['_'] = '_';
  return v;
}
constexpr TCodeCharValues kValues = MakeValues();

constexpr std::array<bool, 256> kIdent = StandardIdentTable();

bool IsNameStart(unsigned char c) { return IsAsciiLetter(c) || c == '_'; }

// The punctuation variables "$&", "$!", "$/" and their kin.
constexpr std::string_view kPunctuationVariables = "&`'+!@/\\,;.<>()[]-|?\"*~=%:";

// Statements and declarations, the built-in functions, the standard file
// handles, the word operators and the pragmas.
const TCodeKeywordTable& Keywords() {
  static const TCodeKeywordTable table(
      {
          {"if", 0}, {"elsif", 0}, {"else", 0}, {"unless", 0}, {"while", 0}, {"until", 0},
          {"for", 0}, {"foreach", 0}, {"continue", 0}, {"last", 0}, {"next", 0}, {"redo", 0},
          {"goto", 0}, {"return", 0}, {"do", 0}, {"sub", 0}, {"my", 0}, {"our", 0}, {"local", 0},
          {"state", 0}, {"package", 0}, {"use", kUse}, {"no", kUse}, {"require", 0}, {"BEGIN", 0},
          {"END", 0}, {"INIT", 0}, {"CHECK", 0}, {"UNITCHECK", 0}, {"DESTROY", 0},
          {"AUTOLOAD", 0}, {"__FILE__", 0}, {"__LINE__", 0}, {"__PACKAGE__", 0}, {"__DATA__", 0},
          {"__END__", 0}, {"__SUB__", 0}, {"given", 0}, {"when", 0}, {"default", 0},
          {"break", 0},
          {"abs", 0}, {"accept", 0}, {"alarm", 0}, {"atan2", 0}, {"bind", 0}, {"binmode", 0},
          {"bless", 0}, {"caller", 0}, {"chdir", 0}, {"chmod", 0}, {"chomp", 0}, {"chop", 0},
          {"chown", 0}, {"chr", 0}, {"chroot", 0}, {"close", 0}, {"closedir", 0}, {"connect", 0},
          {"cos", 0}, {"crypt", 0}, {"dbmclose", 0}, {"dbmopen", 0}, {"defined", 0},
          {"delete", 0}, {"die", 0}, {"dump", 0}, {"each", 0}, {"eof", 0}, {"eval", 0},
          {"evalbytes", 0}, {"exec", 0}, {"exists", 0}, {"exit", 0}, {"exp", 0}, {"fc", 0},
          {"fcntl", 0}, {"fileno", 0}, {"flock", 0}, {"fork", 0}, {"format", 0}, {"formline", 0},
          {"getc", 0}, {"getlogin", 0}, {"getpeername", 0}, {"getpgrp", 0}, {"getppid", 0},
          {"getpriority", 0}, {"glob", 0}, {"gmtime", 0}, {"grep", 0}, {"hex", 0}, {"index", 0},
          {"int", 0}, {"ioctl", 0}, {"join", 0}, {"keys", 0}, {"kill", 0}, {"lc", 0},
          {"lcfirst", 0}, {"length", 0}, {"link", 0}, {"listen", 0}, {"localtime", 0},
          {"lock", 0}, {"log", 0}, {"lstat", 0}, {"map", 0}, {"mkdir", 0}, {"msgctl", 0},
          {"msgget", 0}, {"msgrcv", 0}, {"msgsnd", 0}, {"oct", 0}, {"open", 0}, {"opendir", 0},
          {"ord", 0}, {"pack", 0}, {"pipe", 0}, {"pop", 0}, {"pos", 0}, {"print", 0},
          {"printf", 0}, {"prototype", 0}, {"push", 0}, {"quotemeta", 0}, {"rand", 0},
          {"read", 0}, {"readdir", 0}, {"readline", 0}, {"readlink", 0}, {"readpipe", 0},
          {"recv", 0}, {"ref", 0}, {"rename", 0}, {"reset", 0}, {"reverse", 0}, {"rewinddir", 0},
          {"rindex", 0}, {"rmdir", 0}, {"say", 0}, {"scalar", 0}, {"seek", 0}, {"seekdir", 0},
          {"select", 0}, {"semctl", 0}, {"semget", 0}, {"semop", 0}, {"send", 0}, {"setpgrp", 0},
          {"setpriority", 0}, {"shift", 0}, {"shmctl", 0}, {"shmget", 0}, {"shmread", 0},
          {"shmwrite", 0}, {"shutdown", 0}, {"sin", 0}, {"sleep", 0}, {"socket", 0},
          {"socketpair", 0}, {"sort", 0}, {"splice", 0}, {"split", 0}, {"sprintf", 0},
          {"sqrt", 0}, {"srand", 0}, {"stat", 0}, {"study", 0}, {"substr", 0}, {"symlink", 0},
          {"syscall", 0}, {"sysopen", 0}, {"sysread", 0}, {"sysseek", 0}, {"system", 0},
          {"syswrite", 0}, {"tell", 0}, {"telldir", 0}, {"tie", 0}, {"tied", 0}, {"time", 0},
          {"times", 0}, {"truncate", 0}, {"uc", 0}, {"ucfirst", 0}, {"umask", 0}, {"undef", 0},
          {"unlink", 0}, {"unpack", 0}, {"unshift", 0}, {"untie", 0}, {"utime", 0},
          {"values", 0}, {"vec", 0}, {"wait", 0}, {"waitpid", 0}, {"wantarray", 0}, {"warn", 0},
          {"write", 0}, {"getpwnam", 0}, {"getgrnam", 0}, {"gethostbyname", 0},
          {"getnetbyname", 0}, {"getprotobyname", 0}, {"getpwuid", 0}, {"getgrgid", 0},
          {"getservbyname", 0}, {"gethostbyaddr", 0}, {"getnetbyaddr", 0},
          {"getprotobynumber", 0}, {"getservbyport", 0}, {"getpwent", 0}, {"getgrent", 0},
          {"gethostent", 0}, {"getnetent", 0}, {"getprotoent", 0}, {"getservent", 0},
          {"setpwent", 0}, {"setgrent", 0}, {"sethostent", 0}, {"setnetent", 0},
          {"setprotoent", 0}, {"setservent", 0}, {"endpwent", 0}, {"endgrent", 0},
          {"endhostent", 0}, {"endnetent", 0}, {"endprotoent", 0}, {"endservent", 0},
          {"getsockname", 0}, {"getsockopt", 0}, {"setsockopt", 0},
          {"STDIN", 0}, {"STDOUT", 0}, {"STDERR", 0}, {"ARGV", 0}, {"ARGVOUT", 0}, {"DATA", 0},
          {"CORE", 0},
          {"lt", kOp}, {"gt", kOp}, {"le", kOp}, {"ge", kOp}, {"eq", kOp}, {"ne", kOp},
          {"cmp", kOp}, {"x", kOp}, {"and", kOp}, {"or", kOp}, {"not", kOp}, {"xor", kOp},
          {"strict", kPragma}, {"warnings", kPragma}, {"utf8", kPragma}, {"integer", kPragma},
          {"lib", kPragma}, {"constant", kPragma}, {"vars", kPragma}, {"subs", kPragma},
          {"overload", kPragma}, {"bytes", kPragma}, {"locale", kPragma},
          {"diagnostics", kPragma}, {"parent", kPragma}, {"base", kPragma}, {"fields", kPragma},
          {"feature", kPragma}, {"bigint", kPragma}, {"bignum", kPragma}, {"bigrat", kPragma},
          {"autodie", kPragma}, {"sigtrap", kPragma}, {"less", kPragma}, {"filetest", kPragma},
          {"threads", kPragma}, {"charnames", kPragma}, {"encoding", kPragma},
          {"attributes", kPragma}, {"autouse", kPragma}, {"blib", kPragma}, {"mro", kPragma},
      },
      kValues, kSlots, TCodeKeywordTable::cmpExact);
  return table;
}

// Operators of two or more characters, longest first so that the first
// match is the longest.
constexpr std::string_view kOperators[] = {
    "<=>", "**=", "||=", "&&=", "//=", "...", "<<=", ">>=", "=~", "!~", "==", "!=", "<=",
    ">=",  "->",  "=>",  "::",  "..",  "++",  "--",  "**",  "&&", "||", "//", "<<", ">>",
    "+=",  "-=",  "*=",  "/=",  ".=",  "%=",  "&=",  "|=",  "^=",
};

}  // namespace

TPerlHighlighter::TPerlHighlighter() {
  CommentAttri_ = MakeAttribute("Comment", fsItalic);
  IdentifierAttri_ = MakeAttribute("Identifier");
  InvalidAttri_ = MakeAttribute("Illegal char");
  KeyAttri_ = MakeAttribute("Reserved word", fsBold);
  NumberAttri_ = MakeAttribute("Number");
  OperatorAttri_ = MakeAttribute("Operator");
  PragmaAttri_ = MakeAttribute("Pragma", fsBold);
  SpaceAttri_ = MakeAttribute("Space", 0, clWindow);
  StringAttri_ = MakeAttribute("String");
  SymbolAttri_ = MakeAttribute("Symbol");
  VariableAttri_ = MakeAttribute("Variable", fsBold);
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });

  KindAttri_ = {CommentAttri_, IdentifierAttri_, InvalidAttri_, KeyAttri_,
                nullptr,       NumberAttri_,     OperatorAttri_, PragmaAttri_,
                SpaceAttri_,   StringAttri_,     SymbolAttri_,  VariableAttri_};
  MakeProcTable();
  SetDefaultFilter("Perl files (*.pl,*.pm,*.cgi)|*.pl;*.pm;*.cgi");
}

void TPerlHighlighter::MakeProcTable() {
  FillProcTable([](unsigned char c) -> TProc {
    if (IsDecimalDigit(c)) return &TPerlHighlighter::NumberProc;
    if (kIdent[c]) return &TPerlHighlighter::IdentProc;
    return &TPerlHighlighter::InvalidProc;
  });
  for (unsigned char c : std::string_view("=+-*.<>!~&|^?:\\"))
    Procs_[c] = &TPerlHighlighter::OperatorProc;
  for (unsigned char c : std::string_view("([{,;")) Procs_[c] = &TPerlHighlighter::OpenProc;
  for (unsigned char c : std::string_view(")]}")) Procs_[c] = &TPerlHighlighter::CloseProc;
  for (unsigned char c : std::string_view("\"'`")) Procs_[c] = &TPerlHighlighter::StringProc;
  Procs_['#'] = &TPerlHighlighter::CommentProc;
  Procs_['$'] = &TPerlHighlighter::ScalarProc;
  Procs_['@'] = &TPerlHighlighter::ArrayProc;
  Procs_['%'] = &TPerlHighlighter::HashProc;
  Procs_['/'] = &TPerlHighlighter::SlashProc;
  Procs_['<'] = &TPerlHighlighter::LowerProc;
  Procs_['.'] = &TPerlHighlighter::PointProc;
}

TCodeHighlighterAttributes* TPerlHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return IdentifierAttri_;
    case arKeyword: return KeyAttri_;
    case arString: return StringAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

void TPerlHighlighter::StartLine(std::string_view line, int lineNumber) {
  ExpectOperand_ = true;
  AfterUse_ = false;
  TCodeScanHighlighter::StartLine(line, lineNumber);
}

void TPerlHighlighter::NextToken() {
  TokenPos_ = Run_;
  // A line such as "=head1 NAME" or "=cut" is a documentation command.
  if (Run_ == 0 && Cur() == '=' && IsAsciiLetter(At(1))) {
    CommentProc();
    return;
  }
  (this->*Procs_[Cur()])();
}

void TPerlHighlighter::SetKind(TTokenKind kind, bool expectOperand) {
  TokenKind_ = kind;
  ExpectOperand_ = expectOperand;
  AfterUse_ = false;
}

// The end of a name such as "x", "_tmp" or "File::Basename" from pos.
int TPerlHighlighter::NameEnd(int pos) const {
  for (;;) {
    if (kIdent[At(pos)])
      ++pos;
    else if (At(pos) == ':' && At(pos + 1) == ':' && kIdent[At(pos + 2)])
      pos += 3;
    else
      return pos;
  }
}

// The end of the delimited text that opens at pos, after the closing
// delimiter; bracket delimiters nest and a backslash escapes any character.
// A text left open ends at the line end, returned as a negative position -1 - end.
int TPerlHighlighter::DelimitedEnd(int pos) const {
  const unsigned char open = At(pos);
  unsigned char close = open;
  switch (open) {
    case '(': close = ')'; break;
    case '[': close = ']'; break;
    case '{': close = '}'; break;
    case '<': close = '>'; break;
  }
  int depth = 1;
  ++pos;
  for (;;) {
    const unsigned char c = At(pos);
    if (IsLineBreakOrNul(c)) return -1 - pos;
    if (c == '\\') {
      if (IsLineBreakOrNul(At(pos + 1))) return -2 - pos;
      pos += 2;
      continue;
    }
    ++pos;
    if (c == close) {
      if (--depth == 0) return pos;
    } else if (c == open) {
      ++depth;
    }
  }
}

void TPerlHighlighter::NullProc() {
  if (AtEmbeddedNul()) {
    SetKind(tkInvalid, true);
    ++Run_;
    return;
  }
  TokenKind_ = tkNull;
}

void TPerlHighlighter::InvalidProc() {
  SetKind(tkInvalid, true);
  ++Run_;
}

void TPerlHighlighter::CommentProc() {
  TokenKind_ = tkComment;
  RunToLineEnd();
}

void TPerlHighlighter::OpenProc() {
  SetKind(tkSymbol, true);
  ++Run_;
}

void TPerlHighlighter::CloseProc() {
  SetKind(tkSymbol, false);
  ++Run_;
}

void TPerlHighlighter::OperatorProc() {
  SetKind(tkOperator, true);
  for (std::string_view op : kOperators) {
    std::size_t i = 0;
    while (i < op.size() && Line_[Run_ + static_cast<int>(i)] == op[i]) ++i;
    if (i == op.size()) {
      Run_ += static_cast<int>(op.size());
      return;
    }
  }
  ++Run_;
}

void TPerlHighlighter::PointProc() {
  if (IsDecimalDigit(At(Run_ + 1)))
    NumberProc();
  else
    OperatorProc();
}

// Decimal numbers with "_" separators, fraction and exponent; "0x" and "0b"
// integers. "1..9" is a number, the range operator and a number.
void TPerlHighlighter::NumberProc() {
  SetKind(tkNumber, false);
  const unsigned char radix = Cur() == '0' ? static_cast<unsigned char>(At(Run_ + 1) | 0x20) : 0;
  if (radix == 'x' || radix == 'b') {
    Run_ += 2;
    while (IsHexDigit(Cur()) || Cur() == '_') ++Run_;
    return;
  }
  while (IsDecimalDigit(Cur()) || Cur() == '_') ++Run_;
  if (Cur() == '.' && IsDecimalDigit(At(Run_ + 1))) {
    ++Run_;
    while (IsDecimalDigit(Cur()) || Cur() == '_') ++Run_;
  }
  ExponentRun();
}

// "..." and `...` take every escape, '...' only \' and \\; a string left
// open ends at the line end.
void TPerlHighlighter::StringProc() {
  SetKind(tkString, false);
  const int end = DelimitedEnd(Run_);
  Run_ = end >= 0 ? end : -1 - end;
}

// "$x", "$Pkg::x", "$1", "$_", "$#array", "$#{...}", "$^W", "$$" and the
// punctuation variables; before "{" or another sigil "$" stands alone.
void TPerlHighlighter::ScalarProc() {
  SetKind(tkVariable, false);
  const unsigned char next = At(Run_ + 1);
  int end = Run_ + 1;
  if (IsNameStart(next) || (next == ':' && At(Run_ + 2) == ':' && kIdent[At(Run_ + 3)])) {
    end = NameEnd(Run_ + 1);
  } else if (IsDecimalDigit(next)) {
    end = Run_ + 2;
    while (IsDecimalDigit(At(end))) ++end;
  } else if (next == '#') {
    const unsigned char after = At(Run_ + 2);
    end = IsNameStart(after) ? NameEnd(Run_ + 2) : Run_ + 2;
  } else if (next == '^') {
    const unsigned char after = At(Run_ + 2);
    end = (after >= 'A' && after <= 'Z') || (after != 0 && std::string_view("[]^_?\\").find(static_cast<char>(after)) != std::string_view::npos)
              ? Run_ + 3
              : Run_ + 2;
  } else if (next == '$') {
    const unsigned char after = At(Run_ + 2);
    end = kIdent[after] || after == '{' || after == '$' || after == ':' ? Run_ + 1 : Run_ + 2;
  } else if (next != 0 && next != '{' && kPunctuationVariables.find(static_cast<char>(next)) != std::string_view::npos) {
    end = Run_ + 2;
  }
  Run_ = end;
}

// "@list", "@_", "@Pkg::list", "@-", "@+"; before "$" or "{" the sigil stands alone.
void TPerlHighlighter::ArrayProc() {
  const unsigned char next = At(Run_ + 1);
  int end = Run_ + 1;
  if (IsNameStart(next) || (next == ':' && At(Run_ + 2) == ':' && kIdent[At(Run_ + 3)]))
    end = NameEnd(Run_ + 1);
  else if (next == '-' || next == '+')
    end = Run_ + 2;
  else if (next != '$' && next != '{') {
    SetKind(tkSymbol, true);
    ++Run_;
    return;
  }
  SetKind(tkVariable, false);
  Run_ = end;
}

// Where a term is expected "%" begins a hash ("%ENV", "%$ref", "%+"),
// elsewhere it is the remainder operator.
void TPerlHighlighter::HashProc() {
  const unsigned char next = At(Run_ + 1);
  int end = Run_;
  if (ExpectOperand_) {
    if (IsNameStart(next))
      end = NameEnd(Run_ + 1);
    else if (next == '$' || next == '{')
      end = Run_ + 1;
    else if (next == '+' || next == '-' || next == '!')
      end = Run_ + 2;
  }
  if (end == Run_) {
    OperatorProc();
    return;
  }
  SetKind(tkVariable, false);
  Run_ = end;
}

// Where a term is expected "/" opens a pattern; without its closing "/" on
// the line it is taken for the division operator.
void TPerlHighlighter::SlashProc() {
  if (ExpectOperand_) {
    int end = DelimitedEnd(Run_);
    if (end >= 0) {
      while (IsAsciiLetter(At(end))) ++end;
      SetKind(tkString, false);
      Run_ = end;
      return;
    }
  }
  OperatorProc();
}

// "<STDIN>", "<$fh>" and "<>" read lines where a term is expected.
void TPerlHighlighter::LowerProc() {
  if (ExpectOperand_) {
    int end = Run_ + 1;
    if (At(end) == '$') ++end;
    while (kIdent[At(end)]) ++end;
    if (At(end) == '>') {
      SetKind(tkString, false);
      Run_ = end + 1;
      return;
    }
  }
  OperatorProc();
}

// q qq qw qx m qr s tr y with their delimited texts and modifiers, as in
// "qw(a b)", "s{x}{y}g" or "tr/a-z/A-Z/". The delimiter has to follow the
// word at once, so "s => 1", "$h{s}" and "$obj->s(...)" stay words.
bool TPerlHighlighter::QuoteLikeProc(std::string_view word) {
  const bool twoParts = word == "s" || word == "tr" || word == "y";
  if (!twoParts && word != "q" && word != "qq" && word != "qw" && word != "qx" && word != "m" &&
      word != "qr")
    return false;
  const int start = Run_ - static_cast<int>(word.size());
  const unsigned char delimiter = Cur();
  if (delimiter <= 32 || kIdent[delimiter] || delimiter >= 127 ||
      std::string_view(",;)]}>=-:").find(static_cast<char>(delimiter)) != std::string_view::npos)
    return false;
  if (start >= 2 && Line_[start - 2] == '-' && Line_[start - 1] == '>') return false;

  SetKind(tkString, false);
  int end = DelimitedEnd(Run_);
  if (end >= 0 && twoParts) {
    const bool bracketed = delimiter == '(' || delimiter == '[' || delimiter == '{' || delimiter == '<';
    int second = end - 1;  // "s/a/b/": the middle delimiter opens the replacement
    if (bracketed) {
      second = end;
      while (IsSpace(At(second))) ++second;
    }
    end = IsLineBreakOrNul(At(second)) ? -1 - second : DelimitedEnd(second);
  }
  if (end < 0) {
    Run_ = -1 - end;
    return true;
  }
  while (IsAsciiLetter(At(end))) ++end;
  Run_ = end;
  return true;
}

void TPerlHighlighter::IdentProc() {
  const int start = Run_;
  Run_ = NameEnd(Run_);
  const std::string_view word = TextFrom(start);
  if (word.size() <= 2 && QuoteLikeProc(word)) return;
  const int tag = Keywords().Find(word);
  if (tag < 0) {
    SetKind(tkIdentifier, false);
    return;
  }
  switch (tag & kKindMask) {
    case kOp:
      // "x" repeats only after a term; where a term is expected it is a name.
      if (word == "x" && ExpectOperand_)
        SetKind(tkIdentifier, false);
      else
        SetKind(tkOperator, true);
      break;
    case kPragma: SetKind(AfterUse_ ? tkPragma : tkIdentifier, false); break;
    default:
      SetKind(tkKey, true);
      AfterUse_ = (tag & kUse) != 0;
  }
}

}  // namespace velmora
