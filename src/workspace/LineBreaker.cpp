#include "workspace/LineBreaker.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

#include "editor/CodeTextBuffer.h"
#include "platform/Memory.h"

namespace velmora {

bool IsLineBreakChar(char c) { return c != 0 && std::strchr(" !&+,-./;?\\", c) != nullptr; }

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Break characters that join the parts of one word ("Ein-Ausgang", paths):
// a line may end in one inside a word, and joining adds no blank after it.
bool IsConnector(char c) { return c == '-' || c == '/' || c == '\\'; }

// Whether joining two lines puts a blank between these two characters.
bool JoinsWithBlank(char last, char next) { return !IsBlank(last) && !IsBlank(next) && !IsConnector(last); }

// CR LF pairs and lone CRs go; a lone LF stays. A removed break between two
// words becomes a space, one beside a blank or after a connector just goes,
// and a break that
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
      if (JoinsWithBlank(s[w - 1], s[next])) s[w++] = ' ';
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
    if (JoinsWithBlank(line.back(), next.front())) out += ' ';
  }
  return out;
}

// Each paragraph (a run without line breaks: the breaks that stay after
// joining end one) is broken on its own, every line at most width
// characters where a place to break is found. A break goes after a blank,
// after a connector, or after another break character that a blank
// follows: joining the lines again then takes it out without a trace, so
// breaking what was broken gives the same text.
TLineBreakResult BreakParagraphs(std::string text, int width) {
  const std::size_t w = std::size_t(std::max(width, 1));
  const std::size_t n = text.size();
  auto breaksBefore = [&](std::size_t k) {
    const char c = text[k - 1];
    return c == ' ' || IsConnector(c) || (IsLineBreakChar(c) && IsBlank(text[k]));
  };
  std::string out;
  bool broke = false;
  std::size_t copied = 0;  // text[0, copied) is in out
  for (std::size_t start = 0; start < n;) {
    const std::size_t at = text.find_first_of("\r\n", start);
    const std::size_t end = at == std::string::npos ? n : at;
    for (std::size_t line = start; end - line > w;) {
      std::size_t k = line + w;
      while (k > line && !breaksBefore(k)) --k;
      if (k == line) {
        // Nothing to break at inside the run: keep the long word whole.
        for (k = line + w + 1; k < end && !breaksBefore(k); ++k) {
        }
        if (k >= end) break;
      }
      if (!broke) {
        out.reserve(n + n / w + 1);
        AdviseBulkUse(out.data(), out.capacity());
        broke = true;
      }
      out.append(text, copied, k - copied);
      out += '\r';
      copied = line = k;
    }
    start = end;
    while (start < n && (text[start] == '\r' || text[start] == '\n')) ++start;
  }
  TLineBreakResult result;
  result.Changed = broke;
  if (broke) {
    out.append(text, copied, std::string::npos);
    result.Text = std::move(out);
  } else {
    result.Text = std::move(text);
  }
  return result;
}

// Positions count every character of the text, line breaks included, and a
// segment starts at the break put in before it.
TLineBreakResult BreakAcross(std::string text, int width) {
  TLineBreakResult result;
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

}  // namespace

TLineBreakResult BreakBufferLines(const TCodeStringList& lines, int width, bool deleteOldBreaks) {
  if (!deleteOldBreaks) return BreakAcross(lines.Text(), width);
  bool joinedSome = false;
  std::optional<std::string> joined = JoinedLines(lines, joinedSome);
  if (!joined) {
    joined = lines.Text();
    joinedSome = JoinOldBreaks(*joined);
  }
  TLineBreakResult result = BreakParagraphs(std::move(*joined), width);
  result.Changed = result.Changed || joinedSome;
  return result;
}

TLineBreakResult BreakTextLines(std::string text, int width, bool deleteOldBreaks) {
  if (!deleteOldBreaks) return BreakAcross(std::move(text), width);
  const bool joined = JoinOldBreaks(text);
  TLineBreakResult result = BreakParagraphs(std::move(text), width);
  result.Changed = result.Changed || joined;
  return result;
}

}  // namespace velmora
