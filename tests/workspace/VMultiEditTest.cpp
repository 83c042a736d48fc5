// The tab control of documents: opening rules, close prompts, saving, modes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>

#include "editor/qt/CodeEditorWidget.h"
#include "platform/Clipboard.h"
#include "platform/Files.h"
#include "platform/ScriptedDialogService.h"
#include "support/TempDir.h"
#include "workspace/VMultiEdit.h"

namespace velmora {
namespace {

using test::TTempDir;

// Each test gets a fresh scripted dialog service, a tab control built on it, a temporary folder
// and a list of the names given to the close callback. Members are initialized in declaration
// order, so Dialogs is built before Edit, which takes it in its constructor, and is destroyed
// after Edit.
struct TMultiEditTest : testing::Test {
  TScriptedDialogService Dialogs;
  TVMultiEdit Edit{Dialogs};
  TTempDir Dir;
  // Names handed to the close callback, in call order. Tests compare it to check which file a
  // close reported, and that a cancelled close reported nothing.
  std::vector<std::string> Closed;

  void SetUp() override {
    // Registered before any test body runs, so every close is recorded, including one that only
    // clears the last tab.
    Edit.SetOnCloseFile([this](TVMultiEditTab&, const std::string& name) { Closed.push_back(name); });
  }
  // Every queued answer must have been consumed. A leftover answer means the control asked fewer
  // questions than the test expected.
  void TearDown() override { EXPECT_TRUE(Dialogs.AllAnswersUsed()); }

