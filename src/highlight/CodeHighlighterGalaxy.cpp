// Galaxy order file highlighter: order words from a sorted list, comments and
// message blocks between lines that begin with "@".
#include "highlight/CodeHighlighterGalaxy.h"

#include <utility>
#include <vector>

#include "highlight/CodeSortedKeywords.h"
#include "platform/AnsiText.h"

namespace velmora {

namespace {

// Marks the bytes a word may hold; MakeProcTable and IdentProc both read it, so "#" both starts
// and continues a word and "#GALAXY" is scanned as one word, while bytes 128 and up never belong
// to a word.
constexpr std::array<bool, 256> MakeIdentTable() {
  std::array<bool, 256> t{};
  for (int c = '0'; c <= '9'; ++c) t[c] = true;
  for (int c = 'A'; c <= 'Z'; ++c) t[c] = true;
  for (int c = 'a'; c <= 'z'; ++c) t[c] = true;
  t['_'] = true;
  t['#'] = true;  // "#GALAXY" and "#END" frame the orders
  return t;
}
// Built at compile time, so lookups are a plain array index.
constexpr std::array<bool, 256> kIdent = MakeIdentTable();

}  // namespace

TGalaxyHighlighter::TGalaxyHighlighter() {
  CommentAttri_ = MakeAttribute("Comment", fsItalic);
  IdentifierAttri_ = MakeAttribute("Identifier");
  KeyAttri_ = MakeAttribute("Reserved word", fsBold);
  SpaceAttri_ = MakeAttribute("Space");
  MessageAttri_ = MakeAttribute("Message");
  SymbolAttri_ = MakeAttribute("Symbol");
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });

  // Listed in TTokenKind order; tkNull has no attribute, and tkUnknown shares SymbolAttri_ with
  // tkSymbol.
  KindAttri_ = {CommentAttri_, IdentifierAttri_, KeyAttri_,    nullptr,
                SpaceAttri_,   MessageAttri_,    SymbolAttri_, SymbolAttri_};
  MakeProcTable();
  ResetRangeState();
  SetDefaultFilter("Galaxy files (*.gtv,*.galrep)|*.gtv;*.galrep");
}

// A function-local static built on the first call; the words are in ascending byte order, so the
// "#" words come before the letters.
const TStringList& TGalaxyHighlighter::StandardKeyWords() {
  static const TStringList words{
      "#END",        "#GALAXY",     "A",           "ANONYMOUS",      "AUTOUNLOAD",     "B",
      "BATTLEPROTOCOL", "C",        "CAP",         "CARGO",          "COL",            "COMPRESS",
      "D",           "DRIVE",       "E",           "EMP",            "F",              "FLEET",
      "FULLBOMBING", "G",           "GPLUS",       "GROUP",          "GROUPFORECAST",  "H",
      "I",           "J",           "K",           "L",              "M",              "MACHINEREPORT",
      "MAT",         "N",           "NAME",        "O",              "P",              "PLANET",
      "PLANETFORECAST", "PRODTABLE", "Q",          "R",              "RACE",           "ROUTESFORECAST",
      "S",           "SCIENCE",     "SHIELDS",     "SHIP",           "SHIPTYPEFORECAST", "SORTGROUPS",
      "T",           "TWOCOL",      "U",           "V",              "W",              "WEAPONS",
      "X",           "XMLREPORT",   "Y",           "Z",
  };
  return words;
}

// Each word is upper-cased before the sorted list is built, which keeps the KeyWords invariant;
// the caller's list is left as it was.
void TGalaxyHighlighter::SetKeyWords(const TStrings& words) {
  std::vector<std::string> upper;
  for (int i = 0; i < words.Count(); ++i) upper.push_back(AnsiUpperCase(words[i]));
  SetSortedKeywords(KeyWords_, std::move(upper));
  // Signals a change in the same way an edit to an attribute does.
  AttributesChanged();
}

bool TGalaxyHighlighter::MatchesKeyword(std::string_view word) const {
  return SortedKeywordsHave(KeyWords_, word);
}

// The lambda sends each byte to its proc: word bytes to IdentProc, bytes 127 and up to
// UnknownProc, and the rest to SymbolProc.
void TGalaxyHighlighter::MakeProcTable() {
  FillProcTable([](unsigned char c) -> TProc {
    if (kIdent[c]) return &TGalaxyHighlighter::IdentProc;
    if (c >= 127) return &TGalaxyHighlighter::UnknownProc;
    return &TGalaxyHighlighter::SymbolProc;
  });
  // Set after the fill, so ";" starts a comment instead of being a symbol.
  Procs_[';'] = &TGalaxyHighlighter::CommentProc;
}

// Adds "#" so that the reported set agrees with kIdent.
TCharSet TGalaxyHighlighter::IdentifierCharSet() const { return IdentifierChars() | CharSetOf("#"); }

// Roles that are not listed have no attribute and get nullptr.
TCodeHighlighterAttributes* TGalaxyHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return IdentifierAttri_;
    case arKeyword: return KeyAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

// A line that begins with "@" opens a message block, and the next such line
// closes it; both belong to the message.
void TGalaxyHighlighter::NextToken() {
  // Example: for the lines "@start", "text" and "@end", the first sets rsMessage, the second is a
  // message because of the range, and the third sets rsNormal but is still taken as a message.
  TokenPos_ = Run_;
  const unsigned char c = Cur();
  if (Run_ == 0 && c == '@') {
    // The state is toggled before the line is scanned, so the closing "@" line is a message too,
    // and any line after it is scanned normally.
    Range_ = Range_ == rsMessage ? rsNormal : rsMessage;
    MessageProc();
  } else if (Range_ == rsMessage && !IsLineBreakOrNul(c)) {
    // Line breaks and NUL still go through the table, so the base ends the line while Range_ keeps
    // rsMessage for the next one.
    MessageProc();
  } else {
    (this->*Procs_[c])();
  }
}

void TGalaxyHighlighter::MessageProc() {
  TokenKind_ = tkMessage;
  // Steps over the first character, whatever it is, so the token is never empty before the run to
  // the line end.
  ++Run_;
  RunToLineEnd();
}

void TGalaxyHighlighter::NullProc() { NulToken(tkUnknown); }

void TGalaxyHighlighter::CommentProc() {
  TokenKind_ = tkComment;
  RunToLineEnd();
}

void TGalaxyHighlighter::IdentProc() {
  const int start = Run_;
  while (kIdent[Cur()]) ++Run_;
  // The word runs from start to the first byte outside kIdent and is then looked up in the sorted
  // keyword list.
  TokenKind_ = MatchesKeyword(TextFrom(start)) ? tkKey : tkIdentifier;
}

void TGalaxyHighlighter::SymbolProc() { CharToken(tkSymbol); }
void TGalaxyHighlighter::UnknownProc() { CharToken(tkUnknown); }

}  // namespace velmora
