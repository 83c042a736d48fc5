// Conversion between the program's colours and fonts and Qt's.
#pragma once

#include <QColor>
#include <QFont>

#include "platform/Canvas.h"

namespace velmora {

QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);
QFont ToQFont(const TCanvasFont& font);
TCanvasFont FromQFont(const QFont& font);

}  // namespace velmora
