// What the window is told when the view scrolls or the line count changes:
// after a paste that moves the view the whole window is repainted, after the
// wheel the caret is put where its line now is, long lines can be scrolled to
// their end, and lines that are gone leave nothing painted below the text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/CodeEditor.h"
#include "editor/FakeEditorHost.h"
#include "platform/Clipboard.h"

namespace velmora {
namespace {

struct TScrollRepaintTest : testing::Test {
  TFakeEditorHost Host;
  TCodeMemo Editor;
  TMemoryClipboard Clip;
  void SetUp() override {
    Editor.SetHost(&Host);
    SetClipboard(&Clip);
  }
  void TearDown() override { SetClipboard(nullptr); }
  static std::string Lines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "line " + std::to_string(i) + "\n";
    return text;
  }
};

TEST_F(TScrollRepaintTest, APasteThatScrollsRepaintsTheWholeWindow) {
  Editor.Lines().SetText(Lines(200));
  Editor.MoveCaret({1, 15});
  ASSERT_EQ(Editor.TopRow(), 1);
  Clip.SetText(Lines(100));
  Host.Invalidated.clear();
  Host.Scrolled.clear();
  Editor.DispatchCommand(ecPaste, 0, nullptr);
  ASSERT_GT(Editor.TopRow(), 50);
  bool whole = false;
  for (const TRect& r : Host.Invalidated) whole = whole || r == Host.Client;
  EXPECT_TRUE(whole) << "rows above the paste show other lines now";
}

TEST_F(TScrollRepaintTest, TheWheelMovesTheCaretWithItsLine) {
  Editor.Lines().SetText(Lines(200));
  Editor.MoveCaret({1, 10});
  Host.Carets.clear();
  Editor.MouseWheel(-120, 0);  // three lines down
  ASSERT_EQ(Editor.TopRow(), 4);
  ASSERT_FALSE(Host.Carets.empty());
  EXPECT_EQ(Host.Carets.back().Caret.Top / 16, 10 - 4);  // the row line 10 is on now
  // Scrolled out of the window: the caret is hidden.
  Editor.MouseWheel(-120 * 5, 0);
  EXPECT_FALSE(Host.Carets.back().Visible);
}

TEST_F(TScrollRepaintTest, ALineLongerThanMaxLeftCharScrollsToItsEnd) {
  Editor.Lines().SetText(std::string(3000, 'x') + "\n");
  Editor.MoveCaret({3001, 1});
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{3001, 1}));
  EXPECT_GT(Editor.LeftCol() + Editor.VisibleCols(), 3000);
  EXPECT_GE(Host.LastScrollInfo(TCodeScrollBar::Horizontal).Max, 3000);
  // Room past the end is still bounded by MaxLeftChar on short lines.
  Editor.Lines().SetText("kurz\n");
  Editor.MoveCaret({5000, 1});
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{Editor.MaxLeftChar(), 1}));
}

// Whether every pixel row of a band of rows, at the given x, lies in some
// rectangle the window was asked to repaint.
bool Repainted(const std::vector<TRect>& rects, int x, int firstRow, int lastRow, int lineHeight) {
  for (int y = firstRow * lineHeight; y < (lastRow + 1) * lineHeight; ++y) {
    bool hit = false;
    for (const TRect& r : rects) hit = hit || (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom);
    if (!hit) return false;
  }
  return true;
}

struct TRemovedLinesCase {
  const char* Name;
  TEditorCommand Command;
};

TEST_F(TScrollRepaintTest, RemovedWholeLinesLeaveNothingPaintedBelowTheText) {
  const TRemovedLinesCase cases[] = {{"Delete", ecDeleteChar}, {"Tab", ecTab}};
  for (const TRemovedLinesCase& c : cases) {
    Editor.Gutter().SetVisible(true);
    Editor.Lines().SetText(Lines(10));
    // Lines 3 to 5 whole, from the start of line 3 to the start of line 6.
    Editor.PlaceCaretAndSelection({1, 6}, {1, 3}, {1, 6});
    Host.Invalidated.clear();
    Editor.DispatchCommand(c.Command, 0, nullptr);
    ASSERT_LT(Editor.Lines().Count(), 10) << c.Name;
    // Rows 2 to 9 (0-based) showed lines 3 to 10: the text of all of them
    // changes, the gutter from the first row whose line is gone.
    const int text = Editor.GutterWidth() + 10;
    EXPECT_TRUE(Repainted(Host.Invalidated, text, 2, 9, Editor.LineHeight())) << c.Name;
    EXPECT_TRUE(Repainted(Host.Invalidated, Editor.GutterWidth() / 2, 3, 9, Editor.LineHeight()))
        << c.Name << ": the gutter";
  }
}

}  // namespace
}  // namespace velmora
