// Cascading Stylesheets highlighter: property words, colour values and comments that span lines.
#include "highlight/CodeHighlighterCss.h"

#include "highlight/CodeCharSet.h"
#include "highlight/CodeKeywordTable.h"

namespace velmora {

namespace {

// 139 slots, for the value sums 0 to 138 that the listed words can reach.
constexpr int kSlots = 139;

// Letters 1-26 in either case: the longest word, "horizontal", sums to 138.
constexpr TCodeCharValues kValues = CaseFoldedLetterValues();

// Marks the bytes that continue an identifier. MakeProcTable also uses it to send a first byte to
// IdentProc.
constexpr std::array<bool, 256> kIdent = StandardIdentTable();

// The parts of property names and the units; "font-family" scans as three tokens.
const TCodeKeywordTable& Keywords() {
  // Built once, on the first call. Every entry carries 0, because IdentProc only asks whether Find
  // returns a non-negative index.
  static const TCodeKeywordTable table(
      {
          {"face", 0}, {"em", 0}, {"pt", 0}, {"px", 0}, {"line", 0}, {"left", 0},
          {"align", 0}, {"shape", 0}, {"top", 0}, {"padding", 0}, {"font", 0},
          {"height", 0}, {"size", 0}, {"right", 0}, {"margin", 0}, {"color", 0},
          {"width", 0}, {"family", 0}, {"text", 0}, {"weight", 0}, {"bottom", 0},
          {"vertical", 0}, {"background", 0}, {"overflow", 0}, {"position", 0},
          {"horizontal", 0},
      },
      kValues, kSlots, TCodeKeywordTable::cmpValues);
  return table;
}

}  // namespace

TCssHighlighter::TCssHighlighter() {
  CommentAttri_ = MakeAttribute("Comment", fsItalic);
  IdentifierAttri_ = MakeAttribute("Identifier");
  KeyAttri_ = MakeAttribute("Key", fsBold);
  NumberAttri_ = MakeAttribute("Number");
  SpaceAttri_ = MakeAttribute("Space");
  StringAttri_ = MakeAttribute("String");
  SymbolAttri_ = MakeAttribute("Symbol");
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });

  // The order follows TTokenKind. tkNull has no attribute, braces take the string attribute and
  // tkUnknown takes the identifier attribute.
  KindAttri_ = {CommentAttri_, IdentifierAttri_, KeyAttri_,    nullptr,      NumberAttri_,
                SpaceAttri_,   StringAttri_,     StringAttri_, SymbolAttri_, IdentifierAttri_};
  // NextToken indexes Procs_ directly, so the table must be filled before the first token is
  // scanned.
  MakeProcTable();
  ResetRangeState();
  SetDefaultFilter("Cascading Stylesheets (*.css)|*.css");
}

void TCssHighlighter::MakeProcTable() {
  // Digits are tested first, so a digit reaches NumberProc even if kIdent also marks it.
  FillProcTable([](unsigned char c) -> TProc {
    if (IsDecimalDigit(c)) return &TCssHighlighter::NumberProc;
    if (kIdent[c]) return &TCssHighlighter::IdentProc;
    return &TCssHighlighter::UnknownProc;
  });
  Procs_['#'] = &TCssHighlighter::ColorProc;
  Procs_['$'] = &TCssHighlighter::ColorProc;
  Procs_['\''] = &TCssHighlighter::StringProc;
  Procs_['/'] = &TCssHighlighter::SlashProc;
  Procs_['{'] = &TCssHighlighter::BraceProc;
  Procs_['}'] = &TCssHighlighter::BraceProc;
}

TCodeHighlighterAttributes* TCssHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return IdentifierAttri_;
    case arKeyword: return KeyAttri_;
    case arString: return StringAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

void TCssHighlighter::NextToken() {
  TokenPos_ = Run_;
  const unsigned char c = Cur();
  if (Range_ == rsComment && !IsLineBreakOrNul(c)) {
    TokenKind_ = tkComment;
    CommentBody();
  } else {
    (this->*Procs_[c])();
  }
}

void TCssHighlighter::CommentBody() {
  if (RunPastPair('*', '/')) Range_ = rsNormal;
}

void TCssHighlighter::NullProc() { NulToken(tkSymbol); }
void TCssHighlighter::UnknownProc() { CharToken(tkUnknown); }
void TCssHighlighter::BraceProc() { CharToken(tkBrace); }

void TCssHighlighter::SlashProc() {
  if (At(Run_ + 1) != '*') {
    UnknownProc();
    return;
  }
  TokenKind_ = tkComment;
  Range_ = rsComment;
  Run_ += 2;
  CommentBody();
}

// Strings take backslash escapes and end, unterminated, at the line end.
void TCssHighlighter::StringProc() {
  TokenKind_ = tkString;
  ++Run_;
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    if (c == '\\') {
      // A backslash before the line end takes only itself and leaves the break for the next token.
      // Example: in 'a\'b' the escaped quote does not end the string.
      Run_ += IsLineBreakOrNul(At(Run_ + 1)) ? 1 : 2;
      continue;
    }
    ++Run_;
    if (c == '\'') return;
  }
}

void TCssHighlighter::IdentProc() {
  const int start = Run_;
  // Advances Run_ over the identifier; the sum and the text together are looked up in Keywords().
  const int sum = ValueSumRun(kIdent, kValues, Keywords().MaxLength());
  const std::string_view word = TextFrom(start);
  TokenKind_ = Keywords().Find(sum, word) >= 0 ? tkKey : tkIdentifier;
}

// "12", "1.5"; a unit after the digits is a word of its own.
void TCssHighlighter::NumberProc() {
  TokenKind_ = tkNumber;
  ++Run_;
  for (;;) {
    // A dot is taken only when a digit follows it. Example: "12px" gives the number "12" and then
    // the keyword "px", while "1.5.2" stays one token.
    if (IsDecimalDigit(Cur()))
      ++Run_;
    else if (Cur() == '.' && IsDecimalDigit(At(Run_ + 1)))
      Run_ += 2;
    else
      return;
  }
}

// "#1a2b3c" is a colour value; "#header", whose hex run goes on into a word,
// is a selector and only its "#" stands alone.
void TCssHighlighter::ColorProc() {
  int end = Run_ + 1;
  while (IsHexDigit(At(end))) ++end;
  // Example: "#fff;" stops at ";" and is a number. "#add-on" stops at "-" and "#facet" stops at
  // "t", so both fall back to UnknownProc.
  if (end == Run_ + 1 || kIdent[At(end)] || At(end) == '-') {
    UnknownProc();
    return;
  }
  TokenKind_ = tkNumber;
  Run_ = end;
}

}  // namespace velmora
