// "Extras": the program in "Senden an", as the default text editor and as
// the browser's source editor, and the dialog of file extensions, on a
// temporary home.
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTreeView>

#include "MainFormFixture.h"
#include "desktop/DesktopEntry.h"
#include "desktop/DesktopTestSupport.h"
#include "desktop/qt/FrmExt.h"
#include "platform/ProgramVersion.h"

namespace velmora::test {
namespace {

struct TDesktopCommandsTest : TMainFormTest {
  TDesktopHome Desk;
  // Lives inside the temporary home, so the commands never touch the real profile.
  std::string Profile = Desk.Home + "/.mozilla/firefox/p.default";

  bool Checked(const char* name) {
    Form->UpdateActions();
    return Form->Action(name)->isChecked();
  }
  // Writes a profiles.ini whose default profile points at the relative path p.default, then that
  // profile's prefs.js.
  void MakeProfile(const std::string& prefs) {
    Desk.Write(Desk.Home + "/.mozilla/firefox/profiles.ini",
               "[Profile0]\nName=default\nIsRelative=1\nPath=p.default\nDefault=1\n");
    Desk.Write(Profile + "/prefs.js", prefs);
  }
};

TEST_F(TDesktopCommandsTest, TheThreeTogglesFollowTheFiles) {
  Make();
  // The profile already names another external source editor at /opt/v.
  MakeProfile("user_pref(\"view_source.editor.external\", true);\nuser_pref(\"view_source.editor.path\", \"/opt/v\");\n");
  // A snapshot of the desktop files, compared once all three toggles are off again.
  const auto before = Desk.Tree();
  const std::pair<const char*, const char*> captions[] = {
      {"AcSendToEnabled", "Velmora im \"Senden an..\"- Menü"},
      {"AcReplaceNotepad", "Velmora als Standard-Texteditor"},
      {"AcIEEditor", "Velmora als Firefox-Quelltext-Editor"},
  };
  for (const auto& [name, caption] : captions) EXPECT_EQ(Form->Action(name)->text().toStdString(), caption);
  EXPECT_NE(Form->Action("AcSendToEnabled")->statusTip().toStdString().find("im Dateimanager"), std::string::npos);
  for (const char* name : {"AcSendToEnabled", "AcReplaceNotepad", "AcIEEditor"}) {
    EXPECT_TRUE(Enabled(name)) << name;
    EXPECT_TRUE(Form->Action(name)->isCheckable()) << name;
    EXPECT_FALSE(Checked(name)) << name;
    Run(name);
    EXPECT_TRUE(Checked(name)) << name;
  }
  EXPECT_EQ(Desk.Read(Desk.SendTo()), DesktopEntryText(ProgramFilePath(), false));
  // The default-editor toggle makes the program the handler for text/plain.
  EXPECT_EQ(Desk.Read(Desk.MimeApps()), "[Default Applications]\ntext/plain=velmora.desktop;\n");
  for (const char* name : {"AcSendToEnabled", "AcReplaceNotepad", "AcIEEditor"}) {
    Run(name);
    EXPECT_FALSE(Checked(name)) << name;
  }
  // All off: the desktop's files and folders as they were.
  EXPECT_EQ(Desk.Tree(), before);
  EXPECT_TRUE(Dialogs.Prompts().empty());
}

TEST_F(TDesktopCommandsTest, TheOldSourceEditorIsStoredAtOnce) {
  Make();
  MakeProfile("user_pref(\"view_source.editor.external\", true);\nuser_pref(\"view_source.editor.path\", \"/opt/v\");\n");
  Run("AcIEEditor");
  // Turning the source editor on keeps the editor it replaces.
  EXPECT_EQ(Form->OldIESourceEditor, "/opt/v");
  // In the settings file before the window closes.
  EXPECT_NE(TTempDir::Read(Home.File("HKEY_CURRENT_USER.reg")).find("\"OldIESourceEditor\"=\"/opt/v\""),
            std::string::npos);
}

TEST_F(TDesktopCommandsTest, FailuresAreShownInGerman) {
  Make();
  // No profile exists yet, so the source-editor command shows the first message.
  Dialogs.QueueMessage(TModalResult::mrOk);
  Run("AcIEEditor");
  // An entry file that this program did not write must be left alone, so the "Senden an" toggle
  // fails and stays off.
  Desk.Write(Desk.Entry(), "[Desktop Entry]\nType=Application\nName=X\nExec=x\n");
  Dialogs.QueueMessage(TModalResult::mrOk);
  Run("AcSendToEnabled");
  EXPECT_EQ(PromptTexts(), (std::vector<std::string>{
                               "Es wurde kein Firefox-Profil gefunden.",
                               "Die Datei „" + Desk.Entry() + "“ stammt nicht von Velmora und bleibt unverändert.",
                           }));
  EXPECT_FALSE(Checked("AcSendToEnabled"));
  // No "Senden an" file was created.
  EXPECT_FALSE(Desk.Read(Desk.SendTo()));
}

TEST_F(TDesktopCommandsTest, TheMenuItemOpensTheExtensionDialog) {
  Make();
  QMenu* extras = Form->MainMenu()->findChild<QMenu*>("MenuExtras");
  QAction* item = nullptr;
  for (QAction* a : extras->actions())
    if (a->objectName() == "MenuRegisterExtensions") item = a;
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), "Erweiterungen registrieren..");
  EXPECT_TRUE(item->isEnabled());
  std::string shown;
  int rows = 0;
  // Replacing ExecDialog lets the test inspect the dialog instead of running it modally.
  Form->ExecDialog = [&](QDialog& dialog) {
    shown = dialog.objectName().toStdString();
    auto& form = static_cast<TFrmExt&>(dialog);
    // Runs the timer's handler directly, so the list of extensions is filled at once.
    form.TimerReadTimer();
    rows = form.LVKeys()->model()->rowCount();
    return int(QDialog::Accepted);
  };
  item->trigger();
  EXPECT_EQ(shown, "FrmExt");
  EXPECT_GT(rows, 100);
  // The key of "Dateierweiterungen registrieren" stays with "Ersetzen..".
  EXPECT_FALSE(Enabled("AcFileReg"));
}

}  // namespace
}  // namespace velmora::test
