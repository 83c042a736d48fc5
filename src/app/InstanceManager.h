// Lets one instance of the program run for the user: a later start hands its
// command line to the running instance and ends.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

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
  // Runs once, before any window exists. handOver is what a later start
  // sends (PackHandOver): its arguments and working folder, so relative
  // names mean what they meant to it.
  TGuardResult Guard(const std::string& settingsFolder, const std::string& handOver,
                     std::string* error = nullptr);
  // Stops receiving and forgets the last hand-over.
  void Shutdown();
  bool Receiving() const;

  // The command line most recently handed over, as its arguments (element 0
  // the sender's program path; empty when it held nothing), and the folder
  // it came from.
  std::vector<std::string> ReceivedCommandLine;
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
