// The settings dialog "Einstellungen": a tree of pages on the left, the
// page on the right. It edits a copy of the settings; the window takes the
// copy back on "Übernehmen" and "Anwenden", and nothing on "Abbrechen".
#pragma once

#include <QDialog>
#include <QIcon>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "platform/DialogService.h"
#include "settings/SettingsDialogValues.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QComboBox;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace velmora {

class TColorPickerButton;
class TVTreeView;

// The three fields of a tool record.
struct TToolFields {
  std::string Program;
  std::string Parameters;
  std::string DisplayName;
};

// An entry a tool-bar layout can hold: -1 "Großer Trenner", -2 "Kleiner
// Trenner", else the position of an action in the window's action list.
struct TToolBarChoice {
  int Entry = -2;
  QString Caption;  // without "&"
  QIcon Icon;
};

// What the dialog needs from the window that owns the lists it edits.
struct TSettingsDialogServices {
  // The actions the tool bar may show, in list order, and any layout entry's looks.
  std::vector<TToolBarChoice> ToolBarActions;
  std::function<TToolBarChoice(int entry)> ToolBarEntry;
  std::function<TToolFields(const std::string& record)> ParseTool;
  std::function<std::string(const TToolFields& tool)> MakeTool;
  // The tool form; true and the edited values on OK.
  std::function<bool(TToolFields& tool)> EditTool;
  // A field of a favourite record ("Bezeichnung", "Pfad", "Ziel", "ZielTyp").
  std::function<std::string(const std::string& record, const std::string& name)> FavouriteField;
  // The favourite form on record; list is the favourites as the page holds them.
  std::function<bool(std::string& record, const std::vector<std::string>& list)> EditFavourite;
  // The registration of the offered extensions as the system has it now.
  std::function<std::vector<TExtensionMark>()> ExtensionStates;
  // "Weitere registrieren..": the dialog of every extension.
  std::function<void()> ShowMoreExtensions;
  // Takes the values back ("Übernehmen", "Anwenden").
  std::function<void(const TSettingsDialogValues& values)> TakeBack;
};

class TFrmSettingsDLG : public QDialog {
  Q_OBJECT

 public:
  TFrmSettingsDLG(TDialogService& dialogs, TSettingsDialogServices services, QWidget* owner);
  ~TFrmSettingsDLG() override;

  // The page names in notebook order; the index is what callers pass.
  static const std::vector<std::string>& PageNames();

  void ShowValues(const TSettingsDialogValues& values);
  // The values the controls hold; on bad input the error is shown with its
  // page and field, and nothing is returned.
  std::optional<TSettingsDialogValues> ReadValues();
  // Shows page index and selects its tree node.
  void ShowPage(int index);
  int ActivePage() const;

  // The buttons' work.
  void BtOkClick();
  void BtApplyClick();

  TVTreeView* TVPages = nullptr;
  QStackedWidget* Notebook = nullptr;
  QPushButton* BtOk = nullptr;
  QPushButton* BtApply = nullptr;
  QPushButton* BtCancel = nullptr;
  QPushButton* BtHelp = nullptr;

