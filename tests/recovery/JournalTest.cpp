// The journal of unsaved changes: what a killed process leaves behind gives
// back the text as it was at its last journal write, and nothing else.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "editor/EditingFixture.h"
#include "recovery/JournalReader.h"
#include "recovery/JournalWriter.h"
#include "recovery/RecoveryFolder.h"
#include "support/TempDir.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// A document being edited as the program edits it, with its journal.
struct TJournaledDocument {
  // The editor's lines are what the journal writer records; the writer is replaced on open, on new
  // and on save.
  TEditingHost Host;
  TCodeMemo Editor;
  std::unique_ptr<TJournalWriter> Journal;
  std::string Folder;
  std::string Path;

  explicit TJournaledDocument(std::string folder) : Folder(std::move(folder)) { Editor.SetHost(&Host); }
  // Resetting the writer closes the journal and removes its file, as the permissions test expects
  // once the document goes out of scope.
  ~TJournaledDocument() { Journal.reset(); }

  void Open(const std::string& path) {
    Path = path;
    Editor.Lines().LoadFromFile(path);
    // Clears undo so the loaded text is the state undo cannot go past.
    Editor.ResetUndo();
    // The journal is tied to the file by its path and line count.
    Journal = std::make_unique<TJournalWriter>(Editor.Lines(), Folder,
                                               IdentifyLoadedFile(path, Editor.Lines().GetCount()));
  }
  void New() {
    // A new document has no file, only an untitled name.
    Journal = std::make_unique<TJournalWriter>(Editor.Lines(), Folder, IdentifyNewDocument("Unbenannt1"));
  }
  // Points are {column, line}, one-based: in "eins\nzwei\ndrei\n", {5, 2} is just after "zwei".
  // Each '\r' becomes a line-break command and every other byte is typed as one character.
  void TypeAt(TCodePoint at, std::string_view text) {
    Editor.PlaceCaretAndSelection(at, at, at);
    for (char c : text) {
      if (c == '\r')
        Editor.DispatchCommand(ecLineBreak, 0, nullptr);
      else
        Editor.DispatchCommand(ecChar, c, nullptr);
    }
  }
  void Save() {
    Editor.Lines().SaveToFile(Path);
    Journal.reset();  // saving ends the journal; the next edit starts one on the saved file
    // The new journal is based on the file just saved, with its current line count.
    Journal = std::make_unique<TJournalWriter>(Editor.Lines(), Folder,
                                               IdentifyLoadedFile(Path, Editor.Lines().GetCount()));
  }
  void Flush() { ASSERT_TRUE(Journal->Flush()) << Journal->Error(); }
  // The bytes a save would write now.
  std::string Bytes(const test::TTempDir& dir) {
    const std::string out = dir.File("expected-" + std::to_string(::getpid()));
    Editor.Lines().SaveToFile(out);
    return test::TTempDir::Read(out);
  }
};

// Ends the process as a crash would: nothing is cleaned up.
[[noreturn]] void Die() {
  ::kill(::getpid(), SIGKILL);
  ::_exit(1);
}

// Runs the script in a child that must end with Die() while its documents
// are open; a script that returns fails the test.
void RunAndKill(const std::function<void()>& script) {
  // The script runs in a forked child, so killing it leaves the journal as a crash would, without
  // ending the test process.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A script that returns reaches _exit(0), a normal exit, which the parent counts as failure.
    script();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // Only death by SIGKILL counts as the script finishing; _exit also skips destructors, so the
  // writer never closes or removes its journal.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the script failed in the child";
}

std::string SavedBytes(TCodeStringList& lines, const test::TTempDir& dir) {
  const std::string out = dir.File("recovered");
  // Comparing saved bytes covers line breaks and byte encoding, not only line contents.
  lines.SaveToFile(out);
  return test::TTempDir::Read(out);
}

struct TKillCase {
  const char* Name;
  const char* File;  // nullptr: a new document without a file
  std::function<void(TJournaledDocument&)> Script;
};

void PrintTo(const TKillCase& c, std::ostream* os) { *os << c.Name; }

class TKillPointTest : public testing::TestWithParam<TKillCase> {};

