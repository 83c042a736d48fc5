// The action catalogue, menus, tool bar, short-cuts and the window's own
// lifetime events.
#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QMouseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QToolBar>
#include <QTest>
#include <QToolButton>
#include <QTimer>
#include <functional>
#include <set>

#include "MainFormFixture.h"
#include "editor/qt/CodeEditorWidget.h"

namespace velmora::test {
namespace {

using TMainFormUiTest = TMainFormTest;

// Turns each item into one comparable string. A separator is "-", or "(-)" when hidden. A submenu
// is ">" plus its title. An item with a "Source" action property is its source's object name, "="
// and its own text, with "(" in front when hidden; "AcClose=Schließen\tCtrl+F4, Ctrl+W" is such an
// item. Any other item is its own object name.
std::vector<std::string> ItemNames(const QMenu* menu) {
  std::vector<std::string> names;
  for (QAction* item : menu->actions()) {
    if (item->isSeparator())
      names.push_back(item->isVisible() ? "-" : "(-)");
    else if (item->menu())
      names.push_back(">" + item->text().toStdString());
    else if (QAction* source = item->property("Source").value<QAction*>())
      names.push_back((item->isVisible() ? "" : "(") + source->objectName().toStdString() + "=" +
                      item->text().toStdString());
    else
      names.push_back(item->objectName().toStdString());
  }
  return names;
}

// Matches the item's text exactly, mnemonic "&" included, so "&Exportieren" must be passed as
// written. Returns the first matching submenu, or null when no submenu has that text.
QMenu* SubMenu(QMenu* menu, const char* title) {
  for (QAction* item : menu->actions())
    if (item->menu() && item->text() == QString::fromUtf8(title)) return item->menu();
  return nullptr;
}

// The catalogue is positional: tool-bar layouts store indices into it (see DefaultToolBarLayout
// below), so an entry that moves breaks those stored layouts.
TEST_F(TMainFormUiTest, TheCatalogueKeepsItsOrderAndNames) {
  Make();
  const std::vector<QAction*>& actions = Form->Actions();
  EXPECT_EQ(actions.front()->objectName(), "AcNew");
  // Exit and Undo sit at fixed indices 14 and 15; an action inserted before them shifts both.
  EXPECT_EQ(Form->ActionIndex(Form->Action("AcExit")), 14);
  EXPECT_EQ(Form->ActionIndex(Form->Action("AcUndo")), 15);
  std::set<QString> names;
  for (QAction* action : actions) {
    // set::insert returns false in .second for a name already seen, so this fails once for each
    // duplicated object name.
    EXPECT_TRUE(names.insert(action->objectName()).second) << action->objectName().toStdString();
    EXPECT_FALSE(action->text().isEmpty()) << action->objectName().toStdString();
  }
  // 140 designed actions, five of the encodings, one per highlighter, then
  // the two line-break conversions.
  EXPECT_EQ(actions.size(), 140u + 5u + 45u + 2u);
  // The "&" stays in the text because it marks the menu mnemonic.
  EXPECT_EQ(Form->Action("AcPaste")->text(), "Aus Zwischenablage &einfügen");
  EXPECT_EQ(Form->Action("AcReload")->statusTip().toStdString(),
            "Lädt die aktuell geöffnete Datei neu ein (sinnvoll, falls externe Änderungen "
            "vorgenommen wurden)");
  EXPECT_EQ(Form->Action("AcReload")->toolTip(), "Neu laden");
  EXPECT_EQ(Form->Action("AcInsertField0")->toolTip(), "Feld 10 einfügen");
  // The "Tag" property is read back as an int and compared as it is stored.
  EXPECT_EQ(Form->Action("AcCharsetRussky")->property("Tag").toInt(), 204);
}

// AcFileReg must keep non-empty text, so it shows in menus, yet it must never become enabled, even
// after UpdateActions.
TEST_F(TMainFormUiTest, CommandsOfLaterPartsAreShownButNeverEnabled) {
  Make();
  for (const char* name : {"AcFileReg"}) {
    EXPECT_FALSE(Enabled(name)) << name;
    EXPECT_FALSE(Form->Action(name)->text().isEmpty()) << name;
  }
  // All of these are enabled with just the first empty document open, so none may require a loaded
  // file or a selection.
  for (const char* name : {"AcNew", "AcOpen", "AcSaveAll", "AcSelectAll", "AcFont", "AcSetTool", "AcFind", "AcFindNext", "AcReplace",
                           "AcOpenWithTool3", "AcOpenWithStdTool", "AcOpenWithShellTool", "AcPrint", "AcPrinterSetup",
                           "AcPrintPreview", "AcInfo", "AcShowTextStats", "AcSendFeedback", "AcHomepage", "AcSettings",
                           "AcFavManage", "AcToolsManage"})
    EXPECT_TRUE(Enabled(name)) << name;
}

// Each menu's full list is compared, so adding, removing or reordering an item changes the
// expected vector.
TEST_F(TMainFormUiTest, MenusListTheirActionsInOrder) {
  Make();
  QMenuBar* bar = Form->MainMenu();
  QMenu* file = bar->findChild<QMenu*>("MenuFile");
  EXPECT_EQ(ItemNames(file),
            (std::vector<std::string>{"AcNew", "AcOpen", "AcReload", "AcClose=Schließen\tCtrl+F4, Ctrl+W",
                                      "AcCloseAll", "-", "AcSave", "AcSaveTo", "AcSaveAll", "AcRename",
                                      "AcDelete", "-", ">&Exportieren", "-", "AcPrintPreview",
                                      "AcPrinterSetup", "AcPrint", "AcPrintAll", "-",
                                      "AcExit=&Beenden\tAlt+F4, Ctrl+Q"}));
  QMenu* exportMenu = SubMenu(file, "&Exportieren");
  ASSERT_NE(exportMenu, nullptr);
  EXPECT_EQ(ItemNames(exportMenu), (std::vector<std::string>{"MenuExportHTML", "MenuExportRTF"}));
  // An empty document is there to export.
  Form->UpdateActions();
  for (QAction* item : exportMenu->actions()) EXPECT_TRUE(item->isEnabled());
  EXPECT_EQ(exportMenu->actions()[0]->text().toStdString(), "Hypertext Markup Language (HTML)");
  EXPECT_EQ(exportMenu->actions()[1]->statusTip().toStdString(),
            "Exportiert die angezeigte Datei mitsamt Syntax-Highlighting in das Rich-Text-Format");
  QMenu* edit = bar->findChild<QMenu*>("MenuEdit");
  QMenu* insert = SubMenu(edit, "&Einfügen");
  ASSERT_NE(insert, nullptr);
  EXPECT_EQ(ItemNames(insert)[0], "AcPaste=&Aus Zwischenablage");
  EXPECT_EQ(ItemNames(insert).back(), "AcInsertField0");
  QMenu* convert = SubMenu(edit, "Umwandeln / Konvertieren");
  EXPECT_EQ(ItemNames(convert),
            (std::vector<std::string>{"AcUpperCase", "AcLowerCase", "AcNormalize", "-",
                                      "AcConvertAnsiToAscii", "AcConvertAsciiToAnsii", "-",
                                      "AcTextEncrypt=Text verschlüsseln..",
                                      "AcTextDecrypt=Text entschlüsseln..", "-", "AcMIMEEncode",
                                      "AcMIMEDecode"}));
  QMenu* charset = SubMenu(edit, "Zeichensatz");
  // The count covers every QAction in the submenu, the separator included.
  EXPECT_EQ(charset->actions().size(), 21);  // 18 character sets, a separator, then UTF-8
  EXPECT_EQ(ItemNames(charset).back(), "AcCharsetUtf8");
  EXPECT_EQ(ItemNames(SubMenu(edit, "Kodierung")),
            (std::vector<std::string>{"AcReadAsUtf8", "AcReadAsAnsi", "-", "AcConvertToUtf8",
                                      "AcConvertToAnsi", "ItemConvertToUtf16LE", "ItemConvertToUtf16BE"}));
  EXPECT_EQ(ItemNames(bar->findChild<QMenu*>("MenuView")),
            (std::vector<std::string>{"AcShowGutter", "AcShowFlatToolBar", "AcShowToolBar",
                                      "AcAllowMultiEdit", "AcShowCompleteFilePathInCaption", "-",
                                      "ItemFontNormalSize", "-", "AcShowTextStats",
                                      "AcColorValueConvert", "-", "AcSettings"}));
  EXPECT_EQ(ItemNames(bar->findChild<QMenu*>("MenuAuto")).size(), 10u);
  EXPECT_EQ(ItemNames(Form->PopupEditor),
            (std::vector<std::string>{"AcPaste", "AcCopy", "AcCut", "-", "AcFavAddCurrent", "-",
                                      "AcFont"}));
  EXPECT_EQ(ItemNames(Form->PopUpTab), (std::vector<std::string>{"AcClose", "AcFavAddCurrent"}));
}

// Each layout entry is an index into Actions(), with -2 standing for a separator.
TEST_F(TMainFormUiTest, TheToolBarHasTheDesignedLayoutAndDropDowns) {
  Make();
  std::vector<std::string> layout;
  for (int index : Form->DefaultToolBarLayout)
    layout.push_back(index == -2 ? "-" : Form->Actions()[std::size_t(index)]->objectName().toStdString());
  EXPECT_EQ(layout, (std::vector<std::string>{
                        "AcNew", "AcOpen", "AcSave", "-", "AcPrintPreview", "AcPrint", "-", "AcUndo",
                        "AcRedo", "-", "AcCut", "AcCopy", "AcPaste", "-", "AcFind", "AcFindNext", "-",
                        "AcReplace", "-", "AcSelectionToRight", "AcSelectionToLeft", "-",
                        "AcNormalMode", "AcColumnMode", "-", "AcOpenWithStdTool", "-",
                        "AcShowGutter", "AcShowLineNumbers", "-"}));
  // Finds the tool-bar item that stands for the catalogue action, then that item's QToolButton.
  // Returns the button's drop-down menu, or null when no item maps to the action or its widget is
  // not a tool button.
  auto dropDown = [this](const char* name) {
    QAction* action = Form->Action(name);
    for (QAction* item : Form->ToolBar()->actions())
      if (Form->ToolBarItemAction(item) == action)
        if (auto* button = qobject_cast<QToolButton*>(Form->ToolBar()->widgetForAction(item))) return button->menu();
    return static_cast<QMenu*>(nullptr);
  };
  EXPECT_EQ(dropDown("AcOpen"), Form->PopUpMRU);
  EXPECT_EQ(dropDown("AcPaste"), Form->PopupInsert);
  EXPECT_EQ(dropDown("AcOpenWithStdTool"), Form->PopUpTools);
  // Run triggers the toggle, so the flat style and the checked state must follow from one trigger.
  Run("AcShowFlatToolBar");
  EXPECT_TRUE(Form->ToolBarFlat());
  EXPECT_TRUE(Form->Action("AcShowFlatToolBar")->isChecked());
  // Hiding the bar is checked through isHidden, which does not depend on the window being shown.
  Run("AcShowToolBar");
  EXPECT_TRUE(Form->ToolBar()->isHidden());
}

// One expected owner per key chord, named by object name.
struct TKeyCase {
  TShortCut Key;
  const char* Owner;
};

// ActionForShortCut resolves a chord to a single action even when several catalogue entries could
// carry it.
TEST_F(TMainFormUiTest, AKeyGoesToTheFirstMenuItemCarryingIt) {
  Make();
  const TKeyCase cases[] = {
      {MakeShortCut('P', ssCtrl | ssShift), "AcPrintPreview"},
      {MakeShortCut('F', ssCtrl | ssShift), "AcColorValueConvert"},
      {MakeShortCut('S', ssCtrl | ssShift), "AcFont"},
      {MakeShortCut('D', ssCtrl | ssShift), "AcInsertDateTime"},
      {MakeShortCut('R', ssCtrl), "AcReplace"},
      {MakeShortCut(VK_F10, 0), "AcSetTool"},
      {MakeShortCut('1', ssAlt | ssShift), "AcSetField1"},
      {MakeShortCut('0', ssAlt), "AcInsertField0"},
      {MakeShortCut(VK_F12, ssCtrl | ssShift), "AcOpenWithTool12"},
      {MakeShortCut(VK_F4, ssCtrl | ssAlt), "AcCloseAll"},
  };
  // ASSERT stops at the first chord with no owner, so the error names that chord rather than
  // dereferencing null.
  for (const TKeyCase& c : cases) {
    QAction* owner = Form->ActionForShortCut(c.Key);
    ASSERT_NE(owner, nullptr) << c.Owner;
    EXPECT_EQ(owner->objectName().toStdString(), c.Owner);
  }
}

// Carries the native scan code and key symbol too, because the shortcut lookup may read them
// besides the Qt key.
struct TKeyPress {
  int QtKey;
  Qt::KeyboardModifiers Mods;
  quint32 ScanCode;
  quint32 KeySym;
  QString Text;
};

// sendEvent delivers synchronously, so the effects can be checked right after this returns. The
// native-modifiers argument is 0.
void Press(QWidget* target, const TKeyPress& key) {
  QKeyEvent press(QEvent::KeyPress, key.QtKey, key.Mods, key.ScanCode, key.KeySym, 0, key.Text);
  QApplication::sendEvent(target, &press);
}

// Two catalogue entries share Ctrl+Shift+S; the first in the menus runs it,
// so only that one shows the key.
TEST_F(TMainFormUiTest, AKeyShowsOnlyBesideTheCommandItRuns) {
  // Ctrl+Shift+S is carried by both AcFont and AcSettings.
  Make();
  const QKeySequence key(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
  EXPECT_EQ(Form->Action("AcFont")->shortcut(), key);
  EXPECT_TRUE(Form->Action("AcSettings")->shortcut().isEmpty());
  // ShortCutOf turns a key event into the TShortCut used for lookup; the result must be the action
  // that displays the key.
  EXPECT_EQ(Form->ActionForShortCut(TFrmMain::ShortCutOf(QKeyEvent(QEvent::KeyPress, Qt::Key_S,
                                                                    Qt::ControlModifier | Qt::ShiftModifier))),
            Form->Action("AcFont"));
}

// Keys are sent straight to the editor widget, so any action runs only if the window intercepts
// them before the editor sees them.
TEST_F(TMainFormUiTest, KeysReachTheirActionsBeforeTheEditor) {
  Make();
  QWidget* editor = &Tab()->EditorWidget();
  // F10 is carried by no menu item and goes to the list's first action with it.
  int setTool = 0;
  QObject::connect(Form->Action("AcSetTool"), &QAction::triggered, [&setTool] { ++setTool; });
  // The handler counts triggers; exactly one proves the key was neither lost nor handled twice.
  Press(editor, {Qt::Key_F10, Qt::NoModifier, 76, 0xffc7, {}});
  EXPECT_EQ(setTool, 1);
  // Ctrl+Shift+P belongs to the print preview, not to the caption toggle.
  Press(editor, {Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier, 33, 'P', {}});
  // The caption flag stays false, proving the chord did not reach AcShowCompleteFilePathInCaption.
  EXPECT_FALSE(Form->ShowCompleteFilePathInCaption);
  // Ctrl+A selects everything through the action.
  Editor().Lines().SetText("eins\nzwei\n");
  Press(editor, {Qt::Key_A, Qt::ControlModifier, 38, 'a', {}});
  EXPECT_TRUE(Editor().HasSelection());
}

// Each event carries the shifted symbol as its Qt key and text, so a lookup on the Qt key alone
// would miss the field actions.
TEST_F(TMainFormUiTest, ShiftDigitKeysWorkOnAGermanLayout) {
  Make();
  // Shift+1 and Shift+0 type "!" and "=" there; the key is still the digit.
  QAction* field1 = Form->Action("AcSetField1");
  QAction* field10 = Form->Action("AcSetField0");
  EXPECT_EQ(Form->ActionForShortCut(Form->ShortCutOf(
                QKeyEvent(QEvent::KeyPress, Qt::Key_Exclam, Qt::AltModifier | Qt::ShiftModifier, 10,
                          '!', 0, "!"))),
            field1);
  EXPECT_EQ(Form->ActionForShortCut(Form->ShortCutOf(
                QKeyEvent(QEvent::KeyPress, Qt::Key_Equal, Qt::AltModifier | Qt::ShiftModifier, 19,
                          '=', 0, "="))),
            field10);
  // With Ctrl+Shift the same lookup must still reach an F-key tool command.
  EXPECT_EQ(Form->ActionForShortCut(Form->ShortCutOf(
                QKeyEvent(QEvent::KeyPress, Qt::Key_F3, Qt::ControlModifier | Qt::ShiftModifier, 69,
                          0xffc0, 0, {}))),
            Form->Action("AcOpenWithTool3"));
}

// A left click on a tool-bar item's widget, as the mouse gives it.
void Click(QWidget* target) {
  // Clicks the widget's centre, in local coordinates and mapped to global ones.
  const QPointF at(target->width() / 2.0, target->height() / 2.0);
  // The press reports the left button held; the release reports no buttons, as a real release
  // does.
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    // Sent synchronously, so the toggle has happened when Click returns.
    QApplication::sendEvent(target, &event);
  }
}

// Returns the widget of the separator directly before the action's first tool-bar item. Returns
// null when the action is absent, its item is first, or the item before it is not a separator.
QWidget* SeparatorBefore(TFrmMain& form, const char* name) {
  const QList<QAction*> items = form.ToolBar()->actions();
  // -1 marks not found; the loop stops at the first match because it runs only while at < 0.
  qsizetype at = -1;
  for (qsizetype i = 0; i < items.size() && at < 0; ++i)
    if (form.ToolBarItemAction(items[i]) == form.Action(name)) at = i;
  // at <= 0 covers both "not found" (-1) and "first item" (0), since neither has a predecessor.
  if (at <= 0 || !items[at - 1]->isSeparator()) return nullptr;
  return form.ToolBar()->widgetForAction(items[at - 1]);
}

TEST_F(TMainFormUiTest, TheSeparatorBesideTheGutterButtonTogglesTheGutter) {
  Make();
  // Shown so the separator has a real size and the centre click lands on it.
  Form->show();
  QWidget* separator = SeparatorBefore(*Form, "AcShowGutter");
  ASSERT_NE(separator, nullptr);
  // The starting state is recorded, so the test holds whichever default the gutter has.
  const bool shown = Edit().ShowGutter();
  Click(separator);
  EXPECT_NE(Edit().ShowGutter(), shown);
  EXPECT_EQ(Editor().Gutter().Visible(), !shown);
  // A second click must restore the original state; each click toggles once.
  Click(separator);
  EXPECT_EQ(Edit().ShowGutter(), shown);
  // Other separators are only separators.
  Click(SeparatorBefore(*Form, "AcPrintPreview"));
  EXPECT_EQ(Edit().ShowGutter(), shown);

  // A user's own layout keeps the rule wherever the button now is.
  Form->ApplyToolBarLayout({Form->ActionIndex(Form->Action("AcNew")), -2,
                            Form->ActionIndex(Form->Action("AcShowGutter"))});
  // The layout is three entries, New, a separator (-2) and the gutter button, so the separator now
  // sits at a different place.
  separator = SeparatorBefore(*Form, "AcShowGutter");
  ASSERT_NE(separator, nullptr);
  Click(separator);
  EXPECT_NE(Edit().ShowGutter(), shown);
}

// Esc is wired to the same close path as closing the window, including the save question for
// modified text.
TEST_F(TMainFormUiTest, EscapeClosesThroughTheCloseQuery) {
  Make();
  Modify("ungesichert");
  // Cancel answers the save question, so the close is abandoned and the tab stays open. TearDown
  // checks that every queued answer was used.
  Dialogs.QueueMessage(TModalResult::mrCancel);
  Press(&Tab()->EditorWidget(), {Qt::Key_Escape, Qt::NoModifier, 9, 0xff1b, "\x1b"});
  EXPECT_EQ(PromptTexts(), std::vector<std::string>{"Datei \"Unbenannt\" speichern ?"});
  EXPECT_EQ(Edit().TabCount(), 1);

  // With CloseOnEsc off, Esc must not start a close at all; the prompt count staying at 1 shows no
  // second question was asked.
  Form->CloseOnEsc = false;
  Press(&Tab()->EditorWidget(), {Qt::Key_Escape, Qt::NoModifier, 9, 0xff1b, "\x1b"});
  EXPECT_EQ(Dialogs.Prompts().size(), 1u);
}

// Page 1 of the notebook is the print preview here; page 0 is the editor.
TEST_F(TMainFormUiTest, ClosingFromThePrintPreviewOnlyReturnsToTheEditor) {
  Make();
  Modify("ungesichert");
  Form->Notebook()->setCurrentIndex(1);
  QCloseEvent first;
  // The first close is refused and only switches back to page 0; no save question is asked, even
  // though the text is modified.
  QApplication::sendEvent(Form.get(), &first);
  EXPECT_FALSE(first.isAccepted());
  EXPECT_EQ(Form->Notebook()->currentIndex(), 0);
  EXPECT_TRUE(Dialogs.Prompts().empty());

  // From the editor page the close asks about saving; answering No lets the window close without
  // saving.
  Dialogs.QueueMessage(TModalResult::mrNo);
  QCloseEvent second;
  QApplication::sendEvent(Form.get(), &second);
  EXPECT_TRUE(second.isAccepted());
}

// While page 1 shows, the hint goes to the preview's own status panel, and panel 4 of the main bar
// keeps the version text.
TEST_F(TMainFormUiTest, TheHintFollowsThePageShowing) {
  Make();
  Form->Notebook()->setCurrentIndex(1);
  Form->ShowApplicationHint("Drucken..");
  EXPECT_EQ(Form->PreviewPanelText(1), "Drucken..");
  EXPECT_EQ(Form->PanelText(4), Form->VersionText);
}

// Each toggle is checked on the multi-edit and on the active editor, so a setting that only
// reaches one of them fails.
TEST_F(TMainFormUiTest, ViewTogglesReachEveryEditor) {
  Make();
  Run("AcShowGutter");
  EXPECT_TRUE(Edit().ShowGutter());
  EXPECT_TRUE(Editor().Gutter().Visible());
  EXPECT_TRUE(Form->Action("AcShowGutter")->isChecked());
  Run("AcShowLineNumbers");
  EXPECT_TRUE(Edit().ShowLineNumbers());
  Run("AcEditorTypeFlatButtons");
  EXPECT_EQ(Edit().EditStyle(), TTabStyle::tsFlatButtons);
  EXPECT_TRUE(Form->Action("AcEditorTypeFlatButtons")->isChecked());
  EXPECT_FALSE(Form->Action("AcEditorTypeTabs")->isChecked());
  // QueueFont supplies the font dialog's answer; the editor must end with exactly that font.
  TCanvasFont font{"DejaVu Sans Mono", 12, 0};
  Dialogs.QueueFont(font);
  Run("AcFont");
  EXPECT_EQ(Editor().Font(), font);
}

// Open's dialog options depend on whether several documents are allowed.
TEST_F(TMainFormUiTest, OpenAllowsSeveralFilesOnlyWithSeveralDocuments) {
  const std::string a = Dir.Write("a.txt", "a\n");
  const std::string b = Dir.Write("b.txt", "b\n");
  Make();
  Dialogs.QueueFiles(TFileDialogResult{{a, b}, 1});
  Run("AcOpen");
  EXPECT_TRUE(Dialogs.Prompts().back().FileOptions.MultiSelect);
  EXPECT_TRUE(Dialogs.Prompts().back().FileOptions.CreatePrompt);
  EXPECT_EQ(Dialogs.Prompts().back().FileOptions.Filter,
            "Alle Dateien (*.*)|*.*|Textdateien (*.txt)|*.txt");
  // Both chosen files open, in the order given.
  EXPECT_EQ(TabNames(), (std::vector<std::string>{a, b}));
  // Switching multi-edit off leaves a single tab.
  Run("AcAllowMultiEdit");
  EXPECT_FALSE(Edit().AllowMultiEdit());
  // The caption names the tab that is left.
  ASSERT_EQ(Edit().TabCount(), 1);
  // substr drops the directory and its separator, so a file "<Dir>/a.txt" gives the caption "a.txt
  // - Velmora".
  EXPECT_EQ(Form->Caption(), Tab()->FileName().substr(Dir.Path().size() + 1) + " - Velmora");
  // nullopt answers the dialog as cancelled, so nothing opens; only the dialog's options are
  // checked.
  Dialogs.QueueFiles(std::nullopt);
  Run("AcOpen");
  EXPECT_FALSE(Dialogs.Prompts().back().FileOptions.MultiSelect);
}

// The untitled document is modified, so Save All asks for a name through the queued file answer.
TEST_F(TMainFormUiTest, SaveAllNamesTheUntitledDocumentInTheCaption) {
  Make();
  Modify("Entwurf");
  Dialogs.QueueFile(Dir.File("entwurf.txt"));
  Run("AcSaveAll");
  EXPECT_EQ(Form->Caption(), "entwurf.txt - Velmora");
  // An empty panel 1 shows that the tab is no longer marked modified after the save.
  EXPECT_EQ(Form->PanelText(1), "");
}

// A window-manager close request can arrive while a long load lets the
// window repaint; it must not free the text that is being read.
TEST_F(TMainFormUiTest, ClosingWhileAFileLoadsWaitsForTheLoad) {
  // 300000 lines of 32 bytes each, 9,600,000 bytes in all, so the load reports progress several
  // times.
  std::string big;
  for (int i = 0; i < 300000; ++i) big += "eine Zeile mit etwas Text darin\n";
  const std::string name = Dir.Write("big.txt", big);
  Make();
  // A delay of 0 lets progress be reported from the start of the load.
  Edit().ProgressDelayMs = 0;
  // The previous handler is kept and still called, so the window's own progress display keeps
  // working.
  const auto report = Edit().OnLoadProgress;
  int closeRequests = 0;
  bool accepted = true;
  Edit().OnLoadProgress = [&](int percent) {
    report(percent);
    // Negative percents are skipped, and after the first request no more are sent, so exactly one
    // close request arrives mid-load.
    if (percent < 0 || closeRequests > 0) return;
    ++closeRequests;
    QCloseEvent close;
    QApplication::sendEvent(Form.get(), &close);
    // The event is sent synchronously from inside the load, so its acceptance is known here.
    accepted = close.isAccepted();
  };
  ASSERT_TRUE(Form->OpenDocument(name));
  EXPECT_EQ(closeRequests, 1);
  // The close must be refused while loading; accepting it would destroy the form under the running
  // load.
  EXPECT_FALSE(accepted);
  // The whole file must still arrive, with its last line intact.
  EXPECT_EQ(Editor().Lines().Count(), 300000);
  EXPECT_EQ(Editor().Lines()[299999], "eine Zeile mit etwas Text darin");
  // Once the load has finished, an ordinary close is accepted; the text is unmodified, so no
  // question is asked.
  QCloseEvent later;
  QApplication::sendEvent(Form.get(), &later);
  EXPECT_TRUE(later.isAccepted());
}

// Whatever changed the active tab or took the focus away, the next keys
// typed go into the active document.
TEST_F(TMainFormUiTest, TypingGoesToTheActiveDocumentAfterEveryCommand) {
  const std::string a = Dir.Write("a.txt", "A\n");
  const std::string b = Dir.Write("b.txt", "B\n");
  Make({"velmora", a});
  Form->show();
  // Keys below are sent to a null widget, which QTest routes to the focus widget, so the window
  // must be active first.
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  // Without a window manager the menu keeps the activation once it has
  // closed; a desktop gives it back to the window, as this does.
  auto ReactivateAfterMenu = [this] {
    QApplication::processEvents();
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  };
  // Clicks the centre of the "Datei" title in the menu bar and waits up to 2000 ms for the menu to
  // show. Returns false on timeout so the caller can ASSERT.
  auto OpenFileMenuByClick = [this] {
    QMenuBar* bar = Form->MainMenu();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                      bar->actionGeometry(Form->FileMenu->menuAction()).center());
    return QTest::qWaitFor([this] { return Form->FileMenu->isVisible(); }, 2000);
  };
  // A named step; the name labels failures.
  struct TStep {
    const char* Name;
    std::function<void()> Run;
  };
  // The steps run in order and share state: Ctrl+O opens b beside a, Ctrl+F4 closes it, the
  // recent-file entry reopens it, and so on. Reordering them changes which tab is active and what
  // the menus offer.
  const TStep steps[] = {
      {"Strg+O", [&] {
         Dialogs.QueueFile(b);
         // Sent to the focus widget, as a real key press would be.
         QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_O, Qt::ControlModifier);
       }},
      {"Strg+F4", [&] { QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_F4, Qt::ControlModifier); }},
      {"recent file in the menu", [&] { ItemWithText(Form->FileMenu, "&1  b.txt")->trigger(); }},
      {"Schließen", [&] { Form->Action("AcClose")->trigger(); }},
      {"recent file under the Open button", [&] { ItemWithText(Form->PopUpMRU, "&1  b.txt")->trigger(); }},
      {"a click on a tab", [&] {
         QTabBar* tabs = Edit().tabBar();
         QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(0).center());
       }},
      {"a modal dialog closed", [&] {
         // A dialog that takes the focus while it is open.
         QDialog dialog(Form.get());
         auto* field = new QLineEdit(&dialog);
         // A zero timer fires only once exec's event loop runs; it moves the focus into the dialog
         // and then closes it.
         QTimer::singleShot(0, &dialog, [&dialog, field] {
           field->setFocus();
           dialog.accept();
         });
         // Blocks until the timer accepts the dialog.
         dialog.exec();
         // The window manager gives the window back its activation.
         Form->activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
       }},
      {"\"Datei\" clicked and closed by Escape", [&] {
         ASSERT_TRUE(OpenFileMenuByClick());
         QTest::keyClick(Form->FileMenu, Qt::Key_Escape);
         ReactivateAfterMenu();
       }},
      {"\"Datei\" clicked and closed by a click outside", [&] {
         ASSERT_TRUE(OpenFileMenuByClick());
         // The click lands 40 pixels beyond the menu's bottom-right corner, outside it, which
         // closes the menu.
         QTest::mouseClick(Form->FileMenu, Qt::LeftButton, Qt::NoModifier,
                           Form->FileMenu->rect().bottomRight() + QPoint(40, 40));
         ReactivateAfterMenu();
       }},
      {"\"Datei\" opened by Alt+D and closed by Escape", [&] {
         // Alt+D is sent to the focus widget and is expected to open "Datei".
         QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_D, Qt::AltModifier);
         ASSERT_TRUE(QTest::qWaitFor([&] { return Form->FileMenu->isVisible(); }, 2000));
         QTest::keyClick(Form->FileMenu, Qt::Key_Escape);
         ReactivateAfterMenu();
       }},
  };
  // After each step the focus must be back in the active editor and typing must reach it.
  for (const TStep& step : steps) {
    step.Run();
    // A second pass handles events posted while the first ran, such as deferred focus changes.
    QApplication::processEvents();
    QApplication::processEvents();
    // ASSERT rather than EXPECT, because the lines below dereference the active editor.
    ASSERT_NE(Tab(), nullptr) << step.Name;
    EXPECT_EQ(QApplication::focusWidget(), &Tab()->EditorWidget()) << step.Name;
    // The prior first line is kept so both checks can tell text that was inserted from text that
    // was lost or doubled.
    const std::string before = Editor().Lines()[0];
    QTest::keyClicks(static_cast<QWidget*>(nullptr), "abc");
    // "abc" must sit at the start of the first line.
    EXPECT_EQ(Editor().Lines()[0].substr(0, 3), "abc") << step.Name << ": " << before;
    // The line must grow by exactly 3, so no key went elsewhere or arrived twice.
    EXPECT_EQ(Editor().Lines()[0].size(), before.size() + 3) << step.Name << ": " << before;
    // Clearing the flag keeps later closing steps, and TearDown, from asking to save.
    Tab()->SetModified(false);  // no save question when the tab is closed
  }
}

}  // namespace
}  // namespace velmora::test
