// The per-user registry: one `.reg` text file per root key, read as a snapshot
// and changed in commits that are atomic and merge with other instances.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/RegistryHive.h"
#include "platform/UserFolders.h"

namespace velmora {

// The predefined root keys; each is its own file "<name>.reg".
enum class TRegRoot : std::uint8_t {
  CurrentUser,
  Users,
  ClassesRoot,
  DynData,
  LocalMachine,
  CurrentConfig,
};

// "HKEY_CURRENT_USER" and so on.
const char* RegRootName(TRegRoot root);

// Value types with their registry numbers.
enum TRegDataType : std::uint32_t {
  rdNone = 0,  // no such value
  rdString = 1,
  rdExpandString = 2,
  rdBinary = 3,
  rdInteger = 4,
};

// A failed read or write; the message names the value and is ready to be shown.
class ERegistryException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string RegistryFileName(TRegRoot root);

// Messages about registry files that could not be used (a broken file that was
// put aside, an unreadable one), collected since the last call; each is told once.
std::vector<std::string> TakeRegistryProblems();

// Works on one key of one root at a time. Reads see the file as it was when the
// key was opened plus this object's own changes; the changes go to the file
// together when the key is closed.
class TRegistry {
 public:
  explicit TRegistry(TRegRoot root = TRegRoot::CurrentUser);
  // Commits what is pending; a failure here is lost, so callers close the key.
  ~TRegistry();
  TRegistry(const TRegistry&) = delete;
  TRegistry& operator=(const TRegistry&) = delete;

  TRegRoot RootKey() const { return Root_; }
  // Closes the current key first.
  void SetRootKey(TRegRoot root);

  // Opens a path below the root ("Software\X" or "\Software\X"; "" is the root
  // itself). With canCreate the key and its parents are created when missing.
  bool OpenKey(const std::string& key, bool canCreate);
  bool OpenKeyReadOnly(const std::string& key);
  bool KeyExists(const std::string& key);
  // Writes the pending changes; raises ERegistryException when they could not
  // be written (they are dropped then).
  void CloseKey();
  bool HasCurrentKey() const { return KeyOpen_; }
  const std::string& CurrentPath() const { return Path_; }

  bool ValueExists(const std::string& name) const;
  TRegDataType GetDataType(const std::string& name) const;
  std::vector<std::string> GetValueNames() const;
  std::vector<std::string> GetKeyNames() const;

  // Strings accept REG_SZ and REG_EXPAND_SZ, integers and Booleans REG_DWORD,
  // floats a REG_BINARY of eight bytes. A missing value raises
  // "Konnte Daten für '%s' nicht holen", another type "Ungültiger Datentyp für '%s'".
  std::string ReadString(const std::string& name) const;
  std::int32_t ReadInteger(const std::string& name) const;
  bool ReadBool(const std::string& name) const;
  double ReadFloat(const std::string& name) const;
  std::string ReadBinary(const std::string& name) const;

  // Replace a value of any type. Without an open, writable key they raise
  // "Konnte Daten für '%s' nicht setzen".
  void WriteString(const std::string& name, const std::string& value);
  void WriteExpandString(const std::string& name, const std::string& value);
  void WriteInteger(const std::string& name, std::int32_t value);
  void WriteBool(const std::string& name, bool value);
  void WriteFloat(const std::string& name, double value);
  void WriteBinary(const std::string& name, const std::string& bytes);
  bool DeleteValue(const std::string& name);
  // Removes a key with all its subkeys (relative to the open key unless it
  // begins with a backslash); without an open key the change is written at once.
  bool DeleteKey(const std::string& key);

 private:
  // One change as it is applied to the snapshot and, at commit, to the file.
  struct TChange {
    enum TKind { ckCreateKey, ckSetValue, ckDeleteValue, ckDeleteKey } Kind;
    std::string Path;
    TRegValue Value;  // for ckSetValue; only the name for ckDeleteValue
  };
  void LoadSnapshot();
  void Write(TRegValue value);
  void Commit();
  const TRegValue* FindValue(const std::string& name) const;
  const TRegValue& ValueForRead(const std::string& name) const;

  TRegRoot Root_;
  TRegHive Snapshot_;
  std::vector<TChange> Pending_;
  std::string Path_;
  bool KeyOpen_ = false;
  bool ReadOnly_ = false;
};

}  // namespace velmora
