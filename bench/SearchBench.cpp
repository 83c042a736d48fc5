// Line search engine: counting a word over every line of the big corpus.
#include <benchmark/benchmark.h>

#include <memory>

#include "Corpus.h"
#include "editor/CodeSearch.h"
#include "editor/CodeTextBuffer.h"

namespace velmora {
namespace {

TCodeStringList& SearchCorpus() {
  static std::unique_ptr<TCodeStringList> list = [] {
    auto l = std::make_unique<TCodeStringList>();
    l->LoadFromFile(bench::CorpusFile("big.c"));
    return l;
  }();
  return *list;
}

void SearchCountReturn(benchmark::State& state, bool caseSensitive) {
  TCodeStringList& lines = SearchCorpus();
  TCodeSearch search;
  search.SetCaseSensitive(caseSensitive);
  search.SetSearchText("return");
  std::ptrdiff_t found = 0;
  for (auto _ : state) {
    found = 0;
    const int count = lines.Count();
    for (int i = 0; i < count; ++i) found += search.FindAllIn(lines.LineView(i));
    benchmark::DoNotOptimize(found);
  }
  state.SetBytesProcessed(state.iterations() * lines.TextLength());
  state.counters["found"] = static_cast<double>(found);
}
BENCHMARK_CAPTURE(SearchCountReturn, case_sensitive, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchCountReturn, ignore_case, false)->Unit(benchmark::kMillisecond);

// From the file on disk to the count, as a user who opens the file and searches it waits.
void SearchLoadAndCountReturn(benchmark::State& state) {
  std::ptrdiff_t found = 0;
  for (auto _ : state) {
    TCodeStringList lines;
    lines.LoadFromFile(bench::CorpusFile("big.c"));
    TCodeSearch search;
    search.SetCaseSensitive(true);
    search.SetSearchText("return");
    found = 0;
    const int count = lines.Count();
    for (int i = 0; i < count; ++i) found += search.FindAllIn(lines.LineView(i));
    benchmark::DoNotOptimize(found);
  }
  state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(SearchLoadAndCountReturn)->Unit(benchmark::kMillisecond);

// A word with an umlaut counted case-insensitively over the 100 MB UTF-8
// German text: the engine folds by Unicode in every line beyond ASCII.
void SearchCountUmlautUtf8(benchmark::State& state) {
  static std::unique_ptr<TCodeStringList> lines = [] {
    auto l = std::make_unique<TCodeStringList>();
    l->LoadFromFile(bench::CorpusFile("german-utf8.txt"));
    return l;
  }();
  TCodeSearch search;
  search.SetUtf8(lines->Encoding().IsUtf8());
  search.SetCaseSensitive(false);
  search.SetSearchText("GR\xC3\x96\xC3\x9F" "E");  // GRÖßE finds Größe
  std::ptrdiff_t found = 0;
  for (auto _ : state) {
    found = 0;
    const int count = lines->Count();
    for (int i = 0; i < count; ++i) found += search.FindAllIn(lines->LineView(i));
    benchmark::DoNotOptimize(found);
  }
  state.SetBytesProcessed(state.iterations() * lines->TextLength());
  state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(SearchCountUmlautUtf8)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
