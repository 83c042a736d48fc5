/*
 * A Qt scroll area that shows one page of a TCodePrint engine. Changing the engine, device, scale
 * or screen resolution recomputes Layout_ through ComputePreviewLayout and resets the scroll bars.
 * paintEvent draws the paper, then scales the painter from printer pixels onto it and lets the
 * engine render the page. In whole-page mode the vertical bar's value is the page number, and the
 * wheel, keys and scrollContentsBy all go through SetPage. In the other modes the bars scroll
 * pixels. SetPage clamps the number and reports it to OnPreviewPage.
 */
#include "print/qt/CodePrintPreview.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "editor/qt/CodeScrollHint.h"
#include "platform/qt/QPainterCanvas.h"
#include "platform/qt/QPrinterJob.h"
#include "platform/qt/QtColor.h"
#include "print/CodePrint.h"

namespace velmora {

TCodePrintPreview::TCodePrintPreview(QWidget* parent) : QAbstractScrollArea(parent) {
  setObjectName(QStringLiteral("SEPrintPreview"));
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setAutoFillBackground(false);
  // Both bars send their actions to BarAction, which can change how far a page step moves.
  for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
    QScrollBar* bar = o == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
    connect(bar, &QAbstractSlider::actionTriggered, this,
            [this, o](int action) { BarAction(o, action); });
  }
  connect(verticalScrollBar(), &QAbstractSlider::sliderMoved, this, &TCodePrintPreview::ThumbMoved);
  connect(verticalScrollBar(), &QAbstractSlider::sliderReleased, this,
          &TCodePrintPreview::ThumbReleased);
  // Without an engine or device, this first layout uses the default TPrintGeometry.
  ComputeLayout(true);
}

TCodePrintPreview::~TCodePrintPreview() = default;

void TCodePrintPreview::SetCodePrint(TCodePrint* print) {
  CodePrint_ = print;
  ComputeLayout(true);
  viewport()->update();
}

void TCodePrintPreview::SetPrintDevice(TPrintDevice* device) {
  Device_ = device;
  ComputeLayout(true);
  viewport()->update();
}

void TCodePrintPreview::SetColor(TColor color) {
  Color_ = color;
  viewport()->update();
}

void TCodePrintPreview::SetPageBGColor(TColor color) {
  PageBGColor_ = color;
  viewport()->update();
}

void TCodePrintPreview::SetScaleMode(TCodePreviewScale mode) {
  // Returning early keeps the scroll offsets when the mode is unchanged.
  if (mode == ScaleMode_) return;
  ScaleMode_ = mode;
  ComputeLayout(true);
  viewport()->update();
}

void TCodePrintPreview::SetScalePercent(int percent) {
  ScalePercent_ = std::max(1, percent);
  ScaleMode_ = TCodePreviewScale::pscUserScaled;
  ComputeLayout(true);
  viewport()->update();
}

int TCodePrintPreview::PageCount() const { return CodePrint_ ? CodePrint_->PageCount() : 0; }

void TCodePrintPreview::SetScreenResolution(double dpiX, double dpiY) {
  ScreenDpiX_ = dpiX;
  ScreenDpiY_ = dpiY;
  ComputeLayout(true);
}

double TCodePrintPreview::ScreenDpiX() const {
  // A zero or negative value that was set falls back to the screen's own resolution.
  if (ScreenDpiX_ > 0) return ScreenDpiX_;
  const QScreen* s = screen();
  // Without a screen, 96 is assumed.
  return s ? s->logicalDotsPerInchX() : 96;
}

double TCodePrintPreview::ScreenDpiY() const {
  if (ScreenDpiY_ > 0) return ScreenDpiY_;
  const QScreen* s = screen();
  return s ? s->logicalDotsPerInchY() : 96;
}

TCodePrinterInfo TCodePrintPreview::CurrentPrinter() const {
  // The engine's geometry is used once it has been updated; before that, the device's geometry or
  // the defaults.
  if (CodePrint_ && CodePrint_->PrinterInfo().IsUpdated) return CodePrint_->PrinterInfo();
  TCodePrinterInfo info;
  info.Update(Device_ ? Device_->Geometry() : TPrintGeometry{});
  return info;
}

void TCodePrintPreview::RefreshPreview() {
  // Pages are prepared again only when both an engine and a device are set; the layout is
  // recomputed either way.
  if (CodePrint_ && Device_) CodePrint_->PreparePages(Device_->MeasureCanvas(), Device_->Geometry());
  ComputeLayout(true);
  // Fewer pages after new margins must not leave the page past the end.
  SetPage(PageNumber_);
}

