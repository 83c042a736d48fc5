// Where printed lines break: word wrap, the fallback sets, hard cuts and tabs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/PrintLineWrapper.h"
#include "PrintTestSupport.h"

namespace velmora {
namespace {

// The printed lines of a source line, tabs expanded.
std::vector<std::string> Pieces(const std::string& line, int maxChars, int tabWidth = 8) {
  const TCodePageDecoder decoder(Windows1252());
  const TPrintLineWrapper wrapper(decoder, tabWidth, maxChars, true);
  const std::string expanded = test::ExpandTabs(line, tabWidth);
  std::vector<std::string> out;
  TPrintPos pos{};
  do {
    const TPrintPos next = wrapper.NextLineStart(line, pos);
    out.push_back(expanded.substr(std::size_t(pos.Col), std::size_t(next.Col - pos.Col)));
    pos = next;
  } while (pos.Byte < line.size());
  EXPECT_EQ(int(out.size()), wrapper.CountPrintedLines(line)) << line;
  return out;
}

TEST(PrintLineWrapperTest, BreakPositions) {
  struct TCase {
    std::string Line;
    int Max;
    std::vector<std::string> Expected;
  };
  const std::string x300(300, 'x');
  const std::vector<TCase> cases = {
      {"", 10, {""}},
      {"short", 10, {"short"}},
      {"exactly10!", 10, {"exactly10!"}},
      {x300, 80, {x300.substr(0, 80), x300.substr(80, 80), x300.substr(160, 80), x300.substr(240)}},
      {"aaa bbb ccc", 8, {"aaa bbb ", "ccc"}},
      {"aaa,bbb-ccc ddd", 9, {"aaa,bbb-", "ccc ddd"}},
      // Blanks and commas win over full stops, which win over a hard cut.
      {"ab.cd efgh.ij", 9, {"ab.cd ", "efgh.ij"}},
      {"aaaa.bbbb;cccc", 6, {"aaaa.", "bbbb;", "cccc"}},
      {"f(a)g(b)h", 5, {"f(a)", "g(b)h"}},
      // A stretch without any break character is cut hard.
      {"abcdefghij klm", 4, {"abcd", "efgh", "ij ", "klm"}},
      // Tabs count up to their stop; one split by the margin goes on in the next line.
      {"a\tb", 9, {"a       b"}},
      {"a\tb", 8, {"a       ", "b"}},
      {"abcdef\tgh", 7, {"abcdef ", " gh"}},
      {"\t\tx", 10, {"          ", "      x"}},
      // NUL and control bytes take one cell each and never break a line.
      {std::string("ab\0cd\x01" "ef", 8), 4, {std::string("ab\0c", 4), "d\x01" "ef"}},
  };
  for (const TCase& c : cases) EXPECT_EQ(Pieces(c.Line, c.Max), c.Expected) << c.Line;
}

TEST(PrintLineWrapperTest, TabWidthOneOrLessMakesOneBlank) {
  EXPECT_EQ(Pieces("a\tb\tc", 10, 1), std::vector<std::string>{"a b c"});
  EXPECT_EQ(Pieces("a\tb", 10, 0), std::vector<std::string>{"a b"});
}

TEST(PrintLineWrapperTest, UnwrappedLinesAreOnePrintedLine) {
  const TCodePageDecoder decoder(Windows1252());
  const TPrintLineWrapper wrapper(decoder, 8, 5, false);
  EXPECT_EQ(wrapper.CountPrintedLines(std::string(100, 'x')), 1);
  EXPECT_EQ(wrapper.CutAfter(std::string(100, 'x'), {}, 5), (TPrintPos{5, 5}));
}

// UTF-8 lines: wide characters take two cells and never straddle the margin,
// combining marks none; a wide character alone wider than a line still prints.
TEST(PrintLineWrapperTest, WideCharactersKeepTwoCells) {
  const TUtf8Decoder decoder;
  struct TCase {
    std::string Line;
    int MaxChars;
    std::vector<std::string> Pieces;  // the bytes of each printed line
    std::vector<int> EndCols;
  };
  const std::string wide = "\xE6\x97\xA5";       // two cells
  const std::string ae = "a\xCC\x88";            // a and a combining diaeresis: one cell
  const TCase cases[] = {
      {wide + wide + wide, 4, {wide + wide, wide}, {4, 6}},
      {"ab" + wide, 3, {"ab", wide}, {2, 4}},
      {wide + "x", 1, {wide, "x"}, {2, 3}},
      {ae + ae + ae + "b", 4, {ae + ae + ae + "b"}, {4}},
  };
  for (const TCase& c : cases) {
    const TPrintLineWrapper wrapper(decoder, 8, c.MaxChars, true);
    std::vector<std::string> pieces;
    std::vector<int> ends;
    TPrintPos pos{};
    do {
      const TPrintPos next = wrapper.NextLineStart(c.Line, pos);
      pieces.push_back(c.Line.substr(pos.Byte, next.Byte - pos.Byte));
      ends.push_back(next.Col);
      pos = next;
    } while (pos.Byte < c.Line.size());
    EXPECT_EQ(pieces, c.Pieces) << c.Line;
    EXPECT_EQ(ends, c.EndCols) << c.Line;
  }
  // Shift-JIS: a pair is one wide character over its two bytes.
  const TCodePage shiftJis("CP932");
  const TCodePageDecoder pairs(shiftJis);
  const std::string day = "\x93\xFA";
  const TPrintLineWrapper sjis(pairs, 8, 3, true);
  EXPECT_EQ(sjis.NextLineStart("ab" + day + day, {}), (TPrintPos{2, 2}));
  EXPECT_EQ(sjis.NextLineStart("ab" + day + day, {2, 2}), (TPrintPos{4, 4}));
  EXPECT_EQ(sjis.CountPrintedLines("ab" + day + day), 3);
  // Cut at the margin without wrapping, a wide character that does not fit stays off.
  const TPrintLineWrapper unwrapped(decoder, 8, 3, false);
  EXPECT_EQ(unwrapped.CutAfter("ab" + wide, {}, 3), (TPrintPos{2, 2}));
}

}  // namespace
}  // namespace velmora
