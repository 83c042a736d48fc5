// The editor engine: caret, selection, view, commands, mouse and buffer reactions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/CodeEditor.h"
#include "highlight/CodeHighlighterCpp.h"

namespace velmora {
namespace {

// A window of 80 x 20 cells of 8 x 16 pixels beside a 30-pixel gutter.
class THeadlessHost : public TCodeEditorHost {
 public:
  // 30 pixels of gutter, a 2-pixel gap and 80 columns of 8 pixels make 672 pixels wide. 20 rows of
  // 16 pixels make 320 high.
  TRect Client{0, 0, 30 + 2 + 80 * 8, 20 * 16};
  // Keeps every SetScrollInfo call, oldest first. LastVertical reads it from the back.
  std::vector<std::pair<TCodeScrollBar, TCodeScrollInfo>> ScrollInfos;
  bool HasFocus = true;
  bool TimerRunning = false;

  TRect ClientRect() const override { return Client; }
  // Whatever font is asked for, each cell is 8 pixels wide and 16 high, so all the layout numbers
  // in these tests follow from 8 and 16.
  TFontMetrics MeasureFont(const TCanvasFont&) const override { return {8, 16, 12, true}; }
  void Invalidate(const TRect&) override {}
  void ScrollContent(int) override {}
  void UpdateNow() override {}
  void SetScrollInfo(TCodeScrollBar bar, const TCodeScrollInfo& info) override {
    ScrollInfos.emplace_back(bar, info);
  }
  void PlaceCaret(const TRect&, bool) override {}
  bool Focused() const override { return HasFocus; }
  void SetFocus() override {}
  void SetMouseCapture(bool) override {}
  // Holds the last state the editor asked for. The auto-scroll test checks that a drag below the
  // window starts the timer and that the release stops it.
  void SetAutoScrollTimer(bool running) override { TimerRunning = running; }
  // Returns the newest vertical scroll info, or a default-built one if the editor never set it.
  TCodeScrollInfo LastVertical() const {
    for (auto it = ScrollInfos.rbegin(); it != ScrollInfos.rend(); ++it)
      if (it->first == TCodeScrollBar::Vertical) return it->second;
    return {};
  }
};

struct TEditorFixture : testing::Test {
  THeadlessHost Host;
  TCodeMemo Editor;
  void SetUp() override { Editor.SetHost(&Host); }
  void Text(const std::string& text) { Editor.Lines().SetText(text); }
  void Key(TVirtualKey key, TShiftState shift = 0) { Editor.Dispatcher().KeyDown(key, shift); }
  // Pixel of the left edge of a text column on a visible line.
  TPoint Pixel(int col, int line) {
    // The y value lands 4 pixels into the line's row, so the point is inside the line and not on a
    // row border. For example, column 3 on the top row gives x = GutterWidth() + 18 and y = 4.
    return {Editor.GutterWidth() + 2 + (col - 1) * 8, (line - Editor.TopRow()) * 16 + 4};
  }
};

using TEditorTest = TEditorFixture;

TEST_F(TEditorTest, LayoutFromCellMetrics) {
  EXPECT_EQ(Editor.CharWidth(), 8);
  EXPECT_EQ(Editor.LineHeight(), 16);
  EXPECT_EQ(Editor.VisibleRows(), 20);
  // With the 30-pixel gutter this gives (672 - 30 - 2) / 8 = 80.
  EXPECT_EQ(Editor.VisibleCols(), (Host.Client.Width() - Editor.GutterWidth() - 2) / 8);
}

TEST_F(TEditorTest, MoveCaretClampsToTheTextAndToTheLineEndWithoutScrollPastEol) {
  Text("abc\nlonger line\n");
  Editor.MoveCaret({50, 9});
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{50, 2})) << "virtual space past the end";
  Editor.SetOptions(Editor.Options() & ~eoScrollPastEol);
  Editor.MoveCaret({50, 1});
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{4, 1}));
  Editor.MoveCaret({0, 0});
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{1, 1}));
}

// Add and Remove change kDefaultEditorOptions for one case. Keys are sent in order through the
// default bindings, starting from Start.
struct TMoveCase {
  const char* Name;
  TEditorOptions Add, Remove;
  TCodePoint Start;
  std::vector<std::pair<TVirtualKey, TShiftState>> Keys;
  TCodePoint Expected;
};

