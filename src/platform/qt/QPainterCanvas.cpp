#include "platform/qt/QPainterCanvas.h"

#include "platform/UnicodeText.h"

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
  const int cells = TextCells(utf8);
  if (!transparent)
    Painter_.fillRect(QRect(x, y, cellAdvance * cells, fm.height()), ToQColor(BrushColor_));
  Painter_.setPen(ToQColor(TextColor_));
  // Each character sits in its own cells (two for wide ones, its combining
  // marks on it), so proportional fallbacks and bold glyphs never shift the
  // columns that follow.
  int baseline = y + fm.ascent();
  if (fm.horizontalAdvance(text) == cellAdvance * cells && cells == int(text.size())) {
    Painter_.drawText(x, baseline, text);
    return;
  }
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  int cell = 0;
  std::size_t i = 0;
  while (i < utf8.size()) {
    // One character with the marks that follow it.
    const std::size_t start = i;
    char32_t c = 0;
    int len = DecodeUtf8(p + i, utf8.size() - i, c);
    const int width = len ? CharCells(c) : 1;
    i += len ? std::size_t(len) : 1;
    while (i < utf8.size()) {
      char32_t mark = 0;
      int markLen = DecodeUtf8(p + i, utf8.size() - i, mark);
      if (!markLen || CharCells(mark) != 0) break;
      i += std::size_t(markLen);
    }
    if (!(len == 1 && c == ' '))
      Painter_.drawText(x + cell * cellAdvance, baseline,
                        len ? QString::fromUtf8(utf8.data() + start, qsizetype(i - start))
                            : QString(QChar(0xFFFD)));
    cell += width;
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
