// Code pages of 8-bit documents: document bytes to UTF-8 for display, typed
// text back. Most map each byte to one character; the East Asian ones
// (Shift-JIS, GBK, Big5, Wansung, Johab) also pair a lead byte with the next.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/UnicodeText.h"

namespace velmora {

class TCodePage {
 public:
  // name as iconv knows it: "CP1252" (the default), "CP1250", "CP850",
  // "CP932", ... An unknown name falls back to Windows-1252.
  explicit TCodePage(const std::string& name = "CP1252");
  // A single-byte page from a table of characters (0: the byte is undefined).
  TCodePage(std::string name, const std::array<char32_t, 256>& table);

  const std::string& Name() const { return Name_; }
  // The character of a byte on its own; a lead byte alone is the
  // replacement character.
  char32_t ToUnicode(unsigned char byte) const { return Table_[byte]; }
  bool DoubleByte() const { return !Pairs_.empty(); }
  bool IsLeadByte(unsigned char byte) const { return DoubleByte() && Lead_[byte]; }
  // The character of a lead and a trail byte; 0 when they make no character.
  char32_t PairToUnicode(unsigned char lead, unsigned char trail) const {
    return IsLeadByte(lead) ? Pairs_[std::size_t(lead) << 8 | trail] : 0;
  }
  // Bytes at pos that make one character: 2 for a valid pair, else 1.
  int CharBytes(std::string_view bytes, std::size_t pos) const;
  // Every byte (or valid pair) becomes one character; bytes the code page
  // leaves undefined show as the C1 control of that value.
  std::string ToUtf8(std::string_view bytes) const;
  // Characters the code page cannot hold become "?".
  std::string FromUtf8(std::string_view utf8) const;
  bool CanEncode(char32_t c) const;
  // The bytes of one character, empty when the page cannot hold it.
  std::string Encode(char32_t c) const;

 private:
  void BuildReverse();

  std::string Name_;
  std::array<char32_t, 256> Table_{};
  std::unordered_map<char32_t, std::uint16_t> Reverse_;  // a pair as lead << 8 | trail
  std::array<bool, 256> Lead_{};
  std::vector<char32_t> Pairs_;  // 65536 entries on double-byte pages only
};

// The shared Windows-1252 code page.
const TCodePage& Windows1252();

}  // namespace velmora
