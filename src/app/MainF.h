// The main window: every command is an action of its catalogue; menus, tool
// buttons and short-cuts point to actions, which work on the active document
// of the tab control.
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/EditFavouriteF.h"
#include "app/EditToolF.h"
#include "app/InsertDateTimeF.h"
#include "editor/CodeKeys.h"
#include "editor/CodeSearchTypes.h"
#include "editor/CodeTypes.h"
#include "platform/TextEncoding.h"
#include "find/VFindReplaceDialog.h"
#include "platform/DialogService.h"
#include "platform/StringList.h"
#include "settings/qt/SettingsDialogF.h"

class QAction;
class QDialog;
class QKeyEvent;
class QLabel;
class QLocale;
class QMenu;
class QMenuBar;
class QStackedWidget;
class QStatusBar;
class QTimer;
class QToolBar;

namespace velmora {

class TCodeCustomExporter;
class TCodeCustomHighlighter;
class TShell;
class TCodeExporterHTML;
class TCodeExporterRTF;
class TCodeMemo;
class TDocumentJournals;
class TCodePrint;
class TCodePrintPreview;
class TPrintDevice;
class TPrintJob;
class TPrintTextDecoder;
class TCustomCodeEditor;
class TActionUpdateScheduler;
class TDiskChangePrompt;
class TMimeDatabase;
class TShellIntegration;
class TVMRUManager;
class TVMRUMenu;
class TVMultiEdit;
class TVMultiEditTab;
class TVRegistryPlacement;
class TVStoreFormPos;
struct TProgramSettings;
struct TSettingsClients;
struct TTextStats;

// A byte count for the status bar: "1024 Bytes", "1,5 K", "2,25 MB" with
// the locale's decimal separator.
std::string FormatFileSize(long long bytes, const QLocale& locale);
std::string FormatFileSize(long long bytes);

// The extension of a file name with its dot; empty when the name part has none.
std::string ExtractFileExt(const std::string& fileName);

// Hints are stored as "tool tip|status text"; the status text alone shows
// in the status bar, the whole text is the action's identity.
void SetActionHint(QAction* action, const std::string& hint);
std::string ActionHint(const QAction* action);
// The status-bar part of a hint: after the "|", or the whole hint without one.
std::string LongHint(const std::string& hint);

class TFrmMain : public QMainWindow {
  Q_OBJECT

 public:
  // arguments: the program's own arguments, element 0 being its path.
  TFrmMain(TDialogService& dialogs, std::vector<std::string> arguments, QWidget* parent = nullptr);
  ~TFrmMain() override;

  // --- components ---
  TVMultiEdit& MultiEdit() const { return *MultiEdit_; }
  TDialogService& Dialogs() const { return Dialogs_; }
  QStackedWidget* Notebook() const { return Notebook_; }
  QToolBar* ToolBar() const { return ToolBar_; }
  QStatusBar* StatusBar() const { return StatusBar_; }
  QStatusBar* StatusBarPrintPreview() const { return StatusBarPrintPreview_; }
  QMenuBar* MainMenu() const;
  // The action list in catalogue order, run-time highlighter actions last.
  const std::vector<QAction*>& Actions() const { return Actions_; }
  QAction* Action(const std::string& name) const;
  int ActionIndex(const QAction* action) const;
  // The picture of an image index of the catalogue; null when there is none.
  static QIcon MenuImage(int index);
  QMenu* PopupEditor = nullptr;
  QMenu* PopUpTab = nullptr;
  QMenu* PopUpMRU = nullptr;
  QMenu* PopupInsert = nullptr;
  QMenu* PopUpTools = nullptr;
  QMenu* PopUpPrintPreviewZoom = nullptr;
  // The top-level menu before which recently used files are listed, and the
  // separator they go before.
  QMenu* FileMenu = nullptr;
  QAction* RecentFilesSeparator = nullptr;
  TFileDialogOptions OpenDialog;
  TFileDialogOptions DLGSave;

  // --- start-up, command line, documents ---
  // The one way a file name becomes an open document; true when the active
  // tab then shows exactly that name.
  bool OpenDocument(const std::string& fileName);
  // The same for a name taken exactly as given (an argument of a start).
  bool OpenNamedDocument(const std::string& name);
  void ProcessCommandLine(const std::vector<std::string>& args);
  void ExecuteCommand(const std::string& command);
  // Handler of a hand-over from a later start: takes the command line at
  // once and carries it out when no dialog of the window waits for the user.
  void CommandLineReceived();
  // Hand-overs taken but not carried out yet.
  bool CommandLinesPending() const { return !PendingCommandLines_.empty(); }
  void OpenDroppedFiles(const std::vector<std::string>& names);
  // Relative names on a command line are taken from this folder (the one the
  // command line came from); empty means the current folder.
  std::string CommandLineFolder;

