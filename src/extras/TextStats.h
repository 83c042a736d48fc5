// Character counts of a document for the statistics window, taken in one
// pass over its lines without building the whole text.
#pragma once

#include <cstdint>
#include <string_view>

namespace velmora {

// How the bytes of a line are counted as characters.
enum class TCharUnit {
  cuByte,  // one byte, one character (single-byte code pages)
  cuUtf8,  // one character per UTF-8 sequence
};

// Characters in text: bytes, or for UTF-8 every byte that does not continue
// a sequence (a stray continuation byte of invalid text is not counted).
std::int64_t CountCharacters(std::string_view text, TCharUnit unit);

struct TTextStats {
  std::int64_t Chars = 0;       // everything, line breaks included
  std::int64_t TextChars = 0;   // everything but line breaks and tabs
  std::int64_t Linebreaks = 0;  // one per break, whether LF, CR LF or CR
  std::int64_t Tabs = 0;
  std::int64_t Spaces = 0;      // code 32 only
};

// Feeds the lines of a document one by one, each with whether a line break
// follows it in the file (the last line may have none).
class TTextStatsCounter {
 public:
  explicit TTextStatsCounter(TCharUnit unit = TCharUnit::cuByte) : Unit_(unit) {}
  void AddLine(std::string_view line, bool lineBreak = true);
  TTextStats Result() const;

 private:
  TCharUnit Unit_;
  std::int64_t Chars_ = 0;
  std::int64_t Breaks_ = 0;
  std::int64_t Tabs_ = 0;
  std::int64_t Spaces_ = 0;
};

}  // namespace velmora
