// The settings dialog from the main window: values go in as the window
// holds them, come back only on "Übernehmen" or "Anwenden", show in every
// open document and survive a restart.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <fstream>

#include "MainFormFixture.h"
#include "highlight/CodeHighlighter.h"
#include "highlight/CodeHighlighterAttributes.h"
#include "app/Favourites.h"
#include "desktop/DesktopTestSupport.h"
#include "desktop/ShellIntegration.h"
#include "settings/ProgramSettings.h"
#include "settings/VMRUManager.h"
#include "settings/qt/ColorPickerButton.h"
#include "settings/qt/SettingsDialogF.h"
#include "settings/qt/VTreeView.h"
#include "workspace/VMultiEditTab.h"

namespace velmora::test {
namespace {

using TSteps = std::function<void(TFrmSettingsDLG&)>;

// Looks up a dialog control by object name and type. When it is absent, the test records a failure
// that names the control.
template <typename T>
T* Find(TFrmSettingsDLG& d, const char* name) {
  T* control = d.findChild<T*>(QLatin1String(name));
  EXPECT_NE(control, nullptr) << name;
  return control;
}

// A memo of that name takes precedence; otherwise the name must belong to a line edit. The same
// radio-before-checkbox order holds in Check and Checked.
void SetText(TFrmSettingsDLG& d, const char* name, const char* text) {
  if (auto* memo = d.findChild<QPlainTextEdit*>(QLatin1String(name))) return memo->setPlainText(QString::fromUtf8(text));
  Find<QLineEdit>(d, name)->setText(QString::fromUtf8(text));
}
void Check(TFrmSettingsDLG& d, const char* name, bool on = true) {
  if (auto* radio = d.findChild<QRadioButton*>(QLatin1String(name))) return radio->setChecked(on);
  Find<QCheckBox>(d, name)->setChecked(on);
}
void Click(TFrmSettingsDLG& d, const char* name) { Find<QPushButton>(d, name)->click(); }
// "Eigene Farbe" of a picker, or a click on a swatch panel.
void PickCustomColor(TFrmSettingsDLG& d, const char* name) {
  auto* picker = Find<TColorPickerButton>(d, name);
  if (QAction* custom = picker->findChild<QAction*>(QStringLiteral("CustomColor"))) custom->trigger();
  else picker->click();
}
std::string TextOf(TFrmSettingsDLG& d, const char* name) {
  if (auto* memo = d.findChild<QPlainTextEdit*>(QLatin1String(name))) return memo->toPlainText().toStdString();
  return Find<QLineEdit>(d, name)->text().toStdString();
}
bool Checked(TFrmSettingsDLG& d, const char* name) {
  if (auto* radio = d.findChild<QRadioButton*>(QLatin1String(name))) return radio->isChecked();
  return Find<QCheckBox>(d, name)->isChecked();
}

struct TSettingsDialogTest : TMainFormTest {
  // Opens the dialog by its command and runs steps on it as the user would.
  // Returns the page it opened on.
  int Open(const char* action, const TSteps& steps) {
    int page = -1;
    Form->SettingsDialogForm = [&](TFrmSettingsDLG& d) {
      page = d.ActivePage();
      steps(d);
      return d.result();
    };
    Run(action);
    return page;
  }
  void Settings(const TSteps& steps) { Open("AcSettings", steps); }

  // Snapshots the window's current settings into a fresh structure, so comparisons see only what
  // the window holds.
  TProgramSettings Collected() {
    TProgramSettings s;
    Form->CollectSettings(s);
    return s;
  }

