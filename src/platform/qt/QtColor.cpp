#include "platform/qt/QtColor.h"

#include <QFontDatabase>

namespace velmora {

QColor ToQColor(TColor color) {
  TColor rgb = ColorToRGB(color);
  return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}

TColor FromQColor(const QColor& color) {
  return RGBColor(color.red(), color.green(), color.blue());
}

QFont ToQFont(const TCanvasFont& font) {
  QFont f(QString::fromStdString(font.Name));
  f.setPointSize(font.Size > 0 ? font.Size : 10);
  f.setBold(font.Style & fsBold);
  f.setItalic(font.Style & fsItalic);
  f.setUnderline(font.Style & fsUnderline);
  f.setStrikeOut(font.Style & fsStrikeOut);
  // "Courier New" and other Windows names resolve through fontconfig to
  // metric-compatible fonts; the hint keeps a fixed-pitch fallback.
  f.setStyleHint(QFont::TypeWriter);
  return f;
}

TCanvasFont FromQFont(const QFont& font) {
  TCanvasFont f;
  f.Name = font.family().toStdString();
  f.Size = font.pointSize();
  f.Style = (font.bold() ? fsBold : 0) | (font.italic() ? fsItalic : 0) |
            (font.underline() ? fsUnderline : 0) | (font.strikeOut() ? fsStrikeOut : 0);
  return f;
}

}  // namespace velmora
