/*
 * A modal dialog for one external tool's display name, program and parameter pattern. It is used
 * like the favourite form: ShowState fills the three fields, exec runs the dialog, and the runner
 * reads the fields back only after OK. Unlike that form, OK accepts with no check. The browse
 * button hands the field's name to the file dialog without its quotes and writes the chosen path
 * back in quotes.
 */
#include "app/EditToolF.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "app/ExternalTools.h"
#include "app/FormControls.h"


namespace velmora {


TFrmEditTool::TFrmEditTool(TDialogService& dialogs, QWidget* owner)
    : QDialog(owner, Qt::Tool), Dialogs_(dialogs) {
  setObjectName(QStringLiteral("FrmEditTool"));
  setWindowTitle(QStringLiteral("Externes Tool einrichten.."));
  setFixedSize(352, 191);
  CreateControls();
  OpenTool.Title = "Bitte wählen Sie das zu verwendende Tool";
  OpenTool.Filter = "Programme (*)|*";
}

void TFrmEditTool::CreateControls() {
  Label5 = PlaceControl<QLabel>(this, "Label5", "Bezeichnung:", {8, 6, 336, 16});
  EdDisplayStr = PlaceControl<QLineEdit>(this, "EdDisplayStr", "", {8, 23, 336, 24});
  Label5->setBuddy(EdDisplayStr);
  Label1 = PlaceControl<QLabel>(this, "Label1", "&Dateiname:", {8, 51, 240, 16});
  EdToolFileName = PlaceControl<QLineEdit>(this, "EdToolFileName", "", {8, 68, 240, 24});
  Label1->setBuddy(EdToolFileName);
  Button1 = PlaceControl<QPushButton>(this, "Button1", "&Durchsuchen", {254, 67, 90, 26});
  Label2 = PlaceControl<QLabel>(this, "Label2", "&Parameter:", {8, 96, 240, 16});
  EdToolParams = PlaceControl<QLineEdit>(this, "EdToolParams", "", {8, 113, 308, 24});
  Label2->setBuddy(EdToolParams);
  SpeedButton1 = PlaceControl<QToolButton>(this, "SpeedButton1", "?", {320, 113, 24, 24});
  SpeedButton1->setAutoRaise(true);
  // The hint names only %1; the help behind the question button lists %2 and %3 as well.
  Label4 = PlaceControl<QLabel>(this, "Label4", "Für %1 wird der Dateiname der aktuell geöffneten Datei eingefügt.",
                         {8, 139, 336, 14});
  // The long hint gets a 7-point font for its 14-pixel-high label.
  QFont small(QStringLiteral("Arial"));
  small.setPointSize(7);
  Label4->setFont(small);
  Label3 = PlaceControl<QLabel>(this, "Label3", "Velmora", {8, 163, 150, 16});
  Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label3->setEnabled(false);
  Button2 = PlaceControl<QPushButton>(this, "Button2", "&Ok", {180, 158, 78, 26});
  Button2->setDefault(true);
  Button3 = PlaceControl<QPushButton>(this, "Button3", "&Abbruch", {266, 158, 78, 26});
  connect(Button1, &QPushButton::clicked, this, &TFrmEditTool::Button1Click);
  connect(SpeedButton1, &QToolButton::clicked, this, &TFrmEditTool::SpeedButton1Click);
  // OK accepts whatever the fields hold; nothing is checked here.
  connect(Button2, &QPushButton::clicked, this, &QDialog::accept);
  connect(Button3, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmEditTool::ShowState(const TEditToolState& state) {
  EdDisplayStr->setText(FormText(state.DisplayName));
  EdToolFileName->setText(FormText(state.Program));
  EdToolParams->setText(FormText(state.Parameters));
}

void TFrmEditTool::ReadInto(TEditToolState& state) const {
  state.DisplayName = EdDisplayStr->text().toStdString();
  state.Program = EdToolFileName->text().toStdString();
  state.Parameters = EdToolParams->text().toStdString();
}

void TFrmEditTool::Button1Click() {
  TFileDialogOptions options = OpenTool;
  // After browsing, the field holds a quoted name: a quoted /usr/bin/javac goes to the dialog as
  // /usr/bin/javac.
  options.FileName = UnquoteFileName(EdToolFileName->text().toStdString());
  const auto chosen = Dialogs_.OpenDialog(options);
  // A cancelled dialog or an empty choice leaves the field as it was.
  if (!chosen || chosen->FileNames.empty()) return;
  // The quotes keep a path with blanks as one name, e.g. /opt/my tools/run is written in double
  // quotes; ToolProgram takes them off again.
  EdToolFileName->setText(FormText(QuoteFileName(chosen->FileNames.front())));
}

std::string TFrmEditTool::PlaceholderHelp() {
  // The example follows StripExtension: %2 drops ".java", and ".class" is plain text appended to
  // it.
  return "Folgende Platzhalter sind möglich:\r\n"
         "\r\n"
         "%1  Dateiname inkl. Pfad und Erweiterung\r\n"
         "%2  Dateiname inkl. Pfad, aber ohne Erweiterung und deren Punkt\r\n"
         "%3  Dateierweiterung mit führendem Punkt\r\n"
         "\r\n"
         "Beispiel: \r\n"
         "---------\r\n"
         "Dok.-Dateiname : /home/anna/hallowelt.java\r\n"
         "Tool-Parameter : %2.class\r\n"
         "ergibt         : /home/anna/hallowelt.class";
}

void TFrmEditTool::SpeedButton1Click() { Dialogs_.MessageDlg(PlaceholderHelp(), TMsgDlgType::mtCustom, mbOK); }

TEditToolRunner QtEditToolRunner(QWidget* owner, TDialogService& dialogs) {
  // Each call builds a new form on the stack, so nothing typed is kept between runs. The dialog
  // service is captured by reference and must outlive the runner.
  return [owner, &dialogs](TEditToolState& state) {
    TFrmEditTool form(dialogs, owner);
    form.ShowState(state);
    if (form.exec() != QDialog::Accepted) return false;
    form.ReadInto(state);
    return true;
  };
}

}  // namespace velmora
