// What the program changed in the desktop's files and folders, kept between
// runs: switching everything off replays nothing on the bytes a file had
// before, so exactly those bytes (and no folder the program made) are left.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmora {

// One change to a file, replayed on the bytes it had before the first one.
struct TFileEdit {
  std::string Kind;   // kEditPut, kEditRemove, kEditBlock, kEditEntry
  std::string Group;  // association lists: the group
  std::string Key;    // association lists: the MIME type; user.js: the program
  bool operator==(const TFileEdit&) const = default;
};

inline constexpr const char* kEditPut = "put";        // the entry first in the type's list
inline constexpr const char* kEditRemove = "remove";  // the entry out of the type's list
inline constexpr const char* kEditBlock = "block";    // the source-editor block in user.js
inline constexpr const char* kEditEntry = "entry";    // the whole file is the program's

struct TFileMemory {
  std::string Name;
  std::optional<std::string> Original;  // nothing: there was no file
  std::optional<std::string> Written;   // what the program left there last
  std::vector<TFileEdit> Edits;
};

class TChangeMemory {
 public:
  // Lines it cannot read are skipped: a lost record only costs the exact way back.
  static TChangeMemory FromText(const std::string& text);
  std::string Text() const;
  bool Empty() const { return Files.empty() && Folders.empty(); }

  // The file's record while it still holds what the program left there;
  // a record of a file changed since is forgotten.
  TFileMemory* Find(const std::string& name, const std::optional<std::string>& now);
  // The record, begun with the bytes now when there is none.
  TFileMemory& For(const std::string& name, const std::optional<std::string>& now);
  void Forget(const std::string& name);

  std::vector<TFileMemory> Files;
  std::vector<std::string> Folders;  // made by the program, parents first
};

}  // namespace velmora
