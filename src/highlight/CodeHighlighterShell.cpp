// Shell script highlighter (sh, bash, zsh).
#include "highlight/CodeHighlighterShell.h"

#include <cstdint>

#include "highlight/CodeWordSet.h"

namespace velmora {

namespace {

// Word classes for the lookup in WordToken: wtKey words are keywords only in command position (and
// "in" anywhere), wtKeyThenCommand words also leave the next word in command position, and
// wtBuiltin words are builtins only in command position.
enum TWordTag { wtKey, wtKeyThenCommand, wtBuiltin };

// Built once, on the first call, from the three space-separated lists and then shared by every
// shell highlighter; WordToken asks it for the tag of each plain word.
const TCodeWordSet& Words() {
  static const TCodeWordSet words({
      {wtKey, "fi esac done in function for case select coproc"},
      {wtKeyThenCommand, "if then else elif while until do time !"},
      {wtBuiltin,
       "alias bg bind break builtin caller cd command compgen complete compopt continue declare dirs "
       "disown echo enable eval exec exit export false fc fg getopts hash help history jobs kill let "
       "local logout mapfile popd printf pushd pwd read readarray readonly return set shift shopt "
       "source suspend test times trap true type typeset ulimit umask unalias unset wait . :"},
  });
  return words;
}

// Layout of a here-document range: bits 0 to 3 hold the state, bit 4 kHereStripTabs, bit 5
// kHereQuoted, bits 6 to 15 the delimiter length (capped at 1023), and bits 16 upward the low 47
// bits of the delimiter hash.
constexpr int kLengthShift = 6;
constexpr TCodeRangeState kLengthMask = 1023;
constexpr int kHashShift = 16;
// 16 + 47 = 63, so with a 64-bit range the sign bit stays clear; SetRangeState drops negative
// values.
constexpr std::uint64_t kHashMask = (std::uint64_t(1) << 47) - 1;  // the range stays positive

// Characters that end a word outside quotes.
bool IsWordChar(unsigned char c) {
  if (c <= 32) return false;
  switch (c) {
    case '|': case '&': case ';': case '(': case ')': case '<': case '>': case '\'': case '"':
    case '`': case '$': case '=': case '{': case '}': case '[': case ']': case '\\': case 127:
      return false;
    default:
      return true;
  }
}

// A shell name is a letter or "_" followed by letters, digits or "_"; it decides "$name" and
// "NAME=value".
bool IsNameStart(unsigned char c) { return IsAsciiLetter(c) || c == '_'; }
bool IsNameChar(unsigned char c) { return IsNameStart(c) || IsDecimalDigit(c); }

// Hash and byte count of a delimiter, built one byte at a time by XOR and multiply; the opener and
// the closing line are hashed the same way so that their packed ranges can be compared.
struct THash {
  std::uint64_t Value = 1469598103934665603ull;
  int Length = 0;
  void Add(unsigned char c) {
    Value = (Value ^ c) * 1099511628211ull;
    ++Length;
  }
};

// Example: "<<-EOF" gives rsHereDoc (5) | kHereStripTabs (16) | 3 << 6 (192) = 213, plus the hash
// in the upper bits. A delimiter longer than 1023 bytes is stored as 1023, on both sides alike.
TCodeRangeState HereDocRange(const THash& delimiter, bool stripTabs, bool quoted) {
  TCodeRangeState range = TShellHighlighter::rsHereDoc;
  if (stripTabs) range |= TShellHighlighter::kHereStripTabs;
  if (quoted) range |= TShellHighlighter::kHereQuoted;
  const TCodeRangeState length = delimiter.Length < kLengthMask ? delimiter.Length : kLengthMask;
  return range | (length << kLengthShift) | static_cast<TCodeRangeState>((delimiter.Value & kHashMask) << kHashShift);
}

}  // namespace

TShellHighlighter::TShellHighlighter() {
  BuiltinAttri_ = MakeAttribute("Builtin", fsBold);
  CommentAttri_ = MakeAttribute("Comment", fsItalic, clNavy);
  IdentifierAttri_ = MakeAttribute("Identifier");
  KeyAttri_ = MakeAttribute("Reserved word", fsBold);
  NumberAttri_ = MakeAttribute("Number", 0, clBlue);
  SpaceAttri_ = MakeAttribute("Space");
  StringAttri_ = MakeAttribute("String", 0, clTeal);
  SymbolAttri_ = MakeAttribute("Symbol");
  VariableAttri_ = MakeAttribute("Variable", 0, clGreen);
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });
  // Indexed by token kind: tkComment is 2, so slot 0 holds no attribute and slot 1 holds the space
  // attribute, ahead of the kinds listed in TTokenKind.
  KindAttri_ = {nullptr,  SpaceAttri_,  CommentAttri_, IdentifierAttri_, KeyAttri_,
                BuiltinAttri_, NumberAttri_, StringAttri_, SymbolAttri_, VariableAttri_};
  StrayKind_ = tkSymbol;
  SetDefaultFilter("Shell scripts (*.sh,*.bash,*.zsh,*.ksh)|*.sh;*.bash;*.zsh;*.ksh");
}