// The expected file is saved in the child right after the final flush, so it holds the text as of
// the last journal write.
TEST_P(TKillPointTest, RecoversTheTextOfTheLastJournalWrite) {
  const TKillCase& c = GetParam();
  test::TTempDir dir;
  // The folder does not exist yet; the journal writer creates it.
  const std::string folder = dir.File("wiederherstellung");
  const std::string path = c.File ? dir.Write("doc.txt", c.File) : std::string();
  const std::string expectedFile = dir.File("expected");
  RunAndKill([&] {
    TJournaledDocument doc(folder);
    if (c.File)
      doc.Open(path);
    else
      doc.New();
    c.Script(doc);
    doc.Flush();
    doc.Editor.Lines().SaveToFile(expectedFile);
    Die();
  });
  // The document file as the killed process left it, to show that recovery does not write to it.
  const std::string fileAfter = c.File ? test::TTempDir::Read(path) : std::string();

  // The child is dead, so its journal is the only orphan.
  auto orphans = FindOrphanJournals(folder);
  ASSERT_EQ(orphans.size(), 1u);
  const TJournalContent content = ReadJournal(orphans[0].FileName());
  EXPECT_TRUE(content.Complete);
  TCodeStringList lines;
  const TRecoveryResult result = RecoverDocument(content, lines);
  ASSERT_TRUE(result.Ok);
  // A journal of a loaded file recovers on that file; one of a new document recovers on nothing.
  EXPECT_EQ(result.Base, c.File ? TRecoveryBase::File : TRecoveryBase::NewDocument);
  EXPECT_EQ(SavedBytes(lines, dir), test::TTempDir::Read(expectedFile));
  if (c.File) {
    EXPECT_EQ(test::TTempDir::Read(path), fileAfter) << "recovery never writes the file";
  }
}

const TKillCase kKillCases[] = {
    {"AfterTyping", "eins\nzwei\ndrei\n",
     [](TJournaledDocument& d) {
       d.TypeAt({5, 2}, "Wiederhergestellt");
       d.Flush();
       // Edits made after an intermediate flush; the final flush in the test covers them.
       d.TypeAt({1, 1}, "X");
       d.TypeAt({1, 3}, "Y");
     }},
    {"AfterNewLinesAndDeletions", "a\nb\nc\nd\ne\n",
     [](TJournaledDocument& d) {
       d.TypeAt({2, 2}, "\r12\r34");
       d.Flush();
       d.Editor.PlaceCaretAndSelection({1, 5}, {1, 5}, {1, 5});
       d.Editor.DispatchCommand(ecDeleteLine, 0, nullptr);
       d.Editor.PlaceCaretAndSelection({1, 1}, {1, 1}, {1, 1});
       d.Editor.DispatchCommand(ecDeleteChar, 0, nullptr);
     }},
    {"AfterASave", "eins\nzwei\n",
     [](TJournaledDocument& d) {
       d.TypeAt({1, 1}, "gesichert ");
       d.Flush();
       // The journal restarts on the saved file, so the recovered text is that file plus the edit
       // typed after the save.
       d.Save();
       d.TypeAt({1, 2}, "danach ");
     }},
    {"AfterUndoToTheSavedState", "eins\nzwei\n",
     [](TJournaledDocument& d) {
       d.TypeAt({3, 2}, "abc\rdef");
       d.Flush();
       while (d.Editor.UndoAvailable()) d.Editor.Undo();
     }},
    {"EightBitDocument", "Gr\xFC\xDF" "e\r\n\xE4\xF6\xFC\r\n",
     [](TJournaledDocument& d) { d.TypeAt({4, 2}, "\xE4 und \xDF"); }},
    {"MixedLineBreaks", "crlf\r\nlf\ncr\rlast",
     [](TJournaledDocument& d) {
       d.TypeAt({3, 2}, "-");
       // A line break and text typed at the end of "last", which has no line break of its own.
       d.TypeAt({5, 4}, "\rneu");
     }},
    {"NewDocument", nullptr,
     [](TJournaledDocument& d) {
       d.TypeAt({1, 1}, "Wiederhergestellt\rzweite Zeile");
       d.Flush();
       d.TypeAt({1, 2}, ">");
     }},
};

