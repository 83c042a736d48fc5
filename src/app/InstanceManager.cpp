#include "app/InstanceManager.h"

#include <cstdio>

#include "platform/qt/QtInstanceChannel.h"

namespace velmora {

namespace {
// A hand-over is the sender's working folder, a NUL, and its command line.
QByteArray Pack(const std::string& workingDir, const std::string& commandLine) {
  QByteArray message(workingDir.data(), qsizetype(workingDir.size()));
  message.append('\0');
  message.append(commandLine.data(), qsizetype(commandLine.size()));
  return message;
}
}  // namespace

TInstanceManager::TInstanceManager() = default;
TInstanceManager::~TInstanceManager() = default;

TInstanceManager& InstanceManager() {
  static TInstanceManager manager;
  return manager;
}

TInstanceManager::TGuardResult TInstanceManager::Guard(const std::string& settingsFolder,
                                                       const std::string& commandLine,
                                                       const std::string& workingDir,
                                                       std::string* error) {
  Channel_ = std::make_unique<TInstanceChannel>(settingsFolder);
  if (!Channel_->LockStartup(kStartupWaitMs)) {
    // Another start holds the lock far longer than a start takes: it hangs.
    // Dropping this command line would lose what the user asked for, so this
    // process runs on its own.
    std::fprintf(stderr, "Velmora: die laufende Instanz antwortet nicht; starte eigenständig.\n");
    Channel_.reset();
    return TGuardResult::Run;
  }
  if (Channel_->Connect()) {
    // Later starts may talk to the running instance while this one waits.
    Channel_->UnlockStartup();
    const auto answer = Channel_->Send(Pack(workingDir, commandLine));
    Channel_.reset();
    // Refused: the running instance allows several; lost: it ended on the way.
    return answer == TInstanceChannel::TAnswer::Accepted ? TGuardResult::HandedOver
                                                         : TGuardResult::Run;
  }
  QString reason;
  if (!Channel_->Listen(&reason)) {
    Channel_.reset();
    if (error) *error = reason.toStdString();
    return TGuardResult::Failed;
  }
  Channel_->OnMessage = [this](const QByteArray& message) {
    return Receive(std::string(message.constData(), std::size_t(message.size())));
  };
  Channel_->UnlockStartup();
  return TGuardResult::Run;
}

bool TInstanceManager::Receive(const std::string& message) {
  const std::size_t nul = message.find('\0');
  ReceivedWorkingDir = nul == std::string::npos ? std::string() : message.substr(0, nul);
  ReceivedCommandLine = nul == std::string::npos ? message : message.substr(nul + 1);
  // With no window to take it (before it exists, or once it has closed), the
  // command line would be lost: the later start runs on its own instead.
  if (!OnCommandLineReceived) return false;
  OnCommandLineReceived();
  return SingleInstance;
}

void TInstanceManager::HoldHandOvers(bool hold) {
  if (Channel_) Channel_->SetHeld(hold);
}

bool TInstanceManager::HandOversHeld() const { return Channel_ && Channel_->Held(); }

bool TInstanceManager::Receiving() const { return Channel_ && Channel_->Listening(); }

void TInstanceManager::Shutdown() {
  Channel_.reset();
  ReceivedCommandLine.clear();
  ReceivedWorkingDir.clear();
}

}  // namespace velmora
