// The journals of the open documents. A tab's unsaved edits reach its
// journal within two seconds of a change, at once when the window loses the
// focus; saving, reloading and closing end the journal, and so does a clean
// exit. At start, the journals a crash left behind are offered back.
// Nothing runs while nothing changes: the timer is started by an edit.
#pragma once

#include <QObject>
#include <QTimer>
#include <map>
#include <memory>
#include <string>

#include "recovery/JournalReader.h"
#include "recovery/JournalWriter.h"

class QWidget;

namespace velmora {

class TDialogService;
class TVMultiEdit;
class TVMultiEditTab;

class TDocumentJournals : public QObject {
 public:
  static constexpr int kWriteDelayMs = 2000;

  TDocumentJournals(TVMultiEdit& tabs, QWidget& window, TDialogService& dialogs, std::string folder);
  // Every journal goes: the program ends as it should.
  ~TDocumentJournals() override;

  // Decrypted text stays off the disk: the tab's journal ends, and none is
  // kept until its text starts afresh (saved, reloaded, a new document).
  void Suspend(TVMultiEditTab& tab);
  // Writes every waiting edit now.
  void FlushAll();
  // Asks once about the journals no running instance owns: "Ja" opens them,
  // "Nein" discards them after a second question, "Später" keeps them.
  void OfferRecovery();

  TJournalWriter* WriterOf(TVMultiEditTab& tab) const;
  bool WritePlanned() const { return Timer_.isActive(); }

 private:
  void TextReset(TVMultiEditTab& tab, bool closing);
  void Attach(TVMultiEditTab& tab, bool fromLoadedFile);
  void PlanWrite(int delayMs);
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Opens one recovered document; null when it could not be.
  TVMultiEditTab* Open(const TJournalContent& journal, std::string& notes);

  TVMultiEdit& Tabs_;
  QWidget& Window_;
  TDialogService& Dialogs_;
  std::string Folder_;
  QTimer Timer_;
  std::map<TVMultiEditTab*, std::unique_ptr<TJournalWriter>> Writers_;
};

}  // namespace velmora
