// The per-user registry: one `.reg` text file per root key, read as a snapshot
// and changed in commits that are atomic and merge with other instances.
#include "platform/Registry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>

#include "platform/Files.h"

namespace velmora {

namespace {

std::mutex ProblemsMutex;
std::vector<std::string> Problems;
std::set<std::string> ToldProblems;

void ReportProblem(const std::string& message) {
  std::lock_guard<std::mutex> guard(ProblemsMutex);
  // An unreadable file is met at every opening; say so once.
  if (ToldProblems.insert(message).second) Problems.push_back(message);
}

std::string Quoted(const std::string& path) { return "„" + path + "“"; }

[[noreturn]] void RaiseReadFailed(const std::string& name) {
  throw ERegistryException("Konnte Daten für '" + name + "' nicht holen");
}
[[noreturn]] void RaiseWriteFailed(const std::string& name) {
  throw ERegistryException("Konnte Daten für '" + name + "' nicht setzen");
}
[[noreturn]] void RaiseBadType(const std::string& name) {
  throw ERegistryException("Ungültiger Datentyp für '" + name + "'");
}

bool EnsureFolder(const std::string& folder, int& error) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  error = ec.value();
  return !ec;
}

// The whole file; false with errno in `error` when it could not be read.
bool ReadWholeFile(const std::string& path, std::string& text, int& error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return false;
  }
  text.clear();
  char buf[65536];
  while (true) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errno;
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    text.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return true;
}

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Serialises the writers of one root across processes and threads; flock
// belongs to the open file, so two objects of one process exclude each other too.
class TRegFileLock {
 public:
  explicit TRegFileLock(TRegRoot root) {
    std::string folder = SettingsFolder();
    int error = 0;
    if (!EnsureFolder(folder, error)) {
      Error_ = error;
      return;
    }
    std::string path = folder + "/" + RegRootName(root) + ".lock";
    Fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (Fd_ < 0) {
      Error_ = errno;
      return;
    }
    while (::flock(Fd_, LOCK_EX) != 0) {
      if (errno != EINTR) {
        Error_ = errno;
        ::close(Fd_);
        Fd_ = -1;
        return;
      }
    }
  }
  ~TRegFileLock() {
    if (Fd_ >= 0) ::close(Fd_);  // closing releases the lock
  }
  TRegFileLock(const TRegFileLock&) = delete;
  TRegFileLock& operator=(const TRegFileLock&) = delete;

  bool Held() const { return Fd_ >= 0; }
  int Error() const { return Error_; }

 private:
  int Fd_ = -1;
  int Error_ = 0;
};

// A free name beside the broken file; an older broken file is never replaced.
std::string AsideName(const std::string& path) {
  std::string name = path + ".defekt";
  for (int n = 2; std::filesystem::exists(name); ++n) name = path + ".defekt-" + std::to_string(n);
  return name;
}

// Fills the hive from the root's file. A broken file is put aside (under the
// lock) and reported, and the hive starts empty. Returns false when the file
// is there but could not be read or put aside: it must not be overwritten.
bool LoadHive(TRegRoot root, TRegHive& hive, bool locked) {
  const std::string path = RegistryFileName(root);
  std::string text;
  int error = 0;
  hive = TRegHive(RegRootName(root));
  if (!ReadWholeFile(path, text, error)) {
    if (error == ENOENT || error == ENOTDIR) return true;  // no file yet
    ReportProblem("Die Einstellungsdatei " + Quoted(path) + " kann nicht gelesen werden: " +
                  DescribeOsError(error) + ". Velmora arbeitet mit den Standardeinstellungen.");
    return false;
  }
  try {
    hive.FromText(text);
    return true;
  } catch (const ERegistryFormatError& e) {
    if (!locked) {
      // Another instance may be replacing the file right now; decide under the lock.
      TRegFileLock lock(root);
      if (!lock.Held()) return false;
      return LoadHive(root, hive, true);
    }
    std::string aside = AsideName(path);
    std::string what = "Die Einstellungsdatei " + Quoted(path) + " ist beschädigt (Zeile " +
                       std::to_string(e.Line) + ": " + e.what() + ")";
    if (::rename(path.c_str(), aside.c_str()) != 0) {
      ReportProblem(what + " und kann nicht beiseitegelegt werden: " + DescribeOsError(errno) +
                    ". Velmora arbeitet mit den Standardeinstellungen und überschreibt sie nicht.");
      return false;
    }
    ReportProblem(what + ". Sie wurde als " + Quoted(aside) +
                  " beiseitegelegt; Velmora beginnt mit den Standardeinstellungen.");
    return true;
  }
}

