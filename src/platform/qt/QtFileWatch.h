// Files and folders watched by the kernel (inotify through
// QFileSystemWatcher): a change is reported when it happens, and nothing
// runs while nothing changes.
#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <vector>

class QFileSystemWatcher;

namespace velmora {

class TFileWatch : public QObject {
 public:
  explicit TFileWatch(QObject* parent = nullptr);
  ~TFileWatch() override;

  // Watches exactly these paths (files and folders). A path that does not
  // exist is left out; naming it again once it exists takes it up. A file
  // replaced or removed drops out of the watch by itself, so callers name
  // their paths again after every change.
  void SetPaths(const std::vector<std::string>& paths);
  std::vector<std::string> Paths() const;

  // A watched file or folder changed (for a folder: an entry came, went or
  // was renamed). One listener.
  std::function<void(const std::string& path)> OnChange;

 private:
  QFileSystemWatcher* Watcher_;
};

}  // namespace velmora
