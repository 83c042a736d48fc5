/*
 * Keeps one entry per tracked tab in Entries_, holding the tab's file, that file's folder and two
 * stamps, and hands the file and folder of every entry that has a file to one TFileWatch. A change
 * event on a watched path, or a call to CheckAll, runs Check on the entries concerned. Check
 * compares the stamp on disk with the stamp that was read to set the state, and decides whether a
 * reload question is due. The caller reports back through Asking, Declined and, after a reload or
 * save, Track. SyncWatch runs after each of these updates so the watched paths follow the entries.
 */
#include "workspace/DocumentFileWatcher.h"

#include <vector>

#include "platform/qt/QtFileWatch.h"
#include "workspace/VMultiEditTab.h"

namespace velmora {

namespace {

// Only '/' separates the parts: "/a/b.txt" gives "/a", "/b.txt" gives "/", and a name without a
// slash gives an empty folder.
std::string FolderOf(const std::string& file) {
  const std::size_t slash = file.rfind('/');
  if (slash == std::string::npos) return std::string();
  return slash == 0 ? std::string("/") : file.substr(0, slash);
}

}  // namespace

TDocumentFileWatcher::TDocumentFileWatcher() : Watch_(std::make_unique<TFileWatch>()) {
  Watch_->OnChange = [this](const std::string& path) { PathChanged(path); };
  // Clock_ supplies the milliseconds that Check compares with BurstGapMs.
  Clock_.start();
}

TDocumentFileWatcher::~TDocumentFileWatcher() = default;

void TDocumentFileWatcher::Track(TVMultiEditTab& tab) {
  // operator[] creates an empty entry for a tab that was not tracked before.
  TEntry& entry = Entries_[&tab];
  const std::string& file = tab.FileName();
  // A new file name replaces the whole entry, burst state included. With the same name,
  // AskedInBurst and LastChangeMs are kept.
  if (entry.File != file) {
    entry = TEntry();
    entry.File = file;
    entry.Folder = FolderOf(file);
  }
  // A file that goes on changing after a reload is still the same burst of
  // changes: its question was asked.
  entry.Read = entry.Seen = file.empty() ? TFileStamp() : StampOf(file);
  entry.State = TDiskState::dsCurrent;
  entry.Due = false;
  SyncWatch();
}

void TDocumentFileWatcher::Forget(TVMultiEditTab& tab) {
  if (Entries_.erase(&tab) > 0) SyncWatch();
}

TDiskState TDocumentFileWatcher::State(const TVMultiEditTab& tab) const {
  auto it = Entries_.find(const_cast<TVMultiEditTab*>(&tab));
  return it == Entries_.end() ? TDiskState::dsCurrent : it->second.State;
}

bool TDocumentFileWatcher::QuestionDue(const TVMultiEditTab& tab) const {
  auto it = Entries_.find(const_cast<TVMultiEditTab*>(&tab));
  return it != Entries_.end() && it->second.Due;
}

void TDocumentFileWatcher::Asking(TVMultiEditTab& tab) {
  auto it = Entries_.find(&tab);
  if (it == Entries_.end()) return;
  it->second.Due = false;
  it->second.AskedInBurst = true;
}

void TDocumentFileWatcher::Declined(TVMultiEditTab& tab) {
  auto it = Entries_.find(&tab);
  if (it == Entries_.end()) return;
  TEntry& entry = it->second;
  entry.Due = false;
  // Only Seen moves to the stamp now on disk while Read stays as it was. The state therefore
  // remains dsChanged, and a new question comes only when the stamp differs from this one.
  if (!entry.File.empty()) entry.Seen = StampOf(entry.File);
}

void TDocumentFileWatcher::CheckAll() {
  for (auto& [tab, entry] : Entries_) Check(*tab, entry);
  SyncWatch();
}

void TDocumentFileWatcher::PathChanged(const std::string& path) {
  // Listeners may close tabs: the tabs to look at are taken first.
  std::vector<TVMultiEditTab*> tabs;
  for (auto& [tab, entry] : Entries_)
    if (!entry.File.empty() && (entry.File == path || entry.Folder == path)) tabs.push_back(tab);
  for (TVMultiEditTab* tab : tabs) {
    // A listener called from an earlier Check may already have removed this tab, so each tab is
    // looked up again.
    auto it = Entries_.find(tab);
    if (it != Entries_.end()) Check(*tab, it->second);
  }
  // A file replaced or removed has dropped out of the watch.
  SyncWatch();
}

void TDocumentFileWatcher::Check(TVMultiEditTab& tab, TEntry& entry) {
  if (entry.File.empty()) return;
  const TFileStamp now = StampOf(entry.File);
  TDiskState state = TDiskState::dsChanged;
  // A file that was absent when read and is still absent counts as current, not as missing.
  if (now == entry.Read || (!now.Exists && !entry.Read.Exists))
    state = TDiskState::dsCurrent;
  else if (!now.Exists)
    state = TDiskState::dsMissing;
  bool due = entry.Due;
  // Only a stamp not seen before counts as a change; any other event leaves the due flag as it
  // was.
  if (now != entry.Seen) {
    entry.Seen = now;
    const long long ms = Clock_.elapsed();
    // With BurstGapMs at 5000, changes at 0 and 3000 ms fall in one burst, so once Asking has run
    // the second change is not due. A change at 9000 ms is 6000 ms after the last one, so it
    // starts a new burst.
    if (entry.LastChangeMs < 0 || ms - entry.LastChangeMs >= BurstGapMs) entry.AskedInBurst = false;
    entry.LastChangeMs = ms;
    // A file that is gone has nothing to reload; the tab shows it, and
    // saving writes it again.
    due = state == TDiskState::dsChanged && !entry.AskedInBurst;
  }
  if (state == TDiskState::dsCurrent) due = false;
  // OnChange fires only when the state or the due flag actually changes.
  if (state == entry.State && due == entry.Due) return;
  entry.State = state;
  entry.Due = due;
  if (OnChange) OnChange(tab);
}

// Entries without a file add nothing; each of the others adds both its file and its folder.
void TDocumentFileWatcher::SyncWatch() {
  std::vector<std::string> paths;
  for (const auto& [tab, entry] : Entries_) {
    if (entry.File.empty()) continue;
    paths.push_back(entry.File);
    paths.push_back(entry.Folder);
  }
  Watch_->SetPaths(paths);
}

}  // namespace velmora
