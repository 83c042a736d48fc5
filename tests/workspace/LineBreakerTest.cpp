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

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') {
      out.back() += text[i];
      continue;
    }
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    out.emplace_back();
  }
  return out;
}

// With the old breaks removed, every paragraph is broken on its own and only
// beside a blank: a kept break never gets a break put before it, and the
// result broken again stays as it is.
TEST(LineBreaker, ParagraphsBreakOnTheirOwnAndASecondRunChangesNothing) {
  const std::string words40 = [] {
    std::string s;
    for (int i = 0; i < 40; ++i) s += "Wort ";
    return s;
  }();
  const std::string sentence76 = std::string(75, 'x').replace(10, 1, " ") + ".";
  const std::string para39 = std::string(38, 'y').replace(20, 1, " ") + ".";
  std::string para137;
  while (para137.size() < 137) para137 += "abcdefg ";
  para137.resize(137);
  struct TCase {
    const char* Name;
    std::string Text;
    int Width;
    std::vector<std::string> Expected;  // the lines of the result
  } cases[] = {
      {"SentenceThenShortLines", sentence76 + "\r\n\r\nkurz\r\nauch kurz\r\n", 80,
       {sentence76, "", "kurz auch kurz", ""}},
      {"SecondParagraphFromItsOwnStart", para39 + "\r\n\r\n" + para137 + "\r\n", 80,
       {para39, "", para137.substr(0, 80), para137.substr(80), ""}},
      {"FortyWords", words40 + "\r\n\r\nEnde.\r\n", 80,
       {words40.substr(0, 80), words40.substr(80, 80), words40.substr(160), "", "Ende.", ""}},
      // Joined without a blank after it, a hyphen may end a line inside a word.
      {"HyphensAndBlanks", "ab Bindestrich-Wort-Ende xy\r\n", 10,
       {"ab ", "Bindestrich-", "Wort-Ende ", "xy", ""}},
      // Joining would put a blank after a comma inside a word: no break there.
      {"PunctuationOnlyBeforeABlank", "eins,zwei. drei\r\n", 10, {"eins,zwei.", " drei", ""}},
      {"ExactlyTheWidth", std::string(10, 'a') + "\r\n", 10, {std::string(10, 'a'), ""}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TLineBreakResult once = BreakTextLines(c.Text, c.Width, true);
    EXPECT_EQ(Lines(once.Text), c.Expected);
    // Again, as the command reads the broken text back from its lines.
    TCodeStringList lines;
    lines.SetText(once.Text);
    const TLineBreakResult twice = BreakBufferLines(lines, c.Width, true);
    EXPECT_EQ(Lines(twice.Text), Lines(lines.Text())) << "a second run changed the text";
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
