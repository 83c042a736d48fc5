// Dropping dragged text: moving and copying within one editor and between
// editors, and the drops that must change nothing.
#include <gtest/gtest.h>

#include <string>

#include "EditingFixture.h"

namespace velmora {
namespace {

// One drop within an editor: the text, the selection, the drop point and shift state, then the
// expected text and the selection around the dropped text.
struct TDropCase {
  const char* Name;
  const char* Text;
  TCodePoint Anchor, Active, Drop;
  TShiftState Shift;
  const char* After;
  TCodePoint SelStart, SelEnd;  // the dropped text is selected
};

void PrintTo(const TDropCase& c, std::ostream* os) { *os << c.Name; }

class TDropWithinTest : public TEditingFixture, public testing::WithParamInterface<TDropCase> {};

// Undo and redo are checked as well, so a move must be recorded as exactly one step.
TEST_P(TDropWithinTest, MovesOrCopiesAsOneUndoStep) {
  const TDropCase& c = GetParam();
  Given(c.Text, c.Active, c.Anchor);
  Editor.DragDrop(Editor, c.Drop, c.Shift);
  EXPECT_EQ(Text(), c.After);
  EXPECT_EQ(Editor.SelAnchor(), c.SelStart);
  EXPECT_EQ(Editor.SelActive(), c.SelEnd);
  EXPECT_EQ(Editor.CaretPos(), c.SelStart) << "the caret at the start of the dropped text";
  // With grouping off, a single Undo that leaves nothing further to undo shows the drop was one
  // step.
  Editor.SetOptions(Editor.Options() & ~eoGroupUndo);
  Editor.Undo();
  EXPECT_EQ(Text(), c.Text);
  EXPECT_FALSE(Editor.UndoAvailable());
  Editor.Redo();
  EXPECT_EQ(Text(), c.After);
}

// Coordinates are {column, line}. In MoveLaterOnTheLine, "bc" at columns 2–3 is dropped at 6;
// removing it shifts that point back two columns to 4, giving "adebcf" selected from 4 to 6.
// CopyWithCtrl keeps the source, so the drop stays at 6.
const TDropCase kDropsWithin[] = {
    {"MoveLaterOnTheLine", "abcdef", {2, 1}, {4, 1}, {6, 1}, 0, "adebcf", {4, 1}, {6, 1}},
    {"MoveEarlierOnTheLine", "abcdef", {4, 1}, {6, 1}, {2, 1}, 0, "adebcf", {2, 1}, {4, 1}},
    {"MoveToALaterLine", "ab\ncd\nef", {1, 1}, {2, 2}, {2, 3}, 0, "d\neab\ncf", {2, 2}, {2, 3}},
    {"MoveBehindTheSelectionOnItsLastLine", "abc\ndef", {2, 1}, {2, 2}, {3, 2}, 0, "aebc\ndf", {3, 1}, {2, 2}},
    {"MoveIntoVirtualSpace", "ab\ncd", {1, 1}, {2, 1}, {5, 2}, 0, "b\ncd  a", {5, 2}, {6, 2}},
    {"CopyWithCtrl", "abcdef", {2, 1}, {4, 1}, {6, 1}, ssCtrl, "abcdebcf", {6, 1}, {8, 1}},
};

INSTANTIATE_TEST_SUITE_P(Drops, TDropWithinTest, testing::ValuesIn(kDropsWithin),
                         [](const testing::TestParamInfo<TDropCase>& info) { return info.param.Name; });

using TDropTest = TEditingFixture;

TEST_F(TDropTest, DroppingInsideTheOwnSelectionDoesNothing) {
  // The start, middle and end of the {2,1}–{5,1} selection, with and without Ctrl, all count as
  // inside it.
  for (TCodePoint p : {TCodePoint{3, 1}, TCodePoint{2, 1}, TCodePoint{5, 1}}) {
    for (TShiftState shift : {TShiftState(0), TShiftState(ssCtrl)}) {
      Given("abcdef", {5, 1}, {2, 1});
      Editor.DragDrop(Editor, p, shift);
      EXPECT_EQ(Text(), "abcdef") << p.X;
      EXPECT_FALSE(Editor.UndoAvailable()) << p.X;
    }
  }
}

// Without Shift the text is copied from the other editor; with Shift it is moved, the target
// records an insert, and the source records its deletion on its own undo list.
TEST_F(TDropTest, BetweenEditorsCopiesUnlessShiftMoves) {
  TCodeMemo source;
  SetTextOf(source, "abc");
  source.PlaceCaretAndSelection({3, 1}, {1, 1}, {3, 1});
  Given("XY", {1, 1});
  Editor.DragDrop(source, {2, 1}, 0);
  EXPECT_EQ(Text(), "XabY");
  EXPECT_EQ(TextOf(source), "abc");
  EXPECT_EQ(Editor.SelectedText(), "ab");
  Editor.Undo();
  EXPECT_EQ(Text(), "XY");

  Editor.DragDrop(source, {3, 1}, ssShift);
  EXPECT_EQ(Text(), "XYab");
  EXPECT_EQ(TextOf(source), "c");
  EXPECT_EQ(Editor.UndoList().TopReason(), ucInsert);
  source.Undo();
  EXPECT_EQ(TextOf(source), "abc") << "the source records its own deletion";
}

TEST_F(TDropTest, ReadOnlyEditorsAreNeverChanged) {
  TCodeMemo source;
  SetTextOf(source, "abc");
  source.PlaceCaretAndSelection({3, 1}, {1, 1}, {3, 1});
  source.SetReadOnly(true);
  Given("XY", {1, 1});
  // Shift would move, but from a read-only source the text is only copied.
  Editor.DragDrop(source, {1, 1}, ssShift);
  EXPECT_EQ(Text(), "abXY");
  EXPECT_EQ(TextOf(source), "abc") << "a read-only source is copied from";

  // A read-only target refuses the drag and ignores the drop; a null source is always refused.
  Editor.SetReadOnly(true);
  EXPECT_FALSE(Editor.CanAcceptDrag(&source));
  Editor.DragDrop(source, {1, 1}, 0);
  EXPECT_EQ(Text(), "abXY");
  Editor.SetReadOnly(false);
  EXPECT_TRUE(Editor.CanAcceptDrag(&source));
  EXPECT_FALSE(Editor.CanAcceptDrag(nullptr));
}

TEST_F(TDropTest, TheCaretFollowsThePointerAndReturnsWhenItLeaves) {
  Given("abc\ndef\nghi", {1, 1});
  Editor.MouseDown(TMouseButton::mbLeft, 0, Editor.GutterWidth() + 2 + 8, 4, false);
  Editor.MouseUp(TMouseButton::mbLeft, 0, Editor.GutterWidth() + 2 + 8, 4);
  ASSERT_EQ(Editor.CaretPos(), (TCodePoint{2, 1}));
  Editor.DragOverAt(Editor.GutterWidth() + 2 + 3 * 8, 2 * 16 + 4);
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{4, 3}));
  Editor.DragLeft();
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{2, 1}));
}

}  // namespace
}  // namespace velmora
