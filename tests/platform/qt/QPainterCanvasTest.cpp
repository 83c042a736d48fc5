// The canvas over a real QPainter: what lands in the pixels of an image or a
// PDF page, where the recording canvas cannot tell.
#include "platform/qt/QPainterCanvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <algorithm>
#include <string>

#include "support/TempDir.h"

namespace velmora {
namespace {

bool Dark(QColor c) { return c.lightness() < 128; }
bool Red(QColor c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; }
// A colour emoji's yellows, oranges and skin tones, not grey anti-aliasing.
bool Colourful(QColor c) { return c.hsvSaturation() > 100 && c.value() > 80; }

// The longest run of pixels on row y between x0 and x1 that match.
template <typename Match>
int LongestRun(const QImage& image, int y, int x0, int x1, Match match) {
  int longest = 0, run = 0;
  for (int x = x0; x < x1; ++x) {
    run = match(image.pixelColor(x, y)) ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

template <typename Match>
int CountPixels(const QImage& image, const QRect& area, Match match) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += match(image.pixelColor(x, y)) ? 1 : 0;
  return n;
}

// Underlined text gets its line below the baseline on every text path: cells
// of one run, a font's own advances, and cells with a fallback font; also
// where the painter is translated (a widget inside a window).
TEST(QPainterCanvasTest, UnderlineIsDrawnBelowTheBaseline) {
  const struct {
    const char* Name;
    const char* Text;
    bool Cells;
  } cases[] = {{"cells", "abcdef", true}, {"own advances", "abcdef", false}, {"fallback", "a\xE2\x9C\x93 " "def", true}};
  for (const auto& c : cases) {
    for (TFontStyles style : {TFontStyles(0), TFontStyles(fsUnderline), TFontStyles(fsUnderline | fsBold)}) {
      SCOPED_TRACE(std::string(c.Name) + " style " + std::to_string(style));
      QImage image(300, 100, QImage::Format_RGB32);
      image.fill(Qt::white);
      QPainter painter(&image);
      painter.translate(0, 30);
      TQPainterCanvas canvas(painter);
      canvas.SetFont({"Courier New", 14, style});
      const TFontMetrics m = canvas.Metrics();
      canvas.SetTextColor(clBlack);
      canvas.SetBrushColor(clWhite);
      canvas.TextOut(10, 10, c.Text, c.Cells ? m.CharWidth : 0, false);
      const int width = c.Cells ? 6 * m.CharWidth : canvas.TextWidth(c.Text);
      painter.end();
      int longest = 0;
      for (int y = 40 + m.Ascent + 1; y < 40 + m.LineHeight; ++y)
        longest = std::max(longest, LongestRun(image, y, 10, 10 + width, Dark));
      if (style & fsUnderline)
        EXPECT_GE(longest, width - 2);
      else
        EXPECT_LT(longest, m.CharWidth);
    }
  }
}

// A page drawn at a fraction of its size (the print preview) keeps its one
// unit lines and frames as crisp lines of one pixel, in their colour.
TEST(QPainterCanvasTest, LinesStayOnePixelWideWhenThePageIsShrunk) {
  QImage image(120, 120, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(0.1, 0.1);
  TQPainterCanvas canvas(painter);
  canvas.SetBrushColor(clSilver);
  canvas.FillRect({100, 100, 1000, 400});  // shading under the frame
  canvas.SetPenColor(0x0000FF);           // red, 0x00BBGGRR
  canvas.FrameRect({100, 100, 1000, 400});
  canvas.Line(100, 700, 1000, 700);
  canvas.Line(1100, 100, 1100, 1000);
  painter.end();
  EXPECT_GE(LongestRun(image, 10, 10, 100, Red), 88) << "top edge";
  EXPECT_GE(LongestRun(image, 39, 10, 100, Red), 88) << "bottom edge";
  EXPECT_GE(LongestRun(image, 70, 10, 100, Red), 88) << "horizontal line";
  int leftEdge = 0, rightEdge = 0, vertical = 0;
  for (int y = 12; y < 38; ++y) {
    leftEdge += Red(image.pixelColor(10, y));
    rightEdge += Red(image.pixelColor(99, y));
  }
  for (int y = 10; y < 100; ++y) vertical += Red(image.pixelColor(110, y));
  EXPECT_EQ(leftEdge, 26);
  EXPECT_EQ(rightEdge, 26);
  EXPECT_GE(vertical, 88);
}

// The page is the preview: colour emoji print as the screen shows them, also
// into a PDF, whose text keeps the glyphs of ordinary fonts.
TEST(QPainterCanvasTest, ColourEmojiReachAPdfPage) {
  const char* const emoji = "\xF0\x9F\x8E\x89";  // party popper
  {
    QImage probe(64, 64, QImage::Format_RGB32);
    probe.fill(Qt::white);
    QPainter painter(&probe);
    TQPainterCanvas canvas(painter);
    canvas.SetFont({"Courier New", 20, 0});
    canvas.TextOut(0, 0, emoji, 0, false);
    painter.end();
    if (CountPixels(probe, probe.rect(), Colourful) < 20) GTEST_SKIP() << "no colour emoji font";
  }
  test::TTempDir dir;
  const std::string pdf = dir.File("emoji.pdf");
  {
    QPdfWriter writer(QString::fromStdString(pdf));
    writer.setResolution(600);
    QPainter painter(&writer);
    TQPainterCanvas canvas(painter);
    canvas.SetFont({"Courier New", 20, 0});
    const int cell = canvas.Metrics().CharWidth;
    canvas.SetTextColor(clBlack);
    canvas.SetBrushColor(clWhite);
    canvas.TextOut(600, 600, std::string("A ") + emoji + " B", cell, false);  // cells, fallback font
    canvas.TextOut(600, 1200, std::string("A ") + emoji + " B", 0, false);     // the font's own advances
  }
  QProcess render;
  render.start("pdftoppm", {"-r", "100", "-png", "-singlefile", QString::fromStdString(pdf),
                            QString::fromStdString(dir.File("page"))});
  ASSERT_TRUE(render.waitForFinished(60000));
  ASSERT_EQ(render.exitCode(), 0);
  const QImage page(QString::fromStdString(dir.File("page.png")));
  ASSERT_FALSE(page.isNull());
  // 600 device units are one inch: 100 pixels of the rendered page.
  for (int top : {100, 200}) {
    SCOPED_TRACE(top);
    const QRect line(100, top, 400, 60);
    EXPECT_GT(CountPixels(page, line, Colourful), 100) << "the emoji";
    EXPECT_GT(CountPixels(page, line, Dark), 30) << "the letters";
  }
  QProcess text;
  text.start("pdftotext", {QString::fromStdString(pdf), "-"});
  ASSERT_TRUE(text.waitForFinished(60000));
  const QString words = QString::fromUtf8(text.readAllStandardOutput());
  EXPECT_TRUE(words.contains(QLatin1Char('A')) && words.contains(QLatin1Char('B'))) << words.toStdString();
}

}  // namespace
}  // namespace velmora
