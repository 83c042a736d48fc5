// 8-bit code pages: document bytes to UTF-8 for display, typed text back.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/UnicodeText.h"

namespace velmora {

// A single-byte code page: each byte maps to one Unicode character.
class TCodePage {
 public:
  // name as iconv knows it: "CP1252" (the default), "CP1250", "CP850", ...
  // An unknown name falls back to Windows-1252.
  explicit TCodePage(const std::string& name = "CP1252");

  const std::string& Name() const { return Name_; }
  char32_t ToUnicode(unsigned char byte) const { return Table_[byte]; }
  // Every byte becomes one character; bytes the code page leaves undefined
  // show as the Unicode replacement of the C1 control range.
  std::string ToUtf8(std::string_view bytes) const;
  // Characters the code page cannot hold become "?".
  std::string FromUtf8(std::string_view utf8) const;
  bool CanEncode(char32_t c) const;

 private:
  std::string Name_;
  std::array<char32_t, 256> Table_{};
  std::unordered_map<char32_t, unsigned char> Reverse_;
};

// The shared Windows-1252 code page.
const TCodePage& Windows1252();

}  // namespace velmora
