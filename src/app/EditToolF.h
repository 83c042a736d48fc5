// The form that sets up one external tool: display name, program and the
// parameter pattern, with a browse button and a help on the placeholders.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "platform/DialogService.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace velmora {

// What the form shows when it opens and, after OK, what the user left in it.
struct TEditToolState {
  std::string DisplayName;
  std::string Program;
  std::string Parameters;
};

// Shows the form modally; true when it closed with OK.
using TEditToolRunner = std::function<bool(TEditToolState& state)>;

class TFrmEditTool : public QDialog {
  Q_OBJECT

 public:
  // Browsing and the help ask through dialogs.
  TFrmEditTool(TDialogService& dialogs, QWidget* owner);

  void ShowState(const TEditToolState& state);
  void ReadInto(TEditToolState& state) const;

  // Browse: picks the program file and puts it in quotes into the field.
  void Button1Click();
  // The placeholders and an example.
  void SpeedButton1Click();
  static std::string PlaceholderHelp();

  QLabel* Label5 = nullptr;
  QLineEdit* EdDisplayStr = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* EdToolFileName = nullptr;
  QPushButton* Button1 = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* EdToolParams = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QLabel* Label4 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button3 = nullptr;
  QLabel* Label3 = nullptr;
  TFileDialogOptions OpenTool;

 private:
  void CreateControls();

  TDialogService& Dialogs_;
};

// Runs the form modally over `owner`.
TEditToolRunner QtEditToolRunner(QWidget* owner, TDialogService& dialogs);

}  // namespace velmora
