// Files changed by other programs while they are open: the tab shows it at
// once, and the window asks whether to read the file again.
#include <QProcess>
#include <QTest>
#include <filesystem>

#include "MainFormFixture.h"
#include "platform/Files.h"

namespace velmora::test {
namespace {

// Every test here waits in real time for the program to notice a change on disk. Shell runs the
// script through sh -c in a separate process, so the change comes from outside the program, and it
// fails the test on a non-zero exit code.
struct TDiskChangesTest : TMainFormTest {
  // What another program does, by another process.
  static void Shell(const std::string& script) {
    ASSERT_EQ(QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), QString::fromStdString(script)}), 0);
  }
  // The question about a changed file waits until the window is active, so tests that expect a
  // prompt call this first; it fails if the window never becomes active.
  void ShowActive() {
    Form->show();
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  }
  // Polls for up to 5000 ms until at least count prompts are recorded. Because it checks with >=,
  // extra prompts still return true, so the tests check exact counts on their own.
  bool WaitForPrompts(std::size_t count) {
    return QTest::qWaitFor([&] { return Dialogs.Prompts().size() >= count; }, 5000);
  }
  // The caption of the active tab, found by its index, so suffixes such as " (geändert)" can be
  // compared.
  std::string TabText() { return Edit().tabText(Edit().indexOf(Tab())).toStdString(); }
};

// The window is never shown here, so the append only changes the caption. The queued Yes is
// answered once ShowActive makes the window active.
TEST_F(TDiskChangesTest, AnAppendIsAskedAboutOnceTheWindowHasTheFocusAndJaReadsIt) {
  const std::string file = Dir.Write("notiz.txt", "eins\nzwei\n");
  Make({"velmora", file});
  Shell("echo drei >> '" + file + "'");
  // Not shown, so not active: the tab tells, the question waits.
  ASSERT_TRUE(QTest::qWaitFor([&] { return TabText() == "notiz.txt (geändert)"; }, 5000)) << TabText();
  // Gives a wrongly early question 100 ms to appear before the test checks that none came.
  QTest::qWait(100);
  EXPECT_TRUE(Dialogs.Prompts().empty());
  // The answer is queued before activation because the question comes as soon as the window is
  // active.
  Dialogs.QueueMessage(TModalResult::mrYes);
  ShowActive();
  ASSERT_TRUE(WaitForPrompts(1));
  const auto& prompt = Dialogs.Prompts()[0];
  EXPECT_EQ(prompt.Text, "„notiz.txt“ wurde von einem anderen Programm geändert. Neu laden?");
  EXPECT_EQ(prompt.Type, TMsgDlgType::mtConfirmation);
  EXPECT_EQ(prompt.Buttons, mbYes | mbNo);
  // The reloaded text has three lines, and Lines().Text() joins them with "\r\n".
  EXPECT_EQ(Editor().Lines().Text(), "eins\r\nzwei\r\ndrei\r\n");
  EXPECT_FALSE(Tab()->Modified());
  EXPECT_EQ(TabText(), "notiz.txt");
}

TEST_F(TDiskChangesTest, NeinKeepsTheTextAndAsksAgainOnlyAfterTheNextChange) {
  const std::string file = Dir.Write("notiz.txt", "eins\n");
  Make({"velmora", file});
  // Zeroing BurstGapMs makes the later append at the end count as a new change. Without it, that
  // append could be merged with the first one, and no third question would come.
  Edit().DiskWatch().BurstGapMs = 0;  // every change counts on its own
  ShowActive();
  Dialogs.QueueMessage(TModalResult::mrNo);
  Shell("echo zwei >> '" + file + "'");
  ASSERT_TRUE(WaitForPrompts(1));
  EXPECT_EQ(Editor().Lines().Text(), "eins\r\n");
  EXPECT_EQ(TabText(), "notiz.txt (geändert)");
  // Coming back to the window or the tab asks nothing new.
  Form->UpdateActions();
  Edit().SetActiveTab(Tab());
  QTest::qWait(300);
  EXPECT_EQ(Dialogs.Prompts().size(), 1u);
  // Saving over the other program's text still asks first.
  Dialogs.QueueMessage(TModalResult::mrNo);
  Run("AcSave");
  ASSERT_EQ(Dialogs.Prompts().size(), 2u);
  EXPECT_NE(Dialogs.Prompts()[1].Text.find("seit dem Öffnen von einem anderen Programm geändert"),
            std::string::npos);
  EXPECT_EQ(TTempDir::Read(file), "eins\nzwei\n");

  // Yes is queued before the next append, so the third question reloads, and the text gains "zwei"
  // and "drei".
  Dialogs.QueueMessage(TModalResult::mrYes);
  Shell("echo drei >> '" + file + "'");
  ASSERT_TRUE(WaitForPrompts(3));
  EXPECT_EQ(Dialogs.Prompts()[2].Text, "„notiz.txt“ wurde von einem anderen Programm geändert. Neu laden?");
  EXPECT_EQ(Editor().Lines().Text(), "eins\r\nzwei\r\ndrei\r\n");
}

