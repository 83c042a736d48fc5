// The watch on the documents' files: what another program does to a file is
// seen when it happens, also when it writes a new file over the old one.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "platform/ScriptedDialogService.h"
#include "support/TempDir.h"
#include "workspace/VMultiEdit.h"

namespace velmora {
namespace {

using test::TTempDir;

// Polls done, handling Qt events in 20 ms slices between 5 ms sleeps. Returns false once ms have
// passed without done turning true. With a predicate that is always false it serves as a fixed
// wait.
bool WaitFor(const std::function<bool()>& done, int ms = 5000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return true;
}

struct TDocumentFileWatcherTest : testing::Test {
  TScriptedDialogService Dialogs;
  // Dialogs is declared first, so it is constructed before Edit, which is handed a reference to
  // it, and destroyed after it.
  TVMultiEdit Edit{Dialogs};
  TTempDir Dir;
  int Reports = 0;

  void SetUp() override {
    // Reports counts every disk change reported for any tab.
    Edit.OnDiskChange = [this](TVMultiEditTab&) { ++Reports; };
    Edit.DiskWatch().BurstGapMs = 0;
  }
  TDiskState State(TVMultiEditTab* tab) { return Edit.DiskWatch().State(*tab); }
  bool Due(TVMultiEditTab* tab) { return Edit.DiskWatch().QuestionDue(*tab); }
  // As another editor saves: a new file renamed over the old one.
  void ReplaceByRename(const std::string& file, const std::string& text) {
    const std::string temp = Dir.Write(".neu.tmp", text);
    // rename puts the new file in place in one step. The path then names a different file from the
    // one opened, so a watch tied to the old file would miss later changes.
    ASSERT_EQ(std::rename(temp.c_str(), file.c_str()), 0);
  }
};

TEST_F(TDocumentFileWatcherTest, AFileReplacedByRenameIsSeenAndWatchedAfterwards) {
  const std::string file = Dir.Write("a.txt", "alt\n");
  TVMultiEditTab* tab = Edit.OpenFile(file);
  EXPECT_EQ(State(tab), TDiskState::dsCurrent);
  ReplaceByRename(file, "neu\n");
  ASSERT_TRUE(WaitFor([&] { return State(tab) == TDiskState::dsChanged; }));
  EXPECT_TRUE(Due(tab));
  EXPECT_GT(Reports, 0);
  // A changed file shows as a suffix on its tab.
  EXPECT_EQ(Edit.tabText(0).toStdString(), "a.txt (geändert)");

  // Reloading makes the state current again, clears the pending question and removes the suffix.
  tab->Reload();
  EXPECT_EQ(tab->Editor().Lines()[0], "neu");
  EXPECT_EQ(State(tab), TDiskState::dsCurrent);
  EXPECT_FALSE(Due(tab));
  EXPECT_EQ(Edit.tabText(0).toStdString(), "a.txt");
  // The new file is the one watched now.
  std::FILE* out = std::fopen(file.c_str(), "a");
  std::fputs("mehr\n", out);
  std::fclose(out);
  ASSERT_TRUE(WaitFor([&] { return State(tab) == TDiskState::dsChanged; }));
}

TEST_F(TDocumentFileWatcherTest, AFileGoneAsksNothingAndOneComingBackIsAChange) {
  const std::string file = Dir.Write("b.txt", "text\n");
  TVMultiEditTab* tab = Edit.OpenFile(file);
  std::filesystem::remove(file);
  ASSERT_TRUE(WaitFor([&] { return State(tab) == TDiskState::dsMissing; }));
  EXPECT_FALSE(Due(tab));
  // A missing file raises no question and only marks the tab.
  EXPECT_EQ(Edit.tabText(0).toStdString(), "b.txt (gelöscht)");
  Dir.Write("b.txt", "wieder da\n");
  // A file that appears again counts as changed and raises the question once more.
  ASSERT_TRUE(WaitFor([&] { return State(tab) == TDiskState::dsChanged; }));
  EXPECT_TRUE(Due(tab));
}

TEST_F(TDocumentFileWatcherTest, OwnSavesAndClosedTabsReportNothing) {
  const std::string file = Dir.Write("c.txt", "eins\n");
  TVMultiEditTab* tab = Edit.OpenFile(file);
  tab->Editor().Lines().SetText("zwei\n");
  tab->SetModified(true);
  ASSERT_TRUE(tab->Save());
  // Gives the watcher 300 ms to report the program's own save. It must not report it.
  WaitFor([] { return false; }, 300);
  EXPECT_EQ(State(tab), TDiskState::dsCurrent);
  EXPECT_EQ(Reports, 0);
  // After Clear, the tab no longer follows its file, so an outside write changes neither the state
  // nor the count.
  tab->Clear();
  Dir.Write("c.txt", "drei\n");
  WaitFor([] { return false; }, 300);
  EXPECT_EQ(State(tab), TDiskState::dsCurrent);
  EXPECT_EQ(Reports, 0);
}

}  // namespace
}  // namespace velmora
