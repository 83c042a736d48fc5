// The highlighter states of a 100 MB C file: what assigning a highlighter
// costs before the first screen can be painted, what typing "/*" at the top
// (and taking it back) costs per key, and the background work that follows.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Corpus.h"
#include "editor/CodeEditor.h"
#include "highlight/CodeHighlighterCpp.h"

namespace velmora {
namespace {

struct TBigFile {
  TCppHighlighter Highlighter;
  TCodeMemo Editor;
};

TBigFile& BigFile() {
  static std::unique_ptr<TBigFile> file = [] {
    auto f = std::make_unique<TBigFile>();
    f->Editor.Lines().LoadFromFile(bench::CorpusFile("big.c"));
    return f;
  }();
  return *file;
}

void FinishStates(TCodeMemo& editor) {
  while (editor.ScanRangesStep(1 << 20)) {
  }
}

// Assign, then work out the 60 lines a window shows, as painting does.
void AssignHighlighterAndShowFirstScreen(benchmark::State& state) {
  TBigFile& f = BigFile();
  for (auto _ : state) {
    f.Editor.SetHighlighter(nullptr);
    f.Editor.SetHighlighter(&f.Highlighter);
    benchmark::DoNotOptimize(f.Editor.LineRangeState(60));
  }
  f.Editor.SetHighlighter(nullptr);
}
BENCHMARK(AssignHighlighterAndShowFirstScreen)->Unit(benchmark::kMicrosecond);

// The background work after an assignment: every state of the file.
void FinishStatesInBackground(benchmark::State& state) {
  TBigFile& f = BigFile();
  for (auto _ : state) {
    state.PauseTiming();
    f.Editor.SetHighlighter(nullptr);
    f.Editor.SetHighlighter(&f.Highlighter);
    state.ResumeTiming();
    FinishStates(f.Editor);
  }
  f.Editor.SetHighlighter(nullptr);
}
BENCHMARK(FinishStatesInBackground)->Iterations(3)->Unit(benchmark::kMillisecond);

// "/*" typed at the top of 2.5 million lines without a "*/" below, and taken
// back with two Backspaces: each key changes the state of every line after it.
void OpenAndCloseACommentAtTheTop(benchmark::State& state) {
  TCppHighlighter highlighter;
  TCodeMemo editor;
  std::string text;
  for (int i = 0; i < 2500000; ++i) text += "\tcount = next + 34;\t// a line without block comments\n";
  editor.Lines().SetText(text);
  text.clear();
  editor.Lines().Insert(0, "");
  editor.SetHighlighter(&highlighter);
  FinishStates(editor);
  editor.Lines().LongestLineWidth();  // measured once per text, as a window does
  editor.MoveCaret({1, 1});
  for (auto _ : state) {
    editor.DispatchCommand(ecChar, '/', nullptr);
    editor.DispatchCommand(ecChar, '*', nullptr);
    editor.DispatchCommand(ecDeleteLastChar, 0, nullptr);
    editor.DispatchCommand(ecDeleteLastChar, 0, nullptr);
  }
  state.counters["per_key"] = benchmark::Counter(
      4.0 * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["pending"] = editor.RangesPending();
  editor.SetHighlighter(nullptr);
}
BENCHMARK(OpenAndCloseACommentAtTheTop)->Iterations(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