TEST_F(TEditorTest, MovementCommandsFromTheDefaultBindings) {
  const std::string text = "first line here\nab\n    indented text\nlast(word) x\n";
  const TMoveCase cases[] = {
      {"right wraps without past-eol", 0, eoScrollPastEol, {3, 2}, {{VK_RIGHT, 0}}, {1, 3}},
      {"left wraps without past-eol", 0, eoScrollPastEol, {1, 3}, {{VK_LEFT, 0}}, {3, 2}},
      {"right goes into virtual space", 0, 0, {3, 2}, {{VK_RIGHT, 0}}, {4, 2}},
      {"down through a short line loses the column", 0, eoScrollPastEol | eoKeepCaretX, {10, 1},
       {{VK_DOWN, 0}, {VK_DOWN, 0}}, {3, 3}},
      {"keep-caret-x returns to the column", eoKeepCaretX, eoScrollPastEol, {10, 1},
       {{VK_DOWN, 0}, {VK_DOWN, 0}}, {10, 3}},
      {"ctrl+right on the last character goes to the next line's first word", 0, 0, {15, 1},
       {{VK_RIGHT, ssCtrl}}, {1, 2}},
      {"ctrl+right skips to the next word", 0, 0, {1, 1}, {{VK_RIGHT, ssCtrl}}, {7, 1}},
      {"ctrl+left goes to the word start", 0, 0, {9, 1}, {{VK_LEFT, ssCtrl}}, {7, 1}},
      {"ctrl+left in column 1 goes to the previous line end", 0, 0, {1, 2}, {{VK_LEFT, ssCtrl}},
       {16, 1}},
      {"home with enhance goes to the first non-space", eoEnhanceHomeKey, 0, {10, 3},
       {{VK_HOME, 0}}, {5, 3}},
      {"home with enhance toggles to column 1", eoEnhanceHomeKey, 0, {10, 3},
       {{VK_HOME, 0}, {VK_HOME, 0}}, {1, 3}},
      {"plain home", 0, eoEnhanceHomeKey, {10, 3}, {{VK_HOME, 0}}, {1, 3}},
      {"end", 0, 0, {1, 2}, {{VK_END, 0}}, {3, 2}},
      {"ctrl+end after the last line", 0, 0, {1, 1}, {{VK_END, ssCtrl}}, {13, 4}},
      {"ctrl+home", 0, 0, {5, 4}, {{VK_HOME, ssCtrl}}, {1, 1}},
      {"match bracket forward", 0, 0, {5, 4}, {{'B', ssShift | ssCtrl}}, {10, 4}},
      {"match bracket backward", 0, 0, {10, 4}, {{'B', ssShift | ssCtrl}}, {5, 4}},
  };
  // Options and text are reset for each case, so a case does not depend on the one before it.
  for (const auto& c : cases) {
    Editor.SetOptions((kDefaultEditorOptions | c.Add) & ~c.Remove);
    Text(text);
    Editor.MoveCaret(c.Start);
    Editor.SetCaretCol(c.Start.X);
    for (auto [key, shift] : c.Keys) {
      TVirtualKey k = key;
      Key(k, shift);
    }
    EXPECT_EQ(Editor.CaretPos(), c.Expected) << c.Name;
  }
}

// The "(" at (2,1) skips the nested "(b)" and "g(c)" and matches the ")" at (1,3). Matching again
// goes back to (2,1).
TEST_F(TEditorTest, BracketMatchingAcrossLinesWithNesting) {
  Text("f(a, (b),\n  g(c)\n) end\n");
  Editor.MoveCaret({2, 1});
  Editor.DispatchCommand(ecMatchBracket);
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{1, 3}));
  Editor.DispatchCommand(ecMatchBracket);
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{2, 1}));
}

// The anchor stays where the caret was before the first Shift move, while the active end follows
// the caret. A plain Left afterwards drops the selection.
TEST_F(TEditorTest, ShiftMovesExtendTheSelectionFromTheOldCaret) {
  Text("hello world\nsecond\n");
  Editor.MoveCaret({3, 1});
  Key(VK_RIGHT, ssShift);
  Key(VK_RIGHT, ssShift);
  EXPECT_EQ(Editor.SelAnchor(), (TCodePoint{3, 1}));
  EXPECT_EQ(Editor.SelActive(), (TCodePoint{5, 1}));
  Key(VK_DOWN, ssShift);
  EXPECT_TRUE(Editor.HasSelection());
  EXPECT_EQ(Editor.SelLast(), (TCodePoint{5, 2}));
  Key(VK_LEFT);
  EXPECT_FALSE(Editor.HasSelection());
}

