// An editor in a headless window for the editing tests, with texts written
// as lines joined by "\n".
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "editor/CodeEditor.h"
#include "platform/Clipboard.h"

namespace velmora {

// 80 x 20 cells of 8 x 16 pixels beside the gutter.
class TEditingHost : public TCodeEditorHost {
 public:
  TRect ClientRect() const override { return {0, 0, 32 + 80 * 8, 20 * 16}; }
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

// The lines of an editor joined by "\n" ("a\n" is the line "a" and an empty one).
inline std::string TextOf(const TCustomCodeEditor& editor) {
  std::string out;
  for (int i = 0; i < editor.Lines().Count(); ++i) {
    if (i > 0) out += '\n';
    out += editor.Lines().LineView(i);
  }
  return out;
}

inline void SetTextOf(TCustomCodeEditor& editor, std::string_view text) {
  editor.Lines().BeginUpdate();
  editor.Lines().Clear();
  std::size_t start = 0;
  for (;;) {
    std::size_t end = text.find('\n', start);
    editor.Lines().Add(text.substr(start, end == std::string_view::npos ? text.npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  editor.Lines().EndUpdate();
  editor.ResetUndo();
  editor.SetModified(false);
}

struct TEditingFixture : testing::Test {
  TEditingHost Host;
  TCodeMemo Editor;
  TMemoryClipboard Clip;

  void SetUp() override {
    Editor.SetHost(&Host);
    Editor.SetTabWidth(4);
    SetClipboard(&Clip);
  }
  void TearDown() override { SetClipboard(nullptr); }

  // Text, then caret and anchor (the caret is the active end).
  void Given(std::string_view text, TCodePoint caret, TCodePoint anchor = {0, 0}) {
    SetTextOf(Editor, text);
    if (anchor.X == 0) anchor = caret;
    Editor.PlaceCaretAndSelection(caret, anchor, caret);
  }
  void Run(TEditorCommand command, char ch = 0, void* data = nullptr) {
    Editor.DispatchCommand(command, ch, data);
  }
  void Type(std::string_view text) {
    for (char c : text) Run(ecChar, c);
  }
  std::string Text() const { return TextOf(Editor); }
  void UndoAll() {
    while (Editor.UndoAvailable()) Editor.Undo();
  }
  void RedoAll() {
    while (Editor.RedoAvailable()) Editor.Redo();
  }
};

}  // namespace velmora
