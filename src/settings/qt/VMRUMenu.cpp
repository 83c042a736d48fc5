// Shows the recent files as a block of items in a menu.
#include "settings/qt/VMRUMenu.h"

#include <algorithm>

namespace velmora {

// Removing the block here takes this object's items out of the parent menu when it is destroyed.
TVMRUMenu::~TVMRUMenu() { RemoveBlock(); }

void TVMRUMenu::RemoveBlock() {
  // QPointer is null when the action was already destroyed elsewhere, so such entries are skipped.
  // disconnect drops the triggered handler, so an action still waiting for deletion can no longer
  // call ClickItem.
  for (QPointer<QAction>& action : Inserted_) {
    if (!action) continue;
    action->disconnect();
    if (Parent_) Parent_->removeAction(action);
    // Later: the item may be the one whose click is running this rebuild.
    action->deleteLater();
  }
  Inserted_.clear();
}

void TVMRUMenu::RebuildMenu() {
  RemoveBlock();
  TVMRUManager* manager = MRUManager();
  if (!Parent_ || !manager) return;
  const QList<QAction*> existing = Parent_->actions();
  // Clamps InsertMRUBefore_ into 0 to the action count. For example, -3 gives 0, while 10 with
  // four actions gives 4; there before is null and the block is appended at the end.
  const int position = std::clamp(InsertMRUBefore_, 0, static_cast<int>(existing.size()));
  QAction* before = position < existing.size() ? existing[position] : nullptr;
  // The line is added only when ShowLine_ is set and there is at least one file.
  if (ShowLine_ && manager->FileCount() > 0) {
    // A plain line: a separator with a text shows as a labelled section.
    auto* line = new QAction(Parent_);
    line->setSeparator(true);
    Parent_->insertAction(before, line);
    Inserted_.emplace_back(line);
  }
  // A negative MaxMenuItems_ counts as 0. With a limit of 5 and 3 files, 3 items are made.
  const int count = std::min(std::max(MaxMenuItems_, 0), manager->FileCount());
  for (int i = 0; i < count; ++i) {
    const std::string fileName = manager->FileAt(i);
    const std::string caption = MRUMenuCaption(fileName, i, ShowFullPath_, ShowItemNumbers_, StartNumber_);
    std::string hint = fileName;
    // The hint starts as the file name and the image index as -1, and either hook may overwrite
    // them before the item is built.
    if (OnGetItemHint) OnGetItemHint(*this, i, fileName, caption, hint);
    int imageIndex = -1;
    if (OnGetItemImageIndex) OnGetItemImageIndex(*this, i, fileName, caption, imageIndex);

    auto* item = new QAction(QString::fromStdString(caption), Parent_);
    item->setData(i);  // the entry index, as the tag always was
    item->setStatusTip(QString::fromStdString(hint));
    item->setToolTip(QString::fromStdString(hint));
    item->setProperty("ImageIndex", imageIndex);
    if (imageIndex >= 0 && Images) item->setIcon(Images(imageIndex));
    // The handler uses the item as its context and looks up the manager only at click time,
    // passing the entry index i.
    QObject::connect(item, &QAction::triggered, item, [this, i] {
      if (TVMRUManager* m = MRUManager()) m->ClickItem(i);
    });
    // Every item is inserted before the same action, so the items keep the order 0, 1, 2, ...
    // after the line.
    Parent_->insertAction(before, item);
    Inserted_.emplace_back(item);
  }
}

std::vector<QAction*> TVMRUMenu::InsertedItems() const {
  std::vector<QAction*> items;
  for (const QPointer<QAction>& action : Inserted_)
    if (action) items.push_back(action);
  return items;
}

// Each setter removes the block, stores the value and rebuilds. If there is no parent or no
// manager, RebuildMenu returns early and the block stays removed.
void TVMRUMenu::SetMaxMenuItems(int value) {
  RemoveBlock();
  MaxMenuItems_ = value;
  RebuildMenu();
}

void TVMRUMenu::SetParentMenuItem(QMenu* menu) {
  RemoveBlock();
  Parent_ = menu;
  RebuildMenu();
}

void TVMRUMenu::SetInsertMRUBefore(int position) {
  RemoveBlock();
  InsertMRUBefore_ = position;
  RebuildMenu();
}

void TVMRUMenu::SetShowLine(bool show) {
  RemoveBlock();
  ShowLine_ = show;
  RebuildMenu();
}

void TVMRUMenu::SetShowFullPath(bool show) {
  RemoveBlock();
  ShowFullPath_ = show;
  RebuildMenu();
}

void TVMRUMenu::SetShowItemNumbers(bool show) {
  RemoveBlock();
  ShowItemNumbers_ = show;
  RebuildMenu();
}

void TVMRUMenu::SetStartNumber(std::uint32_t number) {
  StartNumber_ = number;
  // The menu is rebuilt only while item numbers are shown; otherwise the new number is just
  // stored.
  if (ShowItemNumbers_) RebuildMenu();
}

}  // namespace velmora
