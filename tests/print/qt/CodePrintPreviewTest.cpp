// The print preview: the pages it shows are the printed ones, its sizes,
// commands, scroll bar and painting.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QScrollBar>
#include <sstream>

#include "editor/qt/CodeScrollHint.h"
#include "highlight/CodeHighlighterCpp.h"
#include "platform/RecordingPrintJob.h"
#include "platform/qt/QPrinterJob.h"
#include "platform/qt/QtColor.h"
#include "print/CodePrint.h"
#include "print/qt/CodePrintPreview.h"
#include "print/PrintTestSupport.h"

namespace velmora {
namespace {

// One recorded call as text; the preview's own clip is no drawing.
std::vector<std::string> Drawn(const TRecordingCanvas& canvas) {
  std::vector<std::string> out;
  for (const auto& e : canvas.Entries()) {
    // Without this skip the preview's list would differ from the printed job's by its clip entries
    // alone, and no page would ever compare equal.
    if (e.Op == TRecordingCanvas::TOp::Clip) continue;
    std::ostringstream s;
    // Every field that affects what shows goes into the string, so two lists match only when op,
    // rectangle, text, colours, font, cell advance and transparency agree entry by entry, in the
    // same order.
    s << int(e.Op) << ' ' << e.Rect.Left << ',' << e.Rect.Top << ',' << e.Rect.Right << ','
      << e.Rect.Bottom << " [" << e.Text << "] " << e.Color << '/' << e.Background << ' '
      << e.Font.Name << e.Font.Size << ':' << e.Font.Style << ' ' << e.CellAdvance << ' '
      << e.Transparent;
    out.push_back(s.str());
  }
  return out;
}

// Each test gets a document engine with a C++ highlighter, a recording job standing in for the
// printer, and a preview bound to both in SetUp.
struct CodePrintPreviewTest : testing::Test {
  TCodeStringList lines;
  TCodePrint print;
  TCppHighlighter cpp;
  TRecordingPrintJob device;  // the printer the preview lays out for
  TCodePrintPreview preview;
  // Page numbers passed to OnPreviewPage, in call order; tests clear it or read its last entry to
  // see which page a command reported.
  std::vector<int> reported;

  void SetUp() override {
    // Fixed date and time callbacks keep header and footer text from depending on the clock, so a
    // print and a later preview of the same page draw the same strings.
    for (THeaderFooter* part : {static_cast<THeaderFooter*>(&print.Header),
                                static_cast<THeaderFooter*>(&print.Footer)}) {
      part->DateText = [] { return std::string("17.12.2026"); };
      part->TimeText = [] { return std::string("01:02:03"); };
    }
    print.Header.AddItem("$TITLE$", nullptr, TAlignment::taLeftJustify, 1);
    // Page number and page count in the footer make every page's text differ, so showing the wrong
    // page fails the comparison.
    print.Footer.AddItem("Seite $PAGENUM$ von $PAGECOUNT$", nullptr, TAlignment::taRightJustify, 1);
    print.Title = "probe.cpp";
    print.SetLines(&lines);
    print.SetHighlighter(&cpp);
    print.Colors = true;
    preview.SetCodePrint(&print);
    // The preview gets the print engine first and then the device whose geometry its layout uses.
    preview.SetPrintDevice(&device);
    preview.OnPreviewPage = [this](TCodePrintPreview&, int page) { reported.push_back(page); };
    // Gives the viewport a size for tests that do not resize it themselves.
    preview.resize(400, 600);
  }

