#include "app/ActionUpdateScheduler.h"

#include <QMetaObject>

namespace velmora {

TActionUpdateScheduler::TActionUpdateScheduler(std::function<void()> pass, QObject* parent)
    : QObject(parent), Pass_(std::move(pass)) {}

void TActionUpdateScheduler::Request() {
  // What changes during a pass was read by it already.
  if (Running_) return;
  Pending_ = true;
  if (Queued_) return;
  Queued_ = true;
  // A posted call runs once the events of this turn are handled, before the
  // loop sleeps again; any number of requests meanwhile share it.
  QMetaObject::invokeMethod(
      this,
      [this] {
        Queued_ = false;
        Flush();
      },
      Qt::QueuedConnection);
}

void TActionUpdateScheduler::Flush() {
  if (Pending_) Run();
}

void TActionUpdateScheduler::RunNow() { Run(); }

void TActionUpdateScheduler::Run() {
  if (Running_) return;
  Running_ = true;
  Pending_ = false;
  ++Passes_;
  struct TDone {
    bool& Running;
    ~TDone() { Running = false; }
  } done{Running_};
  Pass_();
}

}  // namespace velmora