// Writes the hive next to the file and renames it over the file.
bool SaveHive(TRegRoot root, const TRegHive& hive, int& error) {
  // A settings file that is a link (into a folder of dotfiles, say) stays
  // one: its target is replaced (or made), not the link.
  const std::string path = LinkTargetForWriting(RegistryFileName(root));
  struct stat st;
  // The rename would replace a file the user made read-only; it stays as it is.
  if (::stat(path.c_str(), &st) == 0 && ((st.st_mode & S_IWUSR) == 0 || ::access(path.c_str(), W_OK) != 0)) {
    error = (st.st_mode & S_IWUSR) == 0 ? EACCES : errno;
    return false;
  }
  std::string temp = path + ".XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    error = errno;
    return false;
  }
  bool ok = WriteAll(fd, hive.ToText());
  if (ok && ::stat(path.c_str(), &st) == 0) ::fchmod(fd, st.st_mode & 07777);  // keep the user's mode
  ok = ok && ::fsync(fd) == 0;
  if (!ok) error = errno;
  ::close(fd);
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    error = errno;
    ok = false;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  int dir = ::open(path.substr(0, path.rfind('/') + 1).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);  // the rename itself must survive a crash
    ::close(dir);
  }
  return true;
}

bool HasControlChar(const std::string& s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) < 0x20) return true;
  return false;
}

}  // namespace

const char* RegRootName(TRegRoot root) {
  switch (root) {
    case TRegRoot::CurrentUser: return "HKEY_CURRENT_USER";
    case TRegRoot::Users: return "HKEY_USERS";
    case TRegRoot::ClassesRoot: return "HKEY_CLASSES_ROOT";
    case TRegRoot::DynData: return "HKEY_DYN_DATA";
    case TRegRoot::LocalMachine: return "HKEY_LOCAL_MACHINE";
    case TRegRoot::CurrentConfig: return "HKEY_CURRENT_CONFIG";
  }
  return "HKEY_CURRENT_USER";
}

std::string RegistryFileName(TRegRoot root) {
  return SettingsFolder() + "/" + RegRootName(root) + ".reg";
}

std::vector<std::string> TakeRegistryProblems() {
  std::lock_guard<std::mutex> guard(ProblemsMutex);
  std::vector<std::string> out;
  out.swap(Problems);
  return out;
}

TRegistry::TRegistry(TRegRoot root) : Root_(root), Snapshot_(RegRootName(root)) {}

TRegistry::~TRegistry() {
  try {
    CloseKey();
  } catch (...) {
  }
}

void TRegistry::SetRootKey(TRegRoot root) {
  CloseKey();
  Root_ = root;
  Snapshot_ = TRegHive(RegRootName(root));
}

void TRegistry::LoadSnapshot() {
  // Pending changes would be lost; they are committed before any reload.
  if (Pending_.empty()) LoadHive(Root_, Snapshot_, false);
}

bool TRegistry::OpenKey(const std::string& key, bool canCreate) {
  // A relative path goes on from the open key, as it always did.
  std::string path = (!key.empty() && key[0] == '\\') || !KeyOpen_ ? key : Path_ + "\\" + key;
  path = TRegHive::NormalizePath(path);
  CloseKey();
  LoadSnapshot();
  // The root itself always exists.
  if (!path.empty() && !Snapshot_.KeyExists(path)) {
    if (!canCreate || HasControlChar(path)) return false;
    Snapshot_.CreateKey(path);
    Pending_.push_back({TChange::ckCreateKey, path, {}});
  }
  Path_ = path;
  KeyOpen_ = true;
  ReadOnly_ = false;
  return true;
}

