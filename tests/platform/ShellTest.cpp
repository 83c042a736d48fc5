// The system's launcher: programs found by path and in PATH, the reasons a
// start fails, and the exit status for callers that wait for it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/Shell.h"
#include "support/TempDir.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;

// Each test gets a new temporary folder. PATH and the working folder are saved when the fixture is
// built and restored in TearDown, because some tests change both.
struct ShellTest : testing::Test {
  test::TTempDir Dir;
  std::string OldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  std::filesystem::path OldFolder = std::filesystem::current_path();

  void TearDown() override {
    ::setenv("PATH", OldPath.c_str(), 1);
    std::filesystem::current_path(OldFolder);
  }

  // Writes a shell script with the given body and permission bits: the default 0755 makes it
  // executable, and 0644 makes a file the launcher must refuse to run.
  std::string Script(const std::string& name, const std::string& body, mode_t mode = 0755) {
    const std::string path = Dir.Write(name, "#!/bin/sh\n" + body);
    ::chmod(path.c_str(), mode);
    return path;
  }
  // Programs start without waiting, so the test polls up to 500 times at 10 ms each, about five
  // seconds in all, for the file the script writes.
  static bool WaitFor(const std::string& path) {
    for (int i = 0; i < 500 && !std::filesystem::exists(path); ++i) std::this_thread::sleep_for(10ms);
    return std::filesystem::exists(path);
  }
};

TEST_F(ShellTest, FailedStartsSayWhy) {
  // Mode 0644 gives a script that exists but may not be run, so starting it must fail with EACCES.
  const std::string plain = Script("kein-programm", "exit 0\n", 0644);
  // An ELF magic number with no real image behind it is executable by mode but cannot be loaded,
  // which gives ENOEXEC.
  const std::string garbage = Dir.Write("kaputt", "\x7f" "ELF nothing");
  ::chmod(garbage.c_str(), 0755);
  std::filesystem::create_directory(Dir.File("ordner"));
  const struct {
    std::string Program;
    std::string Folder;
    int Error;
  } cases[] = {
      {Dir.File("fehlt"), "", ENOENT},
      {Dir.File("ordner"), "", EISDIR},
      {plain, "", EACCES},
      {"velmora-no-such-tool-anywhere", "", ENOENT},
      {"", "", ENOENT},
      {garbage, "", ENOEXEC},
      {"/bin/true", Dir.File("kein-ordner"), ENOENT},
  };
  // Each case must fail before anything runs and must report the errno that explains why,
  // including an empty name, a name missing from PATH and a missing working folder.
  for (const auto& c : cases) {
    const TStartResult result = SystemShell().StartProgram(c.Program, {}, c.Folder);
    EXPECT_FALSE(result.Started()) << c.Program;
    EXPECT_EQ(result.ErrorCode, c.Error) << c.Program;
  }
}

TEST_F(ShellTest, NamesWithoutSlashAreLookedUpInPath) {
  std::filesystem::create_directories(Dir.File("a"));
  std::filesystem::create_directories(Dir.File("b"));
  // Not executable in the first folder: the second one's is taken.
  Dir.Write("a/werkzeug", "#!/bin/sh\n");
  const std::string tool = Script("b/werkzeug", "exit 0\n");
  ::setenv("PATH", (Dir.File("a") + ":" + Dir.File("b") + ":" + OldPath).c_str(), 1);
  int error = -1;
  // FindProgram searches PATH in order and passes over the entry it cannot run, returning the
  // second folder's full path with error 0.
  EXPECT_EQ(FindProgram("werkzeug", error), tool);
  EXPECT_EQ(error, 0);
  // Only the unusable one: its reason, not "missing".
  ::setenv("PATH", Dir.File("a").c_str(), 1);
  EXPECT_EQ(FindProgram("werkzeug", error), "");
  // When no usable entry exists, the error of the unusable one is reported rather than ENOENT.
  EXPECT_EQ(error, EACCES);
}

