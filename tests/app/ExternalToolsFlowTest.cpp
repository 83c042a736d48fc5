// External tools from the window: setting a tool up on first use, saving
// before it runs, the standard and the shell tool, the errors, and real
// programs started with exactly their arguments.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <csignal>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <thread>

#include "app/ExternalTools.h"
#include "app/MainFormFixture.h"
#include "editor/CodeKeys.h"
#include "platform/RecordingShell.h"
#include "settings/TextRecordLists.h"

namespace velmora::test {
namespace {

using namespace std::chrono_literals;

// Text of the prompt shown when a tool or the shell tool needs a file name but the document has
// none yet.
const char* const kNoName = "Das Dokument hat noch keinen Dateinamen. Bitte speichern Sie es zuerst.";

// Main-form fixture extended for tools: it records every program start instead of running it,
// keeps a copy of each preset the tool form was shown, and answers that form from FormAnswer.
struct TExternalToolsTest : TMainFormTest {
  TRecordingShell Shell;
  // Each entry is copied before the callback overwrites the state, so it holds the preset the form
  // was opened with, not the answer.
  std::vector<TEditToolState> FormsShown;
  // The form's answer; none cancels it.
  std::optional<TEditToolState> FormAnswer;
  // Captured when the fixture is built, as an empty string if PATH is unset; TearDown puts it back
  // because the shell-tool test rewrites PATH.
  std::string OldPath = std::getenv("PATH") ? std::getenv("PATH") : "";

  void TearDown() override {
    ::setenv("PATH", OldPath.c_str(), 1);
    TMainFormTest::TearDown();
  }

