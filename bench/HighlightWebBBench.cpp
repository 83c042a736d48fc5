// Full-scan throughput of the SQL, form, setup script, VB, PHP and Python highlighters.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "highlight/CodeHighlighterDfm.h"
#include "highlight/CodeHighlighterInno.h"
#include "highlight/CodeHighlighterPHP.h"
#include "highlight/CodeHighlighterPython.h"
#include "highlight/CodeHighlighterSQL.h"
#include "highlight/CodeHighlighterVB.h"

namespace velmora {
namespace {

// About 12 MB per language. Scanning allocates nothing per token: tokens are views
// into the line.
constexpr std::size_t kTextSize = 12u * 1024 * 1024;

struct TText {
  std::string Bytes;
  std::vector<std::string_view> Lines;
  std::string_view Longest;
};

// The sample over and over; copy n turns every digit by n, so numbers and
// numbered names vary from copy to copy.
TText MakeText(const std::string& sampleName) {
  const auto path = std::filesystem::path(__FILE__).parent_path().parent_path() / "tests" /
                    "highlight" / "examples" / sampleName;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream read;
  read << in.rdbuf();
  const std::string sample = std::move(read).str();
  TText t;
  if (sample.empty()) return t;
  t.Bytes.reserve(kTextSize + sample.size());
  for (int copy = 0; t.Bytes.size() < kTextSize; ++copy)
    for (char c : sample)
      t.Bytes += c >= '0' && c <= '9' ? static_cast<char>('0' + (c - '0' + copy) % 10) : c;
  std::string_view all(t.Bytes);
  for (std::size_t start = 0; start < all.size();) {
    std::size_t end = all.find('\n', start);
    if (end == std::string_view::npos) end = all.size();
    const std::string_view line = all.substr(start, end - start);
    t.Lines.push_back(line);
    if (line.size() > t.Longest.size()) t.Longest = line;
    start = end + 1;
  }
  return t;
}

// The editor's full scan: reset, then every line through the contract,
// keeping the range each line starts in.
void FullScan(benchmark::State& state, TCodeCustomHighlighter* hl, const std::string& sampleName) {
  static std::vector<std::pair<std::string, TText>> texts;
  const TText* text = nullptr;
  for (const auto& [name, t] : texts)
    if (name == sampleName) text = &t;
  if (!text) text = &texts.emplace_back(sampleName, MakeText(sampleName)).second;
  if (text->Lines.empty()) {
    state.SkipWithError("sample not found");
    return;
  }
  benchmark::DoNotOptimize(hl);  // reach the highlighter through the base, as consumers do
  std::vector<TCodeRangeState> ranges(text->Lines.size());
  hl->StartLine(text->Longest, 0);  // the line buffer has grown once and for all
  std::size_t tokens = 0;
  for (auto _ : state) {
    hl->ResetRangeState();
    for (std::size_t i = 0; i < text->Lines.size(); ++i) {
      ranges[i] = hl->RangeState();
      hl->StartLine(text->Lines[i], static_cast<int>(i));
      while (!hl->AtLineEnd()) {
        benchmark::DoNotOptimize(hl->TokenAttribute());
        benchmark::DoNotOptimize(hl->TokenLength());
        ++tokens;
        hl->NextToken();
      }
    }
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text->Bytes.size()));
  state.counters["tokens"] = static_cast<double>(tokens) / static_cast<double>(state.iterations());
}

void HighlightWebB_SQL(benchmark::State& state) {
  TSQLHighlighter hl;
  FullScan(state, &hl, "sample.sql");
}
BENCHMARK(HighlightWebB_SQL)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void HighlightWebB_Dfm(benchmark::State& state) {
  TDfmHighlighter hl;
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
