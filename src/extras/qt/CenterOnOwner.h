// Auxiliary windows open centred on the window that owns them.
#pragma once

#include <QWidget>

namespace velmora {

inline void CenterOnOwner(QWidget& window) {
  if (QWidget* owner = window.parentWidget()) {
    QRect frame = window.frameGeometry();
    frame.moveCenter(owner->window()->frameGeometry().center());
    window.move(frame.topLeft());
  }
}

}  // namespace velmora
