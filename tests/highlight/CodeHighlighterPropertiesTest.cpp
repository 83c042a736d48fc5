// Contract properties over the golden samples and generated text: no byte lost
// or doubled, rescanning from any stored range matches the full scan, and a
// trailing CR only adds a whitespace token.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "GoldenSamples.h"
#include "TestHighlighters.h"
#include "TokenDump.h"

namespace velmora::test {
namespace {

// Fragments that open, close and nest every construct the highlighters know,
// plus bytes that must never be lost (NUL, CR, LF, high bytes).
std::vector<std::string> GeneratedLines(unsigned seed, int count) {
  // Built once and shared by all calls; "|" is listed twice, so it is drawn about twice as often
  // as each other fragment.
  static const std::vector<std::string> fragments = {
      "begin", "end", "asm", "__asm", "_asm", "property", "read", "implements", "int",
      "x1", "_y", "Doof", "hallo", ";", ":", "=", "==", "{", "}", "(*", "*)", "(*)", "(.",
      ".)", "/*", "*/", "/*/", "//", "/", "*", "(", ")", "[", "]", "#", "#13", "#define",
      "$", "$1F", "0x1F", "1..9", "1.5e+3", "1'0", ".5", "'", "''", "\"", "\\", "\\\"",
      "L\"", "u8'", "@", "|", "&&", "->*", "<=>", "<<=", " ", "  ", "\t", "\r", "\n",
      "\r\n", std::string(1, '\0'), "\x80", "\xE9", "\x7F", "\x01", "é",
      // Openers and closers of the shell, build-file, markup and data languages.
      "<<EOF", "EOF", "<<-'X'", "\tX", "$(", "${", "$'", "`", "```", "~~~", "|", ">-", "---", "- ", ": ",
      "#[", "r#\"", "\"#", "r##\"", "'a", "[==[", "]==]", "<![CDATA[", "]]>", "<?", "?>", "<!--", "-->",
      "@@ -1,3 +1,2 @@", "\tcc", "define", "endef", "**", "_", "[x](y)"};
  // Seeded from the argument, so the same seed gives the same lines on every run and a failing
  // line can be reproduced.
  std::mt19937 rng(seed);
  // From 0 to 14 fragments per line, so empty lines occur, about one line in fifteen.
  std::uniform_int_distribution<int> length(0, 14);
  std::uniform_int_distribution<std::size_t> pick(0, fragments.size() - 1);
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) {
    std::string line;
    // Fragments join with nothing between them, so constructs form across the seams: "(*" followed
    // by ")" makes "(*)", and "\n" or "\r" can land in the middle of a single line.
    for (int n = length(rng); n > 0; --n) line += fragments[pick(rng)];
    lines.push_back(line);
  }
  return lines;
}

// One body of text for the property tests: Name only labels failures, Key chooses the highlighter
// through MakeHighlighter, and Lines are scanned in order as one document.
struct TCorpus {
  std::string Name;
  std::string Key;
  std::vector<std::string> Lines;
};

// Golden samples first, then 3000 generated lines per property key; seeds count up from 1 in
// PropertyKeys order, so inserting a key changes the generated text of every key after it.
std::vector<TCorpus> Corpora() {
  std::vector<TCorpus> corpora;
  for (const TGoldenSample& sample : GoldenSamples())
    corpora.push_back({sample.File, sample.Key, SplitLines(ReadSample(sample.File))});
  unsigned seed = 1;
  for (std::string_view key : PropertyKeys())
    corpora.push_back({"generated " + std::string(key), std::string(key), GeneratedLines(seed++, 3000)});
  return corpora;
}

// Laid end to end, a line's tokens must rebuild it exactly, with each token starting where the one
// before ended and none empty; "a/b" must give tokens at offsets 0, 1 and 2.
TEST(CodeHighlighterPropertiesTest, TokensCoverEveryByteOnce) {
  for (const TCorpus& corpus : Corpora()) {
    auto hl = MakeHighlighter(corpus.Key);
    const std::vector<TScannedLine> scanned = ScanText(*hl, corpus.Lines);
    for (std::size_t i = 0; i < scanned.size(); ++i) {
      SCOPED_TRACE(corpus.Name + " line " + std::to_string(i + 1) + ": " + Escape(corpus.Lines[i]));
      std::string joined;
      for (const TToken& token : scanned[i].Tokens) {
        EXPECT_EQ(token.Start, static_cast<int>(joined.size()));
        EXPECT_FALSE(token.Text.empty());
        joined += token.Text;
      }
      // Assert rather than expect, so the first broken line ends the test instead of cascading
      // through the rest of the corpus.
      ASSERT_EQ(joined, corpus.Lines[i]);
    }
  }
}

TEST(CodeHighlighterPropertiesTest, RescanFromStoredRangeMatchesFullScan) {
  for (const TCorpus& corpus : Corpora()) {
    auto hl = MakeHighlighter(corpus.Key);
    const std::vector<TScannedLine> full = ScanText(*hl, corpus.Lines);
    // The first line starts from state 0; every later line starts from the range the full scan
    // left after the line before it.
    std::vector<TCodeRangeState> startRange(full.size(), 0);
    for (std::size_t i = 1; i < full.size(); ++i) startRange[i] = full[i - 1].EndRange;

    // Random order, as an editor repaints and rescans lines here and there.
    std::vector<std::size_t> order(full.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Fixed seed, so the shuffled order, and any failure it exposes, repeats on each run.
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    for (std::size_t i : order) {
      SCOPED_TRACE(corpus.Name + " line " + std::to_string(i + 1) + ": " + Escape(corpus.Lines[i]));
      // Setting the range and reading it back must agree, and the rescan must then match the full
      // scan in tokens and end range; any scanner state kept outside the range value shows up here
      // as a difference.
      hl->SetRangeState(startRange[i]);
      ASSERT_EQ(hl->RangeState(), startRange[i]);
      ASSERT_EQ(ScanLine(*hl, corpus.Lines[i], static_cast<int>(i)), full[i]);
    }
  }
}

TEST(CodeHighlighterPropertiesTest, TrailingCarriageReturnOnlyAddsSpaceToken) {
  for (const TCorpus& corpus : Corpora()) {
    auto hl = MakeHighlighter(corpus.Key);
    const std::vector<TScannedLine> lf = ScanText(*hl, corpus.Lines);
    std::vector<std::string> crlfLines;
    // Each line gets one CR. The tokens and end range must equal the plain scan's plus one
    // whitespace token, so a CR after an open comment, string or here-document must still stand
    // alone, and must not merge into a trailing space token.
    for (const std::string& line : corpus.Lines) crlfLines.push_back(line + "\r");
    const std::vector<TScannedLine> crlf = ScanText(*hl, crlfLines);
    for (std::size_t i = 0; i < lf.size(); ++i) {
      SCOPED_TRACE(corpus.Name + " line " + std::to_string(i + 1) + ": " + Escape(corpus.Lines[i]));
      TScannedLine expected = lf[i];
      // The CR token starts at the plain line's length, e.g. at 3 for "abc".
      expected.Tokens.push_back(
          {hl->DefaultAttribute(arWhitespace)->Name(), "\r", static_cast<int>(corpus.Lines[i].size())});
      ASSERT_EQ(crlf[i], expected);
    }
  }
}

}  // namespace
}  // namespace velmora::test
