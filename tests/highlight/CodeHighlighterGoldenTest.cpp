// Each sample under examples/ against its expected token stream, compared in
// full. VELMORA_REGEN_GOLDEN=1 rewrites the expected files instead
// (scripts/regen-highlight-golden); review the diff before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "GoldenSamples.h"
#include "TestHighlighters.h"
#include "TokenDump.h"

namespace velmora::test {
namespace {

std::string ExpectedText(const TGoldenSample& sample) {
  auto hl = MakeHighlighter(sample.Key);
  std::string out;
  for (const TScannedLine& line : ScanText(*hl, SplitLines(ReadSample(sample.File))))
    out += Dump(line, true) + "\n";
  return out;
}

TEST(CodeHighlighterGoldenTest, SamplesGiveTheirExpectedTokens) {
  const char* regen = std::getenv("VELMORA_REGEN_GOLDEN");
  for (const TGoldenSample& sample : GoldenSamples()) {
    SCOPED_TRACE(sample.File);
    const std::string actual = ExpectedText(sample);
    const std::string expectedFile = sample.File + ".tokens";
    if (regen && *regen == '1') {
      std::ofstream(ExamplesDir() + "/" + expectedFile, std::ios::binary) << actual;
      continue;
    }
    const std::vector<std::string> expected = SplitLines(ReadSample(expectedFile));
    const std::vector<std::string> got = SplitLines(actual);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i)
      EXPECT_EQ(got[i], expected[i]) << "line " << i + 1;
  }
}

}  // namespace
}  // namespace velmora::test
