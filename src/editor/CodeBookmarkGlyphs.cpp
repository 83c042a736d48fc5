// Draws the numbered bookmark tiles from a small digit font kept in code.
#include "editor/CodeBookmarkGlyphs.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr int kDigitWidth = 5;
constexpr int kDigitHeight = 7;
constexpr int kDigitLeft = 3;  // position inside the tile
constexpr int kDigitTop = 3;

// One byte per row, leftmost pixel in the most significant bit.
constexpr unsigned char kDigits[kBookmarkGlyphCount][kDigitHeight] = {
    {0x70, 0x88, 0x88, 0x88, 0x88, 0x88, 0x70},  // 0
    {0x20, 0x60, 0x20, 0x20, 0x20, 0x20, 0x70},  // 1
    {0x70, 0x88, 0x08, 0x10, 0x20, 0x40, 0xF8},  // 2
    {0xF8, 0x10, 0x20, 0x10, 0x08, 0x88, 0x70},  // 3
    {0x10, 0x30, 0x50, 0x90, 0xF8, 0x10, 0x10},  // 4
    {0xF8, 0x80, 0xF0, 0x08, 0x08, 0x88, 0x70},  // 5
    {0x30, 0x40, 0x80, 0xF0, 0x88, 0x88, 0x70},  // 6
    {0xF8, 0x08, 0x10, 0x20, 0x40, 0x40, 0x40},  // 7
    {0x70, 0x88, 0x88, 0x70, 0x88, 0x88, 0x70},  // 8
    {0x70, 0x88, 0x88, 0x78, 0x08, 0x10, 0x60},  // 9
};

void FillBand(TCanvas& canvas, TColor color, TRect r, int bandTop, int bandBottom) {
  r.Top = std::max(r.Top, bandTop);
  r.Bottom = std::min(r.Bottom, bandBottom);
  if (r.IsEmpty()) return;
  canvas.SetBrushColor(color);
  canvas.FillRect(r);
}

}  // namespace

void DrawBookmarkGlyph(TCanvas& canvas, int index, int x, int y, int bandTop, int bandBottom) {
  if (index < 0 || index >= kBookmarkGlyphCount) return;
  constexpr int w = kBookmarkGlyphWidth;
  constexpr int h = kBookmarkGlyphHeight;
  FillBand(canvas, clSilver, {x, y, x + w, y + h}, bandTop, bandBottom);
  // Light top and left edges, dark bottom and right edges: a raised tile.
  FillBand(canvas, clWhite, {x, y, x + w - 1, y + 1}, bandTop, bandBottom);
  FillBand(canvas, clWhite, {x, y, x + 1, y + h - 1}, bandTop, bandBottom);
  FillBand(canvas, clGray, {x, y + h - 1, x + w, y + h}, bandTop, bandBottom);
  FillBand(canvas, clGray, {x + w - 1, y, x + w, y + h}, bandTop, bandBottom);

  int top = y + kDigitTop;
  int first = std::max(0, bandTop - top);
  int last = std::min(kDigitHeight, bandBottom - top);
  if (first < last)
    canvas.DrawBitmap(x + kDigitLeft, top + first, kDigitWidth, last - first,
                      &kDigits[index][first], clBlack);
}

}  // namespace velmora
