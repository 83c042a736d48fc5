// The colour dialog's sixteen custom colours as the setting
// "UserDefinedColors" keeps them, readable by the Windows version too.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/Graphics.h"

namespace velmora {

// The sixteen custom colours of the colour dialog, as TColor values.
using TCustomColors = std::array<TColor, 16>;

// Reads the "UserDefinedColors" text: lines "ColorA=" .. "ColorP=" with six
// hex digits of 0x00BBGGRR. Missing or unreadable entries are white.
TCustomColors ParseCustomColors(std::string_view text);
// Writes all sixteen lines, each followed by CR LF.
std::string FormatCustomColors(const TCustomColors& colors);

}  // namespace velmora
