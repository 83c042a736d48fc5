// The question whether to reload a document another program changed: asked
// for the active tab while the window has the focus, never inside a file
// event or over another dialog.
#pragma once

#include <QObject>
#include <functional>
#include <string>

namespace velmora {

class TDialogService;
class TVMultiEdit;
class TVMultiEditTab;

// "„name“ wurde von einem anderen Programm geändert. Neu laden?", for a
// modified document with the warning that its changes would be lost.
std::string DiskChangeQuestion(const std::string& name, bool modified);

class TDiskChangePrompt : public QObject {
 public:
  TDiskChangePrompt(TVMultiEdit& edit, TDialogService& dialogs, QWidget& window);

  // Asks soon when the active tab's question is due and the window may ask.
  void Schedule();

  // The window is free for a question (no load, print job or preview under way).
  std::function<bool()> CanAsk;
  // A document was read again.
  std::function<void(TVMultiEditTab& tab)> OnReloaded;

 private:
  void Ask();

  TVMultiEdit& Edit_;
  TDialogService& Dialogs_;
  QWidget& Window_;
  bool Queued_ = false;
  bool Asking_ = false;
};

}  // namespace velmora
