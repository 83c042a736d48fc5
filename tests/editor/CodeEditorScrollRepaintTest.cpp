// What the window is told when the view scrolls: after a paste that moves
// the view the whole window is repainted, after the wheel the caret is put
// where its line now is, and long lines can be scrolled to their end.
#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace velmora
