// Regular expressions over the 100 MB corpus beside grep -P, rg and sed:
// counting the return statements of a loaded text, and a replace-all with
// groups followed by saving.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "Corpus.h"
#include "ReplaceAllRun.h"
#include "RunProgram.h"
#include "editor/CodeEditor.h"
#include "editor/CodeRegexSearch.h"
#include "editor/CodeTextBuffer.h"
#include "highlight/CodeHighlighterCpp.h"

namespace velmora {
namespace {

constexpr const char* kReturnPattern = R"(\breturn\s+[a-z_]+\s*;)";
constexpr const char* kIntPattern = R"(\bint\s+(\w+))";

TCodeStringList& LoadedCorpus() {
  static std::unique_ptr<TCodeStringList> list = [] {
    auto l = std::make_unique<TCodeStringList>();
    l->LoadFromFile(bench::CorpusFile("big.c"));
    return l;
  }();
  return *list;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The program's engine, case-sensitive, over the loaded text read as UTF-8 or as Windows-1252.
void RegexCountReturn(benchmark::State& state, bool utf8) {
  TCodeStringList& lines = LoadedCorpus();
  TCodeRegexSearch search;
  search.SetEncoding(utf8 ? TTextEncoding::Utf8() : TTextEncoding::CodePage());
  search.SetCaseSensitive(true);
  search.SetSearchText(kReturnPattern);
  std::ptrdiff_t found = 0, matchingLines = 0;
  for (auto _ : state) {
    found = matchingLines = 0;
    const int count = lines.Count();
    for (int i = 0; i < count; ++i) {
      const std::ptrdiff_t n = search.FindAllIn(lines.LineView(i));
      found += n;
      matchingLines += n > 0;
    }
    benchmark::DoNotOptimize(found);
  }
  state.SetBytesProcessed(state.iterations() * lines.TextLength());
  state.counters["found"] = static_cast<double>(found);
  state.counters["lines"] = static_cast<double>(matchingLines);
}
BENCHMARK_CAPTURE(RegexCountReturn, utf8, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(RegexCountReturn, windows1252, false)->Unit(benchmark::kMillisecond)->UseRealTime();

// A counting program on the same file: grep -c -P or rg -c (lines with a match).
void ProgramCountReturn(benchmark::State& state, std::vector<std::string> args) {
  args.push_back(kReturnPattern);
  args.push_back(bench::CorpusFile("big.c"));
  const std::string output = "/tmp/velmora-bench-count.txt";
  for (auto _ : state)
    if (!bench::RunProgramTo(args, output, 1)) state.SkipWithError((args[0] + " failed").c_str());
  state.counters["lines"] = std::stod("0" + ReadFile(output));
  ::unlink(output.c_str());
}
BENCHMARK_CAPTURE(ProgramCountReturn, grep_P, std::vector<std::string>{"grep", "-c", "-P"})
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ProgramCountReturn, rg, std::vector<std::string>{"rg", "-c"})
    ->Unit(benchmark::kMillisecond)->UseRealTime();

const std::string kEditorResult = "/tmp/velmora-bench-regex-editor.c";
const std::string kSedResult = "/tmp/velmora-bench-regex-sed.c";

// Replace-all with a group in an editor with the C++ highlighter, then saving.
void RegexReplaceAllIntAndSave(benchmark::State& state) {
  bench::ReplaceAllAndSave(state, kIntPattern, "long $1", srRegularExpression | srCaseSensitive, kEditorResult);
}
BENCHMARK(RegexReplaceAllIntAndSave)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

// sed -E -i doing the same to a copy; afterwards both results must be equal.
void SedReplaceIntInPlace(benchmark::State& state) {
  const std::string text = ReadFile(bench::CorpusFile("big.c"));
  for (auto _ : state) {
    state.PauseTiming();
    std::ofstream(kSedResult, std::ios::binary) << text;
    state.ResumeTiming();
    if (!bench::RunProgram({"sed", "-E", "-i", R"(s/\bint\s+(\w+)/long \1/g)", kSedResult}))
      state.SkipWithError("sed failed");
  }
  state.counters["same_as_editor"] = ReadFile(kSedResult) == ReadFile(kEditorResult);
  ::unlink(kSedResult.c_str());
  ::unlink(kEditorResult.c_str());
}
BENCHMARK(SedReplaceIntInPlace)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

}  // namespace
}  // namespace velmora
