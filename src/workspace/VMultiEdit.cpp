/*
 * Holds one TVMultiEditTab per page of a QTabWidget and routes opening, closing, saving, reloading
 * and editor-wide settings to those tabs. OpenFile decides whether to load into the first tab,
 * reuse a tab that already has the file, or add a new one, depending on AllowMultiEdit_ and the
 * first tab's name and modified state. Page changes made by the program run inside TProgramChange,
 * so currentChanged reaches UserChangedTab only for a user's selection. Each setting setter stores
 * its value and calls ApplyEditorSettings, which has every tab apply it. The owned
 * TDocumentFileWatcher refreshes a tab's caption on change and then passes the tab to
 * OnDiskChange.
 */
#include "workspace/VMultiEdit.h"

#include <algorithm>

#include <QTabBar>

#include "editor/CodeFiler.h"
#include "editor/qt/CodeEditorWidget.h"
#include "platform/Files.h"

namespace velmora {

namespace {
// Lower-cases A to Z only, as file names are compared here.
std::string FoldAscii(std::string s) {
  // Adding 32 turns 'A' (65) into 'a' (97); all other bytes stay, so names compare without case
  // for ASCII letters only.
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = char(c + 32);
  return s;
}

// Changes of the active page made by the program are no user selection.
class TProgramChange {
 public:
  // The flag's previous value is saved and restored on destruction, so nested scopes keep the flag
  // set until the outermost one ends.
  explicit TProgramChange(bool& flag) : Flag_(flag), Old_(flag) { Flag_ = true; }
  ~TProgramChange() { Flag_ = Old_; }

