// Page margins in physical units, the printer geometry they are measured
// against, and the pixel positions of a page's text area, header and footer.
#pragma once

#include "platform/Canvas.h"
#include "platform/PrintJob.h"

namespace velmora {

enum class TUnitSystem { usMM, usCM, usInch, muThousandthsOfInches };

// Millimetres per unit.
double UnitFactor(TUnitSystem unit);

// The printer's geometry in device pixels; without a printer the fixed
// 300-dpi A4 values.
struct TCodePrinterInfo {
  int PhysicalWidth = 0;
  int PhysicalHeight = 0;
  int PrintableWidth = 0;
  int PrintableHeight = 0;
  int LeftGutter = 0;  // unprintable offsets
  int RightGutter = 0;
  int TopGutter = 0;
  int BottomGutter = 0;
  int XPixPrInch = 0;
  int YPixPrInch = 0;
  float XPixPrmm = 0;
  float YPixPrmm = 0;
  bool IsUpdated = false;

  void Update(const TPrintGeometry& geometry);
  void UpdateFixed() { Update(TPrintGeometry{}); }

  // Millimetres to pixels from each edge of the printable area.
  int PixFromLeft(double mm) const;
  int PixFromRight(double mm) const;
  int PixFromTop(double mm) const;
  int PixFromBottom(double mm) const;
};

class TCodePrintMargins {
 public:
  TUnitSystem UnitSystem() const { return UnitSystem_; }
  void SetUnitSystem(TUnitSystem unit) { UnitSystem_ = unit; }

  // In the current unit.
  double Left() const { return FromMM(Left_); }
  double Right() const { return FromMM(Right_); }
  double Top() const { return FromMM(Top_); }
  double Bottom() const { return FromMM(Bottom_); }
  double Header() const { return FromMM(Header_); }
  double Footer() const { return FromMM(Footer_); }
  double LeftHFTextIndent() const { return FromMM(LeftHFTextIndent_); }
  double RightHFTextIndent() const { return FromMM(RightHFTextIndent_); }
  double HFInternalMargin() const { return FromMM(HFInternalMargin_); }
  double Gutter() const { return FromMM(Gutter_); }
  void SetLeft(double v) { Left_ = ToMM(v); }
  void SetRight(double v) { Right_ = ToMM(v); }
  void SetTop(double v) { Top_ = ToMM(v); }
  void SetBottom(double v) { Bottom_ = ToMM(v); }
  void SetHeader(double v) { Header_ = ToMM(v); }
  void SetFooter(double v) { Footer_ = ToMM(v); }
  void SetLeftHFTextIndent(double v) { LeftHFTextIndent_ = ToMM(v); }
  void SetRightHFTextIndent(double v) { RightHFTextIndent_ = ToMM(v); }
  void SetHFInternalMargin(double v) { HFInternalMargin_ = ToMM(v); }
  void SetGutter(double v) { Gutter_ = ToMM(v); }
  bool MirrorMargins = false;

  // Positions for page pageNum (from 1): the text left edge moves right to
  // make room for line numbers that are not printed in the margin, or that
  // the margin is too narrow for.
  void ComputePagePixels(const TCanvas& canvas, int pageNum, int maxLineNumber,
                         bool lineNumbersInMargin, bool lineNumbers, const TCodePrinterInfo& info);

  // Pixel positions of the last ComputePagePixels, relative to the printable corner.
  int PLeft = 0;    // text left edge
  int PRight = 0;   // text right edge
  int PTop = 0;     // text top
  int PBottom = 0;  // text bottom
  int PHeader = 0;  // lower edge of the header
  int PFooter = 0;  // upper edge of the footer
  int PLeftHFTextIndent = 0;
  int PRightHFTextIndent = 0;
  int PHFInternalMargin = 0;
  int PGutter = 0;

 private:
  double FromMM(double mm) const { return mm / UnitFactor(UnitSystem_); }
  double ToMM(double v) const { return v * UnitFactor(UnitSystem_); }

  TUnitSystem UnitSystem_ = TUnitSystem::usMM;
  double Left_ = 25, Right_ = 15, Top_ = 25, Bottom_ = 25;
  double Header_ = 15, Footer_ = 15;
  double LeftHFTextIndent_ = 2, RightHFTextIndent_ = 2;
  double HFInternalMargin_ = 0.5;
  double Gutter_ = 0;
};

}  // namespace velmora
