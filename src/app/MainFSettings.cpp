// The stored settings of the window: read once at the end of its creation,
// written once when it closes; and the recently used files.
#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include "app/InstanceManager.h"
#include "app/MainF.h"
#include "highlight/CodeHighlighterGeneral.h"
#include "settings/ProgramSettings.h"
#include "settings/VMRUManager.h"
#include "settings/VRegistryPlacement.h"
#include "settings/qt/VMRUMenu.h"
#include "settings/qt/VStoreFormPos.h"
#include "workspace/VMultiEdit.h"

namespace velmora {

namespace {

// Copies the entries in order; an empty list gives an empty vector.
std::vector<std::string> LinesOf(const TStrings& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.Count(); ++i) lines.push_back(list[i]);
  return lines;
}

// Cleared first, so the list ends up holding exactly the given lines rather than having them
// appended.
void SetLines(TStrings& list, const std::vector<std::string>& lines) {
  list.Clear();
  for (const std::string& line : lines) list.Add(line);
}

// Both recent-file menus get these values and share one manager, so a file added or cleared
// through the manager reaches both. The five-entry limit and short names set here are overwritten
// by ApplySettings from the stored settings; every entry gets image 0.
void ConfigureRecentFilesMenu(TVMRUMenu& menu, TVMRUManager& manager) {
  menu.SetMaxMenuItems(5);
  menu.SetShowFullPath(false);
  menu.SetShowItemNumbers(true);
  menu.SetStartNumber(1);
  menu.OnGetItemImageIndex = [](TVMRUMenu&, int, const std::string&, const std::string&, int& image) {
    image = 0;
  };
  menu.Images = [](int image) { return TFrmMain::MenuImage(image); };
  menu.SetMRUManager(&manager);
}

}  // namespace

// Must run before LoadSettings, SaveSettings, CollectSettings or ApplySettings, which all use
// these objects without checking them for null.
void TFrmMain::CreateSettingsComponents() {
  RegistryPlacement_ = std::make_unique<TVRegistryPlacement>();
  // Stored under the current user's root key.
  RegistryPlacement_->RegRootKey = rrk_HKEY_CURRENT_USER;
  RegistryPlacement_->CanCreateKey = true;
  RegistryPlacement_->RegKey = kSettingsKey;
  FormPos_ = std::make_unique<TVStoreFormPos>(this);
  FormPos_->FormKeyName = "MainForm";

  MRUManager_ = std::make_unique<TVMRUManager>();
  MRUManager_->KeyPrefix = "MRUManager.";
  MRUManager_->SetMaxItems(10);
  MRUManager_->Options = moSaveMaxItems | moLoadMaxItems;
  MRUManager_->ShowFullPath = false;
  MRUManager_->OnClickItem = [this](TVMRUManager&, const std::string& fileName) {
    // Opening from a recent-file entry goes through RunCommand like the other commands.
    RunCommand([this, &fileName] { OpenDocument(fileName); });
  };
  FileMRUMenu_ = std::make_unique<TVMRUMenu>();
  FileMRUMenu_->SetParentMenuItem(FileMenu);
  // After the print commands, before the separator above "Beenden".
  FileMRUMenu_->SetInsertMRUBefore(int(FileMenu->actions().indexOf(RecentFilesSeparator)));
  ConfigureRecentFilesMenu(*FileMRUMenu_, *MRUManager_);
  PopupMRUMenu_ = std::make_unique<TVMRUMenu>();
  // In the popup the recent files start at its top.
  PopupMRUMenu_->SetInsertMRUBefore(0);
  ConfigureRecentFilesMenu(*PopupMRUMenu_, *MRUManager_);
}

// Until this call the popup's recent files have no parent menu item to appear under.
void TFrmMain::AttachRecentFilesToOpenButton() { PopupMRUMenu_->SetParentMenuItem(PopUpMRU); }

void TFrmMain::AddRecentFile(const std::string& fileName) { MRUManager_->AddFile(fileName); }

void TFrmMain::ClearRecentFiles() { MRUManager_->ClearFiles(); }

TSettingsClients TFrmMain::SettingsClients() const {
  TSettingsClients clients;
  clients.FormPlacement = FormPos_.get();
  clients.MRUManager = MRUManager_.get();
  // The same clients go to both load and save; DefaultToolBarLayout is passed as the built-in
  // buttons and the number of actions as ActionCount.
  clients.BuiltInToolBarButtons.assign(DefaultToolBarLayout.begin(), DefaultToolBarLayout.end());
  clients.ActionCount = int(Actions_.size());
  return clients;
}

