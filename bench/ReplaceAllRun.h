// One replace-all over the 100 MB corpus in an editor with the C++
// highlighter, then saving the result to target: what the plain and the
// regular-expression replace benchmarks both time.
#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>
#include <string>

#include "Corpus.h"
#include "editor/CodeEditor.h"
#include "highlight/CodeHighlighterCpp.h"

namespace velmora::bench {

inline void ReplaceAllAndSave(benchmark::State& state, const std::string& pattern, const std::string& replacement,
                              TSearchReplaceOptions options, const std::string& target) {
  TCppHighlighter cpp;
  int found = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto editor = std::make_unique<TCodeMemo>();
    editor->Lines().LoadFromFile(CorpusFile("big.c"));
    editor->SetHighlighter(&cpp);
    state.ResumeTiming();
    found = editor->SearchReplace(pattern, replacement, TSearchReplaceOptions(options | srReplaceAll | srWholeScope));
    editor->Lines().SaveToFile(target);
    state.PauseTiming();
    editor->SetHighlighter(nullptr);
    editor.reset();
    state.ResumeTiming();
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["replaced"] = found;
  state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
}

}  // namespace velmora::bench
