// A temporary folder for one test, removed with everything in it afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace velmora::test {

class TTempDir {
 public:
  TTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-test-XXXXXX").string();
    // mkdtemp replaces the X's in pattern's own buffer and creates a folder that only the owner
    // can use.
    Path_ = ::mkdtemp(pattern.data());
  }
  ~TTempDir() {
    std::error_code ec;
    // Write-protected files inside must not keep the folder alive.
    std::filesystem::permissions(Path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    // The error_code overloads keep the destructor from throwing; a failed removal is ignored.
    std::filesystem::remove_all(Path_, ec);
  }
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;

  const std::string& Path() const { return Path_; }
  std::string File(const std::string& name) const { return Path_ + "/" + name; }

  std::string Write(const std::string& name, const std::string& bytes) const {
    std::string path = File(name);
    // The stream is a temporary, closed at the end of this statement, so the file is complete when
    // Write returns. An existing file is overwritten.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that is missing or cannot be opened reads as an empty string, which the registry
    // tests use as "no file yet".
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  std::string Path_;
};

}  // namespace velmora::test
