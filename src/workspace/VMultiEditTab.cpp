/*
 * Implements one document tab: a stacked widget whose first page holds the code editor and whose
 * other two pages are empty, plus the file name, the file's last known time and size, and the
 * flows that load, save, reload and close it. Each load and save records that disk state;
 * SaveToFile compares against it before overwriting, then registers the tab with the owner's file
 * watcher and raises the owner's text-reset handler. Saving, modification, line breaking and the
 * clipboard and undo commands act only while the editor page (index 0) shows, because Lines() is
 * null otherwise. Editor settings come from the owning TVMultiEdit through ApplySettings, and the
 * owner's Loading_ counter and watcher are touched directly.
 */
#include "workspace/VMultiEditTab.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/CodeEditText.h"
#include "editor/CodeEditor.h"
#include "editor/qt/CodeEditorWidget.h"
#include "platform/Files.h"
#include "platform/FontCharset.h"
#include "workspace/LineBreaker.h"
#include "workspace/VMultiEdit.h"

namespace velmora {

namespace {
// Used as the caption of a document without a file or title, as the name in the close prompt, and
// as the name suggested by the save dialog.
const char* const kUntitled = "Unbenannt";

// True when text, split at CR LF, CR and LF, gives exactly the lines.
bool HoldsLines(const TCodeStringList& lines, std::string_view text) {
  // Walks the text line by line. Example: lines ["ab","c"] and text "ab\r\nc" match "ab", skip the
  // two-byte CR LF to pos 4, match "c" and end at 5, the text's size, so true; "ab\nc\n" ends at 4
  // of 5 and gives false. With no lines, only an empty text matches.
  std::size_t pos = 0;
  for (int i = 0, n = lines.Count(); i < n; ++i) {
    const std::string_view line = lines.LineView(i);
    if (text.substr(pos, line.size()) != line) return false;
    pos += line.size();
    if (i == n - 1) break;
    if (pos >= text.size() || (text[pos] != '\r' && text[pos] != '\n')) return false;
    // A CR directly followed by LF counts as one break; a lone CR or LF counts as one byte.
    pos += text.compare(pos, 2, "\r\n") == 0 ? 2 : 1;
  }
  return pos == text.size();
}
}  // namespace

// Page 0 must stay the editor: Modified, SetModified, Lines and TabPage all treat index 0 as the
// text editor.
TVMultiEditTab::TVMultiEditTab(TVMultiEdit& owner) : QWidget(&owner), Owner_(owner) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Notebook_ = new QStackedWidget(this);
  layout->addWidget(Notebook_);
  EditorWidget_ = new TCodeEditorWidget(Notebook_);
  EditorWidget_->setObjectName(QStringLiteral("Editor"));
  Notebook_->addWidget(EditorWidget_);
  // The hex and table views have no content of their own yet.
  for (const char* name : {"Hex", "Table"}) {
    auto* page = new QWidget(Notebook_);
    page->setObjectName(QString::fromLatin1(name));
    Notebook_->addWidget(page);
  }
  TCodeGutter& gutter = Editor().Gutter();
  gutter.SetShowLineNumbers(true);
  gutter.SetDigitCount(5);
  gutter.SetAutoSize(true);
  gutter.SetLeftOffset(0);
  gutter.SetRightOffset(5);
  gutter.SetColor(clWindow);
  Editor().SetWantTabs(true);
  // Typed text the code page cannot hold is passed to AskForUtf8, whose answer decides whether the
  // document becomes UTF-8.
  Editor().OnUnencodableInput = [this](TCustomCodeEditor&, const std::string& chars) { return AskForUtf8(chars); };
  EditorWidget_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(EditorWidget_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    // The owner's menu is looked up each time, so a later SetEditorPopUp takes effect without
    // reapplying settings; with no menu set nothing opens.
    if (QMenu* menu = Owner_.EditorPopUp()) menu->popup(EditorWidget_->mapToGlobal(pos));
  });
  Notebook_->setCurrentIndex(0);
}