  // Three documents; only the active one is visible.
  void OpenThree() {
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
      std::ofstream(Dir.Path() + "/" + name) << "Doof x\n";
      // ASSERT in a void helper leaves only the helper; the calling test goes on.
      ASSERT_TRUE(Form->OpenDocument(Dir.Path() + "/" + name));
    }
    ASSERT_EQ(Edit().TabCount(), 3);
  }
  void ForEachEditor(const std::function<void(TCodeMemo&)>& check) {
    for (int i = 0; i < Edit().TabCount(); ++i) {
      // Failures carry the tab index.
      SCOPED_TRACE(i);
      check(Edit().Tab(i)->Editor());
    }
  }
};

// Each row is confirmed with OK in its own dialog run, and its effect is checked at once. After a
// save and a fresh window, one dialog run checks every row's Shown.
TEST_F(TSettingsDialogTest, ValuesShowInEveryTabAndSurviveARestart) {
  Make();
  OpenThree();
  TCodeCustomHighlighter* general = Form->HighlighterByName("GeneralHighlighter1");
  ASSERT_NE(general, nullptr);
  struct TRow {
    const char* What;
    TSteps Input;
    std::function<void()> Effect;
    TSteps Shown;  // after the restart
  };
  // The same colour later appears in the collected user colours through the string queued with it.
  const TColor custom = RGBColor(0x12, 0x34, 0x56);
  // Rows hold the input steps, the effect right after OK, and the check after the restart. A null
  // Shown skips that row. A leading dot of ".pas" and the space of " 4" are dropped when stored.
  const TRow rows[] = {
      {"tab width", [](auto& d) { SetText(d, "EdEditorTabWidth", " 4"); },
       [&] { ForEachEditor([](TCodeMemo& e) { EXPECT_EQ(e.TabWidth(), 4); }); },
       [](auto& d) { EXPECT_EQ(TextOf(d, "EdEditorTabWidth"), "4"); }},
      {"line numbers",
       [](auto& d) {
         Check(d, "CbShowGutter");
         Check(d, "CbShowLineNumbers");
         SetText(d, "EdLineNumDigits", "3");
       },
       [&] {
         ForEachEditor([](TCodeMemo& e) {
           EXPECT_TRUE(e.Gutter().Visible());
           EXPECT_TRUE(e.Gutter().ShowLineNumbers());
           EXPECT_EQ(e.Gutter().DigitCount(), 3);
         });
       },
       [](auto& d) {
         EXPECT_TRUE(Checked(d, "CbShowLineNumbers"));
         EXPECT_EQ(TextOf(d, "EdLineNumDigits"), "3");
       }},
      {"tab buttons", [](auto& d) { Check(d, "RbTsButtons"); },
       [&] { EXPECT_EQ(Edit().EditStyle(), TTabStyle::tsButtons); },
       [](auto& d) {
         EXPECT_TRUE(Checked(d, "RbTsButtons"));
         EXPECT_FALSE(Checked(d, "RbTsTabs"));
       }},
      {"custom background",
       [&](auto& d) {
         // The second argument is the custom-colour list the colour dialog returns. It must end up
         // in UserDefinedColors.
         Dialogs.QueueColor(custom, "ColorA=563412\r\n");
         PickCustomColor(d, "BtEditorBkColor");
         EXPECT_TRUE(Checked(d, "RbEditorBkColorCustom"));
       },
       [&] { ForEachEditor([&](TCodeMemo& e) { EXPECT_EQ(e.Color(), custom); }); }, nullptr},
      {"standard background", [](auto& d) { Check(d, "RbEditorBkColorWindow"); },
       [&] { ForEachEditor([](TCodeMemo& e) { EXPECT_EQ(e.Color(), clWindow); }); },
       [](auto& d) { EXPECT_TRUE(Checked(d, "RbEditorBkColorWindow")); }},
      {"second field after an empty first",
       [](auto& d) {
         // An empty first field keeps its place, so the list holds "", "Grüße" and the third
         // field's "<BR>".
         SetText(d, "EdField1", "");
         SetText(d, "EdField2", "Grüße");
       },
       [&] { EXPECT_EQ(Form->UserFieldList.Strings(), (std::vector<std::string>{"", "Grüße", "<BR>"})); },
       [](auto& d) {
         EXPECT_EQ(TextOf(d, "EdField1"), "");
         EXPECT_EQ(TextOf(d, "EdField2"), "Grüße");
         EXPECT_EQ(TextOf(d, "EdField3"), "<BR>");
       }},
      {"keywords",
       [&](auto& d) {
         // Blanks and empty lines are dropped and the words are shown in upper case. Matching
         // ignores case and takes whole words only, so "Doof" and "mein_wort" match and "doofer"
         // does not.
         SetText(d, "MemoCHKeywords", "  doof \n\nMein_Wort\n");
         Dialogs.QueueColor(clRed);
         PickCustomColor(d, "PnlCHKeyWordsForeground");
         Dialogs.QueueColor(clYellow);
         PickCustomColor(d, "PnlCHKeyWordsBackground");
         Check(d, "CbCHKeyWordsBold");
         Check(d, "CbCHKeyWordsUnderlined");
       },
       [&] {
         // Feeds one line straight into the highlighter and walks its tokens, keeping only those
         // marked as reserved words.
         general->StartLine("Doof mein_wort doofer", 0);
         std::vector<std::string> keywords;
         for (; !general->AtLineEnd(); general->NextToken()) {
           const TCodeHighlighterAttributes* attr = general->TokenAttribute();
           if (!attr || attr->Name() != "Reserved word") continue;
           keywords.push_back(general->TokenText());
           EXPECT_EQ(attr->Foreground(), clRed);
           EXPECT_EQ(attr->Background(), clYellow);
           EXPECT_EQ(attr->Style(), TFontStyles(fsBold | fsUnderline));
         }
         EXPECT_EQ(keywords, (std::vector<std::string>{"Doof", "mein_wort"}));
       },
       [](auto& d) {
         EXPECT_EQ(TextOf(d, "MemoCHKeywords"), "DOOF\nMEIN_WORT");
         EXPECT_EQ(Find<TColorPickerButton>(d, "PnlCHKeyWordsForeground")->Color(), clRed);
         EXPECT_EQ(Find<TColorPickerButton>(d, "PnlCHKeyWordsBackground")->Color(), clYellow);
         EXPECT_TRUE(Checked(d, "CbCHKeyWordsUnderlined"));
       }},
      {"recent-file counts",
       [](auto& d) {
         // 0 and 100 are the two ends of the allowed range for these counts.
         SetText(d, "EdMRUMaxItems", "20");
         SetText(d, "EdMRUFileMenuMaxItems", "0");
         SetText(d, "EdMRUPopupMenuMaxItems", "100");
         Check(d, "CbMRUPopupMenuShowFullPath");
       },
       [&] {
         EXPECT_EQ(Form->MRUManager().MaxItems(), 20);
         const TProgramSettings s = Collected();
         EXPECT_EQ(s.MRUFileMenuMaxItems, 0);
         EXPECT_EQ(s.MRUPopupMenuMaxItems, 100);
         EXPECT_TRUE(s.MRUPopupMenuShowFullPath);
       },
       [](auto& d) {
         EXPECT_EQ(TextOf(d, "EdMRUMaxItems"), "20");
         EXPECT_EQ(TextOf(d, "EdMRUFileMenuMaxItems"), "0");
         EXPECT_EQ(TextOf(d, "EdMRUPopupMenuMaxItems"), "100");
       }},
      {"default extension", [](auto& d) { SetText(d, "EdDefaultExtSave", ".pas"); },
       [&] { EXPECT_EQ(Form->DLGSave.DefaultExt, "pas"); },
       [](auto& d) { EXPECT_EQ(TextOf(d, "EdDefaultExtSave"), "pas"); }},
      {"old line breaks", [](auto& d) { Check(d, "CbEditorDeleteOldLineBreaks", false); },
       [&] { EXPECT_FALSE(Edit().EditorDeleteOldLineBreaks()); },
       [](auto& d) { EXPECT_FALSE(Checked(d, "CbEditorDeleteOldLineBreaks")); }},
      {"line breaks of new documents",
       [](auto& d) {
         // New documents start with "LF"; choosing "CR LF" must set lbsCRLF.
         auto* box = Find<QComboBox>(d, "CbEditorNewLineBreak");
         EXPECT_EQ(box->currentText().toStdString(), "LF");
         box->setCurrentIndex(box->findText(QStringLiteral("CR LF")));
       },
       [&] { EXPECT_EQ(Edit().EditorNewLineBreak(), lbsCRLF); },
       [](auto& d) { EXPECT_EQ(Find<QComboBox>(d, "CbEditorNewLineBreak")->currentText().toStdString(), "CR LF"); }},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.What);
    Settings([&](TFrmSettingsDLG& d) {
      row.Input(d);
      Click(d, "BtOk");
      EXPECT_EQ(d.result(), QDialog::Accepted);
    });
    row.Effect();
  }
  EXPECT_EQ(Collected().UserDefinedColors, "ColorA=563412\r\n");

