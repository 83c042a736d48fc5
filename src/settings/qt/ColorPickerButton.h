// A button that shows a colour and lets the user choose another: from the
// sixteen basic colours or "Eigene Farbe" (the colour dialog). It holds the
// program's own colour value, so a system colour or "none" it was given
// comes back unchanged unless the user picks something else.
#pragma once

#include <QToolButton>
#include <string>

#include "platform/DialogService.h"
#include "platform/Graphics.h"

namespace velmora {

class TColorPickerButton : public QToolButton {
  Q_OBJECT

 public:
  // customColors: the colour dialog's custom colours, shared by the
  // buttons of one form and updated by the dialog. With a menu the button
  // offers the basic colours; without, a click opens the colour dialog.
  TColorPickerButton(TDialogService& dialogs, std::string& customColors, bool withMenu, QWidget* parent);

  TColor Color() const { return Color_; }
  void SetColor(TColor color);
  // Opens the colour dialog on the current colour; true when a colour was taken.
  bool ChooseCustomColor();

  // The sixteen basic colours of the menu, in its order.
  static const TColor kBasicColors[16];

 signals:
  void ColorChanged();

 private:
  void ShowSwatch();

  TDialogService& Dialogs_;
  std::string& CustomColors_;
  TColor Color_ = clBlack;
};

}  // namespace velmora
