/*
 * Works out the size and place of the preview page on screen. Whole-page mode fits the paper into
 * the client area in both directions while keeping its proportions. Page-width mode fills the
 * width, and user-scaled mode converts printer pixels to screen pixels through both resolutions
 * and the percentage. The border is then added, and the page is centred when it is smaller than
 * the client area.
 */
#include "print/CodePrintPreviewLayout.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {
// NaN, infinities, zero and negative values become 1, and anything above ten million is capped
// there.
int AtLeastOne(double v) {
  if (!std::isfinite(v) || v < 1) return 1;
  return v > 1e7 ? 10000000 : int(v);
}
}  // namespace

TPreviewLayout ComputePreviewLayout(TCodePreviewScale mode, int percent, int clientWidth,
                                    int clientHeight, const TCodePrinterInfo& printer,
                                    double screenDpiX, double screenDpiY) {
  // A printer that reports nothing has the proportions of A4.
  const double physW = printer.PhysicalWidth > 0 ? printer.PhysicalWidth : 100;
  const double physH = printer.PhysicalHeight > 0 ? printer.PhysicalHeight : 141;
  TPreviewLayout l;
  switch (mode) {
    case TCodePreviewScale::pscWholePage: {
      l.PageWidth = AtLeastOne(clientWidth - kPreviewBorder);
      l.PageHeight = AtLeastOne(clientHeight - kPreviewBorder);
      // Client 526 by 426 gives a 500 by 400 box; 400 × 100 / 141 ≈ 283 is less than 500, so the
      // height limits and the width becomes 283.
      const int widthForHeight = AtLeastOne(l.PageHeight * physW / physH);
      if (widthForHeight < l.PageWidth)
        l.PageWidth = widthForHeight;
      else
        l.PageHeight = AtLeastOne(l.PageWidth * physH / physW);
      break;
    }
    case TCodePreviewScale::pscPageWidth:
      l.PageWidth = AtLeastOne(clientWidth - kPreviewBorder);
      l.PageHeight = AtLeastOne(l.PageWidth * physH / physW);
      break;
    case TCodePreviewScale::pscUserScaled: {
      const double dpiX = printer.XPixPrInch > 0 ? printer.XPixPrInch : 300;
      const double dpiY = printer.YPixPrInch > 0 ? printer.YPixPrInch : 300;
      // A 2480-pixel page at 300 dpi on a 96-dpi screen at 100 % gives 2480 × 96 / 300 ≈ 793
      // pixels.
      l.PageWidth = AtLeastOne(physW * screenDpiX / dpiX * percent / 100.0);
      l.PageHeight = AtLeastOne(physH * screenDpiY / dpiY * percent / 100.0);
      break;
    }
  }
  l.VirtualWidth = l.PageWidth + kPreviewBorder;
  l.VirtualHeight = l.PageHeight + kPreviewBorder;
  // When the page is wider than the client area, the max gives 0 and the page sits
  // kPreviewPageOffset from the corner.
  l.PageLeft = kPreviewPageOffset + std::max(0, (clientWidth - l.VirtualWidth) / 2);
  l.PageTop = kPreviewPageOffset + std::max(0, (clientHeight - l.VirtualHeight) / 2);
  return l;
}

}  // namespace velmora
