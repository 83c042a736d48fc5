// The whole-document text commands of "Bearbeiten" on the 100 MB corpus,
// each with its undo record, as the menu runs them on a select-all:
// upper and lower case, normalising, OEM to ANSI, shifting right, MIME
// encoding and line breaking; OEM to ANSI and upper case also on German
// Windows-1252 prose, whose umlauts they change. peak_MB is the process's
// peak so far: run one command per process (--benchmark_filter) to read
// each one's own peak.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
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

// 100 MB of the Windows-1252 German text, made once beside it: the corpus's
// big file is plain ASCII, which the OEM/ANSI conversion leaves alone.
std::string GermanBig() {
  const std::string name = bench::CorpusFile("german1252-100mb.txt");
  if (std::filesystem::exists(name)) return name;
  std::ifstream in(bench::CorpusFile("german1252.txt"), std::ios::binary);
  const std::string piece((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::ofstream out(name + ".part", std::ios::binary);
  for (std::size_t written = 0; written < 100'000'000 && !piece.empty(); written += piece.size()) out << piece;
  out.close();
  std::filesystem::rename(name + ".part", name);
  return name;
}

void RunCommand(benchmark::State& state, const std::function<void(TCodeMemo&)>& command,
                const std::string& file = bench::CorpusFile("big.c")) {
  for (auto _ : state) {
    state.PauseTiming();
    auto editor = std::make_unique<TCodeMemo>();
    editor->Lines().LoadFromFile(file);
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
void OemToAnsiGerman(benchmark::State& state) {
  RunCommand(state, [](TCodeMemo& e) { TransformSelection(e, OemTextToAnsi); }, GermanBig());
}
void UpperCaseGerman(benchmark::State& state) {
  RunCommand(state, [](TCodeMemo& e) { TransformSelection(e, [](std::string_view t) { return GermanUpperCase(t); }); },
             GermanBig());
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
BENCHMARK(OemToAnsiGerman)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(UpperCaseGerman)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ShiftRightAll)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(MimeEncodeAll)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BreakLinesAll)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace velmora
