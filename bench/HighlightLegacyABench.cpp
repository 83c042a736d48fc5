// Full-scan throughput of the assembler, database and legacy language
// highlighters over about 12 MB of text each, built from their golden samples.
// Scanning allocates nothing per token: tokens are views into the line.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "highlight/CodeHighlighterADSP21xx.h"
#include "highlight/CodeHighlighterAWK.h"
#include "highlight/CodeHighlighterBaan.h"
#include "highlight/CodeHighlighterCAC.h"
#include "highlight/CodeHighlighterCache.h"
#include "highlight/CodeHighlighterFortran.h"
#include "highlight/CodeHighlighterFoxpro.h"
#include "highlight/CodeHighlighterGalaxy.h"
#include "highlight/CodeHighlighterHC11.h"

namespace velmora {
namespace {

constexpr std::size_t kTextSize = 12u * 1024 * 1024;

struct TText {
  std::string Bytes;
  std::vector<std::string_view> Lines;
  std::string_view Longest;
};

std::string ReadSample(const std::string& name) {
  const auto path = std::filesystem::path(__FILE__).parent_path() / ".." / "tests" / "highlight" /
                    "examples" / name;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

// The sample again and again, each copy with its digits turned by the copy
// number so that numbers and numbered names differ from copy to copy. The
// trailer closes whatever the sample leaves open at its end.
TText MakeText(const std::string& sample, std::string_view trailer) {
  TText t;
  if (sample.empty()) return t;
  t.Bytes.reserve(kTextSize + sample.size() + trailer.size());
  for (int copy = 0; t.Bytes.size() < kTextSize; ++copy) {
    for (char c : sample)
      t.Bytes += c >= '0' && c <= '9' ? static_cast<char>('0' + (c - '0' + copy) % 10) : c;
    t.Bytes += trailer;
  }
  std::string_view all(t.Bytes);
  std::size_t start = 0;
  while (start < all.size()) {
    std::size_t end = all.find('\n', start);
    if (end == std::string_view::npos) end = all.size();
    const std::string_view line = all.substr(start, end - start);
    t.Lines.push_back(line);
    if (line.size() > t.Longest.size()) t.Longest = line;
    start = end + 1;
  }
  return t;
}

// The editor's full scan: reset, then each line through the contract, keeping
// the range every line starts in.
void FullScan(benchmark::State& state, TCodeCustomHighlighter* hl, const TText& text) {
  if (text.Lines.empty()) {
    state.SkipWithError("sample file not found");
    return;
  }
  benchmark::DoNotOptimize(hl);  // reach the highlighter as consumers do, through the base
  std::vector<TCodeRangeState> ranges(text.Lines.size());
  hl->StartLine(text.Longest, 0);  // the line buffer has grown once and for all
  std::size_t tokens = 0;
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
  state.counters["tokens"] = static_cast<double>(tokens) / static_cast<double>(state.iterations());
}

template <class T>
void Scan(benchmark::State& state, const char* sample, std::string_view trailer = {}) {
  static const TText text = MakeText(ReadSample(sample), trailer);
  auto hl = std::make_unique<T>();
  if constexpr (std::is_same_v<T, TGalaxyHighlighter>) hl->SetKeyWords(TGalaxyHighlighter::StandardKeyWords());
  FullScan(state, hl.get(), text);
}

void HighlightLegacyA_HC11(benchmark::State& state) { Scan<THC11Highlighter>(state, "sample-hc11.asm"); }
void HighlightLegacyA_ADSP21xx(benchmark::State& state) { Scan<TADSP21xxHighlighter>(state, "sample.dsp"); }
void HighlightLegacyA_AWK(benchmark::State& state) { Scan<TAWKHighlighter>(state, "sample.awk"); }
void HighlightLegacyA_Baan(benchmark::State& state) { Scan<TBaanHighlighter>(state, "sample.cln"); }
// The sample ends inside a "/*" comment.
void HighlightLegacyA_Cache(benchmark::State& state) { Scan<TCacheHighlighter>(state, "sample.mac", " */\n"); }
void HighlightLegacyA_CAC(benchmark::State& state) { Scan<TCACHighlighter>(state, "sample-cac.prg"); }
void HighlightLegacyA_Fortran(benchmark::State& state) { Scan<TFortranHighlighter>(state, "sample.for"); }
void HighlightLegacyA_Foxpro(benchmark::State& state) { Scan<TFoxproHighlighter>(state, "sample-fox.prg"); }
void HighlightLegacyA_Galaxy(benchmark::State& state) { Scan<TGalaxyHighlighter>(state, "sample.gtv"); }

BENCHMARK(HighlightLegacyA_HC11)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(HighlightLegacyA_ADSP21xx)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(HighlightLegacyA_AWK)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(HighlightLegacyA_Baan)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(HighlightLegacyA_Cache)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(HighlightLegacyA_CAC)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(HighlightLegacyA_Fortran)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(HighlightLegacyA_Foxpro)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(HighlightLegacyA_Galaxy)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace velmora