// Each case's name becomes the test name.
INSTANTIATE_TEST_SUITE_P(KillPoints, TKillPointTest, testing::ValuesIn(kKillCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(JournalTest, ATornLastRecordRecoversThePrefix) {
  test::TTempDir dir;
  const std::string folder = dir.File("j");
  const std::string path = dir.Write("doc.txt", "eins\nzwei\n");
  // The text as of the first journal write, which every cut journal must give back.
  const std::string firstWrite = dir.File("first");
  RunAndKill([&] {
    TJournaledDocument doc(folder);
    doc.Open(path);
    doc.TypeAt({1, 1}, "A");
    doc.Flush();
    doc.Editor.Lines().SaveToFile(firstWrite);
    doc.TypeAt({1, 2}, "B");
    doc.Flush();
    Die();
  });
  auto orphans = FindOrphanJournals(folder);
  ASSERT_EQ(orphans.size(), 1u);
  const auto size = fs::file_size(orphans[0].FileName());
  // Cut at each byte of the last record: never a crash, always the prefix.
  for (std::uintmax_t cut = 1; cut <= 12; ++cut) {
    fs::resize_file(orphans[0].FileName(), size - cut);
    const TJournalContent content = ReadJournal(orphans[0].FileName());
    // A cut journal reads as incomplete, yet recovery still succeeds with a message saying so.
    EXPECT_FALSE(content.Complete) << cut;
    TCodeStringList lines;
    const TRecoveryResult result = RecoverDocument(content, lines);
    ASSERT_TRUE(result.Ok) << cut;
    EXPECT_FALSE(result.Complete);
    EXPECT_NE(result.Message.find("unvollständig"), std::string::npos);
    EXPECT_EQ(SavedBytes(lines, dir), test::TTempDir::Read(firstWrite)) << cut;
  }
}

TEST(JournalTest, GarbageAndEmptyJournalsAreUnreadableNotFatal) {
  test::TTempDir dir;
  // Empty, a lone first line, and 5000 bytes of 0xFF.
  for (const std::string& bytes : {std::string(), std::string("VMJRNL1\n"), std::string(5000, '\xFF')}) {
    const std::string path = dir.Write("x.journal", bytes);
    const TJournalContent content = ReadJournal(path);
    EXPECT_FALSE(content.Readable);
    TCodeStringList lines;
    EXPECT_FALSE(RecoverDocument(content, lines).Ok);
  }
}

TEST(JournalTest, AFileChangedOnDiskGivesAnUntitledDocumentOfTheChangedLines) {
  test::TTempDir dir;
  const std::string folder = dir.File("j");
  const std::string path = dir.Write("brief.txt", "1\n2\n3\n4\n5\n6\n");
  RunAndKill([&] {
    TJournaledDocument doc(folder);
    doc.Open(path);
    doc.TypeAt({2, 3}, " neu");
    doc.Flush();
    Die();
  });
  // The file on disk changes after the kill, so the journal no longer fits it.
  dir.Write("brief.txt", "ganz anders\n");
  auto orphans = FindOrphanJournals(folder);
  ASSERT_EQ(orphans.size(), 1u);
  const TJournalContent content = ReadJournal(orphans[0].FileName());
  TCodeStringList lines;
  const TRecoveryResult result = RecoverDocument(content, lines);
  ASSERT_TRUE(result.Ok);
  EXPECT_EQ(result.Base, TRecoveryBase::FileChanged);
  EXPECT_EQ(RecoveredTitle(content.Identity), "brief.txt (wiederhergestellt)");
  ASSERT_EQ(lines.GetCount(), 3);
  EXPECT_EQ(lines.Get(0), "[... 2 unveränderte Zeilen der Datei ...]");
  EXPECT_EQ(lines.Get(1), "3 neu");
  EXPECT_EQ(lines.Get(2), "[... 3 unveränderte Zeilen der Datei ...]");
  EXPECT_EQ(test::TTempDir::Read(path), "ganz anders\n");
}

TEST(JournalTest, AJournalOfARunningInstanceIsNotTaken) {
  test::TTempDir dir;
  const std::string folder = dir.File("j");
  // The child writes one byte to this pipe once its journal is flushed, so the parent does not
  // look too early.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    TJournaledDocument doc(folder);
    doc.New();
    doc.TypeAt({1, 1}, "offen");
    doc.Flush();
    (void)!::write(ready[1], "x", 1);
    ::pause();
    ::_exit(0);
  }
  char c;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  // A journal whose owner still runs is not an orphan.
  EXPECT_TRUE(FindOrphanJournals(folder).empty()) << "the owner still runs";
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  // The returned entry holds the journal, so a second search does not return it.
  auto orphans = FindOrphanJournals(folder);
  ASSERT_EQ(orphans.size(), 1u);
  // While one start holds it, another does not take it either.
  EXPECT_TRUE(FindOrphanJournals(folder).empty());
  // Once released, the journal is found again.
  orphans[0].Release();
  EXPECT_EQ(FindOrphanJournals(folder).size(), 1u);
  ::close(ready[0]);
  ::close(ready[1]);
}

TEST(JournalTest, FolderAndFilesAreTheUsersAlone) {
  test::TTempDir dir;
  // A nested path; the writer creates the missing parent folders.
  const std::string folder = dir.File("state/velmora/wiederherstellung");
  // With a umask of 0, the modes checked below come from the code alone; the old mask is restored
  // afterwards.
  const mode_t old = ::umask(0);
  {
    TJournaledDocument doc(folder);
    doc.New();
    doc.TypeAt({1, 1}, "geheim");
    doc.Flush();
    struct stat st {};
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(doc.Journal->FileName().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
  }
  ::umask(old);
  // The document's scope has ended here, so its writer has closed the journal.
  EXPECT_TRUE(fs::is_empty(folder)) << "closing the document removes its journal";
}

TEST(JournalTest, AnUnchangedDocumentWritesNoJournal) {
  test::TTempDir dir;
  TJournaledDocument doc(dir.File("j"));
  doc.Open(dir.Write("a.txt", "a\n"));
  doc.Flush();
  // With nothing changed the writer does not even create the folder.
  EXPECT_FALSE(fs::exists(dir.File("j")));
}

TEST(JournalTest, TypingWritesInProportionToTheChangeNotTheDocument) {
  test::TTempDir dir;
  std::string big;
  // 50,000 lines, about 1.5 MB of text.
  for (int i = 0; i < 50000; ++i) big += "Zeile " + std::to_string(i) + " mit etwas Text darin\n";
  TJournaledDocument doc(dir.File("j"));
  doc.Open(dir.Write("big.txt", big));
  doc.Editor.PlaceCaretAndSelection({5, 25000}, {5, 25000}, {5, 25000});
  for (int key = 0; key < 1000; ++key) {
    // Every 80th key is a line break, the rest are characters, typed into the middle of the
    // document.
    if (key % 80 == 79)
      doc.Editor.DispatchCommand(ecLineBreak, 0, nullptr);
    else
      doc.Editor.DispatchCommand(ecChar, 'x', nullptr);
    if (key % 20 == 19) doc.Flush();  // a write every 20 keys: far more often than the program
  }
  doc.Flush();
  // 16 KiB for 1000 keys is a small fraction of the document, so each write can hold only the
  // changes.
  EXPECT_LT(doc.Journal->BytesWritten(), 16 * 1024) << "per 1,000 keys";
}

std::chrono::steady_clock::time_point FakeNow();
std::chrono::steady_clock::time_point gNow;
// Returns whatever the test last set in gNow, so the journal's sync timing can be checked without
// waiting.
std::chrono::steady_clock::time_point FakeNow() { return gNow; }

TEST(JournalTest, SynchronisesAtMostOnceASecond) {
  test::TTempDir dir;
  TJournaledDocument doc(dir.File("j"));
  doc.New();
  gNow = std::chrono::steady_clock::time_point(std::chrono::seconds(100));
  doc.Journal->SetClockForTesting(&FakeNow);
  doc.TypeAt({1, 1}, "a");
  doc.Flush();
  // -1 means no sync is pending.
  EXPECT_EQ(doc.Journal->SyncDueInMs(), -1) << "the first write is synchronised at once";
  gNow += std::chrono::milliseconds(300);
  doc.TypeAt({2, 1}, "b");
  doc.Flush();
  // The last sync was 300 ms ago, so the next one is due in 700 ms.
  EXPECT_EQ(doc.Journal->SyncDueInMs(), 700);
  gNow += std::chrono::milliseconds(700);
  // A full second after the last sync, this flush synchronises again.
  doc.Flush();
  EXPECT_EQ(doc.Journal->SyncDueInMs(), -1);
}

// VELMORA_HOME wins; otherwise XDG_STATE_HOME with "velmora" is used; otherwise HOME with
// ".local/state/velmora". A relative XDG_STATE_HOME is ignored.
TEST(JournalTest, TheFolderFollowsTheEnvironment) {
  struct TCase {
    const char* VelmoraHome;
    const char* StateHome;
    const char* Home;
    const char* Folder;
  } cases[] = {
      {"/v", "/s", "/h", "/v/wiederherstellung"},
      {nullptr, "/s", "/h", "/s/velmora/wiederherstellung"},
      {nullptr, nullptr, "/h", "/h/.local/state/velmora/wiederherstellung"},
      {nullptr, "relativ", "/h", "/h/.local/state/velmora/wiederherstellung"},
  };
  const auto keep = [](const char* name) {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  const auto set = [](const char* name, const char* value) {
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  };
  // Saves the three variables so they can be restored after the loop, leaving later tests
  // unaffected.
  const auto home = keep("VELMORA_HOME"), state = keep("XDG_STATE_HOME"), user = keep("HOME");
  for (const TCase& c : cases) {
    set("VELMORA_HOME", c.VelmoraHome);
    set("XDG_STATE_HOME", c.StateHome);
    set("HOME", c.Home);
    EXPECT_EQ(RecoveryFolder(), c.Folder);
  }
  set("VELMORA_HOME", home ? home->c_str() : nullptr);
  set("XDG_STATE_HOME", state ? state->c_str() : nullptr);
  set("HOME", user ? user->c_str() : nullptr);
}

}  // namespace
}  // namespace velmora
