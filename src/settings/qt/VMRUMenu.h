// Shows the recent files as a block of items in a menu.
#pragma once

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "settings/VMRUManager.h"

namespace velmora {

class TVMRUMenu : public TVMRUClient {
 public:
  using TGetItemHintEvent = std::function<void(TVMRUMenu& sender, int itemIndex, const std::string& itemFileName,
                                               const std::string& itemCaption, std::string& itemHint)>;
  using TGetImageIndexEvent = std::function<void(TVMRUMenu& sender, int itemIndex, const std::string& itemFileName,
                                                 const std::string& itemCaption, int& itemImageIndex)>;

  TVMRUMenu() = default;
  ~TVMRUMenu() override;

  // Takes out the items it inserted last time and inserts the current ones.
  void RebuildMenu();
  void ManagerChanged() override { RebuildMenu(); }

  // Every setter rebuilds the block.
  int MaxMenuItems() const { return MaxMenuItems_; }
  void SetMaxMenuItems(int value);
  QMenu* ParentMenuItem() const { return Parent_; }
  void SetParentMenuItem(QMenu* menu);
  int InsertMRUBefore() const { return InsertMRUBefore_; }
  void SetInsertMRUBefore(int position);
  bool ShowLine() const { return ShowLine_; }
  void SetShowLine(bool show);
  bool ShowFullPath() const { return ShowFullPath_; }
  void SetShowFullPath(bool show);
  bool ShowItemNumbers() const { return ShowItemNumbers_; }
  void SetShowItemNumbers(bool show);
  std::uint32_t StartNumber() const { return StartNumber_; }
  // Rebuilds only while numbers are shown.
  void SetStartNumber(std::uint32_t number);

  // The actions of the block in menu order, separator included.
  std::vector<QAction*> InsertedItems() const;

  TGetItemHintEvent OnGetItemHint;
  TGetImageIndexEvent OnGetItemImageIndex;
  // Turns an image index of 0 or more into the item's icon.
  std::function<QIcon(int imageIndex)> Images;

 private:
  void RemoveBlock();

  QPointer<QMenu> Parent_;
  // The items themselves, not a count: the menu may have changed around them.
  std::vector<QPointer<QAction>> Inserted_;
  int MaxMenuItems_ = 5;
  int InsertMRUBefore_ = 0;
  bool ShowLine_ = true;
  bool ShowFullPath_ = false;
  bool ShowItemNumbers_ = true;
  std::uint32_t StartNumber_ = 1;
};

}  // namespace velmora
