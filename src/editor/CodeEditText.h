// Small text helpers of the editing operations: line splitting, trimming,
// safe substrings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editor/CodeTextBuffer.h"
#include "editor/CodeTypes.h"

namespace velmora {

// The lines of a text: breaks are CR LF, a lone CR or a lone LF. A NUL is a
// character like any other (files keep theirs, and so do undo and paste).
// Always at least one (possibly empty) line.
inline std::vector<std::string_view> SplitTextLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

// As a whole text, a final line break ends the last line rather than
// starting an empty one: the text without it.
inline std::string WithoutFinalBreak(std::string text) {
  if (text.ends_with("\r\n"))
    text.resize(text.size() - 2);
  else if (text.ends_with('\n') || text.ends_with('\r'))
    text.pop_back();
  return text;
}

// Without the trailing characters up to space (blanks and control characters).
inline std::string_view TrimTrailingBlanks(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return s;
}

// Like substr, but empty instead of an error past the end.
inline std::string_view SubText(std::string_view s, std::size_t pos,
                                std::size_t count = std::string_view::npos) {
  return pos >= s.size() ? std::string_view() : s.substr(pos, count);
}

// The number of lines a text adds: its line breaks.
inline int CountBreaks(std::string_view text) { return static_cast<int>(SplitTextLines(text).size()) - 1; }

// A point moved back to the end of its line when it lies beyond it; a normal
// selection left over from column mode can end there.
inline TCodePoint ClampToLineEnd(const TCodeStringList& lines, TCodePoint p) {
  const int length = static_cast<int>(lines.LineView(p.Y - 1).size());
  return {p.X > length + 1 ? length + 1 : p.X, p.Y};
}

}  // namespace velmora
