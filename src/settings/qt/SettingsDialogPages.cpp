// The controls of the settings dialog's pages.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <type_traits>

#include "settings/qt/ColorPickerButton.h"
#include "settings/qt/SettingsDialogF.h"

namespace velmora {

namespace {

// Creates a child control of type T under parent and gives it the object name. The caption is set
// only when one is passed: a group box gets it as its title, any type with setText(QString) gets
// it as text, and other types such as QComboBox drop it silently. The requires-expression is
// checked at compile time, so this needs C++20. The caption is read as UTF-8 and the name as
// Latin-1.
template <typename T>
T* Named(QWidget* parent, const char* name, const char* caption = nullptr) {
  T* control = new T(parent);
  control->setObjectName(QLatin1String(name));
  if (caption) {
    if constexpr (std::is_same_v<T, QGroupBox>) control->setTitle(QString::fromUtf8(caption));
    else if constexpr (requires { control->setText(QString()); }) control->setText(QString::fromUtf8(caption));
  }
  return control;
}

// Word wrap is on so that long explanatory texts break at the page width. A caller whose text
// carries its own line breaks can switch wrapping off again, as the highlighter page does.
QLabel* Note(QWidget* parent, const char* text) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setWordWrap(true);
  return label;
}

// A number field a few digits wide.
QLineEdit* NumberEdit(QWidget* parent, const char* name) {
  auto* edit = Named<QLineEdit>(parent, name);
  // The 70-pixel value is only a width cap. Nothing here restricts the input or checks that it is
  // a number.
  edit->setMaximumWidth(70);
  return edit;
}

// A number field in the first row of a group's grid, behind its label.
QLineEdit* LabelledNumberEdit(QGroupBox* group, QGridLayout* grid, const char* label, const char* name) {
  auto* caption = new QLabel(QString::fromUtf8(label), group);
  QLineEdit* edit = NumberEdit(group, name);
  caption->setBuddy(edit);
  // The label and field always go to row 0, columns 0 and 1. Callers therefore put their other
  // controls in later rows or from column 2 on, as the tabs and line-break groups do.
  grid->addWidget(caption, 0, 0);
  grid->addWidget(edit, 0, 1);
  return edit;
}

// Sets up a tree widget as a flat, read-only table: one column per header label, no expand
// decorations, single whole-row selection and no in-place editing. Callers read the chosen row
// back with indexOfTopLevelItem.
QTreeWidget* ReportList(QWidget* parent, const char* name, const QStringList& columns) {
  auto* list = Named<QTreeWidget>(parent, name);
  list->setColumnCount(int(columns.size()));
  list->setHeaderLabels(columns);
  list->setRootIsDecorated(false);
  list->setItemsExpandable(false);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return list;
}

}  // namespace

