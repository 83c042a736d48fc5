// The small window that shows the visible line range while a scroll thumb is dragged.
#include "editor/qt/CodeScrollHint.h"

#include <QLabel>
#include <QPointer>

#include "platform/qt/QtColor.h"

namespace velmora {

namespace {

QPointer<QLabel>& SharedWindow() {
  static QPointer<QLabel> window;
  return window;
}

}  // namespace

void TCodeScrollHint::Show(const QString& text, QPoint globalTopRight, TColor color) {
  QPointer<QLabel>& window = SharedWindow();
  if (!window) {
    // A tool-tip window never takes the focus away from the editor being scrolled.
    window = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    window->setFrameStyle(QFrame::Box | QFrame::Plain);
    window->setMargin(2);
    window->setAutoFillBackground(true);
  }
  QPalette palette = window->palette();
  palette.setColor(QPalette::Window, ToQColor(color));
  palette.setColor(QPalette::WindowText, Qt::black);
  window->setPalette(palette);
  window->setText(text);
  window->adjustSize();
  window->move(globalTopRight.x() - window->width(), globalTopRight.y());
  window->show();
}

void TCodeScrollHint::Hide() {
  if (QLabel* window = SharedWindow()) window->hide();
}

QLabel* TCodeScrollHint::Window() { return SharedWindow(); }

}  // namespace velmora
