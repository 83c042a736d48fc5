// Character offsets of the whole text and their positions.
#include "editor/CodeEditor.h"

namespace velmora {

// Each earlier line counts its length plus 2 for the line break; with lines "ab" and "cde", (2,2)
// gives 1 + (2 + 2) = 5. A Y past the text is clamped to the line count.
int TCodeMemo::PosToOffset(TCodePoint p) const {
  long long offset = p.X - 1;
  int lines = std::min(p.Y - 1, Lines().Count());
  for (int i = 0; i < lines; ++i) offset += static_cast<long long>(Lines().LineView(i).size()) + 2;
  return static_cast<int>(offset);
}

// The reverse walk; an offset past the last line break gives column 1 of the line after the last.
TCodePoint TCodeMemo::OffsetToPos(int offset) const {
  long long start = 0;
  for (int i = 0, n = Lines().Count(); i < n; ++i) {
    long long end = start + static_cast<long long>(Lines().LineView(i).size()) + 2;
    if (end > offset) return {static_cast<int>(offset - start) + 1, i + 1};
    start = end;
  }
  return {1, Lines().Count() + 1};
}

void TCodeMemo::SetSelStartOffset(int offset) {
  TRepaintHold hold(*this);
  MoveCaret(OffsetToPos(offset));
  SetSelAnchor(CaretPos());
}

void TCodeMemo::SetSelEndOffset(int offset) { SetSelActive(OffsetToPos(offset)); }

}  // namespace velmora
