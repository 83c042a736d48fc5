// The page setup dialog: margins and print options on one tab, the header
// and footer texts with their fonts and frames on the other.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "platform/DialogService.h"
#include "platform/PrintJob.h"
#include "print/CodePrintHeaderFooter.h"
#include "print/CodePrintMargins.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTextEdit;
class QToolBar;
class QPushButton;

namespace velmora {

class TCodePrint;

// A colour shown as a patch with a dotted border.
class TColorSwatch;

// Reads a margin as the user wrote it: the locale's decimal separator or a
// point, never a group separator; nothing for letters, signs, empty text.
std::optional<double> ParseMarginNumber(const std::string& text);
// Up to 15 significant digits with the locale's decimal separator.
std::string FormatMarginNumber(double value);

class TFrmPageSetup : public QDialog, public TModalForm {
  Q_OBJECT

 public:
  // Fonts, colours and errors are asked through dialogs. device: the printer
  // margins are checked against (room for text); may be null.
  TFrmPageSetup(TDialogService& dialogs, TPrintDevice* device, QWidget* parent = nullptr);
  ~TFrmPageSetup() override;

  void LoadFromPrint(TCodePrint& print);
  // Applies the dialog to the engine; false (with a message, the focus on
  // the field, nothing applied) when a field does not hold a usable value.
  bool StoreToPrint(TCodePrint& print);

  std::string FormName() const override { return "FrmPageSetup"; }
  TModalResult ShowModal() override;

  // One of the header or footer groups.
  struct TPartControls {
    QTextEdit* Fields[3] = {};  // left, centre, right
    QCheckBox* CbMirror = nullptr;
    QCheckBox* CbLine = nullptr;
    QCheckBox* CbBox = nullptr;
    QCheckBox* CbShaded = nullptr;
    TColorSwatch* LineColor = nullptr;
    TColorSwatch* ShadedColor = nullptr;
    QPushButton* BtLineColor = nullptr;
    QPushButton* BtShadedColor = nullptr;
  };

  QTabWidget* PageControl = nullptr;
  QComboBox* CbUnits = nullptr;
  // In the order of the margin table: Links, Rechts, Oben, Unten,
  // Gutter-Leiste, Kopfzeile, Fußzeile, Kopf/Fuß Intern, Textabstand links, rechts.
  static constexpr int kMarginCount = 10;
  QLineEdit* EdMargins[kMarginCount] = {};
  QCheckBox* CbHighlight = nullptr;
  QCheckBox* CbColors = nullptr;
  QCheckBox* CbWrap = nullptr;
  QCheckBox* CbMirrorMargins = nullptr;
  QCheckBox* CbLineNumbers = nullptr;
  QCheckBox* CbLineNumbersInMargin = nullptr;
  QToolBar* ToolBar = nullptr;
  // "$PAGENUM$", "$PAGECOUNT$", "$TIME$", "$DATE$", "$TITLE$", font, bold, italic, underline.
  QAction* AcPageNum = nullptr;
  QAction* AcPageCount = nullptr;
  QAction* AcTime = nullptr;
  QAction* AcDate = nullptr;
  QAction* AcTitle = nullptr;
  QAction* AcFont = nullptr;
  QAction* AcBold = nullptr;
  QAction* AcItalic = nullptr;
  QAction* AcUnderline = nullptr;
  TPartControls Header;
  TPartControls Footer;
  QPushButton* BtOk = nullptr;
  QPushButton* BtCancel = nullptr;

  // The field the toolbar works on: the one last entered.
  QTextEdit* CurrentField() const { return Current_; }
  // Caret of the current field as last recorded, from 0.
  int CaretLine() const { return CaretLine_; }
  int CaretColumn() const { return CaretColumn_; }
  // The font of a field's line (from 0).
  static TPrintFont LineFont(const QTextEdit& field, int line);

 public slots:
  // Closes with OK only when every field holds a usable value.
  void accept() override;

 private:
  void CreateControls();
  QWidget* CreateMarginsTab();
  QWidget* CreateHeaderFooterTab();
  QWidget* CreatePartGroup(const char* title, const char* prefix, bool header, TPartControls& part);
  void UpdateToolBar();
  void EnterField(QTextEdit* field);
  void InsertMacro(const char* macro);
  // Runs change on the caret's whole line, then puts the caret back.
  // change returns false to leave the line as it was.
  void ChangeCaretLine(const std::function<bool(TPrintFont&)>& change);
  void ToggleStyle(TFontStyles style);
  void ChooseFont();
  void UnitChanged(int index);
  // Reads the ten fields in unit into margins; false after telling the user.
  bool ReadMargins(TCodePrintMargins& margins, TUnitSystem unit);
  void ShowMargins(const TCodePrintMargins& margins);
  // Reads and checks every margin; the margins to apply, or nothing after telling the user.
  std::optional<TCodePrintMargins> ValidMargins(const TCodePrint& print);
  void FocusField(QWidget* field);
  void Refuse(const std::string& message, QWidget* field);
  void LoadPart(const THeaderFooter& source, TPartControls& part);
  void StorePart(THeaderFooter& target, const TPartControls& part) const;

  TDialogService& Dialogs_;
  TPrintDevice* Device_;
  TCodePrint* Print_ = nullptr;
  // Converts the numbers when the unit changes.
  TCodePrintMargins Margins_;
  int Unit_ = 0;
  QTextEdit* Current_ = nullptr;
  QMetaObject::Connection FocusWatch_;
  int CaretLine_ = 0;
  int CaretColumn_ = 0;
  bool ChangingUnit_ = false;
  TPrintFont HeaderDefault_;
  TPrintFont FooterDefault_;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace velmora
