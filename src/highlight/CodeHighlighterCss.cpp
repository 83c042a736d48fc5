// Cascading Stylesheets highlighter: property words, colour values and comments that span lines.
#include "highlight/CodeHighlighterCss.h"

#include "highlight/CodeCharSet.h"
#include "highlight/CodeKeywordTable.h"

namespace velmora {

namespace {

constexpr int kSlots = 139;

// Letters 1-26 in either case: the longest word, "horizontal", sums to 138.
constexpr TCodeCharValues MakeValues() {
  TCodeCharValues v{};
  for (int c = 'A'; c <= 'Z'; ++c) v[c] = static_cast<std::uint8_t>(c - 'A' + 1);
  for (int c = 'a'; c <= 'z'; ++c) v[c] = static_cast<std::uint8_t>(c - 'a' + 1);
  return v;
}
constexpr TCodeCharValues kValues = MakeValues();

constexpr std::array<bool, 256> kIdent = StandardIdentTable();

// The parts of property names and the units; "font-family" scans as three tokens.
const TCodeKeywordTable& Keywords() {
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
  auto make = [this](const char* name, TFontStyles style = 0) {
    auto attribute = std::make_unique<TCodeHighlighterAttributes>(name);
    attribute->SetStyle(style);
    return AddAttribute(std::move(attribute));
  };
  CommentAttri_ = make("Comment", fsItalic);
  IdentifierAttri_ = make("Identifier");
  KeyAttri_ = make("Key", fsBold);
  NumberAttri_ = make("Number");
  SpaceAttri_ = make("Space");
  StringAttri_ = make("String");
  SymbolAttri_ = make("Symbol");
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });

  KindAttri_ = {CommentAttri_, IdentifierAttri_, KeyAttri_,    nullptr,      NumberAttri_,
                SpaceAttri_,   StringAttri_,     StringAttri_, SymbolAttri_, IdentifierAttri_};
  MakeProcTable();
  ResetRangeState();
  SetDefaultFilter("Cascading Stylesheets (*.css)|*.css");
}

void TCssHighlighter::MakeProcTable() {
  for (int c = 0; c < 256; ++c) {
    TProc proc = &TCssHighlighter::UnknownProc;
    if (c == 0) proc = &TCssHighlighter::NullProc;
    else if (c == '\n') proc = &TCssHighlighter::LFProc;
    else if (c == '\r') proc = &TCssHighlighter::CRProc;
    else if (c <= 32) proc = &TCssHighlighter::SpaceProc;
    else if (IsDecimalDigit(static_cast<unsigned char>(c))) proc = &TCssHighlighter::NumberProc;
    else if (kIdent[static_cast<std::size_t>(c)]) proc = &TCssHighlighter::IdentProc;
    Procs_[static_cast<std::size_t>(c)] = proc;
  }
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
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    if (c == '*' && At(Run_ + 1) == '/') {
      Run_ += 2;
      Range_ = rsNormal;
      return;
    }
    ++Run_;
  }
}

void TCssHighlighter::NullProc() {
  if (AtEmbeddedNul()) {
    TokenKind_ = tkSymbol;
    ++Run_;
    return;
  }
  TokenKind_ = tkNull;
}

void TCssHighlighter::SpaceProc() {
  TokenKind_ = tkSpace;
  ++Run_;
  SpaceRun();
}

void TCssHighlighter::LFProc() {
  TokenKind_ = tkSpace;
  ++Run_;
}

void TCssHighlighter::CRProc() {
  TokenKind_ = tkSpace;
  CRRun();
}

void TCssHighlighter::UnknownProc() {
  TokenKind_ = tkUnknown;
  ++Run_;
}

void TCssHighlighter::BraceProc() {
  TokenKind_ = tkBrace;
  ++Run_;
}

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
      Run_ += IsLineBreakOrNul(At(Run_ + 1)) ? 1 : 2;
      continue;
    }
    ++Run_;
    if (c == '\'') return;
  }
}

void TCssHighlighter::IdentProc() {
  const int start = Run_;
  int sum = 0;
  while (kIdent[Cur()]) sum += kValues[At(Run_++)];
  const std::string_view word(Line_ + start, static_cast<std::size_t>(Run_ - start));
  TokenKind_ = Keywords().Find(sum, word) >= 0 ? tkKey : tkIdentifier;
}

// "12", "1.5"; a unit after the digits is a word of its own.
void TCssHighlighter::NumberProc() {
  TokenKind_ = tkNumber;
  ++Run_;
  for (;;) {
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
  if (end == Run_ + 1 || kIdent[At(end)] || At(end) == '-') {
    UnknownProc();
    return;
  }
  TokenKind_ = tkNumber;
  Run_ = end;
}

}  // namespace velmora