  std::string Caption(int i) { return Edit.tabText(i).toStdString(); }
  // Sets both the text and the modified flag, so the open, close and save paths see an edited
  // document without going through editor commands.
  void Modify(TVMultiEditTab* tab, const std::string& text) {
    tab->Editor().Lines().SetText(text);
    tab->SetModified(true);
  }
  // The joined text ends each line in CR LF, so expectations read "\r\n" even where the file or
  // the Modify call used LF.
  std::string Text(TVMultiEditTab* tab) { return tab->Editor().Lines().Text(); }
  // Keeps only the message text of each prompt shown so far, in order, so a whole sequence of
  // questions can be compared at once.
  std::vector<std::string> PromptTexts() {
    std::vector<std::string> out;
    for (const auto& p : Dialogs.Prompts()) out.push_back(p.Text);
    return out;
  }
};

TEST_F(TMultiEditTest, AnEmptyNameGivesOneUntitledUnmodifiedTab) {
  TVMultiEditTab* tab = Edit.OpenFile("");
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(Edit.TabCount(), 1);
  EXPECT_EQ(Caption(0), "Unbenannt");
  EXPECT_FALSE(tab->Modified());
  EXPECT_EQ(Edit.ActiveTab(), tab);
}

TEST_F(TMultiEditTest, AMissingFileGivesAnEmptyDocumentBearingItsName) {
  std::string name = Dir.File("new.txt");
  TVMultiEditTab* tab = Edit.OpenFile(name);
  EXPECT_EQ(tab->FileName(), name);
  EXPECT_EQ(Caption(0), "new.txt");
  EXPECT_EQ(tab->Editor().Lines().Count(), 0);
  EXPECT_FALSE(tab->Modified());
}

// In multi-document mode, the name "DATEI.TXT" finds the tab for "Datei.txt" and activates it
// without reloading. A name differing only in an umlaut's case opens a third tab.
TEST_F(TMultiEditTest, MultiDocumentLookupIgnoresTheCaseOfAsciiLettersOnly) {
  Edit.SetAllowMultiEdit(true);
  std::string a = Dir.Write("Datei.txt", "a\n");
  std::string umlaut = Dir.Write("\xc3\x84pfel.txt", "u\n");  // "Äpfel"
  Edit.OpenFile(a);
  Edit.OpenFile(umlaut);
  TVMultiEditTab* first = Edit.Tab(0);
  Modify(first, "changed\n");
  TVMultiEditTab* again = Edit.OpenFile(Dir.File("DATEI.TXT"));
  EXPECT_EQ(again, first);
  EXPECT_EQ(Edit.ActiveTab(), first);
  EXPECT_EQ(Text(first), "changed\r\n") << "nothing is reloaded";
  EXPECT_EQ(Edit.TabCount(), 2);
  // "äpfel" differs from "Äpfel" in an umlaut's case: another file.
  Edit.OpenFile(Dir.File("\xc3\xa4pfel.txt"));
  EXPECT_EQ(Edit.TabCount(), 3);
}

// An untitled, unmodified first tab is taken over by the opened file, so the count stays 1 and the
// same tab object is returned.
TEST_F(TMultiEditTest, OpeningReusesAnUntitledUnmodifiedFirstTab) {
  Edit.SetAllowMultiEdit(true);
  Edit.OpenFile("");
  std::string f = Dir.Write("f.txt", "text\n");
  TVMultiEditTab* tab = Edit.OpenFile(f);
  EXPECT_EQ(Edit.TabCount(), 1);
  EXPECT_EQ(tab, Edit.Tab(0));
  EXPECT_EQ(Text(tab), "text\r\n");
}

// Once the untitled tab holds changes it is not taken over: the file gets a second tab, and the
// draft keeps its text.
TEST_F(TMultiEditTest, OpeningBesideAModifiedUntitledTabAddsOne) {
  Edit.SetAllowMultiEdit(true);
  TVMultiEditTab* untitled = Edit.OpenFile("");
  Modify(untitled, "draft\n");
  TVMultiEditTab* tab = Edit.OpenFile(Dir.Write("f.txt", "x\n"));
  EXPECT_EQ(Edit.TabCount(), 2);
  EXPECT_EQ(Edit.ActiveTab(), tab);
  EXPECT_EQ(Text(untitled), "draft\r\n");
}

// NewDocument adds a tab each time. It never reuses the modified draft and never prompts; the
// Prompts check proves no question was asked.
TEST_F(TMultiEditTest, NewNeverClearsAnUntitledDraftWithChanges) {
  Edit.SetAllowMultiEdit(true);
  Edit.OpenFile(Dir.Write("a.txt", "a\n"));
  TVMultiEditTab* draft = Edit.NewDocument();
  ASSERT_EQ(Edit.TabCount(), 2);
  Modify(draft, "Entwurf\n");
  TVMultiEditTab* fresh = Edit.NewDocument();
  EXPECT_EQ(Edit.TabCount(), 3);
  EXPECT_NE(fresh, draft);
  EXPECT_EQ(Text(draft), "Entwurf\r\n");
  EXPECT_EQ(Edit.ActiveTab(), fresh);
  EXPECT_TRUE(Dialogs.Prompts().empty());
}

// Multi-document mode is never switched on here. Opening b over the edited a asks to save both
// times. Cancel leaves the tab, its name and its text untouched. No drops the edits and loads b
// into the same tab, leaving a's file as it was.
TEST_F(TMultiEditTest, SingleDocumentModeAsksBeforeReplacingTheFirstTab) {
  std::string a = Dir.Write("a.txt", "a\n"), b = Dir.Write("b.txt", "b\n");
  TVMultiEditTab* tab = Edit.OpenFile(a);
  Modify(tab, "edited\n");
  Dialogs.QueueMessage(TModalResult::mrCancel);
  Edit.OpenFile(b);
  EXPECT_EQ(tab->FileName(), a);
  EXPECT_EQ(Text(tab), "edited\r\n");
  Dialogs.QueueMessage(TModalResult::mrNo);
  Edit.OpenFile(b);
  EXPECT_EQ(Edit.TabCount(), 1);
  EXPECT_EQ(tab->FileName(), b);
  EXPECT_EQ(Text(tab), "b\r\n");
  EXPECT_FALSE(tab->Modified());
  EXPECT_EQ(TTempDir::Read(a), "a\n") << "No does not save";
  EXPECT_EQ(PromptTexts(), (std::vector<std::string>{"Datei \"" + a + "\" speichern ?",
                                                     "Datei \"" + a + "\" speichern ?"}));
}

// The last tab is not removed: answering No empties it and renames it "Unbenannt". The close
// callback still receives the old file name.
TEST_F(TMultiEditTest, ClosingTheOnlyModifiedTabWithNoClearsIt) {
  std::string a = Dir.Write("a.txt", "a\n");
  TVMultiEditTab* tab = Edit.OpenFile(a);
  Modify(tab, "edited\n");
  Dialogs.QueueMessage(TModalResult::mrNo);
  EXPECT_TRUE(Edit.CloseActive());
  EXPECT_EQ(Edit.TabCount(), 1);
  EXPECT_EQ(Caption(0), "Unbenannt");
  EXPECT_EQ(tab->Editor().Lines().Count(), 0);
  EXPECT_FALSE(tab->Modified());
  EXPECT_EQ(Closed, std::vector<std::string>{a});
}

// Three edited tabs, with the first active. No closes tab 1 without saving; Cancel on tab 2 stops
// the loop. CloseAll returns false with tabs 2 and 3 left, tab 2 active, and only two prompts
// shown.
TEST_F(TMultiEditTest, CloseAllStopsAtTheFirstCancel) {
  Edit.SetAllowMultiEdit(true);
  std::vector<TVMultiEditTab*> tabs;
  for (const char* name : {"1.txt", "2.txt", "3.txt"}) {
    tabs.push_back(Edit.OpenFile(Dir.Write(name, "x\n")));
    Modify(tabs.back(), "changed\n");
  }
  Edit.SetActiveTab(tabs[0]);
  Dialogs.QueueMessage(TModalResult::mrNo);
  Dialogs.QueueMessage(TModalResult::mrCancel);
  EXPECT_FALSE(Edit.CloseAll());
  EXPECT_EQ(Edit.TabCount(), 2);
  EXPECT_EQ(Edit.ActiveTab(), tabs[1]);
  EXPECT_EQ(Dialogs.Prompts().size(), 2u) << "the third tab is not asked about";
}

// Yes followed by a cancelled save dialog aborts the close. The text and the modified flag
// survive, nothing is reported closed, and the second prompt is the save dialog offering
// "Unbenannt" as the name.
TEST_F(TMultiEditTest, YesWithoutASaveKeepsTheTabAndItsText) {
  TVMultiEditTab* tab = Edit.OpenFile("");
  Modify(tab, "precious\n");
  Dialogs.QueueMessage(TModalResult::mrYes);
  Dialogs.QueueFiles(std::nullopt);  // the save dialog is cancelled
  EXPECT_FALSE(Edit.CloseActive());
  EXPECT_EQ(Text(tab), "precious\r\n");
  EXPECT_TRUE(tab->Modified());
  EXPECT_TRUE(Closed.empty());
  EXPECT_EQ(Dialogs.Prompts()[1].FileOptions.FileName, "Unbenannt");
}

TEST_F(TMultiEditTest, YesSavesAndCloses) {
  Edit.SetAllowMultiEdit(true);
  Edit.OpenFile(Dir.Write("keep.txt", "k\n"));
  TVMultiEditTab* tab = Edit.AddTab("");
  // Made active explicitly so that CloseActive acts on this tab and not on keep.txt.
  Edit.SetActiveTab(tab);
  Modify(tab, "saved\n");
  std::string target = Dir.File("target.txt");
  Dialogs.QueueMessage(TModalResult::mrYes);
  Dialogs.QueueFile(target);
  EXPECT_TRUE(Edit.CloseActive());
  EXPECT_EQ(Edit.TabCount(), 1);
  EXPECT_EQ(TTempDir::Read(target), "saved\n");  // a new document ends its lines in LF
  // The callback receives the name chosen in the save dialog, not the untitled caption.
  EXPECT_EQ(Closed, std::vector<std::string>{target});
}

// Blanks, NULs and line breaks are the document's text: typing a character
// and taking it back leaves exactly the file that was opened.
TEST_F(TMultiEditTest, AFileOfBlanksOrNulsComesBackWholeAfterAnEditTakenBack) {
  // 4096 NULs, blank lines with LF, a lone LF, a lone CR LF, a single space, and a tab with CR LF
  // lines. Each must come back byte for byte, including its break style and the presence or
  // absence of a final break.
  const std::string files[] = {std::string(4096, '\0'), "   \n\t\n  ", "\n", "\r\n", " ", "\t\r\n\r\n"};
  for (const std::string& bytes : files) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    // Each pass rewrites the same file and opens it in the fixture's control. The previous pass
    // ended unmodified, and no answer is queued for a prompt.
    const std::string path = Dir.Write("blank.txt", bytes);
    TVMultiEditTab* tab = Edit.OpenFile(path);
    // Typing and then deleting a character leaves the text as loaded but sets the modified flag,
    // so the save below goes through an edited document.
    tab->Editor().RunCommand(ecChar, 'x', nullptr);
    tab->Editor().RunCommand(ecDeleteLastChar, 0, nullptr);
    ASSERT_TRUE(tab->Modified());
    ASSERT_TRUE(tab->SaveToFile(path));
    EXPECT_EQ(TTempDir::Read(path), bytes);
    EXPECT_FALSE(tab->Modified());
  }
}

TEST_F(TMultiEditTest, SavingOnlyBlanksWritesThem) {
  TVMultiEditTab* tab = Edit.OpenFile("");
  // The untitled document is saved with LF, and the blanks and the empty last line survive as
  // written.
  Modify(tab, "   \n\t\n\n");
  std::string target = Dir.File("blank.txt");
  ASSERT_TRUE(tab->SaveToFile(target));
  EXPECT_EQ(TTempDir::Read(target), "   \n\t\n\n");
  EXPECT_FALSE(tab->Modified());
}

TEST_F(TMultiEditTest, AnUneditedFileOfControlBytesIsSavedAsItIs) {
  // The length is given because the literal starts with NULs. Without it the std::string would
  // stop at the first NUL and be empty.
  const std::string bytes("\0\0\x01\n \r\n\t", 8);
  std::string path = Dir.Write("controls.bin", bytes);
  TVMultiEditTab* tab = Edit.OpenFile(path);
  ASSERT_TRUE(tab->SaveToFile(path));
  EXPECT_EQ(TTempDir::Read(path), bytes);
}

// Saving as a read-only file and answering No fails and leaves that file untouched. The tab
// already carries the new name, while the caption still shows the old one marked changed. A later
// Save answered Yes lifts the protection and writes the text.
TEST_F(TMultiEditTest, AWriteProtectedTargetIsOnlyWrittenAfterConsent) {
  std::string old = Dir.Write("old.txt", "old\n");
  TVMultiEditTab* tab = Edit.OpenFile(old);
  Modify(tab, "new\n");
  std::string ro = Dir.Write("ro.txt", "protected\n");
  ASSERT_TRUE(SetFileReadOnly(ro, true));
  Dialogs.QueueMessage(TModalResult::mrNo);
  EXPECT_FALSE(tab->SaveToFile(ro));
  EXPECT_EQ(TTempDir::Read(ro), "protected\n");
  EXPECT_EQ(tab->FileName(), ro) << "the tab already bears the new name";
  EXPECT_EQ(Caption(0), "*old.txt") << "the caption still shows the old one, changed";
  EXPECT_TRUE(tab->Modified());
  EXPECT_EQ(Dialogs.Prompts().back().Text,
            "Die Datei \"" + ro +
                "\" ist schreibgeschützt, ein Speichern ist somit nicht möglich!\r\n"
                "Soll der Schreibschutz aufgehoben werden?");
  Dialogs.QueueMessage(TModalResult::mrYes);
  EXPECT_TRUE(tab->Save());
  EXPECT_EQ(TTempDir::Read(ro), "new\n") << "in the style of the file that was read";
  EXPECT_FALSE(IsFileReadOnly(ro));
}

// Changing the file on disk after the open makes Save ask. No keeps the other program's content;
// Yes overwrites it.
TEST_F(TMultiEditTest, AFileChangedOnDiskIsNotOverwrittenSilently) {
  std::string f = Dir.Write("f.txt", "v1\n");
  TVMultiEditTab* tab = Edit.OpenFile(f);
  Modify(tab, "mine\n");
  // Another program writes the file (a different size, whatever the clock says).
  Dir.Write("f.txt", "theirs, longer\n");
  Dialogs.QueueMessage(TModalResult::mrNo);
  EXPECT_FALSE(tab->Save());
  EXPECT_EQ(TTempDir::Read(f), "theirs, longer\n");
  EXPECT_EQ(Dialogs.Prompts().back().Text,
            "Die Datei \"" + f +
                "\" wurde seit dem Öffnen von einem anderen Programm geändert.\r\n"
                "Soll sie trotzdem überschrieben werden?");
  Dialogs.QueueMessage(TModalResult::mrYes);
  EXPECT_TRUE(tab->Save());
  EXPECT_EQ(TTempDir::Read(f), "mine\n");
  // Our own save is no change by someone else.
  Modify(tab, "again\n");
  // No answer is queued, so this save must succeed without a prompt: the control's own write does
  // not count as an outside change.
  EXPECT_TRUE(tab->Save());
}

TEST_F(TMultiEditTest, ARenamedFileKeepsTheEditsAndTheirUndo) {
  std::string old = Dir.Write("old.txt", "text\n");
  TVMultiEditTab* tab = Edit.OpenFile(old);
  // The expected "text!" shows that this caret position lies just after the four letters.
  tab->Editor().MoveCaret({5, 1});
  tab->Editor().DispatchCommand(ecChar, '!');
  std::string renamed = Dir.File("new.txt");
  ASSERT_TRUE(RenameFile(old, renamed));
  // FileRenamed changes only the name and caption. The edit, the modified flag and the undo
  // history stay.
  tab->FileRenamed(renamed);
  EXPECT_EQ(Caption(0), "*new.txt");
  EXPECT_EQ(Text(tab), "text!\r\n");
  EXPECT_TRUE(tab->Modified());
  EXPECT_TRUE(tab->Editor().UndoAvailable());
  // The renamed file is the one that was read: saving asks nothing.
  EXPECT_TRUE(tab->Save());
  EXPECT_EQ(TTempDir::Read(renamed), "text!\n");
}

// Opening the folder path returns null after a single error message answered Ok. The existing tab
// stays active with its text, and no tab is added.
TEST_F(TMultiEditTest, UnreadableFilesAndFoldersAreReportedAndChangeNoTab) {
  Edit.SetAllowMultiEdit(true);
  TVMultiEditTab* first = Edit.OpenFile(Dir.Write("a.txt", "a\n"));
  Dialogs.QueueMessage(TModalResult::mrOk);
  EXPECT_EQ(Edit.OpenFile(Dir.Path()), nullptr);
  ASSERT_EQ(Dialogs.Prompts().size(), 1u);
  EXPECT_EQ(Dialogs.Prompts()[0].Type, TMsgDlgType::mtError);
  EXPECT_EQ(Dialogs.Prompts()[0].Text, "Die Datei „" + Dir.Path() +
                                           "“ kann nicht geöffnet werden: Es handelt sich um "
                                           "einen Ordner.");
  EXPECT_EQ(Edit.TabCount(), 1);
  EXPECT_EQ(Edit.ActiveTab(), first);
  EXPECT_EQ(Text(first), "a\r\n");
}

TEST_F(TMultiEditTest, ALongLoadReportsProgress) {
  // 30u << 20 is 31457280 bytes with LF at every 71st position, so each line holds 70 x's. 443060
  // breaks leave a last line of 20 x's without a break, which gives 443061 lines, as the formula
  // below computes.
  std::string big(30u << 20, 'x');
  for (std::size_t i = 70; i < big.size(); i += 71) big[i] = '\n';
  std::string f = Dir.Write("big.txt", big);
  std::vector<int> percents;
  // A zero delay makes progress reports begin at once, so even this load yields at least three of
  // them.
  Edit.ProgressDelayMs = 0;
  Edit.OnLoadProgress = [&](int p) { percents.push_back(p); };
  TVMultiEditTab* tab = Edit.OpenFile(f);
  ASSERT_NE(tab, nullptr);
  ASSERT_GE(percents.size(), 3u);
  // The last entry is left out: it is the -1 that marks the end, not a percentage.
  EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end() - 1));
  EXPECT_LE(percents[percents.size() - 2], 100);
  EXPECT_EQ(percents.back(), -1) << "the end of the load is told";
  EXPECT_EQ(tab->Editor().Lines().Count(), int(big.size() / 71) + (big.size() % 71 ? 1 : 0));
}

