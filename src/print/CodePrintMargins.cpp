/*
 * Turns margin settings, kept in millimetres, into pixel positions on a printer page.
 * TCodePrinterInfo::Update copies a device's geometry and derives the unprintable strips on the
 * right and bottom and the pixels per millimetre. The PixFrom helpers then turn a distance from a
 * paper edge into pixels from the matching edge of the printable area. ComputePagePixels relies on
 * an updated info; it picks the sides for mirrored pages and then widens the left edge for line
 * numbers.
 */
#include "print/CodePrintMargins.h"

#include <cmath>
#include <string>

namespace velmora {

// Millimetres per unit; for example 0.0254 for thousandths of an inch. A value outside the switch
// falls through to 1.
double UnitFactor(TUnitSystem unit) {
  switch (unit) {
    case TUnitSystem::usMM: return 1;
    case TUnitSystem::usCM: return 10;
    case TUnitSystem::usInch: return 25.4;
    case TUnitSystem::muThousandthsOfInches: return 0.0254;
  }
  return 1;
}

void TCodePrinterInfo::Update(const TPrintGeometry& g) {
  PhysicalWidth = g.PhysicalWidth;
  PhysicalHeight = g.PhysicalHeight;
  PrintableWidth = g.PrintableWidth;
  PrintableHeight = g.PrintableHeight;
  LeftGutter = g.LeftOffset;
  TopGutter = g.TopOffset;
  // Only the left and top offsets are reported, so the far strips are what is left over: physical
  // 2480, printable 2400 and left 40 give a right strip of 40.
  RightGutter = PhysicalWidth - PrintableWidth - LeftGutter;
  BottomGutter = PhysicalHeight - PrintableHeight - TopGutter;
  XPixPrInch = g.DpiX;
  YPixPrInch = g.DpiY;
  // At 300 dpi this gives about 11.81 pixels per millimetre.
  XPixPrmm = float(XPixPrInch / 25.4);
  YPixPrmm = float(YPixPrInch / 25.4);
  IsUpdated = true;
}

// From the paper edge, less the unprintable strip: 25 mm at 11.81 px/mm is 295 pixels, and with a
// gutter of 40 that is 255. A margin inside the strip gives a negative value.
int TCodePrinterInfo::PixFromLeft(double mm) const { return int(std::lround(mm * XPixPrmm - LeftGutter)); }
int TCodePrinterInfo::PixFromRight(double mm) const { return int(std::lround(mm * XPixPrmm - RightGutter)); }
int TCodePrinterInfo::PixFromTop(double mm) const { return int(std::lround(mm * YPixPrmm - TopGutter)); }
int TCodePrinterInfo::PixFromBottom(double mm) const { return int(std::lround(mm * YPixPrmm - BottomGutter)); }

void TCodePrintMargins::ComputePagePixels(const TCanvas& canvas, int pageNum, int maxLineNumber,
                                          bool lineNumbersInMargin, bool lineNumbers,
                                          const TCodePrinterInfo& info) {
  // Odd pages, and every page without mirroring, keep the binding gutter on the left; even
  // mirrored pages swap the sides.
  if (!MirrorMargins || pageNum % 2 == 1) {
    PLeft = info.PixFromLeft(Left_ + Gutter_);
    // PRight counts from the printable left edge, so it is the printable width less the distance
    // from the right edge.
    PRight = info.PrintableWidth - info.PixFromRight(Right_);
  } else {
    PLeft = info.PixFromLeft(Right_);
    PRight = info.PrintableWidth - info.PixFromRight(Left_ + Gutter_);
  }
  if (lineNumbers) {
    // Room for the widest number, measured on the given canvas.
    const int width = canvas.TextWidth(std::to_string(maxLineNumber) + ": ");
    // Numbers the margin cannot hold would be cut off at the paper's edge.
    if (!lineNumbersInMargin || width > PLeft) PLeft += width;
  }
  PTop = info.PixFromTop(Top_);
  PBottom = info.PrintableHeight - info.PixFromBottom(Bottom_);
  PHeader = info.PixFromTop(Header_);
  PFooter = info.PrintableHeight - info.PixFromBottom(Footer_);
  // These are lengths, not positions, so no gutter is subtracted.
  PHFInternalMargin = int(std::lround(info.YPixPrmm * HFInternalMargin_));
  PGutter = int(std::lround(info.XPixPrmm * Gutter_));
  PRightHFTextIndent = PRight - int(std::lround(info.XPixPrmm * RightHFTextIndent_));
  PLeftHFTextIndent = PLeft + int(std::lround(info.XPixPrmm * LeftHFTextIndent_));
}

}  // namespace velmora