  // --- caption and status bar ---
  void UpdateMainCaption();
  std::string Caption() const { return Caption_; }
  void MemoStatusChange();
  void ShowApplicationHint(const std::string& hint);
  // Panel texts of the editing page's status bar and of the preview's.
  std::string PanelText(int panel) const;
  std::string PreviewPanelText(int panel) const;
  std::string VersionText;

  // --- actions ---
  // One update pass now: every update handler computes its action's state
  // from the active tab and editor.
  void UpdateActions();
  // Something an action's state depends on changed: one pass follows before
  // the event loop sleeps again.
  void RequestActionUpdate();
  long long ActionUpdatePasses() const;
  // The action a key goes to: the first menu item carrying it in menu order,
  // else the first action of the list with it.
  QAction* ActionForShortCut(TShortCut shortCut) const;
  static TShortCut ShortCutOf(const QKeyEvent& event);
  // Runs a short-cut as the menu would; false when no enabled action has it.
  bool ExecuteShortCut(TShortCut shortCut);

  // --- highlighters ---
  int HighlighterCount() const { return int(Highlighters_.size()); }
  TCodeCustomHighlighter* Highlighter(int index) const { return Highlighters_[std::size_t(index)].Instance.get(); }
  const std::string& HighlighterName(int index) const { return Highlighters_[std::size_t(index)].Name; }
  TCodeCustomHighlighter* HighlighterByName(const std::string& name) const;
  TCodeCustomHighlighter* GetHighlighterByExt(const std::string& ext) const;
  TCodeCustomHighlighter* GetHighlighterByFilter(const std::string& filter) const;
  TCodeCustomHighlighter* HighlighterByLanguage(const std::string& language) const;
  // By the file's name, extension or first line.
  TCodeCustomHighlighter* HighlighterForTab(TVMultiEditTab& tab) const;
  QMenu* HighlighterMenu = nullptr;
  QMenu* EncodingMenu = nullptr;
  QMenu* LineBreakMenu = nullptr;  // "Zeilenumbrüche" in "Bearbeiten"
  QAction* FontNormalSize = nullptr;  // "Normale Schriftgröße" in "Ansicht"
  // Re-chooses the active editor's highlighter from its file's extension.
  void ChooseHighlighterForActiveTab();

  // --- file, edit and view commands ---
  void AcNewExecute();
  void AcOpenExecute();
  void AcReloadExecute();
  void AcCloseExecute();
  void AcCloseAllExecute();
  void AcSaveExecute();
  void AcSaveToExecute();
  void AcSaveAllExecute();
  void AcRenameExecute();
  void AcDeleteExecute();
  void AcExitExecute();
  void AcFontExecute();

  // --- export ---
  // Writes the active document with its highlighter to a file the user
  // picks in ExportDialog, in the format of the exporter.
  void ExportActiveText(TCodeCustomExporter& exporter);
  TCodeExporterHTML& ExportHTML() const { return *ExportHTML_; }
  TCodeExporterRTF& ExportRTF() const { return *ExportRTF_; }
  TFileDialogOptions ExportDialog;

  // --- printing ---
  TCodePrint& CodePrint() const;
  // Hands a tab's text, font, highlighter, name and line-number choice to the engine.
  void PreparePrinting(TVMultiEditTab& tab);
  // Prints only the editor's selection in the next run.
  void SelectPrintedText(const TCodeMemo& editor);
  void AcPrintExecute();
  void AcPrintAllExecute();
  void AcPrinterSetupExecute();
  // Makes the job for the print dialog's choice; unset, the program's printer.
  std::function<std::unique_ptr<TPrintJob>(const TPrintSettings&)> PrintJobFactory;

  // --- print preview ---
  TCodePrintPreview& PrintPreview() const;
  bool PrintPreviewShown() const;
  // Shows the active tab's pages, or goes back to the documents.
  void AcPrintPreviewExecute();
  // Tag -1: whole page, -2: page width, else minus the percentage.
  void AcZoomExecute(int tag);
  void ClosePrintPreview();
  // Margins, print options, header and footer of the engine; lasts until the program ends.
  void AcPageSetupExecute();

