// The tool-bar page of the settings dialog: how the bar shows, and the
// user's own arrangement of its buttons.
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "settings/qt/SettingsDialogF.h"

namespace velmora {

namespace {

// A divider is a wide gap, a separator a narrow one: the pictures say so.
QIcon SeparatorIcon(int entry) {
  // Draws a single vertical grey line on a transparent 16 by 16 picture. Entry -1 gets a 3-pixel
  // pen; any other value, -2 included, gets a 1-pixel pen.
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(QPen(Qt::darkGray, entry == -1 ? 3 : 1));
  painter.drawLine(8, 1, 8, 14);
  return QIcon(pixmap);
}

// Makes a push button with a caption, an object name and a tool tip. Auto-default is off, so
// focusing one of these buttons inside the dialog does not make it the button that Enter presses.
QPushButton* Button(QWidget* parent, const char* name, const char* caption, const char* hint) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QLatin1String(name));
  button->setToolTip(QString::fromUtf8(hint));
  button->setAutoDefault(false);
  return button;
}

}  // namespace

void TFrmSettingsDLG::CreateToolBarPage() {
  QWidget* page = AddPage(4, "Werkzeugleiste");
  auto* layout = new QVBoxLayout(page);
  // Each radio button is a direct child of page, so Qt's auto-exclusivity makes the three of them
  // one exclusive group.
  auto radio = [&](QRadioButton*& rb, const char* name, const char* caption) {
    rb = new QRadioButton(QString::fromUtf8(caption), page);
    rb->setObjectName(QLatin1String(name));
    layout->addWidget(rb);
  };
  radio(RbToolBarFlat, "RbToolBarFlat", "Werkzeugleiste mit flachen Schaltflächen anzeigen");
  radio(RbToolBarNormal, "RbToolBarNormal", "Werkzeugleiste mit normalen Schaltflächen anzeigen");
  radio(RbToolBarHidden, "RbToolBarHidden", "Werkzeugleiste verstecken");
  layout->addSpacing(6);
  CbToolBarUserDefined = new QCheckBox(QStringLiteral("Werkzeugleiste anpassen"), page);
  CbToolBarUserDefined->setObjectName(QStringLiteral("CbToolBarUserDefined"));
  layout->addWidget(CbToolBarUserDefined);

  // The grid puts the available list in column 0, the show/hide buttons in column 1, the shown
  // list in column 2 and the move buttons in column 3, with the headings in row 0 above the lists.
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("Verfügbare Schalter"), page), 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("Angezeigte Schalter"), page), 0, 2);
  auto list = [&](QListWidget*& lv, const char* name, int column) {
    lv = new QListWidget(page);
    lv->setObjectName(QLatin1String(name));
    lv->setIconSize(QSize(16, 16));
    grid->addWidget(lv, 1, column);
  };
  list(LVAvailableButtons, "LVAvailableButtons", 0);
  list(LVShownButtons, "LVShownButtons", 2);
  auto* middle = new QVBoxLayout;
  BtButtonShow = Button(page, "BtButtonShow", ">", "In Linker Liste ausgewählten Schalter anzeigen");
  BtButtonHide = Button(page, "BtButtonHide", "<", "In Rechter Liste ausgewählten Schalter nicht mehr anzeigen");
  BtButtonsAll = Button(page, "BtButtonsAll", ">>", "Alle Schalter Rechts hinzufügen");
  BtButtonsNone = Button(page, "BtButtonsNone", "<<", "Keinen Schalter anzeigen");
  // Stretches above and below centre the buttons vertically between the lists. The fixed 40-pixel
  // width keeps the button column narrow.
  middle->addStretch(1);
  for (QPushButton* b : {BtButtonShow, BtButtonHide, BtButtonsAll, BtButtonsNone}) {
    b->setFixedWidth(40);
    middle->addWidget(b);
  }
  middle->addStretch(1);
  grid->addLayout(middle, 1, 1);
  auto* side = new QVBoxLayout;
  BtButtonUp = Button(page, "BtButtonUp", "▲", "Eins hoch");
  BtButtonDown = Button(page, "BtButtonDown", "▼", "Eins runter");
  side->addStretch(1);
  for (QPushButton* b : {BtButtonUp, BtButtonDown}) {
    b->setFixedWidth(40);
    side->addWidget(b);
  }
  side->addStretch(1);
  grid->addLayout(side, 1, 3);
  layout->addLayout(grid, 1);

  // The offered entries: the two separators, then the actions in list order.
  for (int entry : {-1, -2}) {
    auto* item = new QListWidgetItem(SeparatorIcon(entry),
                                     entry == -1 ? QStringLiteral("Großer Trenner") : QStringLiteral("Kleiner Trenner"),
                                     LVAvailableButtons);
    // Qt::UserRole holds the entry number, and ShowButton reads it back from there. The numbers -1
    // and -2 stand for the large and small separators.
    item->setData(Qt::UserRole, entry);
  }
  for (const TToolBarChoice& choice : Services_.ToolBarActions) {
    auto* item = new QListWidgetItem(choice.Icon, choice.Caption, LVAvailableButtons);
    item->setData(Qt::UserRole, choice.Entry);
  }

  connect(CbToolBarUserDefined, &QCheckBox::toggled, this, [this](bool on) { EnableToolBarLayout(on); });
  // The buttons pass the current row, which is -1 when nothing is selected. The handlers below
  // return early on any row outside their list.
  connect(BtButtonShow, &QPushButton::clicked, this, [this] { ShowButton(LVAvailableButtons->currentRow()); });
  connect(BtButtonHide, &QPushButton::clicked, this, [this] { HideButton(LVShownButtons->currentRow()); });
  connect(BtButtonsAll, &QPushButton::clicked, this, [this] { ShowAllButtons(); });
  connect(BtButtonsNone, &QPushButton::clicked, this, [this] { HideAllButtons(); });
  connect(BtButtonUp, &QPushButton::clicked, this, [this] { MoveButton(LVShownButtons->currentRow(), -1); });
  connect(BtButtonDown, &QPushButton::clicked, this, [this] { MoveButton(LVShownButtons->currentRow(), 1); });
  connect(LVAvailableButtons, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { ShowButton(LVAvailableButtons->row(item)); });
  connect(LVShownButtons, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { HideButton(LVShownButtons->row(item)); });
}

