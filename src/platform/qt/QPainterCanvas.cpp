#include "platform/qt/QPainterCanvas.h"

#include "platform/UnicodeText.h"

#include <QFontMetrics>
#include <algorithm>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QTextLayout>
#include <QtMath>
#include <cmath>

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

bool TQPainterCanvas::ShrinksBelowPixels() const {
  const QTransform t = Painter_.combinedTransform();
  return t.type() <= QTransform::TxScale && (std::abs(t.m11()) < 1 || std::abs(t.m22()) < 1);
}

void TQPainterCanvas::FillThin(const QRect& rect, const QColor& color) {
  if (!ShrinksBelowPixels()) {
    Painter_.fillRect(rect, color);
    return;
  }
  // Snapped to whole device pixels, at least one each way, so that a frame
  // stays a crisp line and is not smeared into a faint grey.
  const QRectF device = Painter_.combinedTransform().mapRect(QRectF(rect));
  const QRect pixels(qFloor(device.left()), qFloor(device.top()), std::max(1, qRound(device.width())),
                     std::max(1, qRound(device.height())));
  Painter_.save();
  Painter_.resetTransform();
  Painter_.fillRect(pixels, color);
  Painter_.restore();
}

void TQPainterCanvas::Line(int x1, int y1, int x2, int y2) {
  const QColor color = ToQColor(PenColor_);
  if (ShrinksBelowPixels()) {
    // A page drawn small (the print preview) keeps its lines visible.
    if (y1 == y2) {
      FillThin(QRect(std::min(x1, x2), y1, std::abs(x2 - x1) + 1, 1), color);
      return;
    }
    if (x1 == x2) {
      FillThin(QRect(x1, std::min(y1, y2), 1, std::abs(y2 - y1) + 1), color);
      return;
    }
    QPen pen(color, 1);
    pen.setCosmetic(true);
    Painter_.setPen(pen);
    Painter_.drawLine(x1, y1, x2, y2);
    return;
  }
  Painter_.setPen(color);
  Painter_.drawLine(x1, y1, x2, y2);
}

void TQPainterCanvas::FrameRect(const TRect& rect) {
  if (rect.IsEmpty()) return;
  Painter_.setPen(Qt::NoPen);
  const QColor pen = ToQColor(PenColor_);
  FillThin(QRect(rect.Left, rect.Top, rect.Width(), 1), pen);
  FillThin(QRect(rect.Left, rect.Bottom - 1, rect.Width(), 1), pen);
  FillThin(QRect(rect.Left, rect.Top, 1, rect.Height()), pen);
  FillThin(QRect(rect.Right - 1, rect.Top, 1, rect.Height()), pen);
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
  // The glyphs go plain and this font's lines are drawn here under the whole
  // text: QPainter puts the lines of a glyph run off by the painter's
  // translation (an editor inside a window shows none), and fallback fonts
  // would draw theirs at their own heights.
  const QFont font = Painter_.font();
  const bool lined = font.underline() || font.strikeOut();
  if (lined) {
    QFont plain = font;
    plain.setUnderline(false);
    plain.setStrikeOut(false);
    Painter_.setFont(plain);
  }
  int width = 0;
  if (cellAdvance <= 0) {
    width = fm.horizontalAdvance(text);
    if (!transparent) Painter_.fillRect(QRect(x, y, width, fm.height()), ToQColor(BrushColor_));
    Painter_.setPen(ToQColor(TextColor_));
    DrawText(x, baseline, text);
  } else {
    width = DrawCells(x, y, baseline, text, utf8, cellAdvance, transparent);
  }
  if (!lined) return;
  Painter_.setFont(font);
  DrawTextLines(x, baseline, width);
}

void TQPainterCanvas::DrawTextLines(int x, int baseline, int width) {
  if (width <= 0) return;
  // Where the font puts them, as Qt draws them for text: a line of the font's
  // thickness centred half a unit below the rounded-up underline position,
  // the strike-out a third of the ascent above the baseline.
  const QFont& font = Painter_.font();
  const QFontMetricsF fm = FontDevice_ && Current_ && !Fonts_[*Current_].Font.Name.empty()
                               ? QFontMetricsF(MeasureFont(Fonts_[*Current_].Font), FontDevice_)
                               : QFontMetricsF(font, Painter_.device());
  const qreal thickness = std::max<qreal>(1, std::round(fm.lineWidth()));
  const QColor ink = ToQColor(TextColor_);
  if (font.underline())
    Painter_.fillRect(QRectF(x, baseline + std::ceil(fm.underlinePos()) + 0.5 - thickness / 2, width, thickness),
                      ink);
  if (font.strikeOut())
    Painter_.fillRect(QRectF(x, baseline - fm.ascent() / 3 + 0.5 - thickness / 2, width, thickness), ink);
}

