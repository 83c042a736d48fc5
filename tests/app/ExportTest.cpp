// The "Exportieren" menu: the save dialog it asks, what it writes, and what
// it refuses.
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QAction>
#include <filesystem>

#include "MainFormFixture.h"
#include "platform/Files.h"

namespace velmora::test {
namespace {

using TExportTest = TMainFormTest;
namespace fs = std::filesystem;

// Refreshes the action states first so isEnabled is current, then finds the menu item by object
// name anywhere under the form. Its fatal assertions end only this helper, not the calling test.
void Export(TFrmMain& form, const char* item) {
  form.UpdateActions();
  QAction* action = form.findChild<QAction*>(QString::fromLatin1(item));
  ASSERT_NE(action, nullptr) << item;
  ASSERT_TRUE(action->isEnabled()) << item;
  action->trigger();
}

// The sorted file names in a folder, so a listing compares equal regardless of directory order. It
// shows that no extra or temporary file is left.
std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Each row names a menu item, the filter and extension the save dialog must get, and pieces the
// written file must contain in order.
TEST_F(TExportTest, EachFormatAsksWithItsFilterAndExtensionAndWritesTheEditedText) {
  struct TRow {
    const char* Item;
    std::string Filter;
    std::string Extension;
    std::vector<std::string> Expected;  // pieces of the file, in order
  };
  // The edit holds bytes F6 and DF and a "<". HTML writes them as entities, RTF writes them as
  // \'f6 and \'df under ansicpg1252, and "int " is set in bold in both.
  const std::vector<TRow> rows = {
      {"MenuExportHTML", "HTML Document (*.htm,*.html)|*.htm;*.html", "html",
       {"<title>Velmora: In Datei exportiert</title>", "<font  size=3 face=\"Courier New\">",
        "<b>int </b>gr&ouml;&szlig;e &lt; 1;", "</html>"}},
      {"MenuExportRTF", "Rich Text Format (*.rtf)|*.rtf", "rtf",
       {"{\\rtf1\\ansi\\ansicpg1252", "{\\title Velmora: In Datei exportiert}", "\\fs20 ",
        "\\b int \\b0 gr\\'f6\\'dfe < 1;", "\\par }"}},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Item);
    const std::string source = Dir.Write("prog.cpp", "int x;\n");
    Make({"velmora", source});
    // Unsaved edits are what goes out.
    Modify("int gr\xF6\xDF" "e < 1;");
    const std::string target = Dir.File("prog." + row.Extension);
    Dialogs.QueueFile(target);
    Export(*Form, row.Item);
    ASSERT_EQ(Dialogs.Prompts().size(), 1u);
    const TFileDialogOptions& asked = Dialogs.Prompts()[0].FileOptions;
    EXPECT_EQ(Dialogs.Prompts()[0].Kind, TScriptedDialogService::TKind::Save);
    EXPECT_EQ(asked.Filter, row.Filter);
    EXPECT_EQ(asked.DefaultExt, row.Extension);
    EXPECT_TRUE(asked.OverwritePrompt);
    EXPECT_EQ(asked.FileName, target);
    const std::string written = TTempDir::Read(target);
    std::size_t at = 0;
    // Each search starts where the previous piece was found, so the pieces must appear in this
    // order.
    for (const std::string& piece : row.Expected) {
      at = written.find(piece, at);
      ASSERT_NE(at, std::string::npos) << piece << "\n" << written;
    }
    EXPECT_EQ(TTempDir::Read(source), "int x;\n");
    // Clears the prompts, destroys the form and deletes the target, so the next row again starts
    // with one prompt and an empty target.
    Dialogs.Reset();
    Form.reset();
    fs::remove(target);
  }
}

// A cancelled save dialog leaves only the source in the folder.
TEST_F(TExportTest, CancelWritesNothing) {
  const std::string source = Dir.Write("a.cpp", "int a;\n");
  Make({"velmora", source});
  Dialogs.QueueFiles(std::nullopt);
  Export(*Form, "MenuExportRTF");
  EXPECT_EQ(FilesIn(Dir.Path()), std::vector<std::string>{"a.cpp"});
}

// Three failures are covered: a read-only file, a folder with the target's name, and /dev/full.
// Each gives the save dialog and then an error naming the file and the reason, with "erstellt" for
// failures to create and "geschrieben" for failures to write.
TEST_F(TExportTest, AFailedExportNamesFileAndReasonAndLeavesNothingBehind) {
  const std::string source = Dir.Write("a.cpp", "int a;\n");
  const std::string old = Dir.Write("old.html", "alt");
  ASSERT_TRUE(SetFileReadOnly(old, true));
  fs::create_directory(Dir.File("folder.html"));
  struct TRow {
    std::string Target;
    std::string Message;
  };
  std::vector<TRow> rows = {
      {old, "Die Datei „" + old + "“ kann nicht erstellt werden: Zugriff verweigert."},
      {Dir.File("folder.html"),
       "Die Datei „" + Dir.File("folder.html") + "“ kann nicht erstellt werden: Es handelt sich um einen Ordner."},
  };
  // /dev/full accepts an open but fails every write for lack of space. The row is added only where
  // that file exists.
  if (FileExists("/dev/full"))
    rows.push_back({"/dev/full",
                    "Die Datei „/dev/full“ kann nicht geschrieben werden: Nicht genügend Speicherplatz auf dem Datenträger."});
  Make({"velmora", source});
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Target);
    // Prompts are reset for each row, so the error is always the second prompt.
    Dialogs.Reset();
    Dialogs.QueueFile(row.Target);
    Dialogs.QueueMessage(TModalResult::mrOk);
    Export(*Form, "MenuExportHTML");
    ASSERT_EQ(Dialogs.Prompts().size(), 2u);
    EXPECT_EQ(Dialogs.Prompts()[1].Text, row.Message);
    EXPECT_EQ(Dialogs.Prompts()[1].Type, TMsgDlgType::mtError);
  }
  // After all rows, the read-only file is unchanged, the folder is still empty and no other file
  // exists.
  EXPECT_EQ(TTempDir::Read(old), "alt");
  EXPECT_EQ(FilesIn(Dir.Path()), (std::vector<std::string>{"a.cpp", "folder.html", "old.html"}));
  EXPECT_TRUE(fs::is_empty(Dir.File("folder.html")));
}