  Form->SaveSettings();
  // SaveSettings writes the settings, and Make builds a new window that reads them back.
  Make();
  Settings([&](TFrmSettingsDLG& d) {
    for (const TRow& row : rows) {
      SCOPED_TRACE(row.What);
      if (row.Shown) row.Shown(d);
    }
  });
  EXPECT_EQ(Edit().EditStyle(), TTabStyle::tsButtons);
}

// Changes on many pages, including cleared recent files, an edited tool, an added favourite and a
// new colour, all vanish on Cancel.
TEST_F(TSettingsDialogTest, CancelChangesNothingOnAnyPage) {
  Make();
  Form->AddRecentFile("/tmp/eins.txt");
  Form->EditToolForm = [](TEditToolState& state) {
    state.Program = "\"/usr/bin/diff\"";
    return true;
  };
  Form->EditFavouriteForm = [](TEditFavouriteState& state) {
    state.Caption = "Neu";
    state.FileTarget = "/tmp/neu.txt";
    return true;
  };
  const TProgramSettings before = Collected();
  const std::vector<std::string> recent = Form->MRUManager().Files();
  const int maxItems = Form->MRUManager().MaxItems();
  Settings([&](TFrmSettingsDLG& d) {
    Click(d, "BtClearRecentFiles");
    // The clearing is only marked as pending by the label; the recent-file list itself is
    // untouched until OK or Apply.
    EXPECT_FALSE(Find<QLabel>(d, "LbClearRecentFiles")->isHidden());
    d.EditToolRow(0);
    // A tool is stored as program, parameters and name joined by "<|>". The edit form set only the
    // program, so the default parameters and name remain.
    EXPECT_EQ(d.Tools()[0], "\"/usr/bin/diff\"<|>\"%1\"<|>Neues Tool");
    d.AddFavourite();
    EXPECT_EQ(d.Favourites().size(), before.Favourites.size() + 1);
    Dialogs.QueueColor(clRed, "ColorA=0000FF\r\n");
    PickCustomColor(d, "PnlCHKeyWordsForeground");
    SetText(d, "EdEditorTabWidth", "3");
    SetText(d, "EdMRUMaxItems", "2");
    Check(d, "CbAllowMultiEdit", false);
    Check(d, "RbToolBarHidden");
    SetText(d, "EdField5", "fünf");
    Click(d, "BtCancel");
  });
  EXPECT_EQ(Collected(), before);
  EXPECT_EQ(Form->MRUManager().Files(), recent);
  EXPECT_EQ(Form->MRUManager().MaxItems(), maxItems);
  EXPECT_EQ(Form->StandardTool, 0);
}

