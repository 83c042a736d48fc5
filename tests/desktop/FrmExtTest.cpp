// The dialog of file extensions, offscreen, with its context menu played as
// a user would: right-click a row, choose an item.
#include <gtest/gtest.h>

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTreeView>

#include "DesktopTestSupport.h"
#include "desktop/ShellIntegration.h"
#include "desktop/qt/FrmExt.h"
#include "platform/ScriptedDialogService.h"
#include "platform/qt/QtMimeDatabase.h"

namespace velmora::test {
namespace {

// Runs the form against a real TShellIntegration on a temporary home, with a scripted dialog
// service, so every message box needs an answer queued beforehand.
struct TFrmExtTest : testing::Test {
  TDesktopHome Desk;
  TQtMimeDatabase Mime;
  TShellIntegration Shell{Mime, "/usr/bin/true"};
  TScriptedDialogService Dialogs;
  std::unique_ptr<TFrmExt> Form;

  void SetUp() override {
    // A no-op refresh hook keeps the desktop database tool from running during the test.
    Shell.RefreshDesktopDatabase = [](const std::string&) {};
    TFrmExt::THost host;
    // The host callbacks send the form's reads and registrations to Shell, so the form shows the
    // files Shell has just written.
    host.Extensions = [this] { return Shell.Extensions(); };
    host.Info = [this](const std::string& ext) { return Shell.ExtensionInfo(ext); };
    host.RegisterExtension = [this](const std::string& ext, bool reg, bool def) {
      Shell.RegisterExtension(ext, reg, def);
    };
    host.Dialogs = &Dialogs;
    Form = std::make_unique<TFrmExt>(std::move(host), nullptr);
    // Called directly so that the list is filled before any test looks at its rows.
    Form->TimerReadTimer();
  }
  // Fails a test that queued a dialog answer which no message used up.
  void TearDown() override { EXPECT_TRUE(Dialogs.AllAnswersUsed()); }

