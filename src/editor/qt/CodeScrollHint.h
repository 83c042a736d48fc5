// The small window that shows the visible line range while a scroll thumb is dragged.
#pragma once

#include <QPoint>
#include <QString>

#include "platform/Graphics.h"

class QLabel;

namespace velmora {

// One hint window serves every editor: only one thumb can be dragged at a time.
class TCodeScrollHint {
 public:
  // Shows the text with the hint's top-right corner at a global position.
  static void Show(const QString& text, QPoint globalTopRight, TColor color);
  static void Hide();
  // The shared window while it exists (for tests); null before the first Show.
  static QLabel* Window();
};

}  // namespace velmora
