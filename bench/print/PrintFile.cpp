// Prints one file the way "Drucken.." does (C highlighter, colours, line
// numbers, the window's margins, header and footer) for bench/print-bench:
//   velmora_print_file pdf FILE OUT.pdf   into a PDF through the program's printer
//   velmora_print_file count FILE         the engine alone, on a canvas that counts
//   velmora_print_file load FILE          only loading, for the memory baseline
//   velmora_print_file preview FILE       the print preview: opening it (layout and page
//                                         count) and turning pages, each painted
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <cstdio>
#include <cstring>
#include <string>

#include "editor/CodeTextBuffer.h"
#include "highlight/CodeHighlighterCpp.h"
#include "platform/qt/QPrinterJob.h"
#include "print/CodePrint.h"
#include "print/qt/CodePrintPreview.h"

using namespace velmora;

namespace {

// Counts what would be drawn; measures like a 10-point font at 300 dpi.
class TCountingCanvas : public TCanvas {
 public:
  void SetFont(const TCanvasFont&) override { ++Calls; }
  TFontMetrics Metrics() const override {
    TFontMetrics m;
    m.CharWidth = m.AveCharWidth = 25;  // a 10-point cell at 300 dpi
    m.LineHeight = 47;
    m.Ascent = 38;
    m.Descent = 9;
    return m;
  }
  int TextWidth(std::string_view utf8) const override { return int(utf8.size()) * 25; }
  void SetTextColor(TColor) override {}
  void SetBrushColor(TColor) override {}
  void SetPenColor(TColor) override {}
  void FillRect(const TRect&) override { ++Calls; }
  void Line(int, int, int, int) override { ++Calls; }
  void FrameRect(const TRect&) override { ++Calls; }
  void TextOut(int, int, std::string_view utf8, int, bool) override {
    ++Calls;
    Bytes += utf8.size();
  }
  void DrawBitmap(int, int, int, int, const unsigned char*, TColor) override {}
  void SetClipRect(const TRect&) override {}
  long long Calls = 0;
  long long Bytes = 0;
};

void Configure(TCodePrint& print, const TCodeStringList& lines, TCodeCustomHighlighter& hl,
               const std::string& title) {
  print.SetLines(&lines);
  print.SetFont({"Courier New", 10, 0}, clBlack);
  print.SetHighlighter(&hl);
  print.Colors = true;
  print.LineNumbers = true;
  print.LineNumbersInMargin = true;
  print.Title = title;
  print.Margins.SetLeft(20);
  print.Margins.SetHeader(20);
  print.Margins.SetFooter(25);
  print.Margins.SetHFInternalMargin(4);
  print.Header.AddItem("$TITLE$", nullptr, TAlignment::taLeftJustify, 1);
  print.Header.AddItem("$DATE$, $TIME$", nullptr, TAlignment::taRightJustify, 1);
  print.Footer.AddItem("Seite $PAGENUM$ von $PAGECOUNT$", nullptr, TAlignment::taRightJustify, 1);
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Resident memory of the process in MB.
double ResidentMB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long kb = 0;
  while (status >> key) {
    if (key == "VmRSS:") {
      status >> kb;
      break;
    }
  }
  return kb / 1024.0;
}

// Opens the preview on the program's printer and turns pages, painting each
// into an image as the window would.
int RunPreview(TCodePrint& print) {
  const double loaded = ResidentMB();
  TQPrinterDevice printer(ProgramPrinter());
  TCodePrintPreview preview;
  preview.resize(1000, 800);
  preview.SetCodePrint(&print);
  preview.SetPrintDevice(&printer);
  preview.SetScaleMode(TCodePreviewScale::pscWholePage);
  QImage image(preview.viewport()->size(), QImage::Format_RGB32);
  const auto paint = [&] {
    QPainter painter(&image);
    preview.viewport()->render(&painter);
  };
  auto start = std::chrono::steady_clock::now();
  const std::clock_t cpuStart = std::clock();
  preview.RefreshPreview();
  preview.ShowFirstPage();
  const double open = Seconds(start);
  const double openCpu = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  start = std::chrono::steady_clock::now();
  paint();
  const double first = Seconds(start);
  start = std::chrono::steady_clock::now();
  preview.ShowLastPage();
  paint();
  const double last = Seconds(start);
  // Turns to pages spread over the document, each one painted.
  double slowest = 0;
  double total = 0;
  const int turns = 50;
  for (int i = 0; i < turns; ++i) {
    start = std::chrono::steady_clock::now();
    // The page under the thumb of the page bar.
    const int page = 1 + int((long long)(i) * 7919 * 104729 % std::max(1, preview.PageCount()));
    preview.verticalScrollBar()->setValue(page);
    paint();
    const double s = Seconds(start);
    slowest = std::max(slowest, s);
    total += s;
  }
  std::fprintf(stderr,
               "preview: %d pages, open %.3f s (CPU %.3f s), first page %.1f ms, last page %.1f ms, "
               "page turns %.1f ms average, %.1f ms slowest; memory above the text %.1f MB\n",
               preview.PageCount(), open, openCpu, first * 1000, last * 1000, total / turns * 1000,
               slowest * 1000, ResidentMB() - loaded);
  return preview.PageCount() > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s pdf|count|preview|load FILE [OUT.pdf]\n", argv[0]);
    return 2;
  }
  const std::string mode = argv[1];
  QApplication app(argc, argv);
  TCodeStringList lines;
  auto start = std::chrono::steady_clock::now();
  lines.LoadFromFile(argv[2]);
  std::fprintf(stderr, "load %.2f s\n", Seconds(start));
  if (mode == "load") return 0;
  TCppHighlighter cpp;
  TCodePrint print;
  Configure(print, lines, cpp, argv[2]);
  if (mode == "preview") return RunPreview(print);
  start = std::chrono::steady_clock::now();
  if (mode == "count") {
    TCountingCanvas canvas;
    print.PreparePages(canvas, TPrintGeometry{});
    const double layout = Seconds(start);
    for (int page = 1; page <= print.PageCount(); ++page) print.RenderPage(canvas, page);
    std::fprintf(stderr, "count: %d pages, layout %.2f s, all %.2f s, %lld calls, %lld bytes\n",
                 print.PageCount(), layout, Seconds(start), canvas.Calls, canvas.Bytes);
    return 0;
  }
  if (argc < 4) return 2;
  TPrintSettings settings;
  settings.FileName = argv[3];
  TQPrinterJob job(ProgramPrinter(), settings);
  const TCodePrintResult result = print.PrintDocument(job);
  std::fprintf(stderr, "pdf: %d pages in %.2f s\n", print.PageCount(), Seconds(start));
  return result == TCodePrintResult::prPrinted ? 0 : 1;
}
