// Document encodings: detection, decoding for display, encoding of input,
// character steps and cells.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/TextEncoding.h"
#include "platform/UnicodeText.h"
#include "platform/Utf16Text.h"

namespace velmora {
namespace {

// These are the two file defaults: kUtf8 for UTF-8 and kAnsi for the current eight-bit code page.
const TTextEncoding kUtf8 = TTextEncoding::Utf8();
const TTextEncoding kAnsi = TTextEncoding::CodePage();

// Concatenates n copies of s, used to build texts in which a few bad bytes sit among many valid
// ones.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// ForAscii is the encoding chosen when the bytes cannot decide, as with pure ASCII or empty input;
// other inputs decide for themselves.
TEST(TextEncoding, DetectsTheEncodingOfFileBytes) {
  struct Case {
    const char* Name;
    std::string Bytes;
    TTextEncoding ForAscii;
    std::string Expected;  // DisplayName
  };
  // One invalid byte among 30 valid UTF-8 repeats is still read as UTF-8 but two are not, and one
  // valid pair among 30 eight-bit repeats stays ANSI; a UTF-16 mark counts only when the byte
  // count is even.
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
      // One bad byte among many valid sequences stays a byte of a UTF-8 text.
      {"UTF-8 with one bad byte", Repeat("Gr\xC3\xBC\xC3\x9F" "e ", 30) + "\xE9", kAnsi, "UTF-8"},
      {"UTF-8 with too many bad bytes", Repeat("Gr\xC3\xBC\xC3\x9F" "e ", 30) + "\xE9\xE9", kAnsi, "ANSI"},
      {"8-bit text with one valid pair", Repeat("Gr\xFC\xDF" "e ", 30) + "\xC3\xBC", kUtf8, "ANSI"},
      {"UTF-16 LE mark", std::string("\xFF\xFE" "a\0", 4), kUtf8, "UTF-16 LE"},
      {"UTF-16 BE mark", std::string("\xFE\xFF\0a", 4), kUtf8, "UTF-16 BE"},
      {"UTF-16 mark, odd byte count", std::string("\xFF\xFE" "a\0b", 5), kUtf8, "ANSI"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DetectEncoding(c.Bytes, c.ForAscii).DisplayName(), c.Expected) << c.Name;
}

// Whatever code units a UTF-16 file holds (pairs, lone surrogates, NULs,
// breaks), its UTF-8 form encodes back to the same bytes.
TEST(TextEncoding, Utf16UnitsComeBackByteForByte) {
  // Each case runs in both byte orders: it decodes, encodes back, and checks that Utf16Size equals
  // the byte count.
  struct Case {
    const char* Name;
    std::u16string Units;
    std::string Utf8;
  };
  const Case cases[] = {
      {"ASCII, umlaut, euro", u"a\u00FC\u20AC", "a\xC3\xBC\xE2\x82\xAC"},
      {"a pair", u"\U0001F600", "\xF0\x9F\x98\x80"},
      {"lone high, then a letter", u"\xD800x", "\xED\xA0\x80x"},
      {"lone low at the end", u"x\xDC00", "x\xED\xB0\x80"},
      {"high high low", u"\xD83D\xD83D\xDE00", "\xED\xA0\xBD\xF0\x9F\x98\x80"},
      {"NUL and breaks", std::u16string(u"a\0\r\n", 4), std::string("a\0\r\n", 4)},
  };
  for (const Case& c : cases) {
    for (bool bigEndian : {false, true}) {
      std::string bytes;
      for (char16_t u : c.Units) {
        // Each unit is split into its high and low byte, which are written in the order the byte
        // order asks for.
        const char hi = char(u >> 8), lo = char(u & 0xFF);
        bytes += bigEndian ? hi : lo;
        bytes += bigEndian ? lo : hi;
      }
      EXPECT_EQ(Utf16ToUtf8(bytes, bigEndian), c.Utf8) << c.Name;
      std::string back;
      AppendUtf16(back, c.Utf8, bigEndian);
      EXPECT_EQ(back, bytes) << c.Name;
      EXPECT_EQ(Utf16Size(c.Utf8), bytes.size()) << c.Name;
    }
  }
  // Random units of every kind, surrogates often.
  unsigned seed = 7;
  // A linear congruential generator with a fixed seed gives the same 200 rounds on every run; in
  // about one unit in three the high byte is forced into D8 to DF, so lone and paired surrogates
  // are common.
  for (int round = 0; round < 200; ++round) {
    std::string bytes;
    for (int i = 0; i < 64; ++i) {
      seed = seed * 1103515245u + 12345u;
      bytes += char(seed >> 16);
      bytes += char((seed >> 8) % 3 == 0 ? 0xD8 + ((seed >> 24) & 7) : seed >> 24);
    }
    std::string back;
    AppendUtf16(back, Utf16ToUtf8(bytes, false), false);
    // ASSERT stops at the first round that does not round-trip.
    ASSERT_EQ(back, bytes) << "round " << round;
  }
  // Bytes that are no character in memory are written as the screen shows them.
  std::string replaced;
  AppendUtf16(replaced, "\xFF", false);
  // The lone byte 0xFF decodes to U+FFFD, which in UTF-16 little-endian is FD FF.
  EXPECT_EQ(replaced, "\xFD\xFF");
}

TEST(TextEncoding, DecodesForDisplayAndShowsInvalidBytesAsReplacements) {
  EXPECT_EQ(kUtf8.ToUtf8("Gr\xC3\xBC\xC3\x9F" "e"), "Gr\xC3\xBC\xC3\x9F" "e");
  // Each invalid byte becomes its own U+FFFD: one for the stray 0xFF, and two for the cut euro
  // sequence E2 82.
  EXPECT_EQ(kUtf8.ToUtf8("a\xFF" "b\xE2\x82"), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD\xEF\xBF\xBD");
  // In the eight-bit page, 0x80 is the euro sign.
  EXPECT_EQ(kAnsi.ToUtf8("Gr\xFC\xDF" "e \x80"), "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC");
}

TEST(TextEncoding, EncodesInputAndCountsWhatACodePageLacks) {
  const std::string typed = "\xC3\xBC \xE2\x82\xAC \xE6\x97\xA5";  // ü € 日
  EXPECT_EQ(kUtf8.FromUtf8(typed), typed);
  // Windows-1252 has ü and € but not 日, which becomes '?' and is the one unencodable character
  // counted.
  EXPECT_EQ(kAnsi.FromUtf8(typed), "\xFC \x80 ?");
  EXPECT_EQ(kAnsi.CountUnencodable(typed), 1u);
  EXPECT_EQ(kUtf8.CountUnencodable(typed), 0u);
}

TEST(TextEncoding, StepsOverWholeCharactersWithTheirMarks) {
  // a, ü (2 bytes), € (3), 😀 (4), e + combining acute (1 + 2), bad byte, z
  const std::string line = "a\xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80" "e\xCC\x81\xFFz";
  // These are the byte offsets where each character starts, plus the end at 15; stepping forward
  // or back must move between neighbouring entries.
  const std::size_t bounds[] = {0, 1, 3, 6, 10, 13, 14, 15};
  for (std::size_t k = 0; k + 1 < std::size(bounds); ++k) {
    EXPECT_EQ(kUtf8.NextCharPos(line, bounds[k]), bounds[k + 1]) << k;
    EXPECT_EQ(kUtf8.PrevCharPos(line, bounds[k + 1]), bounds[k]) << k;
  }
  // Inside a sequence, or between a base and its mark, the start is earlier.
  const std::pair<std::size_t, std::size_t> starts[] = {
      {2, 1}, {4, 3}, {5, 3}, {9, 6}, {11, 10}, {12, 10}, {13, 13}, {15, 15}};
  for (auto [pos, start] : starts) EXPECT_EQ(kUtf8.CharStart(line, pos), start) << pos;
  // There are seven characters: the acute joins the e, and the bad byte counts as one character.
  EXPECT_EQ(kUtf8.CharCount(line), 7u);
  // In the eight-bit page every byte is a character, so stepping on from 1 gives 2 even though
  // UTF-8 would read ü there.
  EXPECT_EQ(kAnsi.CharCount(line), line.size());
  EXPECT_EQ(kAnsi.NextCharPos(line, 1), 2u);
}

TEST(TextEncoding, CellsFollowTheCharacters) {
  // Wide CJK characters and the emoji take two cells, a combining mark takes none, and an invalid
  // byte takes one.
  EXPECT_EQ(TextCells("abc"), 3);
  EXPECT_EQ(TextCells("\xE6\x97\xA5\xE6\x9C\xAC"), 4);      // 日本
  EXPECT_EQ(TextCells("\xF0\x9F\x98\x80"), 2);              // 😀
  EXPECT_EQ(TextCells("e\xCC\x81"), 1);                     // e + combining acute
  EXPECT_EQ(TextCells("\xC3\xBC\xFF"), 2);                  // ü and an invalid byte
  EXPECT_EQ(CharCells(0), 1);
}

TEST(TextEncoding, FoldsCaseAndKnowsLetters) {
  // Each pair must fold to the same value, including final and medial sigma, and the Kelvin sign
  // 0x212A with k.
  const std::pair<char32_t, char32_t> pairs[] = {
      {U'Ä', U'ä'}, {U'Σ', U'σ'}, {U'ς', U'σ'}, {U'Ж', U'ж'}, {U'K', U'k'}, {0x212A, U'k'}};
  for (auto [a, b] : pairs) EXPECT_EQ(FoldCase(a), FoldCase(b)) << std::hex << unsigned(a);
  // Folding keeps a and ä apart: it changes case but does not strip accents.
  EXPECT_NE(FoldCase(U'a'), FoldCase(U'ä'));
  EXPECT_TRUE(IsWordChar(U'ß'));
  EXPECT_TRUE(IsWordChar(U'日'));
  // Letters of any script count as word characters; punctuation and the underscore do not.
  EXPECT_FALSE(IsWordChar(U'„'));
  EXPECT_FALSE(IsWordChar(U'_'));
}

TEST(TextEncoding, TheLocaleChoosesTheDefault) {
  // LC_ALL is saved here and restored at the end, so later tests keep the caller's locale.
  const char* saved = std::getenv("LC_ALL");
  std::string keep = saved ? saved : "";
  struct Case {
    const char* Locale;
    bool Utf8;
  };
  // Locales naming UTF-8 in either spelling, and the plain C locale, choose UTF-8; ISO-8859
  // locales choose the eight-bit page.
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
