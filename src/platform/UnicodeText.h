// Unicode properties of single characters and UTF-8 decoding: display
// cells, letter classes and case. The tables come from the Unicode library.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

constexpr char32_t kReplacementChar = 0xFFFD;

// Decodes the well-formed UTF-8 sequence at data[0, size): its length (1..4)
// and code point, or 0 when the bytes start no valid sequence (overlong
// forms, surrogates and values past U+10FFFF are invalid).
int DecodeUtf8(const unsigned char* data, std::size_t size, char32_t& code);

void AppendUtf8(std::string& out, char32_t c);

// True when every byte is below 0x80.
bool IsAscii(std::string_view bytes);

// Screen cells of a character: 2 for East Asian wide characters and emoji, 0
// for combining marks (drawn over their base), 1 for everything else,
// control characters included.
int CharCells(char32_t c);
bool IsCombiningMark(char32_t c);
// Cells of a UTF-8 text; invalid bytes take one cell each.
int TextCells(std::string_view utf8);

// Letters of any kind, and upper- and lower-case letters, by Unicode category.
bool IsLetterChar(char32_t c);
bool IsUpperCaseChar(char32_t c);
bool IsLowerCaseChar(char32_t c);
// Letters, digits and combining marks: what words are made of.
bool IsWordChar(char32_t c);
// Simple case folding: one character to one character, so "Ä" and "ä",
// "Σ", "σ" and "ς" compare equal.
char32_t FoldCase(char32_t c);
char32_t ToUpperChar(char32_t c);
char32_t ToLowerChar(char32_t c);

}  // namespace velmora
