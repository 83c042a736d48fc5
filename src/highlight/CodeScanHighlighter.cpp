// Scanning state shared by the language highlighters: a NUL-terminated copy of
// the current line, the position and the bounds of the current token.
#include "highlight/CodeScanHighlighter.h"

namespace velmora {

void TCodeScanHighlighter::StartLine(std::string_view line, int lineNumber) {
  // Positions are int: of a longer line (gigabytes in one line) the scan
  // takes this much, and the consumers show the rest plain, as after a scan
  // that stops early.
  line = line.substr(0, kMaxScannedLength);
  LineBuf_.assign(line.data(), line.size());
  // A few NULs after the terminator: a look-ahead of a few characters past the
  // end reads the end again instead of memory that is not the line's.
  LineBuf_.append(kLookAheadPad, '\0');
  Line_ = LineBuf_.c_str();
  LineLen_ = static_cast<int>(line.size());
  LineNumber_ = lineNumber;
  Run_ = 0;
  TokenPos_ = 0;
  SameRunStart_ = SameRunEnd_ = 0;
  NextToken();
}

bool TCodeScanHighlighter::LineEndsWithBackslash() const {
  int i = LineLen_;
  while (i > 0 && (Line_[i - 1] == '\r' || Line_[i - 1] == '\n')) --i;
  return i > 0 && Line_[i - 1] == '\\';
}

TCodeHighlighterAttributes* TCodeScanHighlighter::MakeAttribute(std::string name, TFontStyles style,
                                                                TColor foreground, TColor background) {
  auto attribute = std::make_unique<TCodeHighlighterAttributes>(std::move(name));
  attribute->SetStyle(style);
  attribute->SetForeground(foreground);
  attribute->SetBackground(background);
  return AddAttribute(std::move(attribute));
}

}  // namespace velmora