void TCodePrintPreview::SetPage(int page) {
  // The lower bound is 0 when there are no pages, since clamping to 1..0 would be invalid; with 5
  // pages, a request for 9 becomes 5.
  PageNumber_ = std::clamp(page, std::min(1, PageCount()), PageCount());
  if (ScaleMode_ == TCodePreviewScale::pscWholePage) {
    QScrollBar* bar = verticalScrollBar();
    // Setting the same value again is skipped; a changed value reaches scrollContentsBy, which
    // calls SetPage only for a different page.
    if (bar->value() != PageNumber_) bar->setValue(PageNumber_);
  }
  viewport()->update();
  if (OnPreviewPage) OnPreviewPage(*this, PageNumber_);
}

void TCodePrintPreview::ShowFirstPage() { SetPage(1); }
void TCodePrintPreview::ShowPreviousPage() { SetPage(std::max(1, PageNumber_ - 1)); }
void TCodePrintPreview::ShowNextPage() { SetPage(PageNumber_ + 1); }
void TCodePrintPreview::ShowLastPage() { SetPage(PageCount()); }

void TCodePrintPreview::ComputeLayout(bool resetOffsets) {
  // Changing scroll bar policies can resize the viewport and fire resizeEvent, which would
  // re-enter here; the flag stops that.
  if (Laying_) return;
  Laying_ = true;
  // Showing or hiding a scroll bar changes the room: lay out again, at most
  // a few times, as bars only come and go with the size.
  for (int pass = 0; pass < 3; ++pass) {
    const QSize client = viewport()->size();
    Layout_ = ComputePreviewLayout(ScaleMode_, ScalePercent_, client.width(), client.height(),
                                   CurrentPrinter(), ScreenDpiX(), ScreenDpiY());
    UpdateScrollBars(resetOffsets);
    // A stable viewport size means the bars are settled.
    if (viewport()->size() == client) break;
  }
  Laying_ = false;
}

void TCodePrintPreview::UpdateScrollBars(bool resetOffsets) {
  QScrollBar* h = horizontalScrollBar();
  QScrollBar* v = verticalScrollBar();
  // Blocking the bars' signals stops range and value changes made during layout from scrolling or
  // switching pages.
  const QSignalBlocker blockH(h);
  const QSignalBlocker blockV(v);
  const QSize client = viewport()->size();
  const auto scrolling = [&](QScrollBar* bar, int virtualSize, int clientSize) {
    const int keep = resetOffsets ? 0 : bar->value();
    // The range is the overhang: a virtual height of 900 in a 600-pixel client gives 0..300.
    bar->setRange(0, std::max(0, virtualSize - clientSize));
    bar->setPageStep(std::max(1, clientSize));
    bar->setSingleStep(std::max(1, clientSize / 10));
    // An offset that was kept is pulled back inside the new range.
    bar->setValue(std::min(keep, bar->maximum()));
  };
  switch (ScaleMode_) {
    case TCodePreviewScale::pscWholePage:
      // The vertical bar chooses the page.
      setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      // The range is at least 1..1, even with no pages.
      v->setRange(1, std::max(1, PageCount()));
      v->setPageStep(1);
      v->setSingleStep(1);
      v->setValue(std::max(1, PageNumber_));
      h->setRange(0, 0);
      break;
    case TCodePreviewScale::pscPageWidth:
      setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      h->setRange(0, 0);
      scrolling(v, Layout_.VirtualHeight, client.height());
      break;
    case TCodePreviewScale::pscUserScaled:
      setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
      setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
      scrolling(h, Layout_.VirtualWidth, client.width());
      scrolling(v, Layout_.VirtualHeight, client.height());
      break;
  }
}

void TCodePrintPreview::BarAction(Qt::Orientation orientation, int action) {
  if (ScaleMode_ == TCodePreviewScale::pscWholePage) return;  // a step or a page is one page
  // A page request moves half the window: the thumb shows the whole window.
  QScrollBar* bar = orientation == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
  const int half = std::max(1, bar->pageStep() / 2);
  // The slider position set during actionTriggered replaces the full page step, so a page request
  // moves half the client size instead.
  if (action == QAbstractSlider::SliderPageStepAdd) bar->setSliderPosition(bar->value() + half);
  if (action == QAbstractSlider::SliderPageStepSub) bar->setSliderPosition(bar->value() - half);
}

void TCodePrintPreview::ThumbMoved(int position) {
  if (ScaleMode_ != TCodePreviewScale::pscWholePage || !ShowScrollHint) return;
  // Shows the hint near the viewport's top-right corner, in global coordinates.
  const QPoint topRight = viewport()->mapToGlobal(QPoint(viewport()->width() - 4, 10));
  TCodeScrollHint::Show(QStringLiteral("Page: %1").arg(position), topRight, clInfoBk);
}

void TCodePrintPreview::ThumbReleased() { TCodeScrollHint::Hide(); }

