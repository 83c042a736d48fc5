// The files one command changes, with the way back: a command that fails
// half way puts every file it wrote back as it was, and takes away the
// folders it made.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmora {

class TFileChanges {
 public:
  // The file's bytes now; nothing when it does not exist. Raises EFileError.
  std::optional<std::string> Read(const std::string& name) const;
  // Replaces the file atomically (not when the bytes are the same).
  void Write(const std::string& name, const std::string& text);
  void Remove(const std::string& name);
  // Writes the text, or removes the file for nothing.
  void Put(const std::string& name, const std::optional<std::string>& text);
  // Puts every changed file back, newest change first; failures are ignored,
  // as the command's own error is the one to report.
  void Rollback() noexcept;
  // Whether a file in the folder was changed.
  bool ChangedIn(const std::string& folder) const;
  // The folders made for the files written, parents first.
  const std::vector<std::string>& MadeFolders() const { return MadeFolders_; }

 private:
  void Remember(const std::string& name);
  struct TOriginal {
    std::string Name;
    std::optional<std::string> Text;
  };
  std::vector<TOriginal> Originals_;
  std::vector<std::string> MadeFolders_;
};

}  // namespace velmora
