/*
 * Builds the settings dialog's frame and pages, and moves values between the controls and a
 * TSettingsDialogValues copy. AddPage names each page after PageNames()[index] and inserts it at
 * that index, so the notebook index and the name index agree; ShowPage, TreeNodeSelected and
 * Refuse all rely on that. ShowValues fills the controls and keeps the copy in Values_. ReadValues
 * first validates every checked field, and on the first bad one shows the error on its page and
 * returns nothing. Only then does it write the control states into a copy of Values_, so anything
 * without a control passes through. OK and Apply both hand the result to Services_.TakeBack; Apply
 * then reloads the dialog from what it applied.
 */
#include "settings/qt/SettingsDialogF.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "settings/qt/ColorPickerButton.h"
#include "settings/qt/VTreeView.h"

namespace velmora {

namespace {

// QString's fromStdString and toStdString convert through UTF-8, so German captions and paths
// survive both ways.
QString Text(const std::string& text) { return QString::fromStdString(text); }
std::string Text(const QString& text) { return text.toStdString(); }

}  // namespace

// Each name is a tree path with levels split by a backslash. Built once on first call and shared
// by every dialog.
const std::vector<std::string>& TFrmSettingsDLG::PageNames() {
  static const std::vector<std::string> names = {
      "Ansicht\\Allgemein",          "Ansicht\\Editor",         "Ansicht\\Farben",
      "Ansicht\\MRU - Menü",         "Ansicht\\Werkzeugleiste", "Extras\\Definierbare Felder",
      "Extras\\Erweiterungen",       "Extras\\Externe Tools",   "Extras\\Favoriten",
      "Highlighter\\Benutzerdefiniert"};
  return names;
}

TFrmSettingsDLG::TFrmSettingsDLG(TDialogService& dialogs, TSettingsDialogServices services, QWidget* owner)
    : QDialog(owner), Dialogs_(dialogs), Services_(std::move(services)) {
  setObjectName(QStringLiteral("FrmSettingsDLG"));
  setWindowTitle(QStringLiteral("Einstellungen"));
  // Must run first: AddPage inserts into Notebook, and Notebook is created here.
  CreateFrame();
  CreateGeneralPage();
  CreateEditorPage();
  CreateColorsPage();
  CreateRecentFilesPage();
  CreateToolBarPage();
  CreateFieldsPage();
  CreateExtensionsPage();
  CreateToolsPage();
  CreateFavouritesPage();
  CreateHighlighterPage();
  // The tree is filled from the same names, so each page's node path equals its name;
  // TreeNodeSelected maps a node back to a page by that equality.
  for (const std::string& name : PageNames()) TVPages->FindPath(name, true);
  TVPages->expandAll();
  resize(820, 520);
  // Setting the first node fires currentItemChanged, which calls TreeNodeSelected and lands on the
  // same index.
  ShowPage(0);
}

TFrmSettingsDLG::~TFrmSettingsDLG() = default;

void TFrmSettingsDLG::CreateFrame() {
  auto* root = new QVBoxLayout(this);
  auto* body = new QHBoxLayout;
  TVPages = new TVTreeView(this);
  TVPages->setObjectName(QStringLiteral("TVPages"));
  TVPages->setFixedWidth(200);
  Notebook = new QStackedWidget(this);
  Notebook->setObjectName(QStringLiteral("Notebook"));
  body->addWidget(TVPages);
  body->addWidget(Notebook, 1);
  root->addLayout(body, 1);

  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  root->addWidget(line);

  auto* buttons = new QHBoxLayout;
  auto* name = new QLabel(QStringLiteral("Velmora"), this);
  name->setObjectName(QStringLiteral("LbProgramName"));
  name->setEnabled(false);
  buttons->addWidget(name);
  buttons->addStretch(1);
  // With autoDefault off, focusing a button does not make it the default, so Enter keeps going to
  // BtOk.
  auto button = [&](QPushButton*& b, const char* objectName, const char* caption) {
    b = new QPushButton(QString::fromUtf8(caption), this);
    b->setObjectName(QLatin1String(objectName));
    b->setAutoDefault(false);
    buttons->addWidget(b);
  };
  button(BtOk, "BtOk", "Über&nehmen");
  button(BtApply, "BtApply", "An&wenden");
  button(BtCancel, "BtCancel", "&Abbrechen");
  button(BtHelp, "BtHelp", "&Hilfe");
  BtOk->setDefault(true);
  BtHelp->setEnabled(false);
  root->addLayout(buttons);

  connect(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
  connect(BtApply, &QPushButton::clicked, this, [this] { BtApplyClick(); });
  // Cancel only rejects; TakeBack is never called on this path.
  connect(BtCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(TVPages, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* node) { TreeNodeSelected(node); });
}

// Page controls go into the returned content widget, under the caption. The page's object name is
// its path, so index 2 gives "Ansicht\\Farben".
QWidget* TFrmSettingsDLG::AddPage(int index, const char* title) {
  auto* page = new QWidget(Notebook);
  page->setObjectName(Text(PageNames()[std::size_t(index)]));
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* caption = new QLabel(QString::fromUtf8(title), page);
  caption->setObjectName(QStringLiteral("Caption"));
  caption->setStyleSheet(QStringLiteral(
      "QLabel { color: white; font-weight: bold; padding: 4px 8px;"
      " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #0a246a, stop:1 #a6caf0); }"));
  layout->addWidget(caption);
  auto* content = new QWidget(page);
  content->setObjectName(QStringLiteral("Content"));
  layout->addWidget(content, 1);
  Notebook->insertWidget(index, page);
  return content;
}

void TFrmSettingsDLG::ShowPage(int index) {
  // Out-of-range indices are ignored, including the -1 that currentIndex gives on an empty
  // notebook.
  if (index < 0 || index >= Notebook->count()) return;
  Notebook->setCurrentIndex(index);
  QTreeWidgetItem* node = TVPages->FindPath(PageNames()[std::size_t(index)], false);
  // Comparing first avoids a redundant selection. A different node fires currentItemChanged, and
  // TreeNodeSelected then sets the same index again.
  if (node && TVPages->currentItem() != node) TVPages->setCurrentItem(node);
}

int TFrmSettingsDLG::ActivePage() const { return Notebook->currentIndex(); }

void TFrmSettingsDLG::TreeNodeSelected(QTreeWidgetItem* node) {
  if (!node) return;
  // Category nodes such as "Ansicht" equal no name, so the loop changes nothing for them.
  const std::string path = TVTreeView::NodePath(node);
  const std::vector<std::string>& names = PageNames();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == path) Notebook->setCurrentIndex(int(i));
  // A category names no page: the current one stays.
}

void TFrmSettingsDLG::ShowValues(const TSettingsDialogValues& values) {
  // Kept whole: ReadValues starts from it, and the tool count comes from it.
  Values_ = values;
  const TProgramSettings& s = values.Settings;
  CustomColors_ = s.UserDefinedColors;

  CbAllowMultiEdit->setChecked(s.AllowMultiEdit);
  // 1 means buttons and 2 flat buttons; any other value shows tabs, and ReadValues then writes
  // back 0, so a stored 5 becomes 0.
  RbTsTabs->setChecked(s.MultiEditStyle != 1 && s.MultiEditStyle != 2);
  RbTsButtons->setChecked(s.MultiEditStyle == 1);
  RbTsFlatButtons->setChecked(s.MultiEditStyle == 2);
  // The style label and radios are usable only while multi-edit is allowed.
  for (QWidget* w : {static_cast<QWidget*>(LbEditStyle), static_cast<QWidget*>(RbTsTabs),
                     static_cast<QWidget*>(RbTsButtons), static_cast<QWidget*>(RbTsFlatButtons)})
    w->setEnabled(s.AllowMultiEdit);
  CbShowCompleteFilePathInCaption->setChecked(s.ShowCompleteFilePathInCaption);
  CbAllowMultiInstance->setChecked(s.AllowMultiInstance);
  CbCloseOnEsc->setChecked(s.CloseOnEsc);
  EdDefaultExtSave->setText(Text(s.DefaultExtSave));

  CbShowGutter->setChecked(s.ShowGutter);
  CbShowLineNumbers->setChecked(s.ShowLineNumbers);
  EdLineNumDigits->setText(QString::number(s.LineNumDigits));
  EdEditorTabWidth->setText(QString::number(s.EditorTabWidth));
  CbEditorSmartTabs->setChecked(s.EditorSmartTabs);
  CbEditorTabsToSpaces->setChecked(s.EditorTabsToSpaces);
  EdEditorBreakLinesBefore->setText(QString::number(s.EditorBreakLinesBefore));
  CbEditorDeleteOldLineBreaks->setChecked(s.EditorDeleteOldLineBreaks);
  // Any value other than 1 selects item 0.
  CbEditorNewLineBreak->setCurrentIndex(s.EditorNewLineBreak == 1 ? 1 : 0);

  // clWindow is kept symbolic: ReadValues stores clWindow again while the window radio is checked,
  // and otherwise stores the picker's colour.
  const bool standardBackground = s.EditorBkColor == clWindow;
  RbEditorBkColorWindow->setChecked(standardBackground);
  RbEditorBkColorCustom->setChecked(!standardBackground);
  // The picker shows what the custom choice would give.
  BtEditorBkColor->SetColor(standardBackground ? ColorToRGB(clWindow) : s.EditorBkColor);
  CbEditorShowCurrLineDiffColor->setChecked(s.EditorShowCurrLineDiffColor);
  BtEditorCurrLineBK->SetColor(s.EditorCurrLineBK);

  EdMRUMaxItems->setText(QString::number(values.MRUMaxItems));
  EdMRUFileMenuMaxItems->setText(QString::number(s.MRUFileMenuMaxItems));
  CbMRUFileMenuShowFullPath->setChecked(s.MRUFileMenuShowFullPath);
  EdMRUPopupMenuMaxItems->setText(QString::number(s.MRUPopupMenuMaxItems));
  CbMRUPopupMenuShowFullPath->setChecked(s.MRUPopupMenuShowFullPath);
  // The note is shown only while a clearing of recent files is pending in the values.
  LbClearRecentFiles->setVisible(values.ClearRecentFiles);

  // Hidden overrides the flat flag, so exactly one radio is checked.
  RbToolBarFlat->setChecked(s.ToolBarVisible && s.ToolBarFlat);
  RbToolBarNormal->setChecked(s.ToolBarVisible && !s.ToolBarFlat);
  RbToolBarHidden->setChecked(!s.ToolBarVisible);
  CbToolBarUserDefined->setChecked(s.ToolBarUserDefined);
  EnableToolBarLayout(s.ToolBarUserDefined);
  ToolBarLayout_.assign(s.ToolBarButtons.begin(), s.ToolBarButtons.end());
  // Freshly loaded layout counts as unchanged.
  ToolBarLayoutChanged_ = false;
  ShowToolBarLayout(-1);

  for (int k = 0; k < 10; ++k) EdFields[k]->setText(Text(UserFieldText(s.UserDefinedFields, k)));

  // The registration as handed in; MoreExtensions compares the rows against it to find the user's
  // own changes.
  SystemMarks_ = values.Extensions;
  ShowExtensions(values.Extensions);

  Tools_ = PaddedSlots(s.Tools, 13);
  // ShowTools reads Tools_ at rows 0 to 11, so Tools_ must hold at least 12 entries by now.
  ShowTools(0);
  CbAutoSaveBeforeRunTool->setChecked(s.AutoSaveBeforeRunTool);
  // A standard tool outside 0..11 falls back to the first, so 12 or -1 show as 0.
  CbStandardTool->setCurrentIndex(values.StandardTool >= 0 && values.StandardTool < 12 ? values.StandardTool : 0);

  Favourites_ = s.Favourites;
  ShowFavourites(0);

  std::string keywords;
  // One keyword per line with no leading newline: {"if","else"} gives "if\nelse".
  for (const std::string& word : s.HighlighterKeywords) keywords += (keywords.empty() ? "" : "\n") + word;
  // ReadValues compares the memo with this text to tell whether the keywords were edited.
  KeywordsShown_ = keywords;
  MemoCHKeywords->setPlainText(Text(keywords));
  PnlCHKeyWordsForeground->SetColor(s.KeyWordsForeground);
  PnlCHKeyWordsBackground->SetColor(s.KeyWordsBackground);
  CbCHKeyWordsBold->setChecked(s.KeyWordsBold);
  CBCHKeyWordsItalic->setChecked(s.KeyWordsItalic);
  CbCHKeyWordsUnderlined->setChecked(s.KeyWordsUnderline);
}

void TFrmSettingsDLG::Refuse(QWidget* field, const std::string& message) {
  // Shows whichever page contains the field before the message, so the error appears next to its
  // control.
  for (int i = 0; i < Notebook->count(); ++i)
    if (Notebook->widget(i)->isAncestorOf(field)) ShowPage(i);
  Dialogs_.MessageDlg(message, TMsgDlgType::mtError, mbOK);
  field->setFocus();
  // Selecting the whole text lets the user retype a refused value at once.
  if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
}

std::optional<int> TFrmSettingsDLG::NumberField(QLineEdit* field, const std::string& label, TNumberRange range) {
  // ParseNumberField yields nothing for text that is not a number within range; the message then
  // names the field's label and the range.
  std::optional<int> value = ParseNumberField(Text(field->text()), range);
  if (!value) Refuse(field, NumberFieldMessage(label, range));
  return value;
}

std::optional<TSettingsDialogValues> TFrmSettingsDLG::ReadValues() {
  TSettingsDialogValues values = Values_;
  TProgramSettings& s = values.Settings;

  // Everything is checked before anything is taken.
  const std::optional<std::string> ext = NormalizeDefaultExtension(Text(EdDefaultExtSave->text()));
  if (!ext) {
    Refuse(EdDefaultExtSave, kBadDefaultExtensionMessage);
    return std::nullopt;
  }
  // The checks run in page order, and the first failing field is the one reported.
  const auto digits = NumberField(EdLineNumDigits, "Zeilennummern anzeigen", kLineNumDigitsRange);
  if (!digits) return std::nullopt;
  const auto tabWidth = NumberField(EdEditorTabWidth, "Standard-Tab-Abstand", kTabWidthRange);
  if (!tabWidth) return std::nullopt;
  const auto breakWidth = NumberField(EdEditorBreakLinesBefore, "nach maximal", kBreakLinesRange);
  if (!breakWidth) return std::nullopt;
  const auto mruMax = NumberField(EdMRUMaxItems, "Maximale Anzahl der gespeicherten Dateien", kRecentFilesRange);
  if (!mruMax) return std::nullopt;
  const auto fileMenuMax = NumberField(EdMRUFileMenuMaxItems, "Maximale Anzahl der im Datei-Menü angezeigten Dateien",
                                       kRecentFilesRange);
  if (!fileMenuMax) return std::nullopt;
  const auto popupMax = NumberField(EdMRUPopupMenuMaxItems,
                                    "Maximale Anzahl der im Popup-Menü angezeigten Dateien (Werkzeugleiste)",
                                    kRecentFilesRange);
  if (!popupMax) return std::nullopt;
  const std::string keywordText = Text(MemoCHKeywords->toPlainText());
  const bool keywordsEdited = keywordText != KeywordsShown_;
  // An unedited memo keeps the stored list as it is, so it is not split and checked again.
  std::vector<std::string> keywords = s.HighlighterKeywords;
  if (keywordsEdited) {
    keywords = KeywordLines(keywordText);
    for (const std::string& word : keywords)
      if (!IsMatchableKeyword(word)) {
        // The first keyword that fails the match check is named, and nothing is taken.
        Refuse(MemoCHKeywords, UnmatchableKeywordMessage(word));
        return std::nullopt;
      }
  }

  s.DefaultExtSave = *ext;
  s.AllowMultiEdit = CbAllowMultiEdit->isChecked();
  // Flat buttons win over buttons, which win over tabs.
  s.MultiEditStyle = RbTsFlatButtons->isChecked() ? 2 : RbTsButtons->isChecked() ? 1 : 0;
  s.ShowCompleteFilePathInCaption = CbShowCompleteFilePathInCaption->isChecked();
  s.AllowMultiInstance = CbAllowMultiInstance->isChecked();
  s.CloseOnEsc = CbCloseOnEsc->isChecked();

  s.ShowGutter = CbShowGutter->isChecked();
  s.ShowLineNumbers = CbShowLineNumbers->isChecked();
  s.LineNumDigits = *digits;
  s.EditorTabWidth = *tabWidth;
  s.EditorSmartTabs = CbEditorSmartTabs->isChecked();
  s.EditorTabsToSpaces = CbEditorTabsToSpaces->isChecked();
  s.EditorBreakLinesBefore = *breakWidth;
  s.EditorDeleteOldLineBreaks = CbEditorDeleteOldLineBreaks->isChecked();
  s.EditorNewLineBreak = CbEditorNewLineBreak->currentIndex() == 1 ? 1 : 0;

  s.EditorBkColor = RbEditorBkColorWindow->isChecked() ? clWindow : BtEditorBkColor->Color();
  s.EditorShowCurrLineDiffColor = CbEditorShowCurrLineDiffColor->isChecked();
  s.EditorCurrLineBK = BtEditorCurrLineBK->Color();

  values.MRUMaxItems = *mruMax;
  s.MRUFileMenuMaxItems = *fileMenuMax;
  s.MRUFileMenuShowFullPath = CbMRUFileMenuShowFullPath->isChecked();
  s.MRUPopupMenuMaxItems = *popupMax;
  s.MRUPopupMenuShowFullPath = CbMRUPopupMenuShowFullPath->isChecked();

  s.ToolBarVisible = !RbToolBarHidden->isChecked();
  // Hidden keeps the style the bar shows with when it comes back.
  if (!RbToolBarHidden->isChecked()) s.ToolBarFlat = RbToolBarFlat->isChecked();
  s.ToolBarUserDefined = CbToolBarUserDefined->isChecked();
  // The stored buttons are replaced only when the user-defined layout is checked; otherwise the
  // previous list stays.
  if (s.ToolBarUserDefined) s.ToolBarButtons.assign(ToolBarLayout_.begin(), ToolBarLayout_.end());

  for (int k = 0; k < 10; ++k) SetUserField(s.UserDefinedFields, k, Text(EdFields[k]->text()));

  values.Extensions = ExtensionMarks();
  // Trimmed with the number of tools the settings arrived with.
  s.Tools = TrimmedSlots(Tools_, Values_.Settings.Tools.size());
  // An empty combo reports -1, which is stored as 0.
  values.StandardTool = CbStandardTool->currentIndex() < 0 ? 0 : CbStandardTool->currentIndex();
  s.AutoSaveBeforeRunTool = CbAutoSaveBeforeRunTool->isChecked();
  s.Favourites = Favourites_;

  s.HighlighterKeywords = keywords;
  s.KeyWordsForeground = PnlCHKeyWordsForeground->Color();
  s.KeyWordsBackground = PnlCHKeyWordsBackground->Color();
  s.KeyWordsBold = CbCHKeyWordsBold->isChecked();
  s.KeyWordsItalic = CBCHKeyWordsItalic->isChecked();
  s.KeyWordsUnderline = CbCHKeyWordsUnderlined->isChecked();
  // Written back because the colour dialog may have changed the custom colours.
  s.UserDefinedColors = CustomColors_;
  return values;
}

void TFrmSettingsDLG::BtOkClick() {
  std::optional<TSettingsDialogValues> values = ReadValues();
  if (!values) return;
  // TakeBack is optional; without it the dialog still closes as accepted.
  if (Services_.TakeBack) Services_.TakeBack(*values);
  accept();
}

void TFrmSettingsDLG::BtApplyClick() {
  std::optional<TSettingsDialogValues> values = ReadValues();
  if (!values) return;
  if (Services_.TakeBack) Services_.TakeBack(*values);
  // What was applied is the new starting point: a clearing is done, and
  // the marks now are the system's.
  values->ClearRecentFiles = false;
  // Saved so the same page and its tree node come back after the reload.
  const int page = ActivePage();
  // Re-read from the system so that SystemMarks_, set in ShowValues, matches the registration just
  // applied.
  if (Services_.ExtensionStates) values->Extensions = Services_.ExtensionStates();
  ShowValues(*values);
  ShowPage(page);
}

}  // namespace velmora
