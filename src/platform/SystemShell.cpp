// The system's launcher over posix_spawn: the failure of the start itself
// (missing file, no permission, bad format) comes back as errno at once.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <memory>
#include <thread>

#include "platform/Shell.h"

extern char** environ;

namespace velmora {

namespace {

// errno when the file cannot be run; a folder is reported as one rather
// than as "access denied", which is what exec would say.
int CheckRunnable(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return errno;
  if (S_ISDIR(st.st_mode)) return EISDIR;
  if (::access(path.c_str(), X_OK) != 0) return errno;
  return 0;
}

std::string Absolute(const std::string& path) {
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  return ec ? path : absolute.string();
}

// Frees the spawn attributes and actions on every path.
struct TSpawnSetup {
  posix_spawn_file_actions_t Actions;
  posix_spawnattr_t Attributes;
  TSpawnSetup() {
    posix_spawn_file_actions_init(&Actions);
    posix_spawnattr_init(&Attributes);
  }
  ~TSpawnSetup() {
    posix_spawn_file_actions_destroy(&Actions);
    posix_spawnattr_destroy(&Attributes);
  }
  TSpawnSetup(const TSpawnSetup&) = delete;
  TSpawnSetup& operator=(const TSpawnSetup&) = delete;
};

int PrepareSpawn(TSpawnSetup& setup, const std::string& folder) {
  int error = 0;
  for (int fd : {0, 1, 2}) {
    error = posix_spawn_file_actions_addopen(&setup.Actions, fd, "/dev/null",
                                             fd == 0 ? O_RDONLY : O_WRONLY, 0);
    if (error) return error;
  }
  // The lock file, the instance socket and open documents stay the editor's.
  if ((error = posix_spawn_file_actions_addclosefrom_np(&setup.Actions, 3))) return error;
  if (!folder.empty() && (error = posix_spawn_file_actions_addchdir_np(&setup.Actions, folder.c_str())))
    return error;
  // Its own session: a signal to the editor's terminal or process group
  // does not reach it. Signals start in their default state, unblocked.
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  sigdelset(&all, SIGKILL);
  sigdelset(&all, SIGSTOP);
  if ((error = posix_spawnattr_setsigmask(&setup.Attributes, &none))) return error;
  if ((error = posix_spawnattr_setsigdefault(&setup.Attributes, &all))) return error;
  return posix_spawnattr_setflags(&setup.Attributes,
                                  POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
}

int DecodeStatus(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

class TPosixShell final : public TShell {
 public:
  TStartResult Start(const TProgramStart& start) override {
    TStartResult result;
    const std::string path = FindProgram(start.Program, result.ErrorCode);
    if (path.empty()) return result;

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(start.Program.c_str()));
    for (const std::string& argument : start.Arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    TSpawnSetup setup;
    if ((result.ErrorCode = PrepareSpawn(setup, start.Folder))) return result;
    pid_t pid = 0;
    result.ErrorCode = posix_spawn(&pid, path.c_str(), &setup.Actions, &setup.Attributes, argv.data(), environ);
    if (result.ErrorCode) return result;

    // A thread of its own reaps the program whenever it ends, so no zombie
    // is left behind and the editor never waits for it.
    auto status = std::make_shared<std::promise<int>>();
    std::future<int> ended = status->get_future();
    std::thread([pid, status] {
      int raw = 0;
      while (::waitpid(pid, &raw, 0) < 0 && errno == EINTR) {
      }
      status->set_value(DecodeStatus(raw));
    }).detach();
    if (start.WaitForExit.count() > 0 && ended.wait_for(start.WaitForExit) == std::future_status::ready)
      result.ExitStatus = ended.get();
    return result;
  }

  TStartResult ShellOpen(const std::string& path) override {
    return Start(TProgramStart{"xdg-open", {Absolute(path)}, {}, {}});
  }

  TStartResult OpenLink(const std::string& link) override {
    return Start(TProgramStart{"xdg-open", {link}, {}, kLinkWait});
  }
};

}  // namespace

std::string FindProgram(const std::string& program, int& errorCode) {
  errorCode = 0;
  if (program.empty()) {
    errorCode = ENOENT;
    return {};
  }
  if (program.find('/') != std::string::npos) {
    const std::string path = Absolute(program);
    errorCode = CheckRunnable(path);
    return errorCode ? std::string() : path;
  }
  const char* variable = std::getenv("PATH");
  const std::string search = variable ? variable : "/usr/local/bin:/usr/bin:/bin";
  // The most telling reason wins: a file that is there but cannot run says
  // more than "not found".
  int reason = ENOENT;
  std::size_t begin = 0;
  for (;;) {
    const std::size_t end = search.find(':', begin);
    std::string folder = search.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    if (folder.empty()) folder.push_back('.');  // an empty PATH entry is the working folder
    const std::string candidate = Absolute(folder + "/" + program);
    const int error = CheckRunnable(candidate);
    if (error == 0) return candidate;
    if (error != ENOENT && error != ENOTDIR) reason = error;
    if (end == std::string::npos) break;
    begin = end + 1;
  }
  errorCode = reason;
  return {};
}

TShell& SystemShell() {
  static TPosixShell shell;
  return shell;
}

}  // namespace velmora
