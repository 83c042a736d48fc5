// HTML highlighter: tags, attributes and their values, comments, server script
// blocks and named entities, each of which may span lines.
#include "highlight/CodeHighlighterHtml.h"

#include "highlight/CodeKeywordTable.h"

namespace velmora {

namespace {

// Slot count given to the tag table in TagNames together with kTagValues.
constexpr int kTagSlots = 244;
// Slot count given to the entity table in EntityNames together with kEntityValues.
constexpr int kEntitySlots = 256;

// Tag names ignore case: letters 1-26, digits 27-36 (so "h1" and "h2"
// differ), "!" 37 for "!DOCTYPE". Other name characters are 0 and match no
// letter, so a name containing one is never in the list.
constexpr TCodeCharValues kTagValues = CaseFoldedIdentValues("!");

// Entity names are compared byte for byte; the values only spread the slots.
constexpr TCodeCharValues MakeEntityValues() {
  // Lower-case letters get 1-26, upper-case letters 27-52 and digits 53-62, so "Dagger" and
  // "dagger" sum differently, and every other byte stays 0. AmpersandProc only collects letters
  // and digits, so every entity-name byte it hands over has a nonzero value.
  TCodeCharValues v{};
  for (int c = 'a'; c <= 'z'; ++c) v[c] = static_cast<std::uint8_t>(c - 'a' + 1);
  for (int c = 'A'; c <= 'Z'; ++c) v[c] = static_cast<std::uint8_t>(c - 'A' + 27);
  for (int c = '0'; c <= '9'; ++c) v[c] = static_cast<std::uint8_t>(c - '0' + 53);
  return v;
}
constexpr TCodeCharValues kEntityValues = MakeEntityValues();

// Characters of a tag name after the optional "/" of a closing tag.
constexpr std::array<bool, 256> MakeNameTable() {
  // Letters, digits and "_-:.!?" count, but "/" does not, so TagNameProc steps over the slash of a
  // closing tag by hand. Because "!" and "?" count, "<!DOCTYPE" and "<?xml" each read as one name.
  std::array<bool, 256> t{};
  for (int c = '0'; c <= '9'; ++c) t[c] = true;
  for (int c = 'A'; c <= 'Z'; ++c) t[c] = true;
  for (int c = 'a'; c <= 'z'; ++c) t[c] = true;
  for (unsigned char c : std::string_view("_-:.!?")) t[c] = true;
  return t;
}
constexpr std::array<bool, 256> kNameChar = MakeNameTable();

// Only ASCII letters and digits; an entity-name run in AmpersandProc stops at anything else, ";"
// included.
bool IsAlnum(unsigned char c) { return IsAsciiLetter(c) || IsDecimalDigit(c); }

// The elements of current HTML, the older ones still met in pages, the SVG
// and MathML elements that appear inline, and the document type declaration.
const TCodeKeywordTable& TagNames() {
  // Built once on the first call and shared by every highlighter instance. Lookup compares through
  // kTagValues (cmpValues), so "DIV" finds "div" and "TEXTPATH" finds "textPath". TagNameProc
  // counts any Find result of 0 or more as a hit.
  static const TCodeKeywordTable table(
      {
          {"!DOCTYPE", 0},
          {"a", 0}, {"abbr", 0}, {"address", 0}, {"area", 0}, {"article", 0}, {"aside", 0},
          {"audio", 0}, {"b", 0}, {"base", 0}, {"bdi", 0}, {"bdo", 0}, {"blockquote", 0},
          {"body", 0}, {"br", 0}, {"button", 0}, {"canvas", 0}, {"caption", 0}, {"cite", 0},
          {"code", 0}, {"col", 0}, {"colgroup", 0}, {"data", 0}, {"datalist", 0}, {"dd", 0},
          {"del", 0}, {"details", 0}, {"dfn", 0}, {"dialog", 0}, {"div", 0}, {"dl", 0},
          {"dt", 0}, {"em", 0}, {"embed", 0}, {"fieldset", 0}, {"figcaption", 0}, {"figure", 0},
          {"footer", 0}, {"form", 0}, {"h1", 0}, {"h2", 0}, {"h3", 0}, {"h4", 0}, {"h5", 0},
          {"h6", 0}, {"head", 0}, {"header", 0}, {"hgroup", 0}, {"hr", 0}, {"html", 0}, {"i", 0},
          {"iframe", 0}, {"img", 0}, {"input", 0}, {"ins", 0}, {"kbd", 0}, {"label", 0},
          {"legend", 0}, {"li", 0}, {"link", 0}, {"main", 0}, {"map", 0}, {"mark", 0},
          {"menu", 0}, {"meta", 0}, {"meter", 0}, {"nav", 0}, {"noscript", 0}, {"object", 0},
          {"ol", 0}, {"optgroup", 0}, {"option", 0}, {"output", 0}, {"p", 0}, {"param", 0},
          {"picture", 0}, {"pre", 0}, {"progress", 0}, {"q", 0}, {"rp", 0}, {"rt", 0},
          {"ruby", 0}, {"s", 0}, {"samp", 0}, {"script", 0}, {"search", 0}, {"section", 0},
          {"select", 0}, {"slot", 0}, {"small", 0}, {"source", 0}, {"span", 0}, {"strong", 0},
          {"style", 0}, {"sub", 0}, {"summary", 0}, {"sup", 0}, {"table", 0}, {"tbody", 0},
          {"td", 0}, {"template", 0}, {"textarea", 0}, {"tfoot", 0}, {"th", 0}, {"thead", 0},
          {"time", 0}, {"title", 0}, {"tr", 0}, {"track", 0}, {"u", 0}, {"ul", 0}, {"var", 0},
          {"video", 0}, {"wbr", 0},
          {"acronym", 0}, {"applet", 0}, {"basefont", 0}, {"bgsound", 0}, {"big", 0},
          {"blink", 0}, {"center", 0}, {"dir", 0}, {"font", 0}, {"frame", 0}, {"frameset", 0},
          {"image", 0}, {"isindex", 0}, {"keygen", 0}, {"listing", 0}, {"marquee", 0},
          {"menuitem", 0}, {"multicol", 0}, {"nextid", 0}, {"nobr", 0}, {"noembed", 0},
          {"noframes", 0}, {"plaintext", 0}, {"rb", 0}, {"rtc", 0}, {"spacer", 0}, {"strike", 0},
          {"tt", 0}, {"xmp", 0}, {"layer", 0}, {"ilayer", 0}, {"nolayer", 0}, {"comment", 0},
          {"server", 0},
          {"svg", 0}, {"math", 0}, {"g", 0}, {"path", 0}, {"rect", 0}, {"circle", 0},
          {"ellipse", 0}, {"line", 0}, {"polyline", 0}, {"polygon", 0}, {"text", 0},
          {"tspan", 0}, {"textPath", 0}, {"defs", 0}, {"use", 0}, {"symbol", 0},
          {"linearGradient", 0}, {"radialGradient", 0}, {"stop", 0}, {"clipPath", 0},
          {"mask", 0}, {"pattern", 0}, {"filter", 0}, {"foreignObject", 0}, {"marker", 0},
          {"desc", 0}, {"metadata", 0}, {"switch", 0}, {"view", 0}, {"animate", 0},
          {"animateMotion", 0}, {"animateTransform", 0}, {"set", 0}, {"mi", 0}, {"mo", 0},
          {"mn", 0}, {"ms", 0}, {"mtext", 0}, {"mrow", 0}, {"mfrac", 0}, {"msqrt", 0},
          {"mroot", 0}, {"msub", 0}, {"msup", 0}, {"mtable", 0}, {"mtr", 0}, {"mtd", 0},
          {"mover", 0}, {"munder", 0}, {"annotation", 0},
      },
      kTagValues, kTagSlots, TCodeKeywordTable::cmpValues);
  return table;
}

// The named character references of the Latin-1 range, the markup
// characters, and the typographic and symbol names in common use.
const TCodeKeywordTable& EntityNames() {
  // Built once on the first call and compared byte for byte (cmpExact), so "&Copy;" is not found,
  // while "&Dagger;" and "&dagger;" are separate entries.
  static const TCodeKeywordTable table(
      {
          {"nbsp", 0}, {"iexcl", 0}, {"cent", 0}, {"pound", 0}, {"curren", 0}, {"yen", 0},
          {"brvbar", 0}, {"sect", 0}, {"uml", 0}, {"copy", 0}, {"ordf", 0}, {"laquo", 0},
          {"not", 0}, {"shy", 0}, {"reg", 0}, {"macr", 0}, {"deg", 0}, {"plusmn", 0},
          {"sup2", 0}, {"sup3", 0}, {"acute", 0}, {"micro", 0}, {"para", 0}, {"middot", 0},
          {"cedil", 0}, {"sup1", 0}, {"ordm", 0}, {"raquo", 0}, {"frac14", 0}, {"frac12", 0},
          {"frac34", 0}, {"iquest", 0}, {"Agrave", 0}, {"Aacute", 0}, {"Acirc", 0},
          {"Atilde", 0}, {"Auml", 0}, {"Aring", 0}, {"AElig", 0}, {"Ccedil", 0}, {"Egrave", 0},
          {"Eacute", 0}, {"Ecirc", 0}, {"Euml", 0}, {"Igrave", 0}, {"Iacute", 0}, {"Icirc", 0},
          {"Iuml", 0}, {"ETH", 0}, {"Ntilde", 0}, {"Ograve", 0}, {"Oacute", 0}, {"Ocirc", 0},
          {"Otilde", 0}, {"Ouml", 0}, {"times", 0}, {"Oslash", 0}, {"Ugrave", 0}, {"Uacute", 0},
          {"Ucirc", 0}, {"Uuml", 0}, {"Yacute", 0}, {"THORN", 0}, {"szlig", 0}, {"agrave", 0},
          {"aacute", 0}, {"acirc", 0}, {"atilde", 0}, {"auml", 0}, {"aring", 0}, {"aelig", 0},
          {"ccedil", 0}, {"egrave", 0}, {"eacute", 0}, {"ecirc", 0}, {"euml", 0}, {"igrave", 0},
          {"iacute", 0}, {"icirc", 0}, {"iuml", 0}, {"eth", 0}, {"ntilde", 0}, {"ograve", 0},
          {"oacute", 0}, {"ocirc", 0}, {"otilde", 0}, {"ouml", 0}, {"divide", 0}, {"oslash", 0},
          {"ugrave", 0}, {"uacute", 0}, {"ucirc", 0}, {"uuml", 0}, {"yacute", 0}, {"thorn", 0},
          {"yuml", 0},
          {"quot", 0}, {"amp", 0}, {"lt", 0}, {"gt", 0}, {"apos", 0},
          {"OElig", 0}, {"oelig", 0}, {"Scaron", 0}, {"scaron", 0}, {"Yuml", 0}, {"circ", 0},
          {"tilde", 0}, {"ensp", 0}, {"emsp", 0}, {"thinsp", 0}, {"zwnj", 0}, {"zwj", 0},
          {"lrm", 0}, {"rlm", 0}, {"ndash", 0}, {"mdash", 0}, {"lsquo", 0}, {"rsquo", 0},
          {"sbquo", 0}, {"ldquo", 0}, {"rdquo", 0}, {"bdquo", 0}, {"dagger", 0}, {"Dagger", 0},
          {"permil", 0}, {"lsaquo", 0}, {"rsaquo", 0}, {"euro", 0},
          {"fnof", 0}, {"bull", 0}, {"hellip", 0}, {"prime", 0}, {"Prime", 0}, {"oline", 0},
          {"frasl", 0}, {"trade", 0}, {"larr", 0}, {"uarr", 0}, {"rarr", 0}, {"darr", 0},
          {"harr", 0}, {"hearts", 0}, {"spades", 0}, {"clubs", 0}, {"diams", 0}, {"infin", 0},
          {"ne", 0}, {"le", 0}, {"ge", 0}, {"minus", 0},
      },
      kEntityValues, kEntitySlots, TCodeKeywordTable::cmpExact);
  return table;
}

}  // namespace

// Creates the attributes and routes any change to them to AttributesChanged. Then it builds the
// kind-to-attribute map and the byte proc table, and starts in the text state.
THTMLHighlighter::THTMLHighlighter() {
  AspAttri_ = MakeAttribute("Asp", 0, clBlack, clYellow);
  CommentAttri_ = MakeAttribute("Comment");
  IdentifierAttri_ = MakeAttribute("Identifier", fsBold);
  KeyAttri_ = MakeAttribute("Reserved word", fsBold, 0xFF0080);
  SpaceAttri_ = MakeAttribute("Space");
  SymbolAttri_ = MakeAttribute("Symbol", fsBold);
  TextAttri_ = MakeAttribute("Text");
  UndefKeyAttri_ = MakeAttribute("Unknown word", fsBold, clRed);
  ValueAttri_ = MakeAttribute("Value", 0, 0xFF8000);
  AndAttri_ = MakeAttribute("Escape ampersand", fsBold, clLime);
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });

  // Indexed by TTokenKind, so the order must follow that enum from tkAsp to tkAmpersand; the
  // tkNull slot is left empty.
  KindAttri_ = {AspAttri_,    CommentAttri_, IdentifierAttri_, KeyAttri_,
                nullptr,      SpaceAttri_,   SymbolAttri_,     TextAttri_,
                UndefKeyAttri_, ValueAttri_, AndAttri_};
  MakeProcTable();
  ResetRangeState();
  SetDefaultFilter("HTML Document (*.htm,*.html)|*.htm;*.html");
}

