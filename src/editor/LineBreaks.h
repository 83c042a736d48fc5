// Line breaks as files have them: the break each line was read with, and
// the style a document writes for lines that have none of their own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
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
constexpr TLineBreak BreakOf(TLineBreakStyle style) { return TLineBreak(style + 1); }

// The name the status bar and the undo records use: "LF", "CR LF" or "CR".
constexpr std::string_view LineBreakStyleName(TLineBreakStyle style) {
  return style == lbsCRLF ? "CR LF" : style == lbsCR ? "CR" : "LF";
}
inline std::optional<TLineBreakStyle> LineBreakStyleNamed(std::string_view name) {
  for (TLineBreakStyle style : {lbsLF, lbsCRLF, lbsCR})
    if (name == LineBreakStyleName(style)) return style;
  return std::nullopt;
}

// How many lines end in each break; the style most of them have is the
// document's (CR LF wins a tie, then LF; no break at all gives LF).
struct TLineBreakCounts {
  std::size_t Count[4] = {0, 0, 0, 0};  // indexed by TLineBreak
  void Add(TLineBreak brk) { ++Count[brk]; }
  void Remove(TLineBreak brk) { --Count[brk]; }
  TLineBreakStyle Majority() const {
    if (Count[lbCRLF] && Count[lbCRLF] >= Count[lbLF] && Count[lbCRLF] >= Count[lbCR]) return lbsCRLF;
    if (Count[lbCR] > Count[lbLF]) return lbsCR;
    return lbsLF;
  }
};

}  // namespace velmora
