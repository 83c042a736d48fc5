/*
 * Hand-written UTF-8 decoding and encoding, plus single-character properties (cells, combining
 * marks, letter classes, case) read from utf8proc's category, width and case tables. DecodeUtf8 is
 * the strict validator the rest builds on: TextCells walks a text with it and gives each byte that
 * starts no valid sequence one cell. ASCII and other low code points take short paths that need no
 * library lookup in IsAscii, CharCells, IsWordChar and FoldCase.
 */
#include "platform/UnicodeText.h"

#include <cstring>

#include <utf8proc.h>

namespace velmora {

int DecodeUtf8(const unsigned char* p, std::size_t size, char32_t& code) {
  if (size == 0) return 0;
  const unsigned char b0 = p[0];
  if (b0 < 0x80) {
    code = b0;
    return 1;
  }
  auto cont = [&](std::size_t i) { return i < size && (p[i] & 0xC0) == 0x80; };
  // Leads 0xC0 and 0xC1 are left out because they could only spell values below 0x80; for example
  // C3 A4 gives (0x03 << 6) | 0x24 = 0xE4, "ä".
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    if (!cont(1)) return 0;
    code = (char32_t(b0 & 0x1F) << 6) | (p[1] & 0x3F);
    return 2;
  }
  if (b0 >= 0xE0 && b0 <= 0xEF) {
    if (!cont(1) || !cont(2)) return 0;
    // An E0 lead with a second byte below A0 would spell a value below U+0800, which two bytes
    // already cover.
    if (b0 == 0xE0 && p[1] < 0xA0) return 0;   // overlong
    // ED with a second byte from A0 up would spell U+D800..U+DFFF, the UTF-16 surrogates.
    if (b0 == 0xED && p[1] >= 0xA0) return 0;  // surrogate
    code = (char32_t(b0 & 0x0F) << 12) | (char32_t(p[1] & 0x3F) << 6) | (p[2] & 0x3F);
    return 3;
  }
  if (b0 >= 0xF0 && b0 <= 0xF4) {
    if (!cont(1) || !cont(2) || !cont(3)) return 0;
    if (b0 == 0xF0 && p[1] < 0x90) return 0;   // overlong
    // Leads F5 through FF, and a lone continuation byte, fall through to the final return 0.
    if (b0 == 0xF4 && p[1] >= 0x90) return 0;  // past U+10FFFF
    code = (char32_t(b0 & 0x07) << 18) | (char32_t(p[1] & 0x3F) << 12) |
           (char32_t(p[2] & 0x3F) << 6) | (p[3] & 0x3F);
    return 4;
  }
  return 0;
}

// The ranges mirror the decoder's lengths; for example U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

bool IsAscii(std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t n = bytes.size();
  // Eight bytes at a time: text is mostly ASCII, and this runs over whole files.
  std::uint64_t acc = 0;
  // acc keeps the OR of every byte seen so far, so checking it after each 32-byte block returns on
  // the first block that holds a high byte; the tail loop ORs each remaining byte into the low
  // byte only, and the same mask still catches it.
  while (n >= 32) {
    std::uint64_t w[4];
    std::memcpy(w, p, 32);
    acc |= w[0] | w[1] | w[2] | w[3];
    if (acc & 0x8080808080808080ull) return false;
    p += 32;
    n -= 32;
  }
  while (n--) acc |= static_cast<unsigned char>(*p++);
  return !(acc & 0x8080808080808080ull);
}

bool IsCombiningMark(char32_t c) {
  // Code points below U+0300 are answered without a lookup; only the Mn and Me categories count,
  // so spacing marks (Mc) are not combining marks here.
  if (c < 0x300) return false;
  utf8proc_category_t cat = utf8proc_category(utf8proc_int32_t(c));
  return cat == UTF8PROC_CATEGORY_MN || cat == UTF8PROC_CATEGORY_ME;
}

int CharCells(char32_t c) {
  if (c < 0x300) return 1;
  if (IsCombiningMark(c)) return 0;
  // A width of 2 or more becomes 2, and widths 0 and 1, which include control characters, become
  // 1, so only combining marks get 0 cells.
  return utf8proc_charwidth(utf8proc_int32_t(c)) >= 2 ? 2 : 1;
}

int TextCells(std::string_view utf8) {
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  const std::size_t n = utf8.size();
  int cells = 0;
  for (std::size_t i = 0; i < n;) {
    if (p[i] < 0x80) {
      ++cells;
      ++i;
      continue;
    }
    char32_t c;
    int len = DecodeUtf8(p + i, n - i, c);
    cells += len ? CharCells(c) : 1;
    i += len ? std::size_t(len) : 1;
  }
  return cells;
}

bool IsLetterChar(char32_t c) {
  switch (utf8proc_category(utf8proc_int32_t(c))) {
    case UTF8PROC_CATEGORY_LU: case UTF8PROC_CATEGORY_LL: case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM: case UTF8PROC_CATEGORY_LO:
      return true;
    default:
      return false;
  }
}

bool IsUpperCaseChar(char32_t c) {
  const auto category = utf8proc_category(utf8proc_int32_t(c));
  return category == UTF8PROC_CATEGORY_LU || category == UTF8PROC_CATEGORY_LT;
}

bool IsLowerCaseChar(char32_t c) { return utf8proc_category(utf8proc_int32_t(c)) == UTF8PROC_CATEGORY_LL; }

bool IsWordChar(char32_t c) {
  // The ASCII path takes only digits and letters, so "_" is no word character.
  if (c < 0x80)
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  // Unlike IsCombiningMark, spacing marks (Mc) and every number category count as well.
  switch (utf8proc_category(utf8proc_int32_t(c))) {
    case UTF8PROC_CATEGORY_LU: case UTF8PROC_CATEGORY_LL: case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM: case UTF8PROC_CATEGORY_LO:
    case UTF8PROC_CATEGORY_MN: case UTF8PROC_CATEGORY_MC: case UTF8PROC_CATEGORY_ME:
    case UTF8PROC_CATEGORY_ND: case UTF8PROC_CATEGORY_NL: case UTF8PROC_CATEGORY_NO:
      return true;
    default:
      return false;
  }
}

char32_t FoldCase(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 0x20 : c;
  // Upper then lower joins the variants that have one upper case ("ς", "σ", "Σ").
  return char32_t(utf8proc_tolower(utf8proc_toupper(utf8proc_int32_t(c))));
}

char32_t ToUpperChar(char32_t c) { return char32_t(utf8proc_toupper(utf8proc_int32_t(c))); }
char32_t ToLowerChar(char32_t c) { return char32_t(utf8proc_tolower(utf8proc_int32_t(c))); }

}  // namespace velmora