// With unsaved edits, the question gets a second line about the loss. No keeps the edited text,
// and the caption shows both the "*" prefix and the " (geändert)" suffix.
TEST_F(TDiskChangesTest, TheQuestionAboutAModifiedDocumentNamesTheLoss) {
  const std::string file = Dir.Write("brief.txt", "Hallo\n");
  Make({"velmora", file});
  ShowActive();
  Modify("Hallo Welt\n");
  Dialogs.QueueMessage(TModalResult::mrNo);
  Shell("echo Nachtrag >> '" + file + "'");
  ASSERT_TRUE(WaitForPrompts(1));
  EXPECT_EQ(Dialogs.Prompts()[0].Text,
            "„brief.txt“ wurde von einem anderen Programm geändert. Neu laden?\r\n"
            "Achtung: Ihre Änderungen in Velmora gehen dabei verloren!");
  EXPECT_EQ(Editor().Lines()[0], "Hallo Welt");
  EXPECT_TRUE(Tab()->Modified());
  EXPECT_EQ(TabText(), "*brief.txt (geändert)");
}

// A removed file only marks the caption " (gelöscht)" and disables renaming. Saving writes the
// buffer back, and 200 ms later the caption is plain with no question, so the program's own write
// is not reported as a change by another program.
TEST_F(TDiskChangesTest, ADeletedFileShowsInItsTabAndSavingWritesItAgain) {
  const std::string file = Dir.Write("weg.txt", "bleibt\n");
  Make({"velmora", file});
  ShowActive();
  std::filesystem::remove(file);
  ASSERT_TRUE(QTest::qWaitFor([&] { return TabText() == "weg.txt (gelöscht)"; }, 5000)) << TabText();
  QTest::qWait(100);
  EXPECT_TRUE(Dialogs.Prompts().empty());  // nothing to read again
  EXPECT_FALSE(Enabled("AcRename"));
  Run("AcSave");
  EXPECT_EQ(TTempDir::Read(file), "bleibt\n");
  QTest::qWait(200);
  EXPECT_EQ(TabText(), "weg.txt");
  EXPECT_TRUE(Dialogs.Prompts().empty());
}

// Fifteen appends come 50 ms apart while BurstGapMs keeps the value Make gives it. The whole run
// must still give only one question.
TEST_F(TDiskChangesTest, AGrowingLogAsksOnce) {
  const std::string file = Dir.Write("server.log", "start\n");
  Make({"velmora", file});
  ShowActive();
  Dialogs.QueueMessage(TModalResult::mrYes);
  QProcess writer;
  writer.start(QStringLiteral("sh"),
               {QStringLiteral("-c"),
                QString::fromStdString("for i in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15; do echo zeile $i >> '" + file +
                                       "'; sleep 0.05; done")});
  ASSERT_TRUE(WaitForPrompts(1));
  // The writer may still be running when the first question comes, so the test waits up to 10 s
  // for it to end, then 300 ms more for any late question.
  ASSERT_TRUE(QTest::qWaitFor([&] { return writer.state() == QProcess::NotRunning; }, 10000));
  QTest::qWait(300);
  EXPECT_EQ(Dialogs.Prompts().size(), 1u);
  // More than one line shows that the Yes reload happened.
  EXPECT_GT(Editor().Lines().Count(), 1);
}

TEST_F(TDiskChangesTest, ReadingAgainKeepsTheCaretLineAndTheScrollPosition) {
  std::string text;
  for (int i = 1; i <= 300; ++i) text += "Zeile " + std::to_string(i) + "\n";
  const std::string file = Dir.Write("lang.txt", text);
  Make({"velmora", file});
  ShowActive();
  Editor().SetCaretPos({3, 150});
  Editor().SetTopRow(120);
  Dialogs.QueueMessage(TModalResult::mrYes);
  Shell("echo Ende >> '" + file + "'");
  ASSERT_TRUE(WaitForPrompts(1));
  EXPECT_EQ(Editor().Lines().Count(), 301);
  EXPECT_EQ(Editor().CaretLine(), 150);
  EXPECT_EQ(Editor().TopRow(), 120);
}

}  // namespace
}  // namespace velmora::test
