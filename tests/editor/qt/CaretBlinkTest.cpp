// The caret blinks only in the focused editor of the active window: an
// inactive or minimised window is left at rest.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QVBoxLayout>

#include "editor/qt/CodeEditorWidget.h"

namespace velmora {
namespace {

// Paint events of the editor's viewport while events run for ms.
int PaintsDuring(TCodeEditorWidget& editor, int ms) {
  struct TCounter : QObject {
    int Paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++Paints;
      return false;
    }
  } counter;
  editor.viewport()->installEventFilter(&counter);
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
  }
  editor.viewport()->removeEventFilter(&counter);
  return counter.Paints;
}

void Activate(QWidget& window) {
  window.activateWindow();
  QApplication::setActiveWindow(&window);
  QApplication::processEvents();
}

TEST(CaretBlinkTest, StopsWhileTheWindowIsInactiveOrMinimised) {
  if (QApplication::cursorFlashTime() <= 0) GTEST_SKIP() << "the platform wants a steady caret";
  const int period = QApplication::cursorFlashTime();
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* editor = new TCodeEditorWidget;
  layout->addWidget(editor);
  editor->Editor().Lines().SetText("Text\n");
  window.resize(300, 200);
  window.show();
  Activate(window);
  editor->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(editor->hasFocus());
  EXPECT_GT(PaintsDuring(*editor, period), 0) << "blinks while it has the focus";

  QWidget other;
  other.show();
  Activate(other);
  ASSERT_FALSE(window.isActiveWindow());
  PaintsDuring(*editor, period / 2 + 100);  // the blink ends with a visible caret
  EXPECT_EQ(PaintsDuring(*editor, period), 0) << "inactive";

  Activate(window);
  editor->setFocus();
  EXPECT_GT(PaintsDuring(*editor, period), 0) << "active again";

  window.showMinimized();
  QApplication::processEvents();
  PaintsDuring(*editor, period / 2 + 100);
  EXPECT_EQ(PaintsDuring(*editor, period), 0) << "minimised";
}

}  // namespace
}  // namespace velmora
