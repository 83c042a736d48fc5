// Gutter metrics and line numbers, the mark list, bookmarks and their
// commands, marks following line edits, and gutter clicks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/CodeEditor.h"
#include "editor/CodeKeyCmds.h"
#include "editor/FakeEditorHost.h"

namespace velmora {
namespace {

// Builds count lines of the form "line N", each ending in a newline; the final break adds no empty
// line, so NumberedLines(20) loads as exactly 20 lines.
std::string NumberedLines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "line " + std::to_string(i) + "\n";
  return text;
}

// --- gutter ---

struct TDigitCase {
  // One FitDigits scenario: Lines is the line count passed in, DigitCount the configured width,
  // and ExpectedDigits what EffectiveDigits must report afterwards.
  int Lines;
  bool AutoSize;
  bool ZeroStart;
  int DigitCount;
  int ExpectedDigits;
};

// DigitCount acts as a floor that AutoSize can only widen. 9999 lines fit 4 digits but 10000 need
// 5. With ZeroStart the highest shown number is Lines - 1, so 10000 still fits 4 and 10001 needs
// 5. 123456 lines widen a 3-digit field to 6.
TEST(TCodeGutterTest, FitDigitsGrowsWithTheLineCountOnlyWithAutoSize) {
  const TDigitCase cases[] = {
      {1000, true, false, 4, 4},   {9999, true, false, 4, 4},  {10000, true, false, 4, 5},
      {10000, true, true, 4, 4},   {10001, true, true, 4, 5},  {10000, false, false, 4, 4},
      {5, true, false, 2, 2},      {123456, true, false, 3, 6}, {0, true, true, 2, 2},
  };
  for (const TDigitCase& c : cases) {
    TCodeGutter gutter;
    gutter.SetShowLineNumbers(true);
    gutter.SetDigitCount(c.DigitCount);
    gutter.SetAutoSize(c.AutoSize);
    gutter.SetZeroStart(c.ZeroStart);
    gutter.FitDigits(c.Lines);
    EXPECT_EQ(gutter.EffectiveDigits(), c.ExpectedDigits)
        << c.Lines << " lines, auto " << c.AutoSize << ", zero start " << c.ZeroStart;
  }
}

// With numbers on and AutoSize, 100000 lines need 6 digits. Once numbers are hidden, FitDigits
// returns to the default DigitCount of 4. FitDigits itself raises no OnChange.
TEST(TCodeGutterTest, FitDigitsFallsBackToDigitCountWithoutLineNumbers) {
  TCodeGutter gutter;
  gutter.SetShowLineNumbers(true);
  gutter.SetAutoSize(true);
  gutter.FitDigits(100000);
  ASSERT_EQ(gutter.EffectiveDigits(), 6);
  int changes = 0;
  gutter.OnChange = [&] { ++changes; };
  gutter.SetShowLineNumbers(false);
  gutter.FitDigits(100000);
  EXPECT_EQ(gutter.EffectiveDigits(), 4);
  EXPECT_EQ(changes, 1) << "only the ShowLineNumbers change reports";
}

// One LineNumberText scenario: field width, padding choice, numbering origin, the line asked for
// and the exact text expected.
struct TNumberCase {
  int Digits;
  bool LeadingZeros;
  bool ZeroStart;
  int Line;
  const char* Expected;
};

TEST(TCodeGutterTest, LineNumberTextIsRightAlignedInTheDigitField) {
  const TNumberCase cases[] = {
      {4, false, false, 7, "   7"},     {4, true, false, 7, "0007"},
      {4, true, true, 1, "0000"},       {4, false, true, 10000, "9999"},
      {2, false, false, 12345, "12345"}, {5, true, false, 10000, "10000"},
  };
  for (const TNumberCase& c : cases) {
    TCodeGutter gutter;
    gutter.SetDigitCount(c.Digits);
    gutter.SetLeadingZeros(c.LeadingZeros);
    gutter.SetZeroStart(c.ZeroStart);
    gutter.FitDigits(0);
    EXPECT_EQ(gutter.LineNumberText(c.Line), c.Expected) << "line " << c.Line;
  }
}

// DigitCount is clamped to 2..12; offsets and width are clamped to 0. The five notifications are
// the two clamped digit counts plus one each for the left offset, right offset and width.
// Repeating 12 fires nothing.
TEST(TCodeGutterTest, SettersClampAndNotifyOnlyOnChange) {
  TCodeGutter gutter;
  int changes = 0;
  gutter.OnChange = [&] { ++changes; };
  gutter.SetDigitCount(1);
  EXPECT_EQ(gutter.DigitCount(), 2);
  gutter.SetDigitCount(20);
  EXPECT_EQ(gutter.DigitCount(), 12);
  gutter.SetDigitCount(12);
  gutter.SetLeftOffset(-5);
  gutter.SetRightOffset(-1);
  gutter.SetWidth(-30);
  EXPECT_EQ(gutter.LeftOffset(), 0);
  EXPECT_EQ(gutter.RightOffset(), 0);
  EXPECT_EQ(gutter.Width(), 0);
  EXPECT_EQ(changes, 5) << "the repeated DigitCount 12 is no change";
  // A font equal to the default (Terminal, 8) is no change, so only the switch to size 9 notifies.
  gutter.SetFont({"Terminal", 8, 0});
  EXPECT_EQ(changes, 5);
  gutter.SetFont({"Terminal", 9, 0});
  EXPECT_EQ(changes, 6);
}

// The argument is the character width. Without numbers the default width of 30 is used. With
// numbers the width is 16 + 2 + 2 of fixed space plus four 8-pixel digits, 52 in all. A hidden
// gutter takes no width.
TEST(TCodeGutterTest, RealWidth) {
  TCodeGutter gutter;
  EXPECT_EQ(gutter.RealWidth(8), 30);
  gutter.SetShowLineNumbers(true);
  EXPECT_EQ(gutter.RealWidth(8), 16 + 2 + 4 * 8 + 2);
  gutter.SetVisible(false);
  EXPECT_EQ(gutter.RealWidth(8), 0);
}

// Each test drives a TCodeMemo whose host records client size and every invalidated rectangle.
struct TGutterEditor : testing::Test {
  TFakeEditorHost Host;
  TCodeMemo Editor;
  void SetUp() override { Editor.SetHost(&Host); }
};

// 10000 lines need 5 digits, so the gutter is 16 + 2 + 40 + 2 = 60. The visible columns are what
// remains of the client width after the gutter and 2 more pixels, divided by the 8-pixel character
// width.
TEST_F(TGutterEditor, GutterWidthFollowsTheDigitsAndResizesTheText) {
  Editor.Lines().SetText(NumberedLines(10000));
  Editor.Gutter().SetAutoSize(true);
  Editor.Gutter().SetShowLineNumbers(true);
  EXPECT_EQ(Editor.GutterWidth(), 16 + 2 + 5 * 8 + 2);
  EXPECT_EQ(Editor.VisibleCols(), (Host.Client.Width() - Editor.GutterWidth() - 2) / 8);

  Editor.Gutter().SetVisible(false);
  EXPECT_EQ(Editor.GutterWidth(), 0);
  EXPECT_EQ(Editor.VisibleCols(), (Host.Client.Width() - 2) / 8);
}

// A colour change that keeps the width invalidates exactly one rectangle, and it ends within the
// gutter, so the text area is not repainted.
TEST_F(TGutterEditor, AnUnchangedWidthRepaintsOnlyTheGutter) {
  Editor.Gutter().SetWidth(30);
  Host.Invalidated.clear();
  Editor.Gutter().SetColor(clRed);
  ASSERT_EQ(Host.Invalidated.size(), 1u);
  EXPECT_LE(Host.Invalidated[0].Right, Editor.GutterWidth());
}

// --- marks ---

TEST(TCodeMarkListTest, MarksOnLineKeepsListOrderAndStopsAtSixteen) {
  TCodeMarkList list;
  int changes = 0;
  list.OnChange = [&] { ++changes; };
  for (int i = 0; i < 20; ++i) {
    auto mark = std::make_unique<TCodeMark>(nullptr);
    mark->SetMarkLine(i == 1 ? 9 : 4);
    mark->SetGlyphIndex(i);
    list.Add(std::move(mark));
  }
  EXPECT_EQ(changes, 20);
  std::vector<TCodeMark*> onLine = list.MarksOnLine(4);
  ASSERT_EQ(onLine.size(), 16u);
  EXPECT_EQ(onLine[0]->GlyphIndex(), 0);
  EXPECT_EQ(onLine[1]->GlyphIndex(), 2);
  EXPECT_EQ(onLine[15]->GlyphIndex(), 16);
  EXPECT_TRUE(list.MarksOnLine(5).empty());

  // Removal notifies just like Add, raising the count from 20 to 21.
  TCodeMark* removed = list.At(1);
  list.Remove(removed);
  EXPECT_EQ(list.Count(), 19);
  EXPECT_EQ(changes, 21);
  EXPECT_TRUE(list.MarksOnLine(9).empty());
}

TEST_F(TGutterEditor, AMarkRepaintsItsOldAndNewGutterLinesWhileListed) {
  Editor.Lines().SetText(NumberedLines(10));
  // Passing the editor to the constructor does not register the mark; Editor() reports it only
  // once the mark is in the editor's Marks list.
  TCodeMark unlisted(&Editor);
  EXPECT_EQ(unlisted.Editor(), nullptr) << "the editor does not list it";

  auto owned = std::make_unique<TCodeMark>(&Editor);
  TCodeMark* mark = owned.get();
  mark->SetShown(true);
  Editor.Marks().Add(std::move(owned));
  mark->SetMarkLine(2);
  EXPECT_EQ(mark->Editor(), &Editor);

  Host.Invalidated.clear();
  mark->SetMarkLine(5);
  ASSERT_EQ(Host.Invalidated.size(), 2u);
  EXPECT_EQ(Host.Invalidated[0], (TRect{0, 16, Editor.GutterWidth(), 32}));
  EXPECT_EQ(Host.Invalidated[1], (TRect{0, 64, Editor.GutterWidth(), 80}));

  Host.Invalidated.clear();
  mark->SetShown(false);
  mark->SetMarkLine(6);
  EXPECT_EQ(Host.Invalidated.size(), 1u) << "hiding repaints; moving a hidden mark does not";
}

// --- bookmarks ---

struct TBookmarkTest : TGutterEditor {
  void SetUp() override {
    TGutterEditor::SetUp();
    Editor.Lines().SetText(NumberedLines(20));
  }
  // Gives the line of each of the ten slots, with 0 standing for an empty slot.
  std::vector<int> SlotLines() {
    std::vector<int> lines;
    for (int slot = 0; slot < 10; ++slot) {
      int col = 0, line = 0;
      lines.push_back(Editor.GetBookmark(slot, col, line) ? line : 0);
    }
    return lines;
  }
};

// The argument order is slot, column, line. The glyph index equals the slot. Bookmarks use
// built-in glyphs until an image list is set.
TEST_F(TBookmarkTest, SetBookmarkCreatesAShownBuiltinMark) {
  Editor.SetBookmark(4, 7, 3);
  TCodeMark* mark = Editor.Bookmark(4);
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->MarkLine(), 3);
  EXPECT_EQ(mark->MarkColumn(), 7);
  EXPECT_EQ(mark->GlyphIndex(), 4);
  EXPECT_EQ(mark->BookmarkSlot(), 4);
  EXPECT_TRUE(mark->Shown());
  EXPECT_TRUE(mark->UsesBuiltinGlyphs());
  EXPECT_EQ(Editor.Marks().Count(), 1);