void TFrmMain::LoadSettings() {
  RegistryPlacement_->RegKey = kSettingsKey;
  TProgramSettings settings;
  // The settings start from the window's present values before the stored ones are read into them.
  CollectSettings(settings);
  const TSettingsLoadReport report = velmora::LoadSettings(*RegistryPlacement_, settings, SettingsClients());
  ApplySettings(settings);
  // Rebuilt after ApplySettings has replaced FavouritesList.
  BuildFavouritesMenu();
  // Errors are shown after the settings are applied, all in one message, one per line: errors "a"
  // and "b" give "a\nb".
  if (!report.Errors.empty()) {
    std::string text;
    for (const std::string& error : report.Errors) text += (text.empty() ? "" : "\n") + error;
    Dialogs_.MessageDlg(text, TMsgDlgType::mtError, mbOK);
  }
}

void TFrmMain::SaveSettings() {
  TProgramSettings settings;
  // Goes through CollectSettings, the same path the settings dialog reads, so what is saved is the
  // window's state at closing.
  CollectSettings(settings);
  velmora::SaveSettings(*RegistryPlacement_, settings, SettingsClients());
}

void TFrmMain::CollectSettings(TProgramSettings& s) const {
  s.MRUFileMenuMaxItems = FileMRUMenu_->MaxMenuItems();
  s.MRUFileMenuShowFullPath = FileMRUMenu_->ShowFullPath();
  s.MRUPopupMenuMaxItems = PopupMRUMenu_->MaxMenuItems();
  s.MRUPopupMenuShowFullPath = PopupMRUMenu_->ShowFullPath();
  s.ToolBarUserDefined = ToolBarUserDefined;
  s.ToolBarButtons.assign(ToolBarButtons.begin(), ToolBarButtons.end());
  s.ToolBarVisible = !ToolBar_->isHidden();
  s.ToolBarFlat = ToolBarFlat();

  const TVMultiEdit& edit = *MultiEdit_;
  s.EditorBreakLinesBefore = edit.EditorBreakLinesBefore;
  s.EditorCurrLineBK = edit.EditorCurrLineBK();
  s.EditorShowCurrLineDiffColor = edit.EditorShowCurrLineDiffColor();
  s.EditorSmartTabs = edit.EditorSmartTabs();
  s.EditorTabsToSpaces = edit.EditorTabsToSpaces();
  s.EditorTabWidth = edit.EditorTabWidth();
  s.ShowLineNumbers = edit.ShowLineNumbers();
  s.ShowGutter = edit.ShowGutter();
  s.FontName = edit.EditorFont().Name;
  s.FontSize = edit.EditorFont().Size;
  s.FontColor = edit.EditorFontColor();
  s.EditorBkColor = edit.EditorBkColor();
  s.LineNumDigits = edit.LineNumDigits();
  s.AllowMultiEdit = edit.AllowMultiEdit();
  s.EditorDeleteOldLineBreaks = edit.EditorDeleteOldLineBreaks();
  // Any line break style other than CRLF is stored as 0; ApplySettings reads 1 as CRLF and
  // everything else as LF.
  s.EditorNewLineBreak = edit.EditorNewLineBreak() == lbsCRLF ? 1 : 0;
  // Flat buttons 2, buttons 1, any other style 0; ApplySettings maps 0 and unknown numbers back to
  // tabs.
  s.MultiEditStyle = edit.EditStyle() == TTabStyle::tsFlatButtons ? 2 : edit.EditStyle() == TTabStyle::tsButtons ? 1 : 0;

  s.ShowCompleteFilePathInCaption = ShowCompleteFilePathInCaption;
  s.AutoSaveBeforeRunTool = AutoSaveBeforeRunTool;
  // Stored inverted: the setting allows many instances, the manager holds the single-instance
  // flag.
  s.AllowMultiInstance = !InstanceManager().SingleInstance;
  s.CloseOnEsc = CloseOnEsc;
  // Only a default whose display name is "ANSI" is stored as such; every other encoding, a UTF-16
  // one too, is stored as "UTF-8".
  s.DefaultEncoding = DefaultEncoding().DisplayName() == "ANSI" ? "ANSI" : "UTF-8";
  s.Tools = LinesOf(ToolList);
  s.Favourites = LinesOf(FavouritesList);
  s.UserDefinedFields = LinesOf(UserFieldList);
  s.UserDefinedColors = UserDefinedColors;
  s.OldIESourceEditor = OldIESourceEditor;
  s.DefaultExtSave = DLGSave.DefaultExt;

  // Without this highlighter the keyword fields keep the values TProgramSettings starts with.
  if (auto* general = static_cast<TGeneralHighlighter*>(HighlighterByName("GeneralHighlighter1"))) {
    s.HighlighterKeywords = LinesOf(general->KeyWords());
    const TCodeHighlighterAttributes& key = *general->KeyAttri();
    s.KeyWordsBold = key.Style() & fsBold;
    s.KeyWordsItalic = key.Style() & fsItalic;
    s.KeyWordsUnderline = key.Style() & fsUnderline;
    s.KeyWordsForeground = key.Foreground();
    s.KeyWordsBackground = key.Background();
  }
}

