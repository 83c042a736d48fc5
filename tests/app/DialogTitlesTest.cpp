// Every dialog the program opens carries exactly its own title, and the
// window system is given nothing to add to it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <functional>
#include <memory>
#include <set>

#include "app/MainF.h"
#include "app/ProgramIdentity.h"
#include "platform/qt/QtDialogService.h"
#include "support/TempDir.h"

namespace velmora::test {
namespace {

// The window system adds a display name of the program's own to every title
// that does not end with it; without one, titles are shown as they are.
TEST(ProgramIdentity, GivesNoDisplayNameForTitles) {
  const QString name = QCoreApplication::applicationName();
  const QString version = QCoreApplication::applicationVersion();
  SetProgramIdentity();
  EXPECT_EQ(QCoreApplication::applicationName(), "Velmora");
  // A display name of its own would not follow the application name.
  QCoreApplication::setApplicationName(QStringLiteral("Probe"));
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Probe");
  QCoreApplication::setApplicationName(name);
  QCoreApplication::setApplicationVersion(version);
}

struct TTitleCase {
  const char* Name;
  std::function<void(TFrmMain&)> Open;
  std::vector<QString> Titles;
};

void PrintTo(const TTitleCase& c, std::ostream* out) { *out << c.Name; }

class TDialogTitlesTest : public testing::TestWithParam<TTitleCase> {
 protected:
  void SetUp() override { qputenv("VELMORA_HOME", QByteArray::fromStdString(Home.Path())); }

  // Runs the command and closes each window it opens; their titles in order.
  std::vector<QString> TitlesOpenedBy(const std::function<void()>& command) {
    std::vector<QString> titles;
    std::set<QWidget*> before;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->isVisible()) before.insert(widget);
    QTimer watcher;
    watcher.setInterval(10);
    QObject::connect(&watcher, &QTimer::timeout, [&titles] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        titles.push_back(dialog->windowTitle());
        dialog->reject();
      }
    });
    watcher.start();
    command();
    watcher.stop();
    // Windows that stay open beside the main window.
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->isVisible() && !before.count(widget) && !qobject_cast<QMenu*>(widget)) {
        titles.push_back(widget->windowTitle());
        widget->close();
      }
    return titles;
  }

  TTempDir Home;
  TTempDir Dir;
  TQtDialogService Dialogs;
};

TEST_P(TDialogTitlesTest, IsTheProgramsOwn) {
  TFrmMain form(Dialogs, {"velmora", Dir.Write("a.txt", "Hallo Welt\n")});
  Dialogs.SetParent(&form);
  form.show();
  EXPECT_EQ(TitlesOpenedBy([&] { GetParam().Open(form); }), GetParam().Titles);
  Dialogs.SetParent(nullptr);
}

// Runs an action as a menu click does.
std::function<void(TFrmMain&)> Run(const char* name) {
  return [name](TFrmMain& form) {
    form.UpdateActions();
    QAction* action = form.Action(name);
    ASSERT_TRUE(action && action->isEnabled()) << name;
    action->trigger();
  };
}

std::function<void(TFrmMain&)> Click(const char* item) {
  return [item](TFrmMain& form) {
    form.UpdateActions();
    QAction* action = form.MainMenu()->findChild<QAction*>(QString::fromLatin1(item));
    ASSERT_TRUE(action && action->isEnabled()) << item;
    action->trigger();
  };
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, TDialogTitlesTest,
    testing::Values(
        TTitleCase{"Open", Run("AcOpen"), {"Öffnen"}},
        TTitleCase{"SaveAs", Run("AcSaveTo"), {"Speichern unter"}},
        // "Umbenennen.." asks for the new name in the save dialog.
        TTitleCase{"Rename", Run("AcRename"), {"Speichern unter"}},
        TTitleCase{"Delete", Run("AcDelete"), {"Velmora"}},
        TTitleCase{"Export", Click("MenuExportHTML"), {"Exportieren"}},
        TTitleCase{"Find", Run("AcFind"), {"Suchen"}},
        // One form serves both; it is titled "Suchen" for replacing too.
        TTitleCase{"Replace", Run("AcReplace"), {"Suchen"}},
        TTitleCase{"Goto", Run("AcGoto"), {"Gehe zu.."}},
        TTitleCase{"DateTime", Run("AcInsertDateTime"), {"Datum/Uhrzeit einfügen"}},
        TTitleCase{"Encrypt", Run("AcTextEncrypt"), {"Text verschlüsseln"}},
        TTitleCase{"Decrypt", Run("AcTextDecrypt"), {"Text entschlüsseln"}},
        TTitleCase{"Font", Run("AcFont"), {"Schriftart"}},
        TTitleCase{"PrinterSetup", Run("AcPrinterSetup"), {"Drucker einrichten"}},
        TTitleCase{"Print", Run("AcPrint"), {"Drucken"}},
        TTitleCase{"PageSetup",
                   [](TFrmMain& form) {
                     Run("AcPrintPreview")(form);
                     Run("AcPageSetup")(form);
                   },
                   {"Seite einrichten"}},
        TTitleCase{"TextStats", Run("AcShowTextStats"), {"Textstatistik"}},
        TTitleCase{"ColorConverter", Run("AcColorValueConvert"), {"Farbwertkonvertierung"}},
        TTitleCase{"Settings", Run("AcSettings"), {"Einstellungen"}},
        TTitleCase{"ToolsManage", Run("AcToolsManage"), {"Einstellungen"}},
        TTitleCase{"FavouriteAdd", Run("AcFavAddCurrent"), {"Favorit bearbeiten"}},
        TTitleCase{"Extensions", Click("MenuRegisterExtensions"), {"Dateierweiterungen"}},
        TTitleCase{"Info", Run("AcInfo"), {"Infos"}},
        TTitleCase{"Feedback", Run("AcSendFeedback"), {"Feedback senden.."}}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace velmora::test
