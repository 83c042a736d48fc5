// The text changes of the "Bearbeiten" menu as plain functions: letter case
// of German text, capitalised words, Base64.
#pragma once

#include <string>
#include <string_view>

#include "platform/CodePage.h"

namespace velmora {

// 8-bit text in the given code page, character for character: a-z and the
// umlauts ä, ö, ü where the page has both cases; "ß" and other accented
// letters stay. Pairs of a double-byte page stay as they are.
std::string GermanUpperCase(std::string_view text, const TCodePage& page = Windows1252());
std::string GermanLowerCase(std::string_view text, const TCodePage& page = Windows1252());
// Every word capitalised: A-Z, Ä, Ö, Ü lowered, then a-z, ä, ö, ü raised at
// the start and after a space, tab or line break. The length stays.
std::string NormalizeWords(std::string_view text, const TCodePage& page = Windows1252());

// The same for UTF-8 text on whole characters; a character whose case has
// no single-character form (such as "ß") stays, and invalid bytes stay.
std::string Utf8UpperCase(std::string_view text);
std::string Utf8LowerCase(std::string_view text);
std::string Utf8NormalizeWords(std::string_view text);

// Standard Base64 with "=" padding and no line breaks.
std::string Base64Encode(std::string_view bytes);
// Characters outside the alphabet are skipped; a last group of one
// character gives nothing.
std::string Base64Decode(std::string_view text);
// True when the text holds only the alphabet, "=" and blanks (space, tab,
// line breaks): what encoded text looks like.
bool LooksLikeBase64(std::string_view text);

}  // namespace velmora
