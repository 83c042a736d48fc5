// File commands on the active document: new, open, reload, close, save,
// save as, rename, delete, exit; and the font of every editor.
#include <QStackedWidget>

#include "app/MainF.h"
#include "editor/CodeEditor.h"
#include "platform/Files.h"
#include "workspace/VMultiEdit.h"

namespace velmora {


void TFrmMain::AcNewExecute() {
  MultiEdit_->NewDocument();
  UpdateMainCaption();
  MemoStatusChange();
}

void TFrmMain::AcOpenExecute() {
  TFileDialogOptions options = OpenDialog;
  options.MultiSelect = MultiEdit_->AllowMultiEdit();
  auto chosen = Dialogs_.OpenDialog(options);
  if (!chosen) return;
  for (const std::string& name : chosen->FileNames) OpenDocument(name);
}

void TFrmMain::AcReloadExecute() {
  TVMultiEditTab* tab = ActiveTab();
  if (!tab) return;
  // Reloading replaces the text and its undo history: edits would be gone
  // for good, so they only go after a question.
  const bool reloads = !tab->FileName().empty() && FileExists(tab->FileName());
  if (reloads && tab->Modified() &&
      Dialogs_.MessageDlg("Die Änderungen an „" + tab->FileName() +
                              "“ gehen beim Neuladen verloren. Trotzdem neu laden?",
                          TMsgDlgType::mtConfirmation, mbYes | mbNo) != TModalResult::mrYes)
    return;
  MultiEdit_->ReloadActive();
  // The text is the file's again.
  if (reloads) tab->SetModified(false);
  MemoStatusChange();
}

void TFrmMain::AcCloseExecute() {
  MultiEdit_->CloseActive();
  UpdateMainCaption();
  MemoStatusChange();
}

void TFrmMain::AcCloseAllExecute() {
  MultiEdit_->CloseAll();
  UpdateMainCaption();
  MemoStatusChange();
}

void TFrmMain::AcSaveExecute() {
  TVMultiEditTab* tab = ActiveTab();
  if (!tab) return;
  tab->Save();
  ChooseHighlighterForActiveTab();
  UpdateMainCaption();
  MemoStatusChange();
}

void TFrmMain::AcSaveToExecute() {
  TVMultiEditTab* tab = ActiveTab();
  if (!tab) return;
  TFileDialogOptions options = DLGSave;
  options.FileName = tab->FileName();
  auto chosen = Dialogs_.SaveDialog(options);
  if (!chosen || chosen->FileNames.empty()) return;
  tab->SaveToFile(chosen->FileNames.front());
  ChooseHighlighterForActiveTab();
  UpdateMainCaption();
  MemoStatusChange();
}

void TFrmMain::AcSaveAllExecute() {
  MultiEdit_->SaveAll();
  // An untitled document may have been given its name.
  UpdateMainCaption();
  MemoStatusChange();
}

void TFrmMain::AcRenameExecute() {
  TVMultiEditTab* tab = ActiveTab();
  if (!tab || !FileExists(tab->FileName())) return;
  const std::string source = tab->FileName();
  TFileDialogOptions options = DLGSave;
  options.FileName = source;
  auto chosen = Dialogs_.SaveDialog(options);
  if (!chosen || chosen->FileNames.empty()) return;
  const std::string target = chosen->FileNames.front();
  if (target == source) return;
  if (FileExists(target) && IsFileReadOnly(target)) {
    if (Dialogs_.MessageDlg("Die Datei \"" + target +
                                "\" ist schreibgeschützt, möchten Sie sie dennoch umbenennen?",
                            TMsgDlgType::mtConfirmation, mbYes | mbNo) != TModalResult::mrYes)
      return;
    SetFileReadOnly(target, false);
  }
  if (!RenameFile(source, target)) {
    // Across file systems a rename is a copy and a delete.
    if (!CopyFileTo(source, target, false) || !DeleteFile(source)) {
      Dialogs_.MessageDlg("Die Datei konnte nicht umbenannt werden !", TMsgDlgType::mtError, mbOK);
      return;
    }
  }
  // The document keeps its edits, its undo history and its modified state:
  // the edits are still not on disk.
  tab->FileRenamed(target);
  UpdateMainCaption();
  MemoStatusChange();
}

void TFrmMain::AcDeleteExecute() {
  TVMultiEditTab* tab = ActiveTab();
  if (!tab || !FileExists(tab->FileName())) return;
  const std::string name = tab->FileName();
  if (Dialogs_.MessageDlg("Achtung: Die Datei wird von der Festplatte gelöscht und eine neue, leere "
                          "Datei wird geöffnet!\r\nMöchten Sie fortfahren ?",
                          TMsgDlgType::mtConfirmation, mbYes | mbNo) != TModalResult::mrYes)
    return;
  if (IsFileReadOnly(name)) {
    if (Dialogs_.MessageDlg("Die Datei \"" + name +
                                "\" ist schreibgeschützt. Möchten Sie sie trotzdem löschen?",
                            TMsgDlgType::mtConfirmation, mbYes | mbNo) != TModalResult::mrYes)
      return;
    SetFileReadOnly(name, false);
  }
  if (!DeleteFile(name)) {
    Dialogs_.MessageDlg("Die Datei konnte nicht gelöscht werden.", TMsgDlgType::mtError, mbOK);
    return;
  }
  MultiEdit_->CloseActive();
  UpdateMainCaption();
  MemoStatusChange();
}

void TFrmMain::AcExitExecute() {
  Notebook_->setCurrentIndex(0);
  close();
}

void TFrmMain::AcFontExecute() {
  auto font = Dialogs_.FontDialog(MultiEdit_->EditorFont());
  if (!font) return;
  // A size chosen here is the size: the zoom of the moment goes.
  MultiEdit_->SetFontZoom(0);
  MultiEdit_->SetEditorFont(*font, MultiEdit_->EditorFontColor());
}

}  // namespace velmora
