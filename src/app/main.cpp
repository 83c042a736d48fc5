// Program entry: the single-instance guard runs before any window exists;
// then the main window runs until it closes.
#include <QApplication>
#include <QDir>
#include <QTranslator>
#include <cstdio>

#include "app/CommandLine.h"
#include "app/InstanceManager.h"
#include "app/MainF.h"
#include "app/ProgramIcon.h"
#include "platform/ProgramVersion.h"
#include "platform/UserFolders.h"
#include "platform/qt/QtClipboard.h"
#include "platform/qt/QtDialogService.h"
#include "platform/qt/QtTranslations.h"

using namespace velmora;

namespace {

// Menus show keys with their German names.
class TKeyNameTranslator : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* sourceText, const char* = nullptr,
                    int = -1) const override {
    if (qstrcmp(context, "QShortcut") != 0) return {};
    if (qstrcmp(sourceText, "Ctrl") == 0) return QStringLiteral("Strg");
    if (qstrcmp(sourceText, "Shift") == 0) return QStringLiteral("Umschalt");
    return {};
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromStdString(ProgramProductName()));
  QApplication::setApplicationDisplayName(QString::fromStdString(ProgramProductName()));
  QApplication::setApplicationVersion(QString::fromStdString(ProgramVersion()));
  if (!InstallQtGermanTranslations(app))
    std::fprintf(stderr, "Velmora: Qts deutsche Übersetzungen fehlen in %s; Qt-Dialoge bleiben englisch.\n",
                 QtTranslationsFolder().toLocal8Bit().constData());

  // Qt has taken its own options out of argv by now.
  const std::vector<std::string> arguments(argv, argv + argc);
  std::string error;
  switch (InstanceManager().Guard(SettingsFolder(), BuildCommandLine(arguments),
                                  QDir::currentPath().toStdString(), &error)) {
    case TInstanceManager::TGuardResult::HandedOver:
      return 0;
    case TInstanceManager::TGuardResult::Failed: {
      std::fprintf(stderr, "Velmora: %s\n", error.c_str());
      const QString platform = QGuiApplication::platformName();
      if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        TQtDialogService().MessageDlg(error, TMsgDlgType::mtError, mbOK);
      return 1;
    }
    case TInstanceManager::TGuardResult::Run:
      break;
  }

  // The desktop matches the window to velmora.desktop by this name (Wayland)
  // or by the window class (X11), and shows the same icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("velmora"));
  QApplication::setWindowIcon(ProgramIcon());
  InstallQtClipboard();
  // Pure-ASCII files on the command line open before the settings are read.
  SetDefaultEncoding(LocaleEncoding());
  // Installed last, so its key names win over Qt's own.
  TKeyNameTranslator keyNames;
  QApplication::installTranslator(&keyNames);

  TQtDialogService dialogs;
  TFrmMain window(dialogs, arguments);
  dialogs.SetParent(&window);
  window.show();
  const int code = QApplication::exec();
  InstanceManager().Shutdown();
  return code;
}
