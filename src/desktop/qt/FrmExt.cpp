/*
 * Shows a fixed-size dialog listing every extension the host reports, with an icon column telling
 * whether the program is registered for, or the default of, each extension's type, and a context
 * menu to change that. TExtensionModel serves rows lazily: it asks the host for an extension's
 * info only when a row is shown and keeps it until Refresh. A timer that stops at its first tick
 * fills the list 50 ms after construction, so the dialog shows before the extensions are gathered.
 * Menu clicks call the host's RegisterExtension, show any exception in a message dialog, then
 * refresh the rows and the menu's checks.
 */
#include "desktop/qt/FrmExt.h"

#include <QAbstractTableModel>
#include <cmath>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <map>

#include "desktop/qt/VImageListImage.h"
#include "extras/qt/CenterOnOwner.h"
#include "platform/DialogService.h"

namespace velmora {

// The rows are asked for when the view shows them; a row's state is read
// once per refresh.
class TExtensionModel : public QAbstractTableModel {
 public:
  // Keeps a reference to the host, which must outlive the model.
  explicit TExtensionModel(const TFrmExt::THost& host, QObject* parent) : QAbstractTableModel(parent), Host_(host) {}

  void SetExtensions(std::vector<std::string> extensions) {
    // A model reset makes views drop every row; the cache is cleared because its keys are rows of
    // the old list.
    beginResetModel();
    Extensions_ = std::move(extensions);
    Infos_.clear();
    endResetModel();
  }
  // Rows are asked for again.
  void Refresh() {
    Infos_.clear();
    // Announcing every cell changed makes the view ask again, and with the cache empty each shown
    // row asks the host anew.
    if (!Extensions_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
  }
  const TExtensionInfo& Info(int row) const {
    auto it = Infos_.find(row);
    // Mutable cache keyed by row, so const data() can fill it; row must lie in range.
    if (it == Infos_.end()) it = Infos_.emplace(row, Host_.Info(Extensions_[std::size_t(row)])).first;
    return it->second;
  }

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : int(Extensions_.size());
  }
  // Three columns: state icon, extension, type name; the icon column has no header.
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 3; }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (section == 1) return QStringLiteral("Erweiterung(en)");
    if (section == 2) return QStringLiteral("Name");
    return QString();
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    const int row = index.row();
    if (index.column() == 0 && role == Qt::DecorationRole) {
      const TExtensionState state = Info(row).State;
      if (state == TExtensionState::esNone) return {};
      // Index 1 is the tick for registered, 2 the star for default.
      return TFrmExt::ImageList1()[state == TExtensionState::esDefault ? 2 : 1];
    }
    if (role != Qt::DisplayRole) return {};
    if (index.column() == 1) return QString::fromStdString(Extensions_[std::size_t(row)]);
    if (index.column() == 2) return QString::fromStdString(Info(row).Name);
    return {};
  }

 private:
  const TFrmExt::THost& Host_;
  std::vector<std::string> Extensions_;
  mutable std::map<int, TExtensionInfo> Infos_;
};

