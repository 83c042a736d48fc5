// The print preview: one page at a time, drawn by the print engine exactly
// as it prints, at a chosen zoom.
#pragma once

#include <QAbstractScrollArea>
#include <functional>

#include "platform/Graphics.h"
#include "platform/PrintJob.h"
#include "print/CodePrintPreviewLayout.h"

namespace velmora {

class TCodePrint;

class TCodePrintPreview : public QAbstractScrollArea {
  Q_OBJECT

 public:
  using TPreviewPageEvent = std::function<void(TCodePrintPreview& sender, int pageNumber)>;

  explicit TCodePrintPreview(QWidget* parent = nullptr);
  ~TCodePrintPreview() override;

  // The engine whose pages are shown (not owned) and the printer they are
  // laid out for (not owned): the preview measures on it, never on the screen.
  TCodePrint* CodePrint() const { return CodePrint_; }
  void SetCodePrint(TCodePrint* print);
  TPrintDevice* PrintDevice() const { return Device_; }
  void SetPrintDevice(TPrintDevice* device);

  // Around the page, and the paper.
  TColor Color() const { return Color_; }
  void SetColor(TColor color);
  TColor PageBGColor() const { return PageBGColor_; }
  void SetPageBGColor(TColor color);
  bool ShowScrollHint = true;

  TCodePreviewScale ScaleMode() const { return ScaleMode_; }
  void SetScaleMode(TCodePreviewScale mode);
  int ScalePercent() const { return ScalePercent_; }
  // Also selects pscUserScaled; at least 1.
  void SetScalePercent(int percent);

  TPreviewPageEvent OnPreviewPage;
  int PageNumber() const { return PageNumber_; }
  // Pages of the engine's last preparation.
  int PageCount() const;

  // Lays the engine's pages out again on the printer and keeps the current
  // page within the new count.
  void RefreshPreview();
  void ShowFirstPage();
  void ShowPreviousPage();
  void ShowNextPage();
  void ShowLastPage();

  const TPreviewLayout& Layout() const { return Layout_; }
  // The screen's pixels per inch, for a true 100 %; from the screen unless set.
  void SetScreenResolution(double dpiX, double dpiY);
  // Draws the current page in the printer's pixels, its origin at the corner
  // of the printable area: what the window paints under its scaling.
  void RenderCurrentPage(TCanvas& canvas);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void SetPage(int page);
  void ComputeLayout(bool resetOffsets);
  void UpdateScrollBars(bool resetOffsets);
  void BarAction(Qt::Orientation orientation, int action);
  void ThumbMoved(int position);
  void ThumbReleased();
  double ScreenDpiX() const;
  double ScreenDpiY() const;
  // The printer geometry pages are shown on: the engine's, else the device's.
  TCodePrinterInfo CurrentPrinter() const;

  TCodePrint* CodePrint_ = nullptr;
  TPrintDevice* Device_ = nullptr;
  TColor Color_ = clAppWorkSpace;
  TColor PageBGColor_ = clWhite;
  TCodePreviewScale ScaleMode_ = TCodePreviewScale::pscUserScaled;
  int ScalePercent_ = 100;
  int PageNumber_ = 1;
  TPreviewLayout Layout_;
  double ScreenDpiX_ = 0;
  double ScreenDpiY_ = 0;
  int WheelDelta_ = 0;
  bool Laying_ = false;
};

}  // namespace velmora
