// Full-scan throughput of nine language highlighters over generated texts of their languages.
// Tokens are views into the line, so a scan allocates nothing.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "HighlightScan.h"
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

// The sample over and over to about 12 MB, each copy closed by the closer.
void FullScan(benchmark::State& state, const TLanguage& language) {
  const std::unique_ptr<TCodeCustomHighlighter> hl = language.Make();
  bench::FullScan(state, hl.get(), bench::SampleText(language.Sample, std::string(language.Closer) + "\n"));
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
