// Shared set-up of the print tests: a document from text and the body text
// a recorded page holds.
#pragma once

#include <string>
#include <vector>

#include "editor/CodeTextBuffer.h"
#include "platform/RecordingCanvas.h"
#include "print/CodePrint.h"

namespace velmora::test {

inline void FillLines(TCodeStringList& lines, const std::vector<std::string>& text) {
  lines.Clear();
  for (const std::string& line : text) lines.Add(line);
}

// Text drawn inside the text area, in drawing order (header, footer and
// line numbers lie outside it).
inline std::vector<TRecordingCanvas::TEntry> BodyEntries(const TRecordingCanvas& page,
                                                         const TCodePrint& print) {
  std::vector<TRecordingCanvas::TEntry> out;
  for (const auto& e : page.EntriesOf(TRecordingCanvas::TOp::TextOut))
    if (e.Rect.Top >= print.Margins.PTop && e.Rect.Top < print.Margins.PBottom &&
        e.Rect.Left >= print.Margins.PLeft)
      out.push_back(e);
  return out;
}

inline std::string BodyText(const TRecordingCanvas& page, const TCodePrint& print) {
  std::string out;
  for (const auto& e : BodyEntries(page, print)) out += e.Text;
  return out;
}

// Tabs expanded to stops of width cells, as printed.
inline std::string ExpandTabs(const std::string& line, int width) {
  std::string out;
  for (char c : line) {
    if (c == '\t') {
      const std::size_t n = width <= 1 ? 1 : std::size_t(width) - out.size() % std::size_t(width);
      out.append(n, ' ');
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace velmora::test