void TFrmSettingsDLG::CreateGeneralPage() {
  // This page takes index 0. The pages built in this file and by CreateToolBarPage use each index
  // from 0 to 9 once, with 4 going to the tool-bar page.
  QWidget* page = AddPage(0, "Allgemeine Einstellungen");
  auto* layout = new QVBoxLayout(page);
  CbAllowMultiEdit = Named<QCheckBox>(page, "CbAllowMultiEdit", "Das gleichzeitige Öffnen mehrerer Dateien ermöglichen");
  layout->addWidget(CbAllowMultiEdit);
  auto* style = new QHBoxLayout;
  // The 20-pixel left margin indents the style row under the multi-edit check box that controls
  // it.
  style->setContentsMargins(20, 0, 0, 0);
  LbEditStyle = Named<QLabel>(page, "LbEditStyle", "Visualisieren als");
  RbTsTabs = Named<QRadioButton>(page, "RbTsTabs", "Kartei-Reiter");
  RbTsButtons = Named<QRadioButton>(page, "RbTsButtons", "Schaltflächen");
  RbTsFlatButtons = Named<QRadioButton>(page, "RbTsFlatButtons", "Flache Schaltflächen");
  style->addWidget(LbEditStyle);
  style->addWidget(RbTsTabs);
  style->addWidget(RbTsButtons);
  style->addWidget(RbTsFlatButtons);
  style->addStretch(1);
  layout->addLayout(style);
  // The toggled signal fires only when the check state changes. This lambda therefore does not set
  // the style controls' enabled state when the dialog opens; they follow the box only from its
  // first change on.
  connect(CbAllowMultiEdit, &QCheckBox::toggled, this, [this](bool on) {
    for (QWidget* w : {static_cast<QWidget*>(LbEditStyle), static_cast<QWidget*>(RbTsTabs),
                       static_cast<QWidget*>(RbTsButtons), static_cast<QWidget*>(RbTsFlatButtons)})
      w->setEnabled(on);
  });
  CbShowCompleteFilePathInCaption =
      Named<QCheckBox>(page, "CbShowCompleteFilePathInCaption", "Kompletten Dateipfad im Titel anzeigen");
  CbAllowMultiInstance = Named<QCheckBox>(page, "CbAllowMultiInstance", "Mehrfachstarts des Programms zulassen");
  CbCloseOnEsc = Named<QCheckBox>(page, "CbCloseOnEsc", "Programm bei \"Esc\" schließen");
  layout->addWidget(CbShowCompleteFilePathInCaption);
  layout->addWidget(CbAllowMultiInstance);
  layout->addWidget(CbCloseOnEsc);
  auto* ext = new QHBoxLayout;
  auto* extLabel = Named<QLabel>(page, "LbDefaultExtSave", "Standard-Erweiterung:");
  // The extension field is a plain line edit capped at 90 pixels, a little wider than NumberEdit's
  // 70.
  EdDefaultExtSave = Named<QLineEdit>(page, "EdDefaultExtSave");
  EdDefaultExtSave->setMaximumWidth(90);
  extLabel->setBuddy(EdDefaultExtSave);
  ext->addWidget(extLabel);
  ext->addWidget(EdDefaultExtSave);
  ext->addStretch(1);
  layout->addSpacing(8);
  layout->addLayout(ext);
  layout->addWidget(Note(page, "Diese Erweiterung wird beim Speichern automatisch an den Dateinamen angehängt, "
                               "wenn die Endung dem System unbekannt ist."));
  layout->addStretch(1);
}

