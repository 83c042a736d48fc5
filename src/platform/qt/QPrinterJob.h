// Print jobs on the program's one QPrinter: a CUPS printer or a PDF file.
#pragma once

#include <QPainter>
#include <QPrinter>
#include <memory>
#include <string>

#include "platform/DialogService.h"
#include "platform/PrintJob.h"
#include "platform/qt/QPainterCanvas.h"

namespace velmora {

// The printer of the program's run: its choices last from one print to the next.
QPrinter& ProgramPrinter();
// The printer's own margins are kept at the device's minimum: the print
// engine's margins are the only ones.
void KeepMinimumMargins(QPrinter& printer);

// Measures fonts on a device without painting on it (before a job starts).
class TQDeviceCanvas : public TCanvas {
 public:
  explicit TQDeviceCanvas(QPaintDevice& device) : Device_(&device) {}
  void SetFont(const TCanvasFont& font) override;
  TFontMetrics Metrics() const override;
  int TextWidth(std::string_view utf8) const override;
  void SetTextColor(TColor) override {}
  void SetBrushColor(TColor) override {}
  void SetPenColor(TColor) override {}
  void FillRect(const TRect&) override {}
  void Line(int, int, int, int) override {}
  void FrameRect(const TRect&) override {}
  void TextOut(int, int, std::string_view, int, bool) override {}
  void DrawBitmap(int, int, int, int, const unsigned char*, TColor) override {}
  void SetClipRect(const TRect&) override {}

 private:
  QPaintDevice* Device_;
  QFont Font_;
};

// The paper of a printer in its device pixels.
TPrintGeometry GeometryOf(const QPrinter& printer);

// A printer for page layout without a job (the print preview): its current
// paper, and fonts measured exactly as a job on it measures them.
class TQPrinterDevice : public TPrintDevice {
 public:
  explicit TQPrinterDevice(QPrinter& printer) : Printer_(printer), Measure_(printer) {}
  TPrintGeometry Geometry() const override { return GeometryOf(Printer_); }
  TCanvas& MeasureCanvas() override { return Measure_; }
  QPrinter& Printer() const { return Printer_; }

 private:
  QPrinter& Printer_;
  TQDeviceCanvas Measure_;
};

class TQPrinterJob : public TPrintJob {
 public:
  // Takes over the dialog's choice: printer or PDF file. Copies are repeated
  // by the engine, so the printer makes one of each page.
  TQPrinterJob(QPrinter& printer, const TPrintSettings& settings);
  ~TQPrinterJob() override;

  TPrintGeometry Geometry() const override;
  TCanvas& MeasureCanvas() override { return Measure_; }
  bool Begin(const std::string& title) override;
  TCanvas& Canvas() override { return *Canvas_; }
  bool NewPage() override;
  bool End() override;
  void Abort() override;
  std::string ErrorText() const override { return Error_; }

 private:
  void Discard();

  QPrinter& Printer_;
  TPrintSettings Settings_;
  TQDeviceCanvas Measure_;
  QPainter Painter_;
  std::unique_ptr<TQPainterCanvas> Canvas_;
  // A PDF is written beside its target and renamed over it on success.
  std::string TempFile_;
  std::string Error_;
};

}  // namespace velmora
