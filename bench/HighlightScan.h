// What the highlighting benchmarks share: texts split into lines as the
// buffer hands them out, texts made from a golden sample, and the editor's
// full scan over them.
#pragma once

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "highlight/CodeHighlighter.h"

namespace velmora::bench {

struct TText {
  std::string Bytes;
  std::vector<std::string_view> Lines;  // without their line breaks
  std::string_view Longest;
};

// Fills Lines and Longest from Bytes.
void SplitLines(TText& text);

// The golden sample of tests/highlight/examples over and over, to about
// 12 MB. Copy n turns every digit by n (and, with shiftLetters, every
// lower-case letter right after a digit), so numbers and numbered names differ
// from copy to copy; closer follows each copy and closes what the sample
// leaves open. Made once per arguments; empty when the sample is missing.
const TText& SampleText(const std::string& sampleName, const std::string& closer = {},
                        bool shiftLetters = false);

// The editor's full scan: reset, then every line through the scanning
// contract, keeping the range each line starts in. With allocations given,
// also reports the heap allocations per token it counts.
void FullScan(benchmark::State& state, TCodeCustomHighlighter* hl, const TText& text,
              const std::atomic<std::size_t>* allocations = nullptr);

}  // namespace velmora::bench
