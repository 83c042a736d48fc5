// File services over POSIX: existence, the read-only attribute, rename, copy,
// delete, and the error that names the file and the reason in German.
#pragma once

#include <stdexcept>
#include <string>

namespace velmora {

// A file could not be opened, created, read or written. The message names
// the file and the reason, ready to be shown to the user.
class EFileError : public std::runtime_error {
 public:
  EFileError(const std::string& message, std::string fileName, int errorCode)
      : std::runtime_error(message), FileName(std::move(fileName)), ErrorCode(errorCode) {}
  std::string FileName;
  int ErrorCode;  // errno, 0 when the reason is not an OS error
};

// The reason of an OS error as a German sentence fragment ("Zugriff verweigert").
std::string DescribeOsError(int errorCode);

// "Die Datei „name“ kann nicht geöffnet werden: reason" and its kin.
[[noreturn]] void RaiseOpenError(const std::string& fileName, int errorCode);
[[noreturn]] void RaiseCreateError(const std::string& fileName, int errorCode);
[[noreturn]] void RaiseReadError(const std::string& fileName, int errorCode);
[[noreturn]] void RaiseWriteError(const std::string& fileName, int errorCode);

bool FileExists(const std::string& name);       // a file, not a folder
bool DirectoryExists(const std::string& name);
// The read-only attribute: the owner has no write permission.
bool IsFileReadOnly(const std::string& name);
// Returns false (with errno set) when the attribute could not be changed.
bool SetFileReadOnly(const std::string& name, bool readOnly);
bool RenameFile(const std::string& oldName, const std::string& newName);
// Copies contents and permissions; fails when the target exists and failIfExists is set.
bool CopyFileTo(const std::string& source, const std::string& target, bool failIfExists);
bool DeleteFile(const std::string& name);
long long FileSize(const std::string& name);  // -1 when unknown
// Modification time in nanoseconds since the epoch; 0 when unknown.
long long FileModificationTime(const std::string& name);

// The file that writing to name must replace: symbolic links are followed,
// also one whose target does not exist yet (writing creates that target), so
// that a link stays a link. name itself when it is no link or the chain
// loops or is too long.
std::string LinkTargetForWriting(const std::string& name);

// A save writes next to its file and renames over it; a process killed on the
// way leaves its temporary file behind. Files in folder whose names are
// prefix followed by six characters, that are older than the save now under
// way and that no living writer holds (a writer keeps a lock on its file),
// are removed. Returns how many went.
int RemoveStaleTemporaryFiles(const std::string& folder, const std::string& prefix, long long olderThanNs);

}  // namespace velmora