  // Looks for the row whose column 1 shows the extension; a missing row gives -1 and a test
  // failure.
  int Row(const char* extension) {
    QAbstractItemModel* model = Form->LVKeys()->model();
    for (int row = 0; row < model->rowCount(); ++row)
      if (model->index(row, 1).data().toString() == QLatin1String(extension)) return row;
    ADD_FAILURE() << "no row " << extension;
    return -1;
  }
  // The image column's picture: 0 none, 1 registered, 2 default.
  int Image(const char* extension) {
    // Compares the icon's cacheKey with entries 1 and 2 of ImageList1; -1 means an icon that
    // matches neither.
    const QVariant icon = Form->LVKeys()->model()->index(Row(extension), 0).data(Qt::DecorationRole);
    if (!icon.isValid()) return 0;
    const qint64 key = icon.value<QIcon>().cacheKey();
    for (int i = 1; i <= 2; ++i)
      if (TFrmExt::ImageList1()[std::size_t(i)].cacheKey() == key) return i;
    return -1;
  }
  // Right-click on the row, then the item; the checks the menu showed.
  std::pair<bool, bool> Choose(const char* extension, const char* item) {
    // Selecting a row through the current index is what the menu needs to open; with no row
    // selected PopupMenu1Popup returns false, as the layout test checks.
    Form->LVKeys()->setCurrentIndex(Form->LVKeys()->model()->index(Row(extension), 1));
    EXPECT_TRUE(Form->PopupMenu1Popup());
    auto* registered = Form->PopupMenu1()->findChild<QAction*>("Registriert1");
    auto* standard = Form->PopupMenu1()->findChild<QAction*>("Standard1");
    // The checks are read before the trigger, because triggering a checkable action flips its
    // check.
    std::pair<bool, bool> shown{registered ? registered->isChecked() : false,
                                standard ? standard->isChecked() : false};
    // Any item name other than "Registriert1" picks the standard action.
    QAction* chosen = std::string(item) == "Registriert1" ? registered : standard;
    if (chosen) chosen->trigger();  // a click toggles the check first, as in a real menu
    return shown;
  }
};

TEST_F(TFrmExtTest, TheFormIsLaidOutAsDesigned) {
  EXPECT_EQ(Form->objectName(), "FrmExt");
  EXPECT_EQ(Form->windowTitle(), "Dateierweiterungen");
  EXPECT_EQ(Form->size(), QSize(364, 352));
  QTreeView* list = Form->LVKeys();
  EXPECT_EQ(list->model()->headerData(1, Qt::Horizontal).toString(), "Erweiterung(en)");
  EXPECT_EQ(list->model()->headerData(2, Qt::Horizontal).toString(), "Name");
  EXPECT_EQ(list->columnWidth(0), 25);
  EXPECT_EQ(list->columnWidth(1), 100);
  EXPECT_EQ(list->columnWidth(2), 200);
  EXPECT_EQ(Form->findChild<QLabel*>("Label3")->text(), "Registriert");
  EXPECT_EQ(Form->findChild<QLabel*>("Label4")->text(), "Als Standard");
  // No row selected: the menu does not open.
  EXPECT_FALSE(Form->PopupMenu1Popup());
}

TEST_F(TFrmExtTest, RegisteredThenStandardThenRegisteredAgainOnTxt) {
  EXPECT_EQ(Image(".txt"), 0);
  // On an unregistered row the menu shows no checks, and choosing Registriert writes a single
  // Added Associations line.
  EXPECT_EQ(Choose(".txt", "Registriert1"), std::make_pair(false, false));
  EXPECT_EQ(Image(".txt"), 1);
  EXPECT_EQ(Desk.Read(Desk.MimeApps()), "[Added Associations]\ntext/plain=velmora.desktop;\n");
  // Choosing Standard while only the registered check shows makes the program the default.
  EXPECT_EQ(Choose(".txt", "Standard1"), std::make_pair(true, false));
  EXPECT_EQ(Image(".txt"), 2);
  EXPECT_TRUE(Shell.DefaultTextEditor());
  // Choosing Registriert while both checks show unchecks registration, and the default goes with
  // it: the list and the entry are removed altogether.
  EXPECT_EQ(Choose(".txt", "Registriert1"), std::make_pair(true, true));
  EXPECT_EQ(Image(".txt"), 0);
  EXPECT_FALSE(Desk.Read(Desk.MimeApps()));
  EXPECT_FALSE(Desk.Read(Desk.Entry()));
}

TEST_F(TFrmExtTest, ExtensionsOfOneTypeChangeTogether) {
  // .htm and .html share one MIME type, so both rows follow a single change.
  Choose(".htm", "Standard1");
  EXPECT_EQ(Image(".htm"), 2);
  EXPECT_EQ(Image(".html"), 2);
  // Choosing Standard on a row that is already the default removes only the default; the
  // registration stays, so the image is 1.
  EXPECT_EQ(Choose(".html", "Standard1"), std::make_pair(true, true));
  EXPECT_EQ(Image(".htm"), 1);
}

TEST_F(TFrmExtTest, AFailureIsShownAndTheRowKeepsItsState) {
  // An entry this program did not write makes registration fail; the error is shown in a dialog
  // that the queued OK answers.
  Desk.Write(Desk.Entry(), "[Desktop Entry]\nType=Application\nName=X\nExec=x\n");
  Dialogs.QueueMessage(TModalResult::mrOk);
  Choose(".txt", "Registriert1");
  ASSERT_EQ(Dialogs.Prompts().size(), 1u);
  EXPECT_EQ(Dialogs.Prompts()[0].Text,
            "Die Datei „" + Desk.Entry() + "“ stammt nicht von Velmora und bleibt unverändert.");
  EXPECT_EQ(Dialogs.Prompts()[0].Type, TMsgDlgType::mtError);
  // After the failure the row keeps no image and no list file is created.
  EXPECT_EQ(Image(".txt"), 0);
  EXPECT_FALSE(Desk.Read(Desk.MimeApps()));
}

}  // namespace
}  // namespace velmora::test
