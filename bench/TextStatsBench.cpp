// Text statistics of the loaded 100 MB corpus beside wc reading the same file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "Corpus.h"
#include "RunProgram.h"
#include "editor/CodeTextBuffer.h"
#include "extras/TextStats.h"

namespace velmora {
namespace {

// Loads big.c once, on the first call, and keeps it for the rest of the process, so every run
// counts the same text and loading stays out of the timing.
const TCodeStringList& LoadedBigForStats() {
  static std::unique_ptr<TCodeStringList> list = [] {
    auto l = std::make_unique<TCodeStringList>();
    l->LoadFromFile(bench::CorpusFile("big.c"));
    return l;
  }();
  return *list;
}

// Resident memory of this process in bytes.
long ResidentBytes() {
  // Reads the second field of statm, the resident pages, counting each as 4096 bytes; the result
  // is 0 when the file cannot be opened or parsed.
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * 4096;
}

void TextStatsBig(benchmark::State& state) {
  const TCodeStringList& lines = LoadedBigForStats();
  // Taken after loading, so MB_above_text measures only the growth caused by counting.
  const long before = ResidentBytes();
  TTextStats stats;
  for (auto _ : state) {
    // A fresh counter on each pass starts from zero; stats keeps the last pass's result.
    TTextStatsCounter counter(TCharUnit::cuByte);
    for (int i = 0; i < lines.Count(); ++i) counter.AddLine(lines.LineView(i));
    stats = counter.Result();
    benchmark::DoNotOptimize(stats);
  }
  state.counters["chars"] = double(stats.Chars);
  state.counters["MB_above_text"] = double(ResidentBytes() - before) / (1024.0 * 1024.0);
  state.SetBytesProcessed(state.iterations() * std::int64_t(std::filesystem::file_size(bench::CorpusFile("big.c"))));
}
BENCHMARK(TextStatsBig)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void WcBig(benchmark::State& state) {
  const std::string file = bench::CorpusFile("big.c");
  for (auto _ : state)
    if (!bench::RunProgram({"wc", file}, true)) state.SkipWithError("wc failed");
  state.SetBytesProcessed(state.iterations() * std::int64_t(std::filesystem::file_size(file)));
}
BENCHMARK(WcBig)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
}  // namespace velmora