void TFrmSettingsDLG::CreateEditorPage() {
  QWidget* page = AddPage(1, "Editor-Optionen");
  auto* layout = new QVBoxLayout(page);
  CbShowGutter = Named<QCheckBox>(page, "CbShowGutter", "Linke Symbolleiste");
  layout->addWidget(CbShowGutter);
  auto* gutterNote = Note(page, "In der linken Symbolleiste werden Lesezeichen, etc. angezeigt.");
  // The note is indented by 20 pixels so that it sits under the gutter check box it explains.
  gutterNote->setContentsMargins(20, 0, 0, 0);
  layout->addWidget(gutterNote);
  auto* numbers = new QHBoxLayout;
  CbShowLineNumbers = Named<QCheckBox>(page, "CbShowLineNumbers", "Zeilennummern anzeigen:");
  // The digit count sits in the same row as its check box, followed by the unit label and a
  // stretch.
  EdLineNumDigits = NumberEdit(page, "EdLineNumDigits");
  numbers->addWidget(CbShowLineNumbers);
  numbers->addWidget(EdLineNumDigits);
  numbers->addWidget(new QLabel(QStringLiteral("Ziffern"), page));
  numbers->addStretch(1);
  layout->addLayout(numbers);

  auto* tabs = Named<QGroupBox>(page, "GbTabs", "Tabs");
  auto* tabsLayout = new QGridLayout(tabs);
  // The tab width goes in row 0 of the group grid. Column 2's stretch keeps the label and field at
  // their natural width on the left, and the two check boxes below span all three columns.
  EdEditorTabWidth = LabelledNumberEdit(tabs, tabsLayout, "Standard-Tab-Abstand:", "EdEditorTabWidth");
  tabsLayout->setColumnStretch(2, 1);
  CbEditorSmartTabs = Named<QCheckBox>(tabs, "CbEditorSmartTabs", "Intelligente Tabs verwenden");
  CbEditorTabsToSpaces = Named<QCheckBox>(tabs, "CbEditorTabsToSpaces", "Tabs als Leerzeichen");
  tabsLayout->addWidget(CbEditorSmartTabs, 1, 0, 1, 3);
  tabsLayout->addWidget(CbEditorTabsToSpaces, 2, 0, 1, 3);
  layout->addWidget(tabs);

  auto* breaks = Named<QGroupBox>(page, "GbLineBreaks", "Manueller Zeilenumbruch");
  auto* breaksLayout = new QGridLayout(breaks);
  EdEditorBreakLinesBefore =
      LabelledNumberEdit(breaks, breaksLayout, "nach maximal", "EdEditorBreakLinesBefore");
  // The "Zeichen" unit takes column 2 after the field. So here the stretch moves to column 3 and
  // the check box spans four columns.
  breaksLayout->addWidget(new QLabel(QStringLiteral("Zeichen"), breaks), 0, 2);
  breaksLayout->setColumnStretch(3, 1);
  CbEditorDeleteOldLineBreaks =
      Named<QCheckBox>(breaks, "CbEditorDeleteOldLineBreaks", "Alte Zeilenumbrüche vorher entfernen");
  breaksLayout->addWidget(CbEditorDeleteOldLineBreaks, 1, 0, 1, 4);
  layout->addWidget(breaks);

  auto* newBreak = new QHBoxLayout;
  auto* newBreakLabel = Named<QLabel>(page, "LbEditorNewLineBreak", "Zeilenumbruch neuer Dokumente:");
  CbEditorNewLineBreak = Named<QComboBox>(page, "CbEditorNewLineBreak");
  // The item order gives LF index 0 and CR LF index 1.
  CbEditorNewLineBreak->addItems({QStringLiteral("LF"), QStringLiteral("CR LF")});
  newBreakLabel->setBuddy(CbEditorNewLineBreak);
  newBreak->addWidget(newBreakLabel);
  newBreak->addWidget(CbEditorNewLineBreak);
  newBreak->addStretch(1);
  layout->addLayout(newBreak);
  layout->addStretch(1);
}

void TFrmSettingsDLG::CreateColorsPage() {
  QWidget* page = AddPage(2, "Farben");
  auto* layout = new QVBoxLayout(page);
  auto* background = Named<QGroupBox>(page, "GbEditorBkColor", "Editor-Hintergrund");
  auto* bgLayout = new QGridLayout(background);
  // Both radio buttons are children of the same group box, so auto-exclusivity makes them one
  // exclusive pair.
  RbEditorBkColorWindow = Named<QRadioButton>(background, "RbEditorBkColorWindow", "Standard-Hintergrund des Systems");
  RbEditorBkColorCustom = Named<QRadioButton>(background, "RbEditorBkColorCustom", "Benutzerdefiniert:");
  // Dialogs_ and CustomColors_ are the dialog's own members, passed to every colour picker it
  // creates. This picker and the current-line picker pass true as the third argument, and the
  // highlighter swatches pass false.
  BtEditorBkColor = new TColorPickerButton(Dialogs_, CustomColors_, true, background);
  BtEditorBkColor->setObjectName(QStringLiteral("BtEditorBkColor"));
  // The system-background choice spans both columns of row 0. The custom choice and its picker
  // share row 1, and column 2's stretch keeps them on the left.
  bgLayout->addWidget(RbEditorBkColorWindow, 0, 0, 1, 2);
  bgLayout->addWidget(RbEditorBkColorCustom, 1, 0);
  bgLayout->addWidget(BtEditorBkColor, 1, 1);
  bgLayout->setColumnStretch(2, 1);
  // Choosing a colour means the custom background.
  connect(BtEditorBkColor, &TColorPickerButton::ColorChanged, this, [this] { RbEditorBkColorCustom->setChecked(true); });
  layout->addWidget(background);

  auto* current = Named<QGroupBox>(page, "GbEditorCurrLine", "Aktuelle Zeile");
  auto* curLayout = new QHBoxLayout(current);
  CbEditorShowCurrLineDiffColor = Named<QCheckBox>(current, "CbEditorShowCurrLineDiffColor",
                                                   "Aktuelle Zeile im Editor andersfarbig darstellen:");
  BtEditorCurrLineBK = new TColorPickerButton(Dialogs_, CustomColors_, true, current);
  BtEditorCurrLineBK->setObjectName(QStringLiteral("BtEditorCurrLineBK"));
  // The current-line check box and its picker sit in one row of the group, followed by a stretch.
  curLayout->addWidget(CbEditorShowCurrLineDiffColor);
  curLayout->addWidget(BtEditorCurrLineBK);
  curLayout->addStretch(1);
  layout->addWidget(current);
  layout->addStretch(1);
}