// Every byte first maps to TextProc, and only "<" and "&" then get procs of their own; scanning
// that depends on the open construct is chosen by State_ in NextToken.
void THTMLHighlighter::MakeProcTable() {
  FillProcTable([](unsigned char) -> TProc { return &THTMLHighlighter::TextProc; });
  Procs_['<'] = &THTMLHighlighter::LowerProc;
  Procs_['&'] = &THTMLHighlighter::AmpersandProc;
}

// Roles not listed get no attribute.
TCodeHighlighterAttributes* THTMLHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return IdentifierAttri_;
    case arKeyword: return KeyAttri_;
    case arString: return ValueAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

// Decodes a value built by MakeRange and rejects anything RangeState could not have produced.
// Example: MakeRange(rsAsp, rsValueDQ) is 2 | 6 << 4 = 98; 98 & 15 gives 2 and 98 >> 4 gives 6,
// which passes. A return state other than rsText is allowed only with rsAsp, and then only the
// four states AspOpen is ever given.
void THTMLHighlighter::SetRangeState(TCodeRangeState value) {
  const TCodeRangeState state = value & 15;
  const TCodeRangeState aspReturn = value >> 4;
  const bool valid =
      value >= 0 && state <= rsValueSQ &&
      (state == rsAsp ? aspReturn == rsText || aspReturn == rsTag || aspReturn == rsValueDQ ||
                            aspReturn == rsValueSQ
                      : aspReturn == rsText);
  // Negative, out-of-range or mismatched values fall back to plain text rather than applying half
  // of the value.
  if (!valid) {
    ResetRangeState();
    return;
  }
  State_ = static_cast<TRangeState>(state);
  AspReturn_ = static_cast<TRangeState>(aspReturn);
}

