// A temporary home with its own base folders, and running a tool of the
// desktop on it.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "support/TempDir.h"

namespace velmora::test {

// Sets environment variables for one test and puts the old values back.
class TEnvironment {
 public:
  // Puts back every variable recorded by Set, removing those that did not exist before; runs when
  // the owning test object goes away.
  ~TEnvironment() {
    for (const auto& [name, value] : Saved_) {
      if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
      else
        ::unsetenv(name.c_str());
    }
  }
  void Set(const std::string& name, const std::optional<std::string>& value) {
    // Only the first Set of a name records the old value, so setting a name twice still restores
    // the value from before the test.
    if (!Saved_.count(name)) {
      const char* old = std::getenv(name.c_str());
      Saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value)
      ::setenv(name.c_str(), value->c_str(), 1);
    else
      ::unsetenv(name.c_str());
  }

 private:
  // The value each name had before the test; nullopt means the variable was not set.
  std::map<std::string, std::optional<std::string>> Saved_;
};

// Root is declared first so that Home, Data and Config can be built from it, and Env is destroyed
// before Root, in reverse order of declaration.
struct TDesktopHome {
  TTempDir Root;
  TEnvironment Env;
  std::string Home = Root.File("home");
  // Data and Config are only named here and not created; tests create them through Write and
  // remove them between rounds.
  std::string Data = Root.File("data");
  std::string Config = Root.File("config");

  TDesktopHome() {
    std::filesystem::create_directories(Home);
    Env.Set("HOME", Home);
    Env.Set("XDG_DATA_HOME", Data);
    Env.Set("XDG_CONFIG_HOME", Config);
    // Unset so that the host's desktop name and system folder lists stay out of the code under
    // test; tests that need them set them again.
    Env.Set("XDG_CURRENT_DESKTOP", std::nullopt);
    Env.Set("XDG_DATA_DIRS", std::nullopt);
    Env.Set("XDG_CONFIG_DIRS", std::nullopt);
  }
  std::string MimeApps() const { return Config + "/mimeapps.list"; }
  std::string Entry() const { return Data + "/applications/velmora.desktop"; }
  std::string SendTo() const { return Data + "/Thunar/sendto/velmora.desktop"; }

  // Creates missing parent folders first, then replaces the file whole in binary mode, so CR LF
  // bytes stay exactly as given.
  static void Write(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  static std::optional<std::string> Read(const std::string& path) {
    // nullopt tells a missing file apart from an empty one, and the tests compare both cases.
    if (!std::filesystem::exists(path)) return std::nullopt;
    return TTempDir::Read(path);
  }
  // Every file below the root with its bytes, and every folder (with a
  // trailing "/").
  std::map<std::string, std::string> Tree() const {
    std::map<std::string, std::string> tree;
    // Keys are full paths and folders end in "/", so comparing two trees also catches an empty
    // folder left behind, not just changed bytes.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Root.Path()))
      if (entry.is_directory())
        tree[entry.path().string() + "/"] = "";
      else
        tree[entry.path().string()] = TTempDir::Read(entry.path().string());
    return tree;
  }
};

// Runs a command line of fixed words; its standard output and exit status.
inline std::string RunTool(const std::string& commandLine, int& status) {
  std::string out;
  // Standard error is merged into the captured output.
  std::FILE* pipe = ::popen((commandLine + " 2>&1").c_str(), "r");
  if (!pipe) {
    status = -1;
    return out;
  }
  char buffer[512];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  const int raw = ::pclose(pipe);
  // A command that did not exit normally, for example one killed by a signal, is reported as -1,
  // the same as a failed popen.
  status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return out;
}

inline bool ToolInstalled(const char* name) {
  int status = 0;
  // "command -v" exits non-zero when the name is not found; its output is thrown away and only the
  // status counts.
  RunTool(std::string("command -v ") + name + " >/dev/null", status);
  return status == 0;
}

}  // namespace velmora::test
