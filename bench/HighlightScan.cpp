/*
 * Builds the benchmark texts from golden samples and runs the shared full-scan loop over any
 * highlighter. SampleText reads a sample under tests/highlight/examples, repeats it with shifted
 * digits to at least 12 MB, splits it into line views with SplitLines and caches the result per
 * sample, closer and flag. FullScan then walks a highlighter through every line and token through
 * its base class, saving each line's range state, and reports bytes, lines, tokens per run and,
 * when given a counter, allocations per token.
 */
#include "HighlightScan.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <tuple>

namespace velmora::bench {

namespace {
constexpr std::size_t kSampleTextSize = 12u * 1024 * 1024;

// The path is taken from this source file's location, two folders up; a missing file gives an
// empty string, which FullScan later reports as a missing sample.
std::string ReadSample(const std::string& name) {
  const auto path = std::filesystem::path(__FILE__).parent_path().parent_path() / "tests" /
                    "highlight" / "examples" / name;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

std::unique_ptr<TText> MakeSampleText(const std::string& sample, const std::string& closer,
                                      bool shiftLetters) {
  auto t = std::make_unique<TText>();
  // An empty sample gives an empty text with no lines.
  if (sample.empty()) return t;
  t->Bytes.reserve(kSampleTextSize + sample.size() + closer.size());
  // Copies until at least 12 MB; the last copy can overshoot by one sample plus closer, which the
  // reserve above already covers.
  for (int copy = 0; t->Bytes.size() < kSampleTextSize; ++copy) {
    char previous = 0;
    for (char c : sample) {
      char out = c;
      // Each digit is shifted by the copy number, and with shiftLetters so is a lowercase letter
      // right after a digit: in copy 3, "0x1f" becomes "3a4i". Because previous holds the source
      // character, only the first letter after a digit shifts: "12ab" in copy 1 becomes "23bb".
      if (c >= '0' && c <= '9')
        out = static_cast<char>('0' + (c - '0' + copy) % 10);
      else if (shiftLetters && c >= 'a' && c <= 'z' && previous >= '0' && previous <= '9')
        out = static_cast<char>('a' + (c - 'a' + copy) % 26);
      t->Bytes += out;
      previous = c;
    }
    t->Bytes += closer;
  }
  SplitLines(*t);
  return t;
}
}  // namespace

// Lines are views into Bytes, so Bytes must not change afterwards; one trailing \r per line is
// dropped, and a final \n adds no empty line.
void SplitLines(TText& text) {
  const std::string_view all(text.Bytes);
  for (std::size_t start = 0; start < all.size();) {
    std::size_t end = all.find('\n', start);
    if (end == std::string_view::npos) end = all.size();
    std::string_view line = all.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    text.Lines.push_back(line);
    if (line.size() > text.Longest.size()) text.Longest = line;
    start = end + 1;
  }
}

const TText& SampleText(const std::string& sampleName, const std::string& closer, bool shiftLetters) {
  // Each TText sits behind a unique_ptr that is never erased, so its line views stay valid while
  // the map grows.
  static std::map<std::tuple<std::string, std::string, bool>, std::unique_ptr<TText>> texts;
  auto& text = texts[{sampleName, closer, shiftLetters}];
  if (!text) text = MakeSampleText(ReadSample(sampleName), closer, shiftLetters);
  return *text;
}

void FullScan(benchmark::State& state, TCodeCustomHighlighter* hl, const TText& text,
              const std::atomic<std::size_t>* allocations) {
  if (text.Lines.empty()) {
    state.SkipWithError("sample not found");
    return;
  }
  benchmark::DoNotOptimize(hl);  // reach the highlighter as consumers do, through the base
  // Ranges are stored for every line in every run, so saving range state is part of the measured
  // cost.
  std::vector<TCodeRangeState> ranges(text.Lines.size());
  hl->StartLine(text.Longest, 0);  // the line buffer has grown once and for all
  std::size_t tokens = 0;
  const std::size_t allocationsBefore = allocations ? allocations->load() : 0;
  for (auto _ : state) {
    hl->ResetRangeState();
    for (std::size_t i = 0; i < text.Lines.size(); ++i) {
      ranges[i] = hl->RangeState();
      hl->StartLine(text.Lines[i], static_cast<int>(i));
      while (!hl->AtLineEnd()) {
        benchmark::DoNotOptimize(hl->TokenAttribute());
        benchmark::DoNotOptimize(hl->TokenLength());
        ++tokens;
        hl->NextToken();
      }
    }
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.Bytes.size()));
  state.counters["lines"] = static_cast<double>(text.Lines.size());
  // Tokens are summed over all runs, so dividing by iterations gives the count for one scan.
  state.counters["tokens"] = static_cast<double>(tokens) / static_cast<double>(state.iterations());
  if (allocations) {
    const std::size_t counted = allocations->load() - allocationsBefore;
    // No tokens gives 0 instead of a division by zero.
    state.counters["allocs_per_token"] = tokens ? static_cast<double>(counted) / static_cast<double>(tokens) : 0;
  }
}

}  // namespace velmora::bench