void TFrmSettingsDLG::CreateRecentFilesPage() {
  QWidget* page = AddPage(3, "MRU - Menü");
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(Note(page, "Die zuletzt geöffneten Dateien werden in einer Liste gespeichert und im Datei-Menü "
                               "sowie im Popup-Menü der Schaltfläche \"Öffnen\" angeboten."));
  auto* grid = new QGridLayout;
  // Builds one grid row: a wrapping label in column 0 and a number field in column 1, assigned to
  // the member through the reference. Only when check is non-null does it add a "show file path"
  // check box in column 2, written through that pointer. Row 0 passes nullptr, so the stored-files
  // limit has no check box.
  auto row = [&](int r, const char* caption, QLineEdit*& edit, const char* editName, QCheckBox** check,
                 const char* checkName) {
    auto* label = new QLabel(QString::fromUtf8(caption), page);
    label->setWordWrap(true);
    edit = NumberEdit(page, editName);
    label->setBuddy(edit);
    grid->addWidget(label, r, 0);
    grid->addWidget(edit, r, 1);
    if (check) {
      *check = Named<QCheckBox>(page, checkName, "Dateipfad anzeigen");
      grid->addWidget(*check, r, 2);
    }
  };
  row(0, "Maximale Anzahl der gespeicherten Dateien:", EdMRUMaxItems, "EdMRUMaxItems", nullptr, nullptr);
  row(1, "Maximale Anzahl der im Datei-Menü angezeigten Dateien:", EdMRUFileMenuMaxItems, "EdMRUFileMenuMaxItems",
      &CbMRUFileMenuShowFullPath, "CbMRUFileMenuShowFullPath");
  row(2, "Maximale Anzahl der im Popup-Menü angezeigten Dateien (Werkzeugleiste):", EdMRUPopupMenuMaxItems,
      "EdMRUPopupMenuMaxItems", &CbMRUPopupMenuShowFullPath, "CbMRUPopupMenuShowFullPath");
  // Column 0 takes the spare width, so the long wrapping labels get room while the fields and
  // check boxes stay narrow.
  grid->setColumnStretch(0, 1);
  layout->addLayout(grid);
  auto* clear = new QHBoxLayout;
  BtClearRecentFiles = Named<QPushButton>(page, "BtClearRecentFiles", "Liste zurücksetzen / Leeren");
  clear->addWidget(BtClearRecentFiles);
  clear->addStretch(1);
  layout->addSpacing(8);
  layout->addLayout(clear);
  LbClearRecentFiles = Named<QLabel>(page, "LbClearRecentFiles",
                                     "ACHTUNG: Das Leeren der MRU-Liste wird erst dann ausgeführt, \n"
                                     "wenn Sie auf \"Übernehmen\" klicken!");
  LbClearRecentFiles->setStyleSheet(QStringLiteral("color: red;"));
  // The warning starts hidden and appears only after the clear button is pressed.
  LbClearRecentFiles->hide();
  layout->addWidget(LbClearRecentFiles);
  layout->addStretch(1);
  // A click only sets Values_.ClearRecentFiles and reveals the warning; no list is emptied here.
  // Pressing again keeps the flag true, and nothing in this file resets the flag or hides the
  // label again.
  connect(BtClearRecentFiles, &QPushButton::clicked, this, [this] {
    Values_.ClearRecentFiles = true;
    LbClearRecentFiles->show();
  });
}

