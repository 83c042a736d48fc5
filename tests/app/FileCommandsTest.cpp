// File commands with their prompts, the caption and the status bar.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QElapsedTimer>
#include <QLocale>
#include <filesystem>
#include <optional>

#include "MainFormFixture.h"
#include "platform/Files.h"

namespace velmora::test {
namespace {

using TFileCommandsTest = TMainFormTest;
namespace fs = std::filesystem;

// Message texts are compared exactly, so any change here must also be made in the form.
const std::string kRenameFailed = "Die Datei konnte nicht umbenannt werden !";
const std::string kDeleteQuestion =
    "Achtung: Die Datei wird von der Festplatte gelöscht und eine neue, leere Datei wird "
    "geöffnet!\r\nMöchten Sie fortfahren ?";

// The rename target comes from a save dialog, whose queued answer is b.pl.
TEST_F(TFileCommandsTest, RenamingToANewNameAsksNoWriteProtectionQuestion) {
  const std::string a = Dir.Write("a.txt", "alpha\n");
  Make({"velmora", a});
  Dialogs.QueueFile(Dir.File("b.pl"));
  Run("AcRename");
  EXPECT_EQ(Dialogs.Prompts().size(), 1u);  // the save dialog only
  // The save dialog is opened on the current file name.
  EXPECT_EQ(Dialogs.Prompts()[0].FileOptions.FileName, a);
  EXPECT_FALSE(FileExists(a));
  EXPECT_EQ(TTempDir::Read(Dir.File("b.pl")), "alpha\n");
  EXPECT_EQ(Tab()->FileName(), Dir.File("b.pl"));
  EXPECT_EQ(Form->Caption(), "b.pl - Velmora");
  // Renaming does not re-choose the highlighter.
  EXPECT_EQ(Editor().Highlighter(), nullptr);
}

// A write-protected target gets a question before it is overwritten, and No must leave both files
// as they were.
TEST_F(TFileCommandsTest, RenamingOntoAWriteProtectedFileAsksFirst) {
  const std::string a = Dir.Write("a.txt", "neu\n");
  const std::string b = Dir.Write("b.txt", "alt\n");
  // Without the protection in place the question would never come, so the test stops here.
  ASSERT_TRUE(SetFileReadOnly(b, true));
  Make({"velmora", a});
  const std::string question =
      "Die Datei \"" + b + "\" ist schreibgeschützt, möchten Sie sie dennoch umbenennen?";

  Dialogs.QueueFile(b);
  Dialogs.QueueMessage(TModalResult::mrNo);
  Run("AcRename");
  EXPECT_EQ(PromptTexts().back(), question);
  EXPECT_EQ(TTempDir::Read(b), "alt\n");
  EXPECT_EQ(Tab()->FileName(), a);

  // Answering Yes replaces b's content with a's and switches the tab to b.
  Dialogs.QueueFile(b);
  Dialogs.QueueMessage(TModalResult::mrYes);
  Run("AcRename");
  EXPECT_EQ(TTempDir::Read(b), "neu\n");
  EXPECT_FALSE(FileExists(a));
  EXPECT_EQ(Tab()->FileName(), b);
}

// The rename moves the file on disk as it was last saved; the unsaved edit stays only in the
// editor.
TEST_F(TFileCommandsTest, RenamingKeepsUnsavedEditsAndStillCountsThemAsUnsaved) {
  const std::string a = Dir.Write("a.txt", "one\ntwo\n");
  Make({"velmora", a});
  Editor().SetCaretPos({2, 2});
  Editor().DispatchCommand(ecChar, 'X');
  ASSERT_TRUE(Tab()->Modified());
  Dialogs.QueueFile(Dir.File("c.txt"));
  Run("AcRename");
  // Text() joins the lines with CRLF, while the renamed file keeps its saved LF content.
  EXPECT_EQ(Editor().Lines().Text(), "one\r\ntXwo\r\n");
  EXPECT_EQ(TTempDir::Read(Dir.File("c.txt")), "one\ntwo\n");
  EXPECT_TRUE(Tab()->Modified());
  EXPECT_EQ(Form->PanelText(1), "Geändert");
  EXPECT_EQ(Editor().CaretPos().Y, 2);
}

// b.txt would go into a directory that does not exist, so the rename fails.
TEST_F(TFileCommandsTest, AFailedRenameLeavesEverythingAsItWas) {
  const std::string a = Dir.Write("a.txt", "a\n");
  Make({"velmora", a});
  Dialogs.QueueFile(Dir.File("missing/dir/b.txt"));
  Dialogs.QueueMessage(TModalResult::mrOk);
  Run("AcRename");
  EXPECT_EQ(PromptTexts().back(), kRenameFailed);
  EXPECT_EQ(Dialogs.Prompts().back().Type, TMsgDlgType::mtError);
  EXPECT_TRUE(FileExists(a));
  EXPECT_EQ(Tab()->FileName(), a);
}

// Enabling is worked out from the disk each time, so a file removed by another program disables
// both commands without reopening it.
TEST_F(TFileCommandsTest, RenameAndDeleteNeedAFileThatExists) {
  const std::string a = Dir.Write("a.txt", "a\n");
  Make({"velmora"});
  EXPECT_FALSE(Enabled("AcRename"));
  EXPECT_FALSE(Enabled("AcDelete"));
  Form->OpenDocument(a);
  EXPECT_TRUE(Enabled("AcRename"));
  EXPECT_TRUE(Enabled("AcDelete"));
  // Removed from outside the editor, to check that the commands notice.
  fs::remove(a);  // deleted by another program
  EXPECT_FALSE(Enabled("AcRename"));
  EXPECT_FALSE(Enabled("AcDelete"));
}

// The same question comes before each attempt; No keeps the file, and Yes deletes it and leaves
// one untitled tab.
TEST_F(TFileCommandsTest, DeleteAsksThenDeletesAndLeavesAnUntitledDocument) {
  const std::string a = Dir.Write("a.txt", "a\n");
  Make({"velmora", a});
  Dialogs.QueueMessage(TModalResult::mrNo);
  Run("AcDelete");
  EXPECT_TRUE(FileExists(a));
  Dialogs.QueueMessage(TModalResult::mrYes);
  Run("AcDelete");
  EXPECT_EQ(PromptTexts(), (std::vector<std::string>{kDeleteQuestion, kDeleteQuestion}));
  EXPECT_FALSE(FileExists(a));
  EXPECT_EQ(TabNames(), std::vector<std::string>{""});
  EXPECT_EQ(Form->Caption(), "Unbenannt - Velmora");
}

// The queued answers are used in order: first the general question, then the write-protection
// question. No to the second keeps the file.
TEST_F(TFileCommandsTest, DeletingAWriteProtectedFileAsksTwice) {
  const std::string a = Dir.Write("a.txt", "a\n");
  ASSERT_TRUE(SetFileReadOnly(a, true));
  Make({"velmora", a});
  const std::string second =
      "Die Datei \"" + a + "\" ist schreibgeschützt. Möchten Sie sie trotzdem löschen?";
  Dialogs.QueueMessage(TModalResult::mrYes);
  Dialogs.QueueMessage(TModalResult::mrNo);
  Run("AcDelete");
  EXPECT_TRUE(FileExists(a));
  Dialogs.QueueMessage(TModalResult::mrYes);
  Dialogs.QueueMessage(TModalResult::mrYes);
  Run("AcDelete");
  EXPECT_EQ(PromptTexts(), (std::vector<std::string>{kDeleteQuestion, second, kDeleteQuestion, second}));
  EXPECT_FALSE(FileExists(a));
}

// The delete is confirmed, and then the error box needs the OK; the tab keeps its file name.
TEST_F(TFileCommandsTest, AFailedDeleteIsReported) {
  // Nobody, not even the superuser, may remove a file of the process table.
  const std::string name = "/proc/self/comm";
  Make({"velmora", name});
  ASSERT_EQ(Tab()->FileName(), name);
  Dialogs.QueueMessage(TModalResult::mrYes);
  Dialogs.QueueMessage(TModalResult::mrOk);
  Run("AcDelete");
  EXPECT_EQ(PromptTexts(), (std::vector<std::string>{kDeleteQuestion, "Die Datei konnte nicht gelöscht werden."}));
  EXPECT_EQ(Tab()->FileName(), name);
}

// Each case makes a new window on a file that changed on disk after opening. Only edited text
// triggers the question.
TEST_F(TFileCommandsTest, ReloadAsksBeforeEditsAreLost) {
  struct TCase {
    const char* Name;
    bool Edited;
    std::optional<TModalResult> Answer;  // none: no question may come
    const char* Text;                     // the editor's text afterwards
  };
  const TCase cases[] = {
      {"unedited", false, std::nullopt, "auf der Platte"},
      {"edited, No", true, TModalResult::mrNo, "bearbeitet"},
      {"edited, Yes", true, TModalResult::mrYes, "auf der Platte"},
  };
  for (const TCase& c : cases) {
    // Rewritten for every case, so earlier cases do not leak into this one.
    const std::string name = Dir.Write("brief.txt", "vorher\n");
    Make({"velmora", name});
    Dir.Write("brief.txt", "auf der Platte\n");
    if (c.Edited) {
      Editor().SelectAll();
      // Select all and delete, then type, so the whole text is replaced.
      Editor().DispatchCommand(ecDeleteChar, 0, nullptr);
      for (char ch : std::string("bearbeitet")) Editor().DispatchCommand(ecChar, ch, nullptr);
    }
    // Clears the prompts and answers left over from Make, so PromptTexts holds only the reload's
    // question.
    Dialogs.Reset();
    if (c.Answer) Dialogs.QueueMessage(*c.Answer);
    Run("AcReload");
    const std::vector<std::string> expected =
        c.Answer ? std::vector<std::string>{"Die Änderungen an „" + name +
                                            "“ gehen beim Neuladen verloren. Trotzdem neu laden?"}
                 : std::vector<std::string>{};
    EXPECT_EQ(PromptTexts(), expected) << c.Name;
    EXPECT_EQ(Editor().Lines()[0], c.Text) << c.Name;
    // Reloaded, the text is the file's: nothing to save any more.
    EXPECT_EQ(Tab()->Modified(), c.Answer == TModalResult::mrNo) << c.Name;
  }
}

// The caption switches between the file name and the full path, and an untitled document shows
// "Unbenannt" in either mode.
TEST_F(TFileCommandsTest, CaptionShowsTheNameOrTheWholePath) {
  const std::string a = Dir.Write("brief.txt", "x\n");
  Make({"velmora", a});
  EXPECT_EQ(Form->Caption(), "brief.txt - Velmora");
  Run("AcShowCompleteFilePathInCaption");
  EXPECT_EQ(Form->Caption(), a + " - Velmora");
  EXPECT_TRUE(Form->Action("AcShowCompleteFilePathInCaption")->isChecked());
  Run("AcNew");
  EXPECT_EQ(Form->Caption(), "Unbenannt - Velmora");
}

// Panels: 0 caret, 1 modified, 2 insert mode, 3 size.
TEST_F(TFileCommandsTest, StatusBarShowsCaretModifiedModeAndSize) {
  std::string text;
  for (int i = 0; i < 20; ++i) text += "0123456789\n";
  Make({"velmora", Dir.Write("s.txt", text)});
  Editor().SetCaretPos({5, 12});
  EXPECT_EQ(Form->PanelText(0), "Ze 12;  Sp 5");
  // An unmodified document leaves panel 1 empty.
  EXPECT_EQ(Form->PanelText(1), "");
  EXPECT_EQ(Form->PanelText(2), "Einfügen");
  // The size the file has: 20 lines of 10 characters and an LF.
  EXPECT_EQ(Form->PanelText(3), FormatFileSize(220));
  // ecToggleMode switches to overwrite, and the typed character marks the document modified.
  Editor().DispatchCommand(ecToggleMode);
  Editor().DispatchCommand(ecChar, 'x');
  EXPECT_EQ(Form->PanelText(1), "Geändert");
  EXPECT_EQ(Form->PanelText(2), "Überschreiben");
}

// Every panel of the status bar shows its text whole, also a line number in
// the millions and the version in a narrow window.
TEST_F(TFileCommandsTest, StatusBarPanelsShowTheirTextsWhole) {
  // 2600190 line breaks give a seven-digit line number, the widest text the caret panel has to
  // fit.
  Make();
  Editor().Lines().SetText(std::string(2600190, '\n'));
  Editor().SetCaretPos({2, 2600190});
  // Called directly so the panels reflect the new caret at once.
  Form->MemoStatusChange();
  ASSERT_EQ(Form->PanelText(0), "Ze 2600190;  Sp 2");
  // A narrow window, shown and laid out through the event loop, so the labels get their real
  // widths.
  Form->resize(300, 200);
  Form->show();
  QApplication::processEvents();
  // Labels Panel0 to Panel6 are looked up by name. Each one's content width must be at least the
  // pixel width of its text.
  for (int i = 0; i < 7; ++i) {
    auto* panel = Form->StatusBar()->findChild<QLabel*>(QStringLiteral("Panel%1").arg(i));
    ASSERT_NE(panel, nullptr) << i;
    EXPECT_GE(panel->contentsRect().width(), panel->fontMetrics().horizontalAdvance(panel->text()))
        << panel->text().toStdString();
  }
}

// 250000 lines of "x\n" make 500000 bytes; three typed characters bring that to 500003.
TEST_F(TFileCommandsTest, TheSizeOfAHugeTextCatchesUpWithTyping) {
  Make();
  std::string text;
  for (int i = 0; i < 250000; ++i) text += "x\n";
  Editor().Lines().SetText(text);
  Form->MemoStatusChange();
  EXPECT_EQ(Form->PanelText(3), FormatFileSize(500000));
  for (char c : std::string("abc")) Editor().DispatchCommand(ecChar, c);
  // The size panel is not refreshed on each keystroke, so events are processed for 400 ms before
  // the check.
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < 400) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_EQ(Form->PanelText(3), FormatFileSize(500003));
}

// The text after "|" is shown; text without "|" is shown whole; an empty hint brings back the
// version.
TEST_F(TFileCommandsTest, TheHintPanelShowsTheStatusTextOrTheVersion) {
  Make();
  EXPECT_EQ(Form->PanelText(4), Form->VersionText);
  // rfind with position 0 tests whether the version starts with the given prefix.
  EXPECT_EQ(Form->VersionText.rfind("Velmora (Build ", 0), 0u);
  Form->ShowApplicationHint("Neu laden|Lädt die Datei neu");
  EXPECT_EQ(Form->PanelText(4), "Lädt die Datei neu");
  Form->ShowApplicationHint("Neu");
  EXPECT_EQ(Form->PanelText(4), "Neu");
  Form->ShowApplicationHint("");
  EXPECT_EQ(Form->PanelText(4), Form->VersionText);
}

// Up to 1024 bytes the unit is "Bytes". Above 1024 it is K, above 1048576 MB, above 1073741824 GB.
// At most two decimals are kept, so 1179648 / 1048576 = 1.125 shows as "1,13". The decimal
// separator follows the locale.
TEST(FormatFileSize, CountsBytesKilobytesMegabytesAndGigabytes) {
  const QLocale german(QLocale::German, QLocale::Germany);
  const std::pair<long long, const char*> cases[] = {
      {0, "0 Bytes"},          {1024, "1024 Bytes"},      {1025, "1 K"},
      {1536, "1,5 K"},         {1048576, "1024 K"},       {1048577, "1 MB"},
      {2359296, "2,25 MB"},    {1572864, "1,5 MB"},       {1179648, "1,13 MB"}, {1073741824, "1024 MB"},
      {1073741825, "1 GB"},    {3758096384LL, "3,5 GB"},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(FormatFileSize(bytes, german), text) << bytes;
  // The English locale gives a decimal point instead of a comma.
  EXPECT_EQ(FormatFileSize(1536, QLocale(QLocale::English)), "1.5 K");
}


// A UTF-16 file: the panel names it, the size is its bytes on disk, and the
// "Kodierung" menu converts to and from it; a save writes the byte-order mark.
TEST_F(TFileCommandsTest, AUtf16FileIsNamedSizedAndConverted) {
  // The explicit length 10 keeps the embedded zero bytes that the literal contains.
  const std::string path = Dir.Write("reg.txt", std::string("\xFF\xFE" "a\0\xFC\0\r\0\n\0", 10));
  Make({"velmora", path});
  EXPECT_EQ(Form->PanelText(5), "UTF-16 LE");
  // The size panel reports bytes on disk, here all 10.
  EXPECT_EQ(Form->PanelText(3), FormatFileSize(10));
  EXPECT_EQ(Editor().Lines()[0], "a\xC3\xBC");
  Form->UpdateActions();
  EXPECT_FALSE(Form->Action("AcReadAsAnsi")->isEnabled()) << "the file's bytes are not the text's";
  EXPECT_TRUE(Form->Action("AcConvertToUtf8")->isEnabled());
  QMenu* menu = Form->EncodingMenu;
  QAction* toLE = menu->findChild<QAction*>("ItemConvertToUtf16LE");
  QAction* toBE = menu->findChild<QAction*>("ItemConvertToUtf16BE");
  ASSERT_TRUE(toLE && toBE);
  // Enabling is worked out as the menu opens, so the encoding the file already has is disabled.
  emit menu->aboutToShow();
  EXPECT_FALSE(toLE->isEnabled());
  EXPECT_TRUE(toBE->isEnabled());
  toBE->trigger();
  EXPECT_EQ(Form->PanelText(5), "UTF-16 BE");
  Run("AcSave");
  // Each save is compared with the disk byte for byte.
  EXPECT_EQ(TTempDir::Read(path), std::string("\xFE\xFF\0a\0\xFC\0\r\0\n", 10));
  Form->Action("AcConvertToUtf8")->trigger();
  Run("AcSave");
  EXPECT_EQ(TTempDir::Read(path), "a\xC3\xBC\r\n");
  // The menu is opened again so LE is enabled once the file is no longer LE.
  emit menu->aboutToShow();
  toLE->trigger();
  Run("AcSave");
  EXPECT_EQ(TTempDir::Read(path), std::string("\xFF\xFE" "a\0\xFC\0\r\0\n\0", 10));
}

}  // namespace
TEST_F(TFileCommandsTest, TheSixthPanelNamesTheEncodingAndTheMenuConvertsAfterAQuestion) {
  // A UTF-8 file is opened, so panel 5 names UTF-8.
  Make({"velmora", Dir.Write("u.txt", "Gr\xC3\xBC\xC3\x9F" "e \xE6\x97\xA5\n")});
  EXPECT_EQ(Form->PanelText(5), "UTF-8");
  Editor().SetCaretPos({10, 1});
  EXPECT_EQ(Form->PanelText(0), "Ze 1;  Sp 7") << "the column counts characters";
  // 日 has no place in Windows-1252: the question names one character.
  Dialogs.QueueMessage(TModalResult::mrNo);
  // With No the conversion is dropped and the line keeps its bytes.
  Form->Action("AcConvertToAnsi")->trigger();
  ASSERT_EQ(Dialogs.Prompts().size(), 1u);
  // The question must start with "1 Zeichen", the count of characters that would be lost.
  EXPECT_EQ(Dialogs.Prompts()[0].Text.rfind("1 Zeichen", 0), 0u) << Dialogs.Prompts()[0].Text;
  EXPECT_EQ(Editor().Lines()[0], "Gr\xC3\xBC\xC3\x9F" "e \xE6\x97\xA5");
  Dialogs.QueueMessage(TModalResult::mrYes);
  // With Yes the text is converted, and the character that cannot be mapped becomes '?'.
  Form->Action("AcConvertToAnsi")->trigger();
  EXPECT_EQ(Editor().Lines()[0], "Gr\xFC\xDF" "e ?");
  EXPECT_EQ(Form->PanelText(5), "ANSI");
  // Reading as UTF-8 only changes how the bytes are labelled; the line stays byte for byte the
  // same.
  Form->Action("AcReadAsUtf8")->trigger();
  EXPECT_EQ(Form->PanelText(5), "UTF-8");
  EXPECT_EQ(Editor().Lines()[0], "Gr\xFC\xDF" "e ?") << "reading anew changes no byte";
}

}  // namespace velmora::test
