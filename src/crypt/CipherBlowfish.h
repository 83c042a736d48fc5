// Blowfish in 8-bit cipher feedback with a key made from a password: the
// key is the RIPEMD-256 digest of the password bytes, the initial vector a
// block of eight 0xFF bytes encrypted once with that key. The same password
// therefore always gives the same stream.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "crypt/Password.h"

namespace CryptoPP {
class StreamTransformation;
}

namespace velmora {

enum class TCipherDirection { cdEncrypt, cdDecrypt };

class ECipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TCipher_Blowfish {
 public:
  static constexpr std::size_t kKeySize = 32;  // the digest: within Blowfish's 56 bytes
  static constexpr std::size_t kBlockSize = 8;
  static constexpr std::size_t kChunkSize = 4096;
  using TBlock = std::array<unsigned char, kBlockSize>;

  // An empty password leaves the cipher without a key; coding then fails.
  explicit TCipher_Blowfish(const TSecureBytes& password);
  ~TCipher_Blowfish();
  TCipher_Blowfish(const TCipher_Blowfish&) = delete;
  TCipher_Blowfish& operator=(const TCipher_Blowfish&) = delete;

  bool HasKey() const { return !Key_.empty(); }
  const TSecureBytes& Key() const { return Key_; }
  const TBlock& Vector() const { return Vector_; }

  // Starts a stream at the initial vector; every Code call continues it,
  // so a text may be coded in pieces of any size. in may equal out.
  void Begin(TCipherDirection direction);
  void Code(const unsigned char* in, unsigned char* out, std::size_t count);

  // The whole text in one stream, chunk by chunk; as long as the text.
  std::string CodeText(std::string_view text, TCipherDirection direction);

 private:
  TSecureBytes Key_;
  TBlock Vector_{};
  std::unique_ptr<CryptoPP::StreamTransformation> Stream_;
};

}  // namespace velmora
