#include "app/TextTransforms.h"

#include <array>

#include "platform/Memory.h"
#include "platform/UnicodeText.h"

namespace velmora {

namespace {

// The case pairs of one code page: for each byte the byte of its other case
// (itself when it has none), for a-z and ä, ö, ü only.
struct TGermanCaseBytes {
  const TCodePage* Page = nullptr;
  std::array<unsigned char, 256> Upper{}, Lower{};
};

bool IsGermanLowerChar(char32_t c) { return (c >= 'a' && c <= 'z') || c == 0xE4 || c == 0xF6 || c == 0xFC; }
bool IsGermanUpperChar(char32_t c) { return (c >= 'A' && c <= 'Z') || c == 0xC4 || c == 0xD6 || c == 0xDC; }

// Built once per page; commands run line by line on one thread.
const TGermanCaseBytes& CaseBytes(const TCodePage& page) {
  static TGermanCaseBytes cached;
  if (cached.Page == &page) return cached;
  cached.Page = &page;
  for (int b = 0; b < 256; ++b) {
    cached.Upper[b] = cached.Lower[b] = static_cast<unsigned char>(b);
    if (page.IsLeadByte(static_cast<unsigned char>(b))) continue;
    const char32_t c = page.ToUnicode(static_cast<unsigned char>(b));
    // In Unicode, as in ASCII, the case pairs differ by 0x20.
    const bool lower = IsGermanLowerChar(c), upper = IsGermanUpperChar(c);
    if (!lower && !upper) continue;
    const std::string other = page.Encode(lower ? c - 0x20 : c + 0x20);
    if (other.size() != 1) continue;
    (lower ? cached.Upper : cached.Lower)[b] = static_cast<unsigned char>(other[0]);
  }
  return cached;
}

// Maps every byte that is a character of its own; pairs are copied.
template <typename Map>
std::string MapBytes(std::string_view text, const TCodePage& page, Map map) {
  std::string out(text);
  const TGermanCaseBytes& cases = CaseBytes(page);
  const bool pairs = page.DoubleByte();
  bool wordStart = true;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (pairs && page.CharBytes(text, i) == 2) {
      ++i;
      wordStart = false;
      continue;
    }
    const auto b = static_cast<unsigned char>(text[i]);
    out[i] = char(map(cases, b, wordStart));
    wordStart = b == ' ' || b == '\t' || b == '\r' || b == '\n';
  }
  return out;
}

bool StartsWord(char before) { return before == ' ' || before == '\t' || before == '\r' || before == '\n'; }

// Maps every well-formed character of a UTF-8 text; invalid bytes are copied.
template <typename Map>
std::string MapUtf8(std::string_view text, Map map) {
  std::string out;
  out.reserve(text.size());
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  char32_t previous = ' ';
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = 0;
    const int len = DecodeUtf8(p + i, text.size() - i, c);
    if (len == 0) {
      out += text[i++];
      previous = 0;
      continue;
    }
    AppendUtf8(out, map(c, previous));
    previous = c;
    i += std::size_t(len);
  }
  return out;
}

}  // namespace

std::string GermanUpperCase(std::string_view text, const TCodePage& page) {
  return MapBytes(text, page, [](const TGermanCaseBytes& c, unsigned char b, bool) { return c.Upper[b]; });
}

std::string GermanLowerCase(std::string_view text, const TCodePage& page) {
  return MapBytes(text, page, [](const TGermanCaseBytes& c, unsigned char b, bool) { return c.Lower[b]; });
}

std::string NormalizeWords(std::string_view text, const TCodePage& page) {
  return MapBytes(text, page, [](const TGermanCaseBytes& c, unsigned char b, bool start) {
    return start ? c.Upper[c.Lower[b]] : c.Lower[b];
  });
}

namespace {
// "ß" has no upper-case form of one character that German writing uses.
constexpr char32_t kSharpS = 0xDF;
char32_t Upper(char32_t c) { return c == kSharpS ? c : ToUpperChar(c); }
}  // namespace

std::string Utf8UpperCase(std::string_view text) {
  return MapUtf8(text, [](char32_t c, char32_t) { return Upper(c); });
}

std::string Utf8LowerCase(std::string_view text) {
  return MapUtf8(text, [](char32_t c, char32_t) { return ToLowerChar(c); });
}

std::string Utf8NormalizeWords(std::string_view text) {
  return MapUtf8(text, [](char32_t c, char32_t previous) {
    return StartsWord(previous < 0x80 ? char(previous) : 'x') ? Upper(c) : ToLowerChar(c);
  });
}

namespace {
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int AlphabetIndex(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}
}  // namespace

std::string Base64Encode(std::string_view bytes) {
  std::string out;
  const std::size_t size = (bytes.size() + 2) / 3 * 4;
  // Written through a pointer into pages asked for in bulk: the text of a
  // whole document goes through here.
  out.reserve(size);
  AdviseBulkUse(out.data(), size);
  out.resize(size);
  char* p = out.data();
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const unsigned v = unsigned(in[i]) << 16 | unsigned(in[i + 1]) << 8 | unsigned(in[i + 2]);
    *p++ = kAlphabet[v >> 18];
    *p++ = kAlphabet[(v >> 12) & 63];
    *p++ = kAlphabet[(v >> 6) & 63];
    *p++ = kAlphabet[v & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    unsigned v = unsigned(in[i]) << 16;
    if (rest == 2) v |= unsigned(in[i + 1]) << 8;
    *p++ = kAlphabet[(v >> 18) & 63];
    *p++ = kAlphabet[(v >> 12) & 63];
    *p++ = rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    *p++ = '=';
  }
  return out;
}

std::string Base64Decode(std::string_view text) {
  std::string out;
  out.reserve(text.size() / 4 * 3);
  unsigned v = 0;
  int count = 0;
  for (char c : text) {
    const int index = AlphabetIndex(c);
    if (index < 0) continue;
    v = v << 6 | unsigned(index);
    if (++count == 4) {
      out += char(v >> 16);
      out += char(v >> 8);
      out += char(v);
      v = 0;
      count = 0;
    }
  }
  if (count == 3) {
    v <<= 6;
    out += char(v >> 16);
    out += char(v >> 8);
  } else if (count == 2) {
    v <<= 12;
    out += char(v >> 16);
  }
  return out;
}

bool LooksLikeBase64(std::string_view text) {
  for (char c : text)
    if (AlphabetIndex(c) < 0 && c != '=' && c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
  return true;
}

}  // namespace velmora