// Records where the token starts, then either uses the byte proc table or resumes the construct
// that State_ says is open. This is how comments, script blocks, tags and quoted values carry over
// from one line to the next.
void THTMLHighlighter::NextToken() {
  TokenPos_ = Run_;
  const unsigned char c = Cur();
  // Line breaks and NUL go through the table even inside an open construct, so the construct
  // scanners never see them; State_ is kept for the next line through RangeState.
  if (State_ == rsText || IsLineBreakOrNul(c)) {
    (this->*Procs_[c])();
    return;
  }
  switch (State_) {
    case rsComment:
      TokenKind_ = tkComment;
      CommentBody();
      break;
    case rsAsp:
      TokenKind_ = tkAsp;
      AspBody();
      break;
    case rsTagName: TagNameProc(); break;
    case rsTag: TagProc(); break;
    case rsValue: ValueProc(); break;
    // Only rsValueDQ and rsValueSQ reach here. A "<%" at the current position opens a script block
    // that returns to the same quote state; otherwise the quoted value goes on.
    default:
      if (AtAspStart()) {
        AspOpen(State_);
      } else {
        TokenKind_ = tkValue;
        QuotedValueBody();
      }
  }
}

void THTMLHighlighter::NullProc() { NulToken(tkSymbol); }

// A run of text up to a blank, a tag or an entity. A "<" or "&" that starts
// neither stays in the run.
void THTMLHighlighter::TextProc() {
  // The first byte is taken unconditionally, so a "<" or "&" passed on from LowerProc or
  // AmpersandProc is consumed and the scan always advances.
  TokenKind_ = tkText;
  ++Run_;
  for (;;) {
    const unsigned char c = Cur();
    // Every byte up to 32 ends the run, so blanks, tabs, line breaks and NUL become tokens of
    // their own.
    if (c <= 32 || c == '<' || c == '&') return;
    ++Run_;
  }
}