// Four edited tabs and three queued Nos. Switching off multi-document mode shows exactly three
// prompts and leaves one tab.
TEST_F(TMultiEditTest, SwitchingToSingleDocumentModeAsksForEachTabThenActive) {
  Edit.SetAllowMultiEdit(true);
  for (const char* name : {"1.txt", "2.txt", "3.txt", "4.txt"})
    Modify(Edit.OpenFile(Dir.Write(name, "x\n")), "y\n");
  for (int i = 0; i < 3; ++i) Dialogs.QueueMessage(TModalResult::mrNo);
  Edit.SetAllowMultiEdit(false);
  EXPECT_EQ(Dialogs.Prompts().size(), 3u);
  EXPECT_EQ(Edit.TabCount(), 1);
  EXPECT_FALSE(Edit.tabBar()->isVisible() && Edit.ShowTabs());
  // A style chosen now waits for multi-document mode.
  Edit.SetEditStyle(TTabStyle::tsFlatButtons);
  EXPECT_EQ(Edit.Style(), TTabStyle::tsFlatButtons);
  Edit.SetEditStyle(TTabStyle::tsButtons);
  EXPECT_NE(Edit.Style(), TTabStyle::tsButtons);
  Edit.SetAllowMultiEdit(true);
  EXPECT_EQ(Edit.Style(), TTabStyle::tsButtons);
}

