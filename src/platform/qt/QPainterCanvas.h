// The canvas over a QPainter: screen, printer and preview pages.
#pragma once

#include <QFont>
#include <QRawFont>
#include <optional>
#include <vector>
#include <QPainter>

#include "platform/Canvas.h"

namespace velmora {

// Cell metrics of a font on a device (a screen, a printer at its resolution).
TFontMetrics MetricsOf(const QFont& font, const QPaintDevice* device);

class TQPainterCanvas : public TCanvas {
 public:
  explicit TQPainterCanvas(QPainter& painter);
  // Paints on painter, but sizes and measures fonts as on fontDevice (a
  // printer): a preview under a scaling transform then shows the printed
  // page's glyphs and positions, not the screen's.
  TQPainterCanvas(QPainter& painter, const QPaintDevice* fontDevice);

  void SetFont(const TCanvasFont& font) override;
  TFontMetrics Metrics() const override;
  int TextWidth(std::string_view utf8) const override;
  void SetTextColor(TColor color) override { TextColor_ = color; }
  void SetBrushColor(TColor color) override { BrushColor_ = color; }
  void SetPenColor(TColor color) override { PenColor_ = color; }
  void FillRect(const TRect& rect) override;
  void Line(int x1, int y1, int x2, int y2) override;
  void FrameRect(const TRect& rect) override;
  void TextOut(int x, int y, std::string_view utf8, int cellAdvance, bool transparent) override;
  void DrawBitmap(int x, int y, int width, int height, const unsigned char* bits,
                  TColor color) override;
  void SetClipRect(const TRect& rect) override;

 private:
  // The current font's glyphs at the device's resolution, made on first use.
  const QRawFont& RawFont();
  const QFontMetrics& FontMetrics();

  // The font as the device that sizes it sees it.
  QFont MeasureFont(const TCanvasFont& font) const;
  // Text at its own advances with its baseline at y; on a printer, glyphs of
  // a colour font go down as images.
  void DrawText(int x, int baseline, const QString& text);
  // The glyphs of TextOut one per cell (wide ones two); returns the width of
  // the cells.
  int DrawCells(int x, int y, int baseline, QString& text, std::string_view utf8, int cellAdvance,
                bool transparent);
  // The current font's underline and strike-out over width units.
  void DrawTextLines(int x, int baseline, int width);
  // True when one unit is less than a device pixel (a page in the preview).
  bool ShrinksBelowPixels() const;
  // A one-unit line or edge, at least one device pixel wide.
  void FillThin(const QRect& rect, const QColor& color);

  QPainter& Painter_;
  const QPaintDevice* FontDevice_ = nullptr;
  struct TCachedFont {
    TCanvasFont Font;
    QFont QtFont;
    double PixelSize = 0;  // of the glyphs, at the sizing device's resolution
    QRawFont Raw;
    bool RawValid = false;
    std::optional<QFontMetrics> Metrics;
  };
  std::vector<TCachedFont> Fonts_;
  std::optional<std::size_t> Current_;
  QList<quint32> Glyphs_;
  QList<QPointF> Positions_;
  TColor TextColor_ = clBlack;
  TColor BrushColor_ = clWhite;
  TColor PenColor_ = clBlack;
};

}  // namespace velmora
