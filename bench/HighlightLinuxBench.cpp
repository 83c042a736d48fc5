// Full-scan throughput of the shell, makefile, CMake, Markdown, JSON, YAML,
// XML, Rust, Go and diff highlighters, each over about 12 MB made from its
// golden sample, beside the C++ highlighter over its own sample made the
// same way.
#include <benchmark/benchmark.h>

#include <string>

#include "HighlightScan.h"
#include "highlight/CodeHighlighterCMake.h"
#include "highlight/CodeHighlighterCpp.h"
#include "highlight/CodeHighlighterDiff.h"
#include "highlight/CodeHighlighterGo.h"
#include "highlight/CodeHighlighterJSON.h"
#include "highlight/CodeHighlighterMakefile.h"
#include "highlight/CodeHighlighterMarkdown.h"
#include "highlight/CodeHighlighterRust.h"
#include "highlight/CodeHighlighterShell.h"
#include "highlight/CodeHighlighterXML.h"
#include "highlight/CodeHighlighterYAML.h"

namespace velmora {
namespace {

// A fresh highlighter on the stack per benchmark call, scanned over its sample repeated to about
// 12 MB with nothing appended between copies.
template <class THighlighter>
void FullScan(benchmark::State& state, const char* sampleName) {
  THighlighter hl;
  // With shiftLetters on, digits and the first lowercase letter after a digit differ from copy to
  // copy, so the text is not the same sample byte for byte over and over; the worked example sits
  // in MakeSampleText.
  bench::FullScan(state, &hl, bench::SampleText(sampleName, {}, /*shiftLetters=*/true));
}

// The C++ highlighter runs over its own sample built the same way, so its rate compares with the
// others under identical conditions rather than with the big.c corpus runs.
void HighlightLinuxCpp(benchmark::State& state) { FullScan<TCppHighlighter>(state, "sample.cpp"); }
void HighlightLinuxShell(benchmark::State& state) { FullScan<TShellHighlighter>(state, "sample.sh"); }
void HighlightLinuxMakefile(benchmark::State& state) { FullScan<TMakefileHighlighter>(state, "sample.mk"); }
void HighlightLinuxCMake(benchmark::State& state) { FullScan<TCMakeHighlighter>(state, "sample.cmake"); }
void HighlightLinuxMarkdown(benchmark::State& state) { FullScan<TMarkdownHighlighter>(state, "sample.md"); }
void HighlightLinuxJSON(benchmark::State& state) { FullScan<TJSONHighlighter>(state, "sample.json"); }
void HighlightLinuxYAML(benchmark::State& state) { FullScan<TYAMLHighlighter>(state, "sample.yaml"); }
void HighlightLinuxXML(benchmark::State& state) { FullScan<TXMLHighlighter>(state, "sample.xml"); }
void HighlightLinuxRust(benchmark::State& state) { FullScan<TRustHighlighter>(state, "sample.rs"); }
void HighlightLinuxGo(benchmark::State& state) { FullScan<TGoHighlighter>(state, "sample.go"); }
void HighlightLinuxDiff(benchmark::State& state) { FullScan<TDiffHighlighter>(state, "sample.diff"); }

// MinTime(1.0) keeps each benchmark running for at least one second, half of what the legacy scans
// use.
BENCHMARK(HighlightLinuxCpp)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(HighlightLinuxShell)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(HighlightLinuxMakefile)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(HighlightLinuxCMake)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(HighlightLinuxMarkdown)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(HighlightLinuxJSON)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(HighlightLinuxYAML)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(HighlightLinuxXML)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(HighlightLinuxRust)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(HighlightLinuxGo)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(HighlightLinuxDiff)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
}  // namespace velmora
