/*
 * A modal dialog that edits one favourite held in a TEditFavouriteState. ShowState copies the
 * state into the controls, and BtOkClick reads them into a fresh state and accepts only when
 * CheckFavouriteInput returns no message. After that, the runner reads the controls into the
 * caller's state. The controls sit at fixed pixel rectangles in a fixed-size window. The folder
 * option is disabled, so only ShowState can check it, for a stored folder favourite. Browsing and
 * messages go through the dialog service given to the constructor.
 */
#include "app/EditFavouriteF.h"

#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "app/FormControls.h"

namespace velmora {


// The service is held by reference and must outlive the form. OpenFile is set up after the
// controls and copied on every browse.
TFrmEditFavourite::TFrmEditFavourite(TDialogService& dialogs, QWidget* owner) : QDialog(owner), Dialogs_(dialogs) {
  setObjectName(QStringLiteral("FrmEditFavourite"));
  setWindowTitle(QStringLiteral("Favorit bearbeiten"));
  // The controls below are placed at absolute rectangles, so a resizable window would not move
  // them.
  setFixedSize(321, 381);
  CreateControls();
  OpenFile.Title = "Öffnen";
  OpenFile.Filter = "Alle Dateien (*)|*";
}

void TFrmEditFavourite::CreateControls() {
  GroupBox2 = PlaceControl<QGroupBox>(this, "GroupBox2", "Allgemein", {8, 4, 305, 214});
  Label1 = PlaceControl<QLabel>(GroupBox2, "Label1", "&Pfad:", {10, 22, 200, 16});
  CBPfad = PlaceControl<QComboBox>(GroupBox2, "CBPfad", "", {10, 39, 255, 26});
  CBPfad->setEditable(true);
  // Editing never adds an item, so the list stays exactly the paths ShowState passed in.
  CBPfad->setInsertPolicy(QComboBox::NoInsert);
  // The paths in use are offered in a list below the box; what was typed is
  // what is stored. Inline completion would make "projekte" + Ok store
  // "Projekte\Alt", and a case-blind match would swap a typed "projekte"
  // for an item "Projekte" when editing ends.
  CBPfad->completer()->setCompletionMode(QCompleter::PopupCompletion);
  CBPfad->completer()->setCaseSensitivity(Qt::CaseSensitive);
  Label1->setBuddy(CBPfad);
  SpeedButton3 = PlaceFlatButton(GroupBox2, "SpeedButton3", "?", {270, 39, 26, 26});
  SpeedButton3->setToolTip(QStringLiteral("Hinweise zum Pfad"));
  Label2 = PlaceControl<QLabel>(GroupBox2, "Label2", "&Bezeichnung:", {10, 69, 200, 16});
  EdBezeichnung = PlaceControl<QLineEdit>(GroupBox2, "EdBezeichnung", "", {10, 86, 286, 24});
  Label2->setBuddy(EdBezeichnung);
  Label3 = PlaceControl<QLabel>(GroupBox2, "Label3", "Be&schreibung:", {10, 114, 200, 16});
  MemoBeschreibung = PlaceControl<QPlainTextEdit>(GroupBox2, "MemoBeschreibung", "", {10, 131, 286, 74});
  Label3->setBuddy(MemoBeschreibung);

  GroupBox1 = PlaceControl<QGroupBox>(this, "GroupBox1", "Favoriten-Typ", {8, 224, 305, 114});
  RbDatei = PlaceControl<QRadioButton>(GroupBox1, "RbDatei", "&Datei", {10, 22, 200, 20});
  RbDatei->setChecked(true);
  EdDatei = PlaceControl<QLineEdit>(GroupBox1, "EdDatei", "", {28, 43, 238, 24});
  SpeedButton1 = PlaceFlatButton(GroupBox1, "SpeedButton1", "...", {270, 43, 26, 24});
  RbVerzeichnis = PlaceControl<QRadioButton>(GroupBox1, "RbVerzeichnis", "&Verzeichnis", {10, 68, 200, 20});
  EdVerzeichnis = PlaceControl<QLineEdit>(GroupBox1, "EdVerzeichnis", "", {28, 88, 238, 24});
  SpeedButton2 = PlaceFlatButton(GroupBox1, "SpeedButton2", "...", {270, 88, 26, 24});
  // Folder favourites are not made here; a stored one is shown as it is.
  RbVerzeichnis->setEnabled(false);
  EdVerzeichnis->setEnabled(false);
  SpeedButton2->setEnabled(false);

  Label4 = PlaceControl<QLabel>(this, "Label4", "Velmora", {8, 352, 120, 16});
  Label4->setEnabled(false);
  BtOk = PlaceControl<QPushButton>(this, "BtOk", "&Ok", {150, 346, 78, 26});
  // As the default button, Ok is pressed by Enter in a field, so BtOkClick and its check run.
  BtOk->setDefault(true);
  BtAbbruch = PlaceControl<QPushButton>(this, "BtAbbruch", "&Abbruch", {235, 346, 78, 26});

  // Ok goes through BtOkClick so that rejected input keeps the dialog open; Abbruch closes at once
  // and leaves the caller's state untouched.
  connect(BtOk, &QPushButton::clicked, this, &TFrmEditFavourite::BtOkClick);
  connect(BtAbbruch, &QPushButton::clicked, this, &QDialog::reject);
  connect(SpeedButton1, &QToolButton::clicked, this, &TFrmEditFavourite::SpeedButton1Click);
  connect(SpeedButton3, &QToolButton::clicked, this, &TFrmEditFavourite::SpeedButton3Click);
}

void TFrmEditFavourite::ShowState(const TEditFavouriteState& state) {
  CBPfad->clear();
  for (const std::string& path : state.PathItems) CBPfad->addItem(FormText(path));
  // Adding the first item made it current. Clearing the index before setting the text lets the
  // stored path show even when no item matches it, e.g. a stored "web" whose list item is spelled
  // "Web".
  CBPfad->setCurrentIndex(-1);
  CBPfad->setEditText(FormText(state.Path));
  EdBezeichnung->setText(FormText(state.Caption));
  MemoBeschreibung->setPlainText(FormText(state.Description));
  (state.IsDirectory ? RbVerzeichnis : RbDatei)->setChecked(true);
  EdDatei->setText(FormText(state.FileTarget));
  EdVerzeichnis->setText(FormText(state.DirectoryTarget));
}

void TFrmEditFavourite::ReadInto(TEditFavouriteState& state) const {
  // currentText is the edited text, so a typed path is stored even when it matches no item.
  state.Path = CBPfad->currentText().toStdString();
  state.Caption = EdBezeichnung->text().toStdString();
  state.Description = MemoBeschreibung->toPlainText().toStdString();
  state.IsDirectory = RbVerzeichnis->isChecked();
  state.FileTarget = EdDatei->text().toStdString();
  state.DirectoryTarget = EdVerzeichnis->text().toStdString();
}

void TFrmEditFavourite::BtOkClick() {
  // A fresh state is checked, so the caller's state changes only in the runner's ReadInto.
  TEditFavouriteState state;
  ReadInto(state);
  const std::string problem = CheckFavouriteInput(state);
  if (!problem.empty()) {
    Dialogs_.MessageDlg(problem, TMsgDlgType::mtError, mbOK);
    return;
  }
  accept();
}

void TFrmEditFavourite::SpeedButton1Click() {
  // A copy, so the preset title and filter stay as they are; the dialog starts at the name now in
  // the field.
  TFileDialogOptions options = OpenFile;
  options.FileName = EdDatei->text().toStdString();
  const auto chosen = Dialogs_.OpenDialog(options);
  // A cancelled dialog leaves the field as it was; of several chosen names only the first is
  // taken.
  if (chosen && !chosen->FileNames.empty()) EdDatei->setText(FormText(chosen->FileNames.front()));
}

void TFrmEditFavourite::SpeedButton3Click() {
  Dialogs_.MessageDlg(kFavouritePathHelp, TMsgDlgType::mtInformation, mbOK);
}

TEditFavouriteRunner QtEditFavouriteRunner(QWidget* owner, TDialogService& dialogs) {
  return [owner, &dialogs](TEditFavouriteState& state) {
    TFrmEditFavourite form(dialogs, owner);
    form.ShowState(state);
    // Only the accept in BtOkClick gives Accepted; on cancel or close the state is left as it came
    // in.
    if (form.exec() != QDialog::Accepted) return false;
    form.ReadInto(state);
    return true;
  };
}

}  // namespace velmora