TEST_F(TEditorTest, SelectionContainmentInTheThreeModes) {
  Text("0123456789\n0123456789\n0123456789\n");
  Editor.PlaceCaretAndSelection({3, 3}, {6, 1}, {3, 3});
  struct TCase {
    TCodeSelectionMode Mode;
    TCodePoint Point;
    bool Inside;
  } cases[] = {
      {smNormal, {6, 1}, true},   {smNormal, {5, 1}, false}, {smNormal, {1, 2}, true},
      {smNormal, {3, 3}, false},  {smNormal, {2, 3}, true},  {smLine, {1, 1}, true},
      {smLine, {10, 3}, true},    {smColumn, {3, 2}, true},  {smColumn, {5, 2}, true},
      {smColumn, {6, 2}, false},  {smColumn, {2, 2}, false},
  };
  for (const auto& c : cases) {
    Editor.SetSelectionMode(c.Mode);
    EXPECT_EQ(Editor.IsInSelection(c.Point), c.Inside)
        << int(c.Mode) << " " << c.Point.X << "," << c.Point.Y;
  }
  // Two points on one column are no column selection, but a normal one.
  Editor.PlaceCaretAndSelection({4, 3}, {4, 1}, {4, 3});
  // Anchor and active end share column 4, so the column block has no width.
  Editor.SetSelectionMode(smColumn);
  EXPECT_FALSE(Editor.HasSelection());
  Editor.SetSelectionMode(smNormal);
  EXPECT_TRUE(Editor.HasSelection());
}

// The final break adds no line, so the selection ends one past "cde", at (4,2).
TEST_F(TEditorTest, SelectAllSelectsToTheEndOfTheLastLine) {
  Text("ab\ncde\n");
  Key('A', ssCtrl);
  EXPECT_EQ(Editor.SelFirst(), (TCodePoint{1, 1}));
  EXPECT_EQ(Editor.SelLast(), (TCodePoint{4, 2}));
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{4, 2}));
}

TEST_F(TEditorTest, PageDownHonoursHalfPageAndOneLess) {
  std::string text;
  for (int i = 1; i <= 200; ++i) text += "line " + std::to_string(i) + "\n";
  struct TCase {
    TEditorOptions Options;
    int Top, Caret;
  } cases[] = {
      {kDefaultEditorOptions, 21, 21},
      {kDefaultEditorOptions | eoHalfPageScroll, 11, 11},
      {kDefaultEditorOptions | eoScrollByOneLess, 20, 20},
  };
  for (const auto& c : cases) {
    Editor.SetOptions(c.Options);
    Text(text);
    Key(VK_NEXT);
    EXPECT_EQ(Editor.TopRow(), c.Top);
    EXPECT_EQ(Editor.CaretLine(), c.Caret);
  }
}

TEST_F(TEditorTest, CaretMovesKeepItVisible) {
  std::string text;
  for (int i = 1; i <= 100; ++i) text += std::to_string(i) + "\n";
  Text(text);
  Editor.MoveCaret({1, 60});
  EXPECT_LE(Editor.TopRow(), 60);
  EXPECT_GE(Editor.TopRow() + Editor.VisibleRows() - 1, 60);
  Editor.MoveCaret({1, 1});
  EXPECT_EQ(Editor.TopRow(), 1);
  // Stepping up from the top line scrolls the line above into view.
  Editor.SetTopRow(30);
  Editor.MoveCaret({1, 30});
  Key(VK_UP);
  EXPECT_LE(Editor.TopRow(), 29);
  // Column 200 is past the 80 visible columns, so the view scrolls sideways.
  Editor.MoveCaret({200, 5});
  EXPECT_GT(Editor.LeftCol(), 1);
}

TEST_F(TEditorTest, VerticalScrollRangeIsScaledForManyLinesAndTheThumbReachesTheEnd) {
  std::string text;
  for (int i = 1; i <= 40000; ++i) text += "x\n";
  Text(text);
  TCodeScrollInfo v = Host.LastVertical();
  EXPECT_EQ(v.Min, 1);
  EXPECT_EQ(v.Max, 32767);
  int lastThumb = v.Max - v.Page + 1;
  Editor.ScrollRequest(TCodeScrollBar::Vertical, TCustomCodeEditor::TScrollRequest::Thumb, lastThumb);
  EXPECT_EQ(Editor.TopRow(), 40000 - Editor.VisibleRows() + 1) << "the last lines are shown";
  Editor.ScrollRequest(TCodeScrollBar::Vertical, TCustomCodeEditor::TScrollRequest::Top);
  EXPECT_EQ(Editor.TopRow(), 1);
}

