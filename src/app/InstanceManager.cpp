#include "app/InstanceManager.h"

#include <cstdio>

#include "app/CommandLine.h"
#include "platform/qt/QtInstanceChannel.h"

namespace velmora {

TInstanceManager::TInstanceManager() = default;
TInstanceManager::~TInstanceManager() = default;

TInstanceManager& InstanceManager() {
  static TInstanceManager manager;
  return manager;
}

TInstanceManager::TGuardResult TInstanceManager::Guard(const std::string& settingsFolder,
                                                       const std::string& handOver,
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
    const auto answer = Channel_->Send(QByteArray(handOver.data(), qsizetype(handOver.size())));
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
  THandOver handOver = UnpackHandOver(message);
  ReceivedWorkingDir = std::move(handOver.WorkingDir);
  ReceivedCommandLine = std::move(handOver.Arguments);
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
