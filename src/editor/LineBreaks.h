// Line breaks as files have them: the break each line was read with, and
// the style a document writes for lines that have none of their own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "editor/CodeTypes.h"

namespace velmora {

// Old Macintosh files end their lines in a lone CR.
constexpr TLineBreakStyle lbsCR = TLineBreakStyle(2);

constexpr std::string_view LineBreakBytes(TLineBreakStyle style) {
  return style == lbsCRLF ? std::string_view("\r\n", 2)
                          : std::string_view(style == lbsCR ? "\r" : "\n", 1);
}

// The break a line was read with; lbNone for a line without one (the last
// line of a file, a line the user added), which takes the document's style.
enum TLineBreak : std::uint8_t { lbNone = 0, lbLF = 1, lbCRLF = 2, lbCR = 3 };

constexpr TLineBreakStyle StyleOf(TLineBreak brk) { return TLineBreakStyle(brk - 1); }

// How many lines end in each break; the style most of them have is the
// document's (CR LF wins a tie, then LF; no break at all gives LF).
struct TLineBreakCounts {
  std::size_t Count[4] = {0, 0, 0, 0};  // indexed by TLineBreak
  void Add(TLineBreak brk) { ++Count[brk]; }
  TLineBreakStyle Majority() const {
    if (Count[lbCRLF] && Count[lbCRLF] >= Count[lbLF] && Count[lbCRLF] >= Count[lbCR]) return lbsCRLF;
    if (Count[lbCR] > Count[lbLF]) return lbsCR;
    return lbsLF;
  }
};

}  // namespace velmora
