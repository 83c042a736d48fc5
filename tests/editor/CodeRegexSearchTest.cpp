// Regular-expression search and replace in UTF-8 and Windows-1252 documents.
#include <gtest/gtest.h>

#include <random>
#include <regex>

#include "editor/CodeEditor.h"
#include "editor/CodeRegexSearch.h"

namespace velmora {
namespace {

// Base options for the table tests: regular expressions, replacing every match, over the whole
// text.
constexpr TSearchReplaceOptions kAll = srRegularExpression | srReplaceAll | srWholeScope;

// A document in the encoding with the text given in UTF-8; searches take
// their texts in UTF-8 too and hand the document's bytes to the editor.
struct TDocument {
  // Holds the document's text as bytes in Encoding, not in UTF-8.
  TCodeMemo Editor;
  TTextEncoding Encoding;

  // The encoding is set on the lines before the converted text is stored.
  TDocument(const TTextEncoding& encoding, const std::string& utf8) : Encoding(encoding) {
    Editor.Lines().SetEncoding(encoding);
    Editor.Lines().SetText(encoding.FromUtf8(utf8));
  }
  // Pattern and replacement go into the document's encoding before searching; the result is the
  // number of occurrences SearchReplace reports.
  int Run(const std::string& pattern, const std::string& replace, TSearchReplaceOptions options) {
    return Editor.SearchReplace(Encoding.FromUtf8(pattern), Encoding.FromUtf8(replace), options);
  }
  // Converts the stored text back to UTF-8 for comparison; the expected results show every line
  // break written as CR LF.
  std::string Text() const { return Encoding.ToUtf8(Editor.Lines().Text()); }
};

// Found is the expected count from SearchReplace; Result is the whole text afterwards in UTF-8
// with CR LF breaks.
struct TRegexCase {
  const char* Name;
  std::string Text;
  std::string Pattern;
  TSearchReplaceOptions Options;
  std::string Replace;
  int Found;
  std::string Result;
};

// The same UTF-8 expectations must hold whether the document stores multi-byte UTF-8 or
// single-byte Windows-1252. In the fold case, case is ignored for Ü and ü but ß never equals SS,
// so "Grüße" stays and the count is 2. For "x*" on "axxb" there are four matches: an empty one
// before 'a', "xx", an empty one before 'b' and one at the line end, which gives "-a--b-".
TEST(CodeRegexSearch, ReplaceAllTableInUtf8AndWindows1252) {
  const TRegexCase cases[] = {
      {"groups by $n", "anna@host, bob@site\n", R"((\w+)@(\w+))", 0, "$2 bei $1", 2,
       "host bei anna, site bei bob\r\n"},
      {"groups by \\n, escapes and a tab", "a=b\n", R"((\w)=(\w))", 0, R"(\2\t\1 \$ \\ \0)", 1,
       "b\ta $ \\ a=b\r\n"},
      {"an unset group inserts nothing", "ac\n", "a(b)?c", 0, "[$1]", 1, "[]\r\n"},
      {"^ is each line's start", "ab\nxab\nab\n", "^ab", 0, "X", 2, "X\r\nxab\r\nX\r\n"},
      {"$ is each line's end", "ab ab\nab\n", "ab$", 0, "X", 2, "ab X\r\nX\r\n"},
      {"a match stays within its line", "ab\ncd\n", "b.c", 0, "X", 0, "ab\r\ncd\r\n"},
      {"umlauts fold", "Grüße GRÜSSE grüsse\n", "GRÜSSE", 0, "x", 2, "Grüße x x\r\n"},
      {"umlauts keep their case", "GRÜSSE grüsse\n", "grüsse", srCaseSensitive, "x", 1, "GRÜSSE x\r\n"},
      {"a class of umlauts, case ignored", "Ärger über Öl\n", R"([äöü]\w+)", 0, "X", 3, "X X X\r\n"},
      {"\\w takes letters beyond ASCII", "straße\n", R"(\w+)", 0, "X", 1, "X\r\n"},
      {"whole words: the underscore separates", "ab ab_c abc xab ab\n", R"(a\w)", srWholeWords, "X", 3,
       "X X_c abc xab X\r\n"},
      {"whole words: a longer way is tried", "abc\n", "ab|abc", srWholeWords, "X", 1, "X\r\n"},
      {"whole words: letters beyond ASCII join words", "äab ab\n", "ab", srWholeWords, "X", 1, "äab X\r\n"},
      {"empty matches move on by one character", "axxb\n", "x*", 0, "-", 4, "-a--b-\r\n"},
      {"an empty pattern part at each line end", "ab\n\ncd\n", "$", 0, ";", 3, "ab;\r\n;\r\ncd;\r\n"},
  };
  // Every case runs once per encoding, and each failure names both the case and the encoding.
  for (const TTextEncoding& encoding : {TTextEncoding::Utf8(), TTextEncoding::CodePage()}) {
    for (const auto& c : cases) {
      TDocument doc(encoding, c.Text);
      EXPECT_EQ(doc.Run(c.Pattern, c.Replace, kAll | c.Options), c.Found)
          << c.Name << " in " << encoding.DisplayName();
      EXPECT_EQ(doc.Text(), c.Result) << c.Name << " in " << encoding.DisplayName();
    }
  }
}

// Letters, word bounds and case mapping follow the code page the document uses. \bŁÓDŹ\b therefore
// matches both spellings with case ignored, and \w+ then wraps each of the three words, the new
// X's included.
TEST(CodeRegexSearch, EachCodePageHasItsOwnLettersAndCases) {
  // In Windows-1250 the byte of "ł" is "ł", not Windows-1252's "³".
  static const TCodePage centralEuropean("CP1250");
  ASSERT_EQ(centralEuropean.Name(), "CP1250");
  TDocument doc(TTextEncoding::CodePage(centralEuropean), "Łódź łódź Lodz\n");
  EXPECT_EQ(doc.Run(R"(\bŁÓDŹ\b)", "X", kAll), 2);
  EXPECT_EQ(doc.Run(R"(\w+)", "<$0>", kAll), 3);
  EXPECT_EQ(doc.Text(), "<X> <X> <Lodz>\r\n");
}

// The stray bytes are not matched by '.', so "a.b" finds nothing. The search still goes past them,
// finds both b's and leaves the invalid bytes as they were.
TEST(CodeRegexSearch, InvalidBytesInUtf8NeverStopASearch) {
  TCodeMemo e;
  e.Lines().SetEncoding(TTextEncoding::Utf8());
  e.Lines().SetText("a\xff" "b a\xc3" "b\n");
  EXPECT_EQ(e.SearchReplace("a.b", "X", kAll), 0);  // an invalid byte is no character
  EXPECT_EQ(e.SearchReplace("b", "X", kAll), 2);
  EXPECT_EQ(e.Lines().Text(), "a\xff" "X a\xc3" "X\r\n");
}

TEST(CodeRegexSearch, FindingWalksLikeThePlainSearch) {
  TCodeMemo e;
  e.Lines().SetEncoding(TTextEncoding::Utf8());
  e.Lines().SetText("ab1 ab2\nab3\n");
  // Forwards from the caret, then on.
  e.MoveCaret({2, 1});
  EXPECT_EQ(e.SearchReplace(R"(ab\d)", "", srRegularExpression), 1);
  EXPECT_EQ(e.SelectedText(), "ab2");
  EXPECT_EQ(e.SearchReplace(R"(ab\d)", "", srRegularExpression), 1);
  EXPECT_EQ(e.SelectedText(), "ab3");
  // Backwards from the end, each earlier occurrence in turn.
  e.MoveCaret({4, 2});
  std::vector<std::string> found;
  while (e.SearchReplace(R"(ab\d)", "", srRegularExpression | srBackward) == 1) {
    found.push_back(e.SelectedText());
    ASSERT_LT(found.size(), 5u);
  }
  EXPECT_EQ(found, (std::vector<std::string>{"ab3", "ab2", "ab1"}));
}

// Each empty match is reported once and the walk goes on, with no restart. Line "ab" gives columns
// 1, 2 and 3 (its end), and line "c" gives columns 1 and 2; then the search stops.
TEST(CodeRegexSearch, SearchingOnPassesEachEmptyMatchOnce) {
  TCodeMemo e;
  e.Lines().SetEncoding(TTextEncoding::Utf8());
  e.Lines().SetText("ab\nc\n");
  std::vector<TCodePoint> forwards;
  while (e.SearchReplace("x*", "", srRegularExpression) == 1) {
    forwards.push_back(e.CaretPos());
    ASSERT_LT(forwards.size(), 10u);
  }
  EXPECT_EQ(forwards, (std::vector<TCodePoint>{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}}));
  // "Nächstes ersetzen" one at a time gives what replace-all gives.
  e.Lines().SetText("ab\n");
  e.MoveCaret({1, 1});
  // Replacing one empty match at a time, forwards from the start or backwards from the end, gives
  // the same "-a-b-" that replace-all would.
  int replaced = 0;
  while (e.SearchReplace("x*", "-", srRegularExpression | srReplace) == 1) ASSERT_LT(++replaced, 10);
  EXPECT_EQ(e.Lines().Text(), "-a-b-\r\n");
  e.Lines().SetText("ab\n");
  e.MoveCaret({3, 1});
  replaced = 0;
  while (e.SearchReplace("x*", "-", srRegularExpression | srReplace | srBackward) == 1) ASSERT_LT(++replaced, 10);
  EXPECT_EQ(e.Lines().Text(), "-a-b-\r\n");
}

TEST(CodeRegexSearch, SelectionScopesInAllThreeModes) {
  TCodeMemo e;
  e.Lines().SetEncoding(TTextEncoding::Utf8());
  const std::string text = "x1 x2 x3\nx4 x5 x6\nx7 x8 x9\n";
  const TSearchReplaceOptions options = srRegularExpression | srReplaceAll | srSelectionOnly;
  const struct {
    TCodeSelectionMode Mode;
    TCodePoint Anchor, Active;
    int Found;
    std::string Result;
  } cases[] = {
      {smNormal, {4, 1}, {6, 2}, 4, "x1 Y Y\r\nY Y x6\r\nx7 x8 x9\r\n"},
      {smColumn, {4, 1}, {6, 3}, 3, "x1 Y x3\r\nx4 Y x6\r\nx7 Y x9\r\n"},
      {smLine, {2, 2}, {3, 2}, 3, "x1 x2 x3\r\nY Y Y\r\nx7 x8 x9\r\n"},
  };
  for (const auto& c : cases) {
    e.Lines().SetText(text);
    e.SetSelectionMode(c.Mode);
    // The caret goes to Active, and the selection runs from Anchor to Active.
    e.PlaceCaretAndSelection(c.Active, c.Anchor, c.Active);
    EXPECT_EQ(e.SearchReplace(R"(x\d)", "Y", options), c.Found) << int(c.Mode);
    EXPECT_EQ(e.Lines().Text(), c.Result) << int(c.Mode);
  }
}

// With eoGroupUndo cleared, the earlier insertion of "y\n" is an undo step of its own. A single
// Undo must therefore revert every replacement made by one replace-all, plain or regex, and keep
// the "y" line.
TEST(CodeRegexSearch, ReplaceAllIsOneUndoStep) {
  for (bool regex : {false, true}) {
    TCodeMemo e;
    e.SetOptions(e.Options() & ~TEditorOptions(eoGroupUndo));  // each edit its own step, but for the group
    e.Lines().SetText("int a;\nint b;\nx\nint c;\n");
    e.SetSelectedText("y\n");  // an earlier edit that must stay
    e.SearchReplace(regex ? R"(\bint\s+(\w+))" : "int", regex ? "long $1" : "long",
                    srReplaceAll | srWholeScope | (regex ? srRegularExpression : 0));
    ASSERT_EQ(e.Lines().Text(), "y\r\nlong a;\r\nlong b;\r\nx\r\nlong c;\r\n");
    e.Undo();
    EXPECT_EQ(e.Lines().Text(), "y\r\nint a;\r\nint b;\r\nx\r\nint c;\r\n") << regex;
  }
}

// OnReplaceText receives the matched text and the replacement with its groups filled in. The first
// occurrence is skipped and the second replaced, yet SearchReplace returns 2 because the skipped
// one is counted too.
TEST(CodeRegexSearch, ConfirmationShowsTheOccurrenceAndItsExpandedReplacement) {
  TCodeMemo e;
  e.Lines().SetEncoding(TTextEncoding::Utf8());
  e.Lines().SetText("anna@host bob@site\n");
  std::vector<std::string> asked;
  e.OnReplaceText = [&](TCustomCodeEditor&, const std::string& search, const std::string& replace, int, int,
                        TCodeReplaceAction& action) {
    asked.push_back(search + " -> " + replace);
    action = asked.size() == 1 ? rpSkip : rpReplace;
  };
  EXPECT_EQ(e.SearchReplace(R"((\w+)@(\w+))", "$2 bei $1", kAll | srConfirm), 2);
  EXPECT_EQ(asked, (std::vector<std::string>{"anna@host -> host bei anna", "bob@site -> site bei bob"}));
  EXPECT_EQ(e.Lines().Text(), "anna@host site bei bob\r\n");
}

// Each bad pattern or replacement raises ERegexError and leaves the text and the modified flag as
// they were. The runaway case stays unchanged even though its first line "aab" matches. Position
// is checked only for the Invalid kind, and Group names the missing group number.
TEST(CodeRegexSearch, BadInputLeavesTheTextUntouched) {
  // The first line matches, the second makes the pattern backtrack without end.
  const std::string runaway = std::string(40, 'a') + "cb";
  const std::string text = "aab\n" + runaway + "\n";
  const struct {
    const char* Name;
    std::string Pattern, Replace;
    ERegexError::TKind Kind;
    std::size_t Position;
    int Group;
  } cases[] = {
      {"unclosed group", "a(b", "x", ERegexError::TKind::Invalid, 4, 0},
      {"nothing to repeat", "ä*+?", "x", ERegexError::TKind::Invalid, 4, 0},
      {"group the pattern lacks", "(a)(b)", "$3", ERegexError::TKind::MissingGroup, 0, 3},
      {"group the pattern lacks by \\n", "a", "\\1", ERegexError::TKind::MissingGroup, 0, 1},
      {"runaway backtracking", "(a+)+b", "x", ERegexError::TKind::TooComplex, 0, 0},
  };
  for (const auto& c : cases) {
    TCodeMemo e;
    e.Lines().SetEncoding(TTextEncoding::Utf8());
    e.Lines().SetText(text);
    try {
      e.SearchReplace(c.Pattern, c.Replace, kAll);
      ADD_FAILURE() << c.Name << ": no error";
    } catch (const ERegexError& error) {
      EXPECT_EQ(error.Kind(), c.Kind) << c.Name;
      if (c.Kind == ERegexError::TKind::Invalid) {
        EXPECT_FALSE(error.Reason().empty()) << c.Name;
        EXPECT_EQ(error.Position(), c.Position) << c.Name << ": " << error.Reason();
      }
      EXPECT_EQ(error.Group(), c.Group) << c.Name;
    }
    EXPECT_EQ(e.Lines().Text(), "aab\r\n" + runaway + "\r\n") << c.Name;
    EXPECT_FALSE(e.Modified()) << c.Name;
  }
}

// Random ASCII lines and small patterns of the syntax both engines share:
// every match (position and length, empty ones included) agrees with
// std::regex walked the same way.
TEST(CodeRegexSearch, AgreesWithStdRegexOnGeneratedText) {
  // A fixed seed makes the same 300 patterns and lines come up on every run.
  std::mt19937 random(20261217);
  auto pick = [&random](std::string_view from) { return from[random() % from.size()]; };
  // Atoms use only syntax that both engines read alike: classes, the dot, \d, \w and literal
  // characters, a space among them.
  auto atom = [&]() -> std::string {
    switch (random() % 6) {
      case 0: return "[ab]";
      case 1: return ".";
      case 2: return "\\d";
      case 3: return "\\w";
      default: return std::string(1, pick("abc1 "));
    }
  };
  auto sequence = [&]() {
    std::string s;
    for (int n = 1 + int(random() % 4); n > 0; --n) {
      s += atom();
      if (random() % 3 == 0) s += pick("*+?");
    }
    return s;
  };
  // Sometimes wraps two sequences in an alternation group followed by a third, and sometimes adds
  // a ^ or $ anchor.
  auto pattern = [&]() {
    std::string p = sequence();
    if (random() % 3 == 0) p = "(" + p + "|" + sequence() + ")" + sequence();
    if (random() % 5 == 0) p = "^" + p;
    if (random() % 5 == 0) p += "$";
    return p;
  };
  TCodeRegexSearch engine;
  engine.SetEncoding(TTextEncoding::Utf8());
  // Case-sensitive, because std::regex here is built without icase.
  engine.SetCaseSensitive(true);
  for (int round = 0; round < 300; ++round) {
    const std::string p = pattern();
    const std::regex expected(p, std::regex::ECMAScript);
    engine.SetSearchText(p);
    for (int k = 0; k < 10; ++k) {
      std::string line;
      for (int n = int(random() % 24); n > 0; --n) line += pick("aabbc1 2_");
      std::vector<std::pair<std::ptrdiff_t, std::ptrdiff_t>> want, got;
      // Walks the line as the engine does: after a match the next start is its end, or one further
      // after an empty match. match_prev_avail lets ^ and \b see the character before start.
      // Positions are stored 1-based (from + 1).
      for (std::size_t start = 0; start <= line.size();) {
        std::smatch m;
        const auto flags = start > 0 ? std::regex_constants::match_prev_avail : std::regex_constants::match_default;
        if (!std::regex_search(line.cbegin() + std::ptrdiff_t(start), line.cend(), m, expected, flags)) break;
        const auto from = std::size_t(m.position(0)) + start;
        want.emplace_back(std::ptrdiff_t(from + 1), m.length(0));
        start = m.length(0) > 0 ? from + std::size_t(m.length(0)) : from + 1;
      }
      // FindAllIn returns the match count, and MatchAt and MatchLengthAt give each match's 1-based
      // start and length for comparison with the std::regex walk.
      const std::ptrdiff_t count = engine.FindAllIn(line);
      for (std::ptrdiff_t i = 0; i < count; ++i) got.emplace_back(engine.MatchAt(i), engine.MatchLengthAt(i));
      ASSERT_EQ(got, want) << "pattern " << p << " line \"" << line << "\"";
    }
  }
}

}  // namespace
}  // namespace velmora
