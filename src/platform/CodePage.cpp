#include "platform/CodePage.h"

#include <iconv.h>


namespace velmora {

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
  out.reserve(utf8.size());
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c = 0;
    int len = DecodeUtf8(p + i, utf8.size() - i, c);
    i += len ? std::size_t(len) : 1;
    auto it = len ? Reverse_.find(c) : Reverse_.end();
    out += it == Reverse_.end() ? '?' : char(it->second);
  }
  return out;
}

bool TCodePage::CanEncode(char32_t c) const { return Reverse_.count(c) != 0; }

const TCodePage& Windows1252() {
  static const TCodePage page("CP1252");
  return page;
}

}  // namespace velmora
