// mailto: links whose subject and body arrive as typed, whatever they hold.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// UTF-8 text with every byte but A-Z a-z 0-9 - . _ ~ as %XX; each line
// break (CR LF, LF or CR) becomes %0D%0A.
std::string PercentEncode(std::string_view text);

// "mailto:" + recipient, then "?Subject=" and "&Body=" with the encoded
// texts; an empty subject or body is left out.
std::string MailToLink(const std::string& recipient, std::string_view subject = {},
                       std::string_view body = {});

}  // namespace velmora
