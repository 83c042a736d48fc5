/*
 * Builds mailto: links and percent-encodes the subject and body byte by byte, so any typed text
 * survives as a query value.
 */
#include "extras/MailLink.h"

namespace velmora {

std::string PercentEncode(std::string_view text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\r' || c == '\n') {
      // A CR directly followed by LF is consumed as a single break, so CR LF yields one %0D%0A,
      // not two.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += "%0D%0A";
    } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '.' || c == '_' || c == '~') {
      out += char(c);
    } else {
      out += '%';
      // The high nibble comes first: a space (byte 32) gives "%20".
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

std::string MailToLink(const std::string& recipient, std::string_view subject, std::string_view body) {
  std::string link = "mailto:" + recipient;
  // Whichever part comes first opens the query with '?', and a later part joins with '&'.
  char separator = '?';
  if (!subject.empty()) {
    link += separator + std::string("Subject=") + PercentEncode(subject);
    separator = '&';
  }
  if (!body.empty()) link += separator + std::string("Body=") + PercentEncode(body);
  return link;
}

}  // namespace velmora
