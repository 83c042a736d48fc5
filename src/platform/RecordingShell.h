// Test double of the launcher: records every start, file and link opened,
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
    bool Link = false;  // OpenLink: Program holds the link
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
  TStartResult OpenLink(const std::string& link) override {
    Calls_.push_back(TCall{false, link, {}, {}, {}, true});
    return Result;
  }
  // The links handed over, in order.
  std::vector<std::string> Links() const {
    std::vector<std::string> links;
    for (const TCall& call : Calls_)
      if (call.Link) links.push_back(call.Program);
    return links;
  }

 private:
  std::vector<TCall> Calls_;
};

}  // namespace velmora
