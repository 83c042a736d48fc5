// The built-in bookmark glyphs: ten raised grey tiles showing the digits 0-9.
#pragma once

#include "platform/Canvas.h"

namespace velmora {

constexpr int kBookmarkGlyphCount = 10;
constexpr int kBookmarkGlyphWidth = 11;
constexpr int kBookmarkGlyphHeight = 14;

// Draws tile `index` (0..9; anything else draws nothing) with its top-left
// corner at (x, y), limited to the rows from bandTop up to bandBottom.
void DrawBookmarkGlyph(TCanvas& canvas, int index, int x, int y, int bandTop, int bandBottom);

}  // namespace velmora
