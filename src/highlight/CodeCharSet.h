// Sets and classes of 8-bit characters used by the highlighters.
#pragma once

#include <array>
#include <bitset>
#include <string_view>

namespace velmora {

using TCharSet = std::bitset<256>;

constexpr bool IsDecimalDigit(unsigned char c) { return c >= '0' && c <= '9'; }
constexpr bool IsAsciiLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool IsHexDigit(unsigned char c) {
  return IsDecimalDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// The set of every byte of chars.
inline TCharSet CharSetOf(std::string_view chars) {
  TCharSet set;
  for (unsigned char c : chars) set.set(c);
  return set;
}

// The set of the bytes first..last inclusive.
inline TCharSet CharRange(unsigned char first, unsigned char last) {
  TCharSet set;
  for (unsigned c = first; c <= last; ++c) set.set(c);
  return set;
}

// Digits, ASCII letters and "_" as a table built at compile time, for the
// scanners' per-character tests.
constexpr std::array<bool, 256> StandardIdentTable() {
  std::array<bool, 256> t{};
  for (int c = '0'; c <= '9'; ++c) t[c] = true;
  for (int c = 'A'; c <= 'Z'; ++c) t[c] = true;
  for (int c = 'a'; c <= 'z'; ++c) t[c] = true;
  t['_'] = true;
  return t;
}

// Digits, ASCII letters and "_": the word characters of most languages.
inline TCharSet IdentifierChars() {
  return CharRange('0', '9') | CharRange('A', 'Z') | CharRange('a', 'z') | CharSetOf("_");
}

}  // namespace velmora