TCodeHighlighterAttributes* TShellHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return IdentifierAttri_;
    case arKeyword: return KeyAttri_;
    case arString: return StringAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

// Keeps a value only when it is non-negative and its low four bits name a known state (0 to 5);
// 213 plus a hash is kept, 7 falls back to rsNormal.
void TShellHighlighter::SetRangeState(TCodeRangeState value) {
  Range_ = value >= 0 && (value & 15) <= rsHereDoc ? value : TCodeRangeState(rsNormal);
}

void TShellHighlighter::BeginLine() {
  CommandPos_ = true;
  AssignValue_ = false;
  // EndLine compares against this to learn whether the whole line lay inside a here-document body.
  LineStartRange_ = Range_;
  PendingHereDoc_ = 0;
}

// HereDocBody never changes Range_, so an unchanged rsHereDoc range means the line was all body.
// That line is hashed and packed with the same flags, and it ends the body only if the result
// equals Range_. With "<<-EOF", the line "\tEOF" matches once its tab is skipped. With "<<EOF" it
// has length 4, not 3, and does not match.
void TShellHighlighter::EndLine() {
  if (State() == rsHereDoc && Range_ == LineStartRange_) {
    // The body ends at a line that holds the delimiter alone.
    int start = 0;
    int end = LineLen_;
    if (Range_ & kHereStripTabs)
      while (start < end && Line_[start] == '\t') ++start;
    // A trailing CR is dropped so that CRLF text still matches the delimiter.
    if (end > start && Line_[end - 1] == '\r') --end;
    THash line;
    for (int i = start; i < end; ++i) line.Add(At(i));
    if (HereDocRange(line, (Range_ & kHereStripTabs) != 0, (Range_ & kHereQuoted) != 0) == Range_) Range_ = rsNormal;
    return;
  }
  // A here-document opened on this line starts only if the line ends outside any quote; otherwise
  // BeginLine clears it at the next line.
  if (PendingHereDoc_ && State() == rsNormal) Range_ = PendingHereDoc_;
}

// Whether a token just taken leaves the next word in command position.
void TShellHighlighter::Took(bool isWord) {
  // Example "A=1 cmd": "A" sets AssignValue_, the "1" clears it here without ending command
  // position, so "cmd" is still taken as a command.
  if (AssignValue_ && isWord) {
    AssignValue_ = false;  // "A=1 cmd": cmd is still a command
    return;
  }
  CommandPos_ = false;
}

// A range carried over from the previous line (open quote or here-document) resumes before any
// character is classified.
void TShellHighlighter::Scan() {
  switch (State()) {
    case rsDoubleQuote: QuotedBody('"', true, true); return;
    case rsSingleQuote: QuotedBody('\'', false, false); return;
    case rsAnsiQuote: QuotedBody('\'', true, false); return;
    case rsBackquote: QuotedBody('`', true, true); return;
    case rsHereDoc: HereDocBody(); return;
    default: break;
  }
  const unsigned char c = Cur();
  if (IsSpace(c)) {
    SpaceToken();
    return;
  }
  switch (c) {
    case '#': {
      // A "#" begins a comment only at line start or after a character that ends a word, and never
      // in "$#" or "${#"; "echo x #c" has a comment, "a#b" is one word.
      const unsigned char before = Run_ > 0 ? At(Run_ - 1) : ' ';
      if (!IsWordChar(before) && before != '$' && before != '{') {
        Kind_ = tkComment;
        RunToLineEnd();
        return;
      }
      WordToken();
      return;
    }
    case '"':
      ++Run_;
      // The range is set before scanning, so an unclosed quote carries to the next line;
      // QuotedBody resets it at the closing quote.
      Range_ = rsDoubleQuote;
      QuotedBody('"', true, true);
      Took(true);
      return;
    case '\'':
      ++Run_;
      Range_ = rsSingleQuote;
      QuotedBody('\'', false, false);
      Took(true);
      return;
    case '`':
      ++Run_;
      Range_ = rsBackquote;
      QuotedBody('`', true, true);
      Took(true);
      return;
    case '$':
      VariableToken(false);
      return;
    // The backslash and the character it escapes form one symbol token; at the line end it is the
    // backslash alone.
    case '\\':
      Kind_ = tkSymbol;
      ++Run_;
      if (!IsLineBreakOrNul(Cur())) ++Run_;
      Took(true);
      return;
    case '<':
      // "<<" opens a here-document, while "<<<" goes to Symbol as a single three-character token.
      if (At(Run_ + 1) == '<' && At(Run_ + 2) != '<') {
        HereDocOpener();
        return;
      }
      Symbol(false);
      return;
    case '=':
      // No Took here, so CommandPos_ and AssignValue_ set by the name before "=" still hold for
      // the value word.
      Kind_ = tkSymbol;
      ++Run_;
      return;
    case '+':
      if (At(Run_ + 1) == '=') {
        Kind_ = tkSymbol;
        Run_ += 2;
        return;
      }
      WordToken();
      return;
    // After these, the next word is a command name again.
    case ';': case '|': case '&': case '(': case ')': case '{': case '}':
      Symbol(true);
      return;
    case '>': case '[': case ']':
      Symbol(false);
      return;
    default:
      if (c >= 128 || IsWordChar(c)) {
        WordToken();
        return;
      }
      Symbol(false);
  }
}