  // --- find and replace ---
  // The one dialog of the window; its texts and options last between
  // searches, so "Weitersuchen" and "Nächstes ersetzen" repeat the last one.
  TVFindReplaceDialog FindDialog;
  // The current search was started by "Weitersuchen" or "Nächstes ersetzen".
  bool RepeatSearch = false;
  // The next search over all documents begins at the first tab.
  bool StartAllDocumentsAtFirst = false;
  // The last search stopped at a bad regular expression or replacement: the
  // dialog opens again with it.
  bool ReopenFindDialog = false;
  // The "Kodierung" menu: the same bytes seen anew, or the text converted.
  void ReadAsEncoding(const TTextEncoding& encoding);
  void ConvertToEncoding(const TTextEncoding& encoding);
  // "Zeilenumbrüche": every line of the active document ends in the style.
  void ConvertLineBreaks(TLineBreakStyle style);
  void AcFindExecute();
  void AcFindNextExecute();
  void AcReplaceExecute();
  void AcReplaceNextExecute();
  // Shows the dialog of the given kind, and again while its search reports a
  // bad pattern; the texts it ran with go into the histories.
  void ExecuteFindDialog(TVFindReplaceDialogKind kind);
  // Runs the search on one document. A bad regular expression or
  // replacement leaves an error message, and whether the dialog should
  // open again to mend it.
  int SearchDocument(TVMultiEditTab& tab, const std::string& findStr, const std::string& replaceStr,
                     TVFindReplaceOptions options, std::string& error, bool& reopen);
  void FindDialogFindReplace(TVFindReplaceDialog& sender, const std::string& findStr,
                             const std::string& replaceStr, TVFindReplaceOptions options);
  void MemoReplaceText(TCustomCodeEditor& sender, const std::string& search,
                       const std::string& replace, int line, int column, TCodeReplaceAction& action);

  // --- external tools ---
  // The tool F9 runs (index into ToolList); set by the settings dialog, not stored.
  int StandardTool = 0;
  // The form that sets up a tool; the Qt form unless a test scripts it.
  TEditToolRunner EditToolForm;
  // Starts tool index on the active file, setting it up first when asked.
  void RunTool(int index);
  // Runs the set-up form with the three values; true and the edited values on OK.
  bool EditTool(std::string& displayName, std::string& program, std::string& parameters);
  // Opens the active file with the program the desktop associates with it.
  void AcOpenWithShellToolExecute();
  // Starts programs and opens files; the system's unless a test replaced it.
  TShell& Shell() const;
  void SetShell(TShell* shell) { Shell_ = shell; }
  // --- text encryption ---
  void AcTextEncryptExecute();
  void AcTextDecryptExecute();

  // --- favourites ---
  // The form that edits a favourite; the Qt form unless a test scripts it.
  TEditFavouriteRunner EditFavouriteForm;
  // Rebuilds "&Favoriten" from FavouritesList; needed after every change of
  // the list, as its items refer to favourites by list index.
  void BuildFavouritesMenu();
  // Opens favourite index (a file) in a tab; a missing target is offered for removal.
  void OpenFavourite(int index);
  // Fills the submenu of folder favourite index with its one entry, the target.
  void ShowFavouriteFolder(QMenu* item, int index);
  // Opens folder favourite index in the desktop's file manager.
  void OpenFavouriteFolder(int index);
  // Runs the favourite form on record; true and the edited record on OK.
  bool EditFavourite(std::string& record, const TStringList& list);
  bool EditFavourite(TEditFavouriteState& state);
  void AcFavAddCurrentExecute();

  // --- auxiliary windows and community links ---
  // Runs a modal form; exec() unless a test looks at the form instead.
  std::function<int(QDialog&)> ExecDialog;
  // The counts the statistics window shows for the active document.
  TTextStats ActiveTextStats() const;
  void AcShowTextStatsExecute();
  void AcColorValueConvertExecute();
  void AcInfoExecute();
  void AcSendFeedbackExecute();
  // Hands a link to the desktop; a failure is shown, and false returned.
  bool OpenLink(const std::string& link);

