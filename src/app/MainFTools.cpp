// External tools: the twelve tool commands, the standard tool, opening the
// active file with the desktop's associated program, and their captions.
#include <QAction>
#include <filesystem>

#include "app/ExternalTools.h"
#include "app/MainF.h"
#include "platform/Files.h"
#include "platform/Shell.h"
#include "settings/TextRecordLists.h"
#include "workspace/VMultiEdit.h"

namespace velmora {

namespace {

// Shown whenever a tool or the shell needs the file name of a document that has none.
const char* const kNoFileName = "Das Dokument hat noch keinen Dateinamen. Bitte speichern Sie es zuerst.";

// If the path cannot be resolved, the name is returned as given.
std::string AbsoluteName(const std::string& fileName) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(fileName, ec);
  return ec ? fileName : absolute.string();
}

// Index 0 gives "AcOpenWithTool1", up to index kToolCount - 1.
std::string ToolActionName(int index) { return "AcOpenWithTool" + std::to_string(index + 1); }

}  // namespace

// An injected shell is used if present; otherwise the system shell.
TShell& TFrmMain::Shell() const { return Shell_ ? *Shell_ : SystemShell(); }

std::map<std::string, std::function<void()>> TFrmMain::ExternalToolHandlers() {
  std::map<std::string, std::function<void()>> handlers;
  for (int i = 0; i < kToolCount; ++i) handlers[ToolActionName(i)] = [this, i] { RunTool(i); };
  handlers["AcOpenWithStdTool"] = [this] { RunTool(StandardTool); };
  handlers["AcOpenWithShellTool"] = [this] { AcOpenWithShellToolExecute(); };
  return handlers;
}

void TFrmMain::ExternalToolsUpdate() {
  for (int i = 0; i < kToolCount; ++i)
    Action(ToolActionName(i))
        ->setText(QString::fromStdString(ToolCaption(i, ParseToolRecord(ListItemOrEmpty(ToolList, i)))));
  Action("AcOpenWithStdTool")->setText(QString::fromStdString(StandardToolCaption(StandardTool)));
}

// The three values are overwritten only when the form is confirmed; false leaves them untouched.
bool TFrmMain::EditTool(std::string& displayName, std::string& program, std::string& parameters) {
  if (!EditToolForm) EditToolForm = QtEditToolRunner(this, Dialogs_);
  TEditToolState state{displayName, program, parameters};
  if (!EditToolForm(state)) return false;
  displayName = state.DisplayName;
  program = state.Program;
  parameters = state.Parameters;
  return true;
}

void TFrmMain::RunTool(int index) {
  TVMultiEditTab* tab = ActiveTab();
  if (!tab || index < 0 || index >= kToolCount) return;
  TToolRecord tool = ParseToolRecord(ListItemOrEmpty(ToolList, index));
  // An unset tool offers setup. If the form is cancelled, the re-read below still finds no program
  // and the run stops there.
  if (ToolProgram(tool).empty()) {
    if (Dialogs_.MessageDlg(ToolSetupQuestion(index), TMsgDlgType::mtConfirmation, mbYes | mbNo) !=
        TModalResult::mrYes)
      return;
    TToolRecord edited{"\"\"", "\"%1\"", ""};
    if (EditTool(edited.DisplayName, edited.Program, edited.Parameters))
      SetListItem(ToolList, index, MakeToolRecord(edited));
  }
  // If the save leaves the tab modified, the tool does not run.
  if (AutoSaveBeforeRunTool && tab->Modified()) {
    AcSaveExecute();
    // A name dialog cancelled or a save refused: the tool would see old text.
    if (tab->Modified()) return;
  }
  // Read again, since setup may just have written this record.
  tool = ParseToolRecord(ListItemOrEmpty(ToolList, index));
  const std::string program = ToolProgram(tool);
  if (program.empty()) return;
  std::string fileName = tab->FileName();
  // An unnamed document only blocks the run when the parameters refer to the file name.
  if (fileName.empty() && UsesFileName(tool.Parameters)) {
    Dialogs_.MessageDlg(kNoFileName, TMsgDlgType::mtError, mbOK);
    return;
  }
  std::string folder;
  // The tool starts in the file's own folder; an unnamed document passes an empty folder.
  if (!fileName.empty()) {
    fileName = AbsoluteName(fileName);
    folder = std::filesystem::path(fileName).parent_path().string();
  }
  const TStartResult started = Shell().StartProgram(program, BuildToolArguments(tool.Parameters, fileName), folder);
  ReportStart(program, started.ErrorCode);
}

void TFrmMain::AcOpenWithShellToolExecute() {
  TVMultiEditTab* tab = ActiveTab();
  if (!tab) return;
  const std::string fileName = tab->FileName();
  if (fileName.empty()) {
    Dialogs_.MessageDlg(kNoFileName, TMsgDlgType::mtError, mbOK);
    return;
  }
  // Directories are accepted as well as files, because both can be opened by the desktop.
  if (!FileExists(fileName) && !DirectoryExists(fileName)) {
    Dialogs_.MessageDlg("Die Datei „" + fileName + "“ existiert nicht.", TMsgDlgType::mtError, mbOK);
    return;
  }
  // The name given to the error message is fixed, since the shell call names no program.
  ReportStart("xdg-open", Shell().ShellOpen(AbsoluteName(fileName)).ErrorCode);
}

bool TFrmMain::ReportStart(const std::string& program, int errorCode) {
  // Zero means started; any other code shows its description and returns false.
  if (errorCode == 0) return true;
  Dialogs_.MessageDlg("Das Programm „" + program + "“ kann nicht gestartet werden: " + DescribeOsError(errorCode),
                      TMsgDlgType::mtError, mbOK);
  return false;
}

}  // namespace velmora
