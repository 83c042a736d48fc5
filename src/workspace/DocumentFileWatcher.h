// Watches the file of every open document, and its folder (a save by
// another program often writes a new file and renames it over the old
// one), and tells when a file no longer is what the document was read from.
#pragma once

#include <QElapsedTimer>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/SmallFiles.h"

namespace velmora {

class TFileWatch;
class TVMultiEditTab;

enum class TDiskState {
  dsCurrent,  // the file is as it was read or written (or there is none)
  dsChanged,  // another program wrote it since
  dsMissing,  // it was deleted or moved away
};

class TDocumentFileWatcher {
 public:
  TDocumentFileWatcher();
  ~TDocumentFileWatcher();

  // The tab's text now stands for its file as it is on disk: just read,
  // written or renamed, or the tab has no file.
  void Track(TVMultiEditTab& tab);
  void Forget(TVMultiEditTab& tab);

  TDiskState State(const TVMultiEditTab& tab) const;
  // A change waits for the question whether to reload.
  bool QuestionDue(const TVMultiEditTab& tab) const;
  // The question is being asked: changes from now on belong to it.
  void Asking(TVMultiEditTab& tab);
  // "Nein": the text stays, and the question comes again after the next change.
  void Declined(TVMultiEditTab& tab);

  // Changes less than this apart are one change (a log being written asks
  // once, not at every line).
  int BurstGapMs = 5000;

  // A tab's state or its due question changed. One listener.
  std::function<void(TVMultiEditTab& tab)> OnChange;

  // Looks at the files now, as a change event would (after a command that
  // may have missed one).
  void CheckAll();

 private:
  struct TEntry {
    std::string File;
    std::string Folder;
    // The file as the text stands for it, and as the user last saw it
    // (declining a reload moves only the latter).
    TFileStamp Read;
    TFileStamp Seen;
    TDiskState State = TDiskState::dsCurrent;
    bool Due = false;
    bool AskedInBurst = false;
    long long LastChangeMs = -1;
  };

  void PathChanged(const std::string& path);
  void Check(TVMultiEditTab& tab, TEntry& entry);
  void SyncWatch();

  std::unique_ptr<TFileWatch> Watch_;
  std::map<TVMultiEditTab*, TEntry> Entries_;
  QElapsedTimer Clock_;
};

}  // namespace velmora
