// Links reach the desktop's launcher as its only argument, and its verdict
// comes back: a stand-in xdg-open first in PATH plays the desktop.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "extras/CommunityLinks.h"
#include "platform/Shell.h"
#include "support/TempDir.h"

namespace velmora::test {
namespace {

// Each test gets a temporary bin folder; PATH is saved at construction and restored in TearDown
// because FakeLauncher and one test overwrite it.
struct TSystemLinkTest : testing::Test {
  TTempDir Bin;
  std::string OldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  void TearDown() override { ::setenv("PATH", OldPath.c_str(), 1); }

  // An xdg-open that writes its arguments, one a line, and runs tail.
  void FakeLauncher(const std::string& tail) {
    // The script writes each argument on a line of its own into args in the same folder, and its
    // tail then sets the exit status. PATH puts the folder first and keeps /usr/bin and /bin so
    // the commands the tail uses are still found.
    const std::string script = Bin.Write("xdg-open", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" +
                                                         Bin.File("args") + "\"\n" + tail + "\n");
    ::chmod(script.c_str(), 0755);
    ::setenv("PATH", (Bin.Path() + ":/usr/bin:/bin").c_str(), 1);
  }
  // Reads back the whole args file that the script wrote.
  std::string Arguments() {
    std::ifstream in(Bin.File("args"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(TSystemLinkTest, TheLinkIsTheOnlyArgumentAndNoShellSeesIt) {
  FakeLauncher("exit 0");
  // The link holds command substitutions; finding it in args unchanged and on one line shows it
  // was passed as one argument that no shell expanded.
  const std::string link = "mailto:a@example.org?Subject=$(touch%20x);x&Body=`id`";
  const TStartResult result = SystemShell().OpenLink(link);
  EXPECT_EQ(LinkFailureReason(result), "");
  EXPECT_EQ(Arguments(), link + "\n");
}

TEST_F(TSystemLinkTest, TheLaunchersVerdictIsTold) {
  const struct {
    const char* Tail;
    const char* Reason;
  } cases[] = {
      {"exit 3", "Es ist kein passendes Programm eingerichtet."},
      {"exit 4", "Es ist kein passendes Programm eingerichtet."},
      {"exit 2", "xdg-open endete mit dem Fehlercode 2."},
  };
  // FakeLauncher rewrites the script for each case, so each call sees only its own exit status.
  for (const auto& c : cases) {
    FakeLauncher(c.Tail);
    EXPECT_EQ(LinkFailureReason(SystemShell().OpenLink("https://example.org/")), c.Reason) << c.Tail;
  }
}

TEST_F(TSystemLinkTest, AHandlerStillRunningCountsAsOpened) {
  // The script sleeps four seconds before exit 4; OpenLink returns before that without an exit
  // status, and this counts as opened.
  FakeLauncher("sleep 4; exit 4");
  const TStartResult result = SystemShell().OpenLink("https://example.org/");
  EXPECT_FALSE(result.ExitStatus.has_value());
  EXPECT_EQ(LinkFailureReason(result), "");
}

TEST_F(TSystemLinkTest, NoLauncherInstalled) {
  ::setenv("PATH", Bin.Path().c_str(), 1);
  // PATH now holds only the bin folder, which has no xdg-open in it.
  EXPECT_EQ(LinkFailureReason(SystemShell().OpenLink("https://example.org/")), "xdg-open ist nicht installiert.");
}

}  // namespace
}  // namespace velmora::test
