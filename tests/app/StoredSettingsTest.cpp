// What the window stores when it closes comes back at the next start, and
// closed files come back through the recently used files.
#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QToolBar>

#include "MainFormFixture.h"
#include "app/InstanceManager.h"
#include "settings/VMRUManager.h"

namespace velmora::test {
namespace {

using TStoredSettingsTest = TMainFormTest;

bool Close(TFrmMain& form) {
  QCloseEvent event;
  QApplication::sendEvent(&form, &event);
  return event.isAccepted();
}

QAction* ItemWithText(QMenu* menu, const QString& text) {
  for (QAction* item : menu->actions())
    if (item->text() == text) return item;
  return nullptr;
}

TEST_F(TStoredSettingsTest, TheFirstStartHasTheDefaults) {
  Make();
  EXPECT_TRUE(Edit().AllowMultiEdit());
  EXPECT_TRUE(InstanceManager().SingleInstance);
  EXPECT_TRUE(Form->CloseOnEsc);
  EXPECT_FALSE(Form->ToolBar()->isHidden());
  EXPECT_EQ(Form->UserFieldList.Count(), 3);
  EXPECT_EQ(Form->MRUManager().FileCount(), 0);
}

TEST_F(TStoredSettingsTest, ViewChoicesAndClosedFilesComeBack) {
  const std::string a = Dir.Write("a.txt", "a\n");
  Make({"velmora", a});
  Run("AcShowCompleteFilePathInCaption");
  Run("AcShowGutter");
  Run("AcShowToolBar");
  ASSERT_TRUE(Close(*Form));

  Make({"velmora"});
  EXPECT_TRUE(Form->ShowCompleteFilePathInCaption);
  EXPECT_TRUE(Edit().ShowGutter());
  EXPECT_TRUE(Editor().Gutter().Visible());
  EXPECT_TRUE(Form->ToolBar()->isHidden());
  ASSERT_EQ(Form->MRUManager().FileCount(), 1);
  EXPECT_EQ(Form->MRUManager().FileAt(0), a);

  // Both lists show it; choosing it opens the file and takes it off the list.
  EXPECT_NE(ItemWithText(Form->PopUpMRU, "&1  a.txt"), nullptr);
  QAction* item = ItemWithText(Form->FileMenu, "&1  a.txt");
  ASSERT_NE(item, nullptr);
  const QList<QAction*> items = Form->FileMenu->actions();
  EXPECT_LT(items.indexOf(item), items.indexOf(Form->Action("AcExit")));
  EXPECT_GT(items.indexOf(item), items.indexOf(Form->Action("AcPrintAll")));
  item->trigger();
  EXPECT_EQ(TabNames(), std::vector<std::string>{a});
  EXPECT_EQ(Form->MRUManager().FileCount(), 0);
}

TEST_F(TStoredSettingsTest, ClearHistoryEmptiesTheRecentFiles) {
  const std::string a = Dir.Write("a.txt", "a\n");
  Make({"velmora", a});
  Run("AcClose");
  ASSERT_EQ(Form->MRUManager().FileCount(), 1);
  Form->ExecuteCommand("clearhistory");
  EXPECT_EQ(Form->MRUManager().FileCount(), 0);
}

}  // namespace
}  // namespace velmora::test
