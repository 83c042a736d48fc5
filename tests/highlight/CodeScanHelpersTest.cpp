// The runs, value tables and lookups the language highlighters share: each is
// checked on its own so that a fault shows here before it blurs a golden file.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "highlight/CodeHighlighterHashEntries.h"
#include "highlight/CodeOperatorTable.h"
#include "highlight/CodeScanHighlighter.h"
#include "highlight/CodeSortedKeywords.h"

namespace velmora {
namespace {

// Runs one scan step on a line; the token is what the step took.
class TScanProbe final : public TCodeScanHighlighter {
 public:
  using TCodeScanHighlighter::DecimalNumberRun;
  using TCodeScanHighlighter::DigitRun;
  using TCodeScanHighlighter::DottedWordAt;
  using TCodeScanHighlighter::ExponentRun;
  using TCodeScanHighlighter::HexPrefixRun;
  using TCodeScanHighlighter::RunPast;
  using TCodeScanHighlighter::RunPastPair;
  using TCodeScanHighlighter::RunToLineEnd;

  // The step is stored here and runs only on the first NextToken call.
  explicit TScanProbe(std::function<void(TScanProbe&)> step) : Step_(std::move(step)) {}

  std::string LanguageName() const override { return "Probe"; }
  TCodeHighlighterAttributes* DefaultAttribute(int) const override { return nullptr; }
  // The token start is first moved to the current run position, and then the step advances the
  // run. The token is thus exactly what the step consumed. std::exchange clears Step_ before
  // calling it, so any later NextToken call runs nothing.
  void NextToken() override {
    TokenPos_ = Run_;
    if (Step_) std::exchange(Step_, nullptr)(*this);
  }
  bool AtLineEnd() const override { return true; }
  TCodeHighlighterAttributes* TokenAttribute() const override { return nullptr; }
  int TokenKind() const override { return 0; }

