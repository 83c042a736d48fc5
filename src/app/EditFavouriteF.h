// The form that edits one favourite: menu path, caption, description and
// the target file (folder favourites come from stored records only).
#pragma once

#include <QDialog>
#include <functional>

#include "app/Favourites.h"
#include "platform/DialogService.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace velmora {

// Shows the form modally; true and the edited values when it closed with OK.
using TEditFavouriteRunner = std::function<bool(TEditFavouriteState& state)>;

class TFrmEditFavourite : public QDialog {
  Q_OBJECT

 public:
  // Browsing, the help and rejected input speak through dialogs.
  TFrmEditFavourite(TDialogService& dialogs, QWidget* owner);

  void ShowState(const TEditFavouriteState& state);
  void ReadInto(TEditFavouriteState& state) const;

  // OK: closes only with values a record can hold.
  void BtOkClick();
  // Browse for the file.
  void SpeedButton1Click();
  // Help on the path.
  void SpeedButton3Click();

  QGroupBox* GroupBox2 = nullptr;
  QLabel* Label1 = nullptr;
  QComboBox* CBPfad = nullptr;
  QToolButton* SpeedButton3 = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* EdBezeichnung = nullptr;
  QLabel* Label3 = nullptr;
  QPlainTextEdit* MemoBeschreibung = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QRadioButton* RbDatei = nullptr;
  QLineEdit* EdDatei = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QRadioButton* RbVerzeichnis = nullptr;
  QLineEdit* EdVerzeichnis = nullptr;
  QToolButton* SpeedButton2 = nullptr;
  QPushButton* BtOk = nullptr;
  QPushButton* BtAbbruch = nullptr;
  QLabel* Label4 = nullptr;
  TFileDialogOptions OpenFile;

 private:
  void CreateControls();

  TDialogService& Dialogs_;
};

// Runs the form modally over `owner`.
TEditFavouriteRunner QtEditFavouriteRunner(QWidget* owner, TDialogService& dialogs);

}  // namespace velmora
