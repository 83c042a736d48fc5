// Full-scan throughput of the SQL, form, setup script, VB, PHP and Python highlighters.
#include <benchmark/benchmark.h>

#include <string>

#include "HighlightScan.h"
#include "highlight/CodeHighlighterDfm.h"
#include "highlight/CodeHighlighterInno.h"
#include "highlight/CodeHighlighterPHP.h"
#include "highlight/CodeHighlighterPython.h"
#include "highlight/CodeHighlighterSQL.h"
#include "highlight/CodeHighlighterVB.h"

namespace velmora {
namespace {

// About 12 MB per language made from its sample.
void FullScan(benchmark::State& state, TCodeCustomHighlighter* hl, const std::string& sampleName) {
  // Uses the defaults, with no closer and shiftLetters off, so the copies differ only in their
  // digits; SampleText builds each sample's text once and hands back an empty one when the sample
  // is missing.
  bench::FullScan(state, hl, bench::SampleText(sampleName));
}

void HighlightWebB_SQL(benchmark::State& state) {
  // The highlighter lives only for this call and is lent to FullScan by pointer for the whole
  // timed loop.
  TSQLHighlighter hl;
  FullScan(state, &hl, "sample.sql");
}
// MinTime(1.0) keeps timing for at least a second, so the millisecond figure averages as many full
// scans as fit.
BENCHMARK(HighlightWebB_SQL)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void HighlightWebB_Dfm(benchmark::State& state) {
  TDfmHighlighter hl;
  // Each sample name gets its own cache entry in SampleText, so this text is built once, apart
  // from the others.
  FullScan(state, &hl, "sample.dfm");
}
BENCHMARK(HighlightWebB_Dfm)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void HighlightWebB_Inno(benchmark::State& state) {
  TInnoHighlighter hl;
  FullScan(state, &hl, "sample.iss");
}
BENCHMARK(HighlightWebB_Inno)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void HighlightWebB_VB(benchmark::State& state) {
  TVBHighlighter hl;
  FullScan(state, &hl, "sample.bas");
}
BENCHMARK(HighlightWebB_VB)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void HighlightWebB_PHP(benchmark::State& state) {
  TPHPHighlighter hl;
  FullScan(state, &hl, "sample.php");
}
BENCHMARK(HighlightWebB_PHP)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void HighlightWebB_Python(benchmark::State& state) {
  TPythonHighlighter hl;
  FullScan(state, &hl, "sample.py");
}
BENCHMARK(HighlightWebB_Python)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
}  // namespace velmora