  TCodeImageList images;
  Editor.BookMarkOptions().SetBookmarkImages(&images);
  Editor.SetBookmark(5, 1, 4);
  EXPECT_FALSE(Editor.Bookmark(5)->UsesBuiltinGlyphs());
  // The image list is a local, so it is unset again before it goes out of scope.
  Editor.BookMarkOptions().SetBookmarkImages(nullptr);
}

TEST_F(TBookmarkTest, InvalidSlotsAndLinesAreIgnored) {
  Editor.SetBookmark(10, 1, 1);
  Editor.SetBookmark(-1, 1, 1);
  Editor.SetBookmark(0, 1, 0);
  Editor.SetBookmark(0, 1, 21);
  EXPECT_EQ(Editor.Marks().Count(), 0);
  Editor.SetBookmark(0, 1, 20);
  EXPECT_EQ(Editor.Marks().Count(), 1);

  TCodeMemo empty;
  empty.SetBookmark(2, 1, 1);
  EXPECT_NE(empty.Bookmark(2), nullptr) << "line 1 of an empty buffer takes a bookmark";
}

// Placing a slot on a line that already holds a bookmark removes the old one; placing a slot again
// moves it. Either way the list keeps one mark.
TEST_F(TBookmarkTest, OneBookmarkPerLineAndPerSlot) {
  Editor.SetBookmark(5, 1, 8);
  Editor.SetBookmark(3, 1, 8);
  EXPECT_EQ(Editor.Bookmark(5), nullptr) << "bookmark 3 replaced 5 on line 8";
  EXPECT_EQ(Editor.Bookmark(3)->MarkLine(), 8);
  Editor.SetBookmark(3, 1, 12);
  EXPECT_EQ(Editor.Bookmark(3)->MarkLine(), 12);
  EXPECT_EQ(Editor.Marks().Count(), 1);
}

