// Character tables for regular expressions over 8-bit text: case and letter
// classes of a code page, so "[äöü]", "\w" and case-insensitive matching
// work in the document's own bytes.
#pragma once

#include <cstdint>

#include "platform/CodePage.h"

namespace velmora {

// The tables the regular-expression library takes for the code page, built
// once per page and kept for the program's life. Null when the library's
// table layout is not the one understood here (the library's ASCII tables
// are used then).
const std::uint8_t* RegexTablesFor(const TCodePage& page);

}  // namespace velmora