bool TRegistry::OpenKeyReadOnly(const std::string& key) {
  bool ok = OpenKey(key, false);
  ReadOnly_ = ok;
  return ok;
}

bool TRegistry::KeyExists(const std::string& key) {
  std::string path = (!key.empty() && key[0] == '\\') || !KeyOpen_ ? key : Path_ + "\\" + key;
  if (!KeyOpen_) LoadSnapshot();
  return Snapshot_.KeyExists(path);
}

void TRegistry::CloseKey() {
  KeyOpen_ = false;
  ReadOnly_ = false;
  Path_.clear();
  if (!Pending_.empty()) Commit();
}

void TRegistry::Commit() {
  std::vector<TChange> changes;
  changes.swap(Pending_);
  std::string name = changes.front().Path;
  for (const TChange& c : changes) {
    if (c.Kind == TChange::ckSetValue || c.Kind == TChange::ckDeleteValue) {
      name = c.Value.Name;
      break;
    }
  }
  // Keys without values carry nothing that could be lost: a folder where
  // nothing can be written (read-only home, full disk) makes no error of
  // them, only of values that were to be kept.
  const bool keysOnly = std::all_of(changes.begin(), changes.end(),
                                    [](const TChange& c) { return c.Kind == TChange::ckCreateKey; });
  const std::string file = RegistryFileName(Root_);
  TRegFileLock lock(Root_);
  if (!lock.Held()) {
    if (keysOnly) return;
    ReportProblem("Die Einstellungsdatei " + Quoted(file) + " kann nicht gesperrt werden: " +
                  DescribeOsError(lock.Error()) + ".");
    RaiseWriteFailed(name);
  }
  // Start from what is on disk now, so the changes of another instance stay.
  TRegHive fresh(RegRootName(Root_));
  if (!LoadHive(Root_, fresh, true)) {
    if (keysOnly) return;
    RaiseWriteFailed(name);
  }
  for (TChange& c : changes) {
    switch (c.Kind) {
      case TChange::ckCreateKey: fresh.CreateKey(c.Path); break;
      case TChange::ckSetValue: TRegHive::SetValue(fresh.CreateKey(c.Path), std::move(c.Value)); break;
      case TChange::ckDeleteValue:
        if (TRegKeyData* k = fresh.FindKey(c.Path)) TRegHive::DeleteValue(*k, c.Value.Name);
        break;
      case TChange::ckDeleteKey: fresh.DeleteKey(c.Path); break;
    }
  }
  int error = 0;
  if (!SaveHive(Root_, fresh, error)) {
    if (keysOnly) return;
    ReportProblem("Die Einstellungsdatei " + Quoted(file) + " kann nicht geschrieben werden: " +
                  DescribeOsError(error) + ".");
    RaiseWriteFailed(name);
  }
  Snapshot_ = std::move(fresh);
}

const TRegValue* TRegistry::FindValue(const std::string& name) const {
  if (!KeyOpen_) return nullptr;
  const TRegKeyData* key = Snapshot_.FindKey(Path_);
  return key ? TRegHive::FindValue(*key, name) : nullptr;
}

const TRegValue& TRegistry::ValueForRead(const std::string& name) const {
  const TRegValue* v = FindValue(name);
  if (!v) RaiseReadFailed(name);
  return *v;
}

bool TRegistry::ValueExists(const std::string& name) const { return FindValue(name) != nullptr; }

TRegDataType TRegistry::GetDataType(const std::string& name) const {
  const TRegValue* v = FindValue(name);
  return v ? static_cast<TRegDataType>(v->Type) : rdNone;
}

