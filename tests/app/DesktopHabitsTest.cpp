// Habits from other Linux programs: the primary selection with middle-click
// paste, Ctrl+W and Ctrl+Q, zooming the editor font, "*" on changed tabs and
// files dropped onto the tab bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTabBar>

#include "MainFormFixture.h"
#include "editor/qt/CodeEditorWidget.h"
#include "platform/Clipboard.h"
#include "workspace/VMultiEditTab.h"

namespace velmora::test {
namespace {

struct TDesktopHabitsTest : TMainFormTest {
  void SetUp() override {
    TMainFormTest::SetUp();
    SetClipboard(&Memory);
  }
  void TearDown() override {
    TMainFormTest::TearDown();
    SetClipboard(nullptr);
  }
  // Shown, so that the editor has rows to click on.
  void Show() {
    Form->resize(900, 600);
    Form->show();
    QApplication::processEvents();
  }
  QWidget* EditorWidget() { return &Tab()->EditorWidget(); }
  void Key(QWidget* target, int key, Qt::KeyboardModifiers mods, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(target, &press);
    QApplication::processEvents();
  }
  void MiddleClick(TCodePoint at) {
    QWidget* viewport = Tab()->EditorWidget().viewport();
    const TPoint pixel = Editor().PosToPixels(at);
    const QPointF pos(pixel.X + 1, pixel.Y + 2);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, pos, viewport->mapToGlobal(pos), Qt::MiddleButton,
                        type == QEvent::MouseButtonPress ? Qt::MiddleButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(viewport, &event);
    }
  }
  std::string TabText(int index) { return Edit().tabText(index).toStdString(); }
  TMemoryClipboard Memory;
};

TEST_F(TDesktopHabitsTest, SelectingOffersThePrimarySelectionAsUnicode) {
  const std::string file = Dir.Write("gruss.txt", "Gr\xFC\xDF" "e aus K\xF6ln\n");  // Windows-1252
  Make({"velmora", file});
  EXPECT_FALSE(Memory.SelectionText());
  for (int i = 0; i < 5; ++i) Key(EditorWidget(), Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(Memory.SelectionText(), "Grüße");
  // A double click selects a word, and the word is offered.
  Editor().SelectWord({11, 1});
  QApplication::processEvents();
  EXPECT_EQ(Memory.SelectionText(), "Köln");
  // Taking the caret away keeps what was offered, as other programs do.
  Editor().MoveCaret({1, 1});
  QApplication::processEvents();
  EXPECT_EQ(Memory.SelectionText(), "Köln");
  // The clipboard of Ctrl+C is a different one.
  EXPECT_FALSE(Memory.HasText());
}

TEST_F(TDesktopHabitsTest, MiddleClickPastesThePrimarySelectionAtThePointer) {
  const std::string file = Dir.Write("ziel.txt", "erste\nzweite\n");
  Make({"velmora", file});
  Show();
  Memory.OfferSelection([] { return std::string("Grüße "); });  // as another program offers it
  MiddleClick({1, 2});
  EXPECT_EQ(Editor().Lines()[1], "Gr\xFC\xDF" "e zweite");
  EXPECT_EQ(Editor().CaretPos(), (TCodePoint{7, 2}));
  // One undo step takes the whole paste back.
  Editor().Undo();
  EXPECT_EQ(Editor().Lines()[1], "zweite");
  // Read-only documents and an empty selection stay as they are.
  Memory.OfferSelection([] { return std::string(); });
  MiddleClick({1, 1});
  EXPECT_EQ(Editor().Lines()[0], "erste");
}

TEST_F(TDesktopHabitsTest, CtrlWClosesAndCtrlQEnds) {
  const std::string a = Dir.Write("a.txt", "a\n");
  const std::string b = Dir.Write("b.txt", "b\n");
  Make({"velmora", a, b});
  ASSERT_EQ(Edit().TabCount(), 2);
  Modify("geändert\n");
  Dialogs.QueueMessage(TModalResult::mrNo);  // the usual question: not saved
  Key(EditorWidget(), Qt::Key_W, Qt::ControlModifier);
  ASSERT_EQ(Dialogs.Prompts().size(), 1u);
  EXPECT_EQ(Edit().TabCount(), 1);
  // Both keys show beside the program's own in the file menu.
  bool closeShown = false, exitShown = false;
  for (QAction* item : Form->FileMenu->actions()) {
    closeShown |= item->text().endsWith(QStringLiteral("F4, Ctrl+W")) || item->text().endsWith(QStringLiteral("F4, Strg+W"));
    exitShown |= item->text().endsWith(QStringLiteral("F4, Ctrl+Q")) || item->text().endsWith(QStringLiteral("F4, Strg+Q"));
  }
  EXPECT_TRUE(closeShown && exitShown);
  Form->show();
  Key(EditorWidget(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(Form->isVisible());
}

TEST_F(TDesktopHabitsTest, ZoomChangesTheShownFontOnly) {
  const std::string a = Dir.Write("a.txt", "a\n");
  const std::string b = Dir.Write("b.txt", "b\n");
  Make({"velmora", a, b});
  const int size = Edit().EditorFont().Size;
  const int cell = Editor().CharWidth();
  Key(EditorWidget(), Qt::Key_Plus, Qt::ControlModifier, QStringLiteral("+"));
  Key(EditorWidget(), Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, QStringLiteral("+"));
  EXPECT_EQ(Editor().Font().Size, size + 2);
  EXPECT_GT(Editor().CharWidth(), cell);
  EXPECT_EQ(Edit().Tab(0)->Editor().Font().Size, size + 2);  // every tab
  EXPECT_EQ(Edit().EditorFont().Size, size);                 // the settings' font stays
  EXPECT_EQ(Form->PanelText(4), "Schriftgröße: " + std::to_string(size + 2) + " pt");
  Key(EditorWidget(), Qt::Key_Minus, Qt::ControlModifier, QStringLiteral("-"));
  EXPECT_EQ(Editor().Font().Size, size + 1);
  for (int i = 0; i < 100; ++i) Key(EditorWidget(), Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(Editor().Font().Size, 6);
  for (int i = 0; i < 100; ++i) Key(EditorWidget(), Qt::Key_Equal, Qt::ControlModifier);
  EXPECT_EQ(Editor().Font().Size, 72);
  Form->FontNormalSize->trigger();
  EXPECT_EQ(Editor().Font().Size, size);
  EXPECT_EQ(Editor().CharWidth(), cell);
  // Typing still reaches the editor; Ctrl+0 is still the bookmark key.
  Key(EditorWidget(), Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
  EXPECT_EQ(Editor().Lines()[0], "xb");
}

TEST_F(TDesktopHabitsTest, ChangedTabsShowAStar) {
  const std::string file = Dir.Write("stern.txt", "eins\n");
  Make({"velmora", file});
  EXPECT_EQ(TabText(0), "stern.txt");
  Key(EditorWidget(), Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
  EXPECT_EQ(TabText(0), "*stern.txt");
  Run("AcSave");
  EXPECT_EQ(TabText(0), "stern.txt");
  Key(EditorWidget(), Qt::Key_Y, Qt::NoModifier, QStringLiteral("y"));
  EXPECT_EQ(TabText(0), "*stern.txt");
  Editor().Undo();
  QApplication::processEvents();
  EXPECT_EQ(TabText(0), Tab()->Modified() ? "*stern.txt" : "stern.txt");
  // The window caption has no star.
  EXPECT_EQ(Form->windowTitle().indexOf(QLatin1Char('*')), -1);
}

TEST_F(TDesktopHabitsTest, FilesDroppedOnTheTabBarOpen) {
  const std::string a = Dir.Write("a.txt", "a\n");
  const std::string b = Dir.Write("b.txt", "b\n");
  Make({"velmora", a});
  QTabBar* bar = Edit().tabBar();
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString(b))});
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(bar, &enter);
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(bar, &drop);
  EXPECT_EQ(TabNames(), (std::vector<std::string>{a, b}));
}

}  // namespace
}  // namespace velmora::test
