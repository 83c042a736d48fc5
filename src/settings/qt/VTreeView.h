// A read-only tree whose nodes are addressed by paths of captions
// ("Ansicht\Editor"), as the settings dialog finds its pages.
#pragma once

#include <QTreeWidget>
#include <string>

namespace velmora {

class TVTreeView : public QTreeWidget {
  Q_OBJECT

 public:
  explicit TVTreeView(QWidget* parent = nullptr);

  // The node a path names: one leading "\" is dropped, captions compare
  // with A-Z folded to lower case. With create, missing segments are added
  // (in the path's letter case) as the last child; without, none is null.
  QTreeWidgetItem* FindPath(const std::string& path, bool create);
  // The captions from the top-level node down to node, joined by "\".
  static std::string NodePath(const QTreeWidgetItem* node);
};

}  // namespace velmora
