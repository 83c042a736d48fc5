/*
 * Builds byte-for-byte translation tables between CP850 and CP1252 with iconv, then maps text
 * through them. Each table is a function-local static filled on first use by 256 calls to
 * ConvertByte. Each of those calls opens and closes its own iconv descriptor.
 */
#include "platform/OemAnsi.h"

#include <iconv.h>

namespace velmora {

unsigned char ConvertByte(const char* from, const char* to, unsigned char byte) {
  // Control bytes skip iconv and come back as they are.
  if (byte < 32 || byte == 127) return byte;
  // The //TRANSLIT suffix asks iconv for a close substitute where the target has no exact
  // character.
  const std::string target = std::string(to) + "//TRANSLIT";
  iconv_t cd = iconv_open(target.c_str(), from);
  // If iconv cannot open this pair of code pages, every printable byte becomes "?".
  if (cd == iconv_t(-1)) return '?';
  char in[1] = {char(byte)};
  char out[8] = {};
  char* inPtr = in;
  char* outPtr = out;
  size_t inLeft = 1, outLeft = sizeof out;
  const size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  // Only a one-byte result keeps the text's length.
  if (rc == size_t(-1) || sizeof out - outLeft != 1) return '?';
  return static_cast<unsigned char>(out[0]);
}

namespace {

TByteTable BuildTable(const char* from, const char* to) {
  TByteTable table{};
  for (int b = 0; b < 256; ++b) table[std::size_t(b)] = ConvertByte(from, to, static_cast<unsigned char>(b));
  return table;
}

std::string Translate(std::string_view text, const TByteTable& table) {
  std::string out(text);
  // The cast to unsigned char makes bytes above 127 index entries 128-255 rather than a negative
  // position.
  for (char& c : out) c = char(table[static_cast<unsigned char>(c)]);
  return out;
}

}  // namespace

const TByteTable& OemToAnsiTable() {
  static const TByteTable table = BuildTable("CP850", "CP1252");
  return table;
}

const TByteTable& AnsiToOemTable() {
  static const TByteTable table = BuildTable("CP1252", "CP850");
  return table;
}

std::string OemTextToAnsi(std::string_view text) { return Translate(text, OemToAnsiTable()); }
std::string AnsiTextToOem(std::string_view text) { return Translate(text, AnsiToOemTable()); }

}  // namespace velmora
