// Painting one editor screen (50 rows x 120 columns): highlighted C text in
// the middle of a 10 MB file, and a 20 MB line without breaks.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <type_traits>

#include "Corpus.h"
#include "editor/CodeEditor.h"
#include "editor/CodeEditorPainter.h"
#include "highlight/CodeHighlighterCpp.h"
#include "platform/RecordingCanvas.h"

namespace velmora {
namespace {

constexpr int kRows = 50;
constexpr int kCols = 120;

// A window of kRows x kCols cells of 8 x 16 pixels beside a 30-pixel gutter.
class TBenchHost : public TCodeEditorHost {
 public:
  TRect ClientRect() const override { return {0, 0, 30 + 2 + kCols * 8, kRows * 16}; }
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

// Draws nothing: what remains is the painter's own cost.
class TNullCanvas : public TCanvas {
 public:
  void SetFont(const TCanvasFont&) override {}
  TFontMetrics Metrics() const override { return {8, 16, 12, true}; }
  int TextWidth(std::string_view utf8) const override { return int(utf8.size()) * 8; }
  void SetTextColor(TColor) override {}
  void SetBrushColor(TColor) override {}
  void SetPenColor(TColor) override {}
  void FillRect(const TRect&) override {}
  void Line(int, int, int, int) override {}
  void FrameRect(const TRect&) override {}
  void TextOut(int, int, std::string_view utf8, int, bool) override {
    benchmark::DoNotOptimize(utf8.data());
  }
  void DrawBitmap(int, int, int, int, const unsigned char*, TColor) override {}
  void SetClipRect(const TRect&) override {}
};

struct TScene {
  TCppHighlighter Highlighter;
  TBenchHost Host;
  TCodeMemo Editor;
};

// slice.c with the C++ highlighter, line numbers, a bookmark and a selection
// on screen, scrolled to the middle.
TScene* SourceScene() {
  static TScene* scene = [] {
    auto* s = new TScene;
    s->Editor.SetHost(&s->Host);
    s->Editor.Lines().LoadFromFile(bench::CorpusFile("slice.c"));
    s->Editor.SetHighlighter(&s->Highlighter);
    s->Editor.Gutter().SetShowLineNumbers(true);
    s->Editor.Gutter().SetAutoSize(true);
    int middle = s->Editor.Lines().Count() / 2;
    s->Editor.SetTopRow(middle);
    s->Editor.SetBookmark(1, 1, middle + 3);
    s->Editor.SetSelAnchor({5, middle + 10});
    s->Editor.SetSelActive({20, middle + 14});
    return s;
  }();
  return scene;
}

// oneline.txt: one 20 MB line, scrolled to its middle column.
TScene* LongLineScene(bool highlighted) {
  static TScene* scenes[2] = {};
  TScene*& scene = scenes[highlighted];
  if (!scene) {
    scene = new TScene;
    scene->Editor.SetHost(&scene->Host);
    scene->Editor.SetOptions(scene->Editor.Options() & ~eoScrollPastEol);
    scene->Editor.Lines().LoadFromFile(bench::CorpusFile("oneline.txt"));
    if (highlighted) scene->Editor.SetHighlighter(&scene->Highlighter);
  }
  return scene;
}

template <typename TCanvasType>
void PaintScreen(benchmark::State& state, TScene* scene) {
  TCanvasType canvas;
  const TRect clip = scene->Host.ClientRect();
  for (auto _ : state) {
    if constexpr (std::is_same_v<TCanvasType, TRecordingCanvas>) canvas.Reset();
    TCodeEditorPainter::Paint(scene->Editor, canvas, clip);
  }
}

void BM_PaintSourceScreen_Recording(benchmark::State& state) {
  PaintScreen<TRecordingCanvas>(state, SourceScene());
}
BENCHMARK(BM_PaintSourceScreen_Recording)->Unit(benchmark::kMicrosecond);

void BM_PaintSourceScreen_Null(benchmark::State& state) {
  PaintScreen<TNullCanvas>(state, SourceScene());
}
BENCHMARK(BM_PaintSourceScreen_Null)->Unit(benchmark::kMicrosecond);

// Arg: the first visible column as a share of the line, in percent.
void BM_PaintLongLine_Plain(benchmark::State& state) {
  TScene* scene = LongLineScene(false);
  int width = scene->Editor.Lines().ExpandedWidth(0);
  scene->Editor.SetLeftCol(int(std::int64_t(width) * state.range(0) / 100) + 1);
  PaintScreen<TNullCanvas>(state, scene);
}
BENCHMARK(BM_PaintLongLine_Plain)->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond);

// Tokens are scanned from the line start, so the cost grows with the column.
void BM_PaintLongLine_Highlighted(benchmark::State& state) {
  TScene* scene = LongLineScene(true);
  int width = scene->Editor.Lines().ExpandedWidth(0);
  scene->Editor.SetLeftCol(int(std::int64_t(width) * state.range(0) / 100) + 1);
  PaintScreen<TNullCanvas>(state, scene);
}
BENCHMARK(BM_PaintLongLine_Highlighted)->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
