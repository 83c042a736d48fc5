/*
 * Builds the find/replace form in code, fills it from a TFindFormState and, after OK, reads the
 * controls back into the state. The constructor creates the controls first; ShowState then sets
 * visibility, enabled state, texts and checks from the state. ReadInto is the reverse mapping, and
 * ReplaceAll_ records which of the two accepting buttons closed the form. QtFindFormRunner links
 * the form to TVFindReplaceDialog: each call uses a new modal form, and the state is written back
 * only when the form is accepted.
 */
#include "find/qt/FrmFindDialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <type_traits>

namespace velmora {

namespace {

// Creates a named child of parent. Group boxes take the caption as their title and buttons and
// labels as their text. Combo boxes and plain widgets ignore it, and because the choice is made at
// compile time, types without setText still compile.
template <typename T>
T* Named(QWidget* parent, const char* name, const QString& caption = {}) {
  T* control = new T(parent);
  control->setObjectName(QLatin1String(name));
  if constexpr (std::is_same_v<T, QGroupBox>) control->setTitle(caption);
  else if constexpr (!std::is_same_v<T, QComboBox> && !std::is_same_v<T, QWidget>)
    control->setText(caption);
  return control;
}

QComboBox* HistoryCombo(QWidget* parent, const char* name) {
  auto* combo = Named<QComboBox>(parent, name);
  combo->setEditable(true);
  // The caller keeps the histories; typing never adds to the list here.
  combo->setInsertPolicy(QComboBox::NoInsert);
  // The combo is at least 28 characters wide, however short its history entries are.
  combo->setMinimumContentsLength(28);
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  return combo;
}

// Adds the history in its stored order. Clearing the current index before setEditText makes the
// edit field show the given text instead of the first history entry.
void Fill(QComboBox* combo, const TStringList& history, const std::string& text) {
  for (int i = 0; i < history.Count(); ++i) combo->addItem(QString::fromStdString(history[i]));
  combo->setCurrentIndex(-1);
  combo->setEditText(QString::fromStdString(text));
}

}  // namespace

TfrmFindDialog::TfrmFindDialog(const TFindFormState& state, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmFindDialog"));
  setWindowTitle(QStringLiteral("Suchen"));
  CreateControls();
  ShowState(state);
}

void TfrmFindDialog::CreateControls() {
  auto* root = new QVBoxLayout(this);
  // The form is as big as its controls need; the find layout is shorter.
  root->setSizeConstraint(QLayout::SetFixedSize);

  GBFindText = Named<QGroupBox>(this, "GBFindText", QStringLiteral("Suchtext"));
  auto* texts = new QGridLayout(GBFindText);
  Label1 = Named<QLabel>(GBFindText, "Label1", QStringLiteral("&Suchen nach:"));
  CbFindText = HistoryCombo(GBFindText, "CbFindText");
  LbReplaceText = Named<QLabel>(GBFindText, "LbReplaceText", QStringLiteral("&Ersetzen:"));
  CbReplaceText = HistoryCombo(GBFindText, "CbReplaceText");
  // The buddies let the "&" mnemonics in the labels move focus to their combo boxes.
  Label1->setBuddy(CbFindText);
  LbReplaceText->setBuddy(CbReplaceText);
  texts->addWidget(Label1, 0, 0);
  texts->addWidget(CbFindText, 0, 1);
  texts->addWidget(LbReplaceText, 1, 0);
  texts->addWidget(CbReplaceText, 1, 1);
  texts->setColumnStretch(1, 1);
  root->addWidget(GBFindText);

  // The panel's grid places the options box across both columns in row 0, direction and scope in
  // row 1, and start position next to the buttons in row 2.
  PnlWhoKnowsWhat = Named<QWidget>(this, "PnlWhoKnowsWhat");
  auto* panel = new QGridLayout(PnlWhoKnowsWhat);
  // Zero margins keep the panel's boxes in line with GBFindText above it.
  panel->setContentsMargins(0, 0, 0, 0);

  GroupBox1 = Named<QGroupBox>(PnlWhoKnowsWhat, "GroupBox1", QStringLiteral("Optionen"));
  auto* options = new QGridLayout(GroupBox1);
  CbCaseSensitive = Named<QCheckBox>(GroupBox1, "CbCaseSensitive", QStringLiteral("Groß- / &Kleinschreibung"));
  CbWholeWord = Named<QCheckBox>(GroupBox1, "CbWholeWord", QStringLiteral("&Nur ganze Wörter"));
  CbRegularExpression = Named<QCheckBox>(GroupBox1, "CbRegularExpression", QStringLiteral("&Reguläre Ausdrücke"));
  CbSearchAllDocuments = Named<QCheckBox>(GroupBox1, "CbSearchAllDocuments", QStringLiteral("&Alle Dokumente durchsuchen"));
  CbPrompt = Named<QCheckBox>(GroupBox1, "CbPrompt", QStringLiteral("Mit &Bestätigung"));
  options->addWidget(CbCaseSensitive, 0, 0);
  options->addWidget(CbWholeWord, 1, 0);
  options->addWidget(CbRegularExpression, 2, 0);
  options->addWidget(CbSearchAllDocuments, 0, 1);
  options->addWidget(CbPrompt, 1, 1);
  panel->addWidget(GroupBox1, 0, 0, 1, 2);

  // Each pair of radio buttons shares its own group box as parent. Qt's automatic exclusivity
  // therefore applies within each pair, and the three choices stay independent of each other.
  auto radioGroup = [&](QGroupBox*& box, const char* name, const char* title, QRadioButton*& first,
                        const char* firstName, const char* firstCaption, QRadioButton*& second,
                        const char* secondName, const char* secondCaption) {
    box = Named<QGroupBox>(PnlWhoKnowsWhat, name, QString::fromUtf8(title));
    auto* layout = new QVBoxLayout(box);
    first = Named<QRadioButton>(box, firstName, QString::fromUtf8(firstCaption));
    second = Named<QRadioButton>(box, secondName, QString::fromUtf8(secondCaption));
    layout->addWidget(first);
    layout->addWidget(second);
  };
  radioGroup(GroupBox2, "GroupBox2", "Richtung", RbForward, "RbForward", "&Vorwärts", RbBackward,
             "RbBackward", "Rück&wärts");
  radioGroup(GroupBox3, "GroupBox3", "Bereich", RbWholeText, "RbWholeText", "&Gesamter Text",
             RbMarkedText, "RbMarkedText", "&Markierter Text");
  radioGroup(GroupBox4, "GroupBox4", "Beginn", RbCursor, "RbCursor", "Ab &Cursor", RbStart,
             "RbStart", "&Textanfang");
  panel->addWidget(GroupBox2, 1, 0);
  panel->addWidget(GroupBox3, 1, 1);
  panel->addWidget(GroupBox4, 2, 0);

  auto* buttons = new QGridLayout;
  BtOk = Named<QPushButton>(PnlWhoKnowsWhat, "BtOk", QStringLiteral("&Ok"));
  BtAbbrechen = Named<QPushButton>(PnlWhoKnowsWhat, "BtAbbrechen", QStringLiteral("Abbrechen"));
  BtReplaceAll = Named<QPushButton>(PnlWhoKnowsWhat, "BtReplaceAll", QStringLiteral("Alle ersetzen"));
  BtHelp = Named<QPushButton>(PnlWhoKnowsWhat, "BtHelp", QStringLiteral("Hilfe"));
  BtOk->setDefault(true);
  buttons->addWidget(BtOk, 0, 0);
  buttons->addWidget(BtAbbrechen, 0, 1);
  buttons->addWidget(BtReplaceAll, 1, 0);
  buttons->addWidget(BtHelp, 1, 1);
  buttons->setRowStretch(2, 1);
  panel->addLayout(buttons, 2, 1, Qt::AlignBottom);
  root->addWidget(PnlWhoKnowsWhat);

  // Both buttons accept the dialog. ReplaceAll_ is the only thing that tells them apart when
  // ReadInto runs.
  connect(BtOk, &QPushButton::clicked, this, [this] {
    ReplaceAll_ = false;
    accept();
  });
  connect(BtReplaceAll, &QPushButton::clicked, this, [this] {
    ReplaceAll_ = true;
    accept();
  });
  connect(BtAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmFindDialog::ShowState(const TFindFormState& state) {
  // In find kind, the replace row is hidden. The fixed size constraint then shrinks the form to
  // fit.
  const bool replace = state.Kind == TVFindReplaceDialogKind::dkReplace;
  LbReplaceText->setVisible(replace);
  CbReplaceText->setVisible(replace);

  Fill(CbFindText, state.FindHistory, state.FindText);
  Fill(CbReplaceText, state.ReplaceHistory, state.ReplaceText);
  // Focus goes to the search text with everything selected, so typing replaces the previous
  // search.
  CbFindText->setFocus();
  CbFindText->lineEdit()->selectAll();

  // A set bit disables its control. With the dialog's defaults,
  // doDisableRegularExpression|doHideHelpButton, the regex box is greyed out and Help is hidden.
  const TDialogOptions disabled = state.DialogOptions;
  const struct {
    QWidget* Control;
    TDialogOption Option;
  } enables[] = {
      {CbCaseSensitive, doDisableCaseSensitive}, {CbWholeWord, doDisableWholeWord},
      {CbRegularExpression, doDisableRegularExpression},
      {CbSearchAllDocuments, doDisableSearchAllDocuments}, {RbForward, doDisableForward},
      {RbBackward, doDisableBackward}, {RbWholeText, doDisableWholeText},
      {RbMarkedText, doDisableMarkedText}, {RbCursor, doDisableStartAtCursor},
      {RbStart, doDisableStartAtBeginning},
  };
  for (const auto& entry : enables) entry.Control->setEnabled(!(disabled & entry.Option));
  // Prompt and "Alle ersetzen" are only available in replace kind, whatever the dialog options
  // say.
  CbPrompt->setEnabled(replace && !(disabled & doDisablePrompt));
  BtHelp->setVisible(!(disabled & doHideHelpButton));
  BtReplaceAll->setVisible(replace && !(disabled & doHideReplaceAllButton));

  const TVFindReplaceOptions options = state.Options;
  CbCaseSensitive->setChecked(options & soCaseSensitive);
  CbWholeWord->setChecked(options & soWholeWord);
  CbRegularExpression->setChecked(options & soRegularExpression);
  CbSearchAllDocuments->setChecked(options & soSearchAllDocuments);
  CbPrompt->setChecked(options & soPrompt);
  (options & soBackward ? RbBackward : RbForward)->setChecked(true);
  if (options & soWholeText) RbWholeText->setChecked(true);
  if (options & soMarkedText) RbMarkedText->setChecked(true);
  (options & soStartAtBeginning ? RbStart : RbCursor)->setChecked(true);
}

void TfrmFindDialog::ReadInto(TFindFormState& state) const {
  // For an editable combo box, currentText is whatever is in the edit field, typed or picked.
  state.FindText = CbFindText->currentText().toStdString();
  state.ReplaceText = CbReplaceText->currentText().toStdString();
  const struct {
    const QAbstractButton* Control;
    TVFindReplaceOption Option;
  } flags[] = {
      {CbCaseSensitive, soCaseSensitive}, {CbWholeWord, soWholeWord},
      {CbRegularExpression, soRegularExpression}, {CbSearchAllDocuments, soSearchAllDocuments},
      {CbPrompt, soPrompt}, {RbBackward, soBackward}, {RbWholeText, soWholeText},
      {RbMarkedText, soMarkedText}, {RbStart, soStartAtBeginning},
  };
  // Forward and "from cursor" have no bit of their own; their option is the bit of the other
  // button being clear. Disabled controls keep the checks ShowState gave them, so their bits pass
  // through unchanged.
  TVFindReplaceOptions options = 0;
  for (const auto& entry : flags)
    if (entry.Control->isChecked()) options |= entry.Option;
  state.Options = options;
  state.ReplaceAll = ReplaceAll_;
}

TFindFormRunner QtFindFormRunner(QWidget* parent) {
  // parent is captured as a pointer, so it must still exist whenever the runner is called. The
  // state is written back only on Accepted, so Cancel or Escape leaves it as it was passed in.
  return [parent](TFindFormState& state) {
    TfrmFindDialog form(state, parent);
    if (form.exec() != QDialog::Accepted) return false;
    form.ReadInto(state);
    return true;
  };
}

}  // namespace velmora