// A write that fails once the temporary file exists (here at the file size
// limit, elsewhere on a full disk) is reported and takes its temporary file
// with it.
TEST_F(TExportTest, AWriteFailingHalfwayLeavesNoTemporaryFile) {
  // A source of 1 MiB, so the HTML written from it must exceed the 64 KiB limit set below.
  const std::string source = Dir.Write("big.txt", std::string(1 << 20, 'a') + "\n");
  Make({"velmora", source});
  Dialogs.QueueFile(Dir.File("big.html"));
  Dialogs.QueueMessage(TModalResult::mrOk);
  // SIGXFSZ is ignored, so a write past RLIMIT_FSIZE fails with an error instead of ending the
  // test process.
  struct sigaction ignore {}, oldAction{};
  ignore.sa_handler = SIG_IGN;
  ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &oldAction), 0);
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  // 64 << 10 is 65536 bytes, the soft limit on file size during the export.
  small.rlim_cur = 64 << 10;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  Export(*Form, "MenuExportHTML");
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::sigaction(SIGXFSZ, &oldAction, nullptr);
  // The limit and the signal handler were restored right after the export, before any assertion
  // can end the test and leave them set.
  ASSERT_EQ(Dialogs.Prompts().size(), 2u);
  EXPECT_EQ(Dialogs.Prompts()[1].Type, TMsgDlgType::mtError);
  EXPECT_NE(Dialogs.Prompts()[1].Text.find(Dir.File("big.html")), std::string::npos) << Dialogs.Prompts()[1].Text;
  // Only the source remains, so neither big.html nor a temporary file is left.
  EXPECT_EQ(FilesIn(Dir.Path()), std::vector<std::string>{"big.txt"});
}

// With the source tab active, each target must be refused: the open page, the same page through
// "/./", and the source itself. The message names the target as it was given, and both files keep
// their text.
TEST_F(TExportTest, AFileOpenInATabIsNotOverwritten) {
  const std::string source = Dir.Write("a.cpp", "int a;\n");
  const std::string page = Dir.Write("a.html", "<p>offen</p>\n");
  Make({"velmora", source, page});
  Edit().SetActiveTab(Edit().FindTabByFileName(source));
  ASSERT_EQ(Tab()->FileName(), source);
  for (const std::string& target : {page, Dir.Path() + "/./a.html", source}) {
    SCOPED_TRACE(target);
    Dialogs.Reset();
    Dialogs.QueueFile(target);
    Dialogs.QueueMessage(TModalResult::mrOk);
    Export(*Form, "MenuExportHTML");
    ASSERT_EQ(Dialogs.Prompts().size(), 2u);
    EXPECT_EQ(Dialogs.Prompts()[1].Text, "„" + target + "“ ist in Velmora geöffnet und wird nicht überschrieben.");
  }
  EXPECT_EQ(TTempDir::Read(page), "<p>offen</p>\n");
  EXPECT_EQ(TTempDir::Read(source), "int a;\n");
}

// With no active editor, both export items must be disabled after UpdateActions.
TEST_F(TExportTest, WithoutADocumentTheItemsAreDisabled) {
  Make({"velmora", "p"});
  ASSERT_EQ(Edit().ActiveEditor(), nullptr);
  Form->UpdateActions();
  for (const char* item : {"MenuExportHTML", "MenuExportRTF"})
    EXPECT_FALSE(Form->findChild<QAction*>(QString::fromLatin1(item))->isEnabled()) << item;
}

}  // namespace
}  // namespace velmora::test
