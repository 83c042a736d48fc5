// Full-scan throughput of the assembler, database and legacy language
// highlighters over about 12 MB of text each, built from their golden samples.
// Scanning allocates nothing per token: tokens are views into the line.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "HighlightScan.h"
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

// Builds the highlighter on the heap and scans the text made from the named sample, with trailer
// appended after every copy.
template <class T>
void Scan(benchmark::State& state, const char* sample, std::string_view trailer = {}) {
  auto hl = std::make_unique<T>();
  // Only the Galaxy highlighter gets a keyword list before scanning; if constexpr leaves the call
  // out of every other instantiation, so the other types need no SetKeyWords.
  if constexpr (std::is_same_v<T, TGalaxyHighlighter>) hl->SetKeyWords(TGalaxyHighlighter::StandardKeyWords());
  // SampleText caches per sample, trailer and flag, so the 12 MB text is built once, on the first
  // call, before FullScan's timed loop starts.
  bench::FullScan(state, hl.get(), bench::SampleText(sample, std::string(trailer)));
}

// Each wrapper ties one highlighter type to its golden sample; all but Cache append nothing after
// each copy.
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

// MinTime(2.0) keeps each benchmark running for at least two seconds, so the time of a single 12
// MB scan is averaged over several runs.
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