// Looks at the bytes after "<" to decide what opens. Example: "a < b" has a blank after "<", so
// the "<" becomes part of a text token.
void THTMLHighlighter::LowerProc() {
  const unsigned char next = At(Run_ + 1);
  // Tested before the tag case below, so "<!--" is a comment and not a tag named "!--".
  if (next == '!' && At(Run_ + 2) == '-' && At(Run_ + 3) == '-') {
    TokenKind_ = tkComment;
    State_ = rsComment;
    // Skips "<!--"; if "-->" follows on the same line, the whole comment is one token.
    Run_ += 4;
    CommentBody();
  } else if (next == '%') {
    AspOpen(rsText);
  } else if (IsAsciiLetter(next) || next == '/' || next == '!' || next == '?') {
    // Only the "<" is taken here, as a symbol; the name is read by TagNameProc on the next call.
    TokenKind_ = tkSymbol;
    State_ = rsTagName;
    ++Run_;
  } else {
    TextProc();
  }
}

// "&amp;", "&#169;" and "&#x3C;"; an "&" that starts none of them is text.
void THTMLHighlighter::AmpersandProc() {
  // Numeric references need at least one digit and a closing ";", so "&#x;" and "&#169" are text.
  // Named ones need ";" and an exact entry, so "&copy;" is an entity while "&foo;" and "&copy" are
  // text.
  int pos = Run_ + 1;
  bool known = false;
  if (At(pos) == '#') {
    ++pos;
    const bool hex = At(pos) == 'x' || At(pos) == 'X';
    if (hex) ++pos;
    // Position of the first digit; pos > digits below means at least one digit was read.
    const int digits = pos;
    while (hex ? IsHexDigit(At(pos)) : IsDecimalDigit(At(pos))) ++pos;
    known = pos > digits && At(pos) == ';';
  } else {
    while (IsAlnum(At(pos))) ++pos;
    // The name looked up excludes both the "&" and the ";".
    known = At(pos) == ';' && EntityNames().Find(TextFrom(Run_ + 1, pos)) >= 0;
  }
  if (!known) {
    TextProc();
    return;
  }
  TokenKind_ = tkAmpersand;
  // The token ends just past the ";".
  Run_ = pos + 1;
}

