// YAML highlighter.
#include "highlight/CodeHighlighterYAML.h"

#include "highlight/CodeWordSet.h"

namespace velmora {

namespace {

// Largest indent kept in a block-scalar state; EndLine caps Indent_ at this value before shifting
// it.
constexpr TCodeRangeState kIndentLimit = TCodeRangeState(1) << 40;

// PlainScalar colors these as reserved only when one makes up the whole scalar; each case variant
// is listed separately.
const TCodeWordSet& Literals() {
  static const TCodeWordSet words({
      {0, "true True TRUE false False FALSE null Null NULL ~ yes Yes YES no No NO on On ON off Off OFF"},
  });
  return words;
}

bool IsBlank(unsigned char c) { return c == ' ' || c == '\t'; }
bool IsFlowIndicator(unsigned char c) { return c == ',' || c == '[' || c == ']' || c == '{' || c == '}'; }

// Integers (decimal, 0x, 0o), decimals with an exponent, .inf and .nan.
bool IsNumber(std::string_view s) {
  // Examples: "-.inf" and "0x1F" pass, and "1_000.5e+3" passes through sign, digits, fraction and
  // exponent, while ".", "1e" and "1e+" fail.
  if (s == ".inf" || s == ".Inf" || s == ".INF" || s == "-.inf" || s == "+.inf" || s == ".nan" || s == ".NaN" ||
      s == ".NAN")
    return true;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  // A 0x or 0o prefix needs at least one byte after it, and every remaining byte must be a hex
  // digit or "_".
  if (s.size() > i + 2 && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'o')) {
    for (std::size_t j = i + 2; j < s.size(); ++j)
      if (!IsHexDigit(static_cast<unsigned char>(s[j])) && s[j] != '_') return false;
    return true;
  }
  bool digits = false;
  while (i < s.size() && (IsDecimalDigit(static_cast<unsigned char>(s[i])) || s[i] == '_')) digits = true, ++i;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDecimalDigit(static_cast<unsigned char>(s[i]))) digits = true, ++i;
  }
  // A sign or "." with no digit is not a number.
  if (!digits) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    if (i == s.size()) return false;
    while (i < s.size() && IsDecimalDigit(static_cast<unsigned char>(s[i]))) ++i;
  }
  return i == s.size();
}

}  // namespace

TYAMLHighlighter::TYAMLHighlighter() {
  AnchorAttri_ = MakeAttribute("Anchor", 0, clTeal);
  CommentAttri_ = MakeAttribute("Comment", fsItalic, clGreen);
  DocumentAttri_ = MakeAttribute("Document", fsBold);
  KeyAttri_ = MakeAttribute("Key", 0, clNavy);
  NumberAttri_ = MakeAttribute("Number");
  ReservedAttri_ = MakeAttribute("Reserved word", fsBold);
  SpaceAttri_ = MakeAttribute("Space");
  StringAttri_ = MakeAttribute("String");
  SymbolAttri_ = MakeAttribute("Symbol");
  TagAttri_ = MakeAttribute("Tag", 0, clPurple);
  TextAttri_ = MakeAttribute("Text");
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });
  // Indexed by token kind, with no attribute at index 0.
  KindAttri_ = {nullptr,       SpaceAttri_,  AnchorAttri_,  CommentAttri_, DocumentAttri_, KeyAttri_,
                ReservedAttri_, NumberAttri_, StringAttri_, SymbolAttri_,  TagAttri_,      TextAttri_};
  StrayKind_ = tkText;
  SetDefaultFilter("YAML files (*.yaml,*.yml)|*.yaml;*.yml");
}

TCodeHighlighterAttributes* TYAMLHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return KeyAttri_;
    case arKeyword: return ReservedAttri_;
    case arString: return StringAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

void TYAMLHighlighter::SetRangeState(TCodeRangeState value) {
  // The low four bits hold the state. A block-scalar value keeps any bits above them, which carry
  // its indent, while the quote states must match exactly; negative and other values restart as
  // rsNormal.
  const TCodeRangeState state = value & 15;
  Range_ = value >= 0 && (state == rsBlockScalar || value == rsDoubleQuote || value == rsSingleQuote) ? value
                                                                                                       : TCodeRangeState(rsNormal);
}