void TFrmSettingsDLG::CreateFieldsPage() {
  QWidget* page = AddPage(5, "Frei definierbare Felder");
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(Note(page, "Die frei definierbaren Felder können mit beliebigen Zeichenketten oder auch "
                               "Formatierungs-Befehlen gefüllt werden. Der Inhalt der Felder kann dann über Menü "
                               "oder ShortCut (Alt+1..0) in den Text eingefügt werden."));
  auto* grid = new QGridLayout;
  // Builds ten rows in Alt+1..0 order. The digit is (k + 1) % 10, so k = 0 gives 1, k = 8 gives 9
  // and k = 9 gives 0. EdFields is indexed by k from 0 to 9, but the label and object name use the
  // digit, so EdFields[9] is named EdField0.
  for (int k = 0; k < 10; ++k) {
    const int digit = (k + 1) % 10;
    auto* label = new QLabel(QStringLiteral("%1:").arg(digit), page);
    EdFields[k] = new QLineEdit(page);
    EdFields[k]->setObjectName(QStringLiteral("EdField%1").arg(digit));
    label->setBuddy(EdFields[k]);
    grid->addWidget(label, k, 0);
    grid->addWidget(EdFields[k], k, 1);
  }
  layout->addLayout(grid);
  layout->addStretch(1);
}

void TFrmSettingsDLG::CreateExtensionsPage() {
  QWidget* page = AddPage(6, "Dateierweiterungen");
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(Note(page, "Velmora ist für die markierten Dateierweiterungen als Bearbeiter registriert: "
                               "der Dateimanager bietet für sie \"Mit Velmora bearbeiten..\" an."));
  // The list widget is added with stretch factor 1 so that it takes the page's spare height.
  LVExtensions = Named<QListWidget>(page, "LVExtensions");
  layout->addWidget(LVExtensions, 1);
  auto* more = new QHBoxLayout;
  BtMoreExtensions = Named<QPushButton>(page, "BtMoreExtensions", "Weitere registrieren..");
  more->addWidget(BtMoreExtensions);
  more->addStretch(1);
  layout->addLayout(more);
  layout->addWidget(Note(page, "Grau dargestellte Erweiterungen haben auf diesem System keinen Dateityp und können "
                               "nicht registriert werden. Die Änderungen werden erst beim Übernehmen ausgeführt."));
  connect(BtMoreExtensions, &QPushButton::clicked, this, [this] { MoreExtensions(); });
}

