// How an exporter reads a document's bytes as characters: one byte each
// through an 8-bit code page, or UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/CodePage.h"

namespace velmora {

class TCodeExportEncoding {
 public:
  // Each byte is one character of the code page.
  explicit TCodeExportEncoding(const TCodePage& codePage) : CodePage_(&codePage) {}
  // Each character through UTF-8; a byte that starts no valid sequence is U+FFFD.
  static TCodeExportEncoding Utf8() { return TCodeExportEncoding(); }

  bool IsUtf8() const { return CodePage_ == nullptr; }
  // Null for UTF-8.
  const TCodePage* CodePage() const { return CodePage_; }
  // The Windows code page number an RTF reader needs (1252 for UTF-8, whose
  // characters go out as Unicode escapes anyway).
  int WindowsCodePage() const;

  // The character at text[pos] and the number of bytes it takes (at least 1).
  std::size_t Decode(std::string_view text, std::size_t pos, char32_t& c) const;

 private:
  TCodeExportEncoding() = default;
  const TCodePage* CodePage_ = nullptr;
};

// The character at text[pos] as UTF-8 and its length; an invalid, overlong,
// surrogate or cut-off sequence gives U+FFFD for its first byte only.
std::size_t DecodeUtf8(std::string_view text, std::size_t pos, char32_t& c);

}  // namespace velmora
