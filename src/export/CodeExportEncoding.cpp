/*
 * Reads characters out of document bytes: DecodeUtf8 validates one UTF-8 sequence strictly, and
 * TCodeExportEncoding::Decode uses either the code page (one byte, or a lead byte with the byte
 * after it) or UTF-8. WindowsCodePage derives a Windows code page number from the code page's
 * name.
 */
#include "export/CodeExportEncoding.h"

#include <cctype>

namespace velmora {

std::size_t DecodeUtf8(std::string_view text, std::size_t pos, char32_t& c) {
  constexpr char32_t kReplacement = 0xFFFD;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) {
    c = lead;
    return 1;
  }
  std::size_t length;
  char32_t value;
  char32_t minimum;
  // These lead ranges exclude C0 and C1, which can only start overlong forms, and F5 and above,
  // which would exceed U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07, minimum = 0x10000;
  } else {
    c = kReplacement;
    return 1;
  }
  if (pos + length > text.size()) {
    c = kReplacement;
    return 1;
  }
  for (std::size_t k = 1; k < length; ++k) {
    const unsigned char next = byte(pos + k);
    if ((next & 0xC0) != 0x80) {
      c = kReplacement;
      return 1;
    }
    // Example: E2 82 AC gives 2, then 0x82, then 0x20AC.
    value = (value << 6) | (next & 0x3F);
  }
  // A rejected sequence consumes only its first byte, so the following bytes are read again as
  // starts of their own.
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    c = kReplacement;
    return 1;
  }
  c = value;
  return length;
}

std::size_t TCodeExportEncoding::Decode(std::string_view text, std::size_t pos, char32_t& c) const {
  if (CodePage_) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    // When CharBytes reports 2, the byte at pos+1 is read as the pair's second byte.
    if (CodePage_->CharBytes(text, pos) == 2) {
      c = CodePage_->PairToUnicode(lead, static_cast<unsigned char>(text[pos + 1]));
      return 2;
    }
    c = CodePage_->ToUnicode(lead);
    return 1;
  }
  return DecodeUtf8(text, pos, c);
}

int TCodeExportEncoding::WindowsCodePage() const {
  if (!CodePage_) return 1252;
  // The names are iconv's: "CP1252", "WINDOWS-1250", "IBM850", "ISO-8859-15", "MACINTOSH".
  std::string name;
  for (char ch : CodePage_->Name()) name += char(std::toupper(static_cast<unsigned char>(ch)));
  const auto number = [&](std::size_t from) {
    int n = 0;
    // Any non-digit makes the whole number 0, and the cap keeps n from overflowing; for "CP1252",
    // number(2) is 1252.
    for (std::size_t i = from; i < name.size() && n < 100000; ++i) {
      if (!std::isdigit(static_cast<unsigned char>(name[i]))) return 0;
      n = n * 10 + (name[i] - '0');
    }
    return n < 100000 ? n : 0;
  };
  int result = 0;
  for (std::string_view prefix : {"CP", "WINDOWS-", "IBM"})
    if (name.starts_with(prefix)) result = number(prefix.size());
  // Example: "ISO-8859-15" gives 28590 + 15 = 28605.
  if (name.starts_with("ISO-8859-") && number(9) > 0) result = 28590 + number(9);
  if (name == "MACINTOSH") result = 10000;
  // Any name not matched, or with a zero number, falls back to 1252.
  return result > 0 ? result : 1252;
}

}  // namespace velmora
