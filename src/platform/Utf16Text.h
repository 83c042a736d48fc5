// UTF-16 files and the UTF-8 text they are edited as. Every sequence of code
// units has a UTF-8 form: a surrogate pair becomes its four-byte character, a
// surrogate without its partner the three bytes of its own value (ED A0 80 to
// ED BF BF), which UTF-8 readers show as invalid bytes. Encoding gives back the
// same units, so an opened and saved file keeps every byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

constexpr std::string_view kUtf16LEBom = "\xFF\xFE";
constexpr std::string_view kUtf16BEBom = "\xFE\xFF";

// Code units (an even number of bytes; a last odd byte is ignored) to UTF-8.
std::string Utf16ToUtf8(std::string_view units, bool bigEndian);

// UTF-8 to code units, appended to out. Bytes that are no character and no
// lone surrogate's form become U+FFFD, as the screen shows them.
void AppendUtf16(std::string& out, std::string_view utf8, bool bigEndian);

// The bytes AppendUtf16 writes for utf8.
std::size_t Utf16Size(std::string_view utf8);

}  // namespace velmora