  // The shell and the form callback are set on the form Make has just built, so a test that
  // re-makes the form must call this again to keep both hooks.
  TFrmMain& MakeWithTools(std::vector<std::string> args = {"velmora"}) {
    Make(std::move(args));
    Form->SetShell(&Shell);
    Form->EditToolForm = [this](TEditToolState& state) {
      FormsShown.push_back(state);
      // Returning false acts as Cancel and leaves the state untouched; otherwise the answer
      // replaces the whole state.
      if (!FormAnswer) return false;
      state = *FormAnswer;
      return true;
    };
    return *Form;
  }
  void SetTool(int index, const std::string& record) { SetListItem(Form->ToolList, index, record); }
  // UpdateActions runs first so the caption reflects the current ToolList rather than the state
  // from the last refresh.
  std::string Caption(const char* action) {
    Form->UpdateActions();
    return Form->Action(action)->text().toStdString();
  }
};

// Tool 12 is asked for while the list is empty, so the first prompt appears; Yes opens the form,
// but the form is cancelled.
TEST_F(TExternalToolsTest, ATwelfthToolNotSetUpIsOfferedAndACancelledFormChangesNothing) {
  MakeWithTools();
  Form->OpenDocument(Dir.Write("brief.txt", "x\n"));
  Dialogs.QueueMessage(TModalResult::mrYes);
  Run("AcOpenWithTool12");
  ASSERT_EQ(Dialogs.Prompts().size(), 1u);
  EXPECT_EQ(Dialogs.Prompts()[0].Text,
            "Tool 12 wurde noch nicht eingerichtet, möchten Sie es jetzt einrichten ?\r\n\r\nEin Tip: Wenn Sie ein "
            "Tool bearbeiten oder entfernen möchten, können Sie das in der Toolverwaltung unter \"Ansicht -> "
            "Einstellungen -> Extras/Externe Tools\" tun");
  EXPECT_EQ(Dialogs.Prompts()[0].Type, TMsgDlgType::mtConfirmation);
  EXPECT_EQ(Dialogs.Prompts()[0].Buttons, mbYes | mbNo);
  ASSERT_EQ(FormsShown.size(), 1u);
  EXPECT_EQ(FormsShown[0].DisplayName, "");
  // The preset program is a quoted empty name, which ToolProgram reads as no program.
  EXPECT_EQ(FormsShown[0].Program, "\"\"");
  EXPECT_EQ(FormsShown[0].Parameters, "\"%1\"");
  // A cancelled form adds no record, not even the empty records before index 11.
  EXPECT_EQ(Form->ToolList.Count(), 0);
  EXPECT_TRUE(Shell.Calls().empty());

  // No: not even the form.
  Dialogs.QueueMessage(TModalResult::mrNo);
  Run("AcOpenWithTool12");
  EXPECT_EQ(FormsShown.size(), 1u);
  EXPECT_TRUE(Shell.Calls().empty());
}

// Saving tool 12 into an empty list fills indices 0 to 10 with empty records, so the list holds 12
// entries and survives a close and re-make.
TEST_F(TExternalToolsTest, AToolSetUpOnFirstUseRunsAndKeepsItsNumberAfterARestart) {
  MakeWithTools();
  const std::string file = Dir.Write("brief.txt", "x\n");
  Form->OpenDocument(file);
  Dialogs.QueueMessage(TModalResult::mrYes);
  // %1 gives the full name; %2 gives it without its last extension, so brief.txt plus ".bak"
  // becomes brief.bak.
  FormAnswer = TEditToolState{"Vergleich", "\"/usr/bin/meld\"", "\"%1\" \"%2.bak\""};
  Run("AcOpenWithTool12");
  ASSERT_EQ(Shell.Calls().size(), 1u);
  EXPECT_EQ(Shell.Calls()[0].Program, "/usr/bin/meld");
  // The quotes of the pattern group arguments and are not passed on; the quotes around the program
  // are stripped in the same way.
  EXPECT_EQ(Shell.Calls()[0].Arguments, (std::vector<std::string>{file, Dir.File("brief.bak")}));
  // The program starts in the document's folder.
  EXPECT_EQ(Shell.Calls()[0].Folder, Dir.Path());
  // A record is Program<|>Parameters<|>DisplayName, and tool 12 lives at index 11.
  EXPECT_EQ(ListItemOrEmpty(Form->ToolList, 11), "\"/usr/bin/meld\"<|>\"%1\" \"%2.bak\"<|>Vergleich");
  EXPECT_EQ(Caption("AcOpenWithTool12"), "&12. Vergleich");
  // An empty padding record captions as two blanks: an empty program name and an empty pattern
  // joined by one space.
  EXPECT_EQ(Caption("AcOpenWithTool1"), "&1.  ");

  Form->close();
  MakeWithTools();
  // The new form reads the list back with all 12 entries, padding included.
  EXPECT_EQ(Form->ToolList.Count(), 12);
  EXPECT_EQ(Caption("AcOpenWithTool12"), "&12. Vergleich");
}

TEST_F(TExternalToolsTest, AutoSaveSavesAModifiedDocumentFirst) {
  // Only with AutoSave on and a modified document does the tool see the new text; the tab stays
  // modified only when it was modified and AutoSave is off.
  const struct {
    bool AutoSave;
    bool Modified;
    std::string OnDisk;  // what the tool finds
  } cases[] = {
      {true, true, "neu\n"},
      {true, false, "alt\n"},
      {false, true, "alt\n"},
      {false, false, "alt\n"},
  };
  for (const auto& c : cases) {
    MakeWithTools();
    const std::string file = Dir.Write("text.txt", "alt\n");
    Form->OpenDocument(file);
    Form->AutoSaveBeforeRunTool = c.AutoSave;
    SetTool(0, "cat<|>%1");
    if (c.Modified) Modify("neu\n");
    // The shell outlives each re-made form within the loop, so it is cleared to count only this
    // iteration's start.
    Shell.Clear();
    Run("AcOpenWithTool1");
    // Streaming both flags names the failing case in the output.
    EXPECT_EQ(Shell.Calls().size(), 1u) << c.AutoSave << c.Modified;
    EXPECT_EQ(TTempDir::Read(file), c.OnDisk) << c.AutoSave << c.Modified;
    EXPECT_EQ(Tab()->Modified(), c.Modified && !c.AutoSave);
    // With AutoSave off, unsaved changes are neither saved nor warned about; the tool simply sees
    // the old file.
    EXPECT_TRUE(Dialogs.Prompts().empty());
  }
}

// The document is untitled here: tool 1 needs its name through %1, while tool 2 has no
// placeholder.
TEST_F(TExternalToolsTest, NothingStartsWithoutAFileNameTheToolNeeds) {
  MakeWithTools();
  SetTool(0, "cat<|>\"%1\"");
  SetTool(1, "xterm<|>-e top");
  Form->AutoSaveBeforeRunTool = true;
  Modify("ungespeichert\n");
  // The name dialog is cancelled: nothing is saved, nothing starts.
  Dialogs.QueueFiles(std::nullopt);
  Run("AcOpenWithTool1");
  EXPECT_TRUE(Shell.Calls().empty());
  // Cancelling the name dialog leaves the text unsaved and starts no tool.
  EXPECT_TRUE(Tab()->Modified());

  // Without saving first the tool would get an empty name.
  Form->AutoSaveBeforeRunTool = false;
  Dialogs.Reset();
  Dialogs.QueueMessage(TModalResult::mrOk);
  Run("AcOpenWithTool1");
  // With AutoSave off there is no save dialog, only the no-name prompt, which the queued OK
  // closes.
  EXPECT_EQ(PromptTexts(), std::vector<std::string>{kNoName});
  EXPECT_TRUE(Shell.Calls().empty());

  // A tool without placeholders needs no name.
  Run("AcOpenWithTool2");
  ASSERT_EQ(Shell.Calls().size(), 1u);
  EXPECT_EQ(Shell.Calls()[0].Arguments, (std::vector<std::string>{"-e", "top"}));
  // With no file there is no document folder, so the folder is empty.
  EXPECT_EQ(Shell.Calls()[0].Folder, "");
}

// StandardTool is a 0-based index: 2 means tool 3, and F9 runs that record.
TEST_F(TExternalToolsTest, TheStandardToolRunsWithF9) {
  MakeWithTools();
  const std::string file = Dir.Write("a.c", "int x;\n");
  Form->OpenDocument(file);
  SetTool(2, "gcc<|>-c %1<|>Übersetzen");
  Form->StandardTool = 2;
  EXPECT_EQ(Caption("AcOpenWithStdTool"), "Mit Standard-Tool (Tool 3) ausführen");
  EXPECT_TRUE(Form->ExecuteShortCut(MakeShortCut(VK_F9, 0)));
  ASSERT_EQ(Shell.Calls().size(), 1u);
  EXPECT_EQ(Shell.Calls()[0].Program, "gcc");
  // An unquoted pattern splits at blanks, so "-c %1" gives two arguments.
  EXPECT_EQ(Shell.Calls()[0].Arguments, (std::vector<std::string>{"-c", file}));
}

// F10 counts as handled but asks nothing, opens no form, adds no record and starts nothing.
TEST_F(TExternalToolsTest, F10DoesNothing) {
  MakeWithTools();
  Form->OpenDocument(Dir.Write("a.txt", "x\n"));
  EXPECT_TRUE(Form->ExecuteShortCut(MakeShortCut(VK_F10, 0)));
  EXPECT_TRUE(Dialogs.Prompts().empty());
  EXPECT_TRUE(FormsShown.empty());
  EXPECT_TRUE(Shell.Calls().empty());
  EXPECT_EQ(Form->ToolList.Count(), 0);
}

// Without a shell, the form starts the programs itself, so a missing file and a folder each fail
// and are reported as errors; one OK is queued per prompt.
TEST_F(TExternalToolsTest, AProgramThatCannotStartIsReported) {
  MakeWithTools();
  Form->SetShell(nullptr);
  Form->OpenDocument(Dir.Write("a.txt", "x\n"));
  std::filesystem::create_directory(Dir.File("ordner"));
  SetTool(0, "\"" + Dir.File("fehlt") + "\"<|>%1");
  SetTool(1, Dir.File("ordner") + "<|>%1");
  Dialogs.QueueMessage(TModalResult::mrOk);
  Dialogs.QueueMessage(TModalResult::mrOk);
  Run("AcOpenWithTool1");
  Run("AcOpenWithTool2");
  // The message shows the program without the record's quotes.
  EXPECT_EQ(PromptTexts(),
            (std::vector<std::string>{
                "Das Programm „" + Dir.File("fehlt") +
                    "“ kann nicht gestartet werden: Die Datei oder der Ordner existiert nicht",
                "Das Programm „" + Dir.File("ordner") + "“ kann nicht gestartet werden: Es handelt sich um einen Ordner"}));
  EXPECT_EQ(Dialogs.Prompts()[0].Type, TMsgDlgType::mtError);
}

// A tool that writes its pid, its folder and its arguments, then sleeps.
std::string WriteRecorder(const TTempDir& dir, const std::string& record) {
  // The record is written under a .tmp name and then moved, so a waiter that sees the file sees
  // all of it; the lines are the pid, the working folder, then every argument ended by a NUL. The
  // record path goes inside single quotes, so it must not contain one. The sleep keeps the process
  // alive for the descriptor checks.
  const std::string path = dir.Write("recorder", "#!/bin/sh\n{ echo $$; pwd; printf '%s\\0' \"$@\"; } > '" + record +
                                                     ".tmp'\nmv '" + record + ".tmp' '" + record + "'\nsleep 30\n");
  ::chmod(path.c_str(), 0755);
  return path;
}

// Polls every 10 ms for up to 500 rounds, about five seconds, and then reports whether the file
// exists.
bool WaitForFile(const std::string& path) {
  for (int i = 0; i < 500 && !std::filesystem::exists(path); ++i) std::this_thread::sleep_for(10ms);
  return std::filesystem::exists(path);
}

// Each entry of a /proc fd folder is a symlink to what that descriptor holds; entries that cannot
// be read as a link are skipped.
std::set<std::string> DescriptorTargets(const std::string& folder) {
  std::set<std::string> targets;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::error_code ec;
    const auto target = std::filesystem::read_symlink(entry.path(), ec);
    if (!ec) targets.insert(target.string());
  }
  return targets;
}

TEST_F(TExternalToolsTest, ARealToolGetsExactlyItsArgumentsAndNothingOfTheEditor) {
  MakeWithTools();
  Form->SetShell(nullptr);
  const std::string record = Home.File("record");
  const std::string recorder = WriteRecorder(Home, record);
  // Ctrl+Shift+F1 below reaches tool 1, the only tool set here.
  SetTool(0, QuoteFileName(recorder) + "<|>\"%1\" \"%2.bak\"<|>Rekorder");
  std::filesystem::create_directory(Dir.File("a b"));
  // The name holds a blank, a semicolon, command substitutions and a literal %2, each of which
  // must stay inside one argument.
  const std::string file = Dir.Write("a b/a b;$(touch X)`touch Y`%2.txt", "x\n");
  Form->OpenDocument(file);
  // A descriptor the editor holds without close-on-exec.
  const int held = ::open(Dir.Write("gehalten", "").c_str(), O_RDONLY);
  ASSERT_GE(held, 0);

  ASSERT_TRUE(Form->ExecuteShortCut(MakeShortCut(VK_F1, ssCtrl | ssShift)));
  ASSERT_TRUE(WaitForFile(record));
  const std::string text = TTempDir::Read(record);
  const std::size_t firstBreak = text.find('\n');
  const std::size_t secondBreak = text.find('\n', firstBreak + 1);
  const pid_t pid = std::stoi(text.substr(0, firstBreak));
  // The second line is the working folder, which is the document's folder "a b".
  EXPECT_EQ(text.substr(firstBreak + 1, secondBreak - firstBreak - 1), Dir.File("a b"));
  // The inserted name is not searched again, so its literal %2 survives into the .bak argument.
  EXPECT_EQ(text.substr(secondBreak + 1), file + '\0' + Dir.File("a b/a b;$(touch X)`touch Y`%2.bak") + '\0');
  // No X file anywhere shows that the name never went through a shell.
  EXPECT_FALSE(std::filesystem::exists(Dir.File("a b/X")));
  EXPECT_FALSE(std::filesystem::exists(Dir.File("X")));

  // The command came back while the tool still runs.
  EXPECT_EQ(::kill(pid, 0), 0);
  std::set<std::string> tool = DescriptorTargets("/proc/" + std::to_string(pid) + "/fd");
  // The shell reads its script as it goes.
  tool.erase(recorder);
  std::set<std::string> editor = DescriptorTargets("/proc/self/fd");
  // /dev/null is removed from the editor's set so that it alone may appear in both; the tool must
  // hold nothing else, neither the held descriptor nor anything the editor has open.
  editor.erase("/dev/null");
  EXPECT_EQ(tool, std::set<std::string>{"/dev/null"});
  for (const std::string& target : tool) EXPECT_EQ(editor.count(target), 0u) << target;
  // It leads a session of its own: this ends the shell and its sleep.
  ::kill(-pid, SIGTERM);
  ::close(held);
}

// A stub xdg-open placed first in PATH records its arguments the same way the recorder does.
TEST_F(TExternalToolsTest, TheShellToolHandsTheFileToXdgOpen) {
  MakeWithTools();
  Form->SetShell(nullptr);
  const std::string record = Home.File("record");
  std::filesystem::create_directory(Home.File("bin"));
  const std::string stub = Home.Write("bin/xdg-open", "#!/bin/sh\nprintf '%s\\0' \"$@\" > '" + record + ".tmp'\nmv '" +
                                                          record + ".tmp' '" + record + "'\n");
  ::chmod(stub.c_str(), 0755);
  ::setenv("PATH", (Home.File("bin") + ":" + OldPath).c_str(), 1);

  // Untitled: nothing to open.
  Dialogs.QueueMessage(TModalResult::mrOk);
  // Ctrl+F9 runs the shell tool; on an untitled document it shows the no-name prompt.
  EXPECT_TRUE(Form->ExecuteShortCut(MakeShortCut(VK_F9, ssCtrl)));
  EXPECT_EQ(PromptTexts(), std::vector<std::string>{kNoName});

  const std::string file = Dir.Write("bild $(x).svg", "<svg/>\n");
  Form->OpenDocument(file);
  Run("AcOpenWithShellTool");
  ASSERT_TRUE(WaitForFile(record));
  // The stub gets exactly one argument, the full name, with $(x) left as text.
  EXPECT_EQ(TTempDir::Read(record), file + '\0');

  // Gone from the disk meanwhile.
  std::filesystem::remove(file);
  Dialogs.Reset();
  Dialogs.QueueMessage(TModalResult::mrOk);
  Run("AcOpenWithShellTool");
  // The file is checked before starting, so a file removed from disk gives this message and no
  // start.
  EXPECT_EQ(PromptTexts(), std::vector<std::string>{"Die Datei „" + file + "“ existiert nicht."});

  // No xdg-open at all.
  Form->OpenDocument(Dir.Write("da.txt", "x\n"));
  ::setenv("PATH", Home.File("leer").c_str(), 1);
  Dialogs.Reset();
  Dialogs.QueueMessage(TModalResult::mrOk);
  Run("AcOpenWithShellTool");
  EXPECT_EQ(PromptTexts(), std::vector<std::string>{"Das Programm „xdg-open“ kann nicht gestartet werden: Die "
                                                    "Datei oder der Ordner existiert nicht"});
}

TEST_F(TExternalToolsTest, OddRecordsNeverBreakTheMenu) {
  MakeWithTools();
  // Fourteen records, more than the twelve tool commands: even ones have no separator, odd ones
  // are 20000 characters with no separator.
  for (int i = 0; i < 14; ++i) Form->ToolList.Add(i % 2 ? std::string(20000, 'x') : "ohne trenner");
  // A record without a separator is all program, so the caption is the program, a blank and an
  // empty pattern.
  EXPECT_EQ(Caption("AcOpenWithTool1"), "&1. ohne trenner ");
  // The huge program is not cut in the caption: the prefix, the 20000 characters and the trailing
  // blank.
  EXPECT_EQ(Caption("AcOpenWithTool2").size(), std::string("&2. ").size() + 20001);
}

}  // namespace
}  // namespace velmora::test
