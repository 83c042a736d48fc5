// The command line of a start: file names and "p" commands with their
// messages, and the one way a name becomes an open document.
#include <QAction>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <algorithm>
#include <filesystem>

#include "MainFormFixture.h"
#include "editor/qt/CodeEditorWidget.h"

namespace velmora::test {
namespace {

using TCommandLineTest = TMainFormTest;

TEST_F(TCommandLineTest, NoArgumentsOpenOneUntitledDocument) {
  Make({"velmora"});
  EXPECT_EQ(TabNames(), std::vector<std::string>{""});
  EXPECT_EQ(Form->Caption(), "Unbenannt - Velmora");
  EXPECT_EQ(Form->PanelText(0), "Ze 1;  Sp 1");
}

TEST_F(TCommandLineTest, PAloneOpensNothingAndEveryCommandWaitsForADocument) {
  // An upper-case "P" also starts command mode; with no command after it, no tab exists and all
  // four status panels are empty.
  Make({"velmora", "P"});
  EXPECT_EQ(Edit().TabCount(), 0);
  EXPECT_EQ(Form->Caption(), "Unbenannt - Velmora");
  for (int panel = 0; panel < 4; ++panel) EXPECT_EQ(Form->PanelText(panel), "") << panel;
  // With no tab, triggering these actions must neither crash nor prompt.
  for (const char* name : {"AcClose", "AcSave", "AcSelectAll", "AcUndo", "AcNoHighlighter"})
    Form->Action(name)->trigger();
  // A goto with no open editor is dropped silently, not reported.
  Form->ExecuteCommand("goto:3");
  EXPECT_EQ(Edit().TabCount(), 0);
  EXPECT_TRUE(Dialogs.Prompts().empty());
  Run("AcNew");
  EXPECT_EQ(Edit().TabCount(), 1);
  // Panel 2 shows the insert mode once a document exists.
  EXPECT_EQ(Form->PanelText(2), "Einfügen");
}

// Every action that acts on a document is disabled while no tab exists; those that make or open
// one stay enabled.
TEST_F(TCommandLineTest, WithoutADocumentTheCommandsThatNeedOneAreDisabled) {
  Make({"velmora", "p"});
  for (const char* name : {"AcUndo", "AcRedo", "AcCut", "AcCopy", "AcPaste", "AcSelectAll", "AcFind",
                           "AcFindNext", "AcReplace", "AcReplaceNext", "AcReload", "AcClose",
                           "AcSave", "AcSaveTo", "AcNoHighlighter", "AcHighlighterC"})
    EXPECT_FALSE(Enabled(name)) << name;
  for (const char* name : {"AcNew", "AcOpen", "AcExit", "AcFont"}) EXPECT_TRUE(Enabled(name)) << name;
  Run("AcNew");
  // AcUndo and AcRedo are left out, since a new empty document has nothing to undo.
  for (const char* name : {"AcSelectAll", "AcFind", "AcFindNext", "AcReplace", "AcSave", "AcClose",
                           "AcNoHighlighter"})
    EXPECT_TRUE(Enabled(name)) << name;
}

TEST_F(TCommandLineTest, AFolderIsReportedAndLeavesAnEmptyDocument) {
  const std::string folder = Dir.File("Ordner");
  std::filesystem::create_directory(folder);
  // One OK is queued for the single message that names the folder.
  Dialogs.QueueMessage(TModalResult::mrOk);
  Make({"velmora", folder});
  ASSERT_EQ(Dialogs.Prompts().size(), 1u);
  EXPECT_NE(Dialogs.Prompts()[0].Text.find(folder), std::string::npos);
  // The folder cannot be opened, so an untitled tab takes its place rather than no tab at all.
  EXPECT_EQ(TabNames(), std::vector<std::string>{""});
  ASSERT_NE(Edit().ActiveEditor(), nullptr);
  EXPECT_EQ(Form->PanelText(0), "Ze 1;  Sp 1");
  EXPECT_TRUE(Enabled("AcSelectAll"));
  EXPECT_FALSE(Enabled("AcUndo"));
}

// An existing file and a missing one each get a tab in argument order; the last one is active and
// gives the caption.
TEST_F(TCommandLineTest, FileNamesOpenInOrderWhetherOrNotTheLaterOnesExist) {
  const std::string a = Dir.Write("a.txt", "A\n");
  const std::string missing = Dir.File("neu.txt");
  Make({"velmora", a, missing});
  EXPECT_EQ(TabNames(), (std::vector<std::string>{a, missing}));
  EXPECT_EQ(Tab()->FileName(), missing);
  EXPECT_EQ(Form->Caption(), "neu.txt - Velmora");
}

// Each argument names one file exactly as the shell passed it; names are
// relative to the folder of the command line.
struct TArgumentsCase {
  // Shown as the case's name by PrintTo and by the name generator of the instantiation.
  const char* Name;
  // Passed after the program name, exactly as a shell would split them.
  std::vector<std::string> Args;
  std::vector<std::string> OnDisk;  // written with the line "da"
  std::vector<std::string> Tabs;    // "" for an untitled document
};

// Makes gtest print the case name instead of the struct's bytes.
void PrintTo(const TArgumentsCase& c, std::ostream* out) { *out << c.Name; }

class TArgumentsTest : public TMainFormTest, public testing::WithParamInterface<TArgumentsCase> {};

TEST_P(TArgumentsTest, EachArgumentIsOneName) {
  for (const std::string& name : GetParam().OnDisk) Dir.Write(name, "da\n");
  // Starting with "p" opens nothing, so only ProcessCommandLine decides which tabs appear.
  Make({"velmora", "p"});
  std::vector<std::string> args{"velmora"};
  args.insert(args.end(), GetParam().Args.begin(), GetParam().Args.end());
  // Must be set before processing, since relative names are resolved against this folder.
  Form->CommandLineFolder = Dir.Path();
  Form->ProcessCommandLine(args);
  std::vector<std::string> expected;
  // An empty entry stands for the untitled tab; every other name is made absolute inside Dir.
  for (const std::string& name : GetParam().Tabs) expected.push_back(name.empty() ? name : Dir.File(name));
  EXPECT_EQ(TabNames(), expected);
  for (int i = 0; i < Edit().TabCount(); ++i) {
    const bool onDisk = std::count(GetParam().OnDisk.begin(), GetParam().OnDisk.end(), GetParam().Tabs[std::size_t(i)]);
    EXPECT_EQ(Edit().Tab(i)->Editor().Lines()[0], onDisk ? "da" : "") << i;
  }
  // No case produces a prompt, including --help and unknown options.
  EXPECT_TRUE(Dialogs.Prompts().empty());
}

// For example, "PiecesOfANameAreNotJoined" has "Eigene Dateien.txt" on disk, yet the two arguments
// open two new empty tabs; in "ADashNameThatExistsOrIsWrittenAsAPath", "-y" exists and "./-z" is
// expected back without its "./".
INSTANTIATE_TEST_SUITE_P(
    Names, TArgumentsTest,
    testing::Values(
        TArgumentsCase{"TwoNewFiles", {"neu1.txt", "neu2.txt"}, {}, {"neu1.txt", "neu2.txt"}},
        TArgumentsCase{"ANewFileBeforeAnExistingOne", {"neu3.txt", "vorhanden.txt"}, {"vorhanden.txt"},
                       {"neu3.txt", "vorhanden.txt"}},
        TArgumentsCase{"PiecesOfANameAreNotJoined", {"Eigene", "Dateien.txt"}, {"Eigene Dateien.txt"},
                       {"Eigene", "Dateien.txt"}},
        TArgumentsCase{"BlanksAndQuotesStay", {"a b.txt", "q'\"x\".txt"}, {}, {"a b.txt", "q'\"x\".txt"}},
        TArgumentsCase{"DoubleDashEndsTheOptions", {"--", "--help", "-x"}, {}, {"--help", "-x"}},
        TArgumentsCase{"ADashNameThatExistsOrIsWrittenAsAPath", {"-y", "./-z"}, {"-y"}, {"-y", "-z"}},
        // Answered by the start that was given them: no document of that name.
        TArgumentsCase{"HelpOpensNothing", {"--help"}, {}, {""}},
        TArgumentsCase{"AnUnknownOptionOpensNothing", {"-x", "a.txt"}, {}, {""}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The quotes are part of the file name, so saving must create exactly that name and not a name
// with the quotes read as shell quoting.
TEST_F(TCommandLineTest, ANewNameWithQuotesIsSavedUnderThatName) {
  const std::string name = Dir.File("q'\"x\".txt");
  Make({"velmora", name});
  ASSERT_EQ(TabNames(), std::vector<std::string>{name});
  Modify("neu");
  Run("AcSave");
  EXPECT_TRUE(std::filesystem::exists(name));
  EXPECT_FALSE(std::filesystem::exists(Dir.File("q'x.txt")));
}

// Both the argument and the later open command name rel.txt relative to CommandLineFolder; the
// second finds the tab already open, so one tab remains.
TEST_F(TCommandLineTest, RelativeNamesAreTakenFromTheCommandLinesFolder) {
  const std::string name = Dir.Write("rel.txt", "x\n");
  Make({"velmora", "p"});
  Form->CommandLineFolder = Dir.Path();
  Form->ProcessCommandLine({"velmora", "rel.txt"});
  Form->ExecuteCommand("open:rel.txt");
  EXPECT_EQ(TabNames(), std::vector<std::string>{name});
}

TEST_F(TCommandLineTest, OpenAndGotoPlaceTheCaret) {
  std::string text;
  for (int i = 1; i <= 20; ++i) text += "Zeile mit etwas Text " + std::to_string(i) + "\n";
  const std::string name = Dir.Write("a b.txt", text);
  // After "p", commands run in order, so goto acts on the document just opened; the blank in the
  // name stays inside one argument.
  Make({"velmora", "p", "open:" + name, "goto:12,5"});
  EXPECT_EQ(TabNames(), std::vector<std::string>{name});
  EXPECT_EQ(Editor().CaretLine(), 12);
  EXPECT_EQ(Editor().CaretCol(), 5);
  EXPECT_EQ(Form->PanelText(0), "Ze 12;  Sp 5");
}

struct TCommandCase {
  const char* Name;
  // One whole command text, as handed to ExecuteCommand.
  std::string Command;
  int Line;  // expected caret afterwards
  int Col;
  // The texts expected in order; the test queues one OK answer for each.
  std::vector<std::string> Messages;
  int PrintDialogs = 0;  // each cancelled
};

void PrintTo(const TCommandCase& c, std::ostream* out) { *out << c.Name; }

class TExecuteCommandTest : public TMainFormTest, public testing::WithParamInterface<TCommandCase> {};

TEST_P(TExecuteCommandTest, RunsOrReports) {
  std::string text;
  // Thirty lines of forty characters, so every target in the cases lies inside the text.
  for (int i = 1; i <= 30; ++i) text += std::string(40, 'x') + "\n";
  Make({"velmora", "p", "open:" + Dir.Write("t.txt", text)});
  Editor().SetCaretPos({2, 2});
  for (std::size_t i = 0; i < GetParam().Messages.size(); ++i) Dialogs.QueueMessage(TModalResult::mrOk);
  // Each expected print dialog is answered with nullopt, which cancels it.
  for (int i = 0; i < GetParam().PrintDialogs; ++i) Dialogs.QueuePrint(std::nullopt);
  Form->ExecuteCommand(GetParam().Command);
  EXPECT_EQ(Editor().CaretLine(), GetParam().Line);
  EXPECT_EQ(Editor().CaretCol(), GetParam().Col);
  std::vector<std::string> messages;
  int printDialogs = 0;
  // Print dialogs are counted separately; every other prompt counts as a message.
  for (const auto& prompt : Dialogs.Prompts())
    if (prompt.Kind == TScriptedDialogService::TKind::Print)
      ++printDialogs;
    else
      messages.push_back(prompt.Text);
  EXPECT_EQ(messages, GetParam().Messages);
  EXPECT_EQ(printDialogs, GetParam().PrintDialogs);
  // None of these commands may end the program.
  EXPECT_EQ(Terminated, 0);
}

// The tail of the message; a case puts the quote and the rejected text in front, e.g. "\"x" +
// kLineError.
const std::string kLineError =
    "\" ist keine gültige Zeilenangabe! (Zulässig: 1-9999..)\r\nSprungbefehl (Gehe zu) nicht ausführbar!";
const std::string kColError =
    "\" ist keine gültige Spaltenangabe! (Zulässig: 1-9999..)\r\nSprungbefehl (Gehe zu) nicht ausführbar!";

// For example, "goto: 1 2 , 3" loses every blank and becomes 12,3; "PRINT" without a colon is
// reported as written, while "Foo:bar" is reported lower-cased as "foo"; an empty goto reports an
// empty line and still moves the column to 1.
INSTANTIATE_TEST_SUITE_P(
    Commands, TExecuteCommandTest,
    testing::Values(
        TCommandCase{"GotoLineOnlyGoesToColumnOne", "goto:12", 12, 1, {}},
        TCommandCase{"GotoIgnoresEveryBlank", "goto: 1 2 , 3", 12, 3, {}},
        TCommandCase{"GotoNameIgnoresCase", "GoTo:7,4", 7, 4, {}},
        TCommandCase{"QuotesAreRemoved", "\"goto:9,2\"", 9, 2, {}},
        TCommandCase{"BadLineStillSetsTheColumn", "goto:x,5", 2, 5, {"\"x" + kLineError}},
        TCommandCase{"BadColumnStillSetsTheLine", "goto:4,y", 4, 2, {"\"y" + kColError}},
        TCommandCase{"EmptyGotoReportsTheLine", "goto:", 2, 1, {"\"" + kLineError}},
        TCommandCase{"UpperCaseWithoutColonIsUnknown", "PRINT", 2, 2,
                     {"\"PRINT\" ist kein gültiges Kommando!"}},
        TCommandCase{"UnknownNameIsLowerCasedBeforeTheColon", "Foo:bar", 2, 2,
                     {"\"foo\" ist kein gültiges Kommando!"}},
        TCommandCase{"PrintWithColonRunsPrint", "PRINT:", 2, 2, {}, 1},
        // One document only: "Alle Drucken.." is disabled, so nothing happens.
        TCommandCase{"PrintAll", "printall", 2, 2, {}},
        TCommandCase{"ClearHistory", "clearhistory", 2, 2, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The unknown command produces one mtCustom message, and the following open command still runs.
TEST_F(TCommandLineTest, UnknownCommandsAreShownAsPlainMessagesAndTheRestStillRuns) {
  Dialogs.QueueMessage(TModalResult::mrOk);
  const std::string name = Dir.Write("a.txt", "a\n");
  Make({"velmora", "p", "bogus", "open:" + name});
  ASSERT_EQ(Dialogs.Prompts().size(), 1u);
  EXPECT_EQ(Dialogs.Prompts()[0].Type, TMsgDlgType::mtCustom);
  EXPECT_EQ(TabNames(), std::vector<std::string>{name});
}

// Cancel on the save question keeps the program running; No discards the text and ends it.
TEST_F(TCommandLineTest, CloseEndsTheProgramButAsksAboutUnsavedText) {
  Make({"velmora"});
  Modify("ungesichert");
  Dialogs.QueueMessage(TModalResult::mrCancel);
  Form->ExecuteCommand("close");
  EXPECT_EQ(Terminated, 0);
  EXPECT_EQ(PromptTexts(), std::vector<std::string>{"Datei \"Unbenannt\" speichern ?"});
  Dialogs.QueueMessage(TModalResult::mrNo);
  Form->ExecuteCommand("close");
  EXPECT_EQ(Terminated, 1);
}

TEST_F(TCommandLineTest, OpenDocumentReportsWhetherTheTabShowsExactlyTheName) {
  const std::string name = Dir.Write("b.txt", "b\n");
  Make({"velmora"});
  // Surrounding quotes are removed, and the tab's name then matches exactly, so the call returns
  // true.
  EXPECT_TRUE(Form->OpenDocument("\"" + name + "\""));
  EXPECT_EQ(Tab()->FileName(), name);
  // Another spelling finds the open tab, whose name differs.
  std::string upper = name;
  // The character five from the end is the "b" of "b.txt", so only the case of the file name's
  // first letter changes.
  upper.replace(upper.size() - 5, 1, "B");
  // The call returns false because the open tab keeps its own spelling, and no second tab is made.
  EXPECT_FALSE(Form->OpenDocument(upper));
  EXPECT_EQ(Tab()->FileName(), name);
  EXPECT_EQ(Edit().TabCount(), 1);
}

TEST_F(TCommandLineTest, ANameThatReallyHoldsQuotesIsOpenedAsItIs) {
  // The quotes sit inside the name, not around it, so the name is opened unchanged.
  const std::string quoted = Dir.Write("say \"hi\".txt", "hallo\n");
  Make({"velmora"});
  EXPECT_TRUE(Form->OpenDocument(quoted));
  EXPECT_EQ(Tab()->FileName(), quoted);
  EXPECT_EQ(Editor().Lines()[0], "hallo");
}

// Dropped files open in the given order; the last one, a .pas file, is active and gets the PAS
// highlighter.
TEST_F(TCommandLineTest, DroppedFilesOpenInTheOrderGiven) {
  const std::string a = Dir.Write("a.cpp", "int a;\n");
  const std::string b = Dir.Write("b.pas", "begin end.\n");
  Make({"velmora"});
  Form->OpenDroppedFiles({a, b});
  EXPECT_EQ(TabNames(), (std::vector<std::string>{a, b}));
  EXPECT_EQ(Editor().Highlighter(), Form->HighlighterByName("PAS"));
}

TEST_F(TCommandLineTest, FilesDroppedOnTheEditorOpenAsDocuments) {
  const std::string a = Dir.Write("a.ini", "[x]\n");
  const std::string b = Dir.Write("b.txt", "b\n");
  Make();
  // The drag events go to the editor's viewport, where the drop is handled.
  QWidget* viewport = Tab()->EditorWidget().viewport();
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString(a)), QUrl::fromLocalFile(QString::fromStdString(b))});
  // The data also carries the names as plain text, which the editor could otherwise insert as
  // typed text.
  data.setText(QString::fromStdString(a + "\n" + b));
  QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &enter);
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &drop);
  EXPECT_EQ(TabNames(), (std::vector<std::string>{a, b}));
  // The untitled tab still has its single empty line, so the drop opened files instead of
  // inserting text.
  EXPECT_EQ(Edit().Tab(0)->Editor().Lines().Count(), 1);  // nothing typed into the editor
}

}  // namespace
}  // namespace velmora::test