// One notch of 120 scrolls 3 lines. A half notch of 60 scrolls nothing, but it is kept, so the
// next 60 completes a notch and scrolls 3 more. With Ctrl a notch scrolls a page of 20 lines, from
// 7 to 27.
TEST_F(TEditorTest, WheelScrollsThreeLinesPerNotchAndKeepsTheRemainder) {
  std::string text;
  for (int i = 1; i <= 100; ++i) text += "x\n";
  Text(text);
  Editor.MouseWheel(-120, 0);
  EXPECT_EQ(Editor.TopRow(), 4);
  Editor.MouseWheel(-60, 0);
  EXPECT_EQ(Editor.TopRow(), 4);
  Editor.MouseWheel(-60, 0);
  EXPECT_EQ(Editor.TopRow(), 7);
  Editor.MouseWheel(-120, ssCtrl);
  EXPECT_EQ(Editor.TopRow(), 27) << "a page with Ctrl";
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{1, 1})) << "the wheel leaves the caret";
}

// Pixel(2,1) is the left edge of column 2 and a cell is 8 pixels wide. At 3 pixels in, column 2 is
// the nearer edge. At 5 pixels in, column 3 is.
TEST_F(TEditorTest, ClickingPlacesTheCaretOnTheNearestBoundary) {
  Text("abc\n\tx\n");
  TPoint p = Pixel(2, 1);
  Editor.MouseDown(TMouseButton::mbLeft, 0, p.X + 3, p.Y, false);
  Editor.MouseUp(TMouseButton::mbLeft, 0, p.X + 3, p.Y);
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{2, 1}));
  Editor.MouseDown(TMouseButton::mbLeft, 0, p.X + 5, p.Y, false);
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{3, 1}));
  // Past the end: virtual space, or the line end without it.
  TPoint far = Pixel(20, 1);
  Editor.MouseDown(TMouseButton::mbLeft, 0, far.X, far.Y, false);
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{20, 1}));
  Editor.SetOptions(Editor.Options() & ~eoScrollPastEol);
  Editor.MouseDown(TMouseButton::mbLeft, 0, far.X, far.Y, false);
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{4, 1}));
  // A tab counts as its screen width.
  TPoint afterTab = Pixel(10, 2);
  Editor.MouseDown(TMouseButton::mbLeft, 0, afterTab.X, afterTab.Y, false);
  // Screen column 10 of "\tx" maps to character column 3, after the tab and the x.
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{3, 2}));
}

// The drag selects from the press up to, but not including, column 6. A Shift click at column 9
// moves only the end.
TEST_F(TEditorTest, ShiftClickExtendsAndDraggingSelects) {
  Text("hello world\n");
  TPoint a = Pixel(2, 1), b = Pixel(6, 1);
  Editor.MouseDown(TMouseButton::mbLeft, 0, a.X, a.Y, false);
  Editor.MouseMove(0, b.X, b.Y);
  Editor.MouseUp(TMouseButton::mbLeft, 0, b.X, b.Y);
  EXPECT_EQ(Editor.SelFirst(), (TCodePoint{2, 1}));
  EXPECT_EQ(Editor.SelLast(), (TCodePoint{6, 1}));
  TPoint c = Pixel(9, 1);
  Editor.MouseDown(TMouseButton::mbLeft, ssShift, c.X, c.Y, false);
  EXPECT_EQ(Editor.SelLast(), (TCodePoint{9, 1}));
}

// A right click inside the selection keeps it. A left press inside waits: releasing it without
// moving collapses the selection at the press point, and moving 10 pixels starts a drag, which
// calls OnStartDrag.
TEST_F(TEditorTest, RightClickKeepsTheSelection_PressInsideWaitsForADrag) {
  Text("hello world\n");
  Editor.PlaceCaretAndSelection({6, 1}, {1, 1}, {6, 1});
  TPoint inside = Pixel(3, 1);
  Editor.MouseDown(TMouseButton::mbRight, 0, inside.X, inside.Y, false);
  EXPECT_TRUE(Editor.HasSelection());
  // Press inside and release without moving: the selection collapses there.
  Editor.MouseDown(TMouseButton::mbLeft, 0, inside.X, inside.Y, false);
  EXPECT_TRUE(Editor.HasSelection());
  Editor.MouseUp(TMouseButton::mbLeft, 0, inside.X, inside.Y);
  EXPECT_FALSE(Editor.HasSelection());
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{3, 1}));
  // Press inside and move: a drag starts.
  int drags = 0;
  Editor.OnStartDrag = [&](TCustomCodeEditor&) { ++drags; };
  Editor.PlaceCaretAndSelection({6, 1}, {1, 1}, {6, 1});
  Editor.MouseDown(TMouseButton::mbLeft, 0, inside.X, inside.Y, false);
  Editor.MouseMove(0, inside.X + 10, inside.Y);
  EXPECT_EQ(drags, 1);
}

