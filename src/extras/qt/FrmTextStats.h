// The text statistics window: five counts of the active document.
#pragma once

#include <QDialog>

#include "extras/TextStats.h"

namespace velmora {

class TFrmTextStats : public QDialog {
  Q_OBJECT

 public:
  TFrmTextStats(const TTextStats& stats, QWidget* parent);

 protected:
  // Escape closes with OK, as the close button does.
  void reject() override { accept(); }
};

}  // namespace velmora