  // Several pages; one long line wraps over a page break.
  void FillDocument() {
    std::vector<std::string> text;
    for (int i = 0; i < 100; ++i) text.push_back("int zeile" + std::to_string(i) + " = " + std::to_string(i) + "; // Kommentar");
    // This line holds 2400 'w' characters plus eleven more, so it wraps into many printed lines;
    // coming after 100 short lines, its pieces run across a page break.
    text.push_back("/* lang " + std::string(80 * 30, 'w') + " */");
    for (int i = 0; i < 60; ++i) text.push_back("return " + std::to_string(i) + ";");
    test::FillLines(lines, text);
  }
};

TEST_F(CodePrintPreviewTest, ShowsThePagesAsPrinted) {
  FillDocument();
  // Line numbers inside the text area, mirrored margins and a gutter make odd and even pages
  // differ in their left positions, so the preview must use each page's own margins to match.
  print.LineNumbers = true;
  print.LineNumbersInMargin = false;
  print.Margins.MirrorMargins = true;
  print.Margins.SetGutter(10);
  TRecordingPrintJob job;
  // The pages printed into job are the reference the preview's pages are checked against.
  ASSERT_EQ(print.PrintDocument(job), TCodePrintResult::prPrinted);
  const int count = job.PageCount();
  preview.RefreshPreview();
  ASSERT_EQ(preview.PageCount(), count);
  int insideWrapped = 0;
  // A page whose entry has Piece above zero is taken as starting part-way through a wrapped line;
  // index 0 is skipped, and p + 1 turns the index into a one-based page number, keeping the last
  // such page.
  for (int p = 1; p < count; ++p)
    if (print.Pages()[std::size_t(p)].Piece > 0) insideWrapped = p + 1;
  ASSERT_GT(insideWrapped, 0);
  for (const int page : {1, 2, insideWrapped, count}) {
    // Each checked page is reached from the first one by single next-page steps, as a user would.
    preview.ShowFirstPage();
    for (int p = 1; p < page; ++p) preview.ShowNextPage();
    // A fresh canvas each round keeps entries of earlier pages out of the comparison.
    TRecordingCanvas shown(25, 50);
    preview.RenderCurrentPage(shown);
    // Since Drawn includes every rectangle, this also requires the preview to draw in the same
    // coordinates as the printer.
    EXPECT_EQ(Drawn(shown), Drawn(job.Page(page - 1))) << "page " << page;
    // Guards against both lists being empty, which would compare equal.
    EXPECT_FALSE(Drawn(shown).empty());
  }
}

TEST_F(CodePrintPreviewTest, PageSizeOnScreen) {
  // A4 at 600 dpi, so 4960 × 96 / 600 = 793 screen pixels wide at 96 dpi and 100 %.
  TPrintGeometry a4at600;
  a4at600.PhysicalWidth = 4960;
  a4at600.PhysicalHeight = 7016;
  a4at600.DpiX = a4at600.DpiY = 600;
  struct TCase {
    TCodePreviewScale Mode;
    int Percent;
    int ClientW, ClientH;
    TPrintGeometry Printer;
    double ScreenDpi;
    int PageW, PageH;
  };
  using enum TCodePreviewScale;
  // An empty geometry lays out as 2481 × 3507 at 300 dpi, giving the same 793 pixels; at 10 % the
  // page is 79 × 112. In the whole-page cases one window side minus 26 pixels decides: at 500 ×
  // 400 the height is 400 − 26 = 374 and the width 374 × 2481 / 3507 = 264.
  const TCase cases[] = {
      {pscUserScaled, 100, 800, 600, a4at600, 96, 4960 * 96 / 600, 7016 * 96 / 600},
      {pscUserScaled, 100, 800, 600, {}, 96, 2481 * 96 / 300, 3507 * 96 / 300},
      {pscUserScaled, 50, 800, 600, a4at600, 192, 4960 * 192 / 600 / 2, 7016 * 192 / 600 / 2},
      {pscUserScaled, 10, 50, 50, {}, 96, 79, 112},
      // The page's proportions decide which side fills the window.
      {pscWholePage, 100, 500, 400, {}, 96, 374 * 2481 / 3507, 374},
      {pscWholePage, 100, 226, 1000, {}, 96, 200, 200 * 3507 / 2481},
      {pscPageWidth, 100, 326, 100, {}, 96, 300, 300 * 3507 / 2481},
      // A tiny window never makes the page vanish.
      {pscWholePage, 100, 5, 3, {}, 96, 1, 1},
      {pscPageWidth, 100, 0, 0, {}, 96, 1, 1},
      {pscUserScaled, 1, 10, 10, {100, 100, 100, 100, 0, 0, 600, 600}, 96, 1, 1},
  };
  for (const TCase& c : cases) {
    TCodePrinterInfo info;
    // The geometry goes through the printer info, the same path the preview takes for a device.
    info.Update(c.Printer);
    const TPreviewLayout l =
        ComputePreviewLayout(c.Mode, c.Percent, c.ClientW, c.ClientH, info, c.ScreenDpi, c.ScreenDpi);
    EXPECT_EQ(l.PageWidth, c.PageW) << int(c.Mode) << " " << c.Percent << " " << c.ClientW;
    EXPECT_EQ(l.PageHeight, c.PageH) << int(c.Mode) << " " << c.Percent << " " << c.ClientW;
    // The scrollable area is the page plus 26 pixels of space around it.
    EXPECT_EQ(l.VirtualWidth, l.PageWidth + 26);
    // 12 pixels from the edge, centred when the page is smaller than the window.
    EXPECT_EQ(l.PageLeft, 12 + std::max(0, (c.ClientW - l.VirtualWidth) / 2));
  }
}

TEST_F(CodePrintPreviewTest, PageCommandsStayWithinTheDocument) {
  FillDocument();
  preview.RefreshPreview();
  const int count = preview.PageCount();
  ASSERT_GE(count, 3);
  // Drops whatever RefreshPreview reported, so only the commands below count.
  reported.clear();
  // Already on page 1, so it stays there; the list shows that a command that cannot move still
  // reports the page it is on.
  preview.ShowPreviousPage();
  preview.ShowLastPage();
  preview.ShowNextPage();  // stays, and says so
  preview.ShowPreviousPage();
  preview.ShowFirstPage();
  preview.ShowNextPage();
  EXPECT_EQ(reported, (std::vector<int>{1, count, count, count - 1, 1, 2}));
  EXPECT_EQ(preview.PageNumber(), 2);
}

TEST_F(CodePrintPreviewTest, RefreshKeepsThePageWithinFewerPages) {
  FillDocument();
  preview.RefreshPreview();
  const int before = preview.PageCount();
  preview.ShowLastPage();
  // These margins give fewer pages than before, as the ASSERT requires, so the last page shown
  // lies beyond the new count.
  print.Margins.SetTop(15);
  print.Margins.SetBottom(10);
  preview.RefreshPreview();
  ASSERT_LT(preview.PageCount(), before);
  // The page is clamped to the new last page, and that page is reported.
  EXPECT_EQ(preview.PageNumber(), preview.PageCount());
  EXPECT_EQ(reported.back(), preview.PageCount());
}

TEST_F(CodePrintPreviewTest, WholePageThumbChoosesThePage) {
  FillDocument();
  preview.RefreshPreview();
  preview.SetScaleMode(TCodePreviewScale::pscWholePage);
  preview.show();
  QScrollBar* bar = preview.verticalScrollBar();
  // In whole-page mode the scroll bar counts pages, from 1 to the page count, not pixels.
  EXPECT_EQ(bar->minimum(), 1);
  EXPECT_EQ(bar->maximum(), preview.PageCount());
  // While the thumb is dragged the page changes at once and a hint window names it.
  bar->setSliderDown(true);
  bar->setSliderPosition(3);
  EXPECT_EQ(preview.PageNumber(), 3);
  ASSERT_NE(TCodeScrollHint::Window(), nullptr);
  EXPECT_TRUE(TCodeScrollHint::Window()->isVisible());
  EXPECT_EQ(TCodeScrollHint::Window()->text(), "Page: 3");
  // Releasing the thumb hides the hint but keeps and reports the page reached.
  bar->setSliderDown(false);
  EXPECT_FALSE(TCodeScrollHint::Window()->isVisible());
  EXPECT_EQ(preview.PageNumber(), 3);
  EXPECT_EQ(reported.back(), 3);
  // A line or page request turns one page, either way.
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(preview.PageNumber(), 4);
  bar->triggerAction(QAbstractSlider::SliderPageStepSub);
  EXPECT_EQ(preview.PageNumber(), 3);
  bar->triggerAction(QAbstractSlider::SliderToMaximum);
  EXPECT_EQ(preview.PageNumber(), preview.PageCount());
}

TEST_F(CodePrintPreviewTest, ScrollBarsFollowTheMode) {
  FillDocument();
  preview.RefreshPreview();
  // A window lower than the page-width layout, so the vertical bar has a range in pixels.
  preview.resize(400, 300);
  preview.show();
  preview.SetScaleMode(TCodePreviewScale::pscPageWidth);
  QScrollBar* v = preview.verticalScrollBar();
  const int clientH = preview.viewport()->height();
  EXPECT_EQ(preview.Layout().PageWidth, preview.viewport()->width() - 26);
  // In this mode the scroll bar counts pixels: its range is the virtual height minus the viewport
  // height.
  EXPECT_EQ(v->maximum(), preview.Layout().VirtualHeight - clientH);
  EXPECT_EQ(v->pageStep(), clientH);
  // A page request moves half the window.
  v->triggerAction(QAbstractSlider::SliderPageStepAdd);
  // Although pageStep is a whole viewport, one page request moves from 0 to clientH / 2.
  EXPECT_EQ(v->value(), clientH / 2);
  // Setting a percentage switches to user scaling and puts the view back at the top.
  preview.SetScalePercent(100);
  EXPECT_EQ(preview.ScaleMode(), TCodePreviewScale::pscUserScaled);
  EXPECT_EQ(v->value(), 0);
}

TEST_F(CodePrintPreviewTest, PaintsPaperAndTextOnThePrinter) {
  FillDocument();
  // A real PDF printer, so the preview lays out for a high-resolution device rather than the
  // recording job.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  KeepMinimumMargins(printer);
  TQPrinterDevice pdf(printer);
  preview.SetPrintDevice(&pdf);
  preview.RefreshPreview();
  preview.SetScaleMode(TCodePreviewScale::pscWholePage);
  // Grabbing the viewport runs the real paint path into an image.
  const QImage image = preview.viewport()->grab().toImage();
  const TPreviewLayout& l = preview.Layout();
  // Pixel (2, 2) lies in the 12-pixel space left of the page, which is filled with the workspace
  // colour.
  EXPECT_EQ(image.pixelColor(2, 2), ToQColor(clAppWorkSpace));
  // The test expects black on the page's left edge and grey one pixel past its right edge.
  EXPECT_EQ(image.pixelColor(l.PageLeft, l.PageTop + l.PageHeight / 2), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(l.PageLeft + l.PageWidth + 1, l.PageTop + l.PageHeight / 2),
            QColor(0x80, 0x80, 0x80));
  // Text shows inside the paper: some pixels of the upper half are dark.
  int dark = 0;
  // The scan skips the frame pixels and counts pixels with lightness below 160; more than 50 of
  // them means text was drawn, not a stray pixel or two.
  for (int y = l.PageTop + 1; y < l.PageTop + l.PageHeight / 2; ++y)
    for (int x = l.PageLeft + 1; x < l.PageLeft + l.PageWidth - 1; ++x)
      if (image.pixelColor(x, y).lightness() < 160) ++dark;
  EXPECT_GT(dark, 50);
}

// The frame lines of header and footer ("Kasten", "Linie unterhalb") are one
// printer pixel wide; on the shrunk page they still show, over the shading.
TEST_F(CodePrintPreviewTest, FrameLinesShowOnTheShrunkPage) {
  FillDocument();
  for (THeaderFooter* part : {static_cast<THeaderFooter*>(&print.Header),
                              static_cast<THeaderFooter*>(&print.Footer)}) {
    // All three frame types at once, so the red lines must be drawn over the silver shading and
    // not under it.
    part->FrameTypes = ftLine | ftBox | ftShaded;
    part->LineColor = 0x0000FF;  // red
    part->ShadedColor = clSilver;
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  KeepMinimumMargins(printer);
  TQPrinterDevice pdf(printer);
  preview.SetPrintDevice(&pdf);
  preview.RefreshPreview();
  preview.SetScaleMode(TCodePreviewScale::pscWholePage);
  const QImage image = preview.viewport()->grab().toImage();
  const TPreviewLayout& l = preview.Layout();
  // The thresholds allow for the blending a shrunk one-pixel line may get, while still rejecting
  // silver, black and white.
  auto red = [&](int x, int y) {
    const QColor c = image.pixelColor(x, y);
    return c.red() > 200 && c.green() < 80 && c.blue() < 80;
  };
  int longRows = 0, sides = 0;
  // A row whose longest red run exceeds half the page width counts as a horizontal frame line.
  for (int y = l.PageTop; y < l.PageTop + l.PageHeight; ++y) {
    int run = 0, longest = 0;
    for (int x = l.PageLeft; x < l.PageLeft + l.PageWidth; ++x) {
      run = red(x, y) ? run + 1 : 0;
      longest = std::max(longest, run);
    }
    if (longest > l.PageWidth / 2) ++longRows;
  }
  // A column with a red run of at least 3 pixels counts as a vertical side; single red pixels of
  // the horizontal lines do not.
  for (int x = l.PageLeft; x < l.PageLeft + l.PageWidth; ++x) {
    int run = 0, longest = 0;
    for (int y = l.PageTop; y < l.PageTop + l.PageHeight; ++y) {
      run = red(x, y) ? run + 1 : 0;
      longest = std::max(longest, run);
    }
    if (longest >= 3) ++sides;
  }
  EXPECT_GE(longRows, 4) << "top and bottom of both boxes";
  EXPECT_GE(sides, 2) << "left and right sides (both boxes share them)";
}

}  // namespace
}  // namespace velmora
