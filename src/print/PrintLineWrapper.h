// Where printed lines begin within a source line: tabs expanded, word
// wrapping at the right margin. Layout and drawing ask the same routine, so
// a page holds exactly what was counted for it.
#pragma once

#include <cstddef>
#include <string_view>

#include "print/PrintTextDecoder.h"

namespace velmora {

// A place in a source line: the byte and the cell column (tabs expanded) it
// is drawn in. Inside a tab split over two printed lines, Col lies within
// the tab's cells.
struct TPrintPos {
  std::size_t Byte = 0;
  int Col = 0;
  friend bool operator==(const TPrintPos&, const TPrintPos&) = default;
};

class TPrintLineWrapper {
 public:
  // maxChars: cells per printed line (at least 1).
  TPrintLineWrapper(const TPrintTextDecoder& decoder, int tabWidth, int maxChars, bool wrap);

  // Where the printed line that starts at from ends, which is where the next
  // one starts; the end of the line when the rest fits (or wrapping is off).
  // A printed line breaks after the last blank, tab, "," or "-" that fits;
  // failing those after ")", "." or ";"; failing those it is cut after
  // maxChars cells.
  TPrintPos NextLineStart(std::string_view line, TPrintPos from) const;
  // The line takes one printed line; decided without reading it when it can be.
  bool FitsOnOneLine(std::string_view line) const;
  // Printed lines a source line takes (1 for an empty line).
  int CountPrintedLines(std::string_view line) const;
  // The cells of the character at pos: a tab reaches to the next tab stop.
  int CellsAt(std::string_view line, TPrintPos pos, char32_t& ch, int& bytes) const;
  TPrintPos EndOf(std::string_view line, TPrintPos from) const;
  // The place cells cells after from, or the line's end.
  TPrintPos CutAfter(std::string_view line, TPrintPos from, int cells) const;

  int MaxChars() const { return MaxChars_; }
  const TPrintTextDecoder& Decoder() const { return *Decoder_; }

 private:
  const TPrintTextDecoder* Decoder_;
  int TabWidth_;
  int MaxChars_;
  bool Wrap_;
};

}  // namespace velmora
