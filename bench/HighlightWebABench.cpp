// Full-scan throughput of the Java, stylesheet, HTML, JavaScript, VBScript,
// batch file and Perl highlighters, each over about 12 MB made from its
// golden sample. Scanning allocates nothing per token: tokens are views into
// the line buffer the highlighter reuses.
#include <benchmark/benchmark.h>

#include <string>

#include "HighlightScan.h"
#include "highlight/CodeHighlighterBat.h"
#include "highlight/CodeHighlighterCss.h"
#include "highlight/CodeHighlighterHtml.h"
#include "highlight/CodeHighlighterJScript.h"
#include "highlight/CodeHighlighterJava.h"
#include "highlight/CodeHighlighterPerl.h"
#include "highlight/CodeHighlighterVBScript.h"

namespace velmora {
namespace {

// The samples vary their numbered names too: copy n also turns the letter
// after a digit.
void FullScan(benchmark::State& state, TCodeCustomHighlighter* hl, const std::string& sampleName) {
  bench::FullScan(state, hl, bench::SampleText(sampleName, {}, /*shiftLetters=*/true));
}

void HighlightWebAJava(benchmark::State& state) {
  TJavaHighlighter hl;
  FullScan(state, &hl, "sample.java");
}
BENCHMARK(HighlightWebAJava)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void HighlightWebACss(benchmark::State& state) {
  TCssHighlighter hl;
  FullScan(state, &hl, "sample.css");
}
BENCHMARK(HighlightWebACss)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void HighlightWebAHTML(benchmark::State& state) {
  THTMLHighlighter hl;
  FullScan(state, &hl, "sample.html");
}
BENCHMARK(HighlightWebAHTML)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void HighlightWebAJScript(benchmark::State& state) {
  TJScriptHighlighter hl;
  FullScan(state, &hl, "sample.js");
}
BENCHMARK(HighlightWebAJScript)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void HighlightWebAVBScript(benchmark::State& state) {
  TVBScriptHighlighter hl;
  FullScan(state, &hl, "sample.vbs");
}
BENCHMARK(HighlightWebAVBScript)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void HighlightWebABat(benchmark::State& state) {
  TBatHighlighter hl;
  FullScan(state, &hl, "sample.bat");
}
BENCHMARK(HighlightWebABat)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void HighlightWebAPerl(benchmark::State& state) {
  TPerlHighlighter hl;
  FullScan(state, &hl, "sample.pl");
}
BENCHMARK(HighlightWebAPerl)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
}  // namespace velmora
