#include "app/TextTransforms.h"

#include <gtest/gtest.h>

#include "platform/FontCharset.h"

namespace velmora {
namespace {

TEST(Base64, EncodesWithPaddingAndDecodesSkippingForeignCharacters) {
  struct {
    std::string Plain, Encoded;
  } cases[] = {{"", ""}, {"a", "YQ=="}, {"ab", "YWI="}, {"abc", "YWJj"}, {"abc\r\n", "YWJjDQo="},
               {std::string("\xFF\x00\x80", 3), "/wCA"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Base64Encode(c.Plain), c.Encoded);
    EXPECT_EQ(Base64Decode(c.Encoded), c.Plain);
  }
  EXPECT_EQ(Base64Decode("YW\r\nJj =="), "abc");
  EXPECT_EQ(Base64Decode("YWJjY"), "abc");  // a last group of one character gives nothing
  EXPECT_TRUE(LooksLikeBase64("YW Jj\r\n=\t"));
  EXPECT_FALSE(LooksLikeBase64("YW-Jj"));
}

TEST(GermanCase, OnlyAsciiLettersAndUmlautsChange) {
  EXPECT_EQ(GermanUpperCase("a\xE4\xF6\xFC\xDF\xE9z"), "A\xC4\xD6\xDC\xDF\xE9Z");
  EXPECT_EQ(GermanLowerCase("A\xC4\xD6\xDC\xC9Z"), "a\xE4\xF6\xFC\xC9z");
}

TEST(GermanCase, FollowsTheDocumentsCodePage) {
  struct {
    int Charset;
    std::string Lower, Upper;
  } cases[] = {
      {255, "a\x84\x94\x81\xE1", "A\x8E\x99\x9A\xE1"},  // DOS-850: äöü move, ß stays
      {204, "a\xE4", "A\xE4"},                        // Windows-1251: "д" is no German letter
      {77, "\x8A\x9A\x9F", "\x80\x85\x86"},            // Mac Roman umlauts
      {128, "a\x83\x61 b", "A\x83\x61 B"},            // Shift-JIS: the pair's trail byte "a" stays
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Charset);
    const TCodePage& page = CharsetCodePage(c.Charset);
    EXPECT_EQ(GermanUpperCase(c.Lower, page), c.Upper);
    EXPECT_EQ(GermanLowerCase(c.Upper, page), c.Lower);
  }
  // Pairs never change ("\x84X" is one); letters after a pair are inside a word.
  EXPECT_EQ(NormalizeWords("\x83\x61" "BC \x84X d", CharsetCodePage(128)), "\x83\x61" "bc \x84X D");
}

TEST(NormalizeWords, CapitalisesAfterBlanksAndKeepsTheLength) {
  struct {
    const char* In;
    const char* Out;
  } cases[] = {{"hallo WELT", "Hallo Welt"}, {"eins  zwei", "Eins  Zwei"}, {"\xFC" "ber", "\xDC" "ber"},
               {"a\tb\r\nc", "A\tB\r\nC"}, {"M\xC4RZ", "M\xE4rz"}, {" %2br2% x", " %2br2% X"}, {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(NormalizeWords(c.In), c.Out) << c.In;
}

TEST(Utf8Case, WorksOnWholeCharactersAndKeepsInvalidBytes) {
  EXPECT_EQ(Utf8UpperCase("straße ölé"), "STRAßE ÖLÉ");
  EXPECT_EQ(Utf8LowerCase("ÄRGER É Σ"), "ärger é σ");
  EXPECT_EQ(Utf8NormalizeWords("über ÉTÉ"), "Über Été");
  EXPECT_EQ(Utf8UpperCase("a\xFF" "b"), "A\xFF" "B");
}

}  // namespace
}  // namespace velmora