// Enables or disables both lists and all six arranging buttons together. The radio buttons and the
// check box itself are left as they are.
void TFrmSettingsDLG::EnableToolBarLayout(bool on) {
  for (QWidget* w : std::initializer_list<QWidget*>{LVAvailableButtons, LVShownButtons, BtButtonShow, BtButtonHide,
                                                    BtButtonsAll, BtButtonsNone, BtButtonUp, BtButtonDown})
    w->setEnabled(on);
}

// Rebuilds LVShownButtons from ToolBarLayout_ from scratch, so row i of the list always shows
// entry i of the layout; HideButton and MoveButton rely on this. Separators get fixed captions and
// icons. Other entries are looked up through Services_.ToolBarEntry, and when that is not set they
// show with an empty caption and icon. A selectRow outside the list, -1 included, leaves no row
// selected.
void TFrmSettingsDLG::ShowToolBarLayout(int selectRow) {
  LVShownButtons->clear();
  for (int entry : ToolBarLayout_) {
    TToolBarChoice choice{entry, QString(), QIcon()};
    if (entry == -1) choice = {entry, QStringLiteral("Großer Trenner"), SeparatorIcon(entry)};
    else if (entry == -2) choice = {entry, QStringLiteral("Kleiner Trenner"), SeparatorIcon(entry)};
    else if (Services_.ToolBarEntry) choice = Services_.ToolBarEntry(entry);
    auto* item = new QListWidgetItem(choice.Icon, choice.Caption, LVShownButtons);
    item->setData(Qt::UserRole, entry);
  }
  if (selectRow >= 0 && selectRow < LVShownButtons->count()) LVShownButtons->setCurrentRow(selectRow);
}

void TFrmSettingsDLG::ShowButton(int availableRow) {
  if (availableRow < 0 || availableRow >= LVAvailableButtons->count()) return;
  // Separators and actions alike can be added again and again; each press appends another copy
  // after the last shown entry.
  ToolBarLayout_.push_back(LVAvailableButtons->item(availableRow)->data(Qt::UserRole).toInt());
  // Every change to the layout sets ToolBarLayoutChanged_, and nothing in this file clears it.
  ToolBarLayoutChanged_ = true;
  // Selects the newly appended last row.
  ShowToolBarLayout(int(ToolBarLayout_.size()) - 1);
}

void TFrmSettingsDLG::HideButton(int shownRow) {
  if (shownRow < 0 || std::size_t(shownRow) >= ToolBarLayout_.size()) return;
  // With three entries, hiding row 2 leaves two entries and selects row 1. Hiding the only entry
  // gives min(0, -1) = -1, so no row is selected.
  ToolBarLayout_.erase(ToolBarLayout_.begin() + shownRow);
  ToolBarLayoutChanged_ = true;
  // The entry that moved into its place, or the new last one.
  ShowToolBarLayout(std::min(shownRow, int(ToolBarLayout_.size()) - 1));
}

void TFrmSettingsDLG::ShowAllButtons() {
  // Appends every action after what is already shown, leaves out the separators and removes no
  // earlier entries.
  for (const TToolBarChoice& choice : Services_.ToolBarActions) ToolBarLayout_.push_back(choice.Entry);
  ToolBarLayoutChanged_ = true;
  // currentRow is read before the list is cleared, so the previously selected row is selected
  // again.
  ShowToolBarLayout(LVShownButtons->currentRow());
}

void TFrmSettingsDLG::HideAllButtons() {
  ToolBarLayout_.clear();
  ToolBarLayoutChanged_ = true;
  ShowToolBarLayout(-1);
}

void TFrmSettingsDLG::MoveButton(int shownRow, int delta) {
  const int target = shownRow + delta;
  const int count = int(ToolBarLayout_.size());
  // Swaps the entry with its neighbour. Row 0 with delta -1 gives target -1 and nothing happens,
  // and the same holds for moving the last row down.
  if (shownRow < 0 || shownRow >= count || target < 0 || target >= count) return;
  std::swap(ToolBarLayout_[std::size_t(shownRow)], ToolBarLayout_[std::size_t(target)]);
  ToolBarLayoutChanged_ = true;
  // The selection follows the moved entry.
  ShowToolBarLayout(target);
}

}  // namespace velmora
