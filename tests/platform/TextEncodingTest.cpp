// Document encodings: detection, decoding for display, encoding of input,
// character steps and cells.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/TextEncoding.h"
#include "platform/UnicodeText.h"

namespace velmora {
namespace {

const TTextEncoding kUtf8 = TTextEncoding::Utf8();
const TTextEncoding kAnsi = TTextEncoding::CodePage();

TEST(TextEncoding, DetectsTheEncodingOfFileBytes) {
  struct Case {
    const char* Name;
    std::string Bytes;
    TTextEncoding ForAscii;
    std::string Expected;  // DisplayName
  };
  const Case cases[] = {
      {"umlauts", "Gr\xC3\xBC\xC3\x9F" "e\n", kAnsi, "UTF-8"},
      {"emoji and CJK", "\xF0\x9F\x98\x80 \xE6\x97\xA5\xE6\x9C\xAC", kAnsi, "UTF-8"},
      {"byte-order mark", "\xEF\xBB\xBFplain", kAnsi, "UTF-8 BOM"},
      {"Windows-1252", "Gr\xFC\xDF" "e\n", kUtf8, "ANSI"},
      {"pure ASCII, UTF-8 default", "plain\n", kUtf8, "UTF-8"},
      {"pure ASCII, ANSI default", "plain\n", kAnsi, "ANSI"},
      {"empty", "", kAnsi, "ANSI"},
      {"valid then one bad byte", "\xC3\xBC and \xFC", kUtf8, "ANSI"},
      {"sequence cut at the end", "ab\xE2\x82", kUtf8, "ANSI"},
      {"overlong slash", "\xC0\xAF", kUtf8, "ANSI"},
      {"surrogate half", "\xED\xA0\x80", kUtf8, "ANSI"},
      {"NUL bytes are ASCII", std::string("a\0b", 3), kUtf8, "UTF-8"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DetectEncoding(c.Bytes, c.ForAscii).DisplayName(), c.Expected) << c.Name;
}

TEST(TextEncoding, DecodesForDisplayAndShowsInvalidBytesAsReplacements) {
  EXPECT_EQ(kUtf8.ToUtf8("Gr\xC3\xBC\xC3\x9F" "e"), "Gr\xC3\xBC\xC3\x9F" "e");
  EXPECT_EQ(kUtf8.ToUtf8("a\xFF" "b\xE2\x82"), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(kAnsi.ToUtf8("Gr\xFC\xDF" "e \x80"), "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC");
}

TEST(TextEncoding, EncodesInputAndCountsWhatACodePageLacks) {
  const std::string typed = "\xC3\xBC \xE2\x82\xAC \xE6\x97\xA5";  // ü € 日
  EXPECT_EQ(kUtf8.FromUtf8(typed), typed);
  EXPECT_EQ(kAnsi.FromUtf8(typed), "\xFC \x80 ?");
  EXPECT_EQ(kAnsi.CountUnencodable(typed), 1u);
  EXPECT_EQ(kUtf8.CountUnencodable(typed), 0u);
}

TEST(TextEncoding, StepsOverWholeCharactersWithTheirMarks) {
  // a, ü (2 bytes), € (3), 😀 (4), e + combining acute (1 + 2), bad byte, z
  const std::string line = "a\xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80" "e\xCC\x81\xFFz";
  const std::size_t bounds[] = {0, 1, 3, 6, 10, 13, 14, 15};
  for (std::size_t k = 0; k + 1 < std::size(bounds); ++k) {
    EXPECT_EQ(kUtf8.NextCharPos(line, bounds[k]), bounds[k + 1]) << k;
    EXPECT_EQ(kUtf8.PrevCharPos(line, bounds[k + 1]), bounds[k]) << k;
  }
  // Inside a sequence, or between a base and its mark, the start is earlier.
  const std::pair<std::size_t, std::size_t> starts[] = {
      {2, 1}, {4, 3}, {5, 3}, {9, 6}, {11, 10}, {12, 10}, {13, 13}, {15, 15}};
  for (auto [pos, start] : starts) EXPECT_EQ(kUtf8.CharStart(line, pos), start) << pos;
  EXPECT_EQ(kUtf8.CharCount(line), 7u);
  EXPECT_EQ(kAnsi.CharCount(line), line.size());
  EXPECT_EQ(kAnsi.NextCharPos(line, 1), 2u);
}

TEST(TextEncoding, CellsFollowTheCharacters) {
  EXPECT_EQ(TextCells("abc"), 3);
  EXPECT_EQ(TextCells("\xE6\x97\xA5\xE6\x9C\xAC"), 4);      // 日本
  EXPECT_EQ(TextCells("\xF0\x9F\x98\x80"), 2);              // 😀
  EXPECT_EQ(TextCells("e\xCC\x81"), 1);                     // e + combining acute
  EXPECT_EQ(TextCells("\xC3\xBC\xFF"), 2);                  // ü and an invalid byte
  EXPECT_EQ(CharCells(0), 1);
}

TEST(TextEncoding, FoldsCaseAndKnowsLetters) {
  const std::pair<char32_t, char32_t> pairs[] = {
      {U'Ä', U'ä'}, {U'Σ', U'σ'}, {U'ς', U'σ'}, {U'Ж', U'ж'}, {U'K', U'k'}, {0x212A, U'k'}};
  for (auto [a, b] : pairs) EXPECT_EQ(FoldCase(a), FoldCase(b)) << std::hex << unsigned(a);
  EXPECT_NE(FoldCase(U'a'), FoldCase(U'ä'));
  EXPECT_TRUE(IsWordChar(U'ß'));
  EXPECT_TRUE(IsWordChar(U'日'));
  EXPECT_FALSE(IsWordChar(U'„'));
  EXPECT_FALSE(IsWordChar(U'_'));
}

TEST(TextEncoding, TheLocaleChoosesTheDefault) {
  const char* saved = std::getenv("LC_ALL");
  std::string keep = saved ? saved : "";
  struct Case {
    const char* Locale;
    bool Utf8;
  };
  for (Case c : {Case{"de_DE.UTF-8", true}, Case{"de_DE.utf8", true}, Case{"C", true},
                 Case{"de_DE.ISO-8859-1", false}, Case{"de_DE.ISO-8859-15@euro", false}}) {
    setenv("LC_ALL", c.Locale, 1);
    EXPECT_EQ(LocaleEncoding().IsUtf8(), c.Utf8) << c.Locale;
  }
  if (saved)
    setenv("LC_ALL", keep.c_str(), 1);
  else
    unsetenv("LC_ALL");
}

}  // namespace
}  // namespace velmora