  // --- the program in the desktop ---
  // Desktop entry, default programs and the browser's source editor; also
  // what the settings dialog registers extensions through.
  TShellIntegration& ShellIntegration();
  void AcSendToEnabledExecute();
  void AcReplaceNotepadExecute();
  void AcIEEditorExecute();
  // "Erweiterungen registrieren..": the dialog of file extensions.
  void Erweiterungenregistrieren1Click();

  // --- text commands of "Bearbeiten" ---
  // The text field index inserts: a date field formatted for now.
  std::string GetFieldValue(int index) const;
  // The date dialog; the Qt form unless a test scripts it.
  TInsertDateTimeRunner InsertDateTimeForm;
  void AcInsertDateTimeExecute();
  void AcGotoExecute();
  void AcInsertField1Execute(int index);
  void AcSetField1Execute(int index);
  void AcMIMEEncodeExecute();
  void AcMIMEDecodeExecute();
  // The editor font's character set (a Windows number) for every tab.
  void AcCharsetAnsiExecute(int charset);

  // --- settings kept by the window between loading and saving ---
  bool CloseOnEsc = true;
  bool ShowCompleteFilePathInCaption = false;
  bool AutoSaveBeforeRunTool = false;
  TStringList FavouritesList;
  TStringList ToolList;
  TStringList UserFieldList;
  // Positions in Actions(); -1 a divider, -2 a separator. The designed
  // layout, and what the tool bar shows: the designed one or the user's.
  std::vector<int> DefaultToolBarLayout;
  bool ToolBarUserDefined = false;
  std::vector<int> ToolBarButtons;
  // The tool bar from ToolBarButtons, one item per entry, and back.
  void BuildToolbar();
  void RecordToolbarLayout();
  void ApplyToolBarLayout(const std::vector<int>& layout);
  // The action a tool-bar item shows (the item itself for a plain action).
  QAction* ToolBarItemAction(QAction* item) const;
  // What the settings dialog offers for the tool bar.
  std::vector<TToolBarChoice> ToolBarChoices() const;
  TToolBarChoice ToolBarChoice(int entry) const;
  std::string UserDefinedColors;
  std::string OldIESourceEditor;
  bool ToolBarFlat() const;
  void SetToolBarFlat(bool flat);

  // --- the settings dialog ---
  // Runs "Einstellungen" on page (0 to 9); nothing changes unless the user
  // takes the values back.
  void ShowSettingsDialog(int page);
  // The form; exec() unless a test drives it.
  TSettingsDialogRunner SettingsDialogForm;
  // The dialog's copy of everything it edits, and its taking back.
  TSettingsDialogValues SettingsDialogValues() const;
  void TakeSettingsBack(const TSettingsDialogValues& values);
  // The desktop's file-type registration of the extension page: the state
  // of the offered extensions, registering one, and the dialog of all of
  // them; the desktop's unless a test hands in a stand-in. Unset, the page
  // shows the extensions without a type.
  std::function<std::vector<TExtensionMark>()> SettingsExtensionStates;
  std::function<void(const std::string& extension, bool doRegister, bool makeDefault)> SettingsRegisterExtension;
  std::function<void()> SettingsMoreExtensions;
  void CollectSettings(TProgramSettings& settings) const;
  void ApplySettings(const TProgramSettings& settings);

  // The stored settings: read at the end of creation, written when the
  // window closes (raises when they could not be written).
  void LoadSettings();
  void SaveSettings();
  TVRegistryPlacement& RegistryPlacement() const { return *RegistryPlacement_; }
  TVMRUManager& MRUManager() const { return *MRUManager_; }
  // The list of recently used files: cleared by a command, told of every
  // closed file.
  void ClearRecentFiles();
  void AddRecentFile(const std::string& fileName);
  // Runs a command; an error it raises is shown, and the program goes on.
  void RunCommand(const std::function<void()>& command);
  // How the "close" command ends the program once the documents are closed;
  // unset, the event loop stops. Tests record it instead.
  std::function<void()> OnTerminate;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Set by the "close" command: the window goes without writing settings.
  bool EndingByCommand_ = false;

  struct THighlighterComponent {
    std::string Name;
    std::unique_ptr<TCodeCustomHighlighter> Instance;
    // Extensions it takes beyond the masks of its filter.
    std::string MoreMasks;
  };

