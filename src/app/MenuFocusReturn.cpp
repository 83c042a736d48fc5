#include "app/MenuFocusReturn.h"

#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace velmora {

TMenuFocusReturn::TMenuFocusReturn(QMenuBar* bar, std::function<void()> fallback)
    : QObject(bar), Bar_(bar), Fallback_(std::move(fallback)) {
  for (QAction* action : bar->actions())
    if (QMenu* menu = action->menu()) Watch(menu);
  // Menus added later (highlighters, favourites) are watched too.
  bar->installEventFilter(this);
}

bool TMenuFocusReturn::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Bar_ && event->type() == QEvent::ActionAdded)
    if (QMenu* menu = static_cast<QActionEvent*>(event)->action()->menu()) Watch(menu);
  return QObject::eventFilter(watched, event);
}

void TMenuFocusReturn::Watch(QMenu* menu) {
  if (menu->property("FocusReturnWatched").toBool()) return;
  menu->setProperty("FocusReturnWatched", true);
  connect(menu, &QMenu::aboutToShow, this, [this] {
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus != Bar_ && !qobject_cast<QMenu*>(focus)) Before_ = focus;
  });
  // The bar takes the keyboard only after the menu has gone; moving to the
  // next menu with the arrow keys shows that one first.
  connect(menu, &QMenu::aboutToHide, this, [this] { QTimer::singleShot(0, this, [this] { ReturnFocus(); }); });
}

void TMenuFocusReturn::ReturnFocus() {
  // The bar's window may not be active just now (the menu had the
  // activation): what counts is where its focus goes when it is.
  if (QApplication::activePopupWidget() || Bar_->window()->focusWidget() != Bar_) return;
  if (Before_ && Before_->isVisible() && Before_->isEnabled() && Before_->window() == Bar_->window()) {
    Before_->setFocus(Qt::PopupFocusReason);
  } else {
    // Leaving the bar ends its keyboard mode.
    Bar_->clearFocus();
    if (Fallback_) Fallback_();
  }
}

}  // namespace velmora
