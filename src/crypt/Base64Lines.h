// Base64 (standard alphabet, "=" padding) in lines of 76 characters, each
// ended by CR LF: binary data that survives editors, line-break conversion,
// the clipboard and mail.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

class TBase64LineWriter {
 public:
  static constexpr std::size_t kLineLength = 76;
  static constexpr std::size_t kBytesPerLine = kLineLength / 4 * 3;

  // Appends to out, which must outlive the writer.
  explicit TBase64LineWriter(std::string& out) : Out_(out) {}
  void Put(const unsigned char* data, std::size_t count);
  // Writes what is left, padded, and ends the last line.
  void Finish();

  // The length of the lines for count bytes, breaks included.
  static std::size_t EncodedSize(std::size_t count);

 private:
  void PutLine(const unsigned char* data, std::size_t count);

  std::string& Out_;
  unsigned char Pending_[kBytesPerLine] = {};
  std::size_t PendingCount_ = 0;
};

// The bytes of Base64 text; blanks, tabs and line breaks anywhere are
// ignored. Nothing when another character appears (with anyDigit, such a
// character counts as the digit for zero bits instead), when text follows the
// padding or when the length does not fit.
std::optional<std::string> DecodeBase64Lines(std::string_view text, bool anyDigit = false);

}  // namespace velmora
