// Starting other programs and opening files with the program the desktop
// associates with them. No command interpreter is ever involved: a program
// gets exactly the arguments it is given, whatever they hold.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct TProgramStart {
  // A path, or a name without "/" that is looked up in PATH.
  std::string Program;
  std::vector<std::string> Arguments;
  // The program's working folder; empty keeps the editor's.
  std::string Folder;
  // How long to wait for the program to end, to learn its exit status
  // (handy for launchers that fail fast); zero returns as soon as it runs.
  std::chrono::milliseconds WaitForExit{0};
};

struct TStartResult {
  // errno of the failed start; 0 when the program runs.
  int ErrorCode = 0;
  // Set when the program ended within WaitForExit: its exit code, or 128
  // plus the signal that ended it.
  std::optional<int> ExitStatus;
  bool Started() const { return ErrorCode == 0; }
};

class TShell {
 public:
  virtual ~TShell() = default;

  // Starts the program and returns once it runs (or failed to). It is
  // detached from the editor: it outlives it, has its own session, reads
  // and writes /dev/null as its standard streams and inherits no other
  // descriptor.
  virtual TStartResult Start(const TProgramStart& start) = 0;
  // Opens a file or folder with the program the desktop associates with it.
  virtual TStartResult ShellOpen(const std::string& path) = 0;
  // Hands a link (mailto:, https:) to the desktop as it is and waits up to
  // kLinkWait for the launcher's verdict; one still running counts as opened.
  virtual TStartResult OpenLink(const std::string& link) = 0;
  static constexpr std::chrono::milliseconds kLinkWait{2000};

  TStartResult StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                            const std::string& folder) {
    return Start(TProgramStart{program, arguments, folder, {}});
  }
};

// The launcher of this system: "xdg-open" opens files and links.
TShell& SystemShell();

// The program file a start would run: a name with "/" as it is (made
// absolute), else the first executable file of that name in PATH. Empty,
// with errorCode set, when there is none that could run.
std::string FindProgram(const std::string& program, int& errorCode);

}  // namespace velmora
