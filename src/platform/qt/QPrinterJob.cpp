/*
 * Prints pages through a QPrinter, either to a named printer or into a PDF file, and measures
 * fonts on that printer before any painting starts. The constructor picks the output and sets one
 * copy, first-page-first order and minimum margins. Begin opens the painter (for a PDF, on a
 * temporary file made beside the target) and creates the painting canvas; NewPage moves to the
 * next page, and End or Abort closes the painter. End renames a finished PDF over its target, each
 * failure removes the temporary file and leaves a message in Error_, and the destructor aborts a
 * job that is still open.
 */
#include "platform/qt/QPrinterJob.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPageLayout>
#include <malloc.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Files.h"
#include "platform/qt/QtColor.h"

namespace velmora {

QPrinter& ProgramPrinter() {
  // Created on the first call and never deleted, so the printer and its settings stay the same for
  // the whole run.
  static QPrinter* printer = [] {
    auto* p = new QPrinter(QPrinter::HighResolution);
    KeepMinimumMargins(*p);
    return p;
  }();
  return *printer;
}

void KeepMinimumMargins(QPrinter& printer) {
  QPageLayout layout = printer.pageLayout();
  layout.setMargins(layout.minimumMargins());
  printer.setPageLayout(layout);
}

void TQDeviceCanvas::SetFont(const TCanvasFont& font) { Font_ = QFont(ToQFont(font), Device_); }

TFontMetrics TQDeviceCanvas::Metrics() const { return MetricsOf(Font_, Device_); }

int TQDeviceCanvas::TextWidth(std::string_view utf8) const {
  return QFontMetrics(Font_, Device_)
      .horizontalAdvance(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
}

// Measure_ measures on the printer from construction on, before Begin has opened any painter.
TQPrinterJob::TQPrinterJob(QPrinter& printer, const TPrintSettings& settings)
    : Printer_(printer), Settings_(settings), Measure_(printer) {
  if (!settings.FileName.empty()) {
    Printer_.setOutputFormat(QPrinter::PdfFormat);
    Printer_.setOutputFileName(QString::fromStdString(settings.FileName));
  } else {
    Printer_.setOutputFormat(QPrinter::NativeFormat);
    if (!settings.Printer.empty()) Printer_.setPrinterName(QString::fromStdString(settings.Printer));
  }
  // Copies and the page order are the engine's to make.
  Printer_.setCopyCount(1);
  Printer_.setPageOrder(QPrinter::FirstPageFirst);
  Printer_.setPrintRange(QPrinter::AllPages);
  KeepMinimumMargins(Printer_);
}

TQPrinterJob::~TQPrinterJob() {
  if (Painter_.isActive()) Abort();
  // The next dialog offers the file the user chose, not the temporary one.
  if (!Settings_.FileName.empty())
    Printer_.setOutputFileName(QString::fromStdString(Settings_.FileName));
}

TPrintGeometry TQPrinterJob::Geometry() const { return GeometryOf(Printer_); }

TPrintGeometry GeometryOf(const QPrinter& printer) {
  const int dpi = printer.resolution();
  const QPageLayout layout = printer.pageLayout();
  const QRect full = layout.fullRectPixels(dpi);
  const QRect paint = layout.paintRectPixels(dpi);
  TPrintGeometry g;
  g.PhysicalWidth = full.width();
  g.PhysicalHeight = full.height();
  g.PrintableWidth = paint.width();
  g.PrintableHeight = paint.height();
  g.LeftOffset = paint.left();
  g.TopOffset = paint.top();
  g.DpiX = printer.logicalDpiX();
  g.DpiY = printer.logicalDpiY();
  return g;
}

bool TQPrinterJob::Begin(const std::string& title) {
  Error_.clear();
  // A page's content grows in buffers of megabytes that are freed page after
  // page; returning them to the system each time costs more than drawing.
  static const bool kept = [] {
    // Allocations of up to 32 MiB (32 << 20) come from the heap instead of their own mappings, and
    // free heap memory is kept until 64 MiB of it pile up; the static initialiser applies this
    // once per process.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    return true;
  }();
  (void)kept;
  if (!Settings_.FileName.empty()) {
    // A failed job must leave an old file as it was.
    std::string pattern = Settings_.FileName + ".XXXXXX";
    // mkstemp creates the file and replaces the six X in place, so the name "out.pdf.XXXXXX"
    // becomes "out.pdf." plus six unique characters, in the target's own directory.
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
      const int error = errno;
      Error_ = "Die Datei „" + Settings_.FileName + "“ kann nicht geschrieben werden: " +
               DescribeOsError(error) + ".";
      return false;
    }
    ::close(fd);
    TempFile_ = pattern;
    Printer_.setOutputFileName(QString::fromStdString(TempFile_));
  }
  Printer_.setDocName(QString::fromStdString(title));
  if (!Painter_.begin(&Printer_)) {
    // The temporary file is removed before the message is set, so a failed Begin leaves nothing
    // beside the target.
    Discard();
    Error_ = Settings_.FileName.empty()
                 ? "Der Druck auf „" + Printer_.printerName().toStdString() + "“ ist fehlgeschlagen."
                 : "Die Datei „" + Settings_.FileName + "“ kann nicht geschrieben werden: " +
                       DescribeOsError(0) + ".";
    return false;
  }
  // Canvas() dereferences Canvas_, so it may be called only between a successful Begin and the
  // following End or Abort.
  Canvas_ = std::make_unique<TQPainterCanvas>(Painter_);
  return true;
}

bool TQPrinterJob::NewPage() { return Printer_.newPage(); }

bool TQPrinterJob::End() {
  // The canvas holds a reference to Painter_ and is dropped before the painter ends.
  Canvas_.reset();
  const bool ended = Painter_.end();
  if (TempFile_.empty()) {
    if (!ended)
      Error_ = "Der Druck auf „" + Printer_.printerName().toStdString() + "“ ist fehlgeschlagen.";
    return ended;
  }
  // The finished file gets the permissions of the one it replaces, or those
  // of a new file, not mkstemp's private ones.
  struct stat old;
  mode_t mode;
  if (::stat(Settings_.FileName.c_str(), &old) == 0) {
    // 07777 keeps the setuid, setgid and sticky bits along with the read, write and execute bits.
    mode = old.st_mode & 07777;
  } else {
    // The umask can be read only by setting it, so it is set to zero and put back at once; with a
    // umask of 022 the new file gets 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::chmod(TempFile_.c_str(), mode);
  if (!ended || !RenameFile(TempFile_, Settings_.FileName)) {
    // A failed painter is reported as EIO; otherwise the error is whatever errno holds after the
    // rename.
    const int error = ended ? errno : EIO;
    Discard();
    Error_ = "Die Datei „" + Settings_.FileName + "“ kann nicht geschrieben werden: " +
             DescribeOsError(error) + ".";
    return false;
  }
  TempFile_.clear();
  return true;
}

void TQPrinterJob::Abort() {
  Canvas_.reset();
  if (Painter_.isActive()) {
    // Only a job on a printer is aborted in the print system; a PDF's painter is simply ended and
    // its temporary file removed by Discard.
    if (TempFile_.empty()) Printer_.abort();
    Painter_.end();
  }
  Discard();
}

void TQPrinterJob::Discard() {
  if (!TempFile_.empty()) {
    // A failure to remove the file is ignored, and the name is cleared either way.
    std::remove(TempFile_.c_str());
    TempFile_.clear();
  }
}

}  // namespace velmora