int TQPainterCanvas::DrawCells(int x, int y, int baseline, QString& text, std::string_view utf8,
                               int cellAdvance, bool transparent) {
  const QFontMetrics& fm = FontMetrics();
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
      Positions_.resize(count);
      int kept = 0;
      int cell = 0;
      for (qsizetype unit = 0; unit < text.size() && cell < count; ++unit) {
        if (text.at(unit).isLowSurrogate()) continue;
        if (text.at(unit) != QLatin1Char(' ')) {
          Glyphs_[kept] = Glyphs_[cell];
          Positions_[kept] = QPointF(qreal(cell) * cellAdvance, 0);
          ++kept;
        }
        ++cell;
      }
      if (kept > 0) {
        Glyphs_.resize(kept);
        Positions_.resize(kept);
        QGlyphRun run;
        run.setRawFont(raw);
        run.setGlyphIndexes(Glyphs_);
        run.setPositions(Positions_);
        Painter_.drawGlyphRun(QPointF(x, baseline), run);
      }
      return cells * cellAdvance;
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
      DrawText(x + cell * cellAdvance, baseline,
               len ? QString::fromUtf8(utf8.data() + start, qsizetype(i - start)) : QString(QChar(0xFFFD)));
    cell += width;
  }
  return cell * cellAdvance;
}

// Colour fonts keep their glyphs as bitmaps (CBDT/CBLC, sbix) or colour
// layers (COLR): a printer or a PDF gets no outlines, or only a monochrome
// base, from them. Asked once per font; the locator tables are small.
static bool IsColourFont(const QRawFont& raw) {
  static QHash<QString, bool> known;
  const QString key = raw.familyName() + QLatin1Char('/') + raw.styleName();
  const auto found = known.constFind(key);
  if (found != known.cend()) return *found;
  const bool colour = !raw.fontTable("CBLC").isEmpty() || !raw.fontTable("COLR").isEmpty() ||
                      !raw.fontTable("sbix").isEmpty();
  known.insert(key, colour);
  return colour;
}

// The part of an image that holds any ink.
static QRect InkBounds(const QImage& image) {
  int left = image.width(), right = -1, top = image.height(), bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(row[x]) != 0) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

void TQPainterCanvas::DrawText(int x, int baseline, const QString& text) {
  const QPaintEngine* engine = Painter_.paintEngine();
  // Screen and preview pages are pixels, which take every glyph.
  if (!engine || engine->type() == QPaintEngine::Raster || engine->type() == QPaintEngine::OpenGL2) {
    Painter_.drawText(x, baseline, text);
    return;
  }
  // Text the font holds needs no look at the fallbacks (headers, page numbers).
  const QRawFont& raw = RawFont();
  if (raw.isValid()) {
    bool held = true;
    for (const uint c : text.toUcs4()) held = held && raw.supportsCharacter(c);
    if (held) {
      Painter_.drawText(x, baseline, text);
      return;
    }
  }
  QTextLayout layout(text, Painter_.font(), Painter_.device());
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> runs = line.isValid() ? layout.glyphRuns() : QList<QGlyphRun>();
  const auto colour = [](const QGlyphRun& run) { return IsColourFont(run.rawFont()); };
  if (std::none_of(runs.cbegin(), runs.cend(), colour)) {
    Painter_.drawText(x, baseline, text);
    return;
  }
  // Outline glyphs stay text; colour glyphs go down as an image at the
  // device's resolution, drawn by the raster engine as on screen.
  const QPointF origin(x, baseline - line.ascent());
  for (const QGlyphRun& run : runs) {
    if (!colour(run)) {
      Painter_.drawGlyphRun(origin, run);
      continue;
    }
    // Bitmap glyphs may reach past the advances the layout gives them.
    const qreal margin = line.height();
    const QSize size(qCeil(line.naturalTextWidth() + 2 * margin), qCeil(line.height() + 2 * margin));
    if (size.width() <= 0 || size.height() <= 0) continue;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
      QPainter onImage(&image);
      onImage.setPen(Painter_.pen());
      onImage.drawGlyphRun(QPointF(margin, margin), run);
    }
    const QRect ink = InkBounds(image);
    if (ink.isEmpty()) continue;
    Painter_.drawImage(origin + QPointF(ink.topLeft()) - QPointF(margin, margin), image.copy(ink));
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