// Repeats of the same character join up to three in all, so ">>>>" gives ">>>" then ">";
// parentheses and braces always stay single.
void TShellHighlighter::Symbol(bool commandFollows) {
  Kind_ = tkSymbol;
  const unsigned char c = Cur();
  ++Run_;
  // "&&", "||", ";;", ">>", "<<<" and the like as one token.
  while (Cur() == c && Run_ - TokenPos_ < 3 && c != '(' && c != ')' && c != '{' && c != '}') ++Run_;
  if (commandFollows) {
    CommandPos_ = true;
    AssignValue_ = false;
  }
}

// A string body from Run_ to its closing quote or the end of the line; stops
// before a "$" that begins an expansion, which then gets its own token.
void TShellHighlighter::QuotedBody(unsigned char quote, bool escapes, bool expansions) {
  Kind_ = tkString;
  // Only at the start of a token does a "$" become a variable token; in the middle of the loop the
  // scan stops before it, so the next Scan call, still in the quote range, starts there.
  if (expansions && Run_ == TokenPos_ && Cur() == '$' && VariableAhead()) {
    VariableToken(true);
    return;
  }
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    if (c == quote) {
      ++Run_;
      Range_ = rsNormal;
      return;
    }
    if (c == '\\' && escapes) {
      ++Run_;
      if (!IsLineBreakOrNul(Cur())) ++Run_;
      continue;
    }
    if (c == '$' && expansions && VariableAhead()) return;
    ++Run_;
  }
}

// Like QuotedBody with no closing character: the body runs to the line end and only EndLine can
// end it. A quoted delimiter turns off both escapes and expansions.
void TShellHighlighter::HereDocBody() {
  Kind_ = tkString;
  const bool expansions = (Range_ & kHereQuoted) == 0;
  if (expansions && Cur() == '$' && VariableAhead()) {
    VariableToken(true);
    return;
  }
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    if (c == '\\' && expansions) {
      ++Run_;
      if (!IsLineBreakOrNul(Cur())) ++Run_;
      continue;
    }
    if (c == '$' && expansions && VariableAhead()) return;
    ++Run_;
  }
}

// Whether the "$" at Run_ begins an expansion inside quotes; a command
// substitution there stays part of the string.
bool TShellHighlighter::VariableAhead() const {
  const unsigned char c = At(Run_ + 1);
  return IsNameChar(c) || c == '{' || c == '@' || c == '*' || c == '#' || c == '?' ||
         c == '$' || c == '!' || c == '-';
}

