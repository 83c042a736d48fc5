// The program in the desktop: "Senden an", the default text editor, the
// browser's source editor, and the dialog of file extensions.
#include <QAction>

#include "app/MainF.h"
#include "desktop/ShellIntegration.h"
#include "desktop/qt/FrmExt.h"
#include "platform/ProgramVersion.h"
#include "platform/qt/QtMimeDatabase.h"
#include "settings/VRegistryPlacement.h"

namespace velmora {

// Creates the MIME database on first use and builds the shell integration from it, so the database
// must exist first; later calls return the same object.
TShellIntegration& TFrmMain::ShellIntegration() {
  if (!ShellIntegration_) {
    MimeDatabase_ = std::make_unique<TQtMimeDatabase>();
    ShellIntegration_ = std::make_unique<TShellIntegration>(*MimeDatabase_, ProgramFilePath());
  }
  return *ShellIntegration_;
}

std::map<std::string, std::function<void()>> TFrmMain::DesktopHandlers() {
  return {
      {"AcSendToEnabled", [this] { AcSendToEnabledExecute(); }},
      {"AcReplaceNotepad", [this] { AcReplaceNotepadExecute(); }},
      {"AcIEEditor", [this] { AcIEEditorExecute(); }},
  };
}

// Sets the three check marks from what the shell integration reports now, so they follow changes
// made outside the program too.
void TFrmMain::DesktopUpdate() {
  TShellIntegration& shell = ShellIntegration();
  Action("AcSendToEnabled")->setChecked(shell.SendToEnabled());
  Action("AcReplaceNotepad")->setChecked(shell.DefaultTextEditor());
  Action("AcIEEditor")->setChecked(shell.SourceViewer());
}

// Each of these toggles reads the current state and writes its opposite; the check mark follows on
// the next DesktopUpdate.
void TFrmMain::AcSendToEnabledExecute() {
  TShellIntegration& shell = ShellIntegration();
  shell.SetSendToEnabled(!shell.SendToEnabled());
}

void TFrmMain::AcReplaceNotepadExecute() {
  TShellIntegration& shell = ShellIntegration();
  shell.SetDefaultTextEditor(!shell.DefaultTextEditor());
}

void TFrmMain::AcIEEditorExecute() {
  TShellIntegration& shell = ShellIntegration();
  // Turning the source viewer off hands back the editor remembered when it was turned on.
  if (shell.SourceViewer()) {
    shell.SetSourceViewer(false, OldIESourceEditor);
    return;
  }
  // Kept at once: the way back must survive a crash before the window closes.
  OldIESourceEditor = shell.SourceEditorToRemember();
  RegistryPlacement_->WriteString("OldIESourceEditor", OldIESourceEditor);
  shell.SetSourceViewer(true, OldIESourceEditor);
}

// Wires the settings page to the shell integration through callbacks; each call goes through
// ShellIntegration(), so the page never holds it directly.
void TFrmMain::ConnectSettingsExtensions() {
  SettingsExtensionStates = [this] {
    std::vector<TExtensionMark> marks;
    for (const std::string& extension : kSettingsExtensions) {
      const TExtensionInfo info = ShellIntegration().ExtensionInfo(extension);
      // Per extension: whether a MIME type is known, whether it is registered at all (any state
      // but esNone), and whether this program is its default.
      marks.push_back({extension, !info.MimeType.empty(), info.State != TExtensionState::esNone,
                       info.State == TExtensionState::esDefault});
    }
    return marks;
  };
  SettingsRegisterExtension = [this](const std::string& extension, bool doRegister, bool makeDefault) {
    ShellIntegration().RegisterExtension(extension, doRegister, makeDefault);
  };
  SettingsMoreExtensions = [this] { Erweiterungenregistrieren1Click(); };
}

// The host's callbacks capture the shell integration by reference; this works because the dialog
// runs modally and is destroyed before this method returns.
void TFrmMain::Erweiterungenregistrieren1Click() {
  TShellIntegration& shell = ShellIntegration();
  TFrmExt::THost host;
  host.Extensions = [&shell] { return shell.Extensions(); };
  host.Info = [&shell](const std::string& extension) { return shell.ExtensionInfo(extension); };
  host.RegisterExtension = [&shell](const std::string& extension, bool doRegister, bool makeDefault) {
    shell.RegisterExtension(extension, doRegister, makeDefault);
  };
  host.Dialogs = &Dialogs_;
  TFrmExt form(std::move(host), this);
  RunModal(form);
}

}  // namespace velmora
