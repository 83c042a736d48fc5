#include "workspace/LineBreaker.h"

#include <cstring>

namespace velmora {

bool IsLineBreakChar(char c) { return c != 0 && std::strchr(" !&+,-./;?\\", c) != nullptr; }

TLineBreakResult BreakTextLines(std::string text, int width, bool deleteOldBreaks) {
  TLineBreakResult result;
  if (deleteOldBreaks) {
    std::string joined;
    joined.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\r') continue;  // CR LF pairs lose their CR, lone CRs vanish
      if (text[i] == '\n' && i > 0 && text[i - 1] == '\r') continue;
      joined += text[i];
    }
    // A lone LF stays: only CR LF pairs and CRs are old breaks.
    result.Changed = true;
    text = std::move(joined);
  }
  if (width < 1) width = 1;
  // 0-based: a segment starts at s (the CR that ended the previous one);
  // it is broken while more than width characters follow that start.
  std::size_t s = 0;
  while (text.size() > s + std::size_t(width) + 1) {
    std::size_t p = s + std::size_t(width) - 1;
    std::size_t at = std::string::npos;
    for (std::size_t i = p + 1; i-- > s;) {
      if (IsLineBreakChar(text[i])) {
        at = i;
        break;
      }
    }
    if (at == std::string::npos) {
      // Nothing to break at inside the run: keep the long word whole.
      for (std::size_t i = p + 1; i < text.size(); ++i)
        if (IsLineBreakChar(text[i])) {
          at = i;
          break;
        }
      if (at == std::string::npos) break;
    }
    text.insert(at + 1, 1, '\r');
    result.Changed = true;
    s = at + 1;
  }
  result.Text = std::move(text);
  return result;
}

}  // namespace velmora
