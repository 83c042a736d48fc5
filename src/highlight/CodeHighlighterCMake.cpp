// CMake highlighter.
#include "highlight/CodeHighlighterCMake.h"

#include "highlight/CodeWordSet.h"

namespace velmora {

namespace {

// Caps the '=' count accepted in a bracket opener; an opener with more '=' is not taken as a
// bracket.
constexpr TCodeRangeState kLevelLimit = TCodeRangeState(1) << 40;

const TCodeWordSet& FlowCommands() {
  static const TCodeWordSet words(
      {
          {0,
           "if elseif else endif foreach endforeach while endwhile function endfunction macro endmacro "
           "block endblock return break continue"},
      },
      TCodeWordSet::cmpIgnoreCase);
  return words;
}

bool IsBlank(unsigned char c) { return c == ' ' || c == '\t'; }
bool IsNameStart(unsigned char c) { return IsAsciiLetter(c) || c == '_'; }
bool IsNameChar(unsigned char c) { return IsNameStart(c) || IsDecimalDigit(c); }

// Characters of an unquoted argument.
bool IsArgumentChar(unsigned char c) {
  // Control characters, blanks and DEL end an unquoted argument, as do the characters that start
  // other tokens.
  if (c <= 32 || c == 127) return false;
  switch (c) {
    case '(': case ')': case '#': case '"': case '\\': case '$': case ';':
      return false;
    default:
      return true;
  }
}

}  // namespace

TCMakeHighlighter::TCMakeHighlighter() {
  CommandAttri_ = MakeAttribute("Command", fsBold);
  CommentAttri_ = MakeAttribute("Comment", fsItalic, clNavy);
  IdentifierAttri_ = MakeAttribute("Identifier");
  KeyAttri_ = MakeAttribute("Reserved word", fsBold, clNavy);
  NumberAttri_ = MakeAttribute("Number", 0, clBlue);
  SpaceAttri_ = MakeAttribute("Space");
  StringAttri_ = MakeAttribute("String", 0, clTeal);
  SymbolAttri_ = MakeAttribute("Symbol");
  VariableAttri_ = MakeAttribute("Variable", 0, clGreen);
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });
  KindAttri_ = {nullptr,   SpaceAttri_,  CommandAttri_, CommentAttri_, IdentifierAttri_,
                KeyAttri_, NumberAttri_, StringAttri_,  SymbolAttri_,  VariableAttri_};
  StrayKind_ = tkSymbol;
  SetDefaultFilter("CMake files (*.cmake)|*.cmake");
}

TCodeHighlighterAttributes* TCMakeHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return IdentifierAttri_;
    case arKeyword: return KeyAttri_;
    case arString: return StringAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

void TCMakeHighlighter::SetRangeState(TCodeRangeState value) {
  // Rejects negative values and unknown states in the low bits; 5 has low bits 5, above
  // rsBracketComment, so it becomes rsNormal.
  Range_ = value >= 0 && (value & 15) <= rsBracketComment ? value : TCodeRangeState(rsNormal);
}

// The length of "[", any "=" and "[" at pos, or 0.
int TCMakeHighlighter::BracketOpenLength(int pos) const {
  if (At(pos) != '[') return 0;
  int p = pos + 1;
  while (At(p) == '=') ++p;
  // "[==[" at pos leaves p at pos+3, two '=' under the cap, so 4 is returned; "[=x" returns 0.
  return At(p) == '[' && p - pos - 1 < kLevelLimit ? p - pos + 1 : 0;
}

// Up to "]", as many "=" as opened it, and "]".
void TCMakeHighlighter::BracketBody() {
  // Set on every call because an open bracket resumes here from Scan at the start of each
  // following line.
  Kind_ = State() == rsBracketComment ? tkComment : tkString;
  const TCodeRangeState level = Range_ >> kLevelShift;
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    ++Run_;
    if (c != ']') continue;
    TCodeRangeState seen = 0;
    // Counts at most level '='; with level 2, "]=]" stops at seen 1 and the inner ']' is scanned
    // again as a possible closer, so "]=]==]" still closes on its tail.
    while (At(Run_) == '=' && seen < level) {
      ++seen;
      ++Run_;
    }
    if (seen == level && Cur() == ']') {
      ++Run_;
      Range_ = rsNormal;
      return;
    }
  }
}

bool TCMakeHighlighter::ReferenceAhead() const {
  const unsigned char c = At(Run_ + 1);
  if (c == '{' || c == '<') return true;
  // The rest of the line after '$', so the prefix checks never read past LineLen_.
  const std::string_view rest(Line_ + Run_ + 1, static_cast<std::size_t>(LineLen_ - Run_ - 1));
  return rest.substr(0, 4) == "ENV{" || rest.substr(0, 6) == "CACHE{";
}

