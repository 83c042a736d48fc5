// The cipher against published answers, against a plain register loop that
// follows the definition of 8-bit cipher feedback, and its stream properties.
#include <gtest/gtest.h>

#include <cryptopp/blowfish.h>
#include <cryptopp/ripemd.h>

#include "CryptTestSupport.h"
#include "crypt/CipherBlowfish.h"

namespace velmora::test {
namespace {

// Hashes with Crypto++ directly and returns hex, as an independent reference for the cipher's key.
std::string Ripemd256(std::string_view text) {
  std::string digest(CryptoPP::RIPEMD256::DIGESTSIZE, '\0');
  CryptoPP::RIPEMD256().CalculateDigest(reinterpret_cast<CryptoPP::byte*>(digest.data()),
                                        reinterpret_cast<const CryptoPP::byte*>(text.data()), text.size());
  return Hex(digest);
}

// 8-bit feedback as defined: encrypt a copy of the register, XOR its first
// byte, shift the ciphertext byte in.
std::string RegisterLoop(const TCipher_Blowfish& cipher, std::string_view text, bool encrypt) {
  // Builds a raw Blowfish encryptor from the cipher's own key, so the loop shares only the key and
  // the vector with the code under test.
  CryptoPP::Blowfish::Encryption block(cipher.Key().data(), cipher.Key().size());
  // The register starts as the cipher's initialization vector.
  TCipher_Blowfish::TBlock reg = cipher.Vector();
  std::string out;
  for (char c : text) {
    TCipher_Blowfish::TBlock keystream;
    block.ProcessBlock(reg.data(), keystream.data());
    const unsigned char result = static_cast<unsigned char>(c) ^ keystream[0];
    // Shifts left by one byte. The byte shifted in is always the ciphertext byte: the result when
    // encrypting, the input when decrypting.
    std::copy(reg.begin() + 1, reg.end(), reg.begin());
    reg[7] = encrypt ? result : static_cast<unsigned char>(c);
    out += char(result);
  }
  return out;
}

TEST(CipherBlowfishTest, PublishedAnswers) {
  // Checks both primitives against fixed reference values before the cipher built on them is
  // tested.
  EXPECT_EQ(Ripemd256(""), "02BA4C4E5F8ECD1877FC52D64D30E37A2D9774FB1E5D026380AE0168E3C5522D");
  EXPECT_EQ(Ripemd256("abc"), "AFBD6E228B9D8CBBCEF5CA2D03E6DBA10AC0BC7DCBE4680E1E42D2E975459B65");
  const CryptoPP::byte zero[8] = {};
  std::string block(8, '\0');
  CryptoPP::Blowfish::Encryption(zero, sizeof zero).ProcessBlock(zero, reinterpret_cast<CryptoPP::byte*>(block.data()));
  EXPECT_EQ(Hex(block), "4EF997456198DD78");
}

TEST(CipherBlowfishTest, KeyVectorAndStreamOfAPassword) {
  // The key is the 32-byte hash of the password bytes, hence 64 hex digits.
  TCipher_Blowfish cipher(Password("Geheim"));
  ASSERT_TRUE(cipher.HasKey());
  const std::string key = Hex(cipher.Key());
  EXPECT_EQ(key.size(), 64u);
  EXPECT_EQ(key.substr(0, 8), "D785F4E7");
  EXPECT_EQ(key.substr(56), "406F42B0");
  EXPECT_EQ(key, Ripemd256("Geheim"));
  // The vector is eight bytes, one Blowfish block.
  EXPECT_EQ(Hex(std::string_view(reinterpret_cast<const char*>(cipher.Vector().data()), 8)), "522AFF4F0CD66E24");
  EXPECT_EQ(Hex(cipher.CodeText("Hallo Welt$|%%|$", TCipherDirection::cdEncrypt)),
            "4E1F0179FC3CF961A2F5E9B4A532B048");
}

TEST(CipherBlowfishTest, AgreesWithTheRegisterLoopAcrossChunksBothWays) {
  TCipher_Blowfish cipher(Password("Schl\xFC" "ssel"));
  // Longer than two chunks, ending inside the third.
  const std::string plain = SampleBytes(2 * TCipher_Blowfish::kChunkSize + 123);
  const std::string encrypted = cipher.CodeText(plain, TCipherDirection::cdEncrypt);
  EXPECT_EQ(encrypted, RegisterLoop(cipher, plain, true));
  // Decryption is checked twice: by the cipher itself and by the reference loop in decrypt mode.
  EXPECT_EQ(cipher.CodeText(encrypted, TCipherDirection::cdDecrypt), plain);
  EXPECT_EQ(RegisterLoop(cipher, encrypted, false), plain);
  // The same text and password give the same ciphertext every time.
  EXPECT_EQ(TCipher_Blowfish(Password("Schl\xFC" "ssel")).CodeText(plain, TCipherDirection::cdEncrypt), encrypted);
}

TEST(CipherBlowfishTest, PiecesOfAnyLengthContinueOneStream) {
  TCipher_Blowfish cipher(Password("Geheim"));
  const std::string plain = SampleBytes(1000);
  std::string pieces(plain.size(), '\0');
  cipher.Begin(TCipherDirection::cdEncrypt);
  const auto* in = reinterpret_cast<const unsigned char*>(plain.data());
  auto* out = reinterpret_cast<unsigned char*>(pieces.data());
  // Piece sizes go 1, 3, 7, 15, and so on, so pieces never line up with 8-byte blocks. Begin
  // starts the stream once, and each Code call continues it.
  for (std::size_t at = 0, step = 1; at < plain.size(); at += step, step = step * 2 + 1)
    cipher.Code(in + at, out + at, std::min(step, plain.size() - at));
  // The match shows that Begin plus repeated Code starts from the same register state as one
  // CodeText call.
  EXPECT_EQ(pieces, cipher.CodeText(plain, TCipherDirection::cdEncrypt));
}

TEST(CipherBlowfishTest, ADamagedOrLostByteGarblesOnlyTheNextEight) {
  TCipher_Blowfish cipher(Password("Geheim"));
  const std::string plain = SampleBytes(200, 7);
  const std::string encrypted = cipher.CodeText(plain, TCipherDirection::cdEncrypt);

  std::string damaged = encrypted;
  // Flips one bit of the ciphertext byte at position 50.
  damaged[50] = char(damaged[50] ^ 0x01);
  const std::string fromDamaged = cipher.CodeText(damaged, TCipherDirection::cdDecrypt);
  EXPECT_EQ(fromDamaged.substr(0, 50), plain.substr(0, 50));
  EXPECT_NE(fromDamaged[50], plain[50]);
  // The damaged byte passes through the register in eight steps.
  EXPECT_NE(fromDamaged.substr(51, 8), plain.substr(51, 8));
  // From byte 59 on, the register holds only undamaged ciphertext again, so decryption recovers.
  EXPECT_EQ(fromDamaged.substr(59), plain.substr(59));

  std::string cut = encrypted;
  // With byte 50 removed, output bytes 50 to 57 are garbled. From output byte 58 on, the text
  // matches the plain text from 59, shifted by the lost byte.
  cut.erase(50, 1);
  const std::string fromCut = cipher.CodeText(cut, TCipherDirection::cdDecrypt);
  EXPECT_EQ(fromCut.substr(0, 50), plain.substr(0, 50));
  EXPECT_EQ(fromCut.substr(58), plain.substr(59));
}

TEST(CipherBlowfishTest, LetterCaseMattersAndAnEmptyPasswordGivesNoKey) {
  EXPECT_NE(Hex(TCipher_Blowfish(Password("Geheim")).Key()), Hex(TCipher_Blowfish(Password("geheim")).Key()));
  EXPECT_NE(TCipher_Blowfish(Password("Geheim")).Vector(), TCipher_Blowfish(Password("GEHEIM")).Vector());

  // An empty key buffer gives no key. Empty text still passes through, but any byte to code raises
  // ECipherError.
  TCipher_Blowfish none{TSecureBytes()};
  EXPECT_FALSE(none.HasKey());
  EXPECT_EQ(none.CodeText("", TCipherDirection::cdEncrypt), "");
  EXPECT_THROW(none.CodeText("x", TCipherDirection::cdEncrypt), ECipherError);
  TCipher_Blowfish keyed(Password("Geheim"));
  EXPECT_EQ(keyed.CodeText("", TCipherDirection::cdDecrypt), "");
}

TEST(CipherBlowfishTest, PasswordsAreTakenInWindows1252) {
  struct TCase {
    std::u16string Text;
    std::optional<std::string> Bytes;
  };
  // Characters in Windows-1252, including the 0x80 to 0x9F row, become single bytes. Any character
  // outside it, including a surrogate pair, makes AnsiPassword return no value.
  const TCase cases[] = {
      {u"Geheim", "Geheim"},
      {u"Stra\u00DFe \u00E4\u00F6\u00FC", "Stra\xDF" "e \xE4\xF6\xFC"},
      {u"\u20AC\u2013\u0160", "\x80\x96\x8A"},  // from the 0x80 row
      {u"\u0101", std::nullopt},                // a Latin letter Windows-1252 lacks
      {u"\u4E2D", std::nullopt},
      {u"a\U0001F600", std::nullopt},           // outside the basic plane
  };
  for (const TCase& c : cases) {
    const std::optional<TSecureBytes> bytes = AnsiPassword(c.Text);
    // Presence is checked first, and ASSERT ends the test on a mismatch before *c.Bytes could be
    // read from an empty optional.
    ASSERT_EQ(bytes.has_value(), c.Bytes.has_value()) << (c.Bytes ? *c.Bytes : "(none)");
    if (bytes) {
      EXPECT_EQ(Hex(*bytes), Hex(*c.Bytes));
    }
  }
}

}  // namespace
}  // namespace velmora::test
