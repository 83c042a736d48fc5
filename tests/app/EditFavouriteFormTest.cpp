// The form that edits a favourite: its controls and their states, input it
// refuses while staying open, browsing and the help on the path.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "app/EditFavouriteF.h"
#include "platform/ScriptedDialogService.h"

namespace velmora {
namespace {

// The texts, size and starting states as designed. File is the checked type, while the directory
// radio button, its field and its browse button start disabled.
TEST(EditFavouriteFormTest, ShowsTheDesignedControls) {
  TScriptedDialogService dialogs;
  TFrmEditFavourite form(dialogs, nullptr);
  EXPECT_EQ(form.objectName(), "FrmEditFavourite");
  EXPECT_EQ(form.windowTitle(), "Favorit bearbeiten");
  EXPECT_EQ(form.size(), QSize(321, 381));
  EXPECT_EQ(form.GroupBox2->title(), "Allgemein");
  EXPECT_EQ(form.Label1->text(), "&Pfad:");
  // The buddy lets the "&P" mnemonic move the focus to the path combo box.
  EXPECT_EQ(form.Label1->buddy(), form.CBPfad);
  EXPECT_TRUE(form.CBPfad->isEditable());
  EXPECT_EQ(form.SpeedButton3->text(), "?");
  EXPECT_EQ(form.SpeedButton3->toolTip(), "Hinweise zum Pfad");
  EXPECT_EQ(form.Label2->text(), "&Bezeichnung:");
  EXPECT_EQ(form.Label3->text(), "Be&schreibung:");
  EXPECT_EQ(form.GroupBox1->title(), "Favoriten-Typ");
  EXPECT_EQ(form.RbDatei->text(), "&Datei");
  EXPECT_TRUE(form.RbDatei->isChecked());
  EXPECT_EQ(form.SpeedButton1->text(), "...");
  EXPECT_EQ(form.RbVerzeichnis->text(), "&Verzeichnis");
  EXPECT_FALSE(form.RbVerzeichnis->isEnabled());
  EXPECT_FALSE(form.EdVerzeichnis->isEnabled());
  EXPECT_FALSE(form.SpeedButton2->isEnabled());
  for (QToolButton* button : {form.SpeedButton1, form.SpeedButton2, form.SpeedButton3}) EXPECT_TRUE(button->autoRaise());
  EXPECT_EQ(form.BtOk->text(), "&Ok");
  EXPECT_TRUE(form.BtOk->isDefault());
  EXPECT_EQ(form.BtAbbruch->text(), "&Abbruch");
  EXPECT_EQ(form.Label4->text(), "Velmora");
  // Label4 is a disabled label carrying the program name.
  EXPECT_FALSE(form.Label4->isEnabled());
}

// ShowState fills the controls and ReadInto copies them back, so the values must survive both
// ways.
TEST(EditFavouriteFormTest, ValuesGoInAndComeBack) {
  TScriptedDialogService dialogs;
  TFrmEditFavourite form(dialogs, nullptr);
  TEditFavouriteState state;
  state.Path = "Projekte\\Alt";
  state.PathItems = {"Systemdateien\\", "Projekte\\Alt"};
  state.Caption = "Heim";
  state.Description = "eins\nzwei";
  state.IsDirectory = true;
  state.DirectoryTarget = "/home";
  form.ShowState(state);
  // Each PathItems entry becomes one combo entry, and Path becomes the current text.
  EXPECT_EQ(form.CBPfad->count(), 2);
  EXPECT_EQ(form.CBPfad->currentText(), "Projekte\\Alt");
  EXPECT_EQ(form.MemoBeschreibung->toPlainText(), "eins\nzwei");
  EXPECT_TRUE(form.RbVerzeichnis->isChecked());
  EXPECT_EQ(form.EdVerzeichnis->text(), "/home");
  // FileTarget is left unset in the state, so the file field shows empty.
  EXPECT_EQ(form.EdDatei->text(), "");
  TEditFavouriteState back;
  form.ReadInto(back);
  EXPECT_EQ(back.Path, state.Path);
  EXPECT_EQ(back.Caption, state.Caption);
  EXPECT_EQ(back.Description, state.Description);
  EXPECT_TRUE(back.IsDirectory);
  EXPECT_EQ(back.DirectoryTarget, "/home");
}

// The paths in use are offered, never put in place of what was typed.
TEST(EditFavouriteFormTest, TypedPathIsStoredAsTyped) {
  // Each typed text differs only in case from an offered path, or is the start of one. An editable
  // combo box could complete it, but the stored path must be exactly what was typed.
  const struct {
    const char* Typed;
    bool PressReturn;
  } cases[] = {{"projekte", true}, {"projekte", false}, {"Proj", true}, {"Projekte\\A", false}};
  // A fresh form and dialog service for each case, so no prompts or text carry over.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    TScriptedDialogService dialogs;
    TFrmEditFavourite form(dialogs, nullptr);
    TEditFavouriteState state;
    state.PathItems = {"Projekte\\Alt", "Projekte"};
    state.Caption = "brief.txt";
    state.FileTarget = "/t/brief.txt";
    form.ShowState(state);
    // The form is shown and the combo box focused, so keyClicks go through the line edit as real
    // typing.
    form.show();
    form.activateWindow();
    form.CBPfad->setFocus();
    QTest::keyClicks(form.CBPfad->lineEdit(), QString::fromUtf8(c.Typed));
    // Return reaches the default button, BtOk; the other cases click BtOk directly.
    if (c.PressReturn)
      QTest::keyClick(form.CBPfad->lineEdit(), Qt::Key_Return);
    else
      form.BtOk->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // No prompt means the typed path was accepted without an error message.
    EXPECT_TRUE(dialogs.Prompts().empty());
    TEditFavouriteState back;
    form.ReadInto(back);
    EXPECT_EQ(back.Path, c.Typed);
  }
}

// A caption with "|" is refused by an error message, queued with Ok. The form stays open and keeps
// the text; after the change to "a b", the form closes as accepted.
TEST(EditFavouriteFormTest, RefusedInputKeepsTheFormOpen) {
  TScriptedDialogService dialogs;
  TFrmEditFavourite form(dialogs, nullptr);
  TEditFavouriteState state;
  state.Caption = "a|b";
  state.FileTarget = "/t/a.txt";
  form.ShowState(state);
  form.show();
  dialogs.QueueMessage(TModalResult::mrOk);
  form.BtOk->click();
  ASSERT_EQ(dialogs.Prompts().size(), 1u);
  EXPECT_EQ(dialogs.Prompts()[0].Type, TMsgDlgType::mtError);
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.EdBezeichnung->text(), "a|b");

