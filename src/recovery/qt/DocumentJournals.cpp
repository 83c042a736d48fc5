/*
 * Connects journals to the editor's tabs and brings them back after a crash. Each tab has its own
 * TJournalWriter, keyed by the tab's address. A writer's OnPending plans a write through one
 * single-shot timer; FlushAll flushes every writer and re-arms the timer for the earliest owed
 * synchronisation. A window losing focus while a write is planned flushes at once. OnTextReset
 * gives a tab a fresh journal, or drops it when the tab closes, and OfferRecovery rebuilds tabs
 * from orphaned journals, each getting its own journal before the old file is removed.
 */
#include "recovery/qt/DocumentJournals.h"

#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <ctime>

#include "editor/LineBlock.h"
#include "platform/DialogService.h"
#include "platform/Files.h"
#include "recovery/RecoveryFolder.h"
#include "workspace/VMultiEdit.h"

namespace velmora {

namespace {

// Seconds since the epoch in local time, as day.month.year hours:minutes.
std::string FormatChangeTime(std::int64_t ns) {
  const std::time_t t = std::time_t(ns / 1000000000);
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%d.%m.%Y %H:%M", &local);
  return text;
}

// A path wins over a title, and an empty title becomes "Unbenannt". The folder part is kept apart,
// "/" for a file at the root: "/tmp/a.txt" gives "a.txt (/tmp)". A name without a slash keeps
// "neues Dokument".
std::string DescribeJournal(const TJournalIdentity& id, std::int64_t changedNs) {
  std::string name = id.Path.empty() ? (id.Title.empty() ? std::string("Unbenannt") : id.Title) : id.Path;
  std::string folder = "neues Dokument";
  if (const auto slash = name.find_last_of('/'); slash != std::string::npos) {
    folder = slash == 0 ? std::string("/") : name.substr(0, slash);
    name.erase(0, slash + 1);
  }
  return name + " (" + folder + "), zuletzt geändert " + FormatChangeTime(changedNs);
}

}  // namespace

TDocumentJournals::TDocumentJournals(TVMultiEdit& tabs, QWidget& window, TDialogService& dialogs,
                                     std::string folder)
    : Tabs_(tabs), Window_(window), Dialogs_(dialogs), Folder_(std::move(folder)) {
  Timer_.setSingleShot(true);
  QObject::connect(&Timer_, &QTimer::timeout, this, [this] { FlushAll(); });
  Tabs_.OnTextReset = [this](TVMultiEditTab& tab, bool closing) { TextReset(tab, closing); };
  // Tabs open already: an unmodified file is the base of its edits; any
  // other text is journaled whole at its first write.
  for (int i = 0; i < Tabs_.TabCount(); ++i) {
    TVMultiEditTab& tab = *Tabs_.Tab(i);
    Attach(tab, !tab.FileName().empty() && !tab.Editor().Modified());
  }
  Window_.installEventFilter(this);
}

// The filter and the callback go first. Clearing Writers_ then destroys each writer, which removes
// its journal.
TDocumentJournals::~TDocumentJournals() {
  Window_.removeEventFilter(this);
  Tabs_.OnTextReset = nullptr;
  Writers_.clear();
}

void TDocumentJournals::Attach(TVMultiEditTab& tab, bool fromLoadedFile) {
  TCodeStringList& lines = tab.Editor().Lines();
  Writers_.erase(&tab);  // ends the old journal before the new one observes the lines
  TJournalIdentity identity = fromLoadedFile ? IdentifyLoadedFile(tab.FileName(), lines.GetCount())
                                             : IdentifyNewDocument(tab.Caption());
  // The tab's file name replaces the path even for a new-document identity, so the journal of a
  // modified file still names that file.
  identity.Path = tab.FileName();
  auto writer = std::make_unique<TJournalWriter>(lines, Folder_, std::move(identity));
  // A writer reports its first change after a write, and that plans the next write.
  writer->OnPending = [this] { PlanWrite(kWriteDelayMs); };
  Writers_[&tab] = std::move(writer);
}

// A closing tab's writer is destroyed, which removes its journal. Otherwise any tab with a file
// name starts a journal on that file as its base.
void TDocumentJournals::TextReset(TVMultiEditTab& tab, bool closing) {
  if (closing) {
    Writers_.erase(&tab);
    return;
  }
  Attach(tab, !tab.FileName().empty());
}

// Destroying the writer removes its journal; this tab's edits go unjournaled until Attach runs
// again.
void TDocumentJournals::Suspend(TVMultiEditTab& tab) { Writers_.erase(&tab); }

TJournalWriter* TDocumentJournals::WriterOf(TVMultiEditTab& tab) const {
  const auto it = Writers_.find(&tab);
  return it == Writers_.end() ? nullptr : it->second.get();
}

// The timer only moves earlier: with 300 ms left, a delay of 1000 ms keeps 300, while a stopped
// timer simply starts.
void TDocumentJournals::PlanWrite(int delayMs) {
  if (!Timer_.isActive() || Timer_.remainingTime() > delayMs) Timer_.start(delayMs);
}

void TDocumentJournals::FlushAll() {
  Timer_.stop();
  int syncDue = -1;
  for (auto& [tab, writer] : Writers_) {
    if (!writer->Flush() && !writer->Error().empty())
      std::fprintf(stderr, "Velmora: Journal für \"%s\" nicht schreibbar: %s\n", tab->Caption().c_str(),
                   writer->Error().c_str());
    const int due = writer->SyncDueInMs();
    // The earliest synchronisation still owed among all writers decides when the timer runs again.
    if (due >= 0 && (syncDue < 0 || due < syncDue)) syncDue = due;
  }
  // A synchronisation held back by the once-a-second rule still happens.
  if (syncDue >= 0) PlanWrite(syncDue);
}

bool TDocumentJournals::eventFilter(QObject* watched, QEvent* event) {
  // Only a planned write triggers the flush; the event always passes on.
  if (watched == &Window_ && event->type() == QEvent::WindowDeactivate && Timer_.isActive()) FlushAll();
  return QObject::eventFilter(watched, event);
}

// First tries the file as base: an open, unmodified tab of that file is reloaded, otherwise a tab
// for the file is added. Whenever that tab cannot be used, the text is rebuilt by RecoverDocument
// and opened in a new untitled tab.
TVMultiEditTab* TDocumentJournals::Open(const TJournalContent& journal, std::string& notes) {
  const TJournalIdentity& id = journal.Identity;
  int caretLine = 0;
  TVMultiEditTab* tab = nullptr;
  bool complete = journal.Complete;
  if (BaseFileUnchanged(id)) {
    // Applied only to the file's text as just read, never to other edits.
    try {
      tab = Tabs_.FindTabByFileName(id.Path);
      if (tab && !tab->Editor().Modified() && tab->FileName() == id.Path)
        tab->Reload();
      else
        tab = Tabs_.AddTab(id.Path);
    } catch (const std::exception&) {
      tab = nullptr;
    }
    // A tab that ends up modified, or has no lines, is not used as the base; the text is rebuilt
    // untitled instead.
    if (tab && (tab->Editor().Modified() || !tab->Lines())) tab = nullptr;
    if (tab && !ApplyJournalEdits(journal, *tab->Lines(), caretLine)) complete = false;
  }
  if (!tab) {
    // Rebuilt in a list of its own, then handed over: encoding and break facts first, then every
    // line in one block that replaces the new tab's lines.
    TCodeStringList text;
    const TRecoveryResult result = RecoverDocument(journal, text);
    if (!result.Ok) return nullptr;
    complete = complete && result.Complete;
    caretLine = result.CaretLine;
    tab = Tabs_.AddTab(std::string());
    if (!tab || !tab->Lines()) return nullptr;
    TCodeStringList& lines = *tab->Lines();
    lines.SetEncoding(text.Encoding());
    lines.SetLineBreakStyle(text.LineBreakStyle());
    lines.SetFinalLineBreak(text.HasFinalLineBreak());
    TLineBlock block;
    for (int i = 0; i < text.GetCount(); ++i) block.Append(text.LineView(i), text.LineBreakOf(i));
    lines.SwapLines(0, lines.GetCount(), block);
    tab->Title = RecoveredTitle(id);
    if (result.Base == TRecoveryBase::FileChanged)
      notes.append("\"").append(tab->Title).append(
          "\": Die Datei wurde inzwischen verändert; der Text wurde als neues Dokument geöffnet.\r\n");
  }
  if (!complete)
    notes.append("\"").append(tab->Caption()).append(
        "\": Das Journal war unvollständig; wiederhergestellt wurde, was es bis zur ersten beschädigten "
        "Stelle enthielt.\r\n");
  // The recovered text counts as unsaved.
  tab->SetModified(true);
  tab->UpdateCaption();
  TCodeMemo& editor = tab->Editor();
  const TCodePoint caret{1, std::min(caretLine, std::max(0, editor.Lines().GetCount() - 1)) + 1};
  editor.PlaceCaretAndSelection(caret, caret, caret);
  editor.EnsureCaretVisible();
  Tabs_.SetActiveTab(tab);
  return tab;
}

void TDocumentJournals::OfferRecovery() {
  // `orphans` holds every lock until this function returns, and `found` points into it. Journals
  // not removed are released then and stay for a later start.
  std::vector<TOrphanJournal> orphans = FindOrphanJournals(Folder_);
  std::vector<std::pair<TOrphanJournal*, TJournalContent>> found;
  std::string list;
  for (TOrphanJournal& orphan : orphans) {
    TJournalContent content = ReadJournal(orphan.FileName());
    if (!content.Readable) {
      // Cut off before it held anything: nothing to bring back.
      orphan.Remove();
      continue;
    }
    list += "\r\n" + DescribeJournal(content.Identity, orphan.ChangedNs());
    found.emplace_back(&orphan, std::move(content));
  }
  if (found.empty()) return;
  const TModalResult answer = Dialogs_.MessageDlg(
      "Velmora wurde nicht ordnungsgemäß beendet. Folgende Dokumente enthalten ungesicherte "
      "Änderungen:\r\n" + list + "\r\n\r\nWiederherstellen?",
      TMsgDlgType::mtConfirmation, mbYes | mbNo | mbLater);
  if (answer == TModalResult::mrYes) {
    std::string notes;
    for (auto& [orphan, content] : found) {
      TVMultiEditTab* tab = Open(content, notes);
      if (!tab) {
        notes += "Ein Dokument konnte nicht wiederhergestellt werden; sein Journal bleibt erhalten.\r\n";
        continue;
      }
      // The recovered text is in a journal of its own before the old one goes;
      // when that cannot be written, the old one stays for the next start.
      FlushAll();
      const TJournalWriter* writer = WriterOf(*tab);
      // The old journal is removed only when the new tab's writer has made its file and reports no
      // error.
      if (writer && !writer->FileName().empty() && writer->Error().empty()) orphan->Remove();
    }
    // The empty untitled tab of a plain start makes way for what came back.
    if (Tabs_.TabCount() > 1) {
      TVMultiEditTab* first = Tabs_.Tab(0);
      // Closes the first tab only when it has no file, no title and no changes, and holds at most
      // one line and two characters of text; the active tab is restored afterwards.
      if (first->FileName().empty() && first->Title.empty() && !first->Modified() &&
          first->Editor().Lines().GetCount() <= 1 && first->Editor().Lines().TextLength() <= 2) {
        TVMultiEditTab* active = Tabs_.ActiveTab();
        Tabs_.CloseTab(first);
        Tabs_.SetActiveTab(active);
      }
    }
    if (!notes.empty()) Dialogs_.MessageDlg(notes, TMsgDlgType::mtWarning, mbOK);
  } else if (answer == TModalResult::mrNo) {
    // A second confirmation guards the deletion; refusing it keeps every journal.
    if (Dialogs_.MessageDlg("Die ungesicherten Änderungen werden endgültig verworfen. Fortfahren?",
                            TMsgDlgType::mtConfirmation, mbYes | mbNo) == TModalResult::mrYes)
      for (auto& [orphan, content] : found) orphan->Remove();
  }
  // "Später", or the window closed: the journals stay for the next start.
}

}  // namespace velmora
