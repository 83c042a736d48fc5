// Measures the cells of an editor font in its sixteen style variants; every
// character is drawn in one cell of the current style's width.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <stdexcept>

#include "platform/Canvas.h"

namespace velmora {

class EheTextDrawerException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TCodeTextDrawer {
 public:
  using TMeasure = std::function<TFontMetrics(const TCanvasFont&)>;

  // Without a measuring function every style measures 8 x 16 pixels.
  void SetMeasure(TMeasure measure);
  // An empty font name raises "SetBaseFont: 'Value' must be specified.".
  void SetBaseFont(const TCanvasFont& font);
  const TCanvasFont& BaseFont() const { return BaseFont_; }

  // The font of a style variant, and its cell size (measured once, on demand).
  TCanvasFont FontOf(TFontStyles style) const;
  int CellWidth(TFontStyles style) const { return Metrics(style).CharWidth; }
  int CellHeight(TFontStyles style) const { return Metrics(style).LineHeight; }
  const TFontMetrics& Metrics(TFontStyles style) const;

 private:
  TMeasure Measure_;
  TCanvasFont BaseFont_;
  mutable std::array<std::optional<TFontMetrics>, 16> Cache_;
};

}  // namespace velmora
