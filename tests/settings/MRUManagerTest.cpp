// The recent-file list: adding, trimming, clicking, storing, and the captions
// the menus show.
#include <gtest/gtest.h>

#include <clocale>

#include "settings/SettingsTestSupport.h"
#include "settings/VMRUManager.h"

namespace velmora {
namespace {

using test::TMemoryPlacement;
using Files = std::vector<std::string>;

// Counts ManagerChanged calls, so client notification is checked apart from OnChange.
class TCountingClient : public TVMRUClient {
 public:
  int Changes = 0;
  void ManagerChanged() override { ++Changes; }
};

class MRUManagerTest : public ::testing::Test {
 protected:
  // The manager holds at most 10 entries. Changes counts OnChange calls, and Client counts its own
  // notifications.
  void SetUp() override {
    Manager.SetMaxItems(10);
    Manager.OnChange = [this](TVMRUManager&) { ++Changes; };
    Client.SetMRUManager(&Manager);
  }
  // Files are added from /d/fn down to /d/f1, and each add goes to the front. Fill(3) thus leaves
  // f1, f2, f3. The counters are reset so that tests count only their own changes.
  void Fill(int n) {
    for (int i = n; i >= 1; --i) Manager.AddFile("/d/f" + std::to_string(i));
    Changes = Client.Changes = 0;
  }
  TVMRUManager Manager;
  TCountingClient Client;
  int Changes = 0;
};

TEST_F(MRUManagerTest, TheEleventhFilePushesTheOldestOut) {
  // Fill(10) leaves f1..f10. The new file takes the front and f10 falls out, leaving f9 at index
  // 9.
  Fill(10);
  Manager.AddFile("/d/new");
  ASSERT_EQ(Manager.FileCount(), 10);
  EXPECT_EQ(Manager.FileAt(0), "/d/new");
  EXPECT_EQ(Manager.FileAt(9), "/d/f9");
  EXPECT_EQ(Changes, 1);
  EXPECT_EQ(Client.Changes, 1);
}

TEST_F(MRUManagerTest, AKnownFileMovesToTheFrontAndTheFirstStaysButStillNotifies) {
  // Fill(4) gives f1, f2, f3, f4, and f3 moves to the front. Adding the entry that is already
  // first changes nothing, yet both counters still rise, to 2.
  Fill(4);
  Manager.AddFile("/d/f3");
  EXPECT_EQ(Manager.Files(), (Files{"/d/f3", "/d/f1", "/d/f2", "/d/f4"}));
  Manager.AddFile("/d/f3");
  EXPECT_EQ(Manager.Files(), (Files{"/d/f3", "/d/f1", "/d/f2", "/d/f4"}));
  EXPECT_EQ(Changes, 2);
  EXPECT_EQ(Client.Changes, 2);
}

// File names on Linux differ by letter case: two such files are two entries.
TEST_F(MRUManagerTest, LetterCaseMakesADifferentFileUnlessIgnored) {
  // By default /d/F3 is a new front entry; /d/f3 stays, and the list has 4 entries.
  Fill(3);
  Manager.AddFile("/d/F3");
  EXPECT_EQ(Manager.Files(), (Files{"/d/F3", "/d/f1", "/d/f2", "/d/f3"}));

  TVMRUManager ignoring;
  ignoring.IgnoreCase = true;
  for (const char* f : {"/d/Größe.txt", "/d/b", "/d/a"}) ignoring.AddFile(f);
  // "/D/B" matches "/d/b", which moves to the front under its stored spelling.
  ignoring.AddFile("/D/B");
  EXPECT_EQ(ignoring.Files(), (Files{"/d/b", "/d/a", "/d/Größe.txt"}));  // keeps its stored spelling
  // The current LC_CTYPE is saved so it can be restored. The part that needs a UTF-8 locale is
  // skipped where "C.UTF-8" is unavailable.
  const char* old = std::setlocale(LC_CTYPE, nullptr);
  std::string saved = old ? old : "C";
  if (std::setlocale(LC_CTYPE, "C.UTF-8")) {
    ignoring.AddFile("/D/GRÖSSE.TXT");  // no fold to "ß": a new entry
    // In the UTF-8 locale "GRÖßE" matches "Größe" regardless of case, so that entry moves to the
    // front.
    ignoring.AddFile("/d/GRÖßE.TXT");
    EXPECT_EQ(ignoring.Files(), (Files{"/d/Größe.txt", "/D/GRÖSSE.TXT", "/d/b", "/d/a"}));
    std::setlocale(LC_CTYPE, saved.c_str());
  }
}

TEST_F(MRUManagerTest, LoweringMaxItemsKeepsTheMostRecentAndNotifiesOnlyWhenTrimmed) {
  // Trimming 10 entries to 3 keeps the front three and notifies once. Raising the limit to 5 trims
  // nothing and does not notify. -1 is clamped to 0, which empties the list and notifies a second
  // time.
  Fill(10);
  Manager.SetMaxItems(3);
  EXPECT_EQ(Manager.Files(), (Files{"/d/f1", "/d/f2", "/d/f3"}));
  EXPECT_EQ(Changes, 1);
  Manager.SetMaxItems(5);
  Manager.SetMaxItems(-1);
  EXPECT_EQ(Manager.MaxItems(), 0);
  EXPECT_EQ(Manager.FileCount(), 0);
  EXPECT_EQ(Changes, 2);
}

// The clicked entry is removed by its file name after the handler runs. Removing index 1 after the
// handler's add would take /d/f1 instead of /d/f2.
TEST_F(MRUManagerTest, ClickingOpensAndRemovesTheEntryEvenWhenTheHandlerAddsAnother) {
  Fill(3);
  std::vector<std::string> opened;
  // Single-document mode: opening closes the current named file, which is added.
  Manager.OnClickItem = [&](TVMRUManager& sender, const std::string& file) {
    EXPECT_EQ(&sender, &Manager);
    opened.push_back(file);
    Manager.AddFile("/d/was-open");
  };
  Manager.ClickItem(1);
  EXPECT_EQ(opened, Files{"/d/f2"});
  EXPECT_EQ(Manager.Files(), (Files{"/d/was-open", "/d/f1", "/d/f3"}));

  // With DeleteItemOnClick off the entry stays. Index 7 is past the 3 entries, so no handler runs.
  Manager.DeleteItemOnClick = false;
  Manager.OnClickItem = [&](TVMRUManager&, const std::string& file) { opened.push_back(file); };
  Manager.ClickItem(2);
  Manager.ClickItem(7);  // out of range: nothing
  EXPECT_EQ(opened, (Files{"/d/f2", "/d/f3"}));
  EXPECT_EQ(Manager.FileCount(), 3);
}

// Items are joined with CRLF, including one after the last entry, and MaxItems is an int32, both
// under KeyPrefix.
TEST_F(MRUManagerTest, StoresItsEntriesAndMaxItemsUnderItsPrefix) {
  Manager.KeyPrefix = "MRUManager.";
  Fill(2);
  TMemoryPlacement store;
  Manager.SaveTo(store);
  EXPECT_EQ(std::get<std::string>(store.Values["MRUManager.Items"]), "/d/f1\r\n/d/f2\r\n");
  EXPECT_EQ(std::get<std::int32_t>(store.Values["MRUManager.MaxItems"]), 10);

  TVMRUManager loaded;
  loaded.KeyPrefix = "MRUManager.";
  TCountingClient client;
  client.SetMRUManager(&loaded);
  // On loading, empty lines are dropped and a bare LF also splits. The loaded MaxItems of 2 then
  // cuts /c. The client is told once for the whole load.
  store.Values["MRUManager.Items"] = std::string("/a\r\n\r\n/b\n/c\r\n");
  store.Values["MRUManager.MaxItems"] = 2;
  loaded.LoadFrom(store);
  EXPECT_EQ(loaded.Files(), (Files{"/a", "/b"}));
  EXPECT_EQ(loaded.MaxItems(), 2);
  EXPECT_EQ(client.Changes, 1);

  // The default prefix is "MRU.". With Options 0, MaxItems is neither written (only Items is) nor
  // read, so it stays 5 despite the stored 1.
  TMemoryPlacement plain;
  TVMRUManager noMax;
  noMax.Options = 0;
  noMax.SaveTo(plain);
  plain.Values["MRU.MaxItems"] = 1;
  noMax.LoadFrom(plain);
  EXPECT_EQ(plain.Written, Files{"MRU.Items"});
  EXPECT_EQ(noMax.MaxItems(), 5);
}

// Setting the same manager twice registers b once, so it counts 1. A detached client misses the
// clear.
TEST_F(MRUManagerTest, ClientsComeAndGo) {
  auto manager = std::make_unique<TVMRUManager>();
  TCountingClient a, b;
  a.SetMRUManager(manager.get());
  b.SetMRUManager(manager.get());
  b.SetMRUManager(manager.get());
  manager->AddFile("/x");
  EXPECT_EQ(a.Changes, 1);
  EXPECT_EQ(b.Changes, 1);
  b.SetMRUManager(nullptr);
  manager->ClearFiles();
  EXPECT_EQ(b.Changes, 1);
  // a.Changes reaches 3 through the add, the clear and the manager's destruction, which also
  // clears a's pointer.
  manager.reset();
  EXPECT_EQ(a.MRUManager(), nullptr);
  EXPECT_EQ(a.Changes, 3);  // told once more, so a menu can take its entries away
}

// The accelerator is index + start. 0..9 are digits and 10 upward continue as A..Z and beyond, up
// to 100. Past that, as with 4000000000, three spaces stand in its place. A "&" in the name is
// doubled so it is not taken as an accelerator. A path ending in "/" has an empty name.
TEST(MRUMenuCaptionTest, NumbersNamesAndAccelerators) {
  struct TCase {
    std::string file;
    int index;
    bool fullPath;
    bool numbers;
    std::uint32_t start;
    std::string caption;
  } cases[] = {
      {"/home/u/a.txt", 0, false, true, 1, "&1  a.txt"},
      {"/home/u/a.txt", 0, true, true, 1, "&1  /home/u/a.txt"},
      {"/home/u/a.txt", 3, false, false, 1, "a.txt"},
      {"a.txt", 0, false, true, 0, "&0  a.txt"},
      {"a.txt", 8, false, true, 1, "&9  a.txt"},
      {"a.txt", 9, false, true, 1, "&A  a.txt"},
      {"a.txt", 34, false, true, 1, "&Z  a.txt"},
      {"a.txt", 35, false, true, 1, "&[  a.txt"},
      {"a.txt", 99, false, true, 1, "&\u203A  a.txt"},  // 155 in the code page
      {"a.txt", 100, false, true, 1, "   a.txt"},
      {"a.txt", 0, false, true, 4000000000u, "   a.txt"},
      {"/d/R&D.txt", 0, false, true, 1, "&1  R&&D.txt"},
      {"/d/ordner/", 0, false, true, 1, "&1  "},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(MRUMenuCaption(c.file, c.index, c.fullPath, c.numbers, c.start), c.caption) << c.file << " " << c.index;
}

}  // namespace
}  // namespace velmora
