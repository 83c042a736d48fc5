// Line buffer: loading, saving, whole text, longest line, edits in the middle.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "Corpus.h"
#include "editor/CodeTextBuffer.h"

namespace velmora {
namespace {

// The big corpus, loaded once for the benchmarks that work on a loaded buffer.
TCodeStringList& LoadedBig() {
  static std::unique_ptr<TCodeStringList> list = [] {
    auto l = std::make_unique<TCodeStringList>();
    l->LoadFromFile(bench::CorpusFile("big.c"));
    return l;
  }();
  return *list;
}

void LoadFile(benchmark::State& state, const char* name) {
  std::string path = bench::CorpusFile(name);
  std::int64_t bytes = 0;
  int lines = 0;
  for (auto _ : state) {
    TCodeStringList list;
    list.LoadFromFile(path);
    lines = list.Count();
    bytes += std::filesystem::file_size(path);
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(bytes);
  state.counters["lines"] = lines;
}
BENCHMARK_CAPTURE(LoadFile, big, "big.c")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadFile, oneline, "oneline.txt")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadFile, crlf, "crlf.txt")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadFile, german_utf8, "german-utf8.txt")->Unit(benchmark::kMillisecond);

void SaveBig(benchmark::State& state) {
  TCodeStringList& list = LoadedBig();
  std::string target = "/tmp/velmora-bench-save.c";
  for (auto _ : state) list.SaveToFile(target);
  ::unlink(target.c_str());
  state.SetBytesProcessed(state.iterations() * list.TextLength());
}
BENCHMARK(SaveBig)->Unit(benchmark::kMillisecond);

void TextBig(benchmark::State& state) {
  TCodeStringList& list = LoadedBig();
  for (auto _ : state) {
    std::string text = list.Text();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(state.iterations() * list.TextLength());
}
BENCHMARK(TextBig)->Unit(benchmark::kMillisecond);

void LongestLineCold(benchmark::State& state) {
  TCodeStringList& list = LoadedBig();
  for (auto _ : state) {
    state.PauseTiming();
    list.SetTabWidth(4);  // forgets every cached width
    list.SetTabWidth(8);
    state.ResumeTiming();
    benchmark::DoNotOptimize(list.LongestLineWidth());
  }
}
BENCHMARK(LongestLineCold)->Unit(benchmark::kMillisecond);

void LongestLineCached(benchmark::State& state) {
  TCodeStringList& list = LoadedBig();
  list.LongestLineWidth();
  for (auto _ : state) benchmark::DoNotOptimize(list.LongestLineWidth());
}
BENCHMARK(LongestLineCached);

// Typing in one place: the line records' gap stays where the user is.
void InsertDeleteMiddle(benchmark::State& state) {
  TCodeStringList& list = LoadedBig();
  int middle = list.Count() / 2;
  for (auto _ : state) {
    list.Insert(middle, "int inserted = 42;");
    list.Delete(middle);
  }
}
BENCHMARK(InsertDeleteMiddle)->Unit(benchmark::kMicrosecond);

// The worst case: every edit far from the previous one, so the gap travels
// across a third of the document each time.
void InsertDeleteFarApart(benchmark::State& state) {
  TCodeStringList& list = LoadedBig();
  int a = list.Count() / 3, b = 2 * list.Count() / 3;
  bool flip = false;
  for (auto _ : state) {
    int at = flip ? a : b;
    flip = !flip;
    list.Insert(at, "int inserted = 42;");
    list.Delete(at);
  }
}
BENCHMARK(InsertDeleteFarApart)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
