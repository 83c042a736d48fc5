// XML highlighter.
#include "highlight/CodeHighlighterXML.h"

namespace velmora {

namespace {

// Accepts every byte from 128 up, so a UTF-8 encoded name is read as one token.
bool IsNameChar(unsigned char c) {
  return IsAsciiLetter(c) || IsDecimalDigit(c) || c == '_' || c == ':' || c == '.' || c == '-' || c >= 128;
}

}  // namespace

TXMLHighlighter::TXMLHighlighter() {
  AndAttri_ = MakeAttribute("Escape ampersand", fsBold, clLime);
  CDataAttri_ = MakeAttribute("CDATA", 0, clGray);
  CommentAttri_ = MakeAttribute("Comment");
  IdentifierAttri_ = MakeAttribute("Identifier", fsBold);
  InstructionAttri_ = MakeAttribute("Processing instruction", 0, clTeal);
  KeyAttri_ = MakeAttribute("Reserved word", fsBold, 0xFF0080);
  SpaceAttri_ = MakeAttribute("Space");
  SymbolAttri_ = MakeAttribute("Symbol", fsBold);
  TextAttri_ = MakeAttribute("Text");
  ValueAttri_ = MakeAttribute("Value", 0, 0xFF8000);
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });
  // Indexed by token kind: slot 0 has no attribute, slot 1 holds spaces, and from index 2 the
  // entries follow TTokenKind starting at tkCData.
  KindAttri_ = {nullptr,   SpaceAttri_, CDataAttri_,        CommentAttri_, AndAttri_, IdentifierAttri_,
                KeyAttri_, InstructionAttri_, SymbolAttri_, TextAttri_,    ValueAttri_};
  StrayKind_ = tkText;
  SetDefaultFilter("XML files (*.xml,*.xsd,*.xsl,*.xslt)|*.xml;*.xsd;*.xsl;*.xslt");
}

TCodeHighlighterAttributes* TXMLHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return IdentifierAttri_;
    case arKeyword: return KeyAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

void TXMLHighlighter::SetRangeState(TCodeRangeState value) {
  // Any value outside rsText to rsValueSQ falls back to rsText, so an unknown state starts the
  // line as plain text.
  Range_ = value >= rsText && value <= rsValueSQ ? value : TCodeRangeState(rsText);
}

// Up to and including the three characters, or to the line end, where the
// construct goes on; it returns to the text when they are found.
void TXMLHighlighter::RunPastTriple(unsigned char a, unsigned char b, unsigned char c) {
  // With c == 0 the terminator is two bytes, as "?>" for instructions. For "-->" the first "-" is
  // passed, the next two bytes are checked and Run_ ends just after ">". If the line ends first,
  // Range_ keeps its state and Scan resumes it on the next line.
  for (;;) {
    const unsigned char x = Cur();
    if (IsLineBreakOrNul(x)) return;
    ++Run_;
    if (x == a && At(Run_) == b && (c == 0 || At(Run_ + 1) == c)) {
      Run_ += c == 0 ? 1 : 2;
      Range_ = rsText;
      return;
    }
  }
}

void TXMLHighlighter::Scan() {
  // Continues whatever construct the previous line left open before looking for new markup.
  switch (Range_) {
    case rsComment: Kind_ = tkComment; RunPastTriple('-', '-', '>'); return;
    case rsCData: Kind_ = tkCData; RunPastTriple(']', ']', '>'); return;
    case rsInstruction: Kind_ = tkInstruction; RunPastTriple('?', '>', 0); return;
    case rsDeclaration:
      Kind_ = tkInstruction;
      RunPast('>');
      // The declaration ends only when this token itself ends in ">"; the Run_ > TokenPos_ test
      // keeps an empty token from reading the byte before it.
      if (At(Run_ - 1) == '>' && Run_ > TokenPos_) Range_ = rsText;
      return;
    case rsValueDQ: case rsValueSQ: {
      // A value left open on an earlier line runs to its quote, then returns to the tag.
      Kind_ = tkValue;
      const unsigned char quote = Range_ == rsValueDQ ? '"' : '\'';
      while (!IsLineBreakOrNul(Cur()) && Cur() != quote) ++Run_;
      if (Cur() == quote) {
        ++Run_;
        Range_ = rsTag;
      }
      return;
    }
    case rsTagName:
    case rsTag:
      TagScan();
      return;
    default:
      TextScan();
  }
}

