#include "platform/qt/QPainterCanvas.h"

#include <QFontMetrics>

#include "platform/qt/QtColor.h"

namespace velmora {

TQPainterCanvas::TQPainterCanvas(QPainter& painter) : Painter_(painter) {}

void TQPainterCanvas::SetFont(const TCanvasFont& font) { Painter_.setFont(ToQFont(font)); }

TFontMetrics TQPainterCanvas::Metrics() const {
  QFontMetrics fm(Painter_.font(), Painter_.device());
  TFontMetrics m;
  m.CharWidth = fm.horizontalAdvance(QLatin1Char('W'));
  m.LineHeight = fm.height();
  m.Ascent = fm.ascent();
  m.FixedPitch = fm.horizontalAdvance(QLatin1Char('i')) == m.CharWidth;
  return m;
}

int TQPainterCanvas::TextWidth(std::string_view utf8) const {
  QFontMetrics fm(Painter_.font(), Painter_.device());
  return fm.horizontalAdvance(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
}

void TQPainterCanvas::FillRect(const TRect& rect) {
  Painter_.fillRect(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()),
                    ToQColor(BrushColor_));
}

void TQPainterCanvas::Line(int x1, int y1, int x2, int y2) {
  Painter_.setPen(ToQColor(PenColor_));
  Painter_.drawLine(x1, y1, x2, y2);
}

void TQPainterCanvas::TextOut(int x, int y, std::string_view utf8, int cellAdvance,
                              bool transparent) {
  QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
  QFontMetrics fm(Painter_.font(), Painter_.device());
  if (!transparent)
    Painter_.fillRect(QRect(x, y, cellAdvance * int(text.size()), fm.height()),
                      ToQColor(BrushColor_));
  Painter_.setPen(ToQColor(TextColor_));
  // Each character sits in its own cell, so proportional fallbacks and bold
  // glyphs never shift the columns that follow.
  int baseline = y + fm.ascent();
  if (fm.horizontalAdvance(text) == cellAdvance * int(text.size())) {
    Painter_.drawText(x, baseline, text);
    return;
  }
  for (qsizetype i = 0; i < text.size(); ++i) {
    QChar ch = text.at(i);
    if (ch != QLatin1Char(' ')) Painter_.drawText(x + int(i) * cellAdvance, baseline, QString(ch));
  }
}

void TQPainterCanvas::DrawBitmap(int x, int y, int width, int height, const unsigned char* bits,
                                 TColor color) {
  QColor c = ToQColor(color);
  int bytesPerRow = (width + 7) / 8;
  for (int row = 0; row < height; ++row)
    for (int col = 0; col < width; ++col)
      if (bits[row * bytesPerRow + col / 8] & (0x80 >> (col % 8)))
        Painter_.fillRect(x + col, y + row, 1, 1, c);
}

void TQPainterCanvas::SetClipRect(const TRect& rect) {
  Painter_.setClipRect(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()));
}

}  // namespace velmora
