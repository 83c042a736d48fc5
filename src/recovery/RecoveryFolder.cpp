/*
 * Locates the recovery folder, creates it with access for its owner only, and finds journals left
 * behind by instances that no longer run. A journal counts as orphaned when this process can take
 * the exclusive flock that a TJournalWriter holds on its own journal while open. TOrphanJournal
 * keeps that descriptor, and so the lock, until Remove, Release, destruction or a move hands it
 * on. While one process holds the lock, another's attempt fails and skips that journal.
 */
#include "recovery/RecoveryFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "platform/Files.h"
#include "platform/UserFolders.h"
#include "recovery/JournalFormat.h"

namespace velmora {

// VELMORA_HOME wins when set and non-empty. XDG_STATE_HOME is used only when it is an absolute
// path, otherwise the home folder's .local/state.
std::string RecoveryFolder() {
  const char* home = std::getenv("VELMORA_HOME");
  if (home && *home) return std::string(home) + "/wiederherstellung";
  const char* state = std::getenv("XDG_STATE_HOME");
  const std::string base = state && state[0] == '/' ? std::string(state) : HomeFolder() + "/.local/state";
  return base + "/velmora/wiederherstellung";
}

// Starting the search at 1 skips the root slash. "/a/b/c" makes "/a" and "/a/b", whose failures
// are ignored, then "/a/b/c" itself, whose outcome the checks below report.
bool EnsureRecoveryFolder(const std::string& folder, std::string* error) {
  // Parents as the user's umask gives them; the folder itself 0700.
  for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
       slash = folder.find('/', slash + 1))
    ::mkdir(folder.substr(0, slash).c_str(), 0755);
  // An existing entry is accepted here; stat then has to show that it is a directory.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    if (error) *error = DescribeOsError(errno);
    return false;
  }
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    if (error) *error = DescribeOsError(errno ? errno : ENOTDIR);
    return false;
  }
  // chmod runs only when the permission bits differ from 0700.
  if ((st.st_mode & 0777) != 0700 && ::chmod(folder.c_str(), 0700) != 0) {
    if (error) *error = DescribeOsError(errno);
    return false;
  }
  return true;
}

// The source's descriptor becomes -1, so only one object ever closes it and drops the lock.
TOrphanJournal::TOrphanJournal(TOrphanJournal&& other) noexcept
    : FileName_(std::move(other.FileName_)), Fd_(other.Fd_), ChangedNs_(other.ChangedNs_) {
  other.Fd_ = -1;
}

// The lock this object held is dropped before it takes over the other's.
TOrphanJournal& TOrphanJournal::operator=(TOrphanJournal&& other) noexcept {
  if (this != &other) {
    Release();
    FileName_ = std::move(other.FileName_);
    Fd_ = other.Fd_;
    ChangedNs_ = other.ChangedNs_;
    other.Fd_ = -1;
  }
  return *this;
}

TOrphanJournal::~TOrphanJournal() { Release(); }

// The name is unlinked before close, so the lock is still held while the file goes. An object
// already released does nothing.
void TOrphanJournal::Remove() {
  if (Fd_ < 0) return;
  ::unlink(FileName_.c_str());
  Release();
}

void TOrphanJournal::Release() {
  if (Fd_ >= 0) ::close(Fd_);
  Fd_ = -1;
}

// A name must end in the journal suffix and be longer than it. O_NOFOLLOW refuses symbolic links.
// Descriptors of accepted journals stay open, holding their locks, inside the returned objects.
std::vector<TOrphanJournal> FindOrphanJournals(const std::string& folder) {
  std::vector<TOrphanJournal> found;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return found;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() <= kJournalSuffix.size() ||
        name.compare(name.size() - kJournalSuffix.size(), std::string::npos, kJournalSuffix) != 0)
      continue;
    const std::string path = folder + "/" + name;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) continue;
    struct stat st {};
    // Only the user's own regular files; a lock that is held means its
    // owner still runs.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid() ||
        ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd);
      continue;
    }
    // The modification time in nanoseconds, the key of the oldest-first sort below.
    found.emplace_back(path, fd, std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec);
  }
  ::closedir(dir);
  std::sort(found.begin(), found.end(), [](const TOrphanJournal& a, const TOrphanJournal& b) {
    return a.ChangedNs() < b.ChangedNs();
  });
  return found;
}

}  // namespace velmora
