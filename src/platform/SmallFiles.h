// Small files of other programs (desktop entries, MIME associations, browser
// preferences): read whole, replaced atomically, watched by their stamp.
#pragma once

#include <string>
#include <vector>

namespace velmora {

// What tells a changed file from an unchanged one without reading it.
struct TFileStamp {
  bool Exists = false;
  long long ModifiedNs = 0;
  long long Size = 0;
  unsigned long long Inode = 0;
  bool operator==(const TFileStamp&) const = default;
};
TFileStamp StampOf(const std::string& name);

// The file's bytes into text; false when it does not exist (nor its folder). Any other
// failure raises EFileError naming the file and the reason.
bool ReadFileIfExists(const std::string& name, std::string& text);

// Writes text beside the file and renames it over the file, so readers see
// the old or the new bytes, never a mix. A link stays a link (its target is
// replaced), the mode of an existing file is kept, a new one gets 0644, and
// missing folders are made. Raises EFileError; the file is then unchanged.
void ReplaceFileContents(const std::string& name, const std::string& text);

// Deletes the file (a link itself, not its target); a missing one is fine.
// Raises EFileError.
void RemoveFileIfExists(const std::string& name);

// Makes the folder and its missing parents. Raises EFileError.
void ForceDirectories(const std::string& folder);

// The folders ForceDirectories would make for the file's folder, deepest last.
std::vector<std::string> MissingFoldersOf(const std::string& name);

// Deletes the folder when it is empty; false when it is not (or is missing).
bool RemoveEmptyFolder(const std::string& folder);

}  // namespace velmora
