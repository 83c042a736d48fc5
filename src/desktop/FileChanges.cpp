/*
 * Records, for one command, the bytes each file had before its first change and the folders its
 * writes created, so Rollback can undo the command. Write and Remove both call Remember before
 * touching a file, and Put goes through one of them.
 */
#include "desktop/FileChanges.h"

#include "platform/SmallFiles.h"

namespace velmora {

std::optional<std::string> TFileChanges::Read(const std::string& name) const {
  std::string text;
  if (!ReadFileIfExists(name, text)) return std::nullopt;
  return text;
}

void TFileChanges::Remember(const std::string& name) {
  // Only the first call for a name records anything, so the bytes kept are those from before the
  // command's first change to that file.
  for (const TOriginal& original : Originals_)
    if (original.Name == name) return;
  Originals_.push_back({name, Read(name)});
}

void TFileChanges::Write(const std::string& name, const std::string& text) {
  // Equal bytes leave no record and make no folder.
  if (Read(name) == text) return;
  Remember(name);
  // Noted before writing: a write that fails may have made some of them.
  for (const std::string& folder : MissingFoldersOf(name)) MadeFolders_.push_back(folder);
  ReplaceFileContents(name, text);
}

void TFileChanges::Put(const std::string& name, const std::optional<std::string>& text) {
  if (text)
    Write(name, *text);
  else
    Remove(name);
}

void TFileChanges::Remove(const std::string& name) {
  if (!Read(name)) return;
  Remember(name);
  RemoveFileIfExists(name);
}

void TFileChanges::Rollback() noexcept {
  for (auto it = Originals_.rbegin(); it != Originals_.rend(); ++it) {
    try {
      if (it->Text)
        ReplaceFileContents(it->Name, *it->Text);
      else
        RemoveFileIfExists(it->Name);
    } catch (...) {
    }
  }
  Originals_.clear();
  // The folders are listed parents first, so walking the list backwards reaches children before
  // their parents.
  for (auto it = MadeFolders_.rbegin(); it != MadeFolders_.rend(); ++it) RemoveEmptyFolder(*it);
  MadeFolders_.clear();
}

bool TFileChanges::ChangedIn(const std::string& folder) const {
  // The name must go on with '/' right after the folder: "/a/bc/x" is not in "/a/b".
  for (const TOriginal& original : Originals_)
    if (original.Name.size() > folder.size() && original.Name.compare(0, folder.size(), folder) == 0 &&
        original.Name[folder.size()] == '/')
      return true;
  return false;
}

}  // namespace velmora