 private:
  bool& Flag_;
  bool Old_;
};
}  // namespace

TVMultiEdit::TVMultiEdit(TDialogService& dialogs, QWidget* parent)
    : QTabWidget(parent), Dialogs_(dialogs) {
  setObjectName(QStringLiteral("MultiEdit"));
  setDocumentMode(true);
  ApplyStyle(TTabStyle::tsTabs);
  tabBar()->setVisible(ShowTabs_);
  // addTab, removeTab and setCurrentIndex can all emit currentChanged; the flag keeps those
  // emissions away from UserChangedTab.
  connect(this, &QTabWidget::currentChanged, this, [this](int index) {
    if (!ChangingByProgram_) UserChangedTab(index);
  });
  DiskWatch_ = std::make_unique<TDocumentFileWatcher>();
  DiskWatch_->OnChange = [this](TVMultiEditTab& tab) {
    tab.UpdateCaption();
    if (OnDiskChange) OnDiskChange(tab);
  };
}

TVMultiEdit::~TVMultiEdit() {
  // The tabs go after this body, as children of the widget.
  DiskWatch_.reset();
}

// --- tabs ---

TVMultiEditTab* TVMultiEdit::Tab(int index) const {
  // qobject_cast gives null for an index out of range or a page that is not a tab, so ActiveTab is
  // null when there are no pages.
  return qobject_cast<TVMultiEditTab*>(widget(index));
}

TVMultiEditTab* TVMultiEdit::ActiveTab() const { return Tab(currentIndex()); }

void TVMultiEdit::SetActiveTab(TVMultiEditTab* tab) {
  int index = indexOf(tab);
  if (index < 0) return;
  TProgramChange change(ChangingByProgram_);
  setCurrentIndex(index);
}

TCodeMemo* TVMultiEdit::ActiveEditor() const {
  TVMultiEditTab* tab = ActiveTab();
  return tab ? &tab->Editor() : nullptr;
}

TCodeStringList* TVMultiEdit::ActiveLines() {
  TVMultiEditTab* tab = ActiveTab();
  return tab ? tab->Lines() : nullptr;
}

TVMultiEditTab* TVMultiEdit::AddTab(const std::string& fileName) {
  TProgramChange change(ChangingByProgram_);
  // The tab is added first so that it has its page. If SetFileName throws, the page is removed,
  // the tab is deleted and the exception passes on.
  auto* tab = new TVMultiEditTab(*this);
  addTab(tab, QString());
  try {
    tab->SetFileName(fileName);
  } catch (...) {
    removeTab(indexOf(tab));
    delete tab;
    throw;
  }
  // A name that FileExists does not find starts a new document. Either way, the tab opens
  // unmodified and with the current settings.
  if (!FileExists(fileName)) tab->StartNewDocument();
  tab->SetModified(false);
  tab->ApplySettings();
  tab->UpdateCaption();
  return tab;
}

TVMultiEditTab* TVMultiEdit::FindTabByFileName(const std::string& fileName) const {
  std::string wanted = FoldAscii(fileName);
  for (int i = 0; i < count(); ++i)
    if (FoldAscii(Tab(i)->FileName()) == wanted) return Tab(i);
  return nullptr;
}

// Reuses an existing tab for another file. If SetFileName throws, only the old name is put back
// into FileName_ and the caption is redrawn before the exception passes on.
void TVMultiEdit::LoadIntoFirstTab(TVMultiEditTab* tab, const std::string& fileName) {
  std::string oldName = tab->FileName();
  try {
    tab->SetFileName(fileName);
  } catch (...) {
    tab->FileName_ = oldName;
    tab->UpdateCaption();
    throw;
  }
  // The old text is cleared before the new document starts, so nothing of the previous file
  // remains.
  if (!FileExists(fileName)) {
    tab->Editor().Lines().Clear();
    tab->StartNewDocument();
  }
  tab->SetModified(false);
  tab->UpdateCaption();
}

TVMultiEditTab* TVMultiEdit::OpenFile(const std::string& fileName) {
  // A file that exists but cannot be read (no permission, a folder) is
  // reported before any tab changes.
  if (!fileName.empty() && (FileExists(fileName) || DirectoryExists(fileName))) {
    try {
      // The reader is constructed only to see whether it throws, and is dropped at once.
      TCodeFileReader probe(fileName);
    } catch (const EFileError& e) {
      Dialogs_.MessageDlg(e.what(), TMsgDlgType::mtError, mbOK);
      return nullptr;
    }
  }
  TVMultiEditTab* tab = nullptr;
  try {
    // The cases in order: with no tab, one is added. When the first tab has a name, multi-edit
    // reuses a tab with the same name or else adds one; without multi-edit the first tab is
    // returned, and the file is loaded into it only if its CloseQuery agrees. An untitled,
    // modified first tab causes a new tab to be added, and an untitled, unmodified one is loaded
    // into.
    if (count() == 0) {
      tab = AddTab(fileName);
    } else {
      TVMultiEditTab* first = Tab(0);
      if (!first->FileName().empty()) {
        if (AllowMultiEdit_) {
          tab = FindTabByFileName(fileName);
          // A new document never reuses an untitled draft that holds changes.
          if (!tab || (fileName.empty() && tab->Modified())) tab = AddTab(fileName);
        } else {
          if (first->CloseQuery()) LoadIntoFirstTab(first, fileName);
          tab = first;
        }
      } else if (first->Modified()) {
        tab = AddTab(fileName);
      } else {
        LoadIntoFirstTab(first, fileName);
        tab = first;
      }
    }
  } catch (const EFileError& e) {
    Dialogs_.MessageDlg(e.what(), TMsgDlgType::mtError, mbOK);
    return nullptr;
  }
  // SetActiveTab ignores a tab that is not in the widget.
  SetActiveTab(tab);
  return tab;
}

TVMultiEditTab* TVMultiEdit::NewDocument() {
  TVMultiEditTab* tab = OpenFile(std::string());
  // OpenFile with an empty name can return an existing untitled tab, and Clear then empties it.
  if (tab) tab->Clear();
  return tab;
}

bool TVMultiEdit::CloseTab(TVMultiEditTab* tab) {
  if (!tab) return true;
  if (!tab->CloseQuery()) return false;
  // CloseTab never removes the last page; it only clears it.
  if (count() >= 2) {
    TProgramChange change(ChangingByProgram_);
    int index = indexOf(tab);
    removeTab(index);
    DiskWatch_->Forget(*tab);
    // deleteLater defers destruction to the event loop, and hide keeps the page from showing until
    // then.
    tab->deleteLater();
    tab->hide();
    // Selects the page that moved into the removed one's place, or the first page. For example,
    // with pages 0 to 2 and page 2 removed, index 2 equals the new count of 2, so page 0 is
    // selected.
    setCurrentIndex(index < count() ? index : 0);
  } else {
    tab->Clear();
  }
  return true;
}

bool TVMultiEdit::CloseActive() {
  TVMultiEditTab* tab = ActiveTab();
  return tab ? CloseTab(tab) : true;
}

bool TVMultiEdit::CloseAll() {
  // Calls CloseActive as many times as there were pages at the start, and returns false at the
  // first refusal.
  int n = count();
  bool result = true;
  for (int i = 0; i < n; ++i) {
    result = CloseActive();
    if (!result) break;
  }
  return result;
}

void TVMultiEdit::SaveAll() {
  for (int i = 0; i < count(); ++i) Tab(i)->Save();
}

void TVMultiEdit::ReloadActive() {
  if (TVMultiEditTab* tab = ActiveTab()) tab->Reload();
}

void TVMultiEdit::BreakActiveLines() {
  if (TVMultiEditTab* tab = ActiveTab()) tab->BreakLines(EditorBreakLinesBefore);
}

void TVMultiEdit::ApplyEditorSettings() {
  for (int i = 0; i < count(); ++i) Tab(i)->ApplySettings();
}

void TVMultiEdit::UserChangedTab(int) {
  if (OnStatusChange_ && ActiveEditor()) OnStatusChange_(*ActiveEditor(), 0);
  if (OnPageChange) OnPageChange(*this);
}

void TVMultiEdit::CurrentLineColors(TCustomCodeEditor& editor, int line, bool&, TColor&,
                                    TColor& bg) {
  // Only the active editor's caret line gets EditorCurrLineBK_, and only while the option is on;
  // every other line keeps the colors passed in.
  if (EditorShowCurrLineDiffColor_ && &editor == ActiveEditor() && line == editor.CaretLine())
    bg = EditorCurrLineBK_;
}

// --- modes ---

void TVMultiEdit::ApplyStyle(TTabStyle style) {
  Style_ = style;
  // Buttons show as a tab bar without frames; Qt has no separate button look.
  tabBar()->setDrawBase(style == TTabStyle::tsTabs);
}

void TVMultiEdit::SetShowTabs(bool show) {
  // The active tab is remembered and selected again through SetActiveTab, so this change does not
  // count as a user selection.
  TVMultiEditTab* active = ActiveTab();
  ShowTabs_ = show;
  // With the tabs hidden, the style falls back to flat buttons, while EditStyle_ keeps the chosen
  // style for when the tabs show again.
  ApplyStyle(show ? EditStyle_ : TTabStyle::tsFlatButtons);
  tabBar()->setVisible(show);
  ApplyEditorSettings();
  SetActiveTab(active);
}

void TVMultiEdit::SetEditStyle(TTabStyle style) {
  EditStyle_ = style;
  // Without multi-edit the style is only stored, and SetShowTabs(true) applies it later.
  if (AllowMultiEdit_) ApplyStyle(style);
}

void TVMultiEdit::SetAllowMultiEdit(bool allow) {
  AllowMultiEdit_ = allow;
  if (allow) {
    SetShowTabs(true);
    return;
  }
  int n = count();
  // Calls CloseActive one time fewer than there are pages, then hides the tab bar.
  for (int i = 0; i < n - 1; ++i) CloseActive();
  SetShowTabs(false);
}

// --- editor-wide settings ---

void TVMultiEdit::SetBookmarkImages(TCodeImageList* images) {
  BookmarkImages_ = images;
  ApplyEditorSettings();
}
void TVMultiEdit::SetEditorBkColor(TColor color) {
  EditorBkColor_ = color;
  ApplyEditorSettings();
}
void TVMultiEdit::SetEditorCurrLineBK(TColor color) {
  EditorCurrLineBK_ = color;
  ApplyEditorSettings();
}
void TVMultiEdit::SetEditorDeleteOldLineBreaks(bool del) {
  EditorDeleteOldLineBreaks_ = del;
  ApplyEditorSettings();
}
void TVMultiEdit::SetEditorNewLineBreak(TLineBreakStyle style) {
  EditorNewLineBreak_ = style;
  // Only the tabs for which HoldsNewDocument is true are restarted to take up the new style.
  for (int i = 0; i < count(); ++i)
    if (Tab(i)->HoldsNewDocument()) Tab(i)->StartNewDocument();
}
void TVMultiEdit::SetEditorFont(const TCanvasFont& font, TColor color) {
  EditorFont_ = font;
  EditorFontColor_ = color;
  ApplyEditorSettings();
}
void TVMultiEdit::SetFontZoom(int points) {
  // An unchanged zoom returns early and skips the pass over every tab.
  if (points == FontZoom_) return;
  FontZoom_ = points;
  ApplyEditorSettings();
}

TCanvasFont TVMultiEdit::DisplayFont() const {
  TCanvasFont font = EditorFont_;
  if (FontZoom_ == 0) return font;
  // The zoom is added in points and clamped to 6..72. For example, size 10 with zoom -8 gives 6,
  // and with zoom 70 gives 72.
  font.Size = std::clamp(font.Size + FontZoom_, 6, 72);
  return font;
}

void TVMultiEdit::SetEditorPopUp(QMenu* menu) {
  EditorPopUp_ = menu;
  ApplyEditorSettings();
}
void TVMultiEdit::SetEditorSmartTabs(bool smart) {
  EditorSmartTabs_ = smart;
  ApplyEditorSettings();
}
void TVMultiEdit::SetEditorTabsToSpaces(bool spaces) {
  EditorTabsToSpaces_ = spaces;
  ApplyEditorSettings();
}
void TVMultiEdit::SetEditorTabWidth(int width) {
  EditorTabWidth_ = width;
  ApplyEditorSettings();
}
void TVMultiEdit::SetLineNumDigits(int digits) {
  LineNumDigits_ = digits;
  ApplyEditorSettings();
}
void TVMultiEdit::SetShowGutter(bool show) {
  ShowGutter_ = show;
  ApplyEditorSettings();
}
void TVMultiEdit::SetShowLineNumbers(bool show) {
  ShowLineNumbers_ = show;
  ApplyEditorSettings();
}
void TVMultiEdit::SetOnCloseFile(TCloseFileEvent handler) {
  // Handlers are stored and then followed by ApplyEditorSettings, as every other setter here is.
  OnCloseFile_ = std::move(handler);
  ApplyEditorSettings();
}
void TVMultiEdit::SetOnStatusChange(TStatusChangeEvent handler) {
  OnStatusChange_ = std::move(handler);
  ApplyEditorSettings();
}
void TVMultiEdit::SetOnReplaceText(TReplaceTextEvent handler) {
  OnReplaceText_ = std::move(handler);
  ApplyEditorSettings();
}

}  // namespace velmora
