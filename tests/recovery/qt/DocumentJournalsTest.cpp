// The journals of the open tabs: written after a change, gone after a save,
// a reload, a close or a clean end, never for decrypted text; and the
// question at start that brings back what a crash left.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QWidget>
#include <filesystem>
#include <functional>

#include "editor/CodeTextBuffer.h"
#include "platform/ScriptedDialogService.h"
#include "recovery/RecoveryFolder.h"
#include "recovery/qt/DocumentJournals.h"
#include "support/TempDir.h"
#include "workspace/VMultiEdit.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using test::TTempDir;

// Only files ending in ".journal" directly inside the folder are counted. A folder that does not
// exist yet counts as zero rather than making directory_iterator throw, so a test can ask before
// anything has created it.
int JournalCount(const std::string& folder) {
  if (!fs::exists(folder)) return 0;
  int n = 0;
  // The comparison yields a bool, which adds 0 or 1.
  for (const auto& entry : fs::directory_iterator(folder)) n += entry.path().extension() == ".journal";
  return n;
}

// What a program killed after its last journal write leaves behind.
void LeaveJournal(const std::string& folder, const std::function<void(TCodeStringList&)>& load,
                  const std::function<TJournalIdentity(TCodeStringList&)>& identify,
                  const std::function<void(TCodeStringList&)>& edit) {
  // The forked child loads the text, then builds the writer from the identity of the loaded lines,
  // so a file's line count is taken before the edit. Only then does it make the edit and flush it.
  // SIGKILL ends the child without running destructors or exit handlers, so nothing that happens
  // on a clean end can remove the journal. _exit(1) is reached only if the kill fails.
  const pid_t child = ::fork();
  // fork returns -1 when it fails; 0 is the child and a positive value is the parent.
  ASSERT_GE(child, 0);
  if (child == 0) {
    TCodeStringList lines;
    load(lines);
    TJournalWriter writer(lines, folder, identify(lines));
    edit(lines);
    writer.Flush();
    ::kill(::getpid(), SIGKILL);
    ::_exit(1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child that ended through _exit(1) instead of the signal fails here.
  ASSERT_TRUE(WIFSIGNALED(status));
}

// Members are built in declaration order, so Dialogs and Window exist before Edit, and Edit before
// Journals, which takes *Edit. They are destroyed in reverse, so Journals goes before Window
// deletes Edit, its Qt child.
struct TDocumentJournalsTest : testing::Test {
  TScriptedDialogService Dialogs;
  QWidget Window;
  TVMultiEdit* Edit = new TVMultiEdit(Dialogs, &Window);
  TTempDir Dir;
  // Only a path inside the temporary directory; JournalCount copes with it being absent.
  std::string Folder = Dir.File("wiederherstellung");
  std::unique_ptr<TDocumentJournals> Journals =
      std::make_unique<TDocumentJournals>(*Edit, Window, Dialogs, Folder);

  // Every queued answer must have been taken by a prompt. A test that expects a question the code
  // never asks therefore fails here.
  void TearDown() override { EXPECT_TRUE(Dialogs.AllAnswersUsed()); }

  // The journal records line `line` (zero-based) replaced by `text`, on a file identified by its
  // path and loaded line count.
  void LeaveFileJournal(const std::string& path, int line, const std::string& text) {
    LeaveJournal(
        Folder, [&](TCodeStringList& l) { l.LoadFromFile(path); },
        [&](TCodeStringList& l) { return IdentifyLoadedFile(path, l.GetCount()); },
        [&](TCodeStringList& l) { l.Put(line, text); });
  }
};

// FlushAll stands in for the timer. Each phase makes an edit, flushes to get one journal, and
// checks that save, reload or close removes it.
TEST_F(TDocumentJournalsTest, AnEditPlansOneWriteAndSaveReloadAndCloseEndTheJournal) {
  const std::string path = Dir.Write("a.txt", "eins\nzwei\n");
  TVMultiEditTab* tab = Edit->OpenFile(path);
  EXPECT_FALSE(Journals->WritePlanned()) << "no timer while nothing changed";
  tab->Editor().Lines().Put(0, "EINS");
  ASSERT_TRUE(Journals->WritePlanned());
  Journals->FlushAll();  // as the timer does
  EXPECT_EQ(JournalCount(Folder), 1);
  EXPECT_FALSE(Journals->WritePlanned()) << "the first write synchronises at once";

  tab->SetModified(true);
  ASSERT_TRUE(tab->Save());
  EXPECT_EQ(JournalCount(Folder), 0) << "save";

  tab->Editor().Lines().Put(0, "x");
  Journals->FlushAll();
  EXPECT_EQ(JournalCount(Folder), 1);
  tab->Reload();
  EXPECT_EQ(JournalCount(Folder), 0) << "reload";

  tab->Editor().Lines().Put(0, "y");
  Journals->FlushAll();
  tab->SetModified(true);
  // Closing a modified tab asks whether to save. TearDown confirms the question was actually
  // asked.
  Dialogs.QueueMessage(TModalResult::mrNo);  // "speichern ?" - no
  ASSERT_TRUE(Edit->CloseTab(tab));
  EXPECT_EQ(JournalCount(Folder), 0) << "close without saving";
}

// Destroying the journals object while the tab is still open is the clean end. Its destruction
// removes the journal that the flush wrote.
TEST_F(TDocumentJournalsTest, ACleanEndLeavesNoJournal) {
  TVMultiEditTab* tab = Edit->NewDocument();
  tab->Editor().Lines().SetText("neu");
  Journals->FlushAll();
  EXPECT_EQ(JournalCount(Folder), 1);
  Journals.reset();
  EXPECT_EQ(JournalCount(Folder), 0);
}

// Suspend removes the journal already written for the tab and stops planning writes for its later
// edits. After a save the tab is journaled again.
TEST_F(TDocumentJournalsTest, DecryptedTextIsNotJournaledUntilTheTextStartsAfresh) {
  const std::string path = Dir.Write("geheim.txt", "Chiffre\n");
  TVMultiEditTab* tab = Edit->OpenFile(path);
  tab->Editor().Lines().Put(0, "verschluesselt");
  Journals->FlushAll();
  Journals->Suspend(*tab);
  EXPECT_EQ(JournalCount(Folder), 0);
  tab->Editor().Lines().Put(0, "Klartext");
  Journals->FlushAll();
  EXPECT_EQ(JournalCount(Folder), 0);
  EXPECT_FALSE(Journals->WritePlanned());
  tab->SetModified(true);
  ASSERT_TRUE(tab->Save());
  tab->Editor().Lines().Put(0, "danach");
  Journals->FlushAll();
  EXPECT_EQ(JournalCount(Folder), 1) << "a saved text is journaled again";
}

// Line index 2, the third line, is replaced in the journal. After recovery the caret's Y is 3, and
// the file on disk keeps its old text until Save.
TEST_F(TDocumentJournalsTest, YesOpensTheRecoveredTextModifiedAtTheLastChange) {
  const std::string path = Dir.Write("brief.txt", "eins\nzwei\ndrei\n");
  LeaveFileJournal(path, 2, "drei Wiederhergestellt");
  Dialogs.QueueMessage(TModalResult::mrYes);
  Journals->OfferRecovery();
  ASSERT_EQ(Dialogs.Prompts().size(), 1u);
  const std::string& question = Dialogs.Prompts()[0].Text;
  // rfind with a start position of 0 can only match at the beginning, so this checks that the
  // question starts with this text.
  EXPECT_EQ(question.rfind("Velmora wurde nicht ordnungsgemäß beendet. Folgende Dokumente enthalten "
                           "ungesicherte Änderungen:\r\n\r\nbrief.txt (" + Dir.Path() + "), zuletzt geändert ",
                           0),
            0u)
      << question;
  EXPECT_NE(question.find("\r\n\r\nWiederherstellen?"), std::string::npos);
  EXPECT_EQ(Dialogs.Prompts()[0].Buttons, mbYes | mbNo | mbLater);

  TVMultiEditTab* tab = Edit->ActiveTab();
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->FileName(), path);
  EXPECT_TRUE(tab->Modified());
  EXPECT_EQ(tab->Editor().Lines().Get(2), "drei Wiederhergestellt");
  EXPECT_EQ(tab->Editor().CaretPos().Y, 3);
  EXPECT_EQ(TTempDir::Read(path), "eins\nzwei\ndrei\n") << "the user decides about saving";
  // The recovered text has a journal of its own; the old one is gone.
  EXPECT_EQ(JournalCount(Folder), 1);
  EXPECT_TRUE(FindOrphanJournals(Folder).empty());
  ASSERT_TRUE(tab->Save());
  EXPECT_EQ(TTempDir::Read(path), "eins\nzwei\ndrei Wiederhergestellt\n");
  EXPECT_EQ(JournalCount(Folder), 0);
}

// The file is rewritten after the crash, so its identity no longer matches. The second queued
// answer acknowledges the message naming the change, and the text opens untitled without touching
// the file.
TEST_F(TDocumentJournalsTest, AFileChangedSinceOpensUntitledAndSaysSo) {
  const std::string path = Dir.Write("brief.txt", "eins\nzwei\n");
  LeaveFileJournal(path, 1, "zwei neu");
  Dir.Write("brief.txt", "anders\n");
  Dialogs.QueueMessage(TModalResult::mrYes);
  Dialogs.QueueMessage(TModalResult::mrOk);
  Journals->OfferRecovery();
  ASSERT_EQ(Dialogs.Prompts().size(), 2u);
  EXPECT_NE(Dialogs.Prompts()[1].Text.find("verändert"), std::string::npos);
  TVMultiEditTab* tab = Edit->ActiveTab();
  ASSERT_NE(tab, nullptr);
  EXPECT_TRUE(tab->FileName().empty());
  EXPECT_EQ(tab->Caption(), "brief.txt (wiederhergestellt)");
  EXPECT_TRUE(tab->Modified());
  EXPECT_EQ(tab->Editor().Lines().Get(1), "zwei neu");
  EXPECT_EQ(TTempDir::Read(path), "anders\n");
}

// Name labels the printed parameter and the test name. Answers are queued in order, and Kept says
// whether the journal must remain as an orphan.
struct TAnswerCase {
  const char* Name;
  std::vector<TModalResult> Answers;
  bool Kept;
};

// gtest uses this overload to print the parameter in failure messages.
void PrintTo(const TAnswerCase& c, std::ostream* os) { *os << c.Name; }

class TRecoveryAnswerTest : public TDocumentJournalsTest, public testing::WithParamInterface<TAnswerCase> {};

// A No is followed by a second question: Yes there discards the journal, No keeps it. Later keeps
// it without asking more. No answer opens a tab.
TEST_P(TRecoveryAnswerTest, NoAndLaterOpenNothing) {
  const TAnswerCase& c = GetParam();
  LeaveJournal(
      Folder, [](TCodeStringList&) {}, [](TCodeStringList&) { return IdentifyNewDocument("Unbenannt"); },
      [](TCodeStringList& l) { l.SetText("Entwurf"); });
  for (TModalResult a : c.Answers) Dialogs.QueueMessage(a);
  Journals->OfferRecovery();
  EXPECT_EQ(Edit->TabCount(), 0);
  EXPECT_EQ(FindOrphanJournals(Folder).size(), c.Kept ? 1u : 0u);
}

// The generator builds test names from Name, so each Name must be a valid gtest identifier.
INSTANTIATE_TEST_SUITE_P(
    Answers, TRecoveryAnswerTest,
    testing::Values(TAnswerCase{"Later", {TModalResult::mrLater}, true},
                    TAnswerCase{"NoThenYesDiscards", {TModalResult::mrNo, TModalResult::mrYes}, false},
                    TAnswerCase{"NoThenNoKeeps", {TModalResult::mrNo, TModalResult::mrNo}, true}),
    [](const auto& info) { return std::string(info.param.Name); });

// The CRLF in the journaled text splits into two lines. The caption joins the identity's name with
// the recovered marker.
TEST_F(TDocumentJournalsTest, ANewDocumentComesBackUntitled) {
  LeaveJournal(
      Folder, [](TCodeStringList&) {}, [](TCodeStringList&) { return IdentifyNewDocument("Unbenannt"); },
      [](TCodeStringList& l) { l.SetText("Wiederhergestellt\r\nzweite"); });
  Dialogs.QueueMessage(TModalResult::mrYes);
  Journals->OfferRecovery();
  TVMultiEditTab* tab = Edit->ActiveTab();
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->Caption(), "Unbenannt (wiederhergestellt)");
  EXPECT_EQ(tab->Editor().Lines().Get(0), "Wiederhergestellt");
  EXPECT_EQ(tab->Editor().Lines().Get(1), "zweite");
  EXPECT_TRUE(tab->Modified());
}

// With no journal folder there are no orphans, so no question is asked.
TEST_F(TDocumentJournalsTest, NothingToRecoverAsksNothing) {
  Journals->OfferRecovery();
  EXPECT_TRUE(Dialogs.Prompts().empty());
}

}  // namespace
}  // namespace velmora
