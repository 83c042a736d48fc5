#include "app/TextTransforms.h"

#include "platform/UnicodeText.h"

namespace velmora {

namespace {

constexpr unsigned char kUpperUmlauts[] = {0xC4, 0xD6, 0xDC};  // Ä Ö Ü
constexpr unsigned char kLowerUmlauts[] = {0xE4, 0xF6, 0xFC};  // ä ö ü

bool IsGermanUpper(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || c == kUpperUmlauts[0] || c == kUpperUmlauts[1] || c == kUpperUmlauts[2];
}
bool IsGermanLower(unsigned char c) {
  return (c >= 'a' && c <= 'z') || c == kLowerUmlauts[0] || c == kLowerUmlauts[1] || c == kLowerUmlauts[2];
}
// The case pairs differ by 0x20 both in ASCII and for the three umlauts.
char Raise(char c) { return IsGermanLower(static_cast<unsigned char>(c)) ? char(c - 0x20) : c; }
char Lower(char c) { return IsGermanUpper(static_cast<unsigned char>(c)) ? char(c + 0x20) : c; }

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

std::string GermanUpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = Raise(c);
  return out;
}

std::string GermanLowerCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = Lower(c);
  return out;
}

std::string NormalizeWords(std::string_view text) {
  std::string out(text);
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = (i == 0 || StartsWord(text[i - 1])) ? Raise(text[i]) : Lower(text[i]);
  return out;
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
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const unsigned v = unsigned(static_cast<unsigned char>(bytes[i])) << 16 |
                       unsigned(static_cast<unsigned char>(bytes[i + 1])) << 8 |
                       unsigned(static_cast<unsigned char>(bytes[i + 2]));
    for (int shift = 18; shift >= 0; shift -= 6) out += kAlphabet[(v >> shift) & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    unsigned v = unsigned(static_cast<unsigned char>(bytes[i])) << 16;
    if (rest == 2) v |= unsigned(static_cast<unsigned char>(bytes[i + 1])) << 8;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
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
