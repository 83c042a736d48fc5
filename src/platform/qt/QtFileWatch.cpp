/*
 * Keeps a QFileSystemWatcher, a child of this object, in step with the caller's list of paths, and
 * passes its file and folder signals alike to the one OnChange listener. SetPaths compares the
 * wanted set with what the watcher holds, removes the rest and adds only new paths that exist;
 * Paths reads the watcher's lists back.
 */
#include "platform/qt/QtFileWatch.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSet>
#include <QStringList>

namespace velmora {

TFileWatch::TFileWatch(QObject* parent) : QObject(parent), Watcher_(new QFileSystemWatcher(this)) {
  auto report = [this](const QString& path) {
    if (OnChange) OnChange(path.toStdString());
  };
  connect(Watcher_, &QFileSystemWatcher::fileChanged, this, report);
  connect(Watcher_, &QFileSystemWatcher::directoryChanged, this, report);
}

TFileWatch::~TFileWatch() = default;

void TFileWatch::SetPaths(const std::vector<std::string>& paths) {
  QSet<QString> wanted;
  for (const std::string& path : paths)
    if (!path.empty()) wanted.insert(QString::fromStdString(path));
  QStringList gone;
  QSet<QString> watched;
  for (const QStringList& list : {Watcher_->files(), Watcher_->directories()})
    for (const QString& path : list) {
      if (wanted.contains(path))
        watched.insert(path);
      else
        gone.append(path);
    }
  if (!gone.isEmpty()) Watcher_->removePaths(gone);
  QStringList added;
  for (const QString& path : wanted)
    if (!watched.contains(path) && QFileInfo::exists(path)) added.append(path);
  if (!added.isEmpty()) Watcher_->addPaths(added);
}

std::vector<std::string> TFileWatch::Paths() const {
  std::vector<std::string> paths;
  for (const QStringList& list : {Watcher_->files(), Watcher_->directories()})
    for (const QString& path : list) paths.push_back(path.toStdString());
  return paths;
}

}  // namespace velmora
