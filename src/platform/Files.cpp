/*
 * Wraps POSIX file calls: existence and permission queries, copying, renaming, deleting, sizes and
 * time stamps, resolving symbolic links before writing, and removing leftover temporary files.
 * Failures come back as false, -1 or 0 with errno set, or, through the Raise functions, as an
 * EFileError with a German message built from DescribeOsError.
 */
#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace velmora {

// German text for the common errno values; 0 gets a generic text, and any other code gets the C
// library's own.
std::string DescribeOsError(int errorCode) {
  switch (errorCode) {
    case ENOENT: return "Die Datei oder der Ordner existiert nicht";
    case EACCES:
    case EPERM: return "Zugriff verweigert";
    case EISDIR: return "Es handelt sich um einen Ordner";
    case ENOTDIR: return "Ein Teil des Pfades ist kein Ordner";
    case ENOSPC: return "Nicht genügend Speicherplatz auf dem Datenträger";
    case EDQUOT: return "Das Speicherkontingent ist erschöpft";
    case EROFS: return "Das Dateisystem ist schreibgeschützt";
    case ENAMETOOLONG: return "Der Dateiname ist zu lang";
    case EMFILE:
    case ENFILE: return "Zu viele geöffnete Dateien";
    case EIO: return "Ein-/Ausgabefehler";
    case EFBIG: return "Die Datei ist zu groß";
    case ENOMEM: return "Nicht genügend Arbeitsspeicher";
    case EBUSY:
    case ETXTBSY: return "Die Datei wird von einem anderen Prozess verwendet";
    case EEXIST: return "Die Datei existiert bereits";
    case 0: return "Unbekannter Fehler";
    default: return std::strerror(errorCode);
  }
}

namespace {
// verb is the German past participle that ends the sentence; "geöffnet" gives "Die Datei „x“ kann
// nicht geöffnet werden: …".
[[noreturn]] void Raise(const char* verb, const std::string& fileName, int errorCode) {
  throw EFileError("Die Datei „" + fileName + "“ kann nicht " + verb + " werden: " +
                       DescribeOsError(errorCode) + ".",
                   fileName, errorCode);
}
}  // namespace

void RaiseOpenError(const std::string& f, int e) { Raise("geöffnet", f, e); }
void RaiseCreateError(const std::string& f, int e) { Raise("erstellt", f, e); }
void RaiseReadError(const std::string& f, int e) { Raise("gelesen", f, e); }
void RaiseWriteError(const std::string& f, int e) { Raise("geschrieben", f, e); }

// stat follows symbolic links, so a link to a file counts as a file, and a directory never does.
bool FileExists(const std::string& name) {
  struct stat st;
  return ::stat(name.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const std::string& name) {
  struct stat st;
  return ::stat(name.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Only the owner's write bit decides; a file that cannot be examined counts as writable.
bool IsFileReadOnly(const std::string& name) {
  struct stat st;
  if (::stat(name.c_str(), &st) != 0) return false;
  return (st.st_mode & S_IWUSR) == 0;
}

bool SetFileReadOnly(const std::string& name, bool readOnly) {
  struct stat st;
  if (::stat(name.c_str(), &st) != 0) return false;
  // 07777 keeps the set-id and sticky bits and drops the file-type bits, which chmod does not
  // take.
  mode_t mode = st.st_mode & 07777;
  // Write permission goes for everyone; coming back it is the owner's only,
  // plus the group's and others' where they may read.
  if (readOnly)
    mode &= ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH);
  else
    mode |= S_IWUSR;
  return ::chmod(name.c_str(), mode) == 0;
}

bool RenameFile(const std::string& oldName, const std::string& newName) {
  return ::rename(oldName.c_str(), newName.c_str()) == 0;
}

bool CopyFileTo(const std::string& source, const std::string& target, bool failIfExists) {
  int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  struct stat st;
  // A directory can be opened read-only, so it is rejected here and reported with errno EISDIR.
  if (::fstat(in, &st) != 0 || S_ISDIR(st.st_mode)) {
    int err = S_ISDIR(st.st_mode) ? EISDIR : errno;
    ::close(in);
    errno = err;
    return false;
  }
  int flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | (failIfExists ? O_EXCL : 0);
  // The copy gets the source's permission bits, further limited by the umask. With failIfExists,
  // an existing target makes open fail, and that file is left alone.
  int out = ::open(target.c_str(), flags, st.st_mode & 0777);
  if (out < 0) {
    int err = errno;
    ::close(in);
    errno = err;
    return false;
  }
  char buffer[1 << 16];
  bool ok = true;
  for (;;) {
    ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    // write may take fewer bytes than asked, so it is called again until all n bytes are out.
    for (ssize_t done = 0; done < n;) {
      ssize_t w = ::write(out, buffer + done, n - done);
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) {
        ok = false;
        break;
      }
      done += w;
    }
    if (!ok) break;
  }
  // errno is saved before close can change it. A failed copy removes the partial target, and the
  // caller still sees the first cause.
  int err = errno;
  ::close(in);
  if (::close(out) != 0) ok = false;
  if (!ok) {
    ::unlink(target.c_str());
    errno = err;
  }
  return ok;
}

bool DeleteFile(const std::string& name) { return ::unlink(name.c_str()) == 0; }

long long FileSize(const std::string& name) {
  struct stat st;
  return ::stat(name.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

long long FileModificationTime(const std::string& name) {
  struct stat st;
  if (::stat(name.c_str(), &st) != 0) return 0;
  return static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
}

// Follows a chain of symbolic links, so writing replaces the final file rather than the link. A
// relative target is read against the link's folder, so "dir/link" pointing to "t" gives "dir/t".
// A readlink failure, a truncated target or a chain that is too long gives back name unchanged.
std::string LinkTargetForWriting(const std::string& name) {
  std::string path = name;
  // As many hops as the kernel allows before it calls the chain a loop.
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    // Some links report size 0; 256 bytes are read then, and the one spare byte shows whether the
    // target was truncated.
    std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) return name;
    target.resize(static_cast<std::size_t>(n));
    if (target[0] != '/') {
      const std::size_t slash = path.rfind('/');
      if (slash != std::string::npos) target = path.substr(0, slash + 1) + target;
    }
    path = target;
  }
  return name;
}

int RemoveStaleTemporaryFiles(const std::string& folder, const std::string& prefix, long long olderThanNs) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return 0;
  int removed = 0;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string leaf = entry->d_name;
    // Only names of exactly the prefix plus six characters are looked at.
    if (leaf.size() != prefix.size() + 6 || leaf.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string path = folder + "/" + leaf;
    // O_NOFOLLOW keeps links from being opened, and O_NONBLOCK keeps a FIFO from stalling the
    // open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;
    struct stat st;
    // Only regular files of this user whose modification time, in nanoseconds, lies before
    // olderThanNs are candidates.
    const bool candidate = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
                           st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec < olderThanNs;
    // A writer that still lives holds its lock; the lock of a killed one is gone.
    if (candidate && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(path.c_str()) == 0) ++removed;
    ::close(fd);
  }
  ::closedir(dir);
  return removed;
}

}  // namespace velmora
