// The step from a document's bytes to the characters printed: one place, so
// every encoding a document may have plugs in here.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/CodePage.h"
#include "platform/UnicodeText.h"

namespace velmora {

class TPrintTextDecoder {
 public:
  virtual ~TPrintTextDecoder() = default;
  // The character at byte pos of a line; returns its length in bytes (at
  // least 1). Each character takes one cell on the page.
  virtual int Next(std::string_view bytes, std::size_t pos, char32_t& ch) const = 0;
  // Every character is one byte: a line's length is its character count.
  virtual bool SingleByte() const { return false; }
};

// An 8-bit code page: every byte one character, NUL and control bytes
// included; on a double-byte page a valid pair is one character.
class TCodePageDecoder : public TPrintTextDecoder {
 public:
  explicit TCodePageDecoder(const TCodePage& codePage) : CodePage_(&codePage) {}
  int Next(std::string_view bytes, std::size_t pos, char32_t& ch) const override {
    const auto lead = static_cast<unsigned char>(bytes[pos]);
    if (CodePage_->CharBytes(bytes, pos) == 2) {
      ch = CodePage_->PairToUnicode(lead, static_cast<unsigned char>(bytes[pos + 1]));
      return 2;
    }
    ch = CodePage_->ToUnicode(lead);
    return 1;
  }
  bool SingleByte() const override { return !CodePage_->DoubleByte(); }

 private:
  const TCodePage* CodePage_;
};

// UTF-8: a character is its whole sequence; a byte that starts no valid
// sequence prints as U+FFFD in its own cell.
class TUtf8Decoder : public TPrintTextDecoder {
 public:
  int Next(std::string_view bytes, std::size_t pos, char32_t& ch) const override {
    const int len = DecodeUtf8(reinterpret_cast<const unsigned char*>(bytes.data()) + pos,
                               bytes.size() - pos, ch);
    if (len > 0) return len;
    ch = 0xFFFD;
    return 1;
  }
};

}  // namespace velmora
