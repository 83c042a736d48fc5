// Full-scan throughput of the Java, stylesheet, HTML, JavaScript, VBScript,
// batch file and Perl highlighters, each over about 12 MB made from its
// golden sample. Scanning allocates nothing per token: tokens are views into
// the line buffer the highlighter reuses.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "highlight/CodeHighlighterBat.h"
#include "highlight/CodeHighlighterCss.h"
#include "highlight/CodeHighlighterHtml.h"
#include "highlight/CodeHighlighterJScript.h"
#include "highlight/CodeHighlighterJava.h"
#include "highlight/CodeHighlighterPerl.h"
#include "highlight/CodeHighlighterVBScript.h"

namespace velmora {
namespace {

constexpr std::size_t kTextSize = 12u * 1024 * 1024;

struct TText {
  std::string Bytes;
  std::vector<std::string_view> Lines;
  std::string_view Longest;
};

// The sample over and over; copy n shifts every digit by n and every
// lower-case letter directly after a digit, so numbers and numbered names
// differ from copy to copy.
std::unique_ptr<TText> MakeText(const std::string& sampleName) {
  const auto path = std::filesystem::path(__FILE__).parent_path().parent_path() / "tests" /
                    "highlight" / "examples" / sampleName;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream read;
  read << in.rdbuf();
  const std::string sample = std::move(read).str();
  auto t = std::make_unique<TText>();
  if (sample.empty()) return t;
  t->Bytes.reserve(kTextSize + sample.size());
  for (int copy = 0; t->Bytes.size() < kTextSize; ++copy) {
    char previous = 0;
    for (char c : sample) {
      char out = c;
      if (c >= '0' && c <= '9')
        out = static_cast<char>('0' + (c - '0' + copy) % 10);
      else if (c >= 'a' && c <= 'z' && previous >= '0' && previous <= '9')
        out = static_cast<char>('a' + (c - 'a' + copy) % 26);
      t->Bytes += out;
      previous = c;
    }
  }
  const std::string_view all(t->Bytes);
  for (std::size_t start = 0; start < all.size();) {
    std::size_t end = all.find('\n', start);
    if (end == std::string_view::npos) end = all.size();
    const std::string_view line = all.substr(start, end - start);
    t->Lines.push_back(line);
    if (line.size() > t->Longest.size()) t->Longest = line;
    start = end + 1;
  }
  return t;
}

const TText& TextOf(const std::string& sampleName) {
  static std::map<std::string, std::unique_ptr<TText>> texts;
  auto& text = texts[sampleName];
  if (!text) text = MakeText(sampleName);
  return *text;
}

// The editor's full scan: reset, then every line through the contract,
// keeping the range each line starts in.
void FullScan(benchmark::State& state, TCodeCustomHighlighter* hl, const std::string& sampleName) {
  const TText& text = TextOf(sampleName);
  if (text.Lines.empty()) {
    state.SkipWithError("sample not found");
    return;
  }
  benchmark::DoNotOptimize(hl);  // reach the highlighter through the base, as consumers do
  std::vector<TCodeRangeState> ranges(text.Lines.size());
  hl->StartLine(text.Longest, 0);  // the line buffer has grown once and for all
  std::size_t tokens = 0;
  for (auto _ : state) {
    hl->ResetRangeState();
    for (std::size_t i = 0; i < text.Lines.size(); ++i) {
      ranges[i] = hl->RangeState();
      hl->StartLine(text.Lines[i], static_cast<int>(i));
      while (!hl->AtLineEnd()) {
        benchmark::DoNotOptimize(hl->TokenAttribute());
        benchmark::DoNotOptimize(hl->TokenLength());
        ++tokens;
        hl->NextToken();
      }
    }
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.Bytes.size()));
  state.counters["lines"] = static_cast<double>(text.Lines.size());
  state.counters["tokens"] = static_cast<double>(tokens) / static_cast<double>(state.iterations());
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
