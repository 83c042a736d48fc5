// Full-scan throughput of nine language highlighters over generated texts of their languages.
// Tokens are views into the line, so a scan allocates nothing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "highlight/CodeHighlighterAsm.h"
#include "highlight/CodeHighlighterDml.h"
#include "highlight/CodeHighlighterHP48.h"
#include "highlight/CodeHighlighterKix.h"
#include "highlight/CodeHighlighterM3.h"
#include "highlight/CodeHighlighterModelica.h"
#include "highlight/CodeHighlighterProgress.h"
#include "highlight/CodeHighlighterSML.h"
#include "highlight/CodeHighlighterTclTk.h"

namespace velmora {
namespace {

struct TLanguage {
  const char* Name;
  std::function<std::unique_ptr<TCodeCustomHighlighter>()> Make;
  const char* Sample;  // under tests/highlight/examples
  const char* Closer;  // closes what the sample leaves open at its end
};

template <class T>
std::unique_ptr<TCodeCustomHighlighter> Make() {
  return std::make_unique<T>();
}

const std::vector<TLanguage>& Languages() {
  static const std::vector<TLanguage> languages = {
      {"Dml", Make<TDmlHighlighter>, "sample.dml", ""},
      {"HP48", Make<THP48Highlighter>, "sample-hp48.s", ")"},
      {"Kix", Make<TKixHighlighter>, "sample.kix", ""},
      {"Progress", Make<TProgressHighlighter>, "sample.p", "*/ */"},
      {"SML", Make<TSMLHighlighter>, "sample.sml", ""},
      {"TclTk", Make<TTclTkHighlighter>, "sample.tcl", ""},
      {"Asm", Make<TAsmHighlighter>, "sample-x86.asm", ""},
      {"Modelica", Make<TModelicaHighlighter>, "sample.mo", "*/"},
      {"M3", Make<TM3Highlighter>, "sample.m3", "*)"},
  };
  return languages;
}

struct TText {
  std::string Bytes;
  std::vector<std::string_view> Lines;
  std::string_view Longest;
};

// The sample over and over to at least 12 MB; each copy shifts every digit by
// its number, so numbers and numbered names differ from copy to copy.
TText Generate(const TLanguage& language) {
  const auto path = std::filesystem::path(__FILE__).parent_path().parent_path() / "tests" /
                    "highlight" / "examples" / language.Sample;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream sample;
  sample << in.rdbuf();
  const std::string base = sample.str() + language.Closer + "\n";
  TText text;
  if (base.size() <= 1) return text;
  for (int copy = 0; text.Bytes.size() < 12u * 1024 * 1024; ++copy)
    for (char c : base)
      text.Bytes += c >= '0' && c <= '9' ? static_cast<char>('0' + (c - '0' + copy) % 10) : c;
  std::string_view all(text.Bytes);
  for (std::size_t start = 0; start < all.size();) {
    std::size_t end = all.find('\n', start);
    if (end == std::string_view::npos) end = all.size();
    const std::string_view line = all.substr(start, end - start);
    text.Lines.push_back(line);
    if (line.size() > text.Longest.size()) text.Longest = line;
    start = end + 1;
  }
  return text;
}

// The editor's full scan: reset, then each line through the contract, keeping
// the range every line starts in.
void FullScan(benchmark::State& state, const TLanguage& language) {
  const TText text = Generate(language);
  if (text.Lines.empty()) {
    state.SkipWithError("sample not found");
    return;
  }
  const std::unique_ptr<TCodeCustomHighlighter> hl = language.Make();
  TCodeCustomHighlighter* scanner = hl.get();
  benchmark::DoNotOptimize(scanner);  // reach the highlighter as consumers do, through the base
  std::vector<TCodeRangeState> ranges(text.Lines.size());
  scanner->StartLine(text.Longest, 0);  // the line buffer has grown once and for all
  std::size_t tokens = 0;
  for (auto _ : state) {
    scanner->ResetRangeState();
    for (std::size_t i = 0; i < text.Lines.size(); ++i) {
      ranges[i] = scanner->RangeState();
      scanner->StartLine(text.Lines[i], static_cast<int>(i));
      while (!scanner->AtLineEnd()) {
        benchmark::DoNotOptimize(scanner->TokenAttribute());
        benchmark::DoNotOptimize(scanner->TokenLength());
        ++tokens;
        scanner->NextToken();
      }
    }
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.Bytes.size()));
  state.counters["lines"] = static_cast<double>(text.Lines.size());
  state.counters["tokens"] = static_cast<double>(tokens) / static_cast<double>(state.iterations());
}

const bool kRegistered = [] {
  for (const TLanguage& language : Languages())
    benchmark::RegisterBenchmark(
        (std::string("HighlightLegacyB/") + language.Name).c_str(),
        [&language](benchmark::State& state) { FullScan(state, language); })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(1.0);
  return true;
}();

}  // namespace
}  // namespace velmora
