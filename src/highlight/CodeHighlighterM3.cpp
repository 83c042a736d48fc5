// Modula-3 highlighter: nested comments and pragmas across lines, literals with escapes.
#include "highlight/CodeCharSet.h"
#include "highlight/CodeHighlighterM3.h"

namespace velmora {

namespace {

// Each byte stands for itself, so the lookup compares with exact case.
constexpr TCodeCharValues MakeValues() {
  TCodeCharValues v{};
  // Identity table: 'A' keeps 65 and 'a' keeps 97, so hashing and comparing through it never folds
  // case.
  for (int c = 0; c < 256; ++c) v[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c);
  return v;
}
constexpr TCodeCharValues kValues = MakeValues();

constexpr std::array<bool, 256> kIdent = StandardIdentTable();

// OR-ing in 0x20 folds capitals onto lower case, e.g. 'A' (0x41) becomes 'a' (0x61). '@' (0x40)
// becomes '`' (0x60) and so falls outside the range.
bool IsLetter(unsigned char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }
bool IsOctalDigit(unsigned char c) { return c >= '0' && c <= '7'; }

// Split into words by EnumerateKeywords in the constructor and stored with kind tkKey.
constexpr std::string_view kKeywords =
    "AND ANY ARRAY AS BEGIN BITS BRANDED BY CASE CONST DIV DO ELSE ELSIF END EVAL EXCEPT "
    "EXCEPTION EXIT EXPORTS FINALLY FOR FROM GENERIC IF IMPORT IN INTERFACE LOCK LOOP METHODS "
    "MOD MODULE NOT OBJECT OF OR OVERRIDES PROCEDURE RAISE RAISES READONLY RECORD REF REPEAT "
    "RETURN REVEAL ROOT SET THEN TO TRY TYPE TYPECASE UNSAFE UNTIL UNTRACED VALUE VAR WHILE WITH";

// Stored with kind tkReserved, so these words get the reserved-word attribute rather than the
// keyword one.
constexpr std::string_view kReservedIdentifiers =
    "ABS ADDRESS ADR ADRSIZE BITSIZE BOOLEAN BYTESIZE CARDINAL CEILING CHAR DEC DISPOSE "
    "EXTENDED FALSE FIRST FLOAT FLOOR INC INTEGER ISTYPE LAST LONGREAL LOOPHOLE MAX MIN MUTEX "
    "NARROW NEW NIL NULL NUMBER ORD REAL REFANY ROUND SUBARRAY TEXT TRUE TRUNC TYPECODE VAL";

}  // namespace

int TM3Highlighter::HashKey(std::string_view word) {
  unsigned h = 0;
  // Worked case for "DO": 'D' gives h = 68, then 'O' gives (7·68 + 79) mod 256 = 43. IdentProc
  // repeats this formula inline, so the two must change together or no keyword is ever found.
  for (unsigned char c : word) h = (7 * h + kValues[c]) % kBuckets;
  return static_cast<int>(h);
}

// Keywords are added only after the attributes and the proc table exist. ResetRangeState sets
// Range_ to normal and Depth_ to zero before any line is scanned.
TM3Highlighter::TM3Highlighter() {
  CommentAttri_ = MakeAttribute("Comment", fsItalic);
  IdentifierAttri_ = MakeAttribute("Identifier");
  KeyAttri_ = MakeAttribute("Key", fsBold);
  NumberAttri_ = MakeAttribute("Number");
  PreprocessorAttri_ = MakeAttribute("Preprocessor", fsBold);
  ReservedWordAttri_ = MakeAttribute("Reserved word");
  SpaceAttri_ = MakeAttribute("Space");
  StringAttri_ = MakeAttribute("String");
  SymbolAttri_ = MakeAttribute("Symbol");
  SyntaxErrorAttri_ = MakeAttribute("SyntaxError", 0, clRed);
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });

  // In TTokenKind order: tkNull has no attribute, tkPragma uses the preprocessor attribute and
  // tkReserved the reserved-word one. These eleven entries must track the enum.
  KindAttri_ = {CommentAttri_,      IdentifierAttri_, KeyAttri_,    nullptr,
                NumberAttri_,       PreprocessorAttri_, ReservedWordAttri_, SpaceAttri_,
                StringAttri_,       SymbolAttri_,     SyntaxErrorAttri_};
  MakeProcTable();
  auto add = [this](std::string_view word, int kind) {
    // Stores each word, with its kind, under the bucket HashKey gives it, so a later Find on that
    // bucket can return the kind.
    Keywords_.AddEntry(HashKey(word), std::make_unique<TCodeHashEntry>(std::string(word), kind));
  };
  EnumerateKeywords(tkKey, kKeywords, IdentifierChars(), add);
  EnumerateKeywords(tkReserved, kReservedIdentifiers, IdentifierChars(), add);
  ResetRangeState();
  SetDefaultFilter("Modula-3 files (*.m3)|*.m3");
}