void TXMLHighlighter::TextScan() {
  const unsigned char c = Cur();
  if (c == '&') {
    EntityOrText();
    return;
  }
  // Text stops at "<" or "&" so that tags and entities get their own tokens.
  if (c != '<') {
    Kind_ = tkText;
    while (!IsLineBreakOrNul(Cur()) && Cur() != '<' && Cur() != '&') ++Run_;
    return;
  }
  // substr clips at the line end, so a rest shorter than a prefix simply fails the comparison.
  const std::string_view rest(Line_ + Run_, static_cast<std::size_t>(LineLen_ - Run_));
  // "<!--" and "<![CDATA[" are tried before "<!", which is a prefix of both and would otherwise
  // claim them as declarations.
  if (rest.substr(0, 4) == "<!--") {
    Kind_ = tkComment;
    Run_ += 4;
    Range_ = rsComment;
    RunPastTriple('-', '-', '>');
    return;
  }
  if (rest.substr(0, 9) == "<![CDATA[") {
    Kind_ = tkCData;
    Run_ += 9;
    Range_ = rsCData;
    RunPastTriple(']', ']', '>');
    return;
  }
  if (rest.substr(0, 2) == "<?") {
    Kind_ = tkInstruction;
    Run_ += 2;
    Range_ = rsInstruction;
    RunPastTriple('?', '>', 0);
    return;
  }
  if (rest.substr(0, 2) == "<!") {
    Kind_ = tkInstruction;
    Run_ += 2;
    Range_ = rsDeclaration;
    RunPast('>');
    // Two bytes have already been taken here, so the byte before Run_ is always inside the line.
    if (At(Run_ - 1) == '>') Range_ = rsText;
    return;
  }
  Kind_ = tkSymbol;
  // A "<" or "</" opens a tag, and rsTagName makes the following name a key.
  Run_ += At(Run_ + 1) == '/' ? 2 : 1;
  Range_ = rsTagName;
}

void TXMLHighlighter::TagScan() {
  const unsigned char c = Cur();
  if (IsSpace(c)) {
    SpaceToken();
    return;
  }
  if (IsNameChar(c)) {
    while (IsNameChar(Cur())) ++Run_;
    // The first name after "<" is colored as a key; later names in the same tag are colored as
    // identifiers.
    Kind_ = Range_ == rsTagName ? tkKey : tkIdentifier;
    Range_ = rsTag;
    return;
  }
  Range_ = rsTag;
  Kind_ = tkSymbol;
  switch (c) {
    case '>':
      ++Run_;
      Range_ = rsText;
      return;
    // "/>" and "?>" close the tag; a lone "/" or "?" is a symbol and the tag stays open.
    case '/': case '?':
      ++Run_;
      if (Cur() == '>') {
        ++Run_;
        Range_ = rsText;
      }
      return;
    // An unclosed value keeps rsValueDQ or rsValueSQ, so the next line continues it.
    case '"': case '\'':
      Kind_ = tkValue;
      ++Run_;
      Range_ = c == '"' ? rsValueDQ : rsValueSQ;
      while (!IsLineBreakOrNul(Cur()) && Cur() != c) ++Run_;
      if (Cur() == c) {
        ++Run_;
        Range_ = rsTag;
      }
      return;
    case '<':
      // A tag left open: what follows begins anew.
      Range_ = rsText;
      TextScan();
      return;
    default:
      ++Run_;
  }
}

// "&amp;", "&#38;", "&#x26;"; a lone "&" is text.
void TXMLHighlighter::EntityOrText() {
  // For "&#x26;", p skips "#", reads "x26" as name bytes and finds ";", giving a six-byte token.
  // No name byte, no ";" or a run reaching 40 bytes leaves "&" as one text byte.
  int p = Run_ + 1;
  if (At(p) == '#') ++p;
  const int start = p;
  while (IsNameChar(At(p)) && p - Run_ < 40) ++p;
  if (p > start && At(p) == ';') {
    Kind_ = tkAmpersand;
    Run_ = p + 1;
    return;
  }
  Kind_ = tkText;
  ++Run_;
}

}  // namespace velmora
