// The colour value converter's arithmetic.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// A field's value: decimal with an optional sign, blanks around it ignored;
// anything else (empty, letters, beyond 32 bits) is 0. Only the low 8 bits
// count, so 300 gives 44 and -1 gives 255.
int ParseColorField(std::string_view text);

// "FF8000": red, green and blue as two upper-case hex digits each.
std::string HexColorValue(int red, int green, int blue);
// "#FF8000".
std::string HtmlColorValue(int red, int green, int blue);

}  // namespace velmora