void TM3Highlighter::MakeProcTable() {
  // This lambda sends digits to NumberProc, ASCII letters to IdentProc and every other byte to
  // UnknownProc, which marks one character as a syntax error. The lines below then replace the
  // entries for symbol characters.
  FillProcTable([](unsigned char c) -> TProc {
    if (IsDecimalDigit(c)) return &TM3Highlighter::NumberProc;
    if (IsLetter(c)) return &TM3Highlighter::IdentProc;
    return &TM3Highlighter::UnknownProc;
  });
  // Each of these is always a one-character symbol. "(" and the characters that can start longer
  // symbols get their own procs below.
  for (unsigned char c : std::string_view("+-*/#&^,;|)[]{}"))
    Procs_[c] = &TM3Highlighter::SymbolProc;
  Procs_['('] = &TM3Highlighter::RoundOpenProc;
  Procs_['<'] = &TM3Highlighter::LowerProc;
  Procs_['>'] = &TM3Highlighter::GreaterProc;
  Procs_['='] = &TM3Highlighter::EqualProc;
  Procs_[':'] = &TM3Highlighter::ColonProc;
  Procs_['.'] = &TM3Highlighter::PointProc;
  Procs_['"'] = &TM3Highlighter::TextProc;
  Procs_['\''] = &TM3Highlighter::CharProc;
}

TCodeHighlighterAttributes* TM3Highlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return IdentifierAttri_;
    case arKeyword: return KeyAttri_;
    case arString: return StringAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

void TM3Highlighter::SetRangeState(TCodeRangeState value) {
  const TCodeRangeState state = value & 0xFF;
  const TCodeRangeState depth = value >> 16;
  const bool valid = value >= 0 && (value & 0xFF00) == 0 && depth <= kMaxDepth &&
                     ((state == rsComment && depth > 0) ||
                      ((state == rsNormal || state == rsPragma) && depth == 0));
  if (!valid) {
    ResetRangeState();
    return;
  }
  Range_ = static_cast<TRangeState>(state);
  Depth_ = static_cast<int>(depth);
}

void TM3Highlighter::NextToken() {
  // TokenPos_ marks where the token starts before any proc moves Run_.
  TokenPos_ = Run_;
  const unsigned char c = Cur();
  if (Range_ == rsNormal || IsLineBreakOrNul(c)) {
    (this->*Procs_[c])();
  } else if (Range_ == rsComment) {
    TokenKind_ = tkComment;
    CommentBody();
  } else {
    TokenKind_ = tkPragma;
    PragmaBody();
  }
}

// Comments nest: each "(*" opens a level that its own "*)" closes.
void TM3Highlighter::CommentBody() {
  // Example starting at depth 1 on "a (* b *) c *)": the inner "(*" raises Depth_ to 2, the first
  // "*)" lowers it to 1, and the second lowers it to 0, which restores rsNormal and ends the token
  // right there. Reaching the line end returns with the depth kept.
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    if (c == '(' && At(Run_ + 1) == '*') {
      Run_ += 2;
      if (Depth_ < kMaxDepth) ++Depth_;
    } else if (c == '*' && At(Run_ + 1) == ')') {
      Run_ += 2;
      if (--Depth_ == 0) {
        Range_ = rsNormal;
        return;
      }
    } else {
      ++Run_;
    }
  }
}

void TM3Highlighter::PragmaBody() {
  if (RunPastPair('*', '>')) Range_ = rsNormal;
}

void TM3Highlighter::NullProc() { NulToken(tkSyntaxError); }

void TM3Highlighter::RoundOpenProc() {
  // A "(" not followed by "*" is a plain symbol.
  if (At(Run_ + 1) != '*') {
    SymbolProc();
    return;
  }
  // An opener sets depth 1 and scans the rest at once, so a comment closed on the same line is a
  // single token that already ends in rsNormal.
  TokenKind_ = tkComment;
  Range_ = rsComment;
  Depth_ = 1;
  Run_ += 2;
  CommentBody();
}

// "<*" opens a pragma; otherwise "<", "<=" or the subtype symbol "<:".
void TM3Highlighter::LowerProc() {
  const unsigned char next = At(Run_ + 1);
  if (next == '*') {
    TokenKind_ = tkPragma;
    Range_ = rsPragma;
    Run_ += 2;
    PragmaBody();
    return;
  }
  TokenKind_ = tkSymbol;
  // Takes two characters for "<=" and "<:"; "<>" scans as "<" then ">".
  Run_ += next == '=' || next == ':' ? 2 : 1;
}

void TM3Highlighter::GreaterProc() {
  TokenKind_ = tkSymbol;
  // ">=" is one symbol.
  Run_ += At(Run_ + 1) == '=' ? 2 : 1;
}

void TM3Highlighter::EqualProc() {
  TokenKind_ = tkSymbol;
  // "=>" is one symbol; "==" scans as two "=" symbols.
  Run_ += At(Run_ + 1) == '>' ? 2 : 1;
}

void TM3Highlighter::ColonProc() {
  TokenKind_ = tkSymbol;
  // ":=" is one symbol.
  Run_ += At(Run_ + 1) == '=' ? 2 : 1;
}

