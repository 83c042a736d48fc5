/*
 * Checks that each font charset number selects a code page that decodes bytes to UTF-8 and encodes
 * them back, and that reports its caption. Pages come back from CharsetCodePage as references, and
 * the tests compare their addresses to show that repeated lookups return one shared object. A
 * charset number missing from the table falls back to Windows-1252. Choosing a page for eight-bit
 * text also changes the default code-page encoding and what detection picks.
 */
#include "platform/FontCharset.h"

#include <gtest/gtest.h>

#include "platform/TextEncoding.h"

namespace velmora {
namespace {

// Each row pairs a charset with bytes in its page and their UTF-8 text, so one row tests both
// directions; in the Shift-JIS row five bytes read as three characters, two of two bytes and one
// half-width katakana of one byte.
TEST(FontCharset, EachSetReadsItsCodePage) {
  struct {
    int Charset;
    std::string Bytes, Utf8, Caption;
  } cases[] = {
      {0, "\xC4\x80", "Ä€", "Windows-1252"},
      {1, "\xC4", "Ä", "Windows-1252"},
      {2, "a\xA5\xAE", "α∞→", "Symbol"},
      {255, "\x8E\x99\xE1", "ÄÖß", "DOS-850"},
      {77, "\x80\xA7", "Äß", "Mac Roman"},
      {161, "\xC1", "Α", "Windows-1253"},
      {162, "\xD0", "Ğ", "Windows-1254"},
      {163, "\xC3", "Ă", "Windows-1258"},
      {177, "\xF9", "ש", "Windows-1255"},
      {178, "\xC7", "ا", "Windows-1256"},
      {186, "\xC0", "Ą", "Windows-1257"},
      {204, "\xCC\xE8\xF0", "Мир", "Windows-1251"},
      {222, "\xA1", "ก", "Windows-874"},
      {238, "\x8A", "Š", "Windows-1250"},
      {128, "\x93\xFA\x96\x7B\xB1", "日本ｱ", "Shift-JIS"},
      {129, "\xC7\xD1", "한", "Wansung"},
      {130, "\xD0\x65", "한", "Johab"},
      {134, "\xD6\xD0", "中", "GBK"},
      {136, "\xA4\xA4", "中", "Big5"},
      {99, "\xE4", "ä", "Windows-1252"},  // an unknown set
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Charset);
    const TCodePage& page = CharsetCodePage(c.Charset);
    EXPECT_EQ(page.ToUtf8(c.Bytes), c.Utf8);
    EXPECT_EQ(page.FromUtf8(c.Utf8), c.Bytes);
    EXPECT_EQ(CodePageCaption(page), c.Caption);
    // Comparing addresses shows that a second lookup hands back the same page object, not a new
    // one.
    EXPECT_EQ(&CharsetCodePage(c.Charset), &page) << "built once";
  }
}

TEST(FontCharset, DoubleBytePagesPairOnlyValidLeadAndTrailBytes) {
  const TCodePage& sjis = CharsetCodePage(128);
  EXPECT_TRUE(sjis.DoubleByte());
  EXPECT_FALSE(CharsetCodePage(204).DoubleByte());
  EXPECT_TRUE(sjis.IsLeadByte(0x93));
  EXPECT_FALSE(sjis.IsLeadByte('a'));
  // A lead byte at the end or before a byte that makes no pair stands alone.
  EXPECT_EQ(sjis.ToUtf8("a\x93"), "a\xEF\xBF\xBD");
  // A newline cannot be a trail byte, so the lead byte alone becomes U+FFFD (EF BF BD) and the
  // newline passes through unchanged.
  EXPECT_EQ(sjis.ToUtf8("\x93\x0A"), "\xEF\xBF\xBD\x0A");
  // CharBytes counts from the given offset: at 0 the lead byte and its trail make 2; at 1 the
  // trail byte stands alone as 1.
  EXPECT_EQ(sjis.CharBytes("\x93\xFA", 0), 2);
  EXPECT_EQ(sjis.CharBytes("\x93\xFA", 1), 1);
  EXPECT_EQ(sjis.FromUtf8("€"), "?") << "a character the page lacks";
}

TEST(FontCharset, NewEightBitDocumentsFollowTheChosenPage) {
  // SetEightBitPage changes shared state that TTextEncoding::CodePage and DetectEncoding read, so
  // the test restores Windows-1252 before it ends.
  SetEightBitPage(CharsetCodePage(204));
  EXPECT_EQ(&TTextEncoding::CodePage().Page(), &CharsetCodePage(204));
  // These bytes are not valid UTF-8, so detection falls back to the chosen eight-bit page, here
  // the Cyrillic one.
  EXPECT_EQ(&DetectEncoding("\xCC\xE8\xF0", TTextEncoding::Utf8()).Page(), &CharsetCodePage(204));
  SetEightBitPage(Windows1252());
  EXPECT_EQ(&DetectEncoding("\xE4", TTextEncoding::Utf8()).Page(), &Windows1252());
}

}  // namespace
}  // namespace velmora
