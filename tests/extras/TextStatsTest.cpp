// The five counts of the statistics window, taken line by line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extras/TextStats.h"

namespace velmora::test {
namespace {

struct TStatsCase {
  const char* Name;
  std::vector<std::string> Lines;
  TCharUnit Unit;
  // Label order: total, text, line breaks, tabs, spaces.
  std::int64_t Chars, TextChars, Linebreaks, Tabs, Spaces;
  bool FinalBreak = true;  // the last line is followed by a break
};

// A line break counts once, whether the file has LF, CR LF or CR.
TEST(TextStatsTest, CountsInLabelOrder) {
  const TStatsCase cases[] = {
      {"two lines, one tab", {"ab", "\tc"}, TCharUnit::cuByte, 6, 3, 2, 1, 0},
      {"no final break", {"ab", "\tc"}, TCharUnit::cuByte, 5, 3, 1, 1, 0, false},
      {"Windows-1252 umlauts", {"\xE4\xF6 \xFC\t\xDF"}, TCharUnit::cuByte, 7, 5, 1, 1, 1},
      {"no-break space is text", {"a\xA0" "b"}, TCharUnit::cuByte, 4, 3, 1, 0, 0},
      {"NUL counts", {std::string("a\0b", 3)}, TCharUnit::cuByte, 4, 3, 1, 0, 0},
      {"empty document", {}, TCharUnit::cuByte, 0, 0, 0, 0, 0},
      {"one empty line", {""}, TCharUnit::cuByte, 1, 0, 1, 0, 0},
      {"UTF-8 umlauts are one each", {"\xC3\xA4\xC3\xB6 \xE2\x82\xAC\t"}, TCharUnit::cuUtf8, 6, 4, 1, 1, 1},
      {"the same bytes counted as bytes", {"\xC3\xA4\xC3\xB6 \xE2\x82\xAC\t"}, TCharUnit::cuByte, 10, 8, 1, 1, 1},
  };
  for (const TStatsCase& c : cases) {
    TTextStatsCounter counter(c.Unit);
    for (std::size_t i = 0; i < c.Lines.size(); ++i)
      counter.AddLine(c.Lines[i], i + 1 < c.Lines.size() || c.FinalBreak);
    const TTextStats s = counter.Result();
    EXPECT_EQ((std::vector<std::int64_t>{s.Chars, s.TextChars, s.Linebreaks, s.Tabs, s.Spaces}),
              (std::vector<std::int64_t>{c.Chars, c.TextChars, c.Linebreaks, c.Tabs, c.Spaces}))
        << c.Name;
  }
}

TEST(TextStatsTest, Utf8CountsSequencesNotBytes) {
  EXPECT_EQ(CountCharacters("\xC3\xA4", TCharUnit::cuUtf8), 1);
  EXPECT_EQ(CountCharacters("\xF0\x9F\x98\x80x", TCharUnit::cuUtf8), 2);
  EXPECT_EQ(CountCharacters("\xC3\xA4", TCharUnit::cuByte), 2);
}

}  // namespace
}  // namespace velmora::test