// "${name}" (references nest), "$ENV{name}", "$CACHE{name}", "$<...>".
void TCMakeHighlighter::ReferenceToken() {
  Kind_ = tkVariable;
  ++Run_;
  while (IsAsciiLetter(Cur())) ++Run_;
  // Any ENV or CACHE prefix has been skipped, so this is the opening '{' or '<'.
  const unsigned char open = Cur();
  const unsigned char close = open == '<' ? '>' : '}';
  ++Run_;
  int depth = 1;
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    ++Run_;
    // Only the same opener nests: "${a${b}}" goes to depth 2 and back to 0 at the last '}'; an
    // unclosed reference ends at the line end without setting a range.
    if (c == open) ++depth;
    if (c == close && --depth == 0) return;
  }
}

void TCMakeHighlighter::StringBody() {
  Kind_ = tkString;
  // A reference at the point where the string resumes becomes a variable token of its own; Range_
  // stays rsString, so the next Scan comes back here.
  if (Cur() == '$' && ReferenceAhead()) {
    ReferenceToken();
    return;
  }
  for (;;) {
    const unsigned char c = Cur();
    // Range_ is left as rsString, so the string carries on to the next line.
    if (IsLineBreakOrNul(c)) return;
    // Stops before a reference so that it becomes a separate token.
    if (c == '$' && ReferenceAhead()) return;
    ++Run_;
    if (c == '"') {
      Range_ = rsNormal;
      return;
    }
    // A backslash takes the next character with it, so \" does not end the string.
    if (c == '\\' && !IsLineBreakOrNul(Cur())) ++Run_;
  }
}

void TCMakeHighlighter::Scan() {
  // An open range is resumed before anything else, even blanks, because they belong to the string
  // or bracket.
  switch (State()) {
    case rsString: StringBody(); return;
    case rsBracket: case rsBracketComment: BracketBody(); return;
    default: break;
  }
  const unsigned char c = Cur();
  if (IsSpace(c)) {
    SpaceToken();
    return;
  }
  switch (c) {
    case '#': {
      const int open = BracketOpenLength(Run_ + 1);
      if (open) {
        // For "#[=[" open is 3, so the stored level is 1 and Range_ is rsBracketComment | 16 = 19;
        // Run_ moves past '#' and the opener.
        Range_ = rsBracketComment | (TCodeRangeState(open - 2) << kLevelShift);
        Run_ += 1 + open;
        BracketBody();
        return;
      }
      Kind_ = tkComment;
      RunToLineEnd();
      return;
    }
    case '"':
      ++Run_;
      Range_ = rsString;
      StringBody();
      return;
    case '[': {
      const int open = BracketOpenLength(Run_);
      if (open) {
        Range_ = rsBracket | (TCodeRangeState(open - 2) << kLevelShift);
        Run_ += open;
        BracketBody();
        return;
      }
      // A '[' that opens no bracket falls to WordToken as an ordinary argument character.
      break;
    }
    case '$':
      if (ReferenceAhead()) {
        ReferenceToken();
        return;
      }
      // A lone '$' goes to WordToken, which makes it a one-character symbol.
      break;
    case '(': case ')': case ';':
      Kind_ = tkSymbol;
      ++Run_;
      return;
    // An escape pair such as \; is one symbol token.
    case '\\':
      Kind_ = tkSymbol;
      ++Run_;
      if (!IsLineBreakOrNul(Cur())) ++Run_;
      return;
    default:
      break;
  }
  WordToken();
}

// A name before "(" is a command; other words are arguments.
void TCMakeHighlighter::WordToken() {
  if (!IsArgumentChar(Cur())) {
    Kind_ = tkSymbol;
    ++Run_;
    return;
  }
  bool name = IsNameStart(Cur());
  bool digits = true;
  // Stops before a bracket opener inside a word so that the bracket becomes its own token.
  while (IsArgumentChar(Cur()) && !(Cur() == '[' && BracketOpenLength(Run_))) {
    name = name && IsNameChar(Cur());
    digits = digits && (IsDecimalDigit(Cur()) || Cur() == '.');
    ++Run_;
  }
  if (Run_ == TokenPos_) ++Run_;
  if (name) {
    // Blanks but not line breaks may stand between a name and '('; "if (" gives a keyword,
    // "add_library(" a command.
    int p = Run_;
    while (IsBlank(At(p))) ++p;
    if (At(p) == '(') {
      Kind_ = FlowCommands().Find(TextFrom(TokenPos_)) >= 0 ? tkKey : tkCommand;
      return;
    }
  }
  // A number must start with a digit and hold only digits and dots, so "1.2.3" is a number and
  // ".5" an identifier.
  Kind_ = digits && IsDecimalDigit(At(TokenPos_)) ? tkNumber : tkIdentifier;
}

}  // namespace velmora
