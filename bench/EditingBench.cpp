// Editing a big document: typed characters, Enter presses and their undo in
// the middle of the 100 MB corpus with the C++ highlighter, beside the same
// on a 1,000-line file; deleting a million lines and undoing it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "Corpus.h"
#include "editor/CodeEditor.h"
#include "highlight/CodeHighlighterCpp.h"

namespace velmora {
namespace {

// A window that answers but draws nothing: scroll bars and caret updates
// still run, so a walk over the whole document per keystroke would show.
class TBenchHost : public TCodeEditorHost {
 public:
  TRect ClientRect() const override { return {0, 0, 800, 600}; }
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

constexpr int kFreshLines = 4000;  // empty lines in the middle to type into

struct TDocument {
  TCppHighlighter Highlighter;
  TCodeMemo Editor;
  TBenchHost Host;
  int Middle = 0;
  int Typed = 0;  // characters typed so far, over all runs
};

std::unique_ptr<TDocument> Load(int keepLines, const char* file = "big.c") {
  auto doc = std::make_unique<TDocument>();
  TCodeStringList& lines = doc->Editor.Lines();
  lines.LoadFromFile(bench::CorpusFile(file));
  if (keepLines > 0 && lines.Count() > keepLines) lines.RemoveLines(keepLines, lines.Count() - keepLines);
  doc->Middle = lines.Count() / 2;
  lines.InsertEmptyLines(doc->Middle, kFreshLines);
  doc->Editor.SetHighlighter(&doc->Highlighter);
  // Every line's state known, as after the window's idle time: typing then
  // pays for keeping them right.
  while (doc->Editor.ScanRangesStep(1 << 20)) {
  }
  // The longest line is measured once per text (a window does it at once for
  // its scroll bar); the typing runs should not pay for it.
  doc->Editor.Lines().LongestLineWidth();
  doc->Editor.SetMaxUndo(1 << 22);
  // One undo step per typed character.
  doc->Editor.SetOptions(doc->Editor.Options() & ~eoGroupUndo);
  doc->Editor.ResetUndo();
  return doc;
}

// Loaded once: the whole corpus, and its first thousand lines.
TDocument& Document(bool big) {
  static std::unique_ptr<TDocument> whole, small;
  std::unique_ptr<TDocument>& doc = big ? whole : small;
  if (!doc) doc = Load(big ? 0 : 1000);
  return *doc;
}

// 64 characters to a line, each run going on where the last one stopped.
void TypeCharacters(benchmark::State& state, bool big, bool window) {
  TDocument& doc = Document(big);
  TCodeMemo& editor = doc.Editor;
  editor.SetHost(window ? &doc.Host : nullptr);
  for (auto _ : state) {
    if (doc.Typed % 64 == 0) editor.MoveCaret({1, doc.Middle + 1 + doc.Typed / 64});
    editor.DispatchCommand(ecChar, static_cast<char>('a' + doc.Typed % 26), nullptr);
    ++doc.Typed;
  }
  editor.SetHost(nullptr);
  state.counters["lines"] = editor.Lines().Count();
}

void UndoTyping(benchmark::State& state, bool big) {
  TCodeMemo& editor = Document(big).Editor;
  for (auto _ : state) editor.Undo();
}

void PressEnter(benchmark::State& state, bool big) {
  TDocument& doc = Document(big);
  doc.Editor.MoveCaret({5, doc.Middle - 1});
  for (auto _ : state) doc.Editor.DispatchCommand(ecLineBreak, 0, nullptr);
  state.counters["lines"] = doc.Editor.Lines().Count();
}

// The 100 MB UTF-8 German text: umlauts and letters typed into the middle
// of its existing lines, and Enter there.
TDocument& Utf8Document() {
  static std::unique_ptr<TDocument> doc = Load(0, "german-utf8.txt");
  return *doc;
}

void TypeUtf8Big(benchmark::State& state) {
  TDocument& doc = Utf8Document();
  TCodeMemo& editor = doc.Editor;
  editor.SetHost(&doc.Host);
  std::string umlaut = "\xC3\xA4";
  for (auto _ : state) {
    if (doc.Typed % 64 == 0) editor.MoveCaret({1, doc.Middle - 1000 + doc.Typed / 64});
    if (doc.Typed % 2)
      editor.DispatchCommand(ecImeStr, 0, &umlaut);
    else
      editor.DispatchCommand(ecChar, 'a', nullptr);
    ++doc.Typed;
  }
  editor.SetHost(nullptr);
  state.counters["lines"] = editor.Lines().Count();
}

void EnterUtf8Big(benchmark::State& state) {
  TDocument& doc = Utf8Document();
  doc.Editor.MoveCaret({5, doc.Middle - 3000});
  for (auto _ : state) doc.Editor.DispatchCommand(ecLineBreak, 0, nullptr);
  state.counters["lines"] = doc.Editor.Lines().Count();
}

void TypeBig(benchmark::State& s) { TypeCharacters(s, true, false); }
void TypeBigInAWindow(benchmark::State& s) { TypeCharacters(s, true, true); }
void TypeSmall(benchmark::State& s) { TypeCharacters(s, false, false); }
void UndoTypingBig(benchmark::State& s) { UndoTyping(s, true); }
void UndoTypingSmall(benchmark::State& s) { UndoTyping(s, false); }
void EnterBig(benchmark::State& s) { PressEnter(s, true); }
void EnterSmall(benchmark::State& s) { PressEnter(s, false); }

// The undo runs take back what the typing runs before them typed.
BENCHMARK(TypeBig)->Iterations(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(UndoTypingBig)->Iterations(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(TypeBigInAWindow)->Iterations(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(TypeSmall)->Iterations(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(UndoTypingSmall)->Iterations(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(EnterBig)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(EnterSmall)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(TypeUtf8Big)->Iterations(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(EnterUtf8Big)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// A selection of a million lines, deleted and brought back.
void DeleteMillionLines(benchmark::State& state) {
  TCodeMemo& editor = Document(true).Editor;
  const int first = editor.Lines().Count() / 4;
  double deleteSeconds = 0, undoSeconds = 0;
  for (auto _ : state) {
    editor.PlaceCaretAndSelection({1, first + 1000000}, {1, first}, {1, first + 1000000});
    const auto t0 = std::chrono::steady_clock::now();
    editor.DispatchCommand(ecDeleteChar, 0, nullptr);
    const auto t1 = std::chrono::steady_clock::now();
    editor.Undo();
    const auto t2 = std::chrono::steady_clock::now();
    deleteSeconds += std::chrono::duration<double>(t1 - t0).count();
    undoSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  state.counters["delete_ms"] = 1000 * deleteSeconds / state.iterations();
  state.counters["undo_ms"] = 1000 * undoSeconds / state.iterations();
}
BENCHMARK(DeleteMillionLines)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
