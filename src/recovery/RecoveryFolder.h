// Where journals live: $VELMORA_HOME/wiederherstellung when VELMORA_HOME is
// set (so separate homes keep separate journals), else
// $XDG_STATE_HOME/velmora/wiederherstellung (default ~/.local/state/...).
// The folder is the user's alone (0700), every journal too (0600).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

std::string RecoveryFolder();
// Makes the folder (and its parents) when missing and narrows it to 0700.
bool EnsureRecoveryFolder(const std::string& folder, std::string* error);

// A journal no running instance owns: its lock could be taken, and is held
// by this object until it is released or destroyed.
class TOrphanJournal {
 public:
  TOrphanJournal(std::string fileName, int fd, std::int64_t changedNs)
      : FileName_(std::move(fileName)), Fd_(fd), ChangedNs_(changedNs) {}
  TOrphanJournal(TOrphanJournal&& other) noexcept;
  TOrphanJournal& operator=(TOrphanJournal&& other) noexcept;
  ~TOrphanJournal();

  const std::string& FileName() const { return FileName_; }
  // When the journal was last written: the time of the last change.
  std::int64_t ChangedNs() const { return ChangedNs_; }
  // Deletes the journal (its lock still held) and lets it go.
  void Remove();
  // Lets the journal go, keeping it for a later start.
  void Release();

 private:
  std::string FileName_;
  int Fd_ = -1;
  std::int64_t ChangedNs_ = 0;
};

// The journals in the folder that no running instance owns, oldest first.
std::vector<TOrphanJournal> FindOrphanJournals(const std::string& folder);

}  // namespace velmora
