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
#include "app/ProgramIdentity.h"
#include "platform/Files.h"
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

// The name the program was called by, for its messages.
std::string CalledAs(const std::vector<std::string>& args) {
  const std::string path = args.empty() || args[0].empty() ? std::string("velmora") : args[0];
  return path.substr(path.rfind('/') + 1);
}

bool ExistsOnDisk(const std::string& name) { return FileExists(name) || DirectoryExists(name); }

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> given(argv, argv + argc);
  const std::string program = CalledAs(given);
  // Help and the version need no display: they are answered before the
  // toolkit starts.
  const TStartArguments asked = ParseStartArguments(given, ExistsOnDisk);
  if (asked.Request == TStartRequest::ShowHelp) {
    std::fputs(UsageText(program).c_str(), stdout);
    return 0;
  }
  if (asked.Request == TStartRequest::ShowVersion) {
    std::fputs(VersionLines(ProgramProductName(), ProgramVersion(), ProgramLegalCopyright()).c_str(),
               stdout);
    return 0;
  }

  // Qt takes its own options (-platform, -style ...) out of the arguments,
  // but only in front of "--": behind it every argument is a file name.
  int qtArgc = argc;
  for (int i = 1; i < argc; ++i)
    if (given[std::size_t(i)] == "--") {
      qtArgc = i;
      break;
    }
  const int ownFrom = qtArgc;
  QApplication app(qtArgc, argv);
  std::vector<std::string> arguments(argv, argv + qtArgc);
  arguments.insert(arguments.end(), given.begin() + ownFrom, given.end());
  if (arguments.empty()) arguments.push_back(program);
  const TStartArguments start = ParseStartArguments(arguments, ExistsOnDisk);
  if (start.Request == TStartRequest::BadOption) {
    std::fputs(BadOptionMessage(program, start.Option).c_str(), stderr);
    return 2;
  }

  SetProgramIdentity();
  if (!InstallQtGermanTranslations(app))
    std::fprintf(stderr, "Velmora: Qts deutsche Übersetzungen fehlen in %s; Qt-Dialoge bleiben englisch.\n",
                 QtTranslationsFolder().toLocal8Bit().constData());

  std::string error;
  switch (InstanceManager().Guard(SettingsFolder(),
                                  PackHandOver(QDir::currentPath().toStdString(), arguments[0], start),
                                  &error)) {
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

  QApplication::setWindowIcon(ProgramIcon());
  InstallQtClipboard();
  // Pure-ASCII files on the command line open before the settings are read.
  SetDefaultEncoding(LocaleEncoding());
  // Installed last, so its key names win over Qt's own.
  TKeyNameTranslator keyNames;
  QApplication::installTranslator(&keyNames);

  TQtDialogService dialogs;
  TFrmMain window(dialogs, StartArgumentsList(arguments[0], start));
  dialogs.SetParent(&window);
  window.show();
  const int code = QApplication::exec();
  InstanceManager().Shutdown();
  return code;
}
