// The dialog service with real Qt dialogs, parented to the main window.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/DialogService.h"

namespace velmora {

class TQtDialogService : public TDialogService {
 public:
  explicit TQtDialogService(QWidget* parent = nullptr) : Parent_(parent) {}
  void SetParent(QWidget* parent) { Parent_ = parent; }

  TModalResult MessageDlg(const std::string& text, TMsgDlgType type,
                          TMsgDlgButtons buttons) override;
  std::optional<std::string> InputQuery(const std::string& caption, const std::string& prompt,
                                        const std::string& preset) override;
  std::optional<TFileDialogResult> OpenDialog(const TFileDialogOptions& options) override;
  std::optional<TFileDialogResult> SaveDialog(const TFileDialogOptions& options) override;
  std::optional<TCanvasFont> FontDialog(const TCanvasFont& current) override;
  using TDialogService::ColorDialog;
  std::optional<TColor> ColorDialog(TColor current, std::string& customColors) override;
  // On the program's one printer (ProgramPrinter).
  std::optional<TPrintSettings> PrintDialog(const TPrintDialogOptions& options) override;
  bool PrinterSetupDialog() override;

 private:
  QPointer<QWidget> Parent_;
};

// "Text files|*.txt|All|*" to Qt's "Text files (*.txt);;All (*)".
QStringList ToQtFilters(const std::string& filter);

}  // namespace velmora
