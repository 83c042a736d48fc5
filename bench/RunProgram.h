// Runs a comparison program for a side-by-side benchmark.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace velmora::bench {

// Runs a program with its arguments (no shell) and waits; its standard
// output goes to the file `output` when one is named. False when it cannot
// start or ends with another exit code than 0 or okExit (grep's 1 for
// "nothing found", say).
inline bool RunProgramTo(const std::vector<std::string>& args, const std::string& output, int okExit = 0) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!output.empty()) posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  const bool started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  if (!started) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return false;
  return WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == okExit;
}

// The same with its standard output shown, or with quiet sent to /dev/null.
inline bool RunProgram(const std::vector<std::string>& args, bool quiet = false) {
  return RunProgramTo(args, quiet ? "/dev/null" : "");
}

}  // namespace velmora::bench
