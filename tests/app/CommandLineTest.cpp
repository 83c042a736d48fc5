// Splitting command-line texts into arguments, and building texts that split
// back into the same arguments.
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace velmora {
namespace {

using TArgs = std::vector<std::string>;

struct TSplitCase {
  const char* Name;
  std::string Text;
  TArgs Expected;
};

void PrintTo(const TSplitCase& c, std::ostream* out) { *out << c.Name; }

class TSplitTest : public testing::TestWithParam<TSplitCase> {};

TEST_P(TSplitTest, GivesTheArguments) {
  EXPECT_EQ(SplitCommandLine(GetParam().Text), GetParam().Expected);
  EXPECT_EQ(CountParams(GetParam().Text), int(GetParam().Expected.size()) - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Rule, TSplitTest,
    testing::Values(
        TSplitCase{"Plain", "velmora a.txt b.txt", {"velmora", "a.txt", "b.txt"}},
        TSplitCase{"BlanksAndControlCharacters", "  velmora\t\x01 a.txt \r\n", {"velmora", "a.txt"}},
        TSplitCase{"QuotedBlanks", "velmora \"/home/u/a b.txt\" c", {"velmora", "/home/u/a b.txt", "c"}},
        TSplitCase{"QuotesInsideAnArgument", "velmora a\"b c\"d", {"velmora", "ab cd"}},
        TSplitCase{"EmptyPairSkipped", "velmora \"\" a", {"velmora", "a"}},
        TSplitCase{"UnterminatedQuoteRunsToTheEnd", "velmora \"a b", {"velmora", "a b"}},
        TSplitCase{"NoArguments", "velmora", {"velmora"}},
        TSplitCase{"EmptyText", "", {""}},
        TSplitCase{"Commands", "velmora p \"open:/t/a b.txt\" goto:12,5",
                   {"velmora", "p", "open:/t/a b.txt", "goto:12,5"}},
        TSplitCase{"Umlauts", "velmora /tmp/\xC3\xA4rger.txt", {"velmora", "/tmp/\xC3\xA4rger.txt"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(NextParam, CutsAnOverlongQuotedArgumentAndKeepsTheNext) {
  const std::string longArg(5000, 'x');
  const std::string text = "velmora \"" + longArg + "\" next";
  const TArgs args = SplitCommandLine(text);
  ASSERT_EQ(args.size(), 3u);
  EXPECT_EQ(args[1], std::string(kMaxParamLength, 'x'));
  EXPECT_EQ(args[2], "next");
}

TEST(NextParam, MovesThePositionBehindEachArgument) {
  const std::string text = "a  \"b c\"  d";
  std::size_t pos = 0;
  EXPECT_EQ(NextParam(text, pos), "a");
  EXPECT_EQ(NextParam(text, pos), "b c");
  EXPECT_EQ(NextParam(text, pos), "d");
  EXPECT_EQ(NextParam(text, pos), "");
  EXPECT_EQ(pos, text.size());
}

TEST(GetParam, CountsFromTheProgramPathAndIsEmptyBeyond) {
  const std::string text = "velmora p close";
  EXPECT_EQ(GetParam(text, 0), "velmora");
  EXPECT_EQ(GetParam(text, 2), "close");
  EXPECT_EQ(GetParam(text, 3), "");
  EXPECT_EQ(ListItemOrEmpty({"a", "b"}, 1), "b");
  EXPECT_EQ(ListItemOrEmpty({"a", "b"}, 2), "");
  EXPECT_EQ(ListItemOrEmpty({"a", "b"}, -1), "");
}

TEST(BuildCommandLine, SplitsBackIntoTheSameArguments) {
  const std::vector<TArgs> cases = {
      {"/usr/bin/velmora"},
      {"velmora", "/home/u/Eigene Dateien/brief.txt", "b.txt"},
      {"velmora", "p", "open:/t/a b.txt", "goto: 1 2 , 3"},
      {"velmora", "tab\there", "new\nline"},
  };
  for (const TArgs& args : cases) EXPECT_EQ(SplitCommandLine(BuildCommandLine(args)), args);
  EXPECT_EQ(BuildCommandLine({"velmora", "a b"}), "velmora \"a b\"");
}

}  // namespace
}  // namespace velmora
