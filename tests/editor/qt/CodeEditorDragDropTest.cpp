// Text drag and drop and the clipboard between editor windows, under real Qt
// drag events and the system clipboard of the offscreen platform.
#include "editor/qt/CodeEditorDragDrop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <memory>
#include <string>

#include "platform/qt/QtClipboard.h"

namespace velmora {
namespace {

// Joins the lines with "\n" and adds no break after the last line.
std::string TextOf(const TCustomCodeEditor& editor) {
  std::string out;
  for (int i = 0; i < editor.Lines().Count(); ++i) {
    if (i > 0) out += '\n';
    out += editor.Lines().LineView(i);
  }
  return out;
}

class TEditorWindow {
 public:
  // ResetUndo keeps the initial text out of the undo history, and the event loop runs once after
  // show() so the widget has its size before positions are turned into pixels.
  TEditorWindow(const char* text) {
    Widget.resize(400, 300);
    Widget.show();
    Editor().Lines().SetText(text);
    Editor().ResetUndo();
    QApplication::processEvents();
  }
  TCodeMemo& Editor() { return Widget.Editor(); }
  // One pixel right of the character's left edge, halfway down the line, so the hit lands on
  // column p.X.
  QPoint PixelOf(TCodePoint p) {
    const TPoint px = Editor().PosToPixels(p);
    return {px.X + 1, px.Y + Editor().LineHeight() / 2};
  }
  // Enter, move and drop at a text position; returns the accepted action.
  Qt::DropAction DropAt(const QMimeData& data, TCodePoint p, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    const QPoint pos = PixelOf(p);
    // Both actions are offered, so the editor picks copy or move from the modifiers and the source
    // of the data.
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(pos, offered, &data, Qt::LeftButton, mods);
    QApplication::sendEvent(Widget.viewport(), &enter);
    // A refused drag-enter means the viewport does not take this data, and no move or drop is
    // sent.
    if (!enter.isAccepted()) return Qt::IgnoreAction;
    QDragMoveEvent move(pos, offered, &data, Qt::LeftButton, mods);
    QApplication::sendEvent(Widget.viewport(), &move);
    QDropEvent drop(QPointF(pos), offered, &data, Qt::LeftButton, mods);
    QApplication::sendEvent(Widget.viewport(), &drop);
    // Reports the action the editor chose, or IgnoreAction when it did not take the drop.
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
  }

