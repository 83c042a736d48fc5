// Update passes on demand. Whatever an action's state depends on asks for a
// pass when it changes; the passes asked for during one turn of the event
// loop run once, after the turn's work. Nothing runs while nothing changes.
#pragma once

#include <QObject>
#include <functional>

namespace velmora {

class TActionUpdateScheduler : public QObject {
 public:
  explicit TActionUpdateScheduler(std::function<void()> pass, QObject* parent = nullptr);

  // Something the actions depend on changed: one pass follows in this turn.
  void Request();
  // Runs the pass asked for at once (before a key runs its command).
  void Flush();
  // Runs a pass in any case (before a menu opens, after a command).
  void RunNow();

  bool Pending() const { return Pending_; }
  // Passes run so far.
  long long PassCount() const { return Passes_; }

 private:
  void Run();

  std::function<void()> Pass_;
  bool Pending_ = false;
  bool Queued_ = false;
  bool Running_ = false;
  long long Passes_ = 0;
};

}  // namespace velmora