namespace {

// Typing finds an extension, whichever column was clicked.
class TExtensionView : public QTreeView {
 public:
  void keyboardSearch(const QString& search) override {
    const QModelIndex current = currentIndex();
    // Moves the current cell to column 1 of the current row (row 0 when none) without changing the
    // selection, so the search matches the extension text.
    if (model() && current.column() != 1)
      selectionModel()->setCurrentIndex(model()->index(current.isValid() ? current.row() : 0, 1),
                                        QItemSelectionModel::NoUpdate);
    QTreeView::keyboardSearch(search);
  }
};

QIcon PaintedImage(void (*paint)(QPainter&)) {
  // A 16 by 16 transparent image, drawn antialiased.
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  paint(painter);
  return QIcon(pixmap);
}

void PaintTick(QPainter& p, const QColor& colour) {
  p.setPen(QPen(colour, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
}

}  // namespace

const std::vector<QIcon>& TFrmExt::ImageList1() {
  // Built once, on first call; index 0 is empty, 1 the tick, 2 the star, and the model and legend
  // rely on these indices.
  static const std::vector<QIcon> images = {
      QIcon(),
      PaintedImage([](QPainter& p) { PaintTick(p, QColor(0x2E, 0x8B, 0x3A)); }),
      PaintedImage([](QPainter& p) {
        // A gold star: this program opens the type.
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
          // Ten points alternate between outer radius 7.5 (even i) and inner radius 3.2, 36
          // degrees apart from straight up: i = 0 gives a = -π/2, so the point is (8, 0.8).
          const double r = i % 2 ? 3.2 : 7.5, a = 3.14159265 * (i / 5.0 - 0.5);
          const QPointF pt(8 + r * std::cos(a), 8.3 + r * std::sin(a));
          i ? star.lineTo(pt) : star.moveTo(pt);
        }
        star.closeSubpath();
        p.setPen(QPen(QColor(0x9A, 0x6B, 0x00), 1));
        p.setBrush(QColor(0xF5, 0xB8, 0x00));
        p.drawPath(star);
      }),
  };
  return images;
}

TFrmExt::TFrmExt(THost host, QWidget* owner) : QDialog(owner), Host_(std::move(host)) {
  setObjectName(QStringLiteral("FrmExt"));
  // A dialog border: no sizing, no minimising.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setWindowTitle(QStringLiteral("Dateierweiterungen"));
  setFixedSize(364, 352);

  auto* image1 = new QLabel;
  image1->setObjectName(QStringLiteral("Image1"));
  // The owner's window icon, else the application's.
  const QIcon icon = owner ? owner->window()->windowIcon() : QApplication::windowIcon();
  image1->setPixmap(icon.pixmap(32, 32));
  image1->setFixedSize(32, 32);
  // Wrapped where the dialog's width ends, which depends on the font.
  auto* label1 = new QLabel(QStringLiteral("Velmora ist für folgende Dateierweiterungen als Betrachter registriert:"));
  label1->setObjectName(QStringLiteral("Label1"));
  label1->setWordWrap(true);

  // Parented to the dialog; the view is owned by the layout it is added to below.
  Model_ = new TExtensionModel(Host_, this);
  LVKeys_ = new TExtensionView;
  LVKeys_->setObjectName(QStringLiteral("LVKeys"));
  LVKeys_->setModel(Model_);
  LVKeys_->setRootIsDecorated(false);
  LVKeys_->setUniformRowHeights(true);
  LVKeys_->setItemsExpandable(false);
  LVKeys_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  LVKeys_->setSelectionBehavior(QAbstractItemView::SelectRows);
  LVKeys_->setSelectionMode(QAbstractItemView::SingleSelection);
  LVKeys_->setAllColumnsShowFocus(true);
  LVKeys_->header()->setStretchLastSection(false);
  LVKeys_->header()->setMinimumSectionSize(16);
  LVKeys_->setColumnWidth(0, 25);
  LVKeys_->setColumnWidth(1, 100);
  LVKeys_->setColumnWidth(2, 200);
  LVKeys_->setContextMenuPolicy(Qt::CustomContextMenu);

  PopupMenu1_ = new QMenu(this);
  PopupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
  Registriert1_ = PopupMenu1_->addAction(QStringLiteral("Registriert"));
  Registriert1_->setObjectName(QStringLiteral("Registriert1"));
  Registriert1_->setCheckable(true);
  Standard1_ = PopupMenu1_->addAction(QStringLiteral("Standard"));
  Standard1_->setObjectName(QStringLiteral("Standard1"));
  Standard1_->setCheckable(true);
  connect(Registriert1_, &QAction::triggered, this, &TFrmExt::Registriert1Click);
  connect(Standard1_, &QAction::triggered, this, &TFrmExt::Standard1Click);
  connect(LVKeys_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    const QModelIndex at = LVKeys_->indexAt(pos);
    if (at.isValid()) LVKeys_->setCurrentIndex(at);
    // A right click on a row selects it first; the menu opens only while a row is selected.
    if (PopupMenu1Popup()) PopupMenu1_->exec(LVKeys_->viewport()->mapToGlobal(pos));
  });

