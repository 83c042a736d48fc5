// Finds the line breaks of a block of text sixteen bytes at a time. A line
// ends at LF, CR LF or a lone CR.
#pragma once

#include <cstddef>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "editor/CodeTypes.h"
#include "editor/LineBreaks.h"

namespace velmora {

// Number of LF bytes in the block.
std::size_t CountLineFeeds(const char* data, std::size_t size);

// Calls onLine(std::string_view line, TLineBreak brk) for every line of
// data[0, size), in order; a final piece without a break is a line (with
// lbNone), a trailing break adds none. Returns how many lines end in each break.
template <typename OnLine>
TLineBreakCounts ForEachLine(const char* data, std::size_t size, OnLine&& onLine) {
  TLineBreakCounts counts;
  std::size_t lineStart = 0;
  // Handles a break byte at pos; returns where the next scan continues.
  auto atBreak = [&](std::size_t pos) -> std::size_t {
    std::string_view line(data + lineStart, pos - lineStart);
    TLineBreak brk = lbLF;
    if (data[pos] == '\r') {
      brk = lbCR;
      if (pos + 1 < size && data[pos + 1] == '\n') {
        brk = lbCRLF;
        ++pos;
      }
    }
    counts.Add(brk);
    onLine(line, brk);
    lineStart = pos + 1;
    return lineStart;
  };
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i cr = _mm_set1_epi8('\r');
  while (i + 16 <= size) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    unsigned mask = unsigned(_mm_movemask_epi8(
        _mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr))));
    std::size_t next = i + 16;
    while (mask) {
      std::size_t pos = i + std::size_t(__builtin_ctz(mask));
      mask &= mask - 1;
      if (pos < lineStart) continue;  // the LF of a CR LF already taken
      std::size_t after = atBreak(pos);
      if (after > next) next = after;
    }
    i = next;
  }
#endif
  for (; i < size; ++i)
    if (i >= lineStart && (data[i] == '\n' || data[i] == '\r')) i = atBreak(i) - 1;
  if (lineStart < size) onLine(std::string_view(data + lineStart, size - lineStart), lbNone);
  return counts;
}

}  // namespace velmora
