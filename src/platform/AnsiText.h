// Letter case of 8-bit text in the Windows-1252 code page.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

unsigned char AnsiUpperChar(unsigned char c);
unsigned char AnsiLowerChar(unsigned char c);
std::string AnsiUpperCase(std::string_view s);
std::string AnsiLowerCase(std::string_view s);

}  // namespace velmora