void TM3Highlighter::PointProc() {
  TokenKind_ = tkSymbol;
  // ".." is one symbol, which is how the dots left behind by NumberProc in "1..9" are picked up.
  Run_ += At(Run_ + 1) == '.' ? 2 : 1;
}

void TM3Highlighter::SymbolProc() { CharToken(tkSymbol); }
void TM3Highlighter::UnknownProc() { CharToken(tkSyntaxError); }

// The end of the escape sequence whose backslash is at pos, or -1 when it is
// none of \n \t \r \f \\ \' \" \ooo.
int TM3Highlighter::EscapeEnd(int pos) const {
  // Example with the backslash at pos: "\n" returns pos + 2 and "\101" returns pos + 4. "\12" and
  // "\x" return -1, because only the named escapes and exactly three octal digits count.
  const unsigned char e = At(pos + 1);
  if (e == 'n' || e == 't' || e == 'r' || e == 'f' || e == '\\' || e == '\'' || e == '"')
    return pos + 2;
  if (IsOctalDigit(e) && IsOctalDigit(At(pos + 2)) && IsOctalDigit(At(pos + 3))) return pos + 4;
  return -1;
}

// A text literal must close on its own line; an open one is a syntax error.
void TM3Highlighter::TextProc() {
  // An unclosed text covers everything from the quote to the line end. Range_ is not touched, so
  // the next line starts normal.
  ++Run_;
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) {
      TokenKind_ = tkSyntaxError;
      return;
    }
    // A backslash swallows the next character, so \" does not close the text. A backslash right
    // before the line end is left alone, so the loop still stops there as an error.
    if (c == '\\' && !IsLineBreakOrNul(At(Run_ + 1))) {
      Run_ += 2;
      continue;
    }
    ++Run_;
    if (c == '"') {
      TokenKind_ = tkString;
      return;
    }
  }
}

// 'c' or an escape such as '\n'; anything else up to the next quote or the
// line end is a syntax error.
void TM3Highlighter::CharProc() {
  // pos lands where the closing quote must be: 'a' puts it at Run_ + 2 and '\n' at Run_ + 3. An
  // empty '' or a control character sets pos to -1.
  int pos = Run_ + 1;
  const unsigned char c = At(pos);
  if (c == '\\') pos = EscapeEnd(pos);
  else if (c >= 32 && c != '\'' && c != 127) ++pos;
  else pos = -1;
  // The test pos > 0 also rejects the -1 from EscapeEnd.
  if (pos > 0 && At(pos) == '\'') {
    TokenKind_ = tkString;
    Run_ = pos + 1;
    return;
  }
  TokenKind_ = tkSyntaxError;
  // On failure the token runs up to and including the next quote, or up to the line end, e.g. all
  // of 'ab'. Escapes are skipped as in TextProc.
  ++Run_;
  for (;;) {
    const unsigned char d = Cur();
    if (IsLineBreakOrNul(d)) return;
    if (d == '\\' && !IsLineBreakOrNul(At(Run_ + 1))) {
      Run_ += 2;
      continue;
    }
    ++Run_;
    if (d == '\'') return;
  }
}

// 42, based 16_FF, reals 1.5, 2.0E-3, 1.0D10, 3.X2; "1..9" stops before the dots.
void TM3Highlighter::NumberProc() {
  TokenKind_ = tkNumber;
  DigitRun();
  // A '_' followed by a hex digit makes a based number such as "16_FF"; after that no fraction is
  // looked for.
  if (Cur() == '_' && IsHexDigit(At(Run_ + 1))) {
    ++Run_;
    HexDigitRun();
    return;
  }
  // A fraction needs a digit after the point, so "1..9" stops after "1". Exponents are looked for
  // only after a fraction, so "5E3" stops after "5".
  if (Cur() != '.' || !IsDecimalDigit(At(Run_ + 1))) return;
  ++Run_;
  DigitRun();
  // Clearing bit 0x20 folds 'e', 'd' and 'x' to capitals. An exponent letter with no digits after
  // it, as in "1.0E", stays outside the number.
  const unsigned char e = Cur() & ~0x20;
  if (e == 'E' || e == 'D' || e == 'X') {
    int pos = Run_ + 1;
    if (At(pos) == '+' || At(pos) == '-') ++pos;
    if (IsDecimalDigit(At(pos))) {
      Run_ = pos;
      DigitRun();
    }
  }
}

void TM3Highlighter::IdentProc() {
  unsigned h = 0;
  int pos = Run_;
  while (kIdent[At(pos)]) h = (7 * h + kValues[At(pos++)]) % kBuckets;
  // Find returns the stored tkKey or tkReserved for a listed word; any other word comes back as
  // tkIdentifier.
  TokenKind_ = static_cast<TTokenKind>(Keywords_.Find(
      static_cast<int>(h), {Line_ + Run_, static_cast<std::size_t>(pos - Run_)}, kValues,
      tkIdentifier));
  Run_ = pos;
}

}  // namespace velmora
