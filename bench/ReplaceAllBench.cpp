// Replace-all over the 100 MB corpus in an editor with the C++ highlighter,
// then saving the result.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include "Corpus.h"
#include "editor/CodeEditor.h"
#include "highlight/CodeHighlighterCpp.h"

namespace velmora {
namespace {

void ReplaceAllIntByLongAndSave(benchmark::State& state) {
  TCppHighlighter cpp;
  const std::string target = "/tmp/velmora-bench-replaced.c";
  int found = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto editor = std::make_unique<TCodeMemo>();
    editor->Lines().LoadFromFile(bench::CorpusFile("big.c"));
    editor->SetHighlighter(&cpp);
    state.ResumeTiming();
    found = editor->SearchReplace("int", "long", srReplaceAll | srWholeScope | srCaseSensitive);
    editor->Lines().SaveToFile(target);
    state.PauseTiming();
    editor->SetHighlighter(nullptr);
    editor.reset();
    state.ResumeTiming();
  }
  ::unlink(target.c_str());
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["replaced"] = found;
  state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(ReplaceAllIntByLongAndSave)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace velmora
