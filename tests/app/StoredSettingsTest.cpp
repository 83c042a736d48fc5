// What the window stores when it closes comes back at the next start, and
// closed files come back through the recently used files.
#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QScreen>
#include <QToolBar>
#include <filesystem>
#include <functional>

#include "MainFormFixture.h"
#include "app/InstanceManager.h"
#include "editor/qt/CodeEditorWidget.h"
#include "settings/VMRUManager.h"

namespace velmora::test {
namespace {

using TStoredSettingsTest = TMainFormTest;

// Sends a close event straight to the form so its close handler runs without the window being
// shown, and returns whether that handler accepted the close. The tests close the form this way
// before the next Make(), so that the next form reads what the closing one stored.
bool Close(TFrmMain& form) {
  QCloseEvent event;
  QApplication::sendEvent(&form, &event);
  return event.isAccepted();
}

// Expects the values a form has when nothing was stored before it, including exactly three user
// fields and an empty recent-files list.
TEST_F(TStoredSettingsTest, TheFirstStartHasTheDefaults) {
  Make();
  EXPECT_TRUE(Edit().AllowMultiEdit());
  EXPECT_TRUE(InstanceManager().SingleInstance);
  EXPECT_TRUE(Form->CloseOnEsc);
  EXPECT_FALSE(Form->ToolBar()->isHidden());
  EXPECT_EQ(Form->UserFieldList.Count(), 3);
  EXPECT_EQ(Form->MRUManager().FileCount(), 0);
}

TEST_F(TStoredSettingsTest, TheFirstWindowTakesTwoThirdsOfTheScreenCentred) {
  Make();
  // Uses the primary screen's available geometry, which leaves out areas such as task bars, and
  // allows 2 pixels for integer rounding. For example, an available width of 1920 expects a window
  // width of 1280 ± 2, with both centres matching.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_NEAR(Form->width(), screen.width() * 2 / 3, 2);
  EXPECT_NEAR(Form->height(), screen.height() * 2 / 3, 2);
  EXPECT_NEAR(Form->geometry().center().x(), screen.center().x(), 2);
  EXPECT_NEAR(Form->geometry().center().y(), screen.center().y(), 2);
}

// One document at a time hides the captions, never the document.
TEST_F(TStoredSettingsTest, WithOneDocumentAtATimeTheEditorFillsTheWindow) {
  Make();
  Form->show();
  // Switches multi-edit off through the menu action. processEvents lets the resulting layout
  // change settle before visibility is checked.
  Run("AcAllowMultiEdit");
  QApplication::processEvents();
  EXPECT_FALSE(Edit().AllowMultiEdit());
  EXPECT_TRUE(Tab()->EditorWidget().isVisible()) << "switched off in the menu";
  // ASSERT rather than EXPECT, because a refused close would store nothing and the second start
  // would test stale settings.
  ASSERT_TRUE(Close(*Form));

  // A new form is built here, so the state checked below can only come from what the first form
  // stored when it closed.
  Make();
  Form->show();
  QApplication::processEvents();
  EXPECT_FALSE(Edit().AllowMultiEdit());
  EXPECT_TRUE(Tab()->EditorWidget().isVisible()) << "switched off in the stored settings";
  // The editor widget must take all but at most 10 pixels of the edit area's height, which shows
  // that no caption strip is left taking space.
  EXPECT_GE(Tab()->EditorWidget().height(), Edit().height() - 10);
}

TEST_F(TStoredSettingsTest, ViewChoicesAndClosedFilesComeBack) {
  const std::string a = Dir.Write("a.txt", "a\n");
  Make({"velmora", a});
  // Each of these three actions changes one view choice. The second start below expects the
  // changed states: full path shown, gutter on and toolbar hidden.
  Run("AcShowCompleteFilePathInCaption");
  Run("AcShowGutter");
  Run("AcShowToolBar");
  // a.txt is still open at close, and that is how it ends up as the single recent entry seen after
  // the restart.
  ASSERT_TRUE(Close(*Form));

  // Started without a file argument, so a.txt is not reopened and stays in the recent list.
  Make({"velmora"});
  EXPECT_TRUE(Form->ShowCompleteFilePathInCaption);
  EXPECT_TRUE(Edit().ShowGutter());
  EXPECT_TRUE(Editor().Gutter().Visible());
  EXPECT_TRUE(Form->ToolBar()->isHidden());
  ASSERT_EQ(Form->MRUManager().FileCount(), 1);
  EXPECT_EQ(Form->MRUManager().FileAt(0), a);

  // Both lists show it; choosing it opens the file and takes it off the list.
  EXPECT_NE(ItemWithText(Form->PopUpMRU, "&1  a.txt"), nullptr);
  // The caption is the mnemonic "&1", two spaces, then the file name.
  QAction* item = ItemWithText(Form->FileMenu, "&1  a.txt");
  ASSERT_NE(item, nullptr);
  // Entries of the File menu carry a "Source" property that points at the action they stand for.
  // The Exit entry is found through it, so the recent entry must lie between Print All and Exit.
  const QList<QAction*> items = Form->FileMenu->actions();
  const auto exit = std::find_if(items.begin(), items.end(), [&](QAction* a) {
    return a->property("Source").value<QAction*>() == Form->Action("AcExit");
  });
  EXPECT_LT(items.indexOf(item), exit - items.begin());
  EXPECT_GT(items.indexOf(item), items.indexOf(Form->Action("AcPrintAll")));
  // Opening the file from the menu must make it the only tab and remove it from the recent list.
  item->trigger();
  EXPECT_EQ(TabNames(), std::vector<std::string>{a});
  EXPECT_EQ(Form->MRUManager().FileCount(), 0);
}

// Settings that cannot be stored never keep the user from closing; the
// message names the file and the reason, and a read-only file stays as it was.
TEST_F(TStoredSettingsTest, SettingsThatCannotBeStoredStillLetTheWindowClose) {
  struct TCase {
    const char* Name;
    std::function<void(const std::string& file)> Block;
    const char* Reason;
  };
  // Each case makes the stored settings file unusable in a different way, after the form has
  // started and before it closes.
  const std::vector<TCase> cases = {
      {"read-only file",
       [this](const std::string& file) {
         // Writes a file holding only the header and then leaves only owner read permission. The
         // file can be read but not rewritten, and the check at the end shows its content stayed
         // as written.
         Home.Write("HKEY_CURRENT_USER.reg", "Windows Registry Editor Version 5.00\n");
         std::filesystem::permissions(file, std::filesystem::perms::owner_read);
       },
       "kann nicht geschrieben werden: Zugriff verweigert"},
      {"folder in its place",
       [](const std::string& file) {
         // A directory of the same name takes the file's place, so the file cannot even be read.
         std::filesystem::remove(file);
         std::filesystem::create_directory(file);
       },
       "kann nicht gelesen werden"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string file = Home.File("HKEY_CURRENT_USER.reg");
    // remove_all also clears the directory left by the previous case, so each case starts from no
    // file at all.
    std::filesystem::remove_all(file);
    Make();
    c.Block(file);
    // Queues the OK answer for the one message the failed save is expected to show.
    Dialogs.QueueMessage(TModalResult::mrOk);
    EXPECT_TRUE(Close(*Form));
    ASSERT_EQ(Dialogs.Prompts().size(), 1u);
    // The message must hold the path in German quotes, followed directly by the case's reason.
    EXPECT_NE(Dialogs.Prompts()[0].Text.find("„" + file + "“ " + c.Reason), std::string::npos)
        << Dialogs.Prompts()[0].Text;
    // Only the read-only case leaves a regular file; the directory case has nothing to compare.
    if (std::filesystem::is_regular_file(file)) {
      EXPECT_EQ(TTempDir::Read(file), "Windows Registry Editor Version 5.00\n");
    }
    // Clearing the prompt log and destroying the form lets the next case count exactly one prompt
    // again.
    Dialogs.Reset();
    Form.reset();
  }
}

// Closing the tab puts a.txt into the recent files, and the text command "clearhistory" must empty
// that list again.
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
