#include "crypt/DocumentCipher.h"

#include <cryptopp/misc.h>
#include <cryptopp/ripemd.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "crypt/Base64Lines.h"
#include "crypt/CipherBlowfish.h"

namespace velmora {

namespace {

constexpr std::size_t kCheckSize = 8;
constexpr std::size_t kChunk = TCipher_Blowfish::kChunkSize;
// Progress is told once per this many chunks (1 MB, a fraction of a second).
constexpr std::size_t kChunksPerReport = 256;

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }
unsigned char* Bytes(std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (IsBlank(s.front()) || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (IsBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

struct THeader {
  std::string_view Version;
  std::string_view Body;  // the lines after the first one
};

// The first line that is not blank, when it names the format.
std::optional<THeader> FindHeader(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = TrimBlanks(text.substr(start, end - start));
    const std::size_t next = std::min(end + 1, text.size());
    if (!line.empty()) {
      if (!line.starts_with(kEncryptedTextFormat)) return std::nullopt;
      return THeader{TrimBlanks(line.substr(kEncryptedTextFormat.size())), text.substr(next)};
    }
    start = next;
  }
  return std::nullopt;
}

// Decrypts data in place, chunk by chunk; `plain` sees each chunk's plaintext.
template <typename TPlain>
void DecryptInPlace(TCipher_Blowfish& cipher, unsigned char* data, std::size_t size,
                    const TCipherProgress& progress, TPlain plain) {
  for (std::size_t at = 0, chunks = 0; at < size; at += kChunk) {
    const std::size_t count = std::min(kChunk, size - at);
    cipher.Code(data + at, data + at, count);
    plain(data + at, at, count);
    if (progress && ++chunks % kChunksPerReport == 0) progress(std::int64_t(at + count), std::int64_t(size));
  }
}

// Replaces every marker by CR LF; the text only shrinks, so in place.
void MarkersToLineBreaks(std::string& text) {
  std::size_t read = text.find(kLineBreakMarker);
  if (read == std::string::npos) return;
  std::size_t write = read;
  while (read != std::string::npos) {
    text[write++] = '\r';
    text[write++] = '\n';
    read += kLineBreakMarker.size();
    const std::size_t next = text.find(kLineBreakMarker, read);
    const std::size_t end = next == std::string::npos ? text.size() : next;
    std::memmove(text.data() + write, text.data() + read, end - read);
    write += end - read;
    read = next;
  }
  text.resize(write);
}

// Whether a decryption reads as text. Under a wrong password the bytes are
// random, and about one in nine is a control character; a text garbled only
// around a few damaged bytes has almost none.
bool ReadsAsText(std::string_view plain) {
  std::size_t controls = 0;
  for (unsigned char c : plain)
    if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') || c == 0x7F) ++controls;
  return controls * 100 < plain.size();
}

TDecryptedText DecryptRaw(std::string_view text, const TSecureBytes& password, const TCipherProgress& progress) {
  // Reading the ciphertext back gave its last line a CR LF it never had.
  if (text.ends_with("\r\n")) text.remove_suffix(2);
  TCipher_Blowfish cipher(password);
  cipher.Begin(TCipherDirection::cdDecrypt);
  TDecryptedText result{TDecryptStatus::dsUnchecked, std::string(text)};
  DecryptInPlace(cipher, Bytes(result.Text), result.Text.size(), progress,
              [](const unsigned char*, std::size_t, std::size_t) {});
  MarkersToLineBreaks(result.Text);
  return result;
}

}  // namespace

std::string EncryptDocumentText(std::string_view text, const TSecureBytes& password,
                                const TCipherProgress& progress) {
  if (text.empty()) return std::string();
  TCipher_Blowfish cipher(password);
  cipher.Begin(TCipherDirection::cdEncrypt);
  std::string result;
  result.reserve(kEncryptedTextFormat.size() + 1 + kEncryptedTextVersion.size() + 2 +
                 TBase64LineWriter::EncodedSize(text.size() + kCheckSize));
  result.append(kEncryptedTextFormat).append(" ").append(kEncryptedTextVersion).append("\r\n");
  TBase64LineWriter lines(result);
  CryptoPP::RIPEMD256 hash;
  unsigned char buffer[kChunk];
  for (std::size_t at = 0, chunks = 0; at < text.size(); at += kChunk) {
    const std::size_t count = std::min(kChunk, text.size() - at);
    hash.Update(Bytes(text) + at, count);
    cipher.Code(Bytes(text) + at, buffer, count);
    lines.Put(buffer, count);
    if (progress && ++chunks % kChunksPerReport == 0)
      progress(std::int64_t(at + count), std::int64_t(text.size()));
  }
  TSecureBytes digest(CryptoPP::RIPEMD256::DIGESTSIZE);
  hash.Final(digest.data());
  cipher.Code(digest.data(), buffer, kCheckSize);
  lines.Put(buffer, kCheckSize);
  lines.Finish();
  return result;
}

TDecryptedText DecryptDocumentText(std::string_view text, const TSecureBytes& password,
                                   const TCipherProgress& progress) {
  if (text.empty()) return {TDecryptStatus::dsChecked, std::string()};
  const std::optional<THeader> header = FindHeader(text);
  if (!header) return DecryptRaw(text, password, progress);
  if (header->Version != kEncryptedTextVersion) return {TDecryptStatus::dsUnsupportedFormat, {}};

  TCipher_Blowfish cipher(password);
  cipher.Begin(TCipherDirection::cdDecrypt);
  // A character that is no Base64 digit stands for zero bits, so the bytes
  // around a damaged one can still be read; the check then fails.
  std::optional<std::string> data = DecodeBase64Lines(header->Body, true);
  if (!data || data->size() < kCheckSize) return {TDecryptStatus::dsWrongPassword, {}};
  const std::size_t textSize = data->size() - kCheckSize;
  CryptoPP::RIPEMD256 hash;
  DecryptInPlace(cipher, Bytes(*data), data->size(), progress,
              [&](const unsigned char* plain, std::size_t at, std::size_t count) {
                if (at < textSize) hash.Update(plain, std::min(count, textSize - at));
              });
  TSecureBytes digest(CryptoPP::RIPEMD256::DIGESTSIZE);
  hash.Final(digest.data());
  const bool checked = CryptoPP::VerifyBufsEqual(digest.data(), Bytes(*data) + textSize, kCheckSize);
  data->resize(textSize);
  if (checked) return {TDecryptStatus::dsChecked, std::move(*data)};
  if (!ReadsAsText(*data)) return {TDecryptStatus::dsWrongPassword, {}};
  return {TDecryptStatus::dsDamaged, std::move(*data)};
}

}  // namespace velmora
