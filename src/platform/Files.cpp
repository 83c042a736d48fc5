#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace velmora {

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

bool FileExists(const std::string& name) {
  struct stat st;
  return ::stat(name.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const std::string& name) {
  struct stat st;
  return ::stat(name.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsFileReadOnly(const std::string& name) {
  struct stat st;
  if (::stat(name.c_str(), &st) != 0) return false;
  return (st.st_mode & S_IWUSR) == 0;
}

bool SetFileReadOnly(const std::string& name, bool readOnly) {
  struct stat st;
  if (::stat(name.c_str(), &st) != 0) return false;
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
  if (::fstat(in, &st) != 0 || S_ISDIR(st.st_mode)) {
    int err = S_ISDIR(st.st_mode) ? EISDIR : errno;
    ::close(in);
    errno = err;
    return false;
  }
  int flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | (failIfExists ? O_EXCL : 0);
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

}  // namespace velmora