TEST_F(TEditorTest, ARightClickNeverMovesTheCaret) {
  Text("hello world\nzwei\n");
  Editor.MoveCaret({3, 1});
  TPoint elsewhere = Pixel(2, 2);
  Editor.MouseDown(TMouseButton::mbRight, 0, elsewhere.X, elsewhere.Y, false);
  Editor.MouseUp(TMouseButton::mbRight, 0, elsewhere.X, elsewhere.Y);
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{3, 1}));
}

TEST_F(TEditorTest, DraggingFromTheGutterSelectsDownTheLines) {
  Text("eins\nzwei\ndrei\nvier\n");
  TPoint gutter{2, Pixel(1, 1).Y};
  Editor.MouseDown(TMouseButton::mbLeft, 0, gutter.X, gutter.Y, false);
  Editor.MouseMove(0, gutter.X, Pixel(1, 3).Y);
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{1, 3}));
  EXPECT_EQ(Editor.SelectedText(), "eins\r\nzwei\r\n");
  Editor.MouseUp(TMouseButton::mbLeft, 0, gutter.X, Pixel(1, 3).Y);
}

TEST_F(TEditorTest, AColumnBlockDrawnDownFirstKeepsItsAnchor) {
  Text("abcd\nefgh\nijkl\n");
  Editor.MoveCaret({1, 1});
  Editor.SetSelectionMode(smColumn);
  Key(VK_DOWN, ssShift);
  Key(VK_DOWN, ssShift);
  Key(VK_RIGHT, ssShift);
  Key(VK_RIGHT, ssShift);
  EXPECT_EQ(Editor.SelectedText(), "ab\r\nef\r\nij");
}

// In "foo_bar+=baz qux", column 2 selects columns 1 to 7 ("foo_bar"), column 9 selects "+=" at 8
// and 9, and column 15 selects "qux" at 14 to 16. SelLast is one past the end each time.
TEST_F(TEditorTest, DoubleClickSelectsARunOfSameClassCharacters) {
  Text("foo_bar+=baz qux\n");
  struct TCase {
    int Col;
    TCodePoint First, Last;
  } cases[] = {
      {2, {1, 1}, {8, 1}},    // letters and "_"
      {9, {8, 1}, {10, 1}},   // the operator pair
      {15, {14, 1}, {17, 1}},
  };
  for (const auto& c : cases) {
    TPoint p = Pixel(c.Col, 1);
    Editor.MouseDown(TMouseButton::mbLeft, 0, p.X + 2, p.Y, false);
    Editor.DoubleClick(p.X + 2, p.Y);
    Editor.MouseUp(TMouseButton::mbLeft, 0, p.X + 2, p.Y);
    EXPECT_EQ(Editor.SelFirst(), c.First) << c.Col;
    EXPECT_EQ(Editor.SelLast(), c.Last) << c.Col;
  }
}

// y = 340 is below the 320-pixel window. One timer tick scrolls the view and moves the caret past
// the old last row, but it stays inside the new view.
TEST_F(TEditorTest, DraggingBelowTheWindowAutoScrolls) {
  std::string text;
  for (int i = 1; i <= 100; ++i) text += "line\n";
  Text(text);
  TPoint p = Pixel(1, 1);
  Editor.MouseDown(TMouseButton::mbLeft, 0, p.X, p.Y, false);
  Editor.MouseMove(0, p.X, 20 * 16 + 20);
  EXPECT_TRUE(Host.TimerRunning);
  int top = Editor.TopRow();
  Editor.AutoScrollTick(0);
  EXPECT_GT(Editor.TopRow(), top);
  EXPECT_GT(Editor.CaretLine(), top + Editor.VisibleRows() - 1) << "past the old bottom";
  EXPECT_LT(Editor.CaretLine(), Editor.TopRow() + Editor.VisibleRows());
  EXPECT_TRUE(Editor.HasSelection());
  Editor.MouseUp(TMouseButton::mbLeft, 0, p.X, 20 * 16 + 20);
  EXPECT_FALSE(Host.TimerRunning);
}