void TFrmMain::ApplySettings(const TProgramSettings& s) {
  FileMRUMenu_->SetMaxMenuItems(s.MRUFileMenuMaxItems);
  FileMRUMenu_->SetShowFullPath(s.MRUFileMenuShowFullPath);
  PopupMRUMenu_->SetMaxMenuItems(s.MRUPopupMenuMaxItems);
  PopupMRUMenu_->SetShowFullPath(s.MRUPopupMenuShowFullPath);
  // Without the user's layout the designed one shows at once; an unchanged
  // layout keeps its buttons.
  ToolBarUserDefined = s.ToolBarUserDefined;
  // Example: with ToolBarUserDefined false the layout is DefaultToolBarLayout; if ToolBarButtons
  // already equals it, the toolbar is not rebuilt.
  std::vector<int> layout = DefaultToolBarLayout;
  if (ToolBarUserDefined) layout.assign(s.ToolBarButtons.begin(), s.ToolBarButtons.end());
  if (layout != ToolBarButtons) ApplyToolBarLayout(layout);
  ToolBar_->setHidden(!s.ToolBarVisible);
  SetToolBarFlat(s.ToolBarFlat);

  TVMultiEdit& edit = *MultiEdit_;
  edit.EditorBreakLinesBefore = s.EditorBreakLinesBefore;
  edit.SetEditorCurrLineBK(s.EditorCurrLineBK);
  edit.SetEditorShowCurrLineDiffColor(s.EditorShowCurrLineDiffColor);
  edit.SetEditorSmartTabs(s.EditorSmartTabs);
  edit.SetEditorTabsToSpaces(s.EditorTabsToSpaces);
  edit.SetEditorTabWidth(s.EditorTabWidth);
  edit.SetShowLineNumbers(s.ShowLineNumbers);
  edit.SetShowGutter(s.ShowGutter);
  // Starts from the current font, so only name and size change and its other attributes stay.
  TCanvasFont font = edit.EditorFont();
  font.Name = s.FontName;
  font.Size = s.FontSize;
  edit.SetEditorFont(font, s.FontColor);
  edit.SetEditorBkColor(s.EditorBkColor);
  edit.SetLineNumDigits(s.LineNumDigits);
  edit.SetAllowMultiEdit(s.AllowMultiEdit);
  edit.SetEditorDeleteOldLineBreaks(s.EditorDeleteOldLineBreaks);
  edit.SetEditorNewLineBreak(s.EditorNewLineBreak == 1 ? lbsCRLF : lbsLF);
  edit.SetEditStyle(s.MultiEditStyle == 2   ? TTabStyle::tsFlatButtons
                    : s.MultiEditStyle == 1 ? TTabStyle::tsButtons
                                            : TTabStyle::tsTabs);

  ShowCompleteFilePathInCaption = s.ShowCompleteFilePathInCaption;
  AutoSaveBeforeRunTool = s.AutoSaveBeforeRunTool;
  InstanceManager().SingleInstance = !s.AllowMultiInstance;
  CloseOnEsc = s.CloseOnEsc;
  // "ANSI" selects the code page; any other stored text gives UTF-8.
  SetDefaultEncoding(s.DefaultEncoding == "ANSI" ? TTextEncoding::CodePage() : TTextEncoding::Utf8());
  SetLines(ToolList, s.Tools);
  SetLines(FavouritesList, s.Favourites);
  SetLines(UserFieldList, s.UserDefinedFields);
  UserDefinedColors = s.UserDefinedColors;
  OldIESourceEditor = s.OldIESourceEditor;
  DLGSave.DefaultExt = s.DefaultExtSave;
  // Assigned after DefaultExt is set, so the editors' save dialog gets the stored extension.
  edit.SaveDialog = DLGSave;

  if (auto* general = static_cast<TGeneralHighlighter*>(HighlighterByName("GeneralHighlighter1"))) {
    TStringList keywords;
    SetLines(keywords, s.HighlighterKeywords);
    general->SetKeyWords(keywords);
    TCodeHighlighterAttributes& key = *general->KeyAttri();
    // Each stored flag adds its style bit; all false gives no style.
    key.SetStyle(TFontStyles((s.KeyWordsBold ? fsBold : 0) | (s.KeyWordsItalic ? fsItalic : 0) |
                             (s.KeyWordsUnderline ? fsUnderline : 0)));
    key.SetForeground(s.KeyWordsForeground);
    key.SetBackground(s.KeyWordsBackground);
  }
  // Runs after every editor and highlighter value above is set; caption and status follow because
  // the caption's path setting may have changed.
  edit.ApplyEditorSettings();
  UpdateMainCaption();
  MemoStatusChange();
}

void TFrmMain::ApplyToolBarLayout(const std::vector<int>& layout) {
  // Stored before the rebuild, so ApplySettings compares the next layout against this one.
  ToolBarButtons = layout;
  BuildToolbar();
}

}  // namespace velmora
