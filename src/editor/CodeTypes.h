// Types shared by the editor engine: positions, selection modes, options,
// status changes, line-break styles.
#pragma once

#include <cstdint>

namespace velmora {

// A text position: column and line, both counted from 1.
struct TCodePoint {
  int X = 1;
  int Y = 1;
  friend bool operator==(const TCodePoint&, const TCodePoint&) = default;
};

// True when a lies before b in reading order.
constexpr bool PointBefore(const TCodePoint& a, const TCodePoint& b) {
  return a.Y < b.Y || (a.Y == b.Y && a.X < b.X);
}

enum TCodeSelectionMode : std::uint8_t { smNormal, smLine, smColumn };

enum TLineBreakStyle : std::uint8_t { lbsLF = 0, lbsCRLF = 1 };

// Highlighter state at the start of a line; -1 means "not computed yet".
using TCodeRangeState = std::intptr_t;
constexpr TCodeRangeState kRangeUnknown = -1;

// Editor options (a set of flags).
enum TEditorOption : std::uint32_t {
  eoAltSetsColumnMode = 1u << 0,
  eoAlwaysShowScrollbars = 1u << 1,
  eoAutoIndent = 1u << 2,
  eoDisableScrollArrows = 1u << 3,
  eoDragDropEditing = 1u << 4,
  eoDropFiles = 1u << 5,
  eoEnhanceHomeKey = 1u << 6,
  eoGroupUndo = 1u << 7,
  eoHalfPageScroll = 1u << 8,
  eoKeepCaretX = 1u << 9,
  eoNoCaret = 1u << 10,
  eoNoSelection = 1u << 11,
  eoScrollByOneLess = 1u << 12,
  eoScrollHintFollows = 1u << 13,
  eoScrollPastEof = 1u << 14,
  eoScrollPastEol = 1u << 15,
  eoShowScrollHint = 1u << 16,
  eoSmartTabDelete = 1u << 17,
  eoSmartTabs = 1u << 18,
  eoSpecialLineDefaultFg = 1u << 19,
  eoTabsToSpaces = 1u << 20,
  eoTrimTrailingSpaces = 1u << 21,
};
using TEditorOptions = std::uint32_t;

// Status items reported through OnStatusChange (a set of flags).
enum TCodeStatusChange : std::uint16_t {
  chgAll = 1u << 0,
  chgCaretX = 1u << 1,
  chgCaretY = 1u << 2,
  chgLeftChar = 1u << 3,
  chgTopLine = 1u << 4,
  chgInsertMode = 1u << 5,
  chgModified = 1u << 6,
  chgSelection = 1u << 7,
  chgReadOnly = 1u << 8,
};
using TCodeStatusChanges = std::uint16_t;

}  // namespace velmora
