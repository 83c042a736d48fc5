/*
 * POSIX helpers for whole small files and their folders. Reads go through one descriptor in 16 KiB
 * chunks. ReplaceFileContents writes a temporary file beside the target, sets its mode, syncs it
 * and renames it over the target. ForceDirectories and MissingFoldersOf both walk upward with
 * ParentOf; the first makes the folders and the second only lists them.
 */
#include "platform/SmallFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Files.h"

namespace velmora {

namespace {

// Examples: "a.txt" gives ".", "/etc" gives "/", and "a/b/c" gives "a/b". "/" gives itself, which
// ends the upward walks.
std::string ParentOf(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : name.substr(0, slash);
}

// write may take fewer bytes than asked, so this loops. On failure errno is left for the caller.
bool WriteAll(int fd, const std::string& text) {
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= std::size_t(n);
  }
  return true;
}

}  // namespace

// stat follows links, so this is the target's stamp. A missing file gives Exists false and zeros,
// so two missing files compare equal.
TFileStamp StampOf(const std::string& name) {
  struct stat st;
  if (::stat(name.c_str(), &st) != 0) return {};
  return {true, st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec, static_cast<long long>(st.st_size),
          static_cast<unsigned long long>(st.st_ino)};
}

bool ReadFileIfExists(const std::string& name, std::string& text) {
  text.clear();
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return false;
    RaiseOpenError(name, errno);
  }
  struct stat st;
  // Opening a folder read-only succeeds, so it is caught here by its mode.
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    RaiseOpenError(name, EISDIR);
  }
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      // Saved before close, which may overwrite errno.
      const int error = errno;
      ::close(fd);
      RaiseReadError(name, error);
    }
    text.append(buffer, std::size_t(n));
  }
  ::close(fd);
  return true;
}

void ReplaceFileContents(const std::string& name, const std::string& text) {
  const std::string path = LinkTargetForWriting(name);
  ForceDirectories(ParentOf(path));
  struct stat st;
  const bool exists = ::stat(path.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) RaiseWriteError(name, EISDIR);
  // The file sits beside the target, so the rename stays on one file system and replaces the
  // target in one step. mkstemp fills in the six X.
  std::string temp = path + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) RaiseWriteError(name, errno);
  bool ok = WriteAll(fd, text);
  // An existing file's permission bits are kept, including setuid, setgid and sticky; otherwise
  // the new file gets 0644.
  ok = ok && ::fchmod(fd, exists ? (st.st_mode & 07777) : 0644) == 0;
  ok = ok && ::fsync(fd) == 0;
  int error = ok ? 0 : errno;
  ::close(fd);
  // Renamed only when writing, mode and sync all worked. On any failure the temporary file is
  // removed and the target keeps its old bytes.
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    RaiseWriteError(name, error);
  }
}

void RemoveFileIfExists(const std::string& name) {
  if (::unlink(name.c_str()) == 0 || errno == ENOENT) return;
  const int error = errno;
  throw EFileError("Die Datei „" + name + "“ kann nicht gelöscht werden: " + DescribeOsError(error) + ".", name,
                   error);
}

void ForceDirectories(const std::string& folder) {
  if (folder.empty() || DirectoryExists(folder)) return;
  const std::string parent = ParentOf(folder);
  if (parent != folder) ForceDirectories(parent);
  // EEXIST is tolerated for a folder that appeared meanwhile. A plain file of that name also gives
  // EEXIST, and the check below reports it as ENOTDIR.
  if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) RaiseCreateError(folder, errno);
  if (!DirectoryExists(folder)) RaiseCreateError(folder, ENOTDIR);
}

// Example: for "/a/b/c.txt" with only "/a" present, "/a/b" is missing and the walk stops at "/a",
// giving ["/a/b"]. Inserting at the front puts the shallowest folder first.
std::vector<std::string> MissingFoldersOf(const std::string& name) {
  std::vector<std::string> missing;
  for (std::string folder = ParentOf(name); !folder.empty() && !DirectoryExists(folder);) {
    missing.insert(missing.begin(), folder);
    const std::string parent = ParentOf(folder);
    if (parent == folder) break;
    folder = parent;
  }
  return missing;
}

bool RemoveEmptyFolder(const std::string& folder) { return ::rmdir(folder.c_str()) == 0; }

}  // namespace velmora