 private:
  std::function<void(TScanProbe&)> Step_;
};

// The returned text is the probe's token after StartLine, that is, the span the single step
// covered.
std::string Scan(std::string_view line, std::function<void(TScanProbe&)> step) {
  TScanProbe probe(std::move(step));
  probe.StartLine(line, 0);
  return std::string(probe.TokenView());
}

TEST(CodeScanHelpersTest, RunsStopWhereTheirConstructEnds) {
  struct TCase {
    const char* Name;
    std::string_view Line;
    std::function<void(TScanProbe&)> Step;
    std::string Token;
  };
  auto toEnd = [](TScanProbe& p) { p.RunToLineEnd(); };
  auto pastQuote = [](TScanProbe& p) { p.RunPast('"'); };
  auto number = [](TScanProbe& p) { p.DecimalNumberRun(); };
  auto hex = [](TScanProbe& p) { p.HexPrefixRun(); };
  // The numeric cases show these rules: a dot is taken only when a digit follows ("1.e5" and
  // "1..2" give "1"). An exponent without digits is dropped ("7e+" gives "7"). A hex prefix with
  // no hex digit takes nothing at all ("0xg" gives "").
  const std::vector<TCase> cases = {
      {"line end before CR LF", "ab c\r\n", toEnd, "ab c"},
      {"line end at an embedded NUL", std::string_view("ab\0cd", 5), toEnd, "ab"},
      {"closing quote taken", "ab\"cd", pastQuote, "ab\""},
      {"missing quote: to the line end", "abc\n", pastQuote, "abc"},
      {"fraction and signed exponent", "12.5e-3x", number, "12.5e-3"},
      {"dot without digit is left", "1.e5", number, "1"},
      {"range dots are left", "1..2", number, "1"},
      {"exponent without digit is left", "7e+", number, "7"},
      {"upper-case exponent", "3E7;", number, "3E7"},
      {"other exponent letter", "2D+4",
       [](TScanProbe& p) {
         // The digits are taken first, then ExponentRun('d') accepts "D" as the exponent letter as
         // well, so "2D+4" is read whole.
         p.DigitRun();
         p.ExponentRun('d');
       },
       "2D+4"},
      {"hex prefix with digits", "0x1Fg", hex, "0x1F"},
      {"upper-case hex prefix", "0XaB", hex, "0XaB"},
      {"hex prefix without digits", "0xg", hex, ""},
  };
  for (const TCase& c : cases) EXPECT_EQ(Scan(c.Line, c.Step), c.Token) << c.Name;
}

TEST(CodeScanHelpersTest, PairRunTellsWhetherTheConstructClosed) {
  bool closed = false;
  // When the closing pair is found, RunPastPair includes it and returns true. Otherwise it stops
  // before the line break and returns false.
  EXPECT_EQ(Scan("a*b*/c", [&](TScanProbe& p) { closed = p.RunPastPair('*', '/'); }), "a*b*/");
  EXPECT_TRUE(closed);
  EXPECT_EQ(Scan("a*b*\n", [&](TScanProbe& p) { closed = p.RunPastPair('*', '/'); }), "a*b*");
  EXPECT_FALSE(closed);
}

TEST(CodeScanHelpersTest, DottedWordNeedsLettersBetweenTwoDots) {
  std::string word;
  auto dotted = [&](std::string_view line) {
    // Reads the word between the dot at index 0 and the next dot. A digit in the word, an empty
    // word or a missing second dot all give "".
    Scan(line, [&](TScanProbe& p) { word = std::string(p.DottedWordAt(0)); });
    return word;
  };
  EXPECT_EQ(dotted(".and.x"), "and");
  EXPECT_EQ(dotted(".T."), "T");
  EXPECT_EQ(dotted("..x"), "");
  EXPECT_EQ(dotted(".a1."), "");
  EXPECT_EQ(dotted(".end"), "");
}

TEST(CodeScanHelpersTest, ValueTablesAndMappedComparison) {
  constexpr TCodeCharValues upper = UpperCaseValues(StandardIdentTable());
  EXPECT_TRUE(MapsTo("Null", "NULL", upper));
  EXPECT_FALSE(MapsTo("Nul", "NULL", upper));
  EXPECT_FALSE(MapsTo("N-LL", "N-LL", upper)) << "characters outside the set map to 0";
  EXPECT_TRUE(MapsToAny("or", {"AND", "OR"}, upper));
  // An empty token matches no listed word.
  EXPECT_FALSE(MapsToAny("", {"AND", "OR"}, upper));

  constexpr TCodeCharValues ident = CaseFoldedIdentValues("_$");
  // Letters fold to one value, 1..26, and digits follow at 27..36. The extra characters come next
  // in the order given ('_' 37, '$' 38), and anything else maps to 0.
  EXPECT_EQ(ident['a'], ident['A']);
  EXPECT_EQ(ident['z'], 26);
  EXPECT_EQ(ident['0'], 27);
  EXPECT_EQ(ident['9'], 36);
  EXPECT_EQ(ident['_'], 37);
  EXPECT_EQ(ident['$'], 38);
  EXPECT_EQ(ident['-'], 0);
  EXPECT_EQ(CaseFoldedLetterValues(2)['b'], 3);
}

TEST(CodeScanHelpersTest, WordsAddedBySumAreFoundIgnoringCase) {
  static const char* const kWords[] = {"BEGIN", "END", "IF"};
  constexpr TCodeCharValues values = UpperCaseValues(StandardIdentTable());
  constexpr int kBuckets = 31;
  TCodeHashEntryList list;
  // Each word is stored with the value 7 under the bucket given by its value sum modulo 31. Find
  // then takes that same bucket, the token, the value table and -1 as its not-found result.
  AddWordsBySum(list, kWords, 7, values, kBuckets);
  for (std::string_view token : {"begin", "End", "IF"})
    EXPECT_EQ(list.Find(ValueSum(token, values) % kBuckets, token, values, -1), 7) << token;
  // "ends" is not listed, so Find falls back to -1 instead of matching "END".
  EXPECT_EQ(list.Find(ValueSum("ends", values) % kBuckets, "ends", values, -1), -1);
}

TEST(CodeScanHelpersTest, OperatorLengthPrefersTheListedOperator) {
  static constexpr std::string_view kOperators[] = {"<=>", "<=", "->", "**"};
  constexpr TCodeOperatorTable table = MakeOperatorTable(kOperators);
  struct TCase {
    const char* Text;
    int Length;
  };
  // The longest listed operator at the start of the text wins, otherwise the length is 1. For
  // example, "<=>1" gives 3 and "<=1" gives 2. "<1", "-=" and "=>" give 1, since "<", "-=" and
  // "=>" are not listed. A lone "*" gives 1 while "**" gives 2.
  for (const TCase& c : {TCase{"<=>1", 3}, TCase{"<=1", 2}, TCase{"<1", 1}, TCase{"->x", 2},
                         TCase{"-=", 1}, TCase{"*", 1}, TCase{"**", 2}, TCase{"=>", 1}})
    EXPECT_EQ(OperatorLength(table, c.Text), c.Length) << c.Text;
}

TEST(CodeScanHelpersTest, SortedKeywordsAreUniqueAndFoundIgnoringCase) {
  TStringList list;
  list.Add("OLD");
  // SetSortedKeywords replaces the list's contents (so "OLD" goes), keeps each word once and sorts
  // them.
  SetSortedKeywords(list, {"WHILE", "END", "BEGIN", "END"});
  EXPECT_EQ(list.Strings(), (std::vector<std::string>{"BEGIN", "END", "WHILE"}));
  for (std::string_view word : {"begin", "End", "WHILE"}) EXPECT_TRUE(SortedKeywordsHave(list, word)) << word;
  // The empty word, a prefix, a longer word, the replaced "OLD" and words before and after every
  // entry are all reported missing.
  for (std::string_view word : {"", "BEGI", "ENDS", "OLD", "A", "Z"})
    EXPECT_FALSE(SortedKeywordsHave(list, word)) << word;
}

}  // namespace
}  // namespace velmora