  auto* label2 = new QLabel(QStringLiteral("Klicken Sie mit der rechten Maustaste auf die Liste.\nLegende:"));
  label2->setObjectName(QStringLiteral("Label2"));
  label2->setWordWrap(true);
  auto* legend = new QHBoxLayout;
  const struct {
    const char* ImageName;
    const char* LabelName;
    const char* Caption;
    int Index;
  } legends[] = {{"VImageListImage1", "Label3", "Registriert", 1}, {"VImageListImage2", "Label4", "Als Standard", 2}};
  for (const auto& l : legends) {
    auto* image = new TVImageListImage;
    image->setObjectName(QLatin1String(l.ImageName));
    image->SetImages(&ImageList1());
    image->SetImageIndex(l.Index);
    auto* caption = new QLabel(QString::fromUtf8(l.Caption));
    caption->setObjectName(QLatin1String(l.LabelName));
    legend->addWidget(image);
    legend->addWidget(caption);
    legend->addSpacing(16);
  }
  legend->addStretch(1);

  auto* button1 = new QPushButton(QStringLiteral("&Schließen"));
  button1->setObjectName(QStringLiteral("Button1"));
  button1->setDefault(true);
  connect(button1, &QPushButton::clicked, this, &QDialog::accept);
  legend->addWidget(button1);

  auto* top = new QHBoxLayout;
  top->addWidget(image1);
  top->addWidget(label1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(LVKeys_, 1);
  layout->addWidget(label2);
  layout->addLayout(legend);

  TimerRead_ = new QTimer(this);
  TimerRead_->setObjectName(QStringLiteral("TimerRead"));
  TimerRead_->setInterval(50);
  connect(TimerRead_, &QTimer::timeout, this, &TFrmExt::TimerReadTimer);
  // Fires once: the handler stops the timer before filling the list.
  TimerRead_->start();
}

TFrmExt::~TFrmExt() = default;

void TFrmExt::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Centred only on the first show; later shows keep wherever the user moved the dialog.
  if (!Centred_) {
    Centred_ = true;
    CenterOnOwner(*this);
  }
}

void TFrmExt::TimerReadTimer() {
  TimerRead_->stop();
  // Without an Extensions callback the list is empty.
  Model_->SetExtensions(Host_.Extensions ? Host_.Extensions() : std::vector<std::string>());
}

int TFrmExt::SelectedRow() const {
  const QModelIndexList rows = LVKeys_->selectionModel()->selectedRows();
  // -1 when nothing is selected; selection is single, so the first row is the only one.
  return rows.isEmpty() ? -1 : rows.front().row();
}

bool TFrmExt::PopupMenu1Popup() {
  const int row = SelectedRow();
  if (row < 0) return false;
  const TExtensionState state = Model_->Info(row).State;
  // Kept in members because a checkable action has already flipped its own check when triggered;
  // the click handlers need the state before the click.
  RegisteredChecked_ = state != TExtensionState::esNone;
  DefaultChecked_ = state == TExtensionState::esDefault;
  Registriert1_->setChecked(RegisteredChecked_);
  Standard1_->setChecked(DefaultChecked_);
  return true;
}

// Toggles registration and keeps the default choice; unregistering clears the default as well.
void TFrmExt::Registriert1Click() { Register(!RegisteredChecked_, DefaultChecked_); }

// Toggling the default always registers.
void TFrmExt::Standard1Click() { Register(true, !DefaultChecked_); }

void TFrmExt::Register(bool doRegister, bool makeDefault) {
  const int row = SelectedRow();
  // Nothing happens without a selected row or a RegisterExtension callback.
  if (row < 0 || !Host_.RegisterExtension) return;
  const std::string extension = Model_->Info(row).Extension;
  try {
    Host_.RegisterExtension(extension, doRegister, makeDefault);
  } catch (const std::exception& e) {
    // Without a dialog service the error is not shown.
    if (Host_.Dialogs) Host_.Dialogs->MessageDlg(e.what(), TMsgDlgType::mtError, mbOK);
  }
  // Refreshed after a failure too, since the cached infos may no longer match the files.
  Model_->Refresh();
  // The checks follow the new state, should the menu open again.
  PopupMenu1Popup();
}

}  // namespace velmora
