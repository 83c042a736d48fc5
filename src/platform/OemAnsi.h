// Conversion between the DOS code page 850 and Windows-1252, byte for byte,
// so the text keeps its length.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace velmora {

using TByteTable = std::array<unsigned char, 256>;

// Built once through iconv: a character the target lacks takes its
// transliteration when that is one byte, else "?"; control bytes 0-31 and
// 127 stay as they are.
const TByteTable& OemToAnsiTable();
const TByteTable& AnsiToOemTable();

// Converts one byte through iconv as the tables do (exposed for tests).
unsigned char ConvertByte(const char* from, const char* to, unsigned char byte);

std::string OemTextToAnsi(std::string_view text);
std::string AnsiTextToOem(std::string_view text);

}  // namespace velmora
