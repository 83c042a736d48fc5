// A document seen as the file it would be saved as: the line-break style its
// lines have and the bytes it would take on disk. Both come from counts the
// buffer keeps, so the status bar may ask after every key.
#pragma once

#include <cstdint>
#include <string_view>

#include "editor/CodeTextBuffer.h"

namespace velmora {

// The break every line of the file ends in, or Mixed when they differ. A
// file without any break shows the style its new lines would get.
struct TDocumentLineBreaks {
  bool Mixed = false;
  TLineBreakStyle Style = lbsLF;
  friend bool operator==(const TDocumentLineBreaks&, const TDocumentLineBreaks&) = default;
};

// How many breaks of each style a save writes (lbNone unused): the lines
// without a break of their own take the document's style, and the last line
// takes none when the file did not end in one.
TLineBreakCounts SavedLineBreaks(const TCodeStringList& lines);
TDocumentLineBreaks DocumentLineBreaks(const TCodeStringList& lines);
// "LF", "CR LF", "CR" or "gemischt".
std::string_view DocumentLineBreaksName(const TCodeStringList& lines);

// The bytes a save writes before the first line.
std::string_view ByteOrderMark(const TTextEncoding& encoding);
// The size of the file a save would write: byte-order mark, the lines, and
// each line's own break.
std::int64_t SavedSize(const TCodeStringList& lines);

}  // namespace velmora
