// The whole-document text commands of "Bearbeiten" on the 100 MB corpus,
// each with its undo record, as the menu runs them on a select-all:
// upper and lower case, normalising, OEM to ANSI, shifting right, MIME
// encoding and line breaking. peak_MB is the process's peak so far: run one
// command per process (--benchmark_filter) to read each one's own peak.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Corpus.h"
#include "app/SelectionEdits.h"
#include "app/TextTransforms.h"
#include "editor/CodeEditor.h"
#include "platform/OemAnsi.h"
#include "workspace/LineBreaker.h"

namespace velmora {
namespace {

void RunCommand(benchmark::State& state, const std::function<void(TCodeMemo&)>& command) {
  for (auto _ : state) {
    state.PauseTiming();
    auto editor = std::make_unique<TCodeMemo>();
    editor->Lines().LoadFromFile(bench::CorpusFile("big.c"));
    editor->Lines().SetEncoding(TTextEncoding::CodePage(Windows1252()));
    editor->SelectAll();
    state.ResumeTiming();
    command(*editor);
    benchmark::DoNotOptimize(editor->UndoAvailable());
    state.PauseTiming();
    editor.reset();
    state.ResumeTiming();
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
}

// The document alone: what the commands' peaks compare with.
void LoadOnly(benchmark::State& state) {
  RunCommand(state, [](TCodeMemo&) {});
}
void UpperCaseAll(benchmark::State& state) {
  RunCommand(state, [](TCodeMemo& e) { TransformSelection(e, [](std::string_view t) { return GermanUpperCase(t); }); });
}
void LowerCaseAll(benchmark::State& state) {
  RunCommand(state, [](TCodeMemo& e) { TransformSelection(e, [](std::string_view t) { return GermanLowerCase(t); }); });
}
void NormalizeAll(benchmark::State& state) {
  RunCommand(state, [](TCodeMemo& e) { TransformSelection(e, [](std::string_view t) { return NormalizeWords(t); }); });
}
void OemToAnsiAll(benchmark::State& state) {
  RunCommand(state, [](TCodeMemo& e) { TransformSelection(e, OemTextToAnsi); });
}
void ShiftRightAll(benchmark::State& state) {
  RunCommand(state, [](TCodeMemo& e) { ShiftSelection(e, true); });
}
void MimeEncodeAll(benchmark::State& state) {
  RunCommand(state, [](TCodeMemo& e) {
    std::string encoded = Base64Encode(e.Lines().Text());
    e.ReplaceAllText(std::move(encoded));
  });
}
void BreakLinesAll(benchmark::State& state) {
  RunCommand(state, [](TCodeMemo& e) {
    TLineBreakResult result = BreakBufferLines(e.Lines(), 80, true);
    if (result.Changed) e.ReplaceAllText(std::move(result.Text));
  });
}

BENCHMARK(LoadOnly)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(UpperCaseAll)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(LowerCaseAll)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(NormalizeAll)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(OemToAnsiAll)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ShiftRightAll)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(MimeEncodeAll)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BreakLinesAll)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace velmora