  TCodeEditorWidget Widget;
};

// The caret goes to `to` with the anchor at `from`, and the data carries the source widget as well
// as the selected text, so the target can tell a drag within its own window from one between
// windows.
std::unique_ptr<TCodeEditorMimeData> DragFrom(TEditorWindow& window, TCodePoint from, TCodePoint to) {
  window.Editor().PlaceCaretAndSelection(to, from, to);
  return std::make_unique<TCodeEditorMimeData>(
      window.Widget, QString::fromStdString(window.Editor().SelectedText()));
}

// Destroying a focused window hides it and moves the focus on while the
// window is half gone; its drag-and-drop helper must be gone before that.
TEST(CodeEditorDragDrop, AFocusedWindowIsDestroyedSafely) {
  QWidget parent;
  parent.resize(400, 300);
  auto* doomed = new TCodeEditorWidget(&parent);
  auto* other = new TCodeEditorWidget(&parent);
  parent.show();
  parent.activateWindow();
  doomed->setFocus();
  QApplication::processEvents();
  // The widget is deleted while it holds the focus, then the event loop runs to process whatever
  // the deletion leaves queued.
  delete doomed;
  QApplication::processEvents();
  // The window left behind still takes drops.
  other->Editor().Lines().SetText("ab");
  other->Editor().PlaceCaretAndSelection({2, 1}, {1, 1}, {2, 1});
  // The data names `other` itself as its source and Ctrl is held, so this is a copy within one
  // window; the test only checks that the drag is accepted.
  TCodeEditorMimeData data(*other, "a");
  QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::ControlModifier);
  QApplication::sendEvent(other->viewport(), &enter);
  EXPECT_TRUE(enter.isAccepted());
}

// Between windows the default is a copy: "ab" lands before "Y" to give "XabY", the source keeps
// "abc", and the data reports that it was dropped.
TEST(CodeEditorDragDrop, BetweenWindowsCopiesAndShiftMoves) {
  TEditorWindow source("abc"), target("XY");
  auto data = DragFrom(source, {1, 1}, {3, 1});
  EXPECT_EQ(target.DropAt(*data, {2, 1}), Qt::CopyAction);
  EXPECT_EQ(TextOf(target.Editor()), "XabY");
  EXPECT_EQ(TextOf(source.Editor()), "abc");
  EXPECT_TRUE(data->Dropped());

  data = DragFrom(source, {1, 1}, {3, 1});
  // Shift turns the drop into a move: "ab" goes in at column 1 of the target and leaves the
  // source, which is reduced to "c".
  EXPECT_EQ(target.DropAt(*data, {1, 1}, Qt::ShiftModifier), Qt::MoveAction);
  EXPECT_EQ(TextOf(target.Editor()), "abXabY");
  EXPECT_EQ(TextOf(source.Editor()), "c");
}

// Within one window the default is a move: "bc" (columns 2 to 3) dropped before "f" at column 6
// gives "adebcf".
TEST(CodeEditorDragDrop, WithinAWindowMovesAndCtrlCopies) {
  TEditorWindow window("abcdef");
  auto data = DragFrom(window, {2, 1}, {4, 1});
  EXPECT_EQ(window.DropAt(*data, {6, 1}), Qt::MoveAction);
  EXPECT_EQ(TextOf(window.Editor()), "adebcf");

  data = DragFrom(window, {1, 1}, {2, 1});
  // With Ctrl the "a" is copied to the end of the line, column 7, and the original stays.
  EXPECT_EQ(window.DropAt(*data, {7, 1}, Qt::ControlModifier), Qt::CopyAction);
  EXPECT_EQ(TextOf(window.Editor()), "adebcfa");

  // Column 2 lies inside the dragged selection (columns 1 to 3), so the drop changes nothing.
  data = DragFrom(window, {1, 1}, {4, 1});
  window.DropAt(*data, {2, 1});
  EXPECT_EQ(TextOf(window.Editor()), "adebcfa") << "inside the own selection";
}

TEST(CodeEditorDragDrop, OtherDataAndReadOnlyWindowsAreLeftAlone) {
  TEditorWindow source("abc"), target("XY");
  QMimeData plain;
  plain.setText("text from elsewhere");
  // Plain text from outside the editor is refused at drag-enter.
  EXPECT_EQ(target.DropAt(plain, {1, 1}), Qt::IgnoreAction);
  target.Editor().SetReadOnly(true);
  auto data = DragFrom(source, {1, 1}, {3, 1});
  // Editor data is refused too once the target is read-only, and the target text stays "XY".
  EXPECT_EQ(target.DropAt(*data, {1, 1}), Qt::IgnoreAction);
  EXPECT_EQ(TextOf(target.Editor()), "XY");
  EXPECT_TRUE(static_cast<bool>(target.Editor().OnStartDrag)) << "the window starts drags of its selection";
}

TEST(CodeEditorClipboard, AColumnBlockKeepsItsModeThroughTheSystemClipboard) {
  InstallQtClipboard();
  TEditorWindow source("abcd\nab\nabcd"), target("1234\n1234\n1234");
  source.Editor().SetSelectionMode(smColumn);
  source.Editor().PlaceCaretAndSelection({4, 3}, {2, 1}, {4, 3});
  source.Editor().DispatchCommand(ecCopy, 0, nullptr);
  // The short middle line "ab" is padded with a space to the block's width of two columns.
  EXPECT_EQ(QApplication::clipboard()->text(), QString("bc\nb \nbc"));
  target.Editor().MoveCaret({2, 1});
  target.Editor().DispatchCommand(ecPaste, 0, nullptr);
  // Pasting at column 2 inserts each block row into the matching target line instead of as running
  // lines.
  EXPECT_EQ(TextOf(target.Editor()), "1bc234\n1b 234\n1bc234");

  QApplication::clipboard()->setText("plain\nlines");
  EXPECT_TRUE(target.Editor().PasteAvailable());
  target.Editor().MoveCaret({1, 1});
  target.Editor().DispatchCommand(ecPaste, 0, nullptr);
  EXPECT_EQ(TextOf(target.Editor()), "plain\nlines1bc234\n1b 234\n1bc234");
  // Unsets the editor's clipboard so later tests do not reach the system clipboard installed
  // above.
  SetClipboard(nullptr);
}

}  // namespace
}  // namespace velmora