// Apply takes effect at once and stays in effect; Cancel afterwards drops only the later tab width
// 6.
TEST_F(TSettingsDialogTest, ApplyTakesTheValuesAndCancelDropsOnlyWhatCameAfter) {
  Make();
  Form->AddRecentFile("/tmp/eins.txt");
  Settings([&](TFrmSettingsDLG& d) {
    SetText(d, "EdEditorTabWidth", "5");
    Click(d, "BtClearRecentFiles");
    Click(d, "BtApply");
    EXPECT_EQ(Edit().EditorTabWidth(), 5);
    EXPECT_EQ(Form->MRUManager().FileCount(), 0);
    // The dialog stays, with the clearing done.
    EXPECT_TRUE(Find<QLabel>(d, "LbClearRecentFiles")->isHidden());
    // A file added to the recent list after Apply is outside the dialog's copy, so Cancel keeps
    // it.
    Form->AddRecentFile("/tmp/zwei.txt");
    SetText(d, "EdEditorTabWidth", "6");
    Click(d, "BtCancel");
  });
  EXPECT_EQ(Edit().EditorTabWidth(), 5);
  EXPECT_EQ(Form->MRUManager().FileCount(), 1);
}

// Values the user does not touch, including non-standard colours, the button tab style and a
// hidden toolbar, come back exactly after OK.
TEST_F(TSettingsDialogTest, UntouchedValuesComeBackUnchanged) {
  Make();
  TProgramSettings s = Collected();
  s.EditorBkColor = clBtnFace;
  s.EditorCurrLineBK = clHighlight;
  s.KeyWordsForeground = clGrayText;
  s.KeyWordsBackground = clNone;
  s.MultiEditStyle = 1;
  s.ToolBarVisible = false;
  s.ToolBarFlat = true;
  s.UserDefinedFields = {"", "zwei"};
  s.Tools = {"", "\"/bin/ls\"<|>%1<|>"};
  s.HighlighterKeywords = {"ALPHA", "BETA"};
  Form->ApplySettings(s);
  const TProgramSettings before = Collected();
  ASSERT_EQ(before.EditorBkColor, clBtnFace);
  ASSERT_EQ(before.MultiEditStyle, 1);
  Settings([&](TFrmSettingsDLG& d) {
    // clBtnFace is not the window colour, so the dialog shows it as a custom colour.
    EXPECT_TRUE(Checked(d, "RbEditorBkColorCustom"));
    EXPECT_TRUE(Checked(d, "RbTsButtons"));
    EXPECT_TRUE(Checked(d, "RbToolBarHidden"));
    Click(d, "BtOk");
  });
  EXPECT_EQ(Collected(), before);
  s.EditorBkColor = clWindow;
  s.EditorCurrLineBK = clNone;
  Form->ApplySettings(s);
  const TProgramSettings standard = Collected();
  Settings([&](TFrmSettingsDLG& d) {
    EXPECT_TRUE(Checked(d, "RbEditorBkColorWindow"));
    EXPECT_EQ(Find<QRadioButton>(d, "RbEditorBkColorWindow")->text(), QStringLiteral("Standard-Hintergrund des Systems"));
    Click(d, "BtOk");
  });
  EXPECT_EQ(Collected(), standard);

  // The button style survives a restart too.
  Form->SaveSettings();
  Make();
  EXPECT_EQ(Collected().MultiEditStyle, 1);
  EXPECT_EQ(Edit().EditStyle(), TTabStyle::tsButtons);
}

