/*
 * Styles a label as a link and runs its callback when the left button is released inside it. Click
 * can also be called directly, and it does nothing when no callback was given.
 */
#include "extras/qt/LinkLabel.h"

#include <QMouseEvent>

namespace velmora {

TLinkLabel::TLinkLabel(const QString& text, std::function<void()> onClick, QWidget* parent)
    : QLabel(text, parent), OnClick_(std::move(onClick)) {
  QFont underlined = font();
  underlined.setUnderline(true);
  setFont(underlined);
  // QLabel draws its text in the WindowText colour, so changing this one role turns the text blue.
  QPalette blue = palette();
  blue.setColor(QPalette::WindowText, Qt::blue);
  setPalette(blue);
  setCursor(Qt::PointingHandCursor);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  // The check that the release falls inside rect() lets the user cancel a click by dragging off
  // the label before letting go.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Click();
  QLabel::mouseReleaseEvent(event);
}

}  // namespace velmora