  // Creation, one concern each.
  void CreateLayout();
  void CreateActions();
  QAction* AddAction(const char* name, const char* category, const char* caption,
                     const char* shortCut, int image, const char* hint);
  void ConnectActions();
  void CreateMenus();
  void CreateExportMenu();
  void CreateToolBar();
  void CreatePopupMenus();
  void BuildShortCutMap();
  // Ctrl+W, Ctrl+Q, "Normale Schriftgröße" and drops onto the tab bar.
  void AddDesktopKeys();
  bool TabBarDropEvent(QEvent* event);
  // Ctrl+Plus and Ctrl+Minus: the editor font one point larger or smaller.
  bool ZoomKey(const QKeyEvent& event);
  // step 0 restores the size of the settings.
  void ZoomEditorFont(int step);
  // A text in the hint panel for a moment, then the hint of before.
  void ShowMomentaryHint(const std::string& text);
  void CreateHighlighters();
  void CreateHighlighterAction(int index);
  void CreateHighlighterActions();
  void CreateHighlighterMenu();
  void SetHighlighterByAction(QAction* action);
  void UpdateHighlighterAction(QAction* action);
  // Two thirds of the screen, centred: the size of a window with no stored placement.
  void PlaceOnFirstStart();
  void BuildVersionText();
  void ConfigureMultiEdit();
  void ConfigureDiskChanges();
  void ConfigureFindDialog();
  // The separator beside the gutter button is a button of its own: a click
  // on it shows or hides the gutter.
  void WatchGutterSeparator();
  void CreateSettingsComponents();
  void AttachRecentFilesToOpenButton();
  TSettingsClients SettingsClients() const;
  std::map<std::string, std::function<void()>> SettingsDialogHandlers();
  // The extension page works on the desktop's file-type registration.
  void ConnectSettingsExtensions();

  void CreatePrintComponents();
  void CreatePrintPreview();
  std::map<std::string, std::function<void()>> PrintPreviewHandlers();
  void PrintPreviewUpdate();
  // Lays the active tab's pages out again for the preview.
  void RefreshPrintPreview();
  void PreviewPageChange(int page);
  // One job for the tabs, each from a new sheet with its own page numbers.
  void PrintTabs(const std::vector<TVMultiEditTab*>& tabs, bool allowRange);
  // At start-up, "print" and every command after it wait for the settings.
  bool DeferStartupCommand(const std::string& rawCommand);
  void RunDeferredCommands();

  // Update handlers.
  void WatchActionDependencies();
  void RunUpdatePass();
  void PrintUpdate();
  void ActionsUpdate();
  void FileExistsUpdate();
  void ViewActionsUpdate();
  void ExternalToolsUpdate();
  std::map<std::string, std::function<void()>> ExternalToolHandlers();
  std::map<std::string, std::function<void()>> FavouriteHandlers();
  std::map<std::string, std::function<void()>> TextCommandHandlers();
  void TextCommandsUpdate();
  std::map<std::string, std::function<void()>> CharsetHandlers();
  void AcCharsetAnsiUpdate();
  void CreateLineBreakCommands();
  void LineBreaksUpdate();
  // What the line-break panel shows for the active document.
  std::string LineBreakPanelText() const;
  const TDateNames& DateNames() const;
  // Replaces the selection with a UTF-8 text, or inserts it at the caret; in
  // overwrite mode too, the text goes in whole and overwrites nothing.
  void InsertAtSelection(const std::string& text);
  // The selection mapped by bytes in an 8-bit document (in its code page), by utf8 in a UTF-8 one.
  void TransformActiveSelection(std::string (*bytes)(std::string_view, const TCodePage&),
                                std::string (*utf8)(std::string_view));
  void ConvertOemAnsi(bool toAnsi);
  void AddFavouriteItems(QMenu* menu, const TFavouriteMenuItem& folder);
  // A favourite whose target is gone: asks, and removes it on Yes.
  void OfferToRemoveFavourite(int index);
  std::map<std::string, std::function<void()>> ExtrasHandlers();
  std::map<std::string, std::function<void()>> DesktopHandlers();
  void DesktopUpdate();
  // The tool bar holds a button of the desktop's states (read only on demand).
  bool ToolBarShowsDesktopStates() const;
  void ExtrasUpdate();
  int RunModal(QDialog& dialog);
  // Shows a failed start in German; false when nothing runs.
  bool ReportStart(const std::string& program, int errorCode);
  void ExportMenuUpdate();

