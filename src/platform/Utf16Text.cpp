/*
 * Converts between UTF-16 file bytes in either byte order and the UTF-8 form documents are held
 * in. Utf16ToUtf8 keeps an unpaired surrogate as a three-byte ED sequence that DecodeUtf8 rejects;
 * Step, used by both AppendUtf16 and Utf16Size, recognizes that form and writes the same unit
 * back, so lone surrogates survive a load and save. Because Utf16Size counts exactly the units
 * AppendUtf16 emits through the same Step, the size it reports matches the bytes written.
 */
#include "platform/Utf16Text.h"

#include <cstdint>

#include "platform/UnicodeText.h"

namespace velmora {

namespace {

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

// A lone surrogate kept in its three-byte form.
bool IsSurrogateForm(const unsigned char* p, std::size_t size) {
  return size >= 3 && p[0] == 0xED && p[1] >= 0xA0 && p[1] <= 0xBF && (p[2] & 0xC0) == 0x80;
}

// One step over utf8 at i: the code unit(s) it stands for; returns bytes taken.
template <typename OnUnit>
std::size_t Step(const unsigned char* p, std::size_t size, OnUnit&& unit) {
  char32_t c = 0;
  int len = DecodeUtf8(p, size, c);
  if (len == 0) {
    if (IsSurrogateForm(p, size)) {
      // For example ED A0 80 gives 0xD000 | (0x20 << 6) | 0x00 = 0xD800, the unit it came from.
      unit(char16_t(0xD000 | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F)));
      return 3;
    }
    // Any other byte that starts no valid sequence becomes one U+FFFD unit and is passed over
    // alone.
    unit(char16_t(kReplacementChar));
    return 1;
  }
  if (c < 0x10000) {
    unit(char16_t(c));
  } else {
    // For example U+1F600 minus 0x10000 is 0xF600, giving the pair D83D, DE00.
    c -= 0x10000;
    unit(char16_t(0xD800 | (c >> 10)));
    unit(char16_t(0xDC00 | (c & 0x3FF)));
  }
  return std::size_t(len);
}

}  // namespace

std::string Utf16ToUtf8(std::string_view units, bool bigEndian) {
  const unsigned char* p = Bytes(units);
  // An odd trailing byte is no whole unit and is dropped by the division.
  const std::size_t count = units.size() / 2;
  const int hi = bigEndian ? 0 : 1, lo = bigEndian ? 1 : 0;
  auto at = [&](std::size_t k) { return char16_t(p[2 * k + hi] << 8 | p[2 * k + lo]); };
  std::string out;
  out.reserve(count + count / 4);
  for (std::size_t k = 0; k < count; ++k) {
    const char16_t u = at(k);
    if (u < 0x80) {
      out += char(u);
    } else if (u >= 0xD800 && u <= 0xDBFF && k + 1 < count && at(k + 1) >= 0xDC00 && at(k + 1) <= 0xDFFF) {
      AppendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (at(k + 1) - 0xDC00));
      ++k;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      out += char(0xED);
      out += char(0x80 | ((u >> 6) & 0x3F));
      out += char(0x80 | (u & 0x3F));
    } else {
      AppendUtf8(out, u);
    }
  }
  return out;
}

void AppendUtf16(std::string& out, std::string_view utf8, bool bigEndian) {
  const unsigned char* p = Bytes(utf8);
  const std::size_t n = utf8.size();
  out.reserve(out.size() + 2 * n);
  auto put = [&](char16_t u) {
    const char a = char(u >> 8), b = char(u & 0xFF);
    out += bigEndian ? a : b;
    out += bigEndian ? b : a;
  };
  for (std::size_t i = 0; i < n;) {
    if (p[i] < 0x80) {
      put(p[i++]);
      continue;
    }
    i += Step(p + i, n - i, put);
  }
}

std::size_t Utf16Size(std::string_view utf8) {
  const unsigned char* p = Bytes(utf8);
  const std::size_t n = utf8.size();
  std::size_t units = 0;
  for (std::size_t i = 0; i < n;) {
    if (p[i] < 0x80) {
      ++units;
      ++i;
      continue;
    }
    i += Step(p + i, n - i, [&units](char16_t) { ++units; });
  }
  return 2 * units;
}

}  // namespace velmora
