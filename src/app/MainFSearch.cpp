// Find and replace: the four commands, the search over one or all
// documents, and the question before each confirmed replacement.
#include <QAction>
#include <QApplication>
#include <QCursor>

#include "app/MainF.h"
#include "editor/CodeEditor.h"
#include "editor/CodeRegexSearch.h"
#include "editor/qt/CodeEditorWidget.h"
#include "find/qt/FrmFindDialog.h"
#include "workspace/VMultiEdit.h"

namespace velmora {

namespace {

// Fills each "%s" in turn with the next value; the search resumes after the inserted text, so a
// "%s" inside a value stays as it is. Surplus values are dropped and unfilled "%s" remain.
// Example: Format("%s und %s", {"a%s", "b"}) gives "a%s und b".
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
  // Copying is deleted so each set is undone by exactly one restore.
  TOverrideCursor(const TOverrideCursor&) = delete;
  TOverrideCursor& operator=(const TOverrideCursor&) = delete;
};

// Limit passed to AddToHistory for both the find and the replace history.
constexpr int kMaxHistory = 20;

}  // namespace

void TFrmMain::ConfigureFindDialog() {
  FindDialog.DialogOptions = doHideHelpButton;
  FindDialog.FindOptions = soWholeText;
  FindDialog.ShowForm = QtFindFormRunner(this);
  // Searches the dialog reports through this callback run in FindDialogFindReplace, which may set
  // ReopenFindDialog.
  FindDialog.OnFindReplace = [this](TVFindReplaceDialog& sender, const std::string& findStr,
                                    const std::string& replaceStr, TVFindReplaceOptions options) {
    FindDialogFindReplace(sender, findStr, replaceStr, options);
  };
}

void TFrmMain::ExecuteFindDialog(TVFindReplaceDialogKind kind) {
  FindDialog.Kind = kind;
  // ReopenFindDialog is cleared before each showing; a search error can set it, and then the
  // dialog of the same kind shows again so the pattern can be corrected. A cancelled dialog ends
  // the loop at once.
  do {
    ReopenFindDialog = false;
    if (!FindDialog.Execute()) return;
    AddToHistory(FindDialog.FindHistory, FindDialog.FindText, kMaxHistory);
    if (kind == TVFindReplaceDialogKind::dkReplace)
      AddToHistory(FindDialog.ReplaceHistory, FindDialog.ReplaceText, kMaxHistory);
    // Cleared after each closed dialog, so a not-found in a search from a reopened dialog uses the
    // first-search wording.
    RepeatSearch = false;
  } while (ReopenFindDialog);
}

void TFrmMain::AcFindExecute() {
  RepeatSearch = false;
  // A fresh find over all documents begins at the first tab; the replace flags are cleared so the
  // dialog only finds.
  StartAllDocumentsAtFirst = true;
  FindDialog.FindOptions &= TVFindReplaceOptions(~(soReplace | soReplaceAll));
  ExecuteFindDialog(TVFindReplaceDialogKind::dkFind);
}

void TFrmMain::AcFindNextExecute() {
  // A repeat: a not-found uses the "kein weiteres" wording, and an all-documents search goes on
  // from the current tab instead of the first.
  RepeatSearch = true;
  StartAllDocumentsAtFirst = false;
  FindDialog.FindOptions &= TVFindReplaceOptions(~(soReplace | soReplaceAll));
  ReopenFindDialog = false;
  FindDialog.FindNext();
  // Only a search error that asks for it reopens the dialog; a plain not-found does not.
  if (ReopenFindDialog) ExecuteFindDialog(TVFindReplaceDialogKind::dkFind);
}

void TFrmMain::AcReplaceExecute() {
  RepeatSearch = false;
  // soReplace is what AcReplaceNextExecute checks; AcFindExecute and AcFindNextExecute clear it
  // again.
  FindDialog.FindOptions |= soReplace;
  ExecuteFindDialog(TVFindReplaceDialogKind::dkReplace);
}

void TFrmMain::AcReplaceNextExecute() {
  RepeatSearch = true;
  if (!(FindDialog.FindOptions & soReplace)) {
    Dialogs_.MessageDlg(
        "Sie müssen erst \"Ersetzen\", bevor Sie \"Nächstes ersetzen\" wählen können!",
        TMsgDlgType::mtInformation, mbOK);
    return;
  }
  // Outside a replace-all, soStartAtBeginning is dropped so the repeat does not start over; with
  // soReplaceAll set the options stay as they are.
  if (!(FindDialog.FindOptions & soReplaceAll))
    FindDialog.FindOptions &= TVFindReplaceOptions(~(soStartAtBeginning | soReplaceAll));
  ReopenFindDialog = false;
  FindDialog.ReplaceNext();
  if (ReopenFindDialog) ExecuteFindDialog(TVFindReplaceDialogKind::dkReplace);
}

