// Lets one instance of the program run for the user: a later start hands its
// command line to the running instance and ends.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace velmora {

class TInstanceChannel;

class TInstanceManager {
 public:
  TInstanceManager();
  ~TInstanceManager();

  enum class TGuardResult {
    Run,         // this process goes on with its own window
    HandedOver,  // the running instance took the command line; end with 0
    Failed,      // no channel could be set up; end with the error
  };
  // Runs once, before any window exists. The working folder travels with the
  // command line, so relative names mean what they meant to the later start.
  TGuardResult Guard(const std::string& settingsFolder, const std::string& commandLine,
                     const std::string& workingDir, std::string* error = nullptr);
  // Stops receiving and forgets the last hand-over.
  void Shutdown();
  bool Receiving() const;

  // The command line most recently handed over, and the folder it came from.
  std::string ReceivedCommandLine;
  std::string ReceivedWorkingDir;
  // Called after each hand-over; while it is unset, hand-overs are refused.
  std::function<void()> OnCommandLineReceived;
  // A long load lets the window repaint; a hand-over arriving meanwhile
  // must not open files into the tab control under it, so it waits.
  void HoldHandOvers(bool hold);
  bool HandOversHeld() const;
  // Whether hand-overs are accepted; set from the settings.
  bool SingleInstance = false;

  // How long a start waits for another start that is under way.
  static constexpr int kStartupWaitMs = 5000;

 private:
  bool Receive(const std::string& message);

  std::unique_ptr<TInstanceChannel> Channel_;
};

// The process-wide instance.
TInstanceManager& InstanceManager();

}  // namespace velmora
