// Editor view on the 2.5-million-line corpus: paging through it and moving
// the caret at its end, with no window behind the editor.
#include <benchmark/benchmark.h>

#include <memory>

#include "Corpus.h"
#include "editor/CodeEditor.h"

namespace velmora {
namespace {

// A window of 120 x 50 cells of 8 x 16 pixels, which repaints nothing.
class TBenchHost : public TCodeEditorHost {
 public:
  TRect ClientRect() const override { return {0, 0, 32 + 120 * 8, 50 * 16}; }
  TFontMetrics MeasureFont(const TCanvasFont&) const override { return {8, 16, 12, true}; }
  void Invalidate(const TRect&) override {}
  void ScrollContent(int) override {}
  void UpdateNow() override {}
  void SetScrollInfo(TCodeScrollBar, const TCodeScrollInfo&) override {}
  void PlaceCaret(const TRect&, bool) override {}
  bool Focused() const override { return true; }
  void SetFocus() override {}
  void SetMouseCapture(bool) override {}
  void SetAutoScrollTimer(bool) override {}
};

struct TLoadedEditor {
  TBenchHost Host;
  TCodeMemo Editor;
  TLoadedEditor() {
    Editor.Lines().LoadFromFile(bench::CorpusFile("big.c"));
    Editor.SetHost(&Host);
  }
};

TLoadedEditor& Loaded() {
  static auto editor = std::make_unique<TLoadedEditor>();
  return *editor;
}

// One page down anywhere in the text: the cost must not grow with its size.
void PageDown(benchmark::State& state) {
  TCodeMemo& e = Loaded().Editor;
  e.MoveCaret({1, 1});
  long pages = 0;
  for (auto _ : state) {
    if (e.CaretLine() >= e.Lines().Count()) e.MoveCaret({1, 1});
    e.DispatchCommand(ecPageDown);
    ++pages;
  }
  state.counters["lines"] = e.Lines().Count();
}
BENCHMARK(PageDown)->Unit(benchmark::kMicrosecond);

// Paging through the whole document, top to bottom.
void PageThroughDocument(benchmark::State& state) {
  TCodeMemo& e = Loaded().Editor;
  long pages = 0;
  for (auto _ : state) {
    e.MoveCaret({1, 1});
    while (e.CaretLine() < e.Lines().Count()) {
      e.DispatchCommand(ecPageDown);
      ++pages;
    }
  }
  state.counters["pages"] = benchmark::Counter(double(pages), benchmark::Counter::kAvgIterations);
}
BENCHMARK(PageThroughDocument)->Unit(benchmark::kMillisecond);

void CaretMovesAtTheEnd(benchmark::State& state) {
  TCodeMemo& e = Loaded().Editor;
  e.DispatchCommand(ecEditorBottom);
  static const TEditorCommand kMoves[] = {ecUp, ecWordLeft, ecLineStart, ecDown, ecLineEnd,
                                          ecWordRight, ecLeft, ecRight, ecSelUp, ecSelDown};
  std::size_t i = 0;
  for (auto _ : state) {
    e.DispatchCommand(kMoves[i]);
    i = (i + 1) % std::size(kMoves);
  }
}
BENCHMARK(CaretMovesAtTheEnd)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
