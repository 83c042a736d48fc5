// A password as the cipher takes it: bytes in Windows-1252, held in memory
// that is wiped when it is freed.
#pragma once

#include <cryptopp/secblock.h>

#include <cstddef>
#include <optional>
#include <string_view>

namespace velmora {

using TSecureBytes = CryptoPP::SecByteBlock;

// The UTF-16 text of a password field in Windows-1252; nothing when a
// character has no place in that code page (the same text must give the
// same key wherever it is typed).
std::optional<TSecureBytes> AnsiPassword(std::u16string_view text);

TSecureBytes SecureBytes(std::string_view bytes);

}  // namespace velmora