void TFrmSettingsDLG::CreateToolsPage() {
  QWidget* page = AddPage(7, "Externe Tools");
  auto* layout = new QVBoxLayout(page);
  // The & makes Alt+E the label's mnemonic, and setBuddy below sends the focus to the tool list.
  auto* listLabel = new QLabel(QStringLiteral("&Eingerichtete Tools:"), page);
  layout->addWidget(listLabel);
  auto* row = new QHBoxLayout;
  LVTools = ReportList(page, "LVTools", {QStringLiteral("Nr."), QStringLiteral("Name"), QStringLiteral("Parameter"),
                                         QStringLiteral("Pfad")});
  // These are pixel widths for Nr., Name and Parameter; the Pfad column is not sized here.
  LVTools->header()->resizeSection(0, 40);
  LVTools->header()->resizeSection(1, 120);
  LVTools->header()->resizeSection(2, 120);
  listLabel->setBuddy(LVTools);
  row->addWidget(LVTools, 1);
  auto* buttons = new QVBoxLayout;
  BtToolUp = Named<QPushButton>(page, "BtToolUp", "Aufwärts");
  BtToolDown = Named<QPushButton>(page, "BtToolDown", "Abwärts");
  BtToolEdit = Named<QPushButton>(page, "BtToolEdit", "Bearbeiten");
  BtToolDelete = Named<QPushButton>(page, "BtToolDelete", "Löschen");
  for (QPushButton* b : {BtToolUp, BtToolDown, BtToolEdit, BtToolDelete}) buttons->addWidget(b);
  buttons->addStretch(1);
  row->addLayout(buttons);
  layout->addLayout(row, 1);
  layout->addWidget(Note(page, "Zum Ausführen eines Tools mit der Datei: Strg+Umsch+F1..F12"));
  auto* standard = new QHBoxLayout;
  auto* standardLabel = new QLabel(QStringLiteral("Standard-&Tool:"), page);
  CbStandardTool = Named<QComboBox>(page, "CbStandardTool");
  // A minimum contents length of 30 characters sets the combo's minimum width whatever its items
  // are.
  CbStandardTool->setMinimumContentsLength(30);
  standardLabel->setBuddy(CbStandardTool);
  standard->addWidget(standardLabel);
  standard->addWidget(CbStandardTool, 1);
  layout->addLayout(standard);
  layout->addWidget(Note(page, "Zum Ausführen des Standard-Tools F9 drücken."));
  CbAutoSaveBeforeRunTool =
      Named<QCheckBox>(page, "CbAutoSaveBeforeRunTool", "Datei vor dem Ausführen mit Tool &speichern");
  layout->addWidget(CbAutoSaveBeforeRunTool);

  // Returns the row of the current item, read at click time. With no current item the row is -1,
  // and that value is passed on to the row handlers unchanged. The lambda is copied into each
  // connection below.
  auto selected = [this] { return LVTools->indexOfTopLevelItem(LVTools->currentItem()); };
  connect(BtToolUp, &QPushButton::clicked, this, [this, selected] { MoveToolRow(selected(), -1); });
  connect(BtToolDown, &QPushButton::clicked, this, [this, selected] { MoveToolRow(selected(), 1); });
  connect(BtToolEdit, &QPushButton::clicked, this, [this, selected] { EditToolRow(selected()); });
  connect(BtToolDelete, &QPushButton::clicked, this, [this, selected] { DeleteToolRow(selected()); });
  // A double click acts on the clicked item's row directly, not on the current item.
  connect(LVTools, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* item) { EditToolRow(LVTools->indexOfTopLevelItem(item)); });
}

void TFrmSettingsDLG::CreateFavouritesPage() {
  QWidget* page = AddPage(8, "Favoriten-Verwaltung");
  // The layout is horizontal: the table on the left with stretch 1, the button column on the
  // right.
  auto* layout = new QHBoxLayout(page);
  LVFavourites = ReportList(page, "LVFavourites", {QStringLiteral("Bezeichnung"), QStringLiteral("Ordner"),
                                                   QStringLiteral("Ziel"), QStringLiteral("Typ")});
  LVFavourites->header()->resizeSection(0, 110);
  LVFavourites->header()->resizeSection(1, 100);
  LVFavourites->header()->resizeSection(2, 170);
  LVFavourites->header()->resizeSection(3, 60);
  layout->addWidget(LVFavourites, 1);
  auto* buttons = new QVBoxLayout;
  BtFavouriteAdd = Named<QPushButton>(page, "BtFavouriteAdd", "Hinzufügen");
  BtFavouriteEdit = Named<QPushButton>(page, "BtFavouriteEdit", "Bearbeiten");
  BtFavouriteRemove = Named<QPushButton>(page, "BtFavouriteRemove", "Entfernen");
  BtFavouriteUp = Named<QPushButton>(page, "BtFavouriteUp", "Aufwärts");
  BtFavouriteDown = Named<QPushButton>(page, "BtFavouriteDown", "Abwärts");
  for (QPushButton* b : {BtFavouriteAdd, BtFavouriteEdit, BtFavouriteRemove}) buttons->addWidget(b);
  // A 12-pixel gap separates add, edit and remove from the two move buttons.
  buttons->addSpacing(12);
  buttons->addWidget(BtFavouriteUp);
  buttons->addWidget(BtFavouriteDown);
  buttons->addStretch(1);
  layout->addLayout(buttons);

  auto selected = [this] { return LVFavourites->indexOfTopLevelItem(LVFavourites->currentItem()); };
  // Adding needs no selection, so this is the only button handler here that does not use selected.
  connect(BtFavouriteAdd, &QPushButton::clicked, this, [this] { AddFavourite(); });
  connect(BtFavouriteEdit, &QPushButton::clicked, this, [this, selected] { EditFavouriteRow(selected()); });
  connect(BtFavouriteRemove, &QPushButton::clicked, this, [this, selected] { RemoveFavouriteRow(selected()); });
  connect(BtFavouriteUp, &QPushButton::clicked, this, [this, selected] { MoveFavouriteRow(selected(), -1); });
  connect(BtFavouriteDown, &QPushButton::clicked, this, [this, selected] { MoveFavouriteRow(selected(), 1); });
  connect(LVFavourites, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* item) { EditFavouriteRow(LVFavourites->indexOfTopLevelItem(item)); });
}