  form.EdBezeichnung->setText("a b");
  form.BtOk->click();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.result(), QDialog::Accepted);
}

// SpeedButton1 opens the file dialog with the current EdDatei as the starting name and puts the
// picked file into the field. SpeedButton3 shows the path help as information with a single OK
// button.
TEST(EditFavouriteFormTest, BrowsingAndThePathHelp) {
  TScriptedDialogService dialogs;
  TFrmEditFavourite form(dialogs, nullptr);
  form.EdDatei->setText("/t/alt.txt");
  dialogs.QueueFile("/t/neu.txt");
  form.SpeedButton1->click();
  EXPECT_EQ(dialogs.Prompts()[0].FileOptions.FileName, "/t/alt.txt");
  EXPECT_EQ(form.EdDatei->text(), "/t/neu.txt");

  dialogs.QueueMessage(TModalResult::mrOk);
  form.SpeedButton3->click();
  ASSERT_EQ(dialogs.Prompts().size(), 2u);
  EXPECT_EQ(dialogs.Prompts()[1].Type, TMsgDlgType::mtInformation);
  EXPECT_EQ(dialogs.Prompts()[1].Buttons, mbOK);
  EXPECT_EQ(dialogs.Prompts()[1].Text,
            "Der Pfad eines Favouriten bestimmt die Unterordner, in denen er später im Menü zu finden sein "
            "wird.\r\nBeispiel: Systemdateien\\Besonders wichtig\r\nerzeugt den Ordner \"Systemdateien\" und den "
            "Unterordner \"Besonders wichtig\", in wechem der Favourit dann später zu finden sein wird.");
}

}  // namespace
}  // namespace velmora