void TCodePrintPreview::scrollContentsBy(int, int) {
  if (ScaleMode_ == TCodePreviewScale::pscWholePage) {
    const int page = verticalScrollBar()->value();
    // The bar's value is a page number here, not a pixel offset.
    if (page != PageNumber_) SetPage(page);
    return;
  }
  // paintEvent reads the bar values itself, so a repaint is enough.
  viewport()->update();
}

void TCodePrintPreview::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // The reader keeps the place in a zoomed page.
  ComputeLayout(false);
}

void TCodePrintPreview::wheelEvent(QWheelEvent* event) {
  if (ScaleMode_ != TCodePreviewScale::pscWholePage) {
    QAbstractScrollArea::wheelEvent(event);
    return;
  }
  // One notch, one page.
  WheelDelta_ += event->angleDelta().y();
  // 120 units of angleDelta make one standard notch. Remainders add up across events, so
  // high-resolution wheels step a page only after a full notch. Scrolling away from the user shows
  // the previous page.
  while (WheelDelta_ >= 120) {
    WheelDelta_ -= 120;
    ShowPreviousPage();
  }
  while (WheelDelta_ <= -120) {
    WheelDelta_ += 120;
    ShowNextPage();
  }
  event->accept();
}

void TCodePrintPreview::keyPressEvent(QKeyEvent* event) {
  // Keys with modifiers, and every key in the other modes, go to the base class.
  if (ScaleMode_ == TCodePreviewScale::pscWholePage && event->modifiers() == Qt::NoModifier) {
    switch (event->key()) {
      case Qt::Key_PageDown:
      case Qt::Key_Down:
      case Qt::Key_Space: ShowNextPage(); return;
      case Qt::Key_PageUp:
      case Qt::Key_Up: ShowPreviousPage(); return;
      case Qt::Key_Home: ShowFirstPage(); return;
      case Qt::Key_End: ShowLastPage(); return;
      default: break;
    }
  }
  QAbstractScrollArea::keyPressEvent(event);
}

void TCodePrintPreview::RenderCurrentPage(TCanvas& canvas) {
  if (!CodePrint_ || PageNumber_ < 1 || PageNumber_ > PageCount()) return;
  const TCodePrinterInfo& info = CodePrint_->PrinterInfo();
  // Clips to the printable area in printer pixels, the same space that RenderPage draws in.
  canvas.SetClipRect({0, 0, info.PrintableWidth, info.PrintableHeight});
  CodePrint_->RenderPage(canvas, PageNumber_);
}

void TCodePrintPreview::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  // Only user-scaled mode scrolls horizontally, and whole-page mode never scrolls vertically.
  const int dx = ScaleMode_ == TCodePreviewScale::pscUserScaled ? horizontalScrollBar()->value() : 0;
  const int dy = ScaleMode_ == TCodePreviewScale::pscWholePage ? 0 : verticalScrollBar()->value();
  const QRect page(Layout_.PageLeft - dx, Layout_.PageTop - dy, Layout_.PageWidth,
                   Layout_.PageHeight);
  painter.fillRect(viewport()->rect(), ToQColor(Color_));
  // A shadow of two pixels along the right and the bottom edge.
  const QColor shadow(0x80, 0x80, 0x80);
  // The shadow is offset by 2 pixels so it shows beyond the bottom-right corner only.
  painter.fillRect(QRect(page.right() + 1, page.top() + 2, 2, page.height()), shadow);
  painter.fillRect(QRect(page.left() + 2, page.bottom() + 1, page.width(), 2), shadow);
  painter.fillRect(page, ToQColor(PageBGColor_));
  painter.setPen(Qt::black);
  painter.setBrush(Qt::NoBrush);
  // Shrinking by one keeps the outline inside the page rectangle.
  painter.drawRect(page.adjusted(0, 0, -1, -1));
  if (!CodePrint_ || PageCount() == 0) return;

  // The physical page onto the page rectangle, the origin at the corner of
  // the printable area.
  const TCodePrinterInfo& info = CodePrint_->PrinterInfo();
  // Prevents division by zero in the scale below.
  if (info.PhysicalWidth <= 0 || info.PhysicalHeight <= 0) return;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.translate(page.left(), page.top());
  // A 500-pixel page for 2480 printer pixels scales by about 0.2016.
  painter.scale(double(page.width()) / info.PhysicalWidth, double(page.height()) / info.PhysicalHeight);
  // This translation comes after the scale, so the gutters are in printer pixels and the origin
  // lands on the printable corner.
  painter.translate(info.LeftGutter, info.TopGutter);
  const auto* printer = dynamic_cast<const TQPrinterDevice*>(Device_);
  // The canvas gets the QPrinter only when the device is a Qt printer device; otherwise it gets
  // null.
  TQPainterCanvas canvas(painter, printer ? &printer->Printer() : nullptr);
  RenderCurrentPage(canvas);
}

}  // namespace velmora
