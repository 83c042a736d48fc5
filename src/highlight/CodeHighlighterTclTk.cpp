// Tcl/Tk highlighter: two sorted keyword lists, "#" comments, strings and numbers.
#include "highlight/CodeHighlighterTclTk.h"

#include <algorithm>
#include <vector>

#include "highlight/CodeHighlighterHashEntries.h"
#include "highlight/CodeCharSet.h"
#include "platform/AnsiText.h"

namespace velmora {

namespace {

// Decides which bytes IdentProc takes into a word and which bytes the proc table sends to
// IdentProc.
constexpr std::array<bool, 256> kIdent = StandardIdentTable();

// Upper case of every byte, looked up once instead of asked per character.
const std::array<unsigned char, 256>& UpperTable() {
  // Contains maps each byte of a word through this table to compare it with entries upper-cased by
  // StoreSorted.
  static const std::array<unsigned char, 256> table = [] {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c)
      t[static_cast<std::size_t>(c)] = AnsiUpperChar(static_cast<unsigned char>(c));
    return t;
  }();
  return table;
}

// Tcl commands and Tk widgets and commands.
constexpr std::string_view kBuiltInKeyWords =
    "after append array auto_execok auto_import auto_load auto_mkindex auto_qualify auto_reset "
    "bell bgerror binary bind bindtags break button canvas case catch cd checkbutton clipboard "
    "clock close concat continue destroy dict else elseif encoding entry eof error eval event "
    "exec exit expr fblocked fconfigure fcopy file fileevent flush focus font for foreach format "
    "frame gets glob global grab grid history if image incr info interp join label labelframe "
    "lappend lassign lindex linsert list listbox llength load lower lrange lrepeat lreplace "
    "lsearch lset lsort menu menubutton message namespace open option pack package parray pid "
    "place proc puts pwd radiobutton raise read regexp regsub rename return scale scan scrollbar "
    "seek selection send set socket source spinbox split string subst switch tell text then time "
    "tk tkerror tkwait tk_bisque tk_chooseColor tk_chooseDirectory tk_dialog "
    "tk_focusFollowsMouse tk_focusNext tk_focusPrev tk_getOpenFile tk_getSaveFile tk_messageBox "
    "tk_optionMenu tk_popup tk_setPalette toplevel trace unknown unset update uplevel upvar "
    "variable vwait while winfo wm";

}  // namespace

TTclTkHighlighter::TTclTkHighlighter() {
  CommentAttri_ = MakeAttribute("Comment", fsItalic);
  IdentifierAttri_ = MakeAttribute("Identifier");
  KeyAttri_ = MakeAttribute("Reserved word", fsBold);
  SecondKeyAttri_ = MakeAttribute("Second reserved word", fsBold);
  NumberAttri_ = MakeAttribute("Number");
  SpaceAttri_ = MakeAttribute("Space");
  StringAttri_ = MakeAttribute("String");
  SymbolAttri_ = MakeAttribute("Symbol");
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });

  // Slots follow TTokenKind: tkNull has no attribute, and tkUnknown shares the symbol attribute.
  KindAttri_ = {CommentAttri_, IdentifierAttri_, KeyAttri_,    SecondKeyAttri_, nullptr,
                NumberAttri_,  SpaceAttri_,      StringAttri_, SymbolAttri_,    SymbolAttri_};
  MakeProcTable();
  TStringList words;
  // The built-in words go into KeyWords_ upper-case, sorted and without repeats; SecondKeyWords_
  // starts empty.
  EnumerateKeywords(0, kBuiltInKeyWords, IdentifierChars(),
                    [&words](std::string_view word, int) { words.Add(word); });
  StoreSorted(words, KeyWords_);
  SetDefaultFilter("Tcl/Tk files (*.tcl)|*.tcl");
}

void TTclTkHighlighter::MakeProcTable() {
  // Digits are tested before kIdent, so a byte that is a digit always starts a number; bytes from
  // 127 up that kIdent does not take are unknown, and all other bytes are symbols until the two
  // entries after the fill replace them.
  FillProcTable([](unsigned char c) -> TProc {
    if (IsDecimalDigit(c)) return &TTclTkHighlighter::NumberProc;
    if (kIdent[c]) return &TTclTkHighlighter::IdentProc;
    if (c >= 127) return &TTclTkHighlighter::UnknownProc;
    return &TTclTkHighlighter::SymbolProc;
  });
  Procs_['#'] = &TTclTkHighlighter::HashProc;
  Procs_['"'] = &TTclTkHighlighter::StringProc;
}

