#include "app/DiskChangePrompt.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <exception>

#include "platform/DialogService.h"
#include "platform/Files.h"
#include "workspace/VMultiEdit.h"

namespace velmora {

std::string DiskChangeQuestion(const std::string& name, bool modified) {
  std::string text = "„" + name + "“ wurde von einem anderen Programm geändert. Neu laden?";
  if (modified) text += "\r\nAchtung: Ihre Änderungen in Velmora gehen dabei verloren!";
  return text;
}

TDiskChangePrompt::TDiskChangePrompt(TVMultiEdit& edit, TDialogService& dialogs, QWidget& window)
    : QObject(&window), Edit_(edit), Dialogs_(dialogs), Window_(window) {}

void TDiskChangePrompt::Schedule() {
  TVMultiEditTab* tab = Edit_.ActiveTab();
  if (Queued_ || Asking_ || !tab || !Edit_.DiskWatch().QuestionDue(*tab)) return;
  Queued_ = true;
  // Posted: a modal question must not run inside the file event or the
  // update pass that noticed it.
  QMetaObject::invokeMethod(this, [this] { Ask(); }, Qt::QueuedConnection);
}

void TDiskChangePrompt::Ask() {
  Queued_ = false;
  if (Asking_ || !Window_.isActiveWindow() || QApplication::activeModalWidget() ||
      QApplication::activePopupWidget())
    return;
  if (CanAsk && !CanAsk()) return;
  QPointer<TVMultiEditTab> tab = Edit_.ActiveTab();
  TDocumentFileWatcher& watch = Edit_.DiskWatch();
  if (!tab || !watch.QuestionDue(*tab)) return;
  // Changes that come while the question is open belong to it.
  watch.Asking(*tab);
  Asking_ = true;
  const TModalResult answer = Dialogs_.MessageDlg(DiskChangeQuestion(tab->Caption(), tab->Modified()),
                                                  TMsgDlgType::mtConfirmation, mbYes | mbNo);
  Asking_ = false;
  if (!tab) return;
  if (answer != TModalResult::mrYes) {
    watch.Declined(*tab);
    tab->UpdateCaption();
    return;
  }
  try {
    // A file deleted meanwhile leaves the text, and its changes, alone.
    if (FileExists(tab->FileName())) {
      tab->Reload();
      tab->SetModified(false);
      tab->UpdateCaption();
    }
  } catch (const std::exception& e) {
    // Unreadable now (permissions, a folder in its place): the text stays.
    Dialogs_.MessageDlg(e.what(), TMsgDlgType::mtError, mbOK);
  }
  if (OnReloaded) OnReloaded(*tab);
}

}  // namespace velmora
