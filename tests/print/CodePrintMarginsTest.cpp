// Margins: units, and the pixel positions of a page on the fixed 300-dpi paper.
#include <gtest/gtest.h>

#include "platform/RecordingCanvas.h"
#include "print/CodePrintMargins.h"

namespace velmora {
namespace {

// Each value reads back unchanged in its own unit, then in millimetres after a switch. So the
// stored length is kept and only the reading changes: 2.5 cm is 25 mm, and 1 inch or 1000
// thousandths of an inch is 25.4 mm.
TEST(CodePrintMarginsTest, UnitsConvertThroughMillimetres) {
  struct TCase {
    TUnitSystem Unit;
    double Value;
    double Millimetres;
  };
  const TCase cases[] = {{TUnitSystem::usMM, 25, 25},
                         {TUnitSystem::usCM, 2.5, 25},
                         {TUnitSystem::usInch, 1, 25.4},
                         {TUnitSystem::muThousandthsOfInches, 1000, 25.4}};
  for (const TCase& c : cases) {
    TCodePrintMargins m;
    m.SetUnitSystem(c.Unit);
    m.SetLeft(c.Value);
    EXPECT_DOUBLE_EQ(m.Left(), c.Value);
    m.SetUnitSystem(TUnitSystem::usMM);
    EXPECT_NEAR(m.Left(), c.Millimetres, 1e-9);
  }
}

// At 300 dpi one millimetre is 300/25.4, about 11.81 pixels, so 25 mm is about 295 pixels before
// the fixed paper's offsets.
TEST(CodePrintMarginsTest, FixedGeometryWithoutPrinter) {
  TCodePrinterInfo info;
  info.UpdateFixed();
  EXPECT_EQ(info.RightGutter, 58);
  EXPECT_EQ(info.BottomGutter, 50);
  EXPECT_FLOAT_EQ(info.XPixPrmm, float(300 / 25.4));
  EXPECT_EQ(info.PixFromLeft(25), 230);
  EXPECT_EQ(info.PixFromRight(15), 119);
  EXPECT_EQ(info.PixFromTop(25), 245);
}

TEST(CodePrintMarginsTest, ComputePagePixels) {
  struct TCase {
    const char* Name;
    int Page;
    bool Mirror;
    double Gutter;
    bool LineNumbers;
    bool InMargin;
    double Left;
    int ExpectedLeft;
    int ExpectedRight;
  };
  // 25 pixels per character on the recording canvas; "100: " is 125 wide.
  const TCase cases[] = {
      {"defaults", 1, false, 0, false, false, 25, 230, 2239},
      {"gutter on an odd page", 1, true, 10, false, false, 25, 348, 2239},
      {"gutter on the right of an even page", 2, true, 10, false, false, 25, 112, 2003},
      {"room reserved for numbers", 1, false, 0, true, false, 25, 355, 2239},
      {"numbers in the margin", 1, false, 0, true, true, 25, 230, 2239},
      {"numbers too wide for the margin move inside", 1, false, 0, true, true, 10, 53 + 125, 2239},
  };
  TRecordingCanvas canvas(25, 50);
  TCodePrinterInfo info;
  info.UpdateFixed();
  for (const TCase& c : cases) {
    TCodePrintMargins m;
    m.MirrorMargins = c.Mirror;
    m.SetGutter(c.Gutter);
    m.SetLeft(c.Left);
    // 100 is the highest line number to print, which sets the label width.
    m.ComputePagePixels(canvas, c.Page, 100, c.InMargin, c.LineNumbers, info);
    EXPECT_EQ(m.PLeft, c.ExpectedLeft) << c.Name;
    EXPECT_EQ(m.PRight, c.ExpectedRight) << c.Name;
    // Top, bottom, header, footer and indents do not depend on any case. Bottom and footer mirror
    // top and header from the 3407-pixel page height.
    EXPECT_EQ(m.PTop, 245) << c.Name;
    EXPECT_EQ(m.PBottom, 3407 - 245) << c.Name;
    EXPECT_EQ(m.PHeader, 127) << c.Name;
    EXPECT_EQ(m.PFooter, 3407 - 127) << c.Name;
    EXPECT_EQ(m.PHFInternalMargin, 6) << c.Name;
    EXPECT_EQ(m.PLeftHFTextIndent, m.PLeft + 24) << c.Name;
    EXPECT_EQ(m.PRightHFTextIndent, m.PRight - 24) << c.Name;
  }
}

}  // namespace
}  // namespace velmora