// Ends at "-->", which is included in the token, and returns to text. At the line end State_ stays
// rsComment, so the next line continues the comment.
void THTMLHighlighter::CommentBody() {
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    if (c == '-' && At(Run_ + 1) == '-' && At(Run_ + 2) == '>') {
      Run_ += 3;
      State_ = rsText;
      return;
    }
    ++Run_;
  }
}

// Skips "<%" and records where to return. RangeState packs AspReturn_ into the high bits, so the
// return state survives a line break inside the block.
void THTMLHighlighter::AspOpen(TRangeState returnTo) {
  TokenKind_ = tkAsp;
  State_ = rsAsp;
  AspReturn_ = returnTo;
  Run_ += 2;
  AspBody();
}

// Scans to "%>" or the line end. On "%>" it restores the saved state and resets AspReturn_ to
// rsText, which SetRangeState requires for every state other than rsAsp. Example: in
// href="x<%=y%>z" the block returns to rsValueDQ, and "z" continues the value.
void THTMLHighlighter::AspBody() {
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    if (c == '%' && At(Run_ + 1) == '>') {
      Run_ += 2;
      State_ = AspReturn_;
      AspReturn_ = rsText;
      return;
    }
    ++Run_;
  }
}

// The name right after "<"; "</p" and "<!DOCTYPE" are looked up without the
// slash and with the "!".
void THTMLHighlighter::TagNameProc() {
  // State_ becomes rsTag before the lookup, so attributes follow whatever the name was. Example:
  // "</p" skips the "/" and looks up "p", giving tkKey for a token that still holds the slash;
  // "</xyz" gives tkUndefKey.
  const unsigned char c = Cur();
  if (IsSpace(c)) {
    SpaceProc();
    return;
  }
  const int start = Run_;
  if (c == '/') ++Run_;
  const int nameStart = Run_;
  const int sum = ValueSumRun(kNameChar, kTagValues, TagNames().MaxLength());
  State_ = rsTag;
  // Neither a name byte nor a slash was taken, so TagProc reads this byte in the rsTag state to
  // make progress.
  if (Run_ == start) {
    TagProc();
    return;
  }
  TokenKind_ = TagNames().Find(sum, TextFrom(nameStart)) >= 0 ? tkKey : tkUndefKey;
}