// The dialog opens on page 8, so each refusal must switch to the page of the bad field. It shows
// an error and applies nothing, not even the good tab width 2.
TEST_F(TSettingsDialogTest, BadInputIsRefusedWithItsPageAndChangesNothing) {
  Make();
  const struct {
    const char* Field;
    const char* Text;
    const char* Message;
    int Page;
  } cases[] = {
      {"EdEditorTabWidth", "0", "Bitte geben Sie bei \"Standard-Tab-Abstand\" eine ganze Zahl von 1 bis 256 ein.", 1},
      {"EdEditorTabWidth", "4a", "Bitte geben Sie bei \"Standard-Tab-Abstand\" eine ganze Zahl von 1 bis 256 ein.", 1},
      {"EdLineNumDigits", "13", "Bitte geben Sie bei \"Zeilennummern anzeigen\" eine ganze Zahl von 2 bis 12 ein.", 1},
      {"EdEditorBreakLinesBefore", "32768",
       "Bitte geben Sie bei \"nach maximal\" eine ganze Zahl von 1 bis 32767 ein.", 1},
      {"EdMRUMaxItems", "-1",
       "Bitte geben Sie bei \"Maximale Anzahl der gespeicherten Dateien\" eine ganze Zahl von 0 bis 100 ein.", 3},
      {"EdMRUPopupMenuMaxItems", "",
       "Bitte geben Sie bei \"Maximale Anzahl der im Popup-Menü angezeigten Dateien (Werkzeugleiste)\" eine ganze "
       "Zahl von 0 bis 100 ein.",
       3},
      {"EdDefaultExtSave", "t xt", "Die Standard-Erweiterung darf weder Leerzeichen noch \"/\" enthalten.", 0},
      {"EdDefaultExtSave", ".a/b", "Die Standard-Erweiterung darf weder Leerzeichen noch \"/\" enthalten.", 0},
      {"MemoCHKeywords", "gut\n 9fach ",
       "Das Schlüsselwort \"9fach\" kann nie erkannt werden: erlaubt sind Buchstaben A–Z, Ziffern (nicht am Anfang) "
       "und _.",
       9},
      {"MemoCHKeywords", "Straße",
       "Das Schlüsselwort \"Straße\" kann nie erkannt werden: erlaubt sind Buchstaben A–Z, Ziffern (nicht am "
       "Anfang) und _.",
       9},
  };
  const TProgramSettings before = Collected();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Field) + " " + c.Text);
    // Clearing the recorded prompts makes index 0 the message of this case.
    Dialogs.Reset();
    Dialogs.QueueMessage(TModalResult::mrOk);
    Open("AcFavManage", [&](TFrmSettingsDLG& d) {
      SetText(d, "EdEditorTabWidth", "2");  // a good value beside the bad one
      SetText(d, c.Field, c.Text);
      Click(d, "BtOk");
      EXPECT_NE(d.result(), QDialog::Accepted);
      EXPECT_EQ(d.ActivePage(), c.Page);
    });
    ASSERT_EQ(Dialogs.Prompts().size(), 1u);
    EXPECT_EQ(Dialogs.Prompts()[0].Text, c.Message);
    EXPECT_EQ(Dialogs.Prompts()[0].Type, TMsgDlgType::mtError);
    EXPECT_EQ(Collected(), before);
  }
}

