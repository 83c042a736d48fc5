// Snippet tables and sample contract checks shared by the language highlighter tests.
#include "LanguageChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>

#include "GoldenSamples.h"
#include "TokenDump.h"

namespace velmora::test {

// Each snippet gets a fresh highlighter from the factory, so state left by one snippet never
// carries into the next. Within a snippet, lines are scanned in order, so each line starts from
// the previous line's end range. Expected and Ranges need at least as many entries as Lines, or
// at() throws.
void ExpectSnippets(const THighlighterFactory& make,
                    const std::vector<TLineSnippet>& snippets) {
  for (const TLineSnippet& snippet : snippets) {
    auto hl = make();
    hl->ResetRangeState();
    for (std::size_t i = 0; i < snippet.Lines.size(); ++i) {
      // Built piecewise: "\"" + text trips a false -Wrestrict in g++ 12.
      std::string trace = Escape(snippet.Lines[i]);
      trace.insert(trace.begin(), '"');
      trace += '"';
      SCOPED_TRACE(trace);
      const TScannedLine line = ScanLine(*hl, snippet.Lines[i], static_cast<int>(i));
      EXPECT_EQ(Dump(line, false), snippet.Expected.at(i));
      EXPECT_EQ(line.EndRange, snippet.Ranges.at(i));
    }
  }
}

namespace {

// Dumps every scanned line with its end range, one per text line, and compares the result line by
// line with examples/<sample>.tokens. Checking the counts first reports a truncated or padded
// golden file once, instead of one mismatch for every shifted line.
void ExpectGolden(const std::string& sampleFile, const std::vector<TScannedLine>& scanned) {
  std::string actual;
  for (const TScannedLine& line : scanned) actual += Dump(line, true) + "\n";
  const char* regen = std::getenv("VELMORA_REGEN_GOLDEN");
  // Only a value starting with '1' regenerates; an unset variable or any other value compares. A
  // regenerating run writes the file and returns without checking anything.
  if (regen && *regen == '1') {
    std::ofstream(ExamplesDir() + "/" + sampleFile + ".tokens", std::ios::binary) << actual;
    return;
  }
  // SplitLines drops the empty piece after the final LF, so both sides hold one entry per scanned
  // line: "a\nb\n" splits to {"a", "b"}.
  const std::vector<std::string> expected = SplitLines(ReadSample(sampleFile + ".tokens"));
  const std::vector<std::string> got = SplitLines(actual);
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], expected[i]) << "line " << i + 1;
}

// Runs three checks on one highlighter. The tokens must tile each line, each line rescanned alone
// from its recorded start range must match the full scan, and a CR appended to every line must add
// exactly one trailing token.
void ExpectContract(const THighlighterFactory& make, const std::string& name,
                    const std::vector<std::string>& lines, const TWhitespaceName& whitespace) {
  auto hl = make();
  const std::vector<TScannedLine> full = ScanText(*hl, lines);
  std::vector<TCodeRangeState> startRange(full.size());
  hl->ResetRangeState();
  if (!full.empty()) startRange[0] = hl->RangeState();
  // Line i starts in the range the full scan left at the end of line i - 1.
  for (std::size_t i = 1; i < full.size(); ++i) startRange[i] = full[i - 1].EndRange;

  for (std::size_t i = 0; i < full.size(); ++i) {
    SCOPED_TRACE(name + " line " + std::to_string(i + 1) + ": " + Escape(lines[i]));
    std::string joined;
    for (const TToken& token : full[i].Tokens) {
      // Each Start must equal the byte count of the tokens before it, so tokens neither overlap
      // nor leave gaps. Together with the join check below, this puts every byte in exactly one
      // token.
      EXPECT_EQ(token.Start, static_cast<int>(joined.size()));
      EXPECT_FALSE(token.Text.empty());
      joined += token.Text;
    }
    ASSERT_EQ(joined, lines[i]);
  }

  std::vector<std::size_t> order(full.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // A fixed-seed shuffle rescans lines out of order, so a rescan cannot lean on state left by the
  // line before it; seed 11 gives the same order on every run.
  std::shuffle(order.begin(), order.end(), std::mt19937(11));
  for (std::size_t i : order) {
    SCOPED_TRACE(name + " rescan of line " + std::to_string(i + 1) + ": " + Escape(lines[i]));
    hl->SetRangeState(startRange[i]);
    ASSERT_EQ(hl->RangeState(), startRange[i]);
    ASSERT_EQ(ScanLine(*hl, lines[i], static_cast<int>(i)), full[i]);
  }

  std::vector<std::string> crLines;
  for (const std::string& line : lines) crLines.push_back(line + "\r");
  // ScanText resets the range first, so the CR pass starts where the plain pass did.
  const std::vector<TScannedLine> cr = ScanText(*hl, crLines);
  for (std::size_t i = 0; i < full.size(); ++i) {
    SCOPED_TRACE(name + " line " + std::to_string(i + 1) + " with CR: " + Escape(lines[i]));
    TScannedLine expected = full[i];
    // The CR is expected as one extra token at the old line end, e.g. at Start 2 for "ab". Its
    // attribute name comes from the caller for the line's start range. The end range must also
    // match the plain scan, because the whole TScannedLine is compared.
    expected.Tokens.push_back({whitespace(startRange[i]), "\r", static_cast<int>(lines[i].size())});
    ASSERT_EQ(cr[i], expected);
  }
}

// Each line joins 0 to 12 fragments picked uniformly with replacement, and the fixed seed repeats
// the same lines on every run. fragments needs at least one entry for pick's bounds to hold.
std::vector<std::string> GeneratedLines(const std::vector<std::string>& fragments, unsigned seed,
                                        int count) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> length(0, 12);
  std::uniform_int_distribution<std::size_t> pick(0, fragments.size() - 1);
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) {
    std::string line;
    for (int n = length(rng); n > 0; --n) line += fragments[pick(rng)];
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

void ExpectSampleContract(const THighlighterFactory& make, const std::string& sampleFile,
                          const TWhitespaceName& whitespace,
                          const std::vector<std::string>& fragments) {
  const std::vector<std::string> lines = SplitLines(ReadSample(sampleFile));
  {
    SCOPED_TRACE(sampleFile);
    // The golden scan uses its own highlighter, apart from the one ExpectContract builds.
    auto hl = make();
    ExpectGolden(sampleFile, ScanText(*hl, lines));
  }
  ExpectContract(make, sampleFile, lines, whitespace);
  // Bytes that must never be lost, whatever the language.
  std::vector<std::string> all = fragments;
  for (const char* extra : {" ", "\t", "\r", "\n", "\r\n", "\x80", "\xE9", "\x7F", "\x01"})
    all.emplace_back(extra);
  // The NUL fragment is built from a count, because a "\0" literal would convert to an empty
  // string.
  all.emplace_back(1, '\0');
  // Uses 3000 lines from seed 5, so even rare fragments, line breaks and stray bytes appear
  // mid-line many times.
  ExpectContract(make, "generated " + sampleFile, GeneratedLines(all, 5, 3000), whitespace);
}

}  // namespace velmora::test
