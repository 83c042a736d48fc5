/*
 * Converts between the sixteen custom colours and their text form, one line per letter A..P.
 */
#include "platform/CustomColors.h"

#include <charconv>
#include <cstdint>
#include <cstdio>

#include "platform/TrimBlanks.h"

namespace velmora {

namespace {

constexpr TColor kWhite = 0xFFFFFF;

}  // namespace

TCustomColors ParseCustomColors(std::string_view text) {
  TCustomColors colors;
  colors.fill(kWhite);
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Lines are split at LF and a trailing CR is dropped. Lines not shaped "Color<letter>=" are
    // skipped, and a later line for the same letter overwrites an earlier one.
    if (line.size() < 7 || line.substr(0, 5) != "Color" || line[6] != '=') continue;
    const char letter = line[5];
    if (letter < 'A' || letter > 'P') continue;
    const std::string_view digits = TrimBlanks(line.substr(7));
    std::uint32_t value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // All of the trimmed text must be hex digits no higher than FFFFFF. For example, "ColorC=
    // 0000FF" sets entry 2 to 0xFF, while "ColorC=1000000" leaves it white.
    if (digits.empty() || error != std::errc() || stop != digits.data() + digits.size() || value > kWhite)
      continue;
    colors[std::size_t(letter - 'A')] = value;
  }
  return colors;
}

std::string FormatCustomColors(const TCustomColors& colors) {
  std::string text;
  for (std::size_t i = 0; i < colors.size(); ++i) {
    char buf[24];
    // Bits above the 24 colour bits are dropped, so each value prints as exactly six digits.
    std::snprintf(buf, sizeof buf, "Color%c=%06X\r\n", char('A' + i), unsigned(colors[i] & kWhite));
    text += buf;
  }
  return text;
}

}  // namespace velmora