void TYAMLHighlighter::BeginLine() {
  // Counts leading spaces only; the per-line flags are reset here and set again by Scan.
  Indent_ = 0;
  while (At(Indent_) == ' ') ++Indent_;
  FlowDepth_ = 0;
  NodeStart_ = true;
  OpensBlock_ = false;
  InBlock_ = false;
  DocumentMarker_ = 0;
  if (State() == rsBlockScalar) {
    int p = Indent_;
    while (IsBlank(At(p))) ++p;
    // Blank lines belong to the scalar; the first line indented no deeper than
    // its introducer ends it.
    if (IsLineBreakOrNul(At(p)) || Indent_ > (Range_ >> kIndentShift)) {
      InBlock_ = true;
      return;
    }
    Range_ = rsNormal;
  }
  // "---" or "..." in column 0, followed by a blank or the line end, marks a document boundary;
  // this is tested only in rsNormal, so a quoted string that carries over is not taken as one.
  if (Range_ == rsNormal && ((At(0) == '-' && At(1) == '-' && At(2) == '-') || (At(0) == '.' && At(1) == '.' && At(2) == '.')) &&
      (IsBlank(At(3)) || IsLineBreakOrNul(At(3))))
    DocumentMarker_ = 3;
}

void TYAMLHighlighter::EndLine() {
  // Runs after the line's tokens: a block indicator seen on this line puts the following lines
  // into a block scalar that remembers this line's indent.
  if (OpensBlock_ && Range_ == rsNormal) {
    const TCodeRangeState indent = Indent_ < kIndentLimit ? Indent_ : kIndentLimit;
    Range_ = rsBlockScalar | (indent << kIndentShift);
  }
}

void TYAMLHighlighter::Scan() {
  if (InBlock_) {
    Kind_ = tkString;
    RunToLineEnd();
    return;
  }
  if (State() == rsDoubleQuote || State() == rsSingleQuote) {
    QuotedBody(State() == rsDoubleQuote ? '"' : '\'');
    return;
  }
  // BeginLine set DocumentMarker_ to 3, so the first token of such a line is exactly the marker's
  // three bytes.
  if (Run_ == 0 && DocumentMarker_) {
    Kind_ = tkDocument;
    Run_ = DocumentMarker_;
    return;
  }
  const unsigned char c = Cur();
  if (IsSpace(c)) {
    SpaceToken();
    return;
  }
  const unsigned char next = At(Run_ + 1);
  const bool blankNext = IsBlank(next) || IsLineBreakOrNul(next);
  // NodeStart_ is true at the line start and after an indicator; blanks keep it because SpaceToken
  // returns above, and each other token clears it unless it sets it again.
  const bool wasNodeStart = NodeStart_;
  NodeStart_ = false;
  switch (c) {
    case '#':
      // "#" starts a comment only in column 0 or after a blank, so "a#b" stays one plain scalar.
      if (Run_ == 0 || IsBlank(At(Run_ - 1))) {
        Kind_ = tkComment;
        RunToLineEnd();
        return;
      }
      break;
    case '%':
      if (Run_ == 0) {
        Kind_ = tkDocument;  // a directive: %YAML 1.2, %TAG
        RunToLineEnd();
        return;
      }
      break;
    case '-': case '?': case ':':
      // "- ", "? " and ": " are indicators, as is ":" before a flow indicator inside a flow; "-1"
      // and ":x" go on to PlainScalar.
      if (blankNext || (c == ':' && FlowDepth_ > 0 && IsFlowIndicator(next))) {
        Kind_ = tkSymbol;
        ++Run_;
        NodeStart_ = true;
        return;
      }
      break;
    case '[': case '{':
      Kind_ = tkSymbol;
      ++Run_;
      ++FlowDepth_;
      NodeStart_ = true;
      return;
    case ']': case '}':
      Kind_ = tkSymbol;
      ++Run_;
      // An unmatched closer leaves the depth at zero.
      if (FlowDepth_ > 0) --FlowDepth_;
      return;
    case ',':
      if (FlowDepth_ > 0) {
        Kind_ = tkSymbol;
        ++Run_;
        NodeStart_ = true;
        return;
      }
      break;
    case '&': case '*':
      if (!blankNext) {
        Kind_ = tkAnchor;
        ++Run_;
        while (!IsSpace(Cur()) && !IsLineBreakOrNul(Cur()) && !IsFlowIndicator(Cur())) ++Run_;
        // An anchor keeps the node-start flag, as a tag does below, so "key: &a |" can still open
        // a block scalar.
        NodeStart_ = wasNodeStart;
        return;
      }
      break;
    case '!':
      Kind_ = tkTag;
      ++Run_;
      while (!IsSpace(Cur()) && !IsLineBreakOrNul(Cur()) && !(FlowDepth_ > 0 && IsFlowIndicator(Cur()))) ++Run_;
      NodeStart_ = wasNodeStart;
      return;
    case '|': case '>':
      // Only at the start of a node; elsewhere "|" and ">" belong to a plain scalar.
      if (wasNodeStart && BlockIndicator()) return;
      break;
    case '"': case '\'':
      ++Run_;
      // Range_ is set before the body so that a string the line ends inside carries on; QuotedBody
      // sets rsNormal at the closing quote.
      Range_ = c == '"' ? rsDoubleQuote : rsSingleQuote;
      QuotedBody(c);
      return;
    default:
      break;
  }
  PlainScalar();
}