std::vector<std::string> TRegistry::GetValueNames() const {
  std::vector<std::string> names;
  if (const TRegKeyData* key = KeyOpen_ ? Snapshot_.FindKey(Path_) : nullptr)
    for (const TRegValue& v : key->Values) names.push_back(v.Name);
  return names;
}

std::vector<std::string> TRegistry::GetKeyNames() const {
  return KeyOpen_ ? Snapshot_.SubKeyNames(Path_) : std::vector<std::string>();
}

std::string TRegistry::ReadString(const std::string& name) const {
  const TRegValue& v = ValueForRead(name);
  if (v.Type != rdString && v.Type != rdExpandString) RaiseBadType(name);
  return v.Data;
}

std::int32_t TRegistry::ReadInteger(const std::string& name) const {
  const TRegValue& v = ValueForRead(name);
  if (v.Type != rdInteger) RaiseBadType(name);
  if (v.Data.size() != 4) RaiseReadFailed(name);
  std::uint32_t d = 0;
  for (int k = 3; k >= 0; --k) d = (d << 8) | static_cast<unsigned char>(v.Data[k]);
  return static_cast<std::int32_t>(d);
}

bool TRegistry::ReadBool(const std::string& name) const { return ReadInteger(name) != 0; }

double TRegistry::ReadFloat(const std::string& name) const {
  const TRegValue& v = ValueForRead(name);
  if (v.Type != rdBinary || v.Data.size() != sizeof(double)) RaiseBadType(name);
  double d = 0;
  std::memcpy(&d, v.Data.data(), sizeof d);
  return d;
}

std::string TRegistry::ReadBinary(const std::string& name) const {
  const TRegValue& v = ValueForRead(name);
  if (v.Type != rdBinary) RaiseBadType(name);
  return v.Data;
}

void TRegistry::Write(TRegValue value) {
  // A name with a line break could not be written back as one line.
  if (!KeyOpen_ || ReadOnly_ || HasControlChar(value.Name)) RaiseWriteFailed(value.Name);
  TRegHive::SetValue(Snapshot_.CreateKey(Path_), value);
  Pending_.push_back({TChange::ckSetValue, Path_, std::move(value)});
}

void TRegistry::WriteString(const std::string& name, const std::string& value) {
  Write({name, rdString, value});
}

void TRegistry::WriteExpandString(const std::string& name, const std::string& value) {
  Write({name, rdExpandString, value});
}

void TRegistry::WriteInteger(const std::string& name, std::int32_t value) {
  std::string data;
  auto d = static_cast<std::uint32_t>(value);
  for (int k = 0; k < 4; ++k) data += static_cast<char>((d >> (8 * k)) & 0xFF);
  Write({name, rdInteger, data});
}

void TRegistry::WriteBool(const std::string& name, bool value) { WriteInteger(name, value ? 1 : 0); }

void TRegistry::WriteFloat(const std::string& name, double value) {
  std::string data(sizeof value, '\0');
  std::memcpy(data.data(), &value, sizeof value);
  Write({name, rdBinary, data});
}

void TRegistry::WriteBinary(const std::string& name, const std::string& bytes) {
  Write({name, rdBinary, bytes});
}

bool TRegistry::DeleteValue(const std::string& name) {
  if (!KeyOpen_ || ReadOnly_) return false;
  TRegKeyData* key = Snapshot_.FindKey(Path_);
  if (!key || !TRegHive::DeleteValue(*key, name)) return false;
  Pending_.push_back({TChange::ckDeleteValue, Path_, {name, rdNone, {}}});
  return true;
}

bool TRegistry::DeleteKey(const std::string& key) {
  std::string path = (!key.empty() && key[0] == '\\') || !KeyOpen_ ? key : Path_ + "\\" + key;
  path = TRegHive::NormalizePath(path);
  if (!KeyOpen_) LoadSnapshot();
  if (ReadOnly_ || !Snapshot_.DeleteKey(path)) return false;
  Pending_.push_back({TChange::ckDeleteKey, path, {}});
  if (!KeyOpen_) Commit();
  return true;
}

}  // namespace velmora
