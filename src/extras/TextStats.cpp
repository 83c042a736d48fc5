/*
 * Counts characters, line breaks, tabs and spaces line by line. TTextStatsCounter keeps running
 * sums, and Result derives the totals from them.
 */
#include "extras/TextStats.h"

#include <algorithm>

namespace velmora {

std::int64_t CountCharacters(std::string_view text, TCharUnit unit) {
  if (unit == TCharUnit::cuByte) return std::int64_t(text.size());
  // UTF-8 continuation bytes look like 10xxxxxx, so each byte whose top two bits differ from 10
  // starts a character.
  return std::count_if(text.begin(), text.end(),
                       [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

void TTextStatsCounter::AddLine(std::string_view line, bool lineBreak) {
  Chars_ += CountCharacters(line, Unit_);
  Breaks_ += lineBreak;
  // Tabs and spaces are single bytes in every encoding the editor reads.
  for (char c : line) {
    Tabs_ += c == '\t';
    Spaces_ += c == ' ';
  }
}

TTextStats TTextStatsCounter::Result() const {
  TTextStats stats;
  stats.Linebreaks = Breaks_;
  stats.Chars = Chars_ + stats.Linebreaks;
  stats.Tabs = Tabs_;
  stats.Spaces = Spaces_;
  // Example: the line "a\tb" with a break gives Chars 4, Tabs 1 and TextChars 4-1-1 = 2.
  stats.TextChars = stats.Chars - stats.Linebreaks - stats.Tabs;
  return stats;
}

}  // namespace velmora