// Without tabs only the captions go: the active document still fills the area.
TEST_F(TMultiEditTest, WithoutTabsTheActiveEditorFillsTheArea) {
  // Single-document mode is reached from multi mode with two documents and from a start with one
  // untitled tab. A local control per pass is shown and sized so layout is real; processEvents
  // lets it settle, and 10 pixels allow for a frame.
  for (const bool fromMultiMode : {true, false}) {
    TVMultiEdit edit(Dialogs);
    edit.resize(400, 300);
    edit.show();
    if (fromMultiMode) {
      edit.SetAllowMultiEdit(true);
      edit.OpenFile(Dir.Write("a.txt", "a\n"));
      edit.OpenFile(Dir.Write("b.txt", "b\n"));
    } else {
      edit.OpenFile("");  // a start with several documents switched off
    }
    edit.SetAllowMultiEdit(false);
    QApplication::processEvents();
    ASSERT_EQ(edit.TabCount(), 1) << fromMultiMode;
    EXPECT_FALSE(edit.tabBar()->isVisible()) << fromMultiMode;
    QWidget& editor = edit.ActiveTab()->EditorWidget();
    EXPECT_TRUE(editor.isVisible()) << fromMultiMode;
    EXPECT_GE(editor.height(), edit.height() - 10) << fromMultiMode;
    EXPECT_GE(editor.width(), edit.width() - 10) << fromMultiMode;
  }
}

