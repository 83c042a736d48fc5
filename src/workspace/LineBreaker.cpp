#include "workspace/LineBreaker.h"

#include <cstring>
#include <optional>
#include <string_view>

#include "editor/CodeTextBuffer.h"
#include "platform/Memory.h"

namespace velmora {

bool IsLineBreakChar(char c) { return c != 0 && std::strchr(" !&+,-./;?\\", c) != nullptr; }

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// CR LF pairs and lone CRs go; a lone LF stays. A removed break between two
// words becomes a space, one beside a blank just goes, and a break that
// ends or starts an empty line stays, so paragraphs keep their blank lines.
// Works in place (the text only shrinks); true when anything changed.
bool JoinOldBreaks(std::string& text) {
  char* s = text.data();
  const std::size_t n = text.size();
  std::size_t w = 0;  // the end of the joined text, never beyond i
  bool changed = false;
  for (std::size_t i = 0; i < n;) {
    const void* cr = std::memchr(s + i, '\r', n - i);
    const std::size_t at = cr ? std::size_t(static_cast<const char*>(cr) - s) : n;
    if (w != i) std::memmove(s + w, s + i, at - i);
    w += at - i;
    if (at == n) break;
    i = at;
    const std::size_t next = (i + 1 < n && s[i + 1] == '\n') ? i + 2 : i + 1;
    const bool emptyBefore = w == 0 || s[w - 1] == '\n' || s[w - 1] == '\r';
    const bool emptyAfter = next >= n || s[next] == '\r' || s[next] == '\n';
    if (emptyBefore || emptyAfter) {
      std::memmove(s + w, s + i, next - i);
      w += next - i;
    } else {
      changed = true;
      if (!IsBlank(s[w - 1]) && !IsBlank(s[next])) s[w++] = ' ';
    }
    i = next;
  }
  text.resize(w);
  return changed;
}

// JoinOldBreaks of the lines' text (every line followed by CR LF), built
// from the lines; nothing when a line holds a break character itself, which
// only the general way reads right.
std::optional<std::string> JoinedLines(const TCodeStringList& lines, bool& changed) {
  std::string out;
  const auto size = std::size_t(lines.TextLength());
  out.reserve(size);
  AdviseBulkUse(out.data(), size);
  const int n = lines.Count();
  for (int i = 0; i < n; ++i) {
    const std::string_view line = lines.LineView(i);
    if (std::memchr(line.data(), '\r', line.size()) || std::memchr(line.data(), '\n', line.size()))
      return std::nullopt;
    out.append(line);
    const std::string_view next = lines.LineView(i + 1);
    // The breaks around an empty line and the last one stay.
    if (i == n - 1 || line.empty() || next.empty()) {
      out += "\r\n";
      continue;
    }
    changed = true;
    if (!IsBlank(line.back()) && !IsBlank(next.front())) out += ' ';
  }
  return out;
}

}  // namespace

TLineBreakResult BreakBufferLines(const TCodeStringList& lines, int width, bool deleteOldBreaks) {
  bool joinedSome = false;
  std::optional<std::string> joined;
  if (deleteOldBreaks) joined = JoinedLines(lines, joinedSome);
  if (!joined) return BreakTextLines(lines.Text(), width, deleteOldBreaks);
  TLineBreakResult result = BreakTextLines(std::move(*joined), width, false);
  result.Changed = result.Changed || joinedSome;
  return result;
}

TLineBreakResult BreakTextLines(std::string text, int width, bool deleteOldBreaks) {
  TLineBreakResult result;
  if (deleteOldBreaks) result.Changed = JoinOldBreaks(text);
  if (width < 1) width = 1;
  const std::size_t w = std::size_t(width);
  const std::size_t n = text.size();
  // The result is built front to back: a segment starts at a CR put in (or
  // at the text start) and is broken while more than width characters
  // follow that start. Its characters after the CR are text[j...].
  std::string out;
  bool first = true;  // no CR put in yet: the segment is text[j...] itself
  std::size_t j = 0;
  auto at = [&](std::size_t d) { return first ? text[j + d] : (d == 0 ? '\r' : text[j + d - 1]); };
  for (;;) {
    const std::size_t tail = (first ? 0 : 1) + (n - j);
    if (tail <= w + 1) break;
    std::size_t cut = std::string::npos;
    for (std::size_t d = w; d-- > 0;)
      if (IsLineBreakChar(at(d))) {
        cut = d;
        break;
      }
    // Nothing to break at inside the run: keep the long word whole.
    for (std::size_t d = w; cut == std::string::npos && d < tail; ++d)
      if (IsLineBreakChar(at(d))) cut = d;
    if (cut == std::string::npos) break;
    if (first) {
      out.reserve(n + n / w + 1);
      AdviseBulkUse(out.data(), out.capacity());
      out.append(text, j, cut + 1);
      j += cut + 1;
    } else {
      out += '\r';
      out.append(text, j, cut);
      j += cut;
    }
    first = false;
    result.Changed = true;
  }
  if (first) {
    result.Text = std::move(text);
    return result;
  }
  out += '\r';
  out.append(text, j, std::string::npos);
  result.Text = std::move(out);
  return result;
}

}  // namespace velmora