TVMultiEditTab::~TVMultiEditTab() {
  // The watcher pointer may be empty, so it is checked before the tab is dropped from it; the
  // closing reset follows with closing set to true.
  if (Owner_.DiskWatch_) Owner_.DiskWatch_->Forget(*this);
  if (Owner_.OnTextReset) Owner_.OnTextReset(*this, true);
}

void TVMultiEditTab::TextReset() {
  if (Owner_.OnTextReset) Owner_.OnTextReset(*this, false);
}

TCodeMemo& TVMultiEditTab::Editor() { return EditorWidget_->Editor(); }

void TVMultiEditTab::SetFileName(const std::string& fileName) {
  FileName_ = fileName;
  // Clearing the title makes Caption fall back to the file name.
  Title.clear();
  // A name without a file on disk keeps the current text; load errors propagate before tracking,
  // reset and caption run.
  if (FileExists(fileName)) LoadLines(fileName);
  Owner_.DiskWatch().Track(*this);
  TextReset();
  UpdateCaption();
}

void TVMultiEditTab::FileRenamed(const std::string& fileName) {
  FileName_ = fileName;
  // The renamed file becomes the new baseline, so a later save does not mistake the move for
  // someone else's change.
  RememberDiskState();
  Owner_.DiskWatch().Track(*this);
  UpdateCaption();
}