// Scans one piece inside a tag. ">" and "/>" close the tag and return to text, while a lone "/" is
// a one-byte symbol that stays in the tag. "=" moves to rsValue, and a quote starts a quoted value
// even without "=".
void THTMLHighlighter::TagProc() {
  const unsigned char c = Cur();
  if (IsSpace(c)) {
    SpaceProc();
    return;
  }
  if (AtAspStart()) {
    AspOpen(rsTag);
    return;
  }
  switch (c) {
    case '>':
      TokenKind_ = tkSymbol;
      State_ = rsText;
      ++Run_;
      return;
    case '/':
      TokenKind_ = tkSymbol;
      if (At(Run_ + 1) == '>') {
        State_ = rsText;
        ++Run_;
      }
      ++Run_;
      return;
    case '=':
      TokenKind_ = tkSymbol;
      State_ = rsValue;
      ++Run_;
      return;
    case '"':
    case '\'': QuotedValueOpen(); return;
  }
  // An attribute name.
  TokenKind_ = tkIdentifier;
  // The first byte is taken before the loop, so even a byte that no case above claims advances the
  // scan.
  ++Run_;
  for (;;) {
    const unsigned char n = Cur();
    if (n <= 32 || n == '>' || n == '=' || n == '"' || n == '\'' || AtAspStart()) return;
    // Stops before "/>", so in "<input disabled/>" the name is "disabled" and the close is scanned
    // next.
    if (n == '/' && At(Run_ + 1) == '>') return;
    ++Run_;
  }
}

// Reads what follows "=". Blanks keep the rsValue state, so a = "x" still gets its value. A script
// block here returns to rsTag rather than rsValue.
void THTMLHighlighter::ValueProc() {
  const unsigned char c = Cur();
  if (IsSpace(c)) {
    SpaceProc();
    return;
  }
  if (AtAspStart()) {
    AspOpen(rsTag);
    return;
  }
  if (c == '"' || c == '\'') {
    QuotedValueOpen();
    return;
  }
  if (c == '>') {
    TokenKind_ = tkSymbol;
    State_ = rsText;
    ++Run_;
    return;
  }
  // An unquoted value ends at a blank or ">".
  TokenKind_ = tkValue;
  // Example: in width=100>, "100" is the value and the ">" is left for TagProc.
  State_ = rsTag;
  ++Run_;
  while (Cur() > 32 && Cur() != '>') ++Run_;
}

// The quote kind is kept in State_, so a value spanning lines knows which quote closes it; the
// opening quote belongs to the token.
void THTMLHighlighter::QuotedValueOpen() {
  TokenKind_ = tkValue;
  State_ = Cur() == '"' ? rsValueDQ : rsValueSQ;
  ++Run_;
  QuotedValueBody();
}

// Up to the closing quote, the line end or a server script block inside the value.
void THTMLHighlighter::QuotedValueBody() {
  // Only the matching quote ends the value, so "it's" is one value. A "<%" is left unconsumed so
  // NextToken can open the script block with this quote state as its return.
  const unsigned char quote = State_ == rsValueDQ ? '"' : '\'';
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c) || AtAspStart()) return;
    ++Run_;
    // The closing quote is part of the value token.
    if (c == quote) {
      State_ = rsTag;
      return;
    }
  }
}

}  // namespace velmora