// One key gives one report. Down changes only the caret line. Insert changes only the insert mode.
// Clearing the buffer reports changes that include chgAll.
TEST_F(TEditorTest, StatusChangesAreReportedOncePerCommand) {
  Text("abc\ndef\n");
  std::vector<TCodeStatusChanges> reports;
  Editor.OnStatusChange = [&](TCustomCodeEditor&, TCodeStatusChanges c) { reports.push_back(c); };
  Key(VK_DOWN);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(reports[0] & chgCaretY);
  EXPECT_FALSE(reports[0] & chgCaretX);
  reports.clear();
  Key(VK_INSERT);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], chgInsertMode);
  EXPECT_FALSE(Editor.InsertMode());
  reports.clear();
  Editor.Lines().Clear();
  ASSERT_FALSE(reports.empty());
  EXPECT_TRUE(reports.back() & chgAll);
}

// Changing a line ends the selection. Both ends go to the caret at (2,2), so the anchor moves
// there.
TEST_F(TEditorTest, AChangeOfTheBufferCollapsesTheSelectionAtTheCaret) {
  Text("abc\ndef\n");
  Editor.PlaceCaretAndSelection({2, 2}, {1, 1}, {2, 2});
  Editor.Lines().Put(0, "xyz");
  EXPECT_FALSE(Editor.HasSelection());
  EXPECT_EQ(Editor.SelAnchor(), (TCodePoint{2, 2}));
}

// Offsets count from 0, and each break counts 2, as the "\r\n" in Text() shows. So (1,2) is 2 + 2
// = 4, and the end of "cde" is 4 + 3 = 7. An offset past the end gives (1,4), after the last
// break.
TEST_F(TEditorTest, OffsetsCountEachLineWithItsBreak) {
  Text("ab\ncde\nf\n");
  EXPECT_EQ(Editor.PosToOffset({1, 2}), 4);
  EXPECT_EQ(Editor.OffsetToPos(5), (TCodePoint{2, 2}));
  EXPECT_EQ(Editor.OffsetToPos(100), (TCodePoint{1, 4}));
  Editor.SetSelStartOffset(4);
  Editor.SetSelEndOffset(7);
  EXPECT_EQ(Editor.SelStartOffset(), 4);
  EXPECT_EQ(Editor.SelEndOffset(), 7);
  EXPECT_EQ(Editor.SelLast(), (TCodePoint{4, 2}));
}

// Ranges stored per line follow every change: a comment opened in one line
// changes the state of the lines below it, and closing it restores them.
TEST_F(TEditorTest, HighlighterRangesAreRescannedAfterChanges) {
  TCppHighlighter cpp;
  Text("int a;\nint b;\nint c;\nint d;\n");
  Editor.SetHighlighter(&cpp);
  const TCodeRangeState normal = Editor.LineRangeState(2);
  EXPECT_EQ(Editor.LineRangeState(0), normal);
  Editor.Lines().Put(1, "int b; /* open");
  EXPECT_NE(Editor.LineRangeState(2), normal);
  EXPECT_NE(Editor.LineRangeState(3), normal);
  Editor.Lines().Put(2, "*/ int c;");
  EXPECT_EQ(Editor.LineRangeState(3), normal);
  Editor.Lines().Delete(1);
  EXPECT_EQ(Editor.LineRangeState(1), normal);
  // A batch (as a file load) is scanned once at its end, with the same result.
  Editor.Lines().SetText("/* a\nb\n*/\nint x;\n");
  TCodeStringList expected;
  expected.SetText("/* a\nb\n*/\nint x;\n");
  // The editor got its text in a single SetText batch. Its states must match a memo that was given
  // the highlighter only after its text was loaded.
  TCodeMemo fresh;
  fresh.Lines().SetText("/* a\nb\n*/\nint x;\n");
  fresh.SetHighlighter(&cpp);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Editor.LineRangeState(i), fresh.LineRangeState(i)) << i;
  // The highlighter is a local, so both editors drop it before it is destroyed.
  Editor.SetHighlighter(nullptr);
  fresh.SetHighlighter(nullptr);
}

// After the highlighter is destroyed, the editor no longer refers to it.
TEST_F(TEditorTest, AnEditorDropsAHighlighterThatIsDestroyed) {
  auto cpp = std::make_unique<TCppHighlighter>();
  Text("int a;\n");
  Editor.SetHighlighter(cpp.get());
  cpp.reset();
  EXPECT_EQ(Editor.Highlighter(), nullptr);
}

}  // namespace
}  // namespace velmora