// The favourites command opens page 8. FindPath ignores the case of A–Z only, so "MENÜ" does not
// find "Menü", and a category or an unknown path leaves the page unchanged.
TEST_F(TSettingsDialogTest, PagesTreeAndDependentControls) {
  Make();
  EXPECT_EQ(Open("AcFavManage", [](TFrmSettingsDLG& d) {
              EXPECT_EQ(TVTreeView::NodePath(d.TVPages->currentItem()), "Extras\\Favoriten");
              EXPECT_EQ(d.Notebook->currentWidget()->objectName(), QStringLiteral("Extras\\Favoriten"));
              // A category names no page.
              d.TVPages->setCurrentItem(d.TVPages->FindPath("\\extras", false));
              EXPECT_EQ(d.ActivePage(), 8);
              d.TVPages->setCurrentItem(d.TVPages->FindPath("ansicht\\mru - MENÜ", false));
              EXPECT_EQ(d.ActivePage(), 8);  // only A-Z fold
              d.TVPages->setCurrentItem(d.TVPages->FindPath("ANSICHT\\Farben\\", false));
              EXPECT_EQ(d.ActivePage(), 2);
              EXPECT_EQ(d.TVPages->FindPath("Ansicht\\Fehlt", false), nullptr);
            }),
            8);
  EXPECT_EQ(Open("AcToolsManage", [](TFrmSettingsDLG&) {}), 7);
  Settings([](TFrmSettingsDLG& d) {
    EXPECT_FALSE(Find<QPushButton>(d, "BtHelp")->isEnabled());
    EXPECT_TRUE(Find<QPushButton>(d, "BtOk")->isDefault());
    // Turning off multiple documents disables every tab-style control; turning it on enables them
    // again.
    Check(d, "CbAllowMultiEdit", false);
    for (const char* name : {"LbEditStyle", "RbTsTabs", "RbTsButtons", "RbTsFlatButtons"})
      EXPECT_FALSE(Find<QWidget>(d, name)->isEnabled()) << name;
    Check(d, "CbAllowMultiEdit", true);
    EXPECT_TRUE(Find<QWidget>(d, "RbTsFlatButtons")->isEnabled());
  });
}

