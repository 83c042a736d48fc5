/*
 * Draws colour swatches and builds a tool button whose icon shows its current colour. The colour
 * can change in two ways: through a popup menu of the sixteen basic colours plus a custom entry,
 * or, without the menu, through a click that opens the colour dialog. Both ways end in SetColor,
 * which stores the value and redraws the icon, and then emit ColorChanged. SetColor on its own
 * emits nothing, so setting a colour from code stays silent. The custom-colour string is held by
 * reference and handed to the dialog service on every custom pick.
 */
#include "settings/qt/ColorPickerButton.h"

#include <QMenu>
#include <QPainter>
#include <QPixmap>

#include "platform/qt/QtColor.h"

namespace velmora {

// Paired by index with kBasicColorNames, so both arrays must keep the same order and length.
const TColor TColorPickerButton::kBasicColors[16] = {clBlack, clMaroon, clGreen, clOlive, clNavy, clPurple,
                                                     clTeal,  clGray,   clSilver, clRed,  clLime, clYellow,
                                                     clBlue,  clFuchsia, clAqua,  clWhite};

namespace {

const char* const kBasicColorNames[16] = {"Schwarz", "Kastanienbraun", "Grün",   "Oliv",   "Marineblau", "Violett",
                                          "Blaugrün", "Grau",          "Silber", "Rot",    "Hellgrün",   "Gelb",
                                          "Blau",     "Fuchsie",       "Aquamarin", "Weiß"};

QPixmap Swatch(TColor color, QSize size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  // One pixel smaller than the pixmap because a one-pixel outline drawn on a QRect covers width+1
  // by height+1. A 40×14 pixmap gives the box (0,0,39,13), whose outline fills exactly 0..39 by
  // 0..13.
  const QRect box(0, 0, size.width() - 1, size.height() - 1);
  if (color == clNone) {
    // No colour: the background shows through.
    painter.fillRect(box, Qt::white);
    painter.setPen(Qt::red);
    painter.drawLine(box.bottomLeft(), box.topRight());
  } else {
    // Only the drawing goes through ColorToRGB; Color_ keeps the value as given.
    painter.fillRect(box, ToQColor(ColorToRGB(color)));
  }
  painter.setPen(Qt::darkGray);
  painter.drawRect(box);
  return pixmap;
}

}  // namespace

TColorPickerButton::TColorPickerButton(TDialogService& dialogs, std::string& customColors, bool withMenu,
                                       QWidget* parent)
    : QToolButton(parent), Dialogs_(dialogs), CustomColors_(customColors) {
  setToolButtonStyle(Qt::ToolButtonIconOnly);
  // ShowSwatch draws at iconSize(), so this also sets the swatch size.
  setIconSize(QSize(40, 14));
  if (withMenu) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("ColorMenu"));
    for (int i = 0; i < 16; ++i) {
      QAction* item = menu->addAction(QIcon(Swatch(kBasicColors[i], QSize(16, 12))),
                                      QString::fromUtf8(kBasicColorNames[i]));
      item->setObjectName(QStringLiteral("Color%1").arg(i));
      // i is captured by value so each action sets its own colour; the signal is emitted here
      // because SetColor does not emit it.
      connect(item, &QAction::triggered, this, [this, i] {
        SetColor(kBasicColors[i]);
        emit ColorChanged();
      });
    }
    menu->addSeparator();
    QAction* custom = menu->addAction(QStringLiteral("Eigene Farbe"));
    custom->setObjectName(QStringLiteral("CustomColor"));
    connect(custom, &QAction::triggered, this, [this] { ChooseCustomColor(); });
    setMenu(menu);
    // The menu opens on press, so clicked drives nothing in this mode.
    setPopupMode(QToolButton::InstantPopup);
  } else {
    connect(this, &QToolButton::clicked, this, [this] { ChooseCustomColor(); });
  }
  // Shows the default clBlack until the first SetColor.
  ShowSwatch();
}

void TColorPickerButton::SetColor(TColor color) {
  Color_ = color;
  ShowSwatch();
}

bool TColorPickerButton::ChooseCustomColor() {
  const std::optional<TColor> chosen = Dialogs_.ColorDialog(Color_, CustomColors_);
  // A cancelled dialog leaves the colour and icon unchanged and emits nothing.
  if (!chosen) return false;
  SetColor(*chosen);
  emit ColorChanged();
  return true;
}

void TColorPickerButton::ShowSwatch() { setIcon(QIcon(Swatch(Color_, iconSize()))); }

}  // namespace velmora