TEST_F(TBookmarkTest, SetMarkerCommandTogglesOnTheCaretLineAndMovesFromAnother) {
  Editor.MoveCaret({4, 6});
  Editor.DispatchCommand(ecSetMarker3);
  EXPECT_EQ(SlotLines()[3], 6);
  Editor.DispatchCommand(ecSetMarker3);
  EXPECT_EQ(SlotLines()[3], 0) << "the same line toggles it off";
  Editor.DispatchCommand(ecSetMarker3);
  Editor.MoveCaret({1, 9});
  Editor.DispatchCommand(ecSetMarker3);
  EXPECT_EQ(SlotLines()[3], 9) << "moved from line 6";
  EXPECT_EQ(Editor.Marks().Count(), 1);

  // With bookmark keys disabled, the marker commands neither move nor create bookmarks.
  Editor.BookMarkOptions().SetEnableKeys(false);
  Editor.DispatchCommand(ecSetMarker3);
  Editor.DispatchCommand(ecSetMarker4);
  EXPECT_EQ(SlotLines()[3], 9);
  EXPECT_EQ(SlotLines()[4], 0);
}

TEST_F(TBookmarkTest, GotoBookmarkPutsTheCaretOnAnExistingLine) {
  Editor.SetBookmark(1, 3, 15);
  Editor.GotoBookmark(1);
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{3, 15}));
  Editor.MoveCaret({1, 1});
  Editor.DispatchCommand(ecGotoMarker1);
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{3, 15}));

  Editor.Bookmark(1)->SetMarkLine(40);
  Editor.MoveCaret({1, 1});
  Editor.GotoBookmark(1);
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{1, 1})) << "its line no longer exists";
  Editor.GotoBookmark(7);
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{1, 1}));
}

