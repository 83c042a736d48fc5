/*
 * Derives the style variants of one base font and measures each lazily, keeping the results until
 * the measure or the base font changes.
 */
#include "editor/CodeTextDrawer.h"

namespace velmora {

void TCodeTextDrawer::SetMeasure(TMeasure measure) {
  Measure_ = std::move(measure);
  Cache_ = {};
}

void TCodeTextDrawer::SetBaseFont(const TCanvasFont& font) {
  if (font.Name.empty()) throw EheTextDrawerException("SetBaseFont: 'Value' must be specified.");
  TCanvasFont base = font;
  // Style is cleared so a font differing only in style leaves the cache intact.
  base.Style = 0;
  if (base == BaseFont_) return;
  BaseFont_ = base;
  Cache_ = {};
}

TCanvasFont TCodeTextDrawer::FontOf(TFontStyles style) const {
  TCanvasFont f = BaseFont_;
  f.Style = style & 0x0F;
  return f;
}

const TFontMetrics& TCodeTextDrawer::Metrics(TFontStyles style) const {
  // Masked to four bits, e.g. style 0x13 uses slot 3.
  auto& slot = Cache_[style & 0x0F];
  if (!slot) slot = Measure_ ? Measure_(FontOf(style)) : TFontMetrics{8, 16, 12, true};
  return *slot;
}

}  // namespace velmora
