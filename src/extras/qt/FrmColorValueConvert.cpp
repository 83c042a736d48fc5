/*
 * Implements the colour converter window. Three decimal fields feed Recompute, which parses them
 * and sets the hex and HTML outputs, the swatch and Color_. The colour dialog, opened by the
 * button or by a left click on the swatch, writes its choice back into the fields, so the same
 * path updates everything. The insert buttons hand the shown output to the host's Insert and are
 * enabled only while CanInsert reports a document.
 */
#include "extras/qt/FrmColorValueConvert.h"

#include "extras/qt/CenterOnOwner.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "extras/ColorValue.h"
#include "platform/DialogService.h"
#include "platform/qt/QtColor.h"

namespace velmora {

// A QPointer, so it also becomes null by itself once the window object is deleted.
QPointer<TFrmColorValueConvert> TFrmColorValueConvert::Instance_;

TFrmColorValueConvert* TFrmColorValueConvert::Instance() { return Instance_.data(); }

TFrmColorValueConvert::TFrmColorValueConvert(THost host, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Tool | Qt::WindowStaysOnTopHint), Host_(std::move(host)) {
  setObjectName(QStringLiteral("FrmColorValueConvert"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Farbwertkonvertierung"));
  resize(240, 168);

  auto* pages = new QTabWidget(this);
  auto* page = new QWidget;
  pages->addTab(page, QStringLiteral("RGB -> Hex"));
  auto* grid = new QGridLayout(page);

  const char* names[3] = {"EdInputR", "EdInputG", "EdInputB"};
  const char* captions[3] = {"R:", "G:", "B:"};
  for (int i = 0; i < 3; ++i) {
    Inputs_[i] = new QLineEdit;
    Inputs_[i]->setObjectName(QLatin1String(names[i]));
    Inputs_[i]->setMaximumWidth(48);
    grid->addWidget(new QLabel(QLatin1String(captions[i])), i, 0);
    grid->addWidget(Inputs_[i], i, 1);
    connect(Inputs_[i], &QLineEdit::textChanged, this, &TFrmColorValueConvert::Recompute);
  }

  Swatch_ = new QFrame;
  Swatch_->setObjectName(QStringLiteral("PnlInputColor"));
  Swatch_->setFrameShape(QFrame::Box);
  Swatch_->setAutoFillBackground(true);
  Swatch_->setMinimumSize(48, 48);
  Swatch_->setCursor(Qt::PointingHandCursor);
  Swatch_->setToolTip(QStringLiteral("Farbe wählen"));
  // eventFilter turns a left click on the swatch into ChooseColor.
  Swatch_->installEventFilter(this);
  grid->addWidget(Swatch_, 0, 2, 2, 1);
  auto* chooser = new QPushButton(QStringLiteral("Farbe.."));
  chooser->setObjectName(QStringLiteral("BtInputColorDialog"));
  connect(chooser, &QPushButton::clicked, this, &TFrmColorValueConvert::ChooseColor);
  grid->addWidget(chooser, 2, 2);

  // Builds one read-only output row with its insert button, hex in row 3 and HTML in row 4.
  // ClickFocus keeps the outputs out of the tab order but still lets them be focused by a click.
  auto output = [&](QLineEdit*& edit, QPushButton*& insert, const char* name, const char* caption,
                    const char* button, int row) {
    edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    insert = new QPushButton(QStringLiteral("Einfügen"));
    insert->setObjectName(QLatin1String(button));
    // With autoDefault off, pressing Enter in a field does not trigger an insert.
    insert->setAutoDefault(false);
    grid->addWidget(new QLabel(QLatin1String(caption)), row, 0);
    grid->addWidget(edit, row, 1, 1, 1);
    grid->addWidget(insert, row, 2);
  };
  output(HexOutput_, InsertHex_, "EdOutputHexValue", "Hex:", "SpeedButton1", 3);
  output(HtmlOutput_, InsertHtml_, "EdOutputHTMLValue", "HTML:", "SpeedButton2", 4);
  HexOutput_->setMinimumWidth(72);
  // The inserted text is read back from the output field, so it is exactly what is shown.
  connect(InsertHex_, &QPushButton::clicked, this, [this] { if (Host_.Insert) Host_.Insert(HexValue()); });
  connect(InsertHtml_, &QPushButton::clicked, this, [this] { if (Host_.Insert) Host_.Insert(HtmlValue()); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages);

  setTabOrder(Inputs_[0], Inputs_[1]);
  setTabOrder(Inputs_[1], Inputs_[2]);
  setTabOrder(Inputs_[2], chooser);
  setTabOrder(chooser, InsertHex_);
  setTabOrder(InsertHex_, InsertHtml_);

  // Starting each field at 0 gives the outputs 000000 and #000000 and a black swatch.
  for (QLineEdit* input : Inputs_) input->setText(QStringLiteral("0"));
  Recompute();
  UpdateInsertButtons();
  Instance_ = this;
}

TFrmColorValueConvert::~TFrmColorValueConvert() {
  if (Instance_ == this) Instance_.clear();
}

std::string TFrmColorValueConvert::HexValue() const { return HexOutput_->text().toStdString(); }

std::string TFrmColorValueConvert::HtmlValue() const { return HtmlOutput_->text().toStdString(); }

void TFrmColorValueConvert::Recompute() {
  int rgb[3];
  // A field that does not parse counts as 0, so the outputs always hold a six-digit value.
  for (int i = 0; i < 3; ++i) rgb[i] = Inputs_[i] ? ParseColorField(Inputs_[i]->text().toStdString()) : 0;
  if (!HexOutput_) return;
  HexOutput_->setText(QString::fromStdString(HexColorValue(rgb[0], rgb[1], rgb[2])));
  HtmlOutput_->setText(QString::fromStdString(HtmlColorValue(rgb[0], rgb[1], rgb[2])));
  Color_ = RGBColor(std::uint8_t(rgb[0]), std::uint8_t(rgb[1]), std::uint8_t(rgb[2]));
  QPalette palette = Swatch_->palette();
  palette.setColor(QPalette::Window, ToQColor(Color_));
  Swatch_->setPalette(palette);
}

void TFrmColorValueConvert::ChooseColor() {
  if (!Host_.Dialogs) return;
  std::string none;
  // Without a host string the dialog works on a local copy, so custom colours chosen then are not
  // kept.
  std::string& custom = Host_.CustomColors ? *Host_.CustomColors : none;
  const std::optional<TColor> chosen = Host_.Dialogs->ColorDialog(Color_, custom);
  if (!chosen) return;
  // Setting the three fields runs Recompute for each one, so the outputs and the swatch follow the
  // choice.
  const TColor rgb = ColorToRGB(*chosen);
  Inputs_[0]->setText(QString::number(RedOf(rgb)));
  Inputs_[1]->setText(QString::number(GreenOf(rgb)));
  Inputs_[2]->setText(QString::number(BlueOf(rgb)));
}

void TFrmColorValueConvert::UpdateInsertButtons() {
  // A missing CanInsert callback counts as having no document.
  const bool enabled = Host_.CanInsert && Host_.CanInsert();
  InsertHex_->setEnabled(enabled);
  InsertHtml_->setEnabled(enabled);
}

void TFrmColorValueConvert::showEvent(QShowEvent* event) {
  CenterOnOwner(*this);
  QDialog::showEvent(event);
  // Checked again on each show, because a document may have been opened or closed while the window
  // was hidden.
  UpdateInsertButtons();
  Inputs_[0]->setFocus();
  Inputs_[0]->selectAll();
}

void TFrmColorValueConvert::done(int result) {
  // Closed means gone, even before the deferred deletion has run.
  if (Instance_ == this) Instance_.clear();
  QDialog::done(result);
}

bool TFrmColorValueConvert::eventFilter(QObject* watched, QEvent* event) {
  // Only a left-button release on the swatch is consumed; every other event goes on to the default
  // handling.
  if (watched == Swatch_ && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    ChooseColor();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace velmora
