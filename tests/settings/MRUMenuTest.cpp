// The recent-file block in the File menu and in the Open button's drop-down.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMenu>

#include "settings/qt/VMRUMenu.h"

namespace velmora {
namespace {

// Separators become "-", so whole layouts compare as one list.
QStringList Texts(const QMenu& menu) {
  QStringList texts;
  for (QAction* a : menu.actions()) texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
  return texts;
}

// A File menu like the main window's: items, then "Beenden" after a separator.
void FillFileMenu(QMenu& menu) {
  // 18 items, a separator at index 18 and "Beenden" give 20 actions.
  for (int i = 0; i < 18; ++i) menu.addAction(QStringLiteral("Item %1").arg(i));
  menu.addSeparator();
  menu.addAction(QStringLiteral("Beenden"));
}

class MRUMenuTest : public ::testing::Test {
 protected:
  // The File menu's block goes before index 18, the existing separator, with image 0. The popup's
  // block is appended to an empty menu, and without an image handler its index is -1.
  void SetUp() override {
    Manager.SetMaxItems(10);
    FillFileMenu(FileMenu);
    FileList.SetMRUManager(&Manager);
    FileList.SetParentMenuItem(&FileMenu);
    FileList.SetInsertMRUBefore(18);
    FileList.OnGetItemImageIndex = [](TVMRUMenu&, int, const std::string&, const std::string&, int& image) {
      image = 0;
    };
    PopupList.SetMRUManager(&Manager);
    PopupList.SetParentMenuItem(&Popup);
  }
  // Replaced block actions may wait for deferred deletion, as the click test shows. Processing
  // them here frees them while the menus still exist.
  void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  TVMRUManager Manager;
  QMenu FileMenu;
  QMenu Popup;
  TVMRUMenu FileList;
  TVMRUMenu PopupList;
};

// After an add and a clear, no separator is left behind in either menu.
TEST_F(MRUMenuTest, AnEmptyListShowsNeitherLineNorEntries) {
  EXPECT_EQ(FileMenu.actions().size(), 20);
  EXPECT_TRUE(Popup.actions().isEmpty());
  Manager.AddFile("/a");
  Manager.ClearFiles();
  EXPECT_EQ(FileMenu.actions().size(), 20);
  EXPECT_TRUE(Popup.actions().isEmpty());
}

TEST_F(MRUMenuTest, BothMenusShowTheEntriesAtTheirPlace) {
  for (const char* f : {"/home/u/c.txt", "/home/u/b.txt", "/home/u/a.txt"}) Manager.AddFile(f);
  QStringList file = Texts(FileMenu);
  ASSERT_EQ(file.size(), 24);
  // Item 17, then the block (line plus three entries), then the existing separator and "Beenden":
  // 20 + 4 = 24 actions.
  EXPECT_EQ(file.mid(17, 7), (QStringList{"Item 17", "-", "&1  a.txt", "&2  b.txt", "&3  c.txt", "-", "Beenden"}));
  EXPECT_EQ(Texts(Popup), (QStringList{"-", "&1  a.txt", "&2  b.txt", "&3  c.txt"}));
  // The line is drawn as a line, with no text of its own.
  EXPECT_TRUE(Popup.actions()[0]->text().isEmpty());

  // Index 0 is the block's line and entries start at 1. An entry's data is its manager index, so
  // items[2] holds 1, and its status tip is the full path.
  const std::vector<QAction*> items = FileList.InsertedItems();
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[1]->statusTip(), "/home/u/a.txt");
  EXPECT_EQ(items[2]->data().toInt(), 1);
  EXPECT_EQ(items[1]->property("ImageIndex").toInt(), 0);
  EXPECT_EQ(PopupList.InsertedItems()[1]->property("ImageIndex").toInt(), -1);
}

TEST_F(MRUMenuTest, AtMostMaxMenuItemsAreShown) {
  for (int i = 7; i >= 1; --i) Manager.AddFile("/f" + std::to_string(i));
  // The manager holds all 7 files, but the menu shows 5 entries by default. A limit of 0 leaves
  // only the line.
  EXPECT_EQ(Popup.actions().size(), 6);  // the line and five entries
  PopupList.SetMaxMenuItems(2);
  EXPECT_EQ(Texts(Popup), (QStringList{"-", "&1  f1", "&2  f2"}));
  PopupList.SetMaxMenuItems(0);
  EXPECT_EQ(Texts(Popup), QStringList{"-"});
}

TEST_F(MRUMenuTest, EverySettingRebuildsTheBlock) {
  Manager.AddFile("/home/u/a.txt");
  PopupList.SetShowFullPath(true);
  EXPECT_EQ(Texts(Popup), (QStringList{"-", "&1  /home/u/a.txt"}));
  PopupList.SetStartNumber(9);
  EXPECT_EQ(Texts(Popup), (QStringList{"-", "&9  /home/u/a.txt"}));
  PopupList.SetShowItemNumbers(false);
  // The start number is kept while numbers are off and appears when they return.
  PopupList.SetStartNumber(2);  // stored only
  EXPECT_EQ(Texts(Popup), (QStringList{"-", "/home/u/a.txt"}));
  PopupList.SetShowItemNumbers(true);
  EXPECT_EQ(Texts(Popup), (QStringList{"-", "&2  /home/u/a.txt"}));
  PopupList.SetShowLine(false);
  EXPECT_EQ(Texts(Popup), QStringList{"&2  /home/u/a.txt"});

  // "Öffnen" is appended after the block. InsertMRUBefore(1) then rebuilds the block after it.
  Popup.addAction(QStringLiteral("Öffnen"));
  PopupList.SetInsertMRUBefore(1);
  EXPECT_EQ(Texts(Popup), (QStringList{"Öffnen", "&2  /home/u/a.txt"}));
  QMenu other;
  // Moving to another menu removes the block from the old one; nullptr removes it from the current
  // one.
  PopupList.SetParentMenuItem(&other);
  EXPECT_EQ(Texts(Popup), QStringList{"Öffnen"});
  EXPECT_EQ(Texts(other), QStringList{"&2  /home/u/a.txt"});
  PopupList.SetParentMenuItem(nullptr);
  EXPECT_TRUE(other.actions().isEmpty());
}

TEST_F(MRUMenuTest, HintsCanBeChangedByTheHandler) {
  // The handler gets the entry index, caption and path, and its hint replaces the default status
  // tip.
  PopupList.OnGetItemHint = [](TVMRUMenu&, int index, const std::string& file, const std::string& caption,
                               std::string& hint) { hint = std::to_string(index) + "|" + caption + "|" + file; };
  Manager.AddFile("/x/y");
  EXPECT_EQ(PopupList.InsertedItems()[1]->statusTip(), "0|&1  y|/x/y");
}

TEST_F(MRUMenuTest, ClickingAnEntryOpensItAndBothMenusLoseIt) {
  for (const char* f : {"/c", "/b", "/a"}) Manager.AddFile(f);
  std::string opened;
  Manager.OnClickItem = [&](TVMRUManager&, const std::string& file) {
    opened = file;
    Manager.AddFile("/closed-for-it");
  };
  // Action 2 is the second entry, /b. The handler's add and the removal of /b rebuild both menus.
  FileList.InsertedItems()[2]->trigger();
  EXPECT_EQ(opened, "/b");
  EXPECT_EQ(Texts(Popup), (QStringList{"-", "&1  closed-for-it", "&2  a", "&3  c"}));
  EXPECT_EQ(Texts(FileMenu).mid(18, 4), (QStringList{"-", "&1  closed-for-it", "&2  a", "&3  c"}));
  // Once deferred deletes run, the File menu is back to 24 actions, so the old block's actions are
  // gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(FileMenu.actions().size(), 24);
}

TEST_F(MRUMenuTest, TheBlockGoesWithItsManagerOrItsMenu) {
  auto manager = std::make_unique<TVMRUManager>();
  auto menu = std::make_unique<QMenu>();
  TVMRUMenu list;
  list.SetMRUManager(manager.get());
  list.SetParentMenuItem(menu.get());
  manager->AddFile("/a");
  EXPECT_EQ(menu->actions().size(), 2);
  // When the manager is destroyed the block is removed and the list forgets the manager.
  manager.reset();
  EXPECT_TRUE(menu->actions().isEmpty());
  EXPECT_EQ(list.MRUManager(), nullptr);
  list.SetMRUManager(&Manager);
  Manager.AddFile("/b");
  // Destroying the menu leaves the list with no parent, so later changes insert no actions.
  menu.reset();
  Manager.AddFile("/c");  // the menu is gone: nothing to build into
  EXPECT_TRUE(list.InsertedItems().empty());
}

}  // namespace
}  // namespace velmora
