// Find and replace: the four commands, the search over one or all
// documents, and the question before each confirmed replacement.
#include <QAction>
#include <QApplication>
#include <QCursor>

#include "app/MainF.h"
#include "editor/CodeEditor.h"
#include "editor/qt/CodeEditorWidget.h"
#include "find/qt/FrmFindDialog.h"
#include "workspace/VMultiEdit.h"

namespace velmora {

namespace {

std::string Format(std::string text, std::initializer_list<std::string> values) {
  std::size_t at = 0;
  for (const std::string& value : values) {
    at = text.find("%s", at);
    if (at == std::string::npos) break;
    text.replace(at, 2, value);
    at += value.size();
  }
  return text;
}

// Shows a cursor over the whole application for as long as it lives; they
// stack, so a question asked during a busy search gets the usual arrow.
class TOverrideCursor {
 public:
  explicit TOverrideCursor(Qt::CursorShape shape) { QApplication::setOverrideCursor(QCursor(shape)); }
  ~TOverrideCursor() { QApplication::restoreOverrideCursor(); }
  TOverrideCursor(const TOverrideCursor&) = delete;
  TOverrideCursor& operator=(const TOverrideCursor&) = delete;
};

constexpr int kMaxHistory = 20;

}  // namespace

void TFrmMain::ConfigureFindDialog() {
  FindDialog.DialogOptions = doDisableRegularExpression | doHideHelpButton;
  FindDialog.FindOptions = soWholeText;
  FindDialog.ShowForm = QtFindFormRunner(this);
  FindDialog.OnFindReplace = [this](TVFindReplaceDialog& sender, const std::string& findStr,
                                    const std::string& replaceStr, TVFindReplaceOptions options) {
    FindDialogFindReplace(sender, findStr, replaceStr, options);
  };
}

void TFrmMain::AcFindExecute() {
  FindDialog.Kind = TVFindReplaceDialogKind::dkFind;
  RepeatSearch = false;
  StartAllDocumentsAtFirst = true;
  FindDialog.FindOptions &= TVFindReplaceOptions(~(soReplace | soReplaceAll));
  if (FindDialog.Execute()) AddToHistory(FindDialog.FindHistory, FindDialog.FindText, kMaxHistory);
}

void TFrmMain::AcFindNextExecute() {
  RepeatSearch = true;
  StartAllDocumentsAtFirst = false;
  FindDialog.FindOptions &= TVFindReplaceOptions(~(soReplace | soReplaceAll));
  FindDialog.FindNext();
}

void TFrmMain::AcReplaceExecute() {
  RepeatSearch = false;
  FindDialog.Kind = TVFindReplaceDialogKind::dkReplace;
  FindDialog.FindOptions |= soReplace;
  if (FindDialog.Execute()) {
    AddToHistory(FindDialog.FindHistory, FindDialog.FindText, kMaxHistory);
    AddToHistory(FindDialog.ReplaceHistory, FindDialog.ReplaceText, kMaxHistory);
  }
}

void TFrmMain::AcReplaceNextExecute() {
  RepeatSearch = true;
  if (!(FindDialog.FindOptions & soReplace)) {
    Dialogs_.MessageDlg(
        "Sie müssen erst \"Ersetzen\", bevor Sie \"Nächstes ersetzen\" wählen können!",
        TMsgDlgType::mtInformation, mbOK);
    return;
  }
  if (!(FindDialog.FindOptions & soReplaceAll))
    FindDialog.FindOptions &= TVFindReplaceOptions(~(soStartAtBeginning | soReplaceAll));
  FindDialog.ReplaceNext();
}

void TFrmMain::FindDialogFindReplace(TVFindReplaceDialog&, const std::string& findStr,
                                     const std::string& replaceStr, TVFindReplaceOptions options) {
  const TSearchReplaceOptions searchOptions = SearchReplaceOptionsOf(options);
  const bool allDocuments = options & soSearchAllDocuments;
  int found = 0;
  {
    TOverrideCursor busy(Qt::WaitCursor);
    if (allDocuments && StartAllDocumentsAtFirst) {
      if (MultiEdit_->TabCount() > 0) MultiEdit_->SetActiveTab(MultiEdit_->Tab(0));
      StartAllDocumentsAtFirst = false;
    }
    for (;;) {
      for (int i = 0; i < MultiEdit_->TabCount(); ++i) MultiEdit_->Tab(i)->SetNotebookIndex(0);
      TVMultiEditTab* tab = ActiveTab();
      if (tab) {
        // The dialog speaks UTF-8, the document its own encoding.
        const TTextEncoding& encoding = tab->Editor().Lines().Encoding();
        found = tab->Editor().SearchReplace(encoding.FromUtf8(findStr), encoding.FromUtf8(replaceStr),
                                            searchOptions);
      }
      if (found != 0) break;
      // Nothing here: an all-documents search goes on in the next tab,
      // with that tab's own caret and selection.
      const int index = MultiEdit_->currentIndex();
      if (!allDocuments || index < 0 || index >= MultiEdit_->TabCount() - 1) break;
      MultiEdit_->SetActiveTab(MultiEdit_->Tab(index + 1));
    }
  }
  // The search may have moved to another tab.
  UpdateMainCaption();
  MemoStatusChange();
  if (found != 0) return;
  const std::string text = RepeatSearch ? "Es wurde kein weiteres Vorkommen von \"%s\" gefunden!"
                                        : "\"%s\" konnte nicht gefunden werden!";
  Dialogs_.MessageDlg(Format(text, {findStr}), TMsgDlgType::mtInformation, mbOK);
}

void TFrmMain::MemoReplaceText(TCustomCodeEditor&, const std::string& search,
                               const std::string& replace, int, int, TCodeReplaceAction& action) {
  TVMultiEditTab* tab = ActiveTab();
  const TTextEncoding encoding = tab ? tab->Editor().Lines().Encoding() : TTextEncoding();
  TOverrideCursor normal(Qt::ArrowCursor);
  const TModalResult answer = Dialogs_.MessageDlg(
      Format("Möchten Sie dieses Vorkommen von \"%s\" durch \"%s\" ersetzen?",
             {encoding.ToUtf8(search), encoding.ToUtf8(replace)}),
      TMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel | mbAll);
  switch (answer) {
    case TModalResult::mrYes: action = rpReplace; break;
    case TModalResult::mrNo: action = rpSkip; break;
    case TModalResult::mrCancel: action = rpCancel; break;
    case TModalResult::mrAll: action = rpReplaceAll; break;
    default: break;  // closed otherwise: the editor's own choice stands
  }
}

}  // namespace velmora
