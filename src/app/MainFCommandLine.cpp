// The command line: file names, or "p" followed by commands; the program's
// own at start-up and those that later starts hand over.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "app/CommandLine.h"
#include "app/InstanceManager.h"
#include "app/MainF.h"
#include "editor/CodeEditor.h"
#include "platform/Files.h"
#include "workspace/VMultiEdit.h"

namespace velmora {

namespace {

std::string LowerAscii(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = char(c + 32);
  return s;
}

std::string Without(const std::string& s, char drop) {
  std::string out;
  for (char c : s)
    if (c != drop) out.push_back(c);
  return out;
}

// Decimal with an optional sign; nothing else, and nothing beyond int.
bool TryStrToInt(const std::string& text, int& value) {
  if (text.empty()) return false;
  std::size_t i = (text[0] == '+' || text[0] == '-') ? 1 : 0;
  if (i == text.size()) return false;
  for (std::size_t j = i; j < text.size(); ++j)
    if (text[j] < '0' || text[j] > '9') return false;
  errno = 0;
  const long long parsed = std::strtoll(text.c_str(), nullptr, 10);
  if (errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX) return false;
  value = int(parsed);
  return true;
}

}  // namespace

std::string TFrmMain::ResolveCommandLineName(const std::string& name) const {
  // A later start's relative names mean its own folder, not this one's.
  if (name.empty() || name.front() == '/') return name;
  const QString base =
      CommandLineFolder.empty() ? QDir::currentPath() : QString::fromStdString(CommandLineFolder);
  return QDir::cleanPath(base + QLatin1Char('/') + QString::fromStdString(name)).toStdString();
}

void TFrmMain::ProcessCommandLine(const std::vector<std::string>& args) {
  const TStartArguments start = ParseStartArguments(args, [this](const std::string& name) {
    const std::string path = ResolveCommandLineName(name);
    return FileExists(path) || DirectoryExists(path);
  });
  if (start.Request == TStartRequest::RunCommands) {
    for (const std::string& command : start.Items) ExecuteCommand(command);
    return;
  }
  // Help, the version and unknown options are answered by the start that
  // was given them, in its terminal; here they open nothing.
  if (start.Request == TStartRequest::OpenFiles && !start.Items.empty()) {
    // Each argument is one name exactly as the shell passed it.
    for (const std::string& name : start.Items) OpenNamedDocument(ResolveCommandLineName(name));
  } else {
    OpenDocument(std::string());
  }
  // A name that could not be opened (a folder, no permission) has been
  // reported; the window still gets a document to type into.
  if (MultiEdit_->TabCount() == 0) OpenDocument(std::string());
}

void TFrmMain::ExecuteCommand(const std::string& rawCommand) {
  if (DeferStartupCommand(rawCommand)) return;
  const std::string command = Without(rawCommand, '"');
  std::string name = command;
  std::string parameter;
  if (const std::size_t colon = command.find(':'); colon != std::string::npos) {
    name = LowerAscii(command.substr(0, colon));
    // Paths here are longer than 255 characters; a cut one would name
    // another file, so the parameter is taken whole.
    parameter = command.substr(colon + 1);
  }
  if (name == "goto") {
    GotoPosition(parameter);
  } else if (name == "open") {
    OpenDocument(ResolveCommandLineName(parameter));
  } else if (name == "print" || name == "printall") {
    // Exactly as the menu would: only when the action is enabled.
    QAction* action = Action(name == "print" ? "AcPrint" : "AcPrintAll");
    UpdateActions();
    if (action->isEnabled()) action->trigger();
  } else if (name == "close") {
    // Ending without asking would throw away unsaved documents: they are
    // asked about first. The settings are not written.
    if (!MultiEdit_->CloseAll()) {
      UpdateMainCaption();
      MemoStatusChange();
      return;
    }
    InstanceManager().OnCommandLineReceived = nullptr;
    EndingByCommand_ = true;
    if (OnTerminate)
      OnTerminate();
    else
      // exit, not quit: quit would send the window a close event first.
      QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
  } else if (name == "clearhistory") {
    ClearRecentFiles();
  } else {
    Dialogs_.MessageDlg("\"" + name + "\" ist kein gültiges Kommando!", TMsgDlgType::mtCustom, mbOK);
  }
}

void TFrmMain::GotoPosition(const std::string& rawParameter) {
  TCodeMemo* editor = ActiveEditor();
  if (!editor) return;
  const std::string parameter = Without(rawParameter, ' ');
  std::string lineText = parameter;
  std::string colText = "1";
  if (const std::size_t comma = parameter.find(','); comma != std::string::npos) {
    lineText = parameter.substr(0, comma);
    colText = parameter.substr(comma + 1, 255);
  }
  int value = 0;
  if (TryStrToInt(lineText, value))
    editor->SetCaretLine(value);
  else
    Dialogs_.MessageDlg("\"" + lineText +
                            "\" ist keine gültige Zeilenangabe! (Zulässig: 1-9999..)\r\n"
                            "Sprungbefehl (Gehe zu) nicht ausführbar!",
                        TMsgDlgType::mtError, mbOK);
  if (TryStrToInt(colText, value))
    editor->SetCaretCol(editor->CharColToTextCol(editor->CaretLine(), value));  // characters, as the status bar counts
  else
    Dialogs_.MessageDlg("\"" + colText +
                            "\" ist keine gültige Spaltenangabe! (Zulässig: 1-9999..)\r\n"
                            "Sprungbefehl (Gehe zu) nicht ausführbar!",
                        TMsgDlgType::mtError, mbOK);
}

void TFrmMain::CommandLineReceived() {
  TInstanceManager& manager = InstanceManager();
  if (!manager.SingleInstance) return;
  // The later start gets its answer now and ends; it must not wait for a
  // question of this window, nor for one its own files may raise.
  PendingCommandLines_.push_back({manager.ReceivedCommandLine, manager.ReceivedWorkingDir});
  QMetaObject::invokeMethod(this, [this] { ProcessPendingCommandLines(); }, Qt::QueuedConnection);
}

void TFrmMain::ProcessPendingCommandLines() {
  if (PendingCommandLines_.empty() || ProcessingCommandLines_) return;
  // Files opened under a modal dialog or into a load under way would change
  // what the user is answering about: they wait until it is over.
  if (!Created_ || QApplication::activeModalWidget() || MultiEdit_->Loading()) {
    if (!CommandLineTimer_) {
      CommandLineTimer_ = new QTimer(this);
      CommandLineTimer_->setSingleShot(true);
      CommandLineTimer_->setInterval(100);
      connect(CommandLineTimer_, &QTimer::timeout, this, [this] { ProcessPendingCommandLines(); });
    }
    CommandLineTimer_->start();
    return;
  }
  ProcessingCommandLines_ = true;
  // Tabs opened or closed behind the preview would leave it showing, and
  // printing, a document other than the active one.
  ClosePrintPreview();
  // Back from the task bar as it was before: a maximised window stays so.
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  raise();
  activateWindow();
  // A "close" among them ends the window: what comes after it is not opened.
  while (!PendingCommandLines_.empty() && InstanceManager().OnCommandLineReceived) {
    const TPendingCommandLine pending = PendingCommandLines_.front();
    PendingCommandLines_.pop_front();
    if (pending.Arguments.empty()) continue;
    CommandLineFolder = pending.Folder;
    RunCommand([this, &pending] { ProcessCommandLine(pending.Arguments); });
    CommandLineFolder.clear();
  }
  PendingCommandLines_.clear();
  ProcessingCommandLines_ = false;
}

void TFrmMain::RunCommand(const std::function<void()>& command) {
  try {
    command();
  } catch (const std::exception& e) {
    Dialogs_.MessageDlg(e.what(), TMsgDlgType::mtError, mbOK);
  }
}

}  // namespace velmora
