/*
 * Turns a password's UTF-16 text into Windows-1252 bytes held in wiped memory. ASCII keeps its
 * value, any other character is searched for in the code page's upper half, and one not found
 * rejects the whole password.
 */
#include "crypt/Password.h"

#include "platform/CodePage.h"

namespace velmora {

namespace {

// The Windows-1252 byte of a character; -1 when it has none.
int AnsiByte(char16_t c) {
  if (c < 0x80) return c;
  const TCodePage& codePage = Windows1252();
  for (int b = 0x80; b < 0x100; ++b)
    if (codePage.ToUnicode(static_cast<unsigned char>(b)) == char32_t(c)) return b;
  return -1;
}

}  // namespace

std::optional<TSecureBytes> AnsiPassword(std::u16string_view text) {
  TSecureBytes bytes(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int b = AnsiByte(text[i]);
    if (b < 0) return std::nullopt;
    bytes[i] = static_cast<CryptoPP::byte>(b);
  }
  return bytes;
}

TSecureBytes SecureBytes(std::string_view bytes) {
  return TSecureBytes(reinterpret_cast<const CryptoPP::byte*>(bytes.data()), bytes.size());
}

}  // namespace velmora
