#include "crypt/CipherBlowfish.h"

#include <cryptopp/blowfish.h>
#include <cryptopp/modes.h>
#include <cryptopp/ripemd.h>

namespace velmora {

namespace {

// Every key starts its stream from this block, encrypted once with the key.
constexpr unsigned char kVectorSeed = 0xFF;

// Bytes of feedback per step: one, so the stream resynchronises eight bytes
// after a damaged or lost byte.
constexpr int kFeedbackSize = 1;

}  // namespace

TCipher_Blowfish::TCipher_Blowfish(const TSecureBytes& password) {
  Vector_.fill(kVectorSeed);
  if (password.empty()) return;
  static_assert(CryptoPP::RIPEMD256::DIGESTSIZE == kKeySize);
  // The digest is written straight into the key's wiped memory.
  Key_.New(kKeySize);
  CryptoPP::RIPEMD256().CalculateDigest(Key_.data(), password.data(), password.size());
  CryptoPP::Blowfish::Encryption block(Key_.data(), Key_.size());
  block.ProcessBlock(Vector_.data());
}

TCipher_Blowfish::~TCipher_Blowfish() = default;

void TCipher_Blowfish::Begin(TCipherDirection direction) {
  // German, since it reaches the user if a caller lets an empty password through.
  if (!HasKey()) throw ECipherError("Bitte geben Sie ein Paßwort ein.");
  const auto parameters = CryptoPP::MakeParameters(
      CryptoPP::Name::IV(), CryptoPP::ConstByteArrayParameter(static_cast<const CryptoPP::byte*>(Vector_.data()), Vector_.size()))(
      CryptoPP::Name::FeedbackSize(), kFeedbackSize);
  if (direction == TCipherDirection::cdEncrypt) {
    auto stream = std::make_unique<CryptoPP::CFB_Mode<CryptoPP::Blowfish>::Encryption>();
    stream->SetKey(Key_.data(), Key_.size(), parameters);
    Stream_ = std::move(stream);
  } else {
    auto stream = std::make_unique<CryptoPP::CFB_Mode<CryptoPP::Blowfish>::Decryption>();
    stream->SetKey(Key_.data(), Key_.size(), parameters);
    Stream_ = std::move(stream);
  }
}

void TCipher_Blowfish::Code(const unsigned char* in, unsigned char* out, std::size_t count) {
  if (!Stream_) throw ECipherError("Bitte geben Sie ein Paßwort ein.");
  if (count) Stream_->ProcessData(out, in, count);
}

std::string TCipher_Blowfish::CodeText(std::string_view text, TCipherDirection direction) {
  if (text.empty()) return std::string();
  Begin(direction);
  std::string result(text.size(), '\0');
  auto* out = reinterpret_cast<unsigned char*>(result.data());
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  for (std::size_t at = 0; at < text.size(); at += kChunkSize)
    Code(in + at, out + at, std::min(kChunkSize, text.size() - at));
  Stream_.reset();
  return result;
}

}  // namespace velmora
