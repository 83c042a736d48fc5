// Rust highlighter.
#include "highlight/CodeHighlighterRust.h"

#include "highlight/CodeWordSet.h"

namespace velmora {

namespace {

// One group of space-separated words, reserved ones included, built once on first use.
const TCodeWordSet& Keywords() {
  static const TCodeWordSet words({
      {0,
       "as async await break const continue crate dyn else enum extern false fn for if impl in let "
       "loop match mod move mut pub ref return self Self static struct super trait true type union "
       "unsafe use where while yield abstract become box do final macro override priv try typeof "
       "unsized virtual"},
  });
  return words;
}

// Nesting deeper than this is kept at this depth.
constexpr TCodeRangeState kMaxCount = TCodeRangeState(1) << 40;

// Any byte of 128 or above may start or continue an identifier, so a UTF-8 name is read as a
// whole.
bool IsIdentStart(unsigned char c) { return IsAsciiLetter(c) || c == '_' || c >= 128; }
bool IsIdentChar(unsigned char c) { return IsIdentStart(c) || IsDecimalDigit(c); }

// The length of the UTF-8 sequence a byte begins, 1 for anything else.
int SequenceLength(unsigned char c) {
  // Lead bytes of two-, three- and four-byte UTF-8 sequences; continuation bytes and 0xC0, 0xC1 or
  // 0xF5 and above give 1.
  if (c >= 0xC2 && c <= 0xDF) return 2;
  if (c >= 0xE0 && c <= 0xEF) return 3;
  if (c >= 0xF0 && c <= 0xF4) return 4;
  return 1;
}

}  // namespace

TRustHighlighter::TRustHighlighter() {
  AttributeAttri_ = MakeAttribute("Attribute");
  CharacterAttri_ = MakeAttribute("Character");
  CommentAttri_ = MakeAttribute("Comment", fsItalic);
  DocumentationAttri_ = MakeAttribute("Documentation", fsItalic);
  IdentifierAttri_ = MakeAttribute("Identifier");
  InvalidAttri_ = MakeAttribute("Illegal char");
  KeyAttri_ = MakeAttribute("Reserved word", fsBold);
  LifetimeAttri_ = MakeAttribute("Lifetime", 0, clTeal);
  MacroAttri_ = MakeAttribute("Macro", fsBold);
  NumberAttri_ = MakeAttribute("Number");
  SpaceAttri_ = MakeAttribute("Space", 0, clWindow);
  StringAttri_ = MakeAttribute("String");
  SymbolAttri_ = MakeAttribute("Symbol");
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });
  // tkAttribute is 2, so slot 0 (no attribute) and slot 1 (Space) hold the kinds below it, and the
  // rest follow the enum order.
  KindAttri_ = {nullptr,       SpaceAttri_,  AttributeAttri_, CharacterAttri_, CommentAttri_,
                DocumentationAttri_, IdentifierAttri_, InvalidAttri_, KeyAttri_, LifetimeAttri_,
                MacroAttri_,   NumberAttri_, StringAttri_,    SymbolAttri_};
  StrayKind_ = tkInvalid;
  SetDefaultFilter("Rust files (*.rs)|*.rs");
}

TCodeHighlighterAttributes* TRustHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return IdentifierAttri_;
    case arKeyword: return KeyAttri_;
    case arString: return StringAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

void TRustHighlighter::SetRangeState(TCodeRangeState value) {
  // The low four bits must name a known state, while the higher bits are kept:
  // MakeRange(rsComment, 3) = 1 | 3 << 8 = 769 passes unchanged, whereas 7 becomes rsNormal.
  Range_ = value >= 0 && (value & 15) <= rsRawString ? value : TCodeRangeState(rsNormal);
}

