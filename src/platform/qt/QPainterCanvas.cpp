#include "platform/qt/QPainterCanvas.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPaintDevice>

#include "platform/qt/QtColor.h"

namespace velmora {

TQPainterCanvas::TQPainterCanvas(QPainter& painter) : Painter_(painter) {}

void TQPainterCanvas::SetFont(const TCanvasFont& font) {
  Painter_.setFont(ToQFont(font));
  RawFontValid_ = false;
}

const QRawFont& TQPainterCanvas::RawFont() {
  if (!RawFontValid_) {
    QFont font = Painter_.font();
    const QPaintDevice* device = Painter_.device();
    if (device && font.pointSizeF() > 0)
      font.setPixelSize(qRound(font.pointSizeF() * device->logicalDpiY() / 72.0));
    RawFont_ = QRawFont::fromFont(font);
    RawFontValid_ = true;
  }
  return RawFont_;
}

TFontMetrics TQPainterCanvas::Metrics() const { return MetricsOf(Painter_.font(), Painter_.device()); }

TFontMetrics MetricsOf(const QFont& font, const QPaintDevice* device) {
  QFontMetrics fm(font, device);
  TFontMetrics m;
  m.CharWidth = fm.horizontalAdvance(QLatin1Char('W'));
  m.LineHeight = fm.height();
  m.Ascent = fm.ascent();
  m.Descent = fm.descent();
  m.Leading = fm.leading();
  m.AveCharWidth = fm.averageCharWidth();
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

void TQPainterCanvas::FrameRect(const TRect& rect) {
  if (rect.IsEmpty()) return;
  Painter_.setPen(Qt::NoPen);
  const QColor pen = ToQColor(PenColor_);
  Painter_.fillRect(QRect(rect.Left, rect.Top, rect.Width(), 1), pen);
  Painter_.fillRect(QRect(rect.Left, rect.Bottom - 1, rect.Width(), 1), pen);
  Painter_.fillRect(QRect(rect.Left, rect.Top, 1, rect.Height()), pen);
  Painter_.fillRect(QRect(rect.Right - 1, rect.Top, 1, rect.Height()), pen);
}

void TQPainterCanvas::TextOut(int x, int y, std::string_view utf8, int cellAdvance,
                              bool transparent) {
  QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
  QFontMetrics fm(Painter_.font(), Painter_.device());
  const int baseline = y + fm.ascent();
  if (cellAdvance <= 0) {
    if (!transparent)
      Painter_.fillRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()), ToQColor(BrushColor_));
    Painter_.setPen(ToQColor(TextColor_));
    Painter_.drawText(x, baseline, text);
    return;
  }
  const QList<uint> chars = text.toUcs4();
  const int cells = int(chars.size());
  if (!transparent)
    Painter_.fillRect(QRect(x, y, cellAdvance * cells, fm.height()), ToQColor(BrushColor_));
  Painter_.setPen(ToQColor(TextColor_));
  if (fm.horizontalAdvance(text) == cellAdvance * cells) {
    Painter_.drawText(x, baseline, text);
    return;
  }
  // The cell differs from the font's own advance (a printer's resolution, a
  // bold variant): the glyphs are placed one per cell in a single run, so a
  // line costs one call. Control characters keep their cell empty; a
  // character the font lacks sends the run to the per-character path, where
  // Qt finds a fallback font.
  const QRawFont& raw = RawFont();
  if (raw.isValid()) {
    QString shown;
    shown.reserve(text.size());
    for (const uint c : chars) {
      const bool control = c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0);
      const char32_t ch = control ? U' ' : char32_t(c);
      shown.append(QString::fromUcs4(&ch, 1));
    }
    QList<quint32> glyphs(shown.size());
    int count = int(glyphs.size());
    if (raw.glyphIndexesForChars(shown.constData(), int(shown.size()), glyphs.data(), &count) &&
        count == cells && !glyphs.mid(0, count).contains(0u)) {
      glyphs.resize(count);
      QList<QPointF> positions(count);
      for (int i = 0; i < count; ++i) positions[i] = QPointF(qreal(i) * cellAdvance, 0);
      QGlyphRun run;
      run.setRawFont(raw);
      run.setGlyphIndexes(glyphs);
      run.setPositions(positions);
      const QFont& font = Painter_.font();
      run.setUnderline(font.underline());
      run.setStrikeOut(font.strikeOut());
      Painter_.drawGlyphRun(QPointF(x, baseline), run);
      return;
    }
  }
  for (int i = 0; i < cells; ++i) {
    const uint c = chars[i];
    if (c <= 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) continue;
    Painter_.drawText(x + i * cellAdvance, baseline,
                      QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1));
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
