// The form that sets up a tool: its controls and texts, browsing for the
// program and the help on the placeholders.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "app/EditToolF.h"
#include "platform/ScriptedDialogService.h"

namespace velmora {
namespace {

// The texts, buddies, size and Tool window flag as designed. OpenTool holds the options for the
// file dialog that Button1 opens, with the filter written as "description|pattern".
TEST(EditToolFormTest, ShowsTheDesignedControls) {
  TScriptedDialogService dialogs;
  TFrmEditTool form(dialogs, nullptr);
  EXPECT_EQ(form.objectName(), "FrmEditTool");
  EXPECT_EQ(form.windowTitle(), "Externes Tool einrichten..");
  EXPECT_EQ(form.size(), QSize(352, 191));
  EXPECT_TRUE(form.windowFlags() & Qt::Tool);
  EXPECT_EQ(form.Label5->text(), "Bezeichnung:");
  EXPECT_EQ(form.Label5->buddy(), form.EdDisplayStr);
  EXPECT_EQ(form.Label1->text(), "&Dateiname:");
  EXPECT_EQ(form.Label1->buddy(), form.EdToolFileName);
  EXPECT_EQ(form.Label2->text(), "&Parameter:");
  EXPECT_EQ(form.Label2->buddy(), form.EdToolParams);
  EXPECT_EQ(form.Button1->text(), "&Durchsuchen");
  EXPECT_EQ(form.SpeedButton1->text(), "?");
  EXPECT_EQ(form.Label4->text().toStdString(), "Für %1 wird der Dateiname der aktuell geöffneten Datei eingefügt.");
  EXPECT_EQ(form.Button2->text(), "&Ok");
  // Button2 is the default button, so Return in any field works like Ok.
  EXPECT_TRUE(form.Button2->isDefault());
  EXPECT_EQ(form.Button3->text(), "&Abbruch");
  EXPECT_EQ(form.Label3->text(), "Velmora");
  EXPECT_FALSE(form.Label3->isEnabled());
  EXPECT_TRUE(form.Label3->alignment() & Qt::AlignRight);
  EXPECT_EQ(form.OpenTool.Title, "Bitte wählen Sie das zu verwendende Tool");
  EXPECT_EQ(form.OpenTool.Filter, "Programme (*)|*");
  EXPECT_EQ(form.OpenTool.DefaultExt, "");
}

// ShowState takes the display name, the program and the parameters in that order, and keeps quotes
// exactly as given. ReadInto returns the edited parameter field.
TEST(EditToolFormTest, ValuesGoInAndComeBackInTheirRoles) {
  TScriptedDialogService dialogs;
  TFrmEditTool form(dialogs, nullptr);
  form.ShowState({"Vergleich", "\"/usr/bin/meld\"", "\"%1\""});
  EXPECT_EQ(form.EdDisplayStr->text(), "Vergleich");
  EXPECT_EQ(form.EdToolFileName->text(), "\"/usr/bin/meld\"");
  EXPECT_EQ(form.EdToolParams->text(), "\"%1\"");
  form.EdToolParams->setText("-u %1");
  TEditToolState state;
  form.ReadInto(state);
  EXPECT_EQ(state.DisplayName, "Vergleich");
  EXPECT_EQ(state.Program, "\"/usr/bin/meld\"");
  EXPECT_EQ(state.Parameters, "-u %1");
}

// The quotes around the field's text are stripped to give the starting name "/usr/bin/alt". The
// picked path, which contains a space, comes back wrapped in quotes.
TEST(EditToolFormTest, BrowsingPutsThePickedProgramInQuotes) {
  TScriptedDialogService dialogs;
  TFrmEditTool form(dialogs, nullptr);
  form.EdToolFileName->setText("\"/usr/bin/alt\"");
  dialogs.QueueFile("/opt/mein tool/vergleich");
  form.Button1->click();
  ASSERT_EQ(dialogs.Prompts().size(), 1u);
  // The dialog's title is recorded as the prompt's Text.
  EXPECT_EQ(dialogs.Prompts()[0].Text, "Bitte wählen Sie das zu verwendende Tool");
  EXPECT_EQ(dialogs.Prompts()[0].FileOptions.FileName, "/usr/bin/alt");
  EXPECT_EQ(dialogs.Prompts()[0].FileOptions.Filter, "Programme (*)|*");
  EXPECT_EQ(form.EdToolFileName->text(), "\"/opt/mein tool/vergleich\"");

  // Cancelled: the field stays.
  dialogs.QueueFiles(std::nullopt);
  // A nullopt answer stands for Cancel and leaves the field unchanged. AllAnswersUsed shows the
  // dialog was still asked.
  form.Button1->click();
  EXPECT_EQ(form.EdToolFileName->text(), "\"/opt/mein tool/vergleich\"");
  EXPECT_TRUE(dialogs.AllAnswersUsed());
}

// The help is a custom-type message with only OK, listing the three placeholders with an example.
TEST(EditToolFormTest, TheHelpListsThePlaceholders) {
  TScriptedDialogService dialogs;
  TFrmEditTool form(dialogs, nullptr);
  dialogs.QueueMessage(TModalResult::mrOk);
  form.SpeedButton1->click();
  ASSERT_EQ(dialogs.Prompts().size(), 1u);
  EXPECT_EQ(dialogs.Prompts()[0].Type, TMsgDlgType::mtCustom);
  EXPECT_EQ(dialogs.Prompts()[0].Buttons, mbOK);
  EXPECT_EQ(dialogs.Prompts()[0].Text,
            "Folgende Platzhalter sind möglich:\r\n\r\n%1  Dateiname inkl. Pfad und Erweiterung\r\n%2  Dateiname "
            "inkl. Pfad, aber ohne Erweiterung und deren Punkt\r\n%3  Dateierweiterung mit führendem Punkt\r\n\r\n"
            "Beispiel: \r\n---------\r\nDok.-Dateiname : /home/anna/hallowelt.java\r\nTool-Parameter : "
            "%2.class\r\nergibt         : /home/anna/hallowelt.class");
}

}  // namespace
}  // namespace velmora