void TRustHighlighter::Scan() {
  // An open comment or string resumes its body first; each body returns at a line end with Range_
  // still set, which carries it to the next line.
  switch (State()) {
    case rsComment: case rsDocComment: CommentBody(); return;
    case rsString: StringBody(); return;
    case rsRawString: RawStringBody(); return;
    default: break;
  }
  const unsigned char c = Cur();
  if (IsSpace(c)) {
    SpaceToken();
    return;
  }
  if (IsDecimalDigit(c)) {
    NumberToken();
    return;
  }
  if (IsIdentStart(c)) {
    IdentToken();
    return;
  }
  switch (c) {
    case '/':
      if (At(Run_ + 1) == '/') {
        const unsigned char third = At(Run_ + 2);
        // "///" is a doc comment unless a fourth slash follows, as is "//!"; "////" stays a plain
        // comment.
        Kind_ = (third == '/' && At(Run_ + 3) != '/') || third == '!' ? tkDocumentation : tkComment;
        RunToLineEnd();
        return;
      }
      if (At(Run_ + 1) == '*') {
        const unsigned char third = At(Run_ + 2);
        const bool doc = (third == '*' && At(Run_ + 3) != '*' && At(Run_ + 3) != '/') || third == '!';
        Run_ += 2;
        Range_ = MakeRange(doc ? rsDocComment : rsComment, 1);
        CommentBody();
        return;
      }
      break;
    case '"':
      ++Run_;
      // Range_ is set before the body so that a string left open at the line end continues on the
      // next line.
      Range_ = rsString;
      StringBody();
      return;
    case '\'':
      QuoteToken();
      return;
    case '#':
      if (At(Run_ + 1) == '[' || (At(Run_ + 1) == '!' && At(Run_ + 2) == '[')) {
        AttributeToken();
        return;
      }
      break;
    case '\\': case '`':
      Kind_ = tkInvalid;
      ++Run_;
      return;
    default:
      break;
  }
  // Byte 127 is invalid; any other byte, including a "/" or "#" that starts nothing, is a one-byte
  // symbol.
  Kind_ = c == 127 ? tkInvalid : tkSymbol;
  ++Run_;
}

// Block comments nest: each "/*" goes one level deeper, each "*/" back.
void TRustHighlighter::CommentBody() {
  Kind_ = State() == rsDocComment ? tkDocumentation : tkComment;
  TCodeRangeState depth = Count();
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) break;
    if (c == '*' && At(Run_ + 1) == '/') {
      Run_ += 2;
      if (--depth == 0) {
        Range_ = rsNormal;
        return;
      }
      continue;
    }
    if (c == '/' && At(Run_ + 1) == '*') {
      Run_ += 2;
      // Capped at kMaxCount so that the count still fits above the state bits.
      if (depth < kMaxCount) ++depth;
      continue;
    }
    ++Run_;
  }
  // Stores the state together with the current depth for the next line.
  Range_ = MakeRange(static_cast<TRangeState>(State()), depth);
}

void TRustHighlighter::StringBody() {
  Kind_ = tkString;
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    ++Run_;
    if (c == '"') {
      Range_ = rsNormal;
      return;
    }
    // A backslash at the line end is not skipped, so the string resumes on the next line.
    if (c == '\\' && !IsLineBreakOrNul(Cur())) ++Run_;
  }
}

// The body ends at a quote followed by as many hashes as opened it.
void TRustHighlighter::RawStringBody() {
  Kind_ = tkString;
  // Raw bodies have no escapes; only the hash count from the range state decides where the body
  // closes.
  const TCodeRangeState hashes = Count();
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    ++Run_;
    if (c != '"') continue;
    TCodeRangeState seen = 0;
    while (seen < hashes && Cur() == '#') {
      ++seen;
      ++Run_;
    }
    // In r##"a"#b"## the first quote is followed by only one hash, so scanning goes on until the
    // quote before "##".
    if (seen == hashes) {
      Range_ = rsNormal;
      return;
    }
  }
}

// "r", "br" or "cr" end before pos; a raw string opens there when hashes and
// a quote follow.
bool TRustHighlighter::RawStringOpen(int pos) {
  // Run_ and Range_ are left alone on failure, so the caller goes on and reads the prefix as an
  // identifier.
  int p = pos;
  while (At(p) == '#') ++p;
  if (At(p) != '"') return false;
  // For r#"x"#, pos sits after the r and p stops at the quote, giving one hash.
  const TCodeRangeState hashes = p - pos;
  if (hashes >= kMaxCount) return false;
  Run_ = p + 1;
  Range_ = MakeRange(rsRawString, hashes);
  RawStringBody();
  return true;
}

// "'a'", "'\n'", "'\u{1F600}'" and "'ä'" are characters, "'a" and
// "'static" lifetimes or labels.
void TRustHighlighter::QuoteToken() {
  const unsigned char c = At(Run_ + 1);
  if (c == '\\') {
    int p = Run_ + 3;
    while (p - Run_ < 12 && !IsLineBreakOrNul(At(p)) && At(p) != '\'') ++p;
    // The byte after the backslash must not be a line break, so a quote followed by a backslash at
    // the line end does not become a character.
    if (At(p) == '\'' && !IsLineBreakOrNul(At(Run_ + 2))) {
      Kind_ = tkCharacter;
      Run_ = p + 1;
      return;
    }
  } else if (c != '\'' && !IsLineBreakOrNul(c)) {
    const int length = SequenceLength(c);
    bool whole = true;
    // Each continuation byte must lie in 0x80..0xBF; for 'ä' the length is 2, so Run_ advances by
    // 4.
    for (int i = 1; i < length; ++i) whole = whole && At(Run_ + 1 + i) >= 0x80 && At(Run_ + 1 + i) < 0xC0;
    if (whole && At(Run_ + 1 + length) == '\'') {
      Kind_ = tkCharacter;
      Run_ += length + 2;
      return;
    }
    // Here a quote followed by an identifier with no closing quote, such as 'a or 'static, forms a
    // lifetime.
    if (IsIdentStart(c)) {
      Kind_ = tkLifetime;
      ++Run_;
      while (IsIdentChar(Cur())) ++Run_;
      return;
    }
  }
  // A lone quote, or the empty '', is a one-byte symbol.
  Kind_ = tkSymbol;
  ++Run_;
}

