// Print jobs on the program's printer into PDF files: the printer's
// resolution, copies left to the engine, and files replaced only when complete.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/qt/QPrinterJob.h"
#include "support/TempDir.h"

namespace velmora {
namespace {

std::string ReadAll(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(QPrinterJobTest, MeasuresAtThePrintersResolution) {
  test::TTempDir dir;
  TPrintSettings settings;
  settings.FileName = dir.File("a.pdf");
  settings.Copies = 3;
  TQPrinterJob job(ProgramPrinter(), settings);
  const TPrintGeometry g = job.Geometry();
  EXPECT_EQ(g.DpiX, 1200);
  EXPECT_EQ(g.DpiY, 1200);
  // A4 without margins of the printer's own: the engine's are the only ones.
  EXPECT_NEAR(g.PhysicalWidth, 9917, 2);
  EXPECT_EQ(g.PrintableWidth, g.PhysicalWidth);
  EXPECT_EQ(g.LeftOffset, 0);
  // The copies are the engine's to repeat, in one job.
  EXPECT_EQ(ProgramPrinter().copyCount(), 1);
  job.MeasureCanvas().SetFont({"Courier New", 10, 0});
  const TFontMetrics m = job.MeasureCanvas().Metrics();
  EXPECT_NEAR(m.CharWidth, 100, 1);  // 0.6 em of 10 points at 1200 dpi
  EXPECT_TRUE(m.FixedPitch);
}

TEST(QPrinterJobTest, OldFileStaysUntilTheNewOneIsComplete) {
  test::TTempDir dir;
  const std::string target = dir.File("b.pdf");
  std::ofstream(target) << "alt";
  TPrintSettings settings;
  settings.FileName = target;
  {
    TQPrinterJob job(ProgramPrinter(), settings);
    ASSERT_TRUE(job.Begin("b"));
    job.Canvas().TextOut(0, 0, "x", 100, true);
    job.Abort();
  }
  EXPECT_EQ(ReadAll(target), "alt");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
  {
    TQPrinterJob job(ProgramPrinter(), settings);
    ASSERT_TRUE(job.Begin("b"));
    job.Canvas().TextOut(0, 0, "x", 100, true);
    ASSERT_TRUE(job.End());
  }
  EXPECT_EQ(ReadAll(target).rfind("%PDF", 0), 0u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

}  // namespace
}  // namespace velmora
