// Where the print preview puts the page: its size on screen for a scale
// mode, the scrollable area around it and the page's corner.
#pragma once

#include "print/CodePrintMargins.h"

namespace velmora {

enum class TCodePreviewScale { pscWholePage, pscPageWidth, pscUserScaled };

struct TPreviewLayout {
  int PageWidth = 1;  // the paper on screen, at least one pixel each way
  int PageHeight = 1;
  int VirtualWidth = 0;  // the page with room around it (kPreviewBorder each way)
  int VirtualHeight = 0;
  int PageLeft = 0;  // the page's corner in the unscrolled area, centred when it fits
  int PageTop = 0;
};

// Room around the page on screen, and the page's distance from the corner.
constexpr int kPreviewBorder = 26;
constexpr int kPreviewPageOffset = 12;

// printer: the geometry pages are laid out for (its physical size and
// resolution). screenDpi: pixels per inch of the screen, for a true 100 %.
TPreviewLayout ComputePreviewLayout(TCodePreviewScale mode, int percent, int clientWidth,
                                    int clientHeight, const TCodePrinterInfo& printer,
                                    double screenDpiX, double screenDpiY);

}  // namespace velmora