void TRustHighlighter::IdentToken() {
  const unsigned char c = Cur();
  const unsigned char next = At(Run_ + 1);
  // String and character prefixes: r"", r#""#, b"", br"", b'', c"", cr"".
  if (c == 'r' && (next == '"' || (next == '#' && (At(Run_ + 2) == '#' || At(Run_ + 2) == '"')))) {
    // If no quote follows the hashes, as in "r##x", scanning falls through to the cases below.
    if (RawStringOpen(Run_ + 1)) return;
  }
  if ((c == 'b' || c == 'c') && next == 'r' && (At(Run_ + 2) == '"' || At(Run_ + 2) == '#')) {
    if (RawStringOpen(Run_ + 2)) return;
  }
  // Byte and C strings share rsString, so they too may span lines.
  if ((c == 'b' || c == 'c') && next == '"') {
    Run_ += 2;
    Range_ = rsString;
    StringBody();
    return;
  }
  if (c == 'b' && next == '\'') {
    ++Run_;
    QuoteToken();
    if (Kind_ == tkCharacter) return;
    // Not a character, e.g. b'a: Run_ goes back to TokenPos_ and the b is read as a word; the
    // Kind_ that QuoteToken set is overwritten below.
    Run_ = TokenPos_;
  }
  if (c == 'r' && next == '#' && IsIdentStart(At(Run_ + 2))) {
    Run_ += 2;  // a raw identifier: "r#type" is no keyword
    while (IsIdentChar(Cur())) ++Run_;
    Kind_ = tkIdentifier;
    return;
  }
  while (IsIdentChar(Cur())) ++Run_;
  // "println!" is a macro, whereas in "x!=y" the x stays an identifier.
  if (Cur() == '!' && At(Run_ + 1) != '=') {
    ++Run_;
    Kind_ = tkMacro;
    return;
  }
  // The whole word from TokenPos_ is looked up, digits and underscores included.
  Kind_ = Keywords().Find(TextFrom(TokenPos_)) >= 0 ? tkKey : tkIdentifier;
}

void TRustHighlighter::NumberToken() {
  Kind_ = tkNumber;
  const unsigned char radix = static_cast<unsigned char>(At(Run_ + 1) | 0x20);
  // The prefix letter is lowered by OR-ing in 0x20, and no digit is required after it, so "0x"
  // alone forms a two-byte number.
  if (Cur() == '0' && (radix == 'x' || radix == 'o' || radix == 'b')) {
    Run_ += 2;
    while (IsHexDigit(Cur()) || Cur() == '_') ++Run_;
  } else {
    while (IsDecimalDigit(Cur()) || Cur() == '_') ++Run_;
    // "1.5" but not "1..2" or "1.max(2)".
    if (Cur() == '.' && IsDecimalDigit(At(Run_ + 1))) {
      ++Run_;
      while (IsDecimalDigit(Cur()) || Cur() == '_') ++Run_;
    }
    ExponentRun();
  }
  while (IsIdentChar(Cur())) ++Run_;  // a suffix: u8, i64, f32, usize
}

// "#[...]" and "#![...]" up to the bracket that closes the first, or the
// end of the line.
void TRustHighlighter::AttributeToken() {
  Kind_ = tkAttribute;
  // Skips "#[" or "#![" with the first bracket already counted in depth.
  Run_ += At(Run_ + 1) == '!' ? 3 : 2;
  int depth = 1;
  bool inString = false;
  for (;;) {
    const unsigned char c = Cur();
    // No range state is set, so an attribute left open at the line end continues as ordinary
    // tokens on the next line.
    if (IsLineBreakOrNul(c)) return;
    ++Run_;
    if (inString) {
      if (c == '\\' && !IsLineBreakOrNul(Cur())) ++Run_;
      else if (c == '"') inString = false;
      continue;
    }
    // Brackets inside strings are not counted: in #[doc = "a]"] only the last "]" closes.
    if (c == '"') inString = true;
    else if (c == '[') ++depth;
    else if (c == ']' && --depth == 0) return;
  }
}

}  // namespace velmora
