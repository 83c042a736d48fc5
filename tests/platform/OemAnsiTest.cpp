/*
 * Checks the byte tables between DOS code page 850 and Windows-1252 against iconv for all 256
 * bytes, then the string helpers built on those tables.
 */
#include "platform/OemAnsi.h"

#include <gtest/gtest.h>
#include <iconv.h>

namespace velmora {
namespace {

// What iconv makes of one byte with transliteration; "?" unless that is one byte.
int ViaIconv(const char* from, const char* to, unsigned char byte) {
  // With //TRANSLIT, iconv writes an approximation of a character the target lacks instead of
  // failing.
  iconv_t cd = iconv_open((std::string(to) + "//TRANSLIT").c_str(), from);
  char in[1] = {char(byte)}, out[8];
  char *inPtr = in, *outPtr = out;
  size_t inLeft = 1, outLeft = sizeof out;
  const size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  return rc == size_t(-1) || sizeof out - outLeft != 1 ? '?' : static_cast<unsigned char>(out[0]);
}

TEST(OemAnsi, EveryByteAsIconvConvertsItControlsUnchanged) {
  for (int b = 0; b < 256; ++b) {
    const bool control = b < 32 || b == 127;
    // Control bytes below 32 and byte 127 must pass through unchanged, whatever iconv would make
    // of them.
    EXPECT_EQ(OemToAnsiTable()[b], control ? b : ViaIconv("CP850", "CP1252", static_cast<unsigned char>(b))) << b;
    EXPECT_EQ(AnsiToOemTable()[b], control ? b : ViaIconv("CP1252", "CP850", static_cast<unsigned char>(b))) << b;
  }
}

TEST(OemAnsi, KeepsLengthControlsAndMapsUmlauts) {
  // The four DOS-850 bytes become ä, ö, ü and ß in Windows-1252, one byte each, so the length
  // stays the same.
  EXPECT_EQ(OemTextToAnsi(std::string("\x84\x94\x81\xE1", 4)), "\xE4\xF6\xFC\xDF");
  EXPECT_EQ(AnsiTextToOem("\xE4\xF6\xFC\xDF"), "\x84\x94\x81\xE1");
  // The explicit length of 3 keeps the leading NUL, which would otherwise end the literal at once.
  EXPECT_EQ(AnsiTextToOem(std::string("\0\t\x7F", 3)), std::string("\0\t\x7F", 3));
  EXPECT_EQ(AnsiTextToOem("\x80"), "?");  // "€": transliterated to more than one byte
}

}  // namespace
}  // namespace velmora
