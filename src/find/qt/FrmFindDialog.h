// The form of the find/replace dialog: the search text (and the
// replacement), the options, the direction, the scope and where to begin.
#pragma once

#include <QDialog>

#include "find/VFindReplaceDialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace velmora {

class TfrmFindDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmFindDialog(const TFindFormState& state, QWidget* parent = nullptr);

  // Writes what the controls show into the state: texts, options and the
  // button that closed the form.
  void ReadInto(TFindFormState& state) const;
  bool ReplaceAll() const { return ReplaceAll_; }

  QGroupBox* GBFindText = nullptr;
  QLabel* Label1 = nullptr;
  QComboBox* CbFindText = nullptr;
  QLabel* LbReplaceText = nullptr;
  QComboBox* CbReplaceText = nullptr;
  QWidget* PnlWhoKnowsWhat = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QCheckBox* CbCaseSensitive = nullptr;
  QCheckBox* CbWholeWord = nullptr;
  QCheckBox* CbRegularExpression = nullptr;
  QCheckBox* CbSearchAllDocuments = nullptr;
  QCheckBox* CbPrompt = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QRadioButton* RbForward = nullptr;
  QRadioButton* RbBackward = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QRadioButton* RbWholeText = nullptr;
  QRadioButton* RbMarkedText = nullptr;
  QGroupBox* GroupBox4 = nullptr;
  QRadioButton* RbCursor = nullptr;
  QRadioButton* RbStart = nullptr;
  QPushButton* BtOk = nullptr;
  QPushButton* BtAbbrechen = nullptr;
  QPushButton* BtReplaceAll = nullptr;
  QPushButton* BtHelp = nullptr;

 private:
  void CreateControls();
  void ShowState(const TFindFormState& state);

  bool ReplaceAll_ = false;
};

// Runs the form modally over `parent`.
TFindFormRunner QtFindFormRunner(QWidget* parent);

}  // namespace velmora