// "|", ">", with a chomping sign and an indentation digit, and nothing but a
// comment after them.
bool TYAMLHighlighter::BlockIndicator() {
  // Example: for ">- # note", p lands after "-" and q on "#" past one blank, so ">-" becomes a
  // symbol; ">#x" fails because no blank precedes the "#", and Scan falls through to PlainScalar.
  int p = Run_ + 1;
  while (At(p) == '+' || At(p) == '-' || (At(p) >= '1' && At(p) <= '9')) ++p;
  int q = p;
  while (IsBlank(At(q))) ++q;
  if (!IsLineBreakOrNul(At(q)) && !(At(q) == '#' && q > p)) return false;
  Kind_ = tkSymbol;
  Run_ = p;
  OpensBlock_ = true;
  return true;
}

void TYAMLHighlighter::QuotedBody(unsigned char quote) {
  Kind_ = tkString;
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    ++Run_;
    if (c == quote) {
      if (quote == '\'' && Cur() == '\'') {  // '' is a quote inside
        ++Run_;
        continue;
      }
      // Closing the quote ends the quoted state; for "a b" : c, KeyFollows finds the ":" past the
      // blank and the quoted token becomes a key.
      Range_ = rsNormal;
      if (KeyFollows(Run_)) Kind_ = tkKey;
      return;
    }
    // A backslash in a double-quoted string takes the next byte with it, so \" does not close the
    // string; a backslash at the line end is left alone.
    if (c == '\\' && quote == '"' && !IsLineBreakOrNul(Cur())) ++Run_;
  }
}

// ":" after blanks and before a blank or the line end (or, in a flow
// collection, before an indicator) makes what stands before it a key.
bool TYAMLHighlighter::KeyFollows(int pos) const {
  while (IsBlank(At(pos))) ++pos;
  if (At(pos) != ':') return false;
  const unsigned char after = At(pos + 1);
  return IsBlank(after) || IsLineBreakOrNul(after) || (FlowDepth_ > 0 && IsFlowIndicator(after));
}

// Up to ": ", " #", the line end or, in a flow collection, an indicator;
// blanks at its end are not part of it.
void TYAMLHighlighter::PlainScalar() {
  bool key = false;
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) break;
    if (c == ':' && (IsBlank(At(Run_ + 1)) || IsLineBreakOrNul(At(Run_ + 1)) ||
                     (FlowDepth_ > 0 && IsFlowIndicator(At(Run_ + 1))))) {
      // A ":" that is the token's first byte does not make a key.
      key = Run_ > TokenPos_;
      break;
    }
    // "a #b" stops before "#" so the comment gets its own token, while "a#b" keeps going.
    if (c == '#' && Run_ > TokenPos_ && IsBlank(At(Run_ - 1))) break;
    // Inside a flow, an indicator ends the scalar unless it is the scalar's first byte.
    if (FlowDepth_ > 0 && IsFlowIndicator(c) && Run_ > TokenPos_) break;
    ++Run_;
  }
  while (Run_ > TokenPos_ + 1 && IsBlank(At(Run_ - 1))) --Run_;
  // The loop above drops trailing blanks but keeps at least one byte; this line keeps the token
  // from being empty, so the scan always advances.
  if (Run_ == TokenPos_) ++Run_;
  if (key) {
    Kind_ = tkKey;
    return;
  }
  // The whole text decides: "yes" is reserved, "0x1F" is a number and anything else is text.
  const std::string_view text = TextFrom(TokenPos_);
  if (Literals().Find(text) >= 0)
    Kind_ = tkKeyword;
  else if (IsNumber(text))
    Kind_ = tkNumber;
  else
    Kind_ = tkText;
}

}  // namespace velmora
