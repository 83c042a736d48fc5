// Font character sets (the numbers Windows gives them) and the code page each
// stands for: what the bytes of an 8-bit document mean under that font.
#pragma once

#include <string>

#include "platform/CodePage.h"

namespace velmora {

// 0 and 1 (and any unknown number): Windows-1252; 2: the symbol set; 255: the
// DOS page 850; 77: Mac Roman; the Windows code pages of the national sets;
// 128, 129, 130, 134 and 136 the East Asian double-byte pages. Each page is
// built once and lives until the program ends.
const TCodePage& CharsetCodePage(int charset);

// The name menus and messages give a code page: "Windows-1251", "Shift-JIS",
// "Mac Roman", ...
std::string CodePageCaption(const TCodePage& page);

}  // namespace velmora