void TVMultiEditTab::LoadLines(const std::string& fileName) {
  TCodeStringList& lines = Editor().Lines();
  // Loading() on the owner is true while this counter is above zero; finish undoes it on both the
  // normal and the exception path.
  ++Owner_.Loading_;
  QElapsedTimer timer;
  timer.start();
  bool reported = false;
  // A long load reports its progress and lets the window repaint; the
  // editor itself stays still until its text is complete.
  EditorWidget_->setUpdatesEnabled(false);
  lines.OnLoadProgress = [&](std::int64_t done, std::int64_t total) {
    // Progress shows only once the load has taken ProgressDelayMs and the total is known. Example:
    // done 250 of total 1000 reports 25.
    if (timer.elapsed() < Owner_.ProgressDelayMs || total <= 0) return;
    reported = true;
    if (Owner_.OnLoadProgress) Owner_.OnLoadProgress(static_cast<int>(done * 100 / total));
    // The window can repaint without handling user input while the text is half loaded.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
  auto finish = [&] {
    --Owner_.Loading_;
    lines.OnLoadProgress = nullptr;
    EditorWidget_->setUpdatesEnabled(true);
    // The closing -1 is sent only when some percentage was reported before.
    if (reported && Owner_.OnLoadProgress) Owner_.OnLoadProgress(-1);
  };
  try {
    lines.LoadFromFile(fileName);
  } catch (...) {
    finish();
    throw;
  }
  finish();
  Utf8Declined_ = false;  // another text: its characters are asked about anew
  RememberDiskState();
}

void TVMultiEditTab::RememberDiskState() {
  DiskName_ = FileName_;
  DiskTime_ = FileModificationTime(FileName_);
  DiskSize_ = FileSize(FileName_);
}

bool TVMultiEditTab::ChangedOnDisk(const std::string& fileName) const {
  // No baseline (DiskTime_ 0, as after Clear), a name other than the one last read or written, or
  // a missing file all count as unchanged; otherwise a different time or size counts as changed.
  if (DiskTime_ == 0 || fileName != DiskName_ || !FileExists(fileName)) return false;
  return FileModificationTime(fileName) != DiskTime_ || FileSize(fileName) != DiskSize_;
}

bool TVMultiEditTab::Modified() const {
  return Notebook_->currentIndex() == 0 && EditorWidget_->Editor().Modified();
}

void TVMultiEditTab::SetModified(bool modified) {
  if (Notebook_->currentIndex() == 0) Editor().SetModified(modified);
}

int TVMultiEditTab::NotebookIndex() const { return Notebook_->currentIndex(); }

void TVMultiEditTab::SetNotebookIndex(int index) {
  // Indexes out of range or equal to the current one are ignored.
  if (index != Notebook_->currentIndex() && index >= 0 && index < Notebook_->count())
    Notebook_->setCurrentIndex(index);
}

TVMultiEditTabPage TVMultiEditTab::TabPage() const {
  switch (Notebook_->currentIndex()) {
    case 1: return metpHexEditor;
    case 2: return metpTableEditor;
    // Index 0, and any index other than 1 or 2, reads as the text editor.
    default: return metpTextEditor;
  }
}

void TVMultiEditTab::SetTabPage(TVMultiEditTabPage page) { SetNotebookIndex(int(page)); }

TCodeStringList* TVMultiEditTab::Lines() {
  return Notebook_->currentIndex() == 0 ? &Editor().Lines() : nullptr;
}

void TVMultiEditTab::Copy() {
  // Each of these commands does nothing unless the editor page shows.
  if (Lines()) Editor().RunCommand(ecCopy, 0, nullptr);
}
void TVMultiEditTab::Cut() {
  if (Lines()) Editor().RunCommand(ecCut, 0, nullptr);
}
void TVMultiEditTab::Paste() {
  if (Lines()) Editor().RunCommand(ecPaste, 0, nullptr);
}
void TVMultiEditTab::Undo() {
  if (Lines()) Editor().RunCommand(ecUndo, 0, nullptr);
}
void TVMultiEditTab::Redo() {
  if (Lines()) Editor().RunCommand(ecRedo, 0, nullptr);
}

bool TVMultiEditTab::CloseQuery() {
  bool result = true;
  if (Modified()) {
    std::string name = FileName_.empty() ? kUntitled : FileName_;
    TModalResult answer = Owner_.Dialogs().MessageDlg("Datei \"" + name + "\" speichern ?",
                                                      TMsgDlgType::mtConfirmation,
                                                      mbYes | mbNo | mbCancel);
    // Yes closes only if Save writes the text; No closes without saving; Cancel, or any other
    // answer, keeps the tab.
    if (answer == TModalResult::mrYes)
      // A save that did not happen (dialog cancelled, protection kept) must
      // not let the text go.
      result = Save();
    else
      result = answer == TModalResult::mrNo;
  }
  // The close handler runs only when closing goes ahead.
  if (result && CloseFileHandler) CloseFileHandler(*this, FileName_);
  return result;
}

bool TVMultiEditTab::Save() {
  if (!FileName_.empty()) return SaveToFile(FileName_);
  TFileDialogOptions options = Owner_.SaveDialog;
  options.FileName = kUntitled;
  auto chosen = Owner_.Dialogs().SaveDialog(options);
  // A cancelled dialog or an empty selection saves nothing; of several chosen names only the first
  // is used.
  if (!chosen || chosen->FileNames.empty()) return false;
  return SaveToFile(chosen->FileNames.front());
}

bool TVMultiEditTab::SaveToFile(const std::string& fileName) {
  FileName_ = fileName;
  TCodeStringList* lines = Lines();
  if (!lines) return false;
  // The document's bytes are written as they are: blanks, NULs and control
  // codes are text like any other.
  TDialogService& dialogs = Owner_.Dialogs();
  if (FileExists(fileName) && IsFileReadOnly(fileName)) {
    TModalResult answer = dialogs.MessageDlg(
        "Die Datei \"" + fileName +
            "\" ist schreibgeschützt, ein Speichern ist somit nicht möglich!\r\n"
            "Soll der Schreibschutz aufgehoben werden?",
        TMsgDlgType::mtConfirmation, mbYes | mbNo);
    if (answer != TModalResult::mrYes) return false;
    // A protection that cannot be removed is reported as a write error using errno.
    if (!SetFileReadOnly(fileName, false)) RaiseWriteError(fileName, errno);
  }
  // Someone else wrote the file since we read it: never overwrite that silently.
  if (ChangedOnDisk(fileName)) {
    TModalResult answer = dialogs.MessageDlg(
        "Die Datei \"" + fileName +
            "\" wurde seit dem Öffnen von einem anderen Programm geändert.\r\n"
            "Soll sie trotzdem überschrieben werden?",
        TMsgDlgType::mtConfirmation, mbYes | mbNo);
    if (answer != TModalResult::mrYes) return false;
  }
  lines->SaveToFile(fileName);
  SetModified(false);
  // The new time and size become the baseline, so the next save does not flag this tab's own write
  // as a foreign change.
  RememberDiskState();
  Owner_.DiskWatch().Track(*this);
  Title.clear();
  TextReset();
  UpdateCaption();
  return true;
}

bool TVMultiEditTab::AskForUtf8(const std::string& chars) {
  // After one refusal, further requests return false without asking, until LoadLines or Clear
  // resets the flag.
  if (Utf8Declined_) return false;
  const std::string question = "Das Dokument ist in " + CodePageCaption(Editor().Lines().Encoding().Page()) +
                               " kodiert und kann „" + chars + "“ nicht aufnehmen. In UTF-8 umwandeln?";
  if (Owner_.Dialogs().MessageDlg(question, TMsgDlgType::mtConfirmation, mbYes | mbNo) == TModalResult::mrYes)
    return true;
  Utf8Declined_ = true;
  return false;
}

void TVMultiEditTab::Clear() {
  Utf8Declined_ = false;
  FileName_.clear();
  DiskName_.clear();
  // DiskTime_ 0 means there is no baseline, so ChangedOnDisk reports no change for this document.
  DiskTime_ = 0;
  DiskSize_ = -1;
  Editor().Lines().Clear();
  // A new document takes the encoding of new documents, not the last file's.
  Editor().Lines().SetEncoding(DefaultEncoding());
  StartNewDocument();
  SetModified(false);
  Title.clear();
  TextReset();
  // Reapplies the owner's editor settings to the cleared editor.
  ApplySettings();
  Owner_.DiskWatch().Track(*this);
  UpdateCaption();
}

void TVMultiEditTab::StartNewDocument() {
  Editor().Lines().SetNewLineBreakStyle(Owner_.EditorNewLineBreak());
}

bool TVMultiEditTab::HoldsNewDocument() const {
  const TCodeStringList& lines = EditorWidget_->Editor().Lines();
  // A document counts as empty with no lines or with one empty line.
  const bool empty = lines.Count() == 0 || (lines.Count() == 1 && lines.LineView(0).empty());
  return empty && !Modified() && !FileExists(FileName_);
}

void TVMultiEditTab::Reload() {
  // Without a name or a file on disk there is nothing to reload and the text stays.
  if (FileName_.empty() || !FileExists(FileName_)) return;
  TCodeMemo& editor = Editor();
  const int line = editor.CaretLine();
  const int top = editor.TopRow();
  const int left = editor.LeftCol();
  LoadLines(FileName_);
  TextReset();
  // The reader stays where he was, as far as the new text reaches.
  editor.SetCaretPos({1, std::clamp(line, 1, std::max(1, editor.Lines().Count()))});
  editor.SetTopRow(top);
  editor.SetLeftCol(left);
  Owner_.DiskWatch().Track(*this);
  UpdateCaption();
}

void TVMultiEditTab::BreakLines(int width) {
  TCodeStringList* lines = Lines();
  if (!lines) return;
  TCodeMemo& editor = Editor();
  // Read-only and empty texts are left alone, as is any page other than the editor.
  if (editor.ReadOnly() || lines->Count() == 0) return;
  TLineBreakResult result = BreakBufferLines(*lines, width, DeleteOldLineBreaksBeforeBreak);
  if (!result.Changed) return;
  // Every line of the text ended with CR LF; the last one's is no new line.
  std::string text = WithoutFinalBreak(std::move(result.Text));
  // Lines joined and broken again where they were: nothing to do or undo.
  if (HoldsLines(*lines, text)) return;
  editor.ReplaceAllText(std::move(text));
  SetModified(true);
}

std::string TVMultiEditTab::Caption() const {
  if (FileName_.empty()) return Title.empty() ? std::string(kUntitled) : Title;
  std::size_t slash = FileName_.rfind('/');
  // Only the part after the last '/' shows: "/tmp/notes/a.txt" gives "a.txt".
  return slash == std::string::npos ? FileName_ : FileName_.substr(slash + 1);
}

void TVMultiEditTab::UpdateCaption() {
  int index = Owner_.indexOf(this);
  // A tab not yet added to the owner has no caption to update.
  if (index < 0) return;
  // A leading "*" shows at a glance which documents need saving.
  const QString caption = QString::fromStdString(Caption());
  QString shown = Modified() ? QStringLiteral("*") + caption : caption;
  QString tip = QString::fromStdString(FileName_);
  // What another program did to the file shows at once, also in a tab
  // that is not the active one.
  switch (Owner_.DiskWatch_ ? Owner_.DiskWatch_->State(*this) : TDiskState::dsCurrent) {
    case TDiskState::dsChanged:
      shown += QStringLiteral(" (geändert)");
      tip += QStringLiteral("\nDie Datei wurde von einem anderen Programm geändert.");
      break;
    case TDiskState::dsMissing:
      shown += QStringLiteral(" (gelöscht)");
      tip += QStringLiteral("\nDie Datei gibt es nicht mehr; Speichern legt sie wieder an.");
      break;
    case TDiskState::dsCurrent:
      break;
  }
  // Text and tip are written only when they differ, so an unchanged state makes no change to the
  // tab bar.
  if (Owner_.tabText(index) != shown) Owner_.setTabText(index, shown);
  if (Owner_.tabToolTip(index) != tip) Owner_.setTabToolTip(index, tip);
}

void TVMultiEditTab::ApplySettings() {
  TCodeMemo& editor = Editor();
  editor.BookMarkOptions().SetBookmarkImages(Owner_.BookmarkImages());
  editor.SetFontColor(Owner_.EditorFontColor());
  editor.SetFont(Owner_.DisplayFont());
  editor.Gutter().SetColor(Owner_.EditorBkColor());
  editor.Gutter().SetDigitCount(Owner_.LineNumDigits());
  editor.SetColor(Owner_.EditorBkColor());
  editor.Gutter().SetVisible(Owner_.ShowGutter());
  editor.Gutter().SetShowLineNumbers(Owner_.ShowLineNumbers());
  editor.OnSpecialLineColors = [this](TCustomCodeEditor& e, int line, bool& special, TColor& fg,
                                      TColor& bg) {
    Owner_.CurrentLineColors(e, line, special, fg, bg);
  };
  editor.OnStatusChange = [this](TCustomCodeEditor& e, TCodeStatusChanges changes) {
    // The caption follows the modified flag at once, before the owner's handler sees the change.
    if (changes & (chgModified | chgAll)) UpdateCaption();
    if (const TStatusChangeEvent& handler = Owner_.OnStatusChange()) handler(e, changes);
  };
  editor.OnReplaceText = Owner_.OnReplaceText();
  TEditorOptions options = editor.Options();
  // Only the smart-tab and tabs-to-spaces flags follow the owner; the editor's other option flags
  // stay as they are.
  options = Owner_.EditorSmartTabs() ? (options | eoSmartTabs) : (options & ~eoSmartTabs);
  options = Owner_.EditorTabsToSpaces() ? (options | eoTabsToSpaces) : (options & ~eoTabsToSpaces);
  editor.SetOptions(options);
  editor.SetTabWidth(Owner_.EditorTabWidth());
  DeleteOldLineBreaksBeforeBreak = Owner_.EditorDeleteOldLineBreaks();
  CloseFileHandler = Owner_.OnCloseFile();
  // Captions come and go with the tab bar (SetShowTabs); a hidden tab would
  // take its page, and so the document, out of sight.
}

}  // namespace velmora