// Rows are fixed slots: deleting row 0 empties it instead of shifting, so "Vergleich" stays in
// slot 1 and the standard tool with it. Of the four favourites, the first is removed on Yes, and
// the next two swap.
TEST_F(TSettingsDialogTest, ToolAndFavouritePagesEditTheirCopies) {
  Make();
  Form->ToolList.Add("\"/usr/bin/make\"<|>-C %1<|>");
  TEditToolState proposed;
  Form->EditToolForm = [&](TEditToolState& state) {
    proposed = state;
    state.DisplayName = "Vergleich";
    state.Program = "\"/opt/bin/cmp\"";
    return true;
  };
  // These answers serve the two removal prompts in order: No keeps the first entry, Yes removes
  // it.
  Dialogs.QueueMessage(TModalResult::mrNo);
  Dialogs.QueueMessage(TModalResult::mrYes);
  Open("AcToolsManage", [&](TFrmSettingsDLG& d) {
    auto* tools = Find<QTreeWidget>(d, "LVTools");
    // The list always shows 12 rows; only row 0 holds a tool here.
    ASSERT_EQ(tools->topLevelItemCount(), 12);
    EXPECT_EQ(tools->topLevelItem(0)->text(1), QStringLiteral("make"));
    EXPECT_EQ(tools->topLevelItem(0)->text(2), QStringLiteral("-C %1"));
    EXPECT_EQ(tools->topLevelItem(0)->text(3), QStringLiteral("/usr/bin/"));
    // Editing an empty row proposes the default name, empty quoted program and "%1" parameter.
    d.EditToolRow(2);
    EXPECT_EQ(proposed.DisplayName, "Neues Tool");
    EXPECT_EQ(proposed.Program, "\"\"");
    EXPECT_EQ(proposed.Parameters, "\"%1\"");
    auto* standard = Find<QComboBox>(d, "CbStandardTool");
    EXPECT_EQ(standard->itemText(0), QStringLiteral("1.) make -C %1"));
    EXPECT_EQ(standard->itemText(2), QStringLiteral("3.) Vergleich"));
    standard->setCurrentIndex(2);
    d.MoveToolRow(2, -1);
    d.MoveToolRow(0, -1);  // nothing above the first
    d.DeleteToolRow(0);
    EXPECT_EQ(standard->currentIndex(), 1);

    d.ShowPage(8);
    auto* favourites = Find<QTreeWidget>(d, "LVFavourites");
    ASSERT_EQ(favourites->topLevelItemCount(), 4);
    EXPECT_EQ(favourites->topLevelItem(2)->text(0), QStringLiteral("profile"));
    EXPECT_EQ(favourites->topLevelItem(2)->text(1), QStringLiteral("Systemdateien\\"));
    EXPECT_EQ(favourites->topLevelItem(2)->text(3), QStringLiteral("Datei"));
    d.RemoveFavouriteRow(0);  // No
    d.RemoveFavouriteRow(0);  // Yes
    // After the removal, row 2 is last, so moving it down does nothing.
    d.MoveFavouriteRow(2, 1);  // the last stays
    // Swaps profile into first place and environment into second.
    d.MoveFavouriteRow(0, 1);
    Click(d, "BtOk");
  });
  EXPECT_EQ(Form->ToolList.Strings(),
            (std::vector<std::string>{"", "\"/opt/bin/cmp\"<|>\"%1\"<|>Vergleich"}));
  EXPECT_EQ(Form->StandardTool, 1);
  ASSERT_EQ(Form->FavouritesList.Count(), 3);
  EXPECT_EQ(FavouriteField(Form->FavouritesList[0], "Bezeichnung"), "profile");
  EXPECT_EQ(FavouriteField(Form->FavouritesList[1], "Bezeichnung"), "environment");
  EXPECT_EQ(Dialogs.Prompts()[0].Text, "Möchten Sie den ausgewählten Eintrag wirklich löschen ?");
  // The menu follows the list.
  Form->SaveSettings();
  Make();
  EXPECT_EQ(Form->ToolList.Strings(), (std::vector<std::string>{"", "\"/opt/bin/cmp\"<|>\"%1\"<|>Vergleich"}));
}