// Searches one document; returns the count SearchReplace reports, or 0 with error set. reopen
// becomes true only once the encoding check passes, so on that error it keeps the caller's value,
// and a TooComplex error sets it false.
int TFrmMain::SearchDocument(TVMultiEditTab& tab, const std::string& findStr, const std::string& replaceStr,
                             TVFindReplaceOptions options, std::string& error, bool& reopen) {
  // The dialog speaks UTF-8, the document its own encoding.
  TCustomCodeEditor& editor = tab.Editor();
  const TTextEncoding& encoding = editor.Lines().Encoding();
  const bool regex = options & soRegularExpression;
  // Only a regular expression in a non-UTF-8 document is checked; plain search text is converted
  // below as it is.
  if (regex && !encoding.IsUtf8() && encoding.CountUnencodable(findStr) > 0) {
    // A "?" in place of the character would change what the pattern means.
    error = Format("Der reguläre Ausdruck „%s“ enthält Zeichen, die es in der Kodierung %s des "
                   "Dokuments nicht gibt.",
                   {findStr, encoding.DisplayName()});
    return 0;
  }
  reopen = true;
  try {
    // A replacement the document's code page cannot hold may make it UTF-8 first.
    const bool replacing = options & (soReplace | soReplaceAll);
    int found = 0;
    // TakeInput receives the replacement, or an empty text when only finding, before the search
    // runs; the encoding is read again inside because it may have become UTF-8 by then, and both
    // texts are converted with it.
    editor.TakeInput(replacing ? replaceStr : std::string(), [&] {
      const TTextEncoding& now = editor.Lines().Encoding();
      found = editor.SearchReplace(now.FromUtf8(findStr), now.FromUtf8(replaceStr), SearchReplaceOptionsOf(options));
    });
    return found;
  } catch (const ERegexError& e) {
    switch (e.Kind()) {
      case ERegexError::TKind::Invalid:
        error = Format("Der reguläre Ausdruck „%s“ ist ungültig: %s (Zeichen %s).",
                       {findStr, e.Reason(), std::to_string(e.Position())});
        break;
      case ERegexError::TKind::TooComplex:
        error = Format("Der reguläre Ausdruck „%s“ ist für diesen Text zu aufwendig.", {findStr});
        reopen = false;  // nothing wrong with how it is written
        break;
      case ERegexError::TKind::MissingGroup:
        error = Format("Die Ersetzung „%s“ verweist auf die Gruppe %s, die der reguläre Ausdruck "
                       "„%s“ nicht hat.",
                       {replaceStr, std::to_string(e.Group()), findStr});
        break;
    }
    return 0;
  }
}

void TFrmMain::FindDialogFindReplace(TVFindReplaceDialog&, const std::string& findStr,
                                     const std::string& replaceStr, TVFindReplaceOptions options) {
  const bool allDocuments = options & soSearchAllDocuments;
  int found = 0;
  std::string error;
  bool reopen = false;
  {
    // The wait cursor's scope ends before the messages below, so they show with the normal
    // pointer.
    TOverrideCursor busy(Qt::WaitCursor);
    // Jumps to the first tab once per find command; AcFindNextExecute keeps the flag false so
    // repeats go on from the current tab.
    if (allDocuments && StartAllDocumentsAtFirst) {
      if (MultiEdit_->TabCount() > 0) MultiEdit_->SetActiveTab(MultiEdit_->Tab(0));
      StartAllDocumentsAtFirst = false;
    }
    for (;;) {
      for (int i = 0; i < MultiEdit_->TabCount(); ++i) MultiEdit_->Tab(i)->SetNotebookIndex(0);
      TVMultiEditTab* tab = ActiveTab();
      if (tab) found = SearchDocument(*tab, findStr, replaceStr, options, error, reopen);
      if (found != 0 || !error.empty()) break;
      // Nothing here: an all-documents search goes on in the next tab,
      // with that tab's own caret and selection.
      const int index = MultiEdit_->currentIndex();
      // No wrap-around: with three tabs, starting at index 1 and finding nothing in 1 or 2 stops
      // at index 2, since 2 >= 3 - 1, and a not-found is reported.
      if (!allDocuments || index < 0 || index >= MultiEdit_->TabCount() - 1) break;
      MultiEdit_->SetActiveTab(MultiEdit_->Tab(index + 1));
    }
  }
  // The search may have moved to another tab.
  UpdateMainCaption();
  MemoStatusChange();
  if (!error.empty()) {
    Dialogs_.MessageDlg(error, TMsgDlgType::mtError, mbOK);
    // Read by ExecuteFindDialog, AcFindNextExecute and AcReplaceNextExecute to decide whether the
    // dialog comes back.
    ReopenFindDialog = reopen;
    return;
  }
  if (found != 0) return;
  // RepeatSearch picks between the "no further occurrence" and the "not found" wording.
  const std::string text = RepeatSearch ? "Es wurde kein weiteres Vorkommen von \"%s\" gefunden!"
                                        : "\"%s\" konnte nicht gefunden werden!";
  Dialogs_.MessageDlg(Format(text, {findStr}), TMsgDlgType::mtInformation, mbOK);
}

// Asks about each occurrence; search and replace arrive in the document's encoding and are shown
// as UTF-8, with a default TTextEncoding when no tab is active. The arrow cursor stacks over a
// running wait cursor while the question shows.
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
