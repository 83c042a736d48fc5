#include "platform/CodePage.h"

#include <iconv.h>


namespace velmora {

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

namespace {

// Decodes one byte through iconv; 0 when the code page leaves it undefined.
char32_t DecodeByte(iconv_t cd, unsigned char byte) {
  char in[1] = {char(byte)};
  char32_t out = 0;
  char* inPtr = in;
  size_t inLeft = 1;
  char* outPtr = reinterpret_cast<char*>(&out);
  size_t outLeft = sizeof out;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1)) return 0;
  return out;
}

}  // namespace

TCodePage::TCodePage(const std::string& name) : Name_(name) {
  iconv_t cd = iconv_open("UTF-32LE", name.c_str());
  if (cd == iconv_t(-1)) {
    Name_ = "CP1252";
    cd = iconv_open("UTF-32LE", "CP1252");
  }
  for (int b = 0; b < 256; ++b) {
    char32_t c = cd == iconv_t(-1) ? char32_t(b) : DecodeByte(cd, static_cast<unsigned char>(b));
    // Undefined bytes keep a visible, reversible place: the C1 control of that value.
    Table_[b] = (c == 0 && b != 0) ? char32_t(b) : c;
  }
  if (cd != iconv_t(-1)) iconv_close(cd);
  for (int b = 255; b >= 0; --b) Reverse_[Table_[b]] = static_cast<unsigned char>(b);
}

std::string TCodePage::ToUtf8(std::string_view bytes) const {
  std::string out;
  out.reserve(bytes.size());
  for (unsigned char b : bytes) AppendUtf8(out, Table_[b]);
  return out;
}

std::string TCodePage::FromUtf8(std::string_view utf8) const {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    unsigned char lead = static_cast<unsigned char>(utf8[i]);
    char32_t c;
    int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    if (lead >= 0x80 && lead < 0xC0) {
      out += '?';  // stray continuation byte
      ++i;
      continue;
    }
    c = extra == 0 ? lead : extra == 1 ? (lead & 0x1F) : extra == 2 ? (lead & 0x0F) : (lead & 0x07);
    for (int k = 1; k <= extra && i + k < utf8.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += std::size_t(extra) + 1;
    auto it = Reverse_.find(c);
    out += it == Reverse_.end() ? '?' : char(it->second);
  }
  return out;
}

const TCodePage& Windows1252() {
  static const TCodePage page("CP1252");
  return page;
}

}  // namespace velmora