  void MultiEditPageChange();
  void MultiEditCloseFile(const std::string& fileName);
  void ShowLoadProgress(int percent);
  // "<activity> … 42 %" in the status bar while a long run lets the window
  // repaint; -1 when it is over. Hand-overs wait meanwhile.
  void ShowProgress(const char* activity, int percent);
  void RunTextCipher(bool encrypt);
  void ShowTextSize(TCodeMemo& editor);
  void GotoPosition(const std::string& parameter);
  std::string ResolveCommandLineName(const std::string& name) const;
  void ProcessPendingCommandLines();
  bool KeyPreview(QKeyEvent* event);
  TVMultiEditTab* ActiveTab() const;
  TCodeMemo* ActiveEditor() const;
  // Typing goes to the active document after anything that changed the
  // active tab or took the focus away (a dialog, a closed tab).
  void FocusActiveEditor();

  TDialogService& Dialogs_;
  std::vector<std::string> Arguments_;
  QStackedWidget* Notebook_ = nullptr;
  QToolBar* ToolBar_ = nullptr;
  QToolBar* ToolBar1_ = nullptr;
  TVMultiEdit* MultiEdit_ = nullptr;
  QStatusBar* StatusBar_ = nullptr;
  QStatusBar* StatusBarPrintPreview_ = nullptr;
  QLabel* Panels_[7] = {};
  QLabel* PreviewPanels_[2] = {};
  std::vector<QAction*> Actions_;
  QPointer<QWidget> GutterSeparator_;
  std::map<std::string, QAction*> ActionsByName_;
  std::map<TShortCut, QAction*> ShortCuts_;
  std::vector<THighlighterComponent> Highlighters_;
  std::unique_ptr<TCodeExporterHTML> ExportHTML_;
  std::unique_ptr<TCodeExporterRTF> ExportRTF_;
  std::unique_ptr<TVRegistryPlacement> RegistryPlacement_;
  std::unique_ptr<TVStoreFormPos> FormPos_;
  std::unique_ptr<TVMRUManager> MRUManager_;
  std::unique_ptr<TVMRUMenu> FileMRUMenu_;
  std::unique_ptr<TVMRUMenu> PopupMRUMenu_;
  std::string Caption_;
  std::string Hint_;
  int LastCaretLine_ = 0;
  // Summing a text of millions of lines takes milliseconds: while such a text
  // changes, its size is counted a few times a second, not per keystroke.
  QTimer* SizeTimer_ = nullptr;
  QTimer* MomentaryHintTimer_ = nullptr;
  // The tab bar, which takes dropped files (compared only: it may be gone
  // while the window is destroyed).
  const QObject* DropTabBar_ = nullptr;
  QElapsedTimer SizeClock_;
  const TCodeMemo* SizeEditor_ = nullptr;
  int SizeLineCount_ = -1;
  bool Updating_ = false;
  std::unique_ptr<TActionUpdateScheduler> ActionUpdates_;
  // Asks about documents another program changed.
  std::unique_ptr<TDiskChangePrompt> DiskChangePrompt_;
  TShell* Shell_ = nullptr;
  std::unique_ptr<TCodePrint> CodePrint_;
  std::unique_ptr<TPrintTextDecoder> PrintDecoder_;
  TCodePrintPreview* PrintPreview_ = nullptr;
  std::unique_ptr<TPrintDevice> PreviewDevice_;
  // The commands set aside while the preview shows, with their states.
  std::vector<std::pair<QAction*, bool>> PreviewActionStates_;
  // "Zeilennummern" as last changed in the page setup; until then the view's choice.
  std::optional<bool> PageSetupLineNumbers_;
  bool PrintBusy_ = false;
  bool Starting_ = true;
  std::vector<std::string> DeferredCommands_;
  struct TPendingCommandLine {
    std::vector<std::string> Arguments;
    std::string Folder;
  };
  std::deque<TPendingCommandLine> PendingCommandLines_;
  bool ProcessingCommandLines_ = false;
  // The window is complete: hand-overs taken during its creation may open.
  bool Created_ = false;
  // Looks again for the end of a modal dialog or a long load.
  QTimer* CommandLineTimer_ = nullptr;
  // A text is being encrypted or decrypted (the window may repaint meanwhile).
  bool CipherRunning_ = false;
  std::unique_ptr<TMimeDatabase> MimeDatabase_;
  std::unique_ptr<TShellIntegration> ShellIntegration_;
  std::unique_ptr<TDocumentJournals> Journals_;

  mutable std::unique_ptr<TDateNames> DateNames_;
};

}  // namespace velmora
