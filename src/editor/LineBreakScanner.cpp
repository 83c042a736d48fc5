/*
 * Counts LF bytes sixteen at a time with SSE2 compares and a popcount of the match mask, then byte
 * by byte for the rest.
 */
#include "editor/LineBreakScanner.h"

namespace velmora {

std::size_t CountLineFeeds(const char* data, std::size_t size) {
  std::size_t count = 0, i = 0;
#if defined(__SSE2__)
  const __m128i lf = _mm_set1_epi8('\n');
  for (; i + 16 <= size; i += 16) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    count += std::size_t(__builtin_popcount(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, lf)))));
  }
#endif
  for (; i < size; ++i) count += data[i] == '\n';
  return count;
}

}  // namespace velmora