  // "Ansicht\Allgemein"
  QCheckBox* CbAllowMultiEdit = nullptr;
  QLabel* LbEditStyle = nullptr;
  QRadioButton* RbTsTabs = nullptr;
  QRadioButton* RbTsButtons = nullptr;
  QRadioButton* RbTsFlatButtons = nullptr;
  QCheckBox* CbShowCompleteFilePathInCaption = nullptr;
  QCheckBox* CbAllowMultiInstance = nullptr;
  QCheckBox* CbCloseOnEsc = nullptr;
  QLineEdit* EdDefaultExtSave = nullptr;
  // "Ansicht\Editor"
  QCheckBox* CbShowGutter = nullptr;
  QCheckBox* CbShowLineNumbers = nullptr;
  QLineEdit* EdLineNumDigits = nullptr;
  QLineEdit* EdEditorTabWidth = nullptr;
  QCheckBox* CbEditorSmartTabs = nullptr;
  QCheckBox* CbEditorTabsToSpaces = nullptr;
  QLineEdit* EdEditorBreakLinesBefore = nullptr;
  QCheckBox* CbEditorDeleteOldLineBreaks = nullptr;
  QComboBox* CbEditorNewLineBreak = nullptr;  // item 0 LF, 1 CR LF
  // "Ansicht\Farben"
  QRadioButton* RbEditorBkColorWindow = nullptr;
  QRadioButton* RbEditorBkColorCustom = nullptr;
  TColorPickerButton* BtEditorBkColor = nullptr;
  QCheckBox* CbEditorShowCurrLineDiffColor = nullptr;
  TColorPickerButton* BtEditorCurrLineBK = nullptr;
  // "Ansicht\MRU - Menü"
  QLineEdit* EdMRUMaxItems = nullptr;
  QLineEdit* EdMRUFileMenuMaxItems = nullptr;
  QCheckBox* CbMRUFileMenuShowFullPath = nullptr;
  QLineEdit* EdMRUPopupMenuMaxItems = nullptr;
  QCheckBox* CbMRUPopupMenuShowFullPath = nullptr;
  QPushButton* BtClearRecentFiles = nullptr;
  QLabel* LbClearRecentFiles = nullptr;
  // "Ansicht\Werkzeugleiste"
  QRadioButton* RbToolBarFlat = nullptr;
  QRadioButton* RbToolBarNormal = nullptr;
  QRadioButton* RbToolBarHidden = nullptr;
  QCheckBox* CbToolBarUserDefined = nullptr;
  QListWidget* LVAvailableButtons = nullptr;
  QListWidget* LVShownButtons = nullptr;
  QPushButton* BtButtonShow = nullptr;
  QPushButton* BtButtonHide = nullptr;
  QPushButton* BtButtonsAll = nullptr;
  QPushButton* BtButtonsNone = nullptr;
  QPushButton* BtButtonUp = nullptr;
  QPushButton* BtButtonDown = nullptr;
  // "Extras\Definierbare Felder": EdField1 .. EdField9, EdField0.
  QLineEdit* EdFields[10] = {};
  // "Extras\Erweiterungen"
  QListWidget* LVExtensions = nullptr;
  QPushButton* BtMoreExtensions = nullptr;
  // "Extras\Externe Tools"
  QTreeWidget* LVTools = nullptr;
  QPushButton* BtToolUp = nullptr;
  QPushButton* BtToolDown = nullptr;
  QPushButton* BtToolEdit = nullptr;
  QPushButton* BtToolDelete = nullptr;
  QComboBox* CbStandardTool = nullptr;
  QCheckBox* CbAutoSaveBeforeRunTool = nullptr;
  // "Extras\Favoriten"
  QTreeWidget* LVFavourites = nullptr;
  QPushButton* BtFavouriteAdd = nullptr;
  QPushButton* BtFavouriteEdit = nullptr;
  QPushButton* BtFavouriteRemove = nullptr;
  QPushButton* BtFavouriteUp = nullptr;
  QPushButton* BtFavouriteDown = nullptr;
  // "Highlighter\Benutzerdefiniert"
  QPlainTextEdit* MemoCHKeywords = nullptr;
  TColorPickerButton* PnlCHKeyWordsForeground = nullptr;
  TColorPickerButton* PnlCHKeyWordsBackground = nullptr;
  QCheckBox* CbCHKeyWordsBold = nullptr;
  QCheckBox* CBCHKeyWordsItalic = nullptr;
  QCheckBox* CbCHKeyWordsUnderlined = nullptr;

  // The working lists of the tool and favourite pages.
  const std::vector<std::string>& Tools() const { return Tools_; }
  const std::vector<std::string>& Favourites() const { return Favourites_; }
  // The tool page's buttons and the favourite page's, on the selected row.
  void EditToolRow(int row);
  void DeleteToolRow(int row);
  void MoveToolRow(int row, int delta);
  void AddFavourite();
  void EditFavouriteRow(int row);
  void RemoveFavouriteRow(int row);
  void MoveFavouriteRow(int row, int delta);
  void MoreExtensions();
  // The tool-bar page: the layout as the shown list holds it, and its buttons.
  const std::vector<int>& ToolBarLayout() const { return ToolBarLayout_; }
  bool ToolBarLayoutChanged() const { return ToolBarLayoutChanged_; }
  void ShowButton(int availableRow);
  void HideButton(int shownRow);
  void ShowAllButtons();
  void HideAllButtons();
  void MoveButton(int shownRow, int delta);

 private:
  QWidget* AddPage(int index, const char* title);
  void CreateFrame();
  void CreateGeneralPage();
  void CreateEditorPage();
  void CreateColorsPage();
  void CreateRecentFilesPage();
  void CreateToolBarPage();
  void CreateFieldsPage();
  void CreateExtensionsPage();
  void CreateToolsPage();
  void CreateFavouritesPage();
  void CreateHighlighterPage();
  void TreeNodeSelected(QTreeWidgetItem* node);

  void ShowToolBarLayout(int selectRow);
  void EnableToolBarLayout(bool on);
  void ShowTools(int selectRow);
  void ShowStandardTools();
  void ShowFavourites(int selectRow);
  void ShowExtensions(const std::vector<TExtensionMark>& marks);
  std::vector<TExtensionMark> ExtensionMarks() const;
  // Shows the error, its page and its field.
  void Refuse(QWidget* field, const std::string& message);
  std::optional<int> NumberField(QLineEdit* field, const std::string& label, TNumberRange range);

  TDialogService& Dialogs_;
  TSettingsDialogServices Services_;
  // The copy the controls started from; what they do not show passes through.
  TSettingsDialogValues Values_;
  std::string CustomColors_;
  std::string KeywordsShown_;
  std::vector<int> ToolBarLayout_;
  bool ToolBarLayoutChanged_ = false;
  std::vector<std::string> Tools_;
  std::vector<std::string> Favourites_;
  // The registration as the system has it: marks differing from it are applied.
  std::vector<TExtensionMark> SystemMarks_;
};

// Shows the dialog modally; its result (QDialog::Accepted after "Übernehmen").
using TSettingsDialogRunner = std::function<int(TFrmSettingsDLG& dialog)>;

}  // namespace velmora