// "$name", "$1", "$?", "${...}", "$(" and "$((" (whose contents are scanned
// as code), "$'...'" and "$"..."".
void TShellHighlighter::VariableToken(bool inQuotes) {
  Kind_ = tkVariable;
  const unsigned char c = At(Run_ + 1);
  if (IsNameStart(c)) {
    Run_ += 2;
    while (IsNameChar(Cur())) ++Run_;
  } else if (c == '{') {
    // Counts nested braces; an unclosed "${" runs to the line end and ends there, because no range
    // is kept for it.
    Run_ += 2;
    int depth = 1;
    for (;;) {
      const unsigned char d = Cur();
      if (IsLineBreakOrNul(d)) break;
      ++Run_;
      if (d == '{') ++depth;
      if (d == '}' && --depth == 0) break;
    }
  } else if (c == '(' && !inQuotes) {
    // "$(" or "$((" alone is the token; the word after it is in command position, and no Took is
    // called.
    Run_ += 2;
    if (Cur() == '(') ++Run_;
    CommandPos_ = true;
    AssignValue_ = false;
    return;
  } else if (c == '\'' && !inQuotes) {
    Run_ += 2;
    Range_ = rsAnsiQuote;
    QuotedBody('\'', true, false);
    Took(true);
    return;
  } else if (c == '"' && !inQuotes) {
    Run_ += 2;
    Range_ = rsDoubleQuote;
    QuotedBody('"', true, true);
    Took(true);
    return;
  } else if (IsDecimalDigit(c) || c == '@' || c == '*' || c == '#' || c == '?' || c == '$' || c == '!' ||
             c == '-') {
    Run_ += 2;
  } else {
    // A "$" followed by nothing it can expand is one character: string text inside quotes, a
    // symbol outside.
    Kind_ = inQuotes ? tkString : tkSymbol;
    ++Run_;
  }
  if (!inQuotes) Took(true);
}

void TShellHighlighter::WordToken() {
  bool digitsOnly = true;
  bool name = IsNameStart(Cur());
  while (IsWordChar(Cur())) {
    // Stops a name before "+=" so that "NAME+=value" gives a variable, then a "+=" symbol.
    if (name && Cur() == '+' && At(Run_ + 1) == '=') break;  // "NAME+=value"
    digitsOnly = digitsOnly && IsDecimalDigit(Cur());
    name = name && IsNameChar(Cur());
    ++Run_;
  }
  const std::string_view word = TextFrom(TokenPos_);
  // A word of digits only, such as "2" in "2>file", is a number.
  if (digitsOnly) {
    Kind_ = tkNumber;
    Took(true);
    return;
  }
  // "NAME=value" and "NAME+=value" assign.
  if (name && (Cur() == '=' || (Cur() == '+' && At(Run_ + 1) == '='))) {
    Kind_ = tkVariable;
    // Only an assignment in command position keeps the command position open for the word after
    // its value.
    if (CommandPos_) AssignValue_ = true;
    return;
  }
  const int tag = Words().Find(word);
  // Took ends command position, so the earlier state is saved first. Example: in "echo fi", "echo"
  // is a builtin, and "fi" is then an identifier.
  const bool wasCommandPos = CommandPos_;
  Took(true);
  if (tag == wtKey && (wasCommandPos || word == "in")) {
    Kind_ = tkKey;
    return;
  }
  if (tag == wtKeyThenCommand && wasCommandPos) {
    Kind_ = tkKey;
    CommandPos_ = true;
    return;
  }
  Kind_ = tag == wtBuiltin && wasCommandPos ? tkBuiltin : tkIdentifier;
}

// "<<WORD", "<<-WORD", "<< 'WORD'", "<<\"WORD\"", "<<\\WORD": the body starts
// on the next line and ends at a line that holds WORD alone.
void TShellHighlighter::HereDocOpener() {
  Run_ += 2;
  bool stripTabs = false;
  if (Cur() == '-') {
    stripTabs = true;
    ++Run_;
  }
  while (Cur() == ' ' || Cur() == '\t') ++Run_;
  THash delimiter;
  bool quoted = false;
  unsigned char quote = 0;
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) break;
    // Inside quotes, every byte up to the closing quote, blanks included, belongs to the
    // delimiter; the quote characters themselves do not.
    if (quote) {
      ++Run_;
      if (c == quote)
        quote = 0;
      else
        delimiter.Add(c);
      continue;
    }
    if (c == '\'' || c == '"') {
      quote = c;
      quoted = true;
      ++Run_;
      continue;
    }
    if (c == '\\') {
      quoted = true;
      ++Run_;
      if (!IsLineBreakOrNul(Cur())) delimiter.Add(At(Run_++));
      continue;
    }
    // "$", "=", "{" and "}" end a word elsewhere but stay part of a delimiter.
    if (!IsWordChar(c) && c != '$' && c != '=' && c != '{' && c != '}') break;
    delimiter.Add(c);
    ++Run_;
  }
  if (delimiter.Length == 0 && !quoted) {
    Kind_ = tkSymbol;
    Run_ = TokenPos_ + 2;
    return;
  }
  Kind_ = tkString;
  // The first here-document of a line is the one followed.
  if (!PendingHereDoc_) PendingHereDoc_ = HereDocRange(delimiter, stripTabs, quoted);
  Took(true);
}

}  // namespace velmora
