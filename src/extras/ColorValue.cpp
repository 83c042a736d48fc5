/*
 * Turns the converter's text fields into channel values, and channel values into hex and HTML
 * notation.
 */
#include "extras/ColorValue.h"

#include <charconv>
#include <cstdint>
#include <cstdio>

#include "platform/TrimBlanks.h"

namespace velmora {

int ParseColorField(std::string_view text) {
  text = TrimBlanks(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The parse must consume the whole text, so "12a" gives 0, as do an empty field and an
  // out-of-range number.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return 0;
  return static_cast<int>(static_cast<std::uint32_t>(value) & 0xFF);
}

std::string HexColorValue(int red, int green, int blue) {
  char buf[8];
  // Masking keeps each channel to two hex digits, so six digits and the terminator always fit buf.
  std::snprintf(buf, sizeof buf, "%02X%02X%02X", red & 0xFF, green & 0xFF, blue & 0xFF);
  return buf;
}

std::string HtmlColorValue(int red, int green, int blue) { return "#" + HexColorValue(red, green, blue); }

}  // namespace velmora