TEST_F(TBookmarkTest, PlaceAndClearHandlersSeeTheMark) {
  std::vector<int> placed, cleared;
  Editor.OnPlaceBookmark = [&](TCustomCodeEditor&, TCodeMark*& mark) {
    placed.push_back(mark->BookmarkSlot());
    if (mark->BookmarkSlot() == 9) mark = nullptr;  // veto
  };
  Editor.OnClearBookmark = [&](TCustomCodeEditor&, TCodeMark*& mark) {
    cleared.push_back(mark->BookmarkSlot());
  };
  Editor.SetBookmark(2, 1, 5);
  Editor.SetBookmark(9, 1, 6);
  EXPECT_EQ(Editor.Bookmark(9), nullptr);
  Editor.SetBookmark(6, 1, 5);
  Editor.ClearBookmark(6);
  Editor.ClearBookmark(6);
  EXPECT_EQ(placed, (std::vector<int>{2, 9, 6}));
  EXPECT_EQ(cleared, (std::vector<int>{2, 6}));
  EXPECT_EQ(Editor.Marks().Count(), 0);
}

// For deletions First is the 0-based index of the first removed line; for insertions it is the
// 1-based line that the new lines go before.
struct TMoveMarksCase {
  const char* Name;
  bool Deleted;
  int First, Count;
  std::vector<int> Expected;  // lines of marks that started on 1, 4, 5, 6, 9
};