TEST_F(TMultiEditTest, OnlyAUserSelectionOfATabIsReported) {
  Edit.SetAllowMultiEdit(true);
  int statusCalls = 0, pageCalls = 0;
  // Starts as 0xFFFF so that the expected 0 can only come from a callback.
  TCodeStatusChanges last = 0xFFFF;
  Edit.SetOnStatusChange([&](TCustomCodeEditor&, TCodeStatusChanges c) {
    ++statusCalls;
    last = c;
  });
  Edit.OnPageChange = [&](TVMultiEdit&) { ++pageCalls; };
  Edit.OpenFile(Dir.Write("a.txt", "a\n"));
  Edit.OpenFile(Dir.Write("b.txt", "b\n"));
  // Reset after the opens so only the tab switch below is counted. The opens did not raise the
  // page callback.
  statusCalls = 0;
  EXPECT_EQ(pageCalls, 0) << "activation by the program is no selection";
  Edit.tabBar()->setCurrentIndex(0);  // as a click on the tab does
  EXPECT_EQ(pageCalls, 1);
  EXPECT_GE(statusCalls, 1);
  EXPECT_EQ(last, 0);
}

// Settings applied after the tabs exist still reach each editor; the background colour goes to the
// gutter as well.
TEST_F(TMultiEditTest, EditorWideSettingsReachEveryTab) {
  Edit.SetAllowMultiEdit(true);
  Edit.OpenFile(Dir.Write("a.txt", "a\n"));
  Edit.OpenFile(Dir.Write("b.txt", "b\n"));
  Edit.SetEditorTabWidth(4);
  Edit.SetShowLineNumbers(true);
  Edit.SetEditorTabsToSpaces(false);
  Edit.SetEditorBkColor(clYellow);
  for (int i = 0; i < Edit.TabCount(); ++i) {
    TCodeMemo& e = Edit.Tab(i)->Editor();
    EXPECT_EQ(e.TabWidth(), 4);
    EXPECT_TRUE(e.Gutter().ShowLineNumbers());
    EXPECT_FALSE(e.Options() & eoTabsToSpaces);
    EXPECT_EQ(e.Color(), clYellow);
    EXPECT_EQ(e.Gutter().Color(), clYellow);
  }
}