TCodeHighlighterAttributes* TTclTkHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return IdentifierAttri_;
    case arKeyword: return KeyAttri_;
    case arString: return StringAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

// Every word is copied and upper-cased before list is cleared. Example: "set", "SET", "Puts" are
// stored as "PUTS", "SET".
void TTclTkHighlighter::StoreSorted(const TStrings& words, TStringList& list) {
  std::vector<std::string> upper;
  for (int i = 0; i < words.Count(); ++i) upper.push_back(AnsiUpperCase(words[i]));
  // Byte order, so that the binary search in Contains finds every entry.
  std::sort(upper.begin(), upper.end());
  upper.erase(std::unique(upper.begin(), upper.end()), upper.end());
  list.Clear();
  for (const std::string& word : upper) list.Add(word);
}

void TTclTkHighlighter::SetKeyWords(const TStrings& words) {
  StoreSorted(words, KeyWords_);
  // Editors using the highlighter are told, since which words are keywords changes.
  AttributesChanged();
}

void TTclTkHighlighter::SetSecondKeyWords(const TStrings& words) {
  StoreSorted(words, SecondKeyWords_);
  AttributesChanged();
}

// Compares the upper-case form of word with the entries without copying it.
bool TTclTkHighlighter::Contains(const TStringList& list, std::string_view word) {
  const std::array<unsigned char, 256>& upper = UpperTable();
  auto compare = [word, &upper](const std::string& entry) {
    const std::size_t n = std::min(entry.size(), word.size());
    for (std::size_t i = 0; i < n; ++i) {
      const unsigned char a = static_cast<unsigned char>(entry[i]);
      const unsigned char b = upper[static_cast<unsigned char>(word[i])];
      if (a != b) return a < b ? -1 : 1;
    }
    return entry.size() == word.size() ? 0 : (entry.size() < word.size() ? -1 : 1);
  };
  const std::vector<std::string>& entries = list.Strings();
  std::size_t lo = 0;
  std::size_t hi = entries.size();
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    const int order = compare(entries[mid]);
    if (order == 0) return true;
    if (order < 0) lo = mid + 1;
    else hi = mid;
  }
  return false;
}

// Only the first list is consulted; words of SecondKeyWords alone do not match.
bool TTclTkHighlighter::MatchesKeyword(std::string_view word) const {
  return Contains(KeyWords_, word);
}

void TTclTkHighlighter::NullProc() { NulToken(tkUnknown); }

// "#" comments to the line end, except "#*", whose "#" is a symbol.
void TTclTkHighlighter::HashProc() {
  // "#*" yields a one-character "#" symbol, and the "*" is scanned as the next token.
  if (At(Run_ + 1) == '*') {
    SymbolProc();
    return;
  }
  TokenKind_ = tkComment;
  RunToLineEnd();
}

// Up to the next quote or the line end; a backslash escapes the character after it.
void TTclTkHighlighter::StringProc() {
  // No range is kept, so a string without a closing quote ends with its line; a backslash right
  // before the line end is taken as a plain character.
  TokenKind_ = tkString;
  ++Run_;
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    if (c == '\\' && !IsLineBreakOrNul(At(Run_ + 1))) {
      Run_ += 2;
      continue;
    }
    ++Run_;
    if (c == '"') return;
  }
}

// Digits, "E", "e" and "."; a "." before another "." ends the number.
void TTclTkHighlighter::NumberProc() {
  // "1.5e3" and "1.2.3" are each one token; in "1..2" the scan stops before the first ".", leaving
  // "1".
  TokenKind_ = tkNumber;
  ++Run_;
  for (;;) {
    const unsigned char c = Cur();
    if (IsDecimalDigit(c) || c == 'E' || c == 'e') {
      ++Run_;
    } else if (c == '.' && At(Run_ + 1) != '.') {
      ++Run_;
    } else {
      return;
    }
  }
}

void TTclTkHighlighter::SymbolProc() { CharToken(tkSymbol); }
void TTclTkHighlighter::UnknownProc() { CharToken(tkUnknown); }

void TTclTkHighlighter::IdentProc() {
  int pos = Run_;
  while (kIdent[At(pos)]) ++pos;
  const std::string_view word(Line_ + Run_, static_cast<std::size_t>(pos - Run_));
  // A word in both lists is a keyword, and an empty second list is not searched.
  if (Contains(KeyWords_, word)) TokenKind_ = tkKey;
  else if (SecondKeyWords_.Count() > 0 && Contains(SecondKeyWords_, word)) TokenKind_ = tkSecondKey;
  else TokenKind_ = tkIdentifier;
  Run_ = pos;
}

}  // namespace velmora