TEST_F(TBookmarkTest, MarksFollowDeletedAndInsertedLines) {
  const TMoveMarksCase cases[] = {
      {"delete line 5", true, 4, 1, {1, 4, 4, 5, 8}},
      {"delete lines 5-6", true, 4, 2, {1, 4, 4, 4, 7}},
      {"join line 6 into 5", true, 5, 1, {1, 4, 5, 5, 8}},
      {"delete line 1", true, 0, 1, {1, 3, 4, 5, 8}},
      {"insert before line 5", false, 5, 1, {1, 4, 6, 7, 10}},
      {"insert 3 before line 1", false, 1, 3, {4, 7, 8, 9, 12}},
      {"insert after the last", false, 21, 2, {1, 4, 5, 6, 9}},
  };
  for (const TMoveMarksCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const int starts[] = {1, 4, 5, 6, 9};
    for (int slot = 0; slot < 5; ++slot) Editor.SetBookmark(slot, 1, starts[slot]);
    if (c.Deleted)
      Editor.MarksDeleted(c.First, c.Count);
    else
      Editor.MarksInserted(c.First, c.Count);
    std::vector<int> lines = SlotLines();
    lines.resize(5);
    EXPECT_EQ(lines, c.Expected);
    for (int slot = 0; slot < 5; ++slot) Editor.ClearBookmark(slot);
  }
}

// One line may hold several marks; the x position picks which mark, if any, is passed. A click
// past them still reports the line with a null mark.
TEST_F(TBookmarkTest, GutterClickFindsTheMarkUnderThePointer) {
  std::vector<std::pair<int, TCodeMark*>> clicks;
  Editor.OnGutterClick = [&](TCustomCodeEditor&, int, int, int line, TCodeMark* mark) {
    clicks.emplace_back(line, mark);
  };
  Editor.SetBookmark(0, 1, 3);
  auto owned = std::make_unique<TCodeMark>(&Editor);
  TCodeMark* second = owned.get();
  owned->SetMarkLine(3);
  Editor.Marks().Add(std::move(owned));

  const int y3 = 2 * 16 + 5;
  Editor.GutterClick(5, y3);
  Editor.GutterClick(13, y3);
  Editor.GutterClick(25, y3);
  Editor.GutterClick(5, 5);
  Editor.GutterClick(5, 25 * 16);  // below the visible window and the text
  ASSERT_EQ(clicks.size(), 4u);
  EXPECT_EQ(clicks[0], std::make_pair(3, Editor.Bookmark(0)));
  EXPECT_EQ(clicks[1], std::make_pair(3, second));
  EXPECT_EQ(clicks[2], std::make_pair(3, static_cast<TCodeMark*>(nullptr)));
  EXPECT_EQ(clicks[3], std::make_pair(1, static_cast<TCodeMark*>(nullptr)));
}

}  // namespace
}  // namespace velmora