TEST_F(TMultiEditTest, TheCurrentLineGetsItsOwnBackground) {
  TVMultiEditTab* tab = Edit.OpenFile(Dir.Write("a.txt", "a\nb\n"));
  Edit.SetEditorCurrLineBK(clAqua);
  Edit.SetEditorShowCurrLineDiffColor(true);
  TCodeMemo& e = tab->Editor();
  bool special = false;
  TColor fg = clBlack, bg = clWhite;
  // The handler is called directly. The caret line gets the aqua background while special stays
  // false; the next line keeps the white it was given.
  e.OnSpecialLineColors(e, e.CaretLine(), special, fg, bg);
  EXPECT_EQ(bg, clAqua);
  EXPECT_FALSE(special);
  bg = clWhite;
  e.OnSpecialLineColors(e, e.CaretLine() + 1, special, fg, bg);
  EXPECT_EQ(bg, clWhite);
}


// A character the document's code page lacks is asked about once per
// document: "Nein" keeps the "?" and is not asked again until another text
// is loaded; "Ja" makes it UTF-8, which a save writes.
TEST_F(TMultiEditTest, CharactersTheCodePageLacksAreAskedAboutOncePerDocument) {
  TMemoryClipboard clipboard;
  // A memory clipboard is installed for this test and removed at the end so that later tests do
  // not see it.
  SetClipboard(&clipboard);
  const std::string path = Dir.Write("gruss.txt", "Gr\xFC\xDF" "e\n");
  TVMultiEditTab* tab = Edit.OpenFile(path);
  TCodeMemo& editor = tab->Editor();
  // The loaded file is reported as ANSI, and the prompt below names its code page.
  ASSERT_EQ(editor.Lines().Encoding().DisplayName(), "ANSI");
  clipboard.SetText("\xE6\x97\xA5\xE6\x9C\xAC");  // 日本
  Dialogs.QueueMessage(TModalResult::mrNo);
  tab->Paste();
  tab->Paste();
  EXPECT_EQ(editor.Lines().Get(0), "????Gr\xFC\xDF" "e");
  ASSERT_EQ(Dialogs.Prompts().size(), 1u);
  EXPECT_EQ(Dialogs.Prompts()[0].Text,
            "Das Dokument ist in Windows-1252 kodiert und kann „\xE6\x97\xA5\xE6\x9C\xAC“ nicht aufnehmen. In "
            "UTF-8 umwandeln?");
  EXPECT_EQ(Dialogs.Prompts()[0].Buttons, mbYes | mbNo);
  tab->Reload();
  Dialogs.QueueMessage(TModalResult::mrYes);
  tab->Paste();
  EXPECT_EQ(Dialogs.Prompts().size(), 2u);
  ASSERT_TRUE(tab->SaveToFile(path));
  EXPECT_EQ(TTempDir::Read(path), "\xE6\x97\xA5\xE6\x9C\xAC" "Gr\xC3\xBC\xC3\x9F" "e\n");
  SetClipboard(nullptr);
}

}  // namespace
}  // namespace velmora