void TFrmSettingsDLG::CreateHighlighterPage() {
  QWidget* page = AddPage(9, "Benutzerdefinierter Highlighter");
  auto* layout = new QVBoxLayout(page);
  auto* group = Named<QGroupBox>(page, "GbKeywords", "Schlüsselwörter");
  auto* grid = new QGridLayout(group);
  MemoCHKeywords = Named<QPlainTextEdit>(group, "MemoCHKeywords");
  MemoCHKeywords->setLineWrapMode(QPlainTextEdit::NoWrap);
  // The keyword memo spans rows 0 to 5 of column 0. The two colour swatches (rows 0 and 1) and the
  // three style boxes (rows 2 to 4) stand beside it, and row 5 takes the spare height.
  grid->addWidget(MemoCHKeywords, 0, 0, 6, 1);
  auto* note = Note(group, "Achtung: Jedes Schlüsselwort \nmuß in einer eigenen Zeile stehen!");
  // The note carries its own line break, so the word wrap that Note turns on is switched off
  // again.
  note->setWordWrap(false);
  grid->addWidget(note, 6, 0);
  // Adds a colour picker in column 2 of row r, with its caption in column 1, and stores the picker
  // in the member passed by reference. These pickers pass false as the third argument, unlike
  // those on the colours page.
  auto swatch = [&](TColorPickerButton*& panel, const char* name, const char* caption, int r) {
    panel = new TColorPickerButton(Dialogs_, CustomColors_, false, group);
    panel->setObjectName(QLatin1String(name));
    auto* label = new QLabel(QString::fromUtf8(caption), group);
    grid->addWidget(label, r, 1);
    grid->addWidget(panel, r, 2);
  };
  swatch(PnlCHKeyWordsForeground, "PnlCHKeyWordsForeground", "Vordergrund", 0);
  swatch(PnlCHKeyWordsBackground, "PnlCHKeyWordsBackground", "Hintergrund", 1);
  CbCHKeyWordsBold = Named<QCheckBox>(group, "CbCHKeyWordsBold", "&Fett");
  CBCHKeyWordsItalic = Named<QCheckBox>(group, "CBCHKeyWordsItalic", "&Kusiv");
  CbCHKeyWordsUnderlined = Named<QCheckBox>(group, "CbCHKeyWordsUnderlined", "&Unterstrichen");
  grid->addWidget(CbCHKeyWordsBold, 2, 1, 1, 2);
  grid->addWidget(CBCHKeyWordsItalic, 3, 1, 1, 2);
  grid->addWidget(CbCHKeyWordsUnderlined, 4, 1, 1, 2);
  grid->setRowStretch(5, 1);
  // Column 0 takes the extra width, so the memo grows while the swatches and check boxes keep
  // their size.
  grid->setColumnStretch(0, 1);
  layout->addWidget(group, 1);
}

}  // namespace velmora