TEST_F(ShellTest, RunsInTheFolderWithTheExactArguments) {
  const std::string record = Dir.File("record");
  // The script writes its working folder and every argument ended by a NUL into a .tmp file, then
  // renames that file, so WaitFor never sees a half-written record.
  const std::string tool = Script("rec", "{ pwd; printf '%s\\0' \"$@\"; } > '" + record + ".tmp'\nmv '" + record +
                                             ".tmp' '" + record + "'\n");
  std::filesystem::create_directory(Dir.File("arbeit"));
  // The arguments hold spaces, command substitution, backquotes, quotes, a newline, an empty
  // string and an option-like word; each must arrive as one argument without any shell reading it.
  const std::vector<std::string> arguments = {"a b", "$(touch X)", "`touch Y`", "\"q\"", "zwei\nzeilen", "", "-n"};
  ASSERT_TRUE(SystemShell().StartProgram(tool, arguments, Dir.File("arbeit")).Started());
  ASSERT_TRUE(WaitFor(record));
  std::string expected = Dir.File("arbeit") + "\n";
  for (const std::string& argument : arguments) expected += argument + std::string(1, '\0');
  EXPECT_EQ(test::TTempDir::Read(record), expected);
  // Neither X nor Y exists, which shows that no substitution was run.
  EXPECT_FALSE(std::filesystem::exists(Dir.File("arbeit/X")));
  EXPECT_FALSE(std::filesystem::exists(Dir.File("arbeit/Y")));
}

TEST_F(ShellTest, WaitingGivesTheExitStatusOfAQuickProgram) {
  // The last field is how long Start waits for the exit; a quick exit 3 is seen well within 10
  // seconds.
  TProgramStart start{"/bin/sh", {"-c", "exit 3"}, "", 10s};
  const TStartResult quick = SystemShell().Start(start);
  ASSERT_TRUE(quick.Started());
  EXPECT_EQ(quick.ExitStatus, 3);
  // sleep 5 outlasts a wait of 20 ms, so the program counts as started but ExitStatus stays empty.
  start = {"/bin/sleep", {"5"}, "", 20ms};
  const TStartResult slow = SystemShell().Start(start);
  ASSERT_TRUE(slow.Started());
  EXPECT_FALSE(slow.ExitStatus.has_value());
  // Without waiting, nothing is known.
  EXPECT_FALSE(SystemShell().StartProgram("/bin/true", {}, "").ExitStatus.has_value());
}

TEST_F(ShellTest, ShellOpenHandsTheAbsolutePathToXdgOpen) {
  const std::string record = Dir.File("record");
  std::filesystem::create_directory(Dir.File("bin"));
  // A script named xdg-open, placed first in PATH, records the arguments that ShellOpen passes to
  // it.
  Script("bin/xdg-open", "printf '%s\\0' \"$@\" > '" + record + ".tmp'\nmv '" + record + ".tmp' '" + record + "'\n");
  ::setenv("PATH", (Dir.File("bin") + ":" + OldPath).c_str(), 1);
  // The name starts with a dash and contains blanks; given as a relative path, it must arrive as
  // one absolute path so that xdg-open cannot read it as an option.
  const std::string file = Dir.Write("-text mit blank.txt", "x");
  // The working folder becomes the temporary folder, so the relative name resolves to the file
  // just written.
  std::filesystem::current_path(Dir.Path());
  EXPECT_TRUE(SystemShell().ShellOpen("-text mit blank.txt").Started());
  ASSERT_TRUE(WaitFor(record));
  EXPECT_EQ(test::TTempDir::Read(record), file + std::string(1, '\0'));

  ::setenv("PATH", Dir.File("leer").c_str(), 1);
  // PATH names only a folder that does not exist, so xdg-open cannot be found and ShellOpen
  // reports ENOENT.
  EXPECT_EQ(SystemShell().ShellOpen(file).ErrorCode, ENOENT);
}

}  // namespace
}  // namespace velmora
