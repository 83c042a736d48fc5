// Field texts of the converter and the custom colours kept in the settings.
#include <gtest/gtest.h>

#include "extras/ColorValue.h"
#include "platform/CustomColors.h"

namespace velmora::test {
namespace {

// The parse keeps only the low byte of a value that fits an int: "300" gives 300 − 256 = 44, "-1"
// gives 255 and "2147483647" gives 255. Text that is not a plain decimal number, or lies outside
// int range, gives 0, as "12a", "1 2", "0x10" and "99999999999" show. Surrounding blanks and a
// leading plus sign are accepted.
TEST(ColorValueTest, FieldTexts) {
  const struct {
    const char* Text;
    int Value;
  } cases[] = {
      {"255", 255}, {"", 0},   {"abc", 0},   {" 12 ", 12},         {"300", 44},   {"256", 0},
      {"-1", 255},  {"+7", 7}, {"12a", 0},   {"99999999999", 0},   {"2147483647", 255},
      {"-2147483648", 0},      {"1 2", 0},   {"0x10", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseColorField(c.Text), c.Value) << '"' << c.Text << '"';
}

TEST(ColorValueTest, HexAndHtml) {
  const struct {
    const char* R;
    const char* G;
    const char* B;
    const char* Hex;
  } cases[] = {
      {"255", "128", "0", "FF8000"},
      {"", "abc", " 12 ", "00000C"},
      {"300", "-1", "99999999999", "2CFF00"},
  };
  for (const auto& c : cases) {
    const int r = ParseColorField(c.R), g = ParseColorField(c.G), b = ParseColorField(c.B);
    // Parsed as above, "300", "-1" and "99999999999" become 44, 255 and 0, written as 2C, FF and
    // 00; the HTML form is the same six digits after '#'.
    EXPECT_EQ(HexColorValue(r, g, b), c.Hex);
    EXPECT_EQ(HtmlColorValue(r, g, b), std::string("#") + c.Hex);
  }
}

TEST(CustomColorsTest, ReadsAndWritesTheSettingsText) {
  // Keys ColorA through ColorP fill slots 0 to 15; lines may end in CR LF or LF, and hex digits
  // may be lower case.
  TCustomColors colors = ParseCustomColors("ColorA=0000FF\r\nColorC=FF8000\nColorP=abcdef\r\n");
  EXPECT_EQ(colors[0], 0x0000FFu);  // red: 0x00BBGGRR
  EXPECT_EQ(colors[1], 0xFFFFFFu);  // missing: white
  EXPECT_EQ(colors[2], 0xFF8000u);
  EXPECT_EQ(colors[15], 0xABCDEFu);
  const std::string text = FormatCustomColors(colors);
  // Formatting writes every slot in upper case with CR LF endings, with the missing slot B as
  // FFFFFF; the first two entries take exactly 2 × 15 = 30 characters.
  EXPECT_EQ(text.substr(0, 30), "ColorA=0000FF\r\nColorB=FFFFFF\r\n");
  EXPECT_EQ(ParseCustomColors(text), colors);
}

TEST(CustomColorsTest, UnreadableEntriesAreWhite) {
  // Each entry is unreadable in its own way: bad digits, a key after ColorP, seven digits, no '=',
  // and an empty value; all sixteen slots stay white.
  const TCustomColors colors = ParseCustomColors("ColorA=xyz\nColorQ=000000\nColorB=1000000\nfoo\nColorC=\n");
  for (TColor c : colors) EXPECT_EQ(c, 0xFFFFFFu);
}

}  // namespace
}  // namespace velmora::test
