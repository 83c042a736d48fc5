// The print preview page of the main window: opening and closing it, its
// page and zoom commands, and the page setup.
#include <QAction>
#include <QApplication>
#include <QStackedWidget>

#include "app/MainF.h"
#include "platform/qt/QPrinterJob.h"
#include "print/CodePrint.h"
#include "print/qt/CodePrintPreview.h"
#include "print/qt/PageSetupF.h"
#include "workspace/VMultiEdit.h"

namespace velmora {

namespace {

// Commands that neither change nor switch documents: the only ones left
// while the preview shows, so the pages shown are always those of the text.
bool RunsBesidePreview(const QAction* action) {
  static const char* const kKept[] = {"AcPrintPreview", "AcPrint", "AcPrintAll", "AcPrinterSetup",
                                      "AcExit", "AcInfo"};
  if (action->property("Category").toString() == QLatin1String("PrintPreview")) return true;
  const QString name = action->objectName();
  for (const char* kept : kKept)
    if (name == QLatin1String(kept)) return true;
  return false;
}

// The printer, and the print system behind it, is set up when first
// needed: most sessions never print, and every start would pay for it.
TPrintDevice& PreviewDeviceOf(std::unique_ptr<TPrintDevice>& device, TCodePrintPreview& preview) {
  if (!device) {
    device = std::make_unique<TQPrinterDevice>(ProgramPrinter());
    preview.SetPrintDevice(device.get());
  }
  return *device;
}

}  // namespace

void TFrmMain::CreatePrintPreview() {
  PrintPreview_->SetCodePrint(CodePrint_.get());
  PrintPreview_->OnPreviewPage = [this](TCodePrintPreview&, int page) { PreviewPageChange(page); };
  for (const char* name : {"AcZoomPage", "AcZoomFitPage", "AcZoom10", "AcZoom25", "AcZoom50",
                           "AcZoom75", "AcZoom100"})
    Action(name)->setCheckable(true);
}

TCodePrintPreview& TFrmMain::PrintPreview() const { return *PrintPreview_; }



bool TFrmMain::PrintPreviewShown() const { return Notebook_->currentIndex() == 1; }

std::map<std::string, std::function<void()>> TFrmMain::PrintPreviewHandlers() {
  std::map<std::string, std::function<void()>> handlers = {
      {"AcPrintPreview", [this] { AcPrintPreviewExecute(); }},
      {"AcFirstPage", [this] { PrintPreview_->ShowFirstPage(); }},
      {"AcPrevPage", [this] { PrintPreview_->ShowPreviousPage(); }},
      {"AcNextPage", [this] { PrintPreview_->ShowNextPage(); }},
      {"AcLastPage", [this] { PrintPreview_->ShowLastPage(); }},
      {"AcPageSetup", [this] { AcPageSetupExecute(); }},
  };
  for (const char* name : {"AcZoom", "AcZoomPage", "AcZoomFitPage", "AcZoom10", "AcZoom25",
                           "AcZoom50", "AcZoom75", "AcZoom100"})
    handlers[name] = [this, name] { AcZoomExecute(Action(name)->property("Tag").toInt()); };
  return handlers;
}

void TFrmMain::AcPrintPreviewExecute() {
  if (PrintPreviewShown()) {
    ClosePrintPreview();
    return;
  }
  TVMultiEditTab* tab = ActiveTab();
  if (!tab) return;
  // What the commands were before: they come back when the preview goes.
  PreviewActionStates_.clear();
  for (QAction* action : Actions_)
    if (!RunsBesidePreview(action)) PreviewActionStates_.emplace_back(action, action->isEnabled());
  PreviewDeviceOf(PreviewDevice_, *PrintPreview_);
  Notebook_->setCurrentIndex(1);
  RefreshPrintPreview();
  PrintPreview_->ShowFirstPage();
  PrintPreview_->setFocus(Qt::OtherFocusReason);
  ShowApplicationHint(Hint_);
}

void TFrmMain::RefreshPrintPreview() {
  TVMultiEditTab* tab = ActiveTab();
  if (!tab) return;
  // Laying out a long text takes a moment.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  struct TRestore {
    ~TRestore() { QApplication::restoreOverrideCursor(); }
  } restore;
  PreparePrinting(*tab);
  PrintPreview_->RefreshPreview();
}

void TFrmMain::ClosePrintPreview() {
  if (!PrintPreviewShown()) return;
  Notebook_->setCurrentIndex(0);
  for (const auto& [action, enabled] : PreviewActionStates_) action->setEnabled(enabled);
  PreviewActionStates_.clear();
  // The engine reads the text in place: it lets go of it while it may change.
  CodePrint_->SetLines(nullptr);
  CodePrint_->SetHighlighter(nullptr);
  ShowApplicationHint(Hint_);
  UpdateActions();
  FocusActiveEditor();
}

void TFrmMain::AcPageSetupExecute() {
  TCodePrint& print = *CodePrint_;
  const bool lineNumbers = print.LineNumbers;
  {
    TFrmPageSetup form(Dialogs_, &PreviewDeviceOf(PreviewDevice_, *PrintPreview_), this);
    form.LoadFromPrint(print);
    if (Dialogs_.ShowModalForm(form) != TModalResult::mrOk || !form.StoreToPrint(print)) return;
  }
  // Otherwise the next preview or print would take the view's choice again.
  if (print.LineNumbers != lineNumbers) PageSetupLineNumbers_ = print.LineNumbers;
  if (PrintPreviewShown()) RefreshPrintPreview();
}

void TFrmMain::AcZoomExecute(int tag) {
  if (tag == -2)
    PrintPreview_->SetScaleMode(TCodePreviewScale::pscPageWidth);
  else if (tag == -1)
    PrintPreview_->SetScaleMode(TCodePreviewScale::pscWholePage);
  else
    PrintPreview_->SetScalePercent(-tag);
}

void TFrmMain::PrintPreviewUpdate() {
  const bool shown = PrintPreviewShown();
  QAction* preview = Action("AcPrintPreview");
  preview->setCheckable(true);
  preview->setChecked(shown);
  preview->setEnabled(shown || (ActiveTab() && !PrintBusy_));
  for (const char* name : {"AcFirstPage", "AcPrevPage", "AcNextPage", "AcLastPage", "AcZoom",
                           "AcPageSetup", "AcZoomPage", "AcZoomFitPage", "AcZoom10", "AcZoom25", "AcZoom50",
                           "AcZoom75", "AcZoom100"})
    Action(name)->setEnabled(shown);
  const TCodePreviewScale mode = PrintPreview_->ScaleMode();
  const int percent = PrintPreview_->ScalePercent();
  Action("AcZoomPage")->setChecked(mode == TCodePreviewScale::pscWholePage);
  Action("AcZoomFitPage")->setChecked(mode == TCodePreviewScale::pscPageWidth);
  for (int p : {10, 25, 50, 75, 100})
    Action("AcZoom" + std::to_string(p))
        ->setChecked(mode == TCodePreviewScale::pscUserScaled && percent == p);
  if (!shown) return;
  for (QAction* action : Actions_)
    if (!RunsBesidePreview(action)) action->setEnabled(false);
}

}  // namespace velmora
