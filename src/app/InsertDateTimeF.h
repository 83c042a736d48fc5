// "Datum/Uhrzeit einfügen": a date, a time and a format with a live preview
// of the text that will be inserted.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "app/FormatTimestamp.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QTimeEdit;

namespace velmora {

class TDialogService;

// Shows the form modally; the text to insert, or nothing when cancelled.
using TInsertDateTimeRunner = std::function<std::optional<std::string>()>;

// The names and formats of the user's locale: German unless the system
// locale is another German one; short names without their final dot.
TDateNames LocaleDateNames();

// The legend of the format specifiers, one per line.
std::string DateTimeLegend();

class TFrmInsertDateTime : public QDialog {
  Q_OBJECT

 public:
  TFrmInsertDateTime(TDialogService& dialogs, TDateNames names, QWidget* owner);

  QDateEdit* DTPDate = nullptr;
  QTimeEdit* DTPTime = nullptr;
  QComboBox* CbFormat = nullptr;
  QLabel* LbPreview = nullptr;

  std::string Preview() const;
  void CbFormatChange();
  void BtLegendClick();

 private:
  TDialogService& Dialogs_;
  TDateNames Names_;
};

TInsertDateTimeRunner QtInsertDateTimeRunner(QWidget* owner, TDialogService& dialogs);

}  // namespace velmora
