// Test double of the launcher: records every start and every file opened,
// starts nothing, and answers with the result the test sets.
#pragma once

#include "platform/Shell.h"

namespace velmora {

class TRecordingShell : public TShell {
 public:
  struct TCall {
    bool ShellOpen = false;  // ShellOpen rather than Start
    std::string Program;     // the program, or the path opened
    std::vector<std::string> Arguments;
    std::string Folder;
    std::chrono::milliseconds WaitForExit{0};
  };

  // What every call answers.
  TStartResult Result;

  const std::vector<TCall>& Calls() const { return Calls_; }
  void Clear() { Calls_.clear(); }

  TStartResult Start(const TProgramStart& start) override {
    Calls_.push_back(TCall{false, start.Program, start.Arguments, start.Folder, start.WaitForExit});
    return Result;
  }
  TStartResult ShellOpen(const std::string& path) override {
    Calls_.push_back(TCall{true, path, {}, {}, {}});
    return Result;
  }

 private:
  std::vector<TCall> Calls_;
};

}  // namespace velmora