// Only the marks the user changed are sent, once. Marks changed by the extra-extensions dialog
// show in the list without overriding the user's marks or being sent.
TEST_F(TSettingsDialogTest, OnlyChangedExtensionMarksAreApplied) {
  Make();
  std::vector<TExtensionMark> system = {{".bat", false, false, false},
                                        {".ini", true, true, true},
                                        {".java", true, false, false},
                                        {".sys", true, false, false},
                                        {".txt", true, true, false}};
  std::vector<std::string> calls;
  Form->SettingsExtensionStates = [&] { return system; };
  // Records each call and updates the fake system state. Default is set only together with
  // registration.
  Form->SettingsRegisterExtension = [&](const std::string& ext, bool doRegister, bool makeDefault) {
    calls.push_back(ext + (doRegister ? " an" : " aus") + (makeDefault ? " Standard" : ""));
    for (TExtensionMark& mark : system)
      if (mark.Extension == ext) {
        mark.Registered = doRegister;
        mark.Default = doRegister && makeDefault;
      }
  };
  // Stands in for the other dialog, which registers .sys behind the list's back.
  Form->SettingsMoreExtensions = [&] { system[3].Registered = true; };
  Open("AcSettings", [&](TFrmSettingsDLG& d) {
    d.ShowPage(6);
    auto* list = Find<QListWidget>(d, "LVExtensions");
    ASSERT_EQ(list->count(), 5);
    EXPECT_FALSE(list->item(0)->flags() & Qt::ItemIsEnabled);  // .bat: no file type here
    EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);
    list->item(2)->setCheckState(Qt::Checked);    // .java
    list->item(4)->setCheckState(Qt::Unchecked);  // .txt
    Click(d, "BtMoreExtensions");
    // What the other dialog did shows; the user's own marks stay.
    EXPECT_EQ(list->item(3)->checkState(), Qt::Checked);
    EXPECT_EQ(list->item(2)->checkState(), Qt::Checked);
    Click(d, "BtApply");
    EXPECT_EQ(calls, (std::vector<std::string>{".java an", ".txt aus"}));
    Click(d, "BtOk");
  });
  // Nothing changed after "Anwenden": nothing more applied, the default verb of .ini kept.
  EXPECT_EQ(calls, (std::vector<std::string>{".java an", ".txt aus"}));
  EXPECT_TRUE(system[1].Default);
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

struct TSettingsDesktopTest : TSettingsDialogTest {
  TDesktopHome Desk;
};

// Without hooks the page goes through the real shell integration: checking .txt registers it,
// unchecking removes it, and no prompt is shown.
TEST_F(TSettingsDesktopTest, TheExtensionPageRegistersThroughTheDesktop) {
  Make();
  Open("AcSettings", [&](TFrmSettingsDLG& d) {
    auto* list = Find<QListWidget>(d, "LVExtensions");
    ASSERT_EQ(list->count(), 5);
    QListWidgetItem* txt = list->item(4);
    ASSERT_EQ(txt->text(), QStringLiteral(".txt"));
    EXPECT_TRUE(txt->flags() & Qt::ItemIsEnabled);
    EXPECT_EQ(txt->checkState(), Qt::Unchecked);
    txt->setCheckState(Qt::Checked);
    Click(d, "BtOk");
  });
  EXPECT_EQ(Form->ShellIntegration().ExtensionInfo(".txt").State, TExtensionState::esRegistered);
  Open("AcSettings", [&](TFrmSettingsDLG& d) {
    EXPECT_EQ(Find<QListWidget>(d, "LVExtensions")->item(4)->checkState(), Qt::Checked);
    Find<QListWidget>(d, "LVExtensions")->item(4)->setCheckState(Qt::Unchecked);
    Click(d, "BtOk");
  });
  EXPECT_EQ(Form->ShellIntegration().ExtensionInfo(".txt").State, TExtensionState::esNone);
  EXPECT_TRUE(Dialogs.Prompts().empty());
}

}  // namespace
}  // namespace velmora::test
