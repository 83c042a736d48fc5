/*
 * Builds a single-column, read-only tree and maps backslash-separated caption paths to its items
 * and back. FindPath splits a path with Segments and walks down one level per segment, comparing
 * captions through LowerAZ, and may append the items that are missing. NodePath climbs from a node
 * through its parents to rebuild such a path.
 */
#include "settings/qt/VTreeView.h"

#include <QHeaderView>
#include <vector>

namespace velmora {

namespace {

// Folds only the bytes A to Z, so any other byte, including each byte of a UTF-8 letter, must
// match exactly.
std::string LowerAZ(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return text;
}

std::vector<std::string> Segments(std::string path) {
  // Once one leading backslash is dropped, a trailing one is ensured so that every segment ends at
  // a backslash. For example, "\A\B" becomes "A\B\" and yields "A" and "B", and an empty path
  // yields one empty segment.
  if (!path.empty() && path[0] == '\\') path.erase(0, 1);
  if (path.empty() || path.back() != '\\') path += '\\';
  std::vector<std::string> segments;
  std::size_t start = 0;
  for (std::size_t at; (at = path.find('\\', start)) != std::string::npos; start = at + 1)
    segments.push_back(path.substr(start, at - start));
  return segments;
}

}  // namespace

TVTreeView::TVTreeView(QWidget* parent) : QTreeWidget(parent) {
  setHeaderHidden(true);
  setColumnCount(1);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  header()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

QTreeWidgetItem* TVTreeView::FindPath(const std::string& path, bool create) {
  QTreeWidgetItem* node = nullptr;
  for (const std::string& segment : Segments(path)) {
    const std::string key = LowerAZ(segment);
    // A null node stands for the top level, whose items are reached through the widget rather than
    // through a parent item.
    const int count = node ? node->childCount() : topLevelItemCount();
    QTreeWidgetItem* found = nullptr;
    for (int i = 0; i < count && !found; ++i) {
      QTreeWidgetItem* child = node ? node->child(i) : topLevelItem(i);
      if (LowerAZ(child->text(0).toStdString()) == key) found = child;
    }
    if (!found) {
      if (!create) return nullptr;
      found = new QTreeWidgetItem(QStringList(QString::fromStdString(segment)));
      if (node) node->addChild(found);
      else addTopLevelItem(found);
    }
    node = found;
  }
  return node;
}

std::string TVTreeView::NodePath(const QTreeWidgetItem* node) {
  std::string path;
  for (; node; node = node->parent())
    path = node->text(0).toStdString() + (path.empty() ? "" : "\\" + path);
  return path;
}

}  // namespace velmora
