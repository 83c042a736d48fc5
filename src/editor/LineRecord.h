// One line of a buffer as it is stored, and the shared blocks that hold the
// text of many lines at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "editor/CodeTypes.h"
#include "editor/LineBreaks.h"
#include "platform/Memory.h"

namespace velmora {

enum TCodeLineFlag : std::uint8_t {
  lfHasTabs = 1 << 0,
  lfHasNoTabs = 1 << 1,
  lfWidthUnknown = 1 << 2,
  lfOwnsText = 1 << 3,  // the text block is the record's own, not part of a shared chunk
  lfMultiByte = 1 << 4,  // UTF-8 characters beyond ASCII: bytes are not cells
};

// One line. The text lives either in a chunk shared by many lines (a loaded
// file, an assigned text) or in a block of its own once the line is edited.
struct TCodeStringRec {
  const char* Data;
  std::size_t Length;
  TCodeRangeState RangeState;
  std::int32_t ExpandedWidth;
  std::uint8_t LineFlags;
  TLineBreak LineBreak;  // the break read after the line; lbNone: the document's style
};

// A line just read or made: nothing known yet of its width or highlighter state.
inline TCodeStringRec NewLineRecord(const char* data, std::size_t length, TLineBreak brk = lbNone) {
  return {length ? data : nullptr, length, kRangeUnknown, -1, lfWidthUnknown, brk};
}

// A block of line text shared by the lines that point into it: a loaded
// file, an assigned text, the lines a command built. Shared because a swap
// of lines hands lines to an undo record while others stay behind.
struct TTextChunk {
  std::shared_ptr<char> Data;
  std::size_t Size = 0;

  static TTextChunk Allocate(std::size_t size);
  static TTextChunk Adopt(TMemoryBlock block, std::size_t size);
  bool Holds(const char* p) const { return p >= Data.get() && p < Data.get() + Size; }
};

// Frees a record's own text block (not text in a chunk) and empties it.
void ReleaseLineText(TCodeStringRec& rec);

}  // namespace velmora
