#include "platform/qt/QPainterCanvas.h"

#include "platform/UnicodeText.h"

#include <QFontMetrics>
#include <algorithm>
#include <QGlyphRun>
#include <QPaintDevice>

#include "platform/qt/QtColor.h"

namespace velmora {

TQPainterCanvas::TQPainterCanvas(QPainter& painter) : Painter_(painter) {}

TQPainterCanvas::TQPainterCanvas(QPainter& painter, const QPaintDevice* fontDevice)
    : Painter_(painter), FontDevice_(fontDevice) {}

QFont TQPainterCanvas::MeasureFont(const TCanvasFont& font) const {
  return FontDevice_ ? QFont(ToQFont(font), FontDevice_) : ToQFont(font);
}

void TQPainterCanvas::SetFont(const TCanvasFont& font) {
  if (Current_ && Fonts_[*Current_].Font == font) return;
  // A page switches between a few styles of one font thousands of times:
  // each keeps its Qt font, glyph table and metrics.
  for (std::size_t i = 0; i < Fonts_.size(); ++i)
    if (Fonts_[i].Font == font) {
      Current_ = i;
      Painter_.setFont(Fonts_[i].QtFont);
      return;
    }
  if (Fonts_.size() >= 32) Fonts_.clear();
  QFont qfont = ToQFont(font);
  const QPaintDevice* device = Painter_.device();
  const QPaintDevice* sizing = FontDevice_ ? FontDevice_ : device;
  const double pixelSize = sizing ? qfont.pointSizeF() * sizing->logicalDpiY() / 72.0 : 0;
  // Points on the painter's device that give the sizing device's pixels.
  if (FontDevice_ && device && device->logicalDpiY() > 0)
    qfont.setPointSizeF(pixelSize * 72.0 / device->logicalDpiY());
  Painter_.setFont(qfont);
  Fonts_.push_back({font, Painter_.font(), pixelSize, {}, false, std::nullopt});
  Current_ = Fonts_.size() - 1;
}

const QRawFont& TQPainterCanvas::RawFont() {
  if (!Current_) {
    const QPaintDevice* device = Painter_.device();
    const double pixelSize = device ? Painter_.font().pointSizeF() * device->logicalDpiY() / 72.0 : 0;
    Fonts_.push_back({{"", 0, 0}, Painter_.font(), pixelSize, {}, false, std::nullopt});
    Current_ = Fonts_.size() - 1;
  }
  TCachedFont& cached = Fonts_[*Current_];
  if (!cached.RawValid) {
    QFont font = cached.QtFont;
    if (cached.PixelSize > 0) font.setPixelSize(qRound(cached.PixelSize));
    cached.Raw = QRawFont::fromFont(font);
    cached.RawValid = true;
  }
  return cached.Raw;
}

TFontMetrics TQPainterCanvas::Metrics() const {
  if (FontDevice_ && Current_) return MetricsOf(MeasureFont(Fonts_[*Current_].Font), FontDevice_);
  return MetricsOf(Painter_.font(), Painter_.device());
}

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
  const bool sized = FontDevice_ && Current_;
  QFontMetrics fm = sized ? QFontMetrics(MeasureFont(Fonts_[*Current_].Font), FontDevice_)
                          : QFontMetrics(Painter_.font(), Painter_.device());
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

const QFontMetrics& TQPainterCanvas::FontMetrics() {
  RawFont();  // makes sure a cache entry exists
  TCachedFont& cached = Fonts_[*Current_];
  if (!cached.Metrics) {
    if (FontDevice_ && !cached.Font.Name.empty())
      cached.Metrics.emplace(MeasureFont(cached.Font), FontDevice_);
    else
      cached.Metrics.emplace(cached.QtFont, Painter_.device());
  }
  return *cached.Metrics;
}

void TQPainterCanvas::TextOut(int x, int y, std::string_view utf8, int cellAdvance,
                              bool transparent) {
  QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
  const QFontMetrics& fm = FontMetrics();
  const int baseline = y + fm.ascent();
  if (cellAdvance <= 0) {
    if (!transparent)
      Painter_.fillRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()), ToQColor(BrushColor_));
    Painter_.setPen(ToQColor(TextColor_));
    Painter_.drawText(x, baseline, text);
    return;
  }
  // Wide characters take two cells, combining marks none.
  const int cells = TextCells(utf8);
  // Control characters keep their cell empty.
  int chars = 0;
  for (QChar& ch : text) {
    const char16_t c = ch.unicode();
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) ch = QLatin1Char(' ');
    if (!ch.isLowSurrogate()) ++chars;
  }
  if (!transparent)
    Painter_.fillRect(QRect(x, y, cellAdvance * cells, fm.height()), ToQColor(BrushColor_));
  Painter_.setPen(ToQColor(TextColor_));
  // Where every character takes one cell, the glyphs are placed one per cell
  // in a single run: no shaping, and the columns stay exact where the cell
  // differs from the font's own advance (a printer's resolution, a bold
  // variant). A character the font lacks sends the run to the per-character
  // path, where Qt finds a fallback font.
  const QRawFont& raw = RawFont();
  if (chars == cells && raw.isValid()) {
    Glyphs_.resize(text.size());
    int count = int(Glyphs_.size());
    if (raw.glyphIndexesForChars(text.constData(), int(text.size()), Glyphs_.data(), &count) &&
        count == cells && !std::count(Glyphs_.cbegin(), Glyphs_.cbegin() + count, 0u)) {
      // Blanks leave only their cell: a printer or a PDF gets fewer glyphs,
      // and readers still find the words by their gaps.
      const QFont& font = Painter_.font();
      const bool keepBlanks = font.underline() || font.strikeOut();
      Positions_.resize(count);
      int kept = 0;
      int cell = 0;
      for (qsizetype unit = 0; unit < text.size() && cell < count; ++unit) {
        if (text.at(unit).isLowSurrogate()) continue;
        if (keepBlanks || text.at(unit) != QLatin1Char(' ')) {
          Glyphs_[kept] = Glyphs_[cell];
          Positions_[kept] = QPointF(qreal(cell) * cellAdvance, 0);
          ++kept;
        }
        ++cell;
      }
      if (kept == 0) return;
      Glyphs_.resize(kept);
      Positions_.resize(kept);
      QGlyphRun run;
      run.setRawFont(raw);
      run.setGlyphIndexes(Glyphs_);
      run.setPositions(Positions_);
      run.setUnderline(font.underline());
      run.setStrikeOut(font.strikeOut());
      Painter_.drawGlyphRun(QPointF(x, baseline), run);
      return;
    }
  }
  // Each character sits in its own cells with the marks that follow it, so
  // proportional fallbacks never shift the columns that follow.
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  int cell = 0;
  std::size_t i = 0;
  while (i < utf8.size()) {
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
    const bool blank = len && (c <= 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0));
    if (!blank)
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
