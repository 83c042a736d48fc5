// Breaking a text into runs no longer than a width.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/CodeTextBuffer.h"
#include "workspace/LineBreaker.h"

namespace velmora {
namespace {

TEST(LineBreaker, BreaksAfterTheLastBreakCharacterOfEachRun) {
  struct TCase {
    std::string Text;
    int Width;
    bool DeleteOld;
    std::string Expected;
    bool Changed;
  } cases[] = {
      {"short", 10, false, "short", false},
      {"aaaa bbbb cccc dddd", 10, false, "aaaa bbbb \rcccc dddd", true},
      // A word longer than the width stays whole; the work ends.
      {"abc " + std::string(20, 'x'), 10, false, "abc \r" + std::string(20, 'x'), true},
      {std::string(25, 'x') + " tail", 10, false, std::string(25, 'x') + " \rtail", true},
      // Old breaks count as characters when they stay ...
      {"aaa\r\nbbb ccc", 8, false, "aaa\r\nbbb \rccc", true},
      // ... and vanish first when asked: a space between words, none beside
      // a blank; a lone LF and the breaks around an empty line stay.
      {"aaa\r\nbbb\rccc\nddd", 100, true, "aaa bbb ccc\nddd", true},
      {"line\r\nit", 100, true, "line it", true},
      {"a \r\nb\r\n\tc", 100, true, "a b\tc", true},
      {"a\r\n\r\nb\r\n", 100, true, "a\r\n\r\nb\r\n", false},
      {"one two\r\nthree four", 8, true, "one two \rthree \rfour", true},
      {"a-b/c;d", 3, false, "a-\rb/\rc;d", true},
      // A run of exactly one more than the width is left as it is.
      {"abc d", 4, false, "abc d", false},
      {"abc de", 4, false, "abc \rde", true},
  };
  for (const auto& c : cases) {
    TLineBreakResult r = BreakTextLines(c.Text, c.Width, c.DeleteOld);
    EXPECT_EQ(r.Text, c.Expected) << testing::PrintToString(c.Text);
    EXPECT_EQ(r.Changed, c.Changed) << testing::PrintToString(c.Text);
  }
}

// Built from a buffer's lines, the result is what the lines' CR LF text gives.
TEST(LineBreaker, BufferLinesBreakAsTheirText) {
  const std::vector<std::vector<std::string>> texts = {
      {},
      {"one two", "three four", "", "five", "six seven eight"},
      {"a ", "b", "\tc", "", "", "d"},
      {"", "x"},
      {"lone\rcr inside", "next line"},  // a break character in a line: the general way
  };
  for (const auto& text : texts) {
    TCodeStringList lines;
    for (const std::string& line : text) lines.Add(line);
    for (const bool deleteOld : {true, false}) {
      const TLineBreakResult expected = BreakTextLines(lines.Text(), 8, deleteOld);
      const TLineBreakResult got = BreakBufferLines(lines, 8, deleteOld);
      EXPECT_EQ(got.Text, expected.Text) << testing::PrintToString(text);
      EXPECT_EQ(got.Changed, expected.Changed) << testing::PrintToString(text);
    }
  }
}

}  // namespace
}  // namespace velmora
