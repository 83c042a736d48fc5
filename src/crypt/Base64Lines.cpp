/*
 * Encodes bytes as Base64 lines of 57 bytes each and decodes such text back. Put collects bytes in
 * a one-line pending buffer and hands each full line to PutLine, so lines break at the same places
 * however the data is split across calls. Finish writes the padded remainder. Decoding looks each
 * character up in a 256-entry table that gives a digit's value, a skip mark for blanks and line
 * breaks, or an invalid mark, and packs six bits per digit.
 */
#include "crypt/Base64Lines.h"

#include <array>
#include <cstring>

namespace velmora {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr signed char kSkip = -2;
constexpr signed char kInvalid = -1;

constexpr std::array<signed char, 256> MakeDecodeTable() {
  std::array<signed char, 256> table{};
  for (auto& value : table) value = kInvalid;
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<signed char>(i);
  for (unsigned char c : {' ', '\t', '\r', '\n'}) table[c] = kSkip;
  return table;
}
constexpr std::array<signed char, 256> kDecode = MakeDecodeTable();

// Packs up to three bytes into 24 bits, first byte highest, with missing bytes taken as zero. With
// count 1 the last two characters are "=", and with count 2 the last one is.
char* EncodeGroup(const unsigned char* in, std::size_t count, char* out) {
  const unsigned value = (unsigned(in[0]) << 16) | (count > 1 ? unsigned(in[1]) << 8 : 0u) |
                         (count > 2 ? unsigned(in[2]) : 0u);
  *out++ = kAlphabet[(value >> 18) & 63];
  *out++ = kAlphabet[(value >> 12) & 63];
  *out++ = count > 1 ? kAlphabet[(value >> 6) & 63] : '=';
  *out++ = count > 2 ? kAlphabet[value & 63] : '=';
  return out;
}

}  // namespace

// Four characters per started group of three, plus CR LF per started line. For 100 bytes that is
// 34 groups, giving 136 characters, and 2 lines, giving 4 more: 140.
std::size_t TBase64LineWriter::EncodedSize(std::size_t count) {
  const std::size_t lines = (count + kBytesPerLine - 1) / kBytesPerLine;
  return (count + 2) / 3 * 4 + lines * 2;
}

void TBase64LineWriter::PutLine(const unsigned char* data, std::size_t count) {
  const std::size_t start = Out_.size();
  // Padding per line still matches EncodedSize, since only the last line is partial and 57 is a
  // multiple of three.
  Out_.resize(start + (count + 2) / 3 * 4 + 2);
  char* out = Out_.data() + start;
  for (std::size_t i = 0; i < count; i += 3) out = EncodeGroup(data + i, std::min<std::size_t>(3, count - i), out);
  *out++ = '\r';
  *out = '\n';
}

void TBase64LineWriter::Put(const unsigned char* data, std::size_t count) {
  if (PendingCount_) {
    const std::size_t take = std::min(count, kBytesPerLine - PendingCount_);
    std::memcpy(Pending_ + PendingCount_, data, take);
    PendingCount_ += take;
    data += take;
    count -= take;
    if (PendingCount_ < kBytesPerLine) return;
    PutLine(Pending_, kBytesPerLine);
    PendingCount_ = 0;
  }
  for (; count >= kBytesPerLine; data += kBytesPerLine, count -= kBytesPerLine) PutLine(data, kBytesPerLine);
  std::memcpy(Pending_, data, count);
  PendingCount_ = count;
}

void TBase64LineWriter::Finish() {
  if (PendingCount_) PutLine(Pending_, PendingCount_);
  PendingCount_ = 0;
  // Leaves no copy of the last bytes in the buffer.
  std::memset(Pending_, 0, sizeof Pending_);
}

std::optional<std::string> DecodeBase64Lines(std::string_view text, bool anyDigit) {
  std::string out;
  out.reserve(text.size() / 4 * 3);
  unsigned value = 0;
  int digits = 0;    // of the current group of four
  int padding = 0;   // "=" seen; only more of them and blanks may follow
  for (unsigned char c : text) {
    const signed char code = kDecode[c];
    if (code == kSkip) continue;
    if (c == '=') {
      // One or two at the end of a group of four.
      if (digits + padding < 2 || ++padding > 2) return std::nullopt;
      if (digits + padding == 4) {
        // Two digits hold 12 bits, so one byte is the top eight; three digits hold 18 bits, giving
        // two bytes.
        if (digits == 2) {
          out.push_back(char(value >> 4));
        } else {
          out.push_back(char(value >> 10));
          out.push_back(char(value >> 2));
        }
      }
      continue;
    }
    if ((code == kInvalid && !anyDigit) || padding) return std::nullopt;
    value = (value << 6) | unsigned(code == kInvalid ? 0 : code);
    if (++digits == 4) {
      out.push_back(char(value >> 16));
      out.push_back(char(value >> 8));
      out.push_back(char(value));
      value = 0;
      digits = 0;
    }
  }
  // Padding must complete its group of four; without padding, no digits may be left over.
  if (padding ? digits + padding != 4 : digits != 0) return std::nullopt;
  return out;
}

}  // namespace velmora
