// The dialog's form as a user sees it: the two layouts, the controls the
// program enables, the options in and out, and closing it by keys and
// buttons while it runs modally.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "find/qt/FrmFindDialog.h"

namespace velmora::test {
namespace {

// Builds a form state with the dialog options the program starts with, unless others are given,
// and with whole-text scope as its options.
TFindFormState State(TVFindReplaceDialogKind kind,
                     TDialogOptions dialogOptions = doDisableRegularExpression | doHideHelpButton) {
  TFindFormState state;
  state.Kind = kind;
  state.DialogOptions = dialogOptions;
  state.Options = soWholeText;
  return state;
}

// Sends one key press per character with key code 0 and the character as its text, which a line
// edit inserts; no release events are sent.
void Type(QWidget* target, const QString& text) {
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &press);
  }
}

// A key press with no text, for keys such as Return and Escape that the dialog handles by key
// code.
void Key(QWidget* target, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
}

TEST(FrmFindDialog, FindLayoutLeavesOutTheReplacementAndIsShorter) {
  TfrmFindDialog find(State(TVFindReplaceDialogKind::dkFind));
  TfrmFindDialog replace(State(TVFindReplaceDialogKind::dkReplace));
  // The forms are shown and events are processed so that layout runs; before that, isVisible and
  // the geometry tell nothing.
  find.show();
  replace.show();
  QApplication::processEvents();

  EXPECT_EQ(find.windowTitle(), "Suchen");
  EXPECT_FALSE(find.CbReplaceText->isVisible());
  EXPECT_FALSE(find.LbReplaceText->isVisible());
  EXPECT_FALSE(find.BtReplaceAll->isVisible());
  // The find layout also disables CbPrompt, while the replace layout enables it.
  EXPECT_FALSE(find.CbPrompt->isEnabled());
  EXPECT_TRUE(replace.CbReplaceText->isVisible());
  EXPECT_TRUE(replace.LbReplaceText->isVisible());
  EXPECT_TRUE(replace.BtReplaceAll->isVisible());
  EXPECT_TRUE(replace.CbPrompt->isEnabled());

  // The text group loses one row; everything below moves up by as much.
  const int shrink = replace.GBFindText->height() - find.GBFindText->height();
  EXPECT_GT(shrink, 0);
  // PnlWhoKnowsWhat sits below the text group, and both its move and the window's height change
  // equal the group's shrink.
  EXPECT_EQ(replace.PnlWhoKnowsWhat->y() - find.PnlWhoKnowsWhat->y(), shrink);
  EXPECT_EQ(replace.height() - find.height(), shrink);
  EXPECT_EQ(find.width(), replace.width());
  // Nothing is squeezed: every control gets at least the size it asks for.
  for (QWidget* control : replace.findChildren<QWidget*>()) {
    // Only visible buttons and labels are checked, since their text sets their minimum size hint.
    if (control->isVisible() && (qobject_cast<QAbstractButton*>(control) || qobject_cast<QLabel*>(control))) {
      EXPECT_GE(control->width(), control->minimumSizeHint().width()) << control->objectName().toStdString();
    }
  }
  // Focus may sit either on the editable combo box or on its inner line edit.
  EXPECT_TRUE(find.focusWidget() == find.CbFindText || find.focusWidget() == find.CbFindText->lineEdit());
}

TEST(FrmFindDialog, ControlsCarryTheirCaptions) {
  // The form is not shown here; captions and titles are looked up by object name.
  TfrmFindDialog form(State(TVFindReplaceDialogKind::dkReplace));
  const std::pair<const char*, const char*> captions[] = {
      {"Label1", "&Suchen nach:"},
      {"LbReplaceText", "&Ersetzen:"},
      {"CbCaseSensitive", "Groß- / &Kleinschreibung"},
      {"CbWholeWord", "&Nur ganze Wörter"},
      {"CbRegularExpression", "&Reguläre Ausdrücke"},
      {"CbSearchAllDocuments", "&Alle Dokumente durchsuchen"},
      {"CbPrompt", "Mit &Bestätigung"},
      {"RbForward", "&Vorwärts"},
      {"RbBackward", "Rück&wärts"},
      {"RbWholeText", "&Gesamter Text"},
      {"RbMarkedText", "&Markierter Text"},
      {"RbCursor", "Ab &Cursor"},
      {"RbStart", "&Textanfang"},
      {"BtOk", "&Ok"},
      {"BtAbbrechen", "Abbrechen"},
      {"BtReplaceAll", "Alle ersetzen"},
      {"BtHelp", "Hilfe"},
  };
  // A missing name fails before its caption is compared; '&' marks the mnemonic letter and must be
  // in the caption.
  for (const auto& [name, caption] : captions) {
    QWidget* control = form.findChild<QWidget*>(name);
    ASSERT_NE(control, nullptr) << name;
    QString text;
    if (auto* label = qobject_cast<QLabel*>(control)) text = label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control)) text = button->text();
    EXPECT_EQ(text.toStdString(), caption) << name;
  }
  const std::pair<const char*, const char*> groups[] = {
      {"GBFindText", "Suchtext"}, {"GroupBox1", "Optionen"}, {"GroupBox2", "Richtung"},
      {"GroupBox3", "Bereich"},   {"GroupBox4", "Beginn"},
  };
  for (const auto& [name, title] : groups)
    EXPECT_EQ(form.findChild<QGroupBox*>(name)->title().toStdString(), title) << name;
  // OK is the default button, so Return inside the form closes it with OK.
  EXPECT_TRUE(form.BtOk->isDefault());
}

TEST(FrmFindDialog, DialogOptionsDisableTheirControls) {
  const struct {
    TDialogOption Option;
    const char* Control;
  } cases[] = {
      {doDisableCaseSensitive, "CbCaseSensitive"},
      {doDisableWholeWord, "CbWholeWord"},
      {doDisableRegularExpression, "CbRegularExpression"},
      {doDisableForward, "RbForward"},
      {doDisableBackward, "RbBackward"},
      {doDisableStartAtCursor, "RbCursor"},
      {doDisableStartAtBeginning, "RbStart"},
      {doDisableWholeText, "RbWholeText"},
      {doDisableMarkedText, "RbMarkedText"},
      {doDisableSearchAllDocuments, "CbSearchAllDocuments"},
      {doDisablePrompt, "CbPrompt"},
  };
  for (const auto& c : cases) {
    // Only the one option is passed, so exactly its control must be disabled while every other Cb
    // and Rb button stays enabled.
    TfrmFindDialog form(State(TVFindReplaceDialogKind::dkReplace, c.Option));
    for (QAbstractButton* control : form.findChildren<QAbstractButton*>()) {
      // Only check boxes and radio buttons are checked here, picked out by their name prefix.
      if (!control->objectName().startsWith("Cb") && !control->objectName().startsWith("Rb")) continue;
      EXPECT_EQ(control->isEnabled(), control->objectName() != c.Control)
          << c.Control << " / " << control->objectName().toStdString();
    }
  }
  TfrmFindDialog plain(State(TVFindReplaceDialogKind::dkReplace, 0));
  // Shown first, because isVisible is false for a widget that was never shown.
  plain.show();
  EXPECT_TRUE(plain.BtHelp->isVisible());
  TfrmFindDialog hidden(State(TVFindReplaceDialogKind::dkReplace,
                              doHideHelpButton | doHideReplaceAllButton));
  hidden.show();
  // The hide options hide these buttons rather than disabling them.
  EXPECT_FALSE(hidden.BtHelp->isVisible());
  EXPECT_FALSE(hidden.BtReplaceAll->isVisible());
}

TEST(FrmFindDialog, OptionsGoInAndComeBackOut) {
  const TVFindReplaceOptions cases[] = {
      soWholeText,
      soCaseSensitive | soWholeWord | soBackward | soMarkedText | soStartAtBeginning,
      soSearchAllDocuments | soPrompt | soWholeText,
      soRegularExpression | soWholeText | soStartAtBeginning,
  };
  // ReadInto must give back exactly the options the form was built with, for each mix of check
  // boxes and radio groups.
  for (TVFindReplaceOptions options : cases) {
    TFindFormState state = State(TVFindReplaceDialogKind::dkReplace);
    state.Options = options;
    TfrmFindDialog form(state);
    TFindFormState out;
    form.ReadInto(out);
    EXPECT_EQ(out.Options, options);
  }
  TFindFormState state = State(TVFindReplaceDialogKind::dkFind);
  // Backward from the beginning checks Rückwärts and Textanfang; neither scope button is checked,
  // because neither soWholeText nor soMarkedText is set.
  state.Options = soBackward | soStartAtBeginning;
  TfrmFindDialog form(state);
  EXPECT_TRUE(form.RbBackward->isChecked());
  EXPECT_FALSE(form.RbForward->isChecked());
  EXPECT_TRUE(form.RbStart->isChecked());
  EXPECT_FALSE(form.RbWholeText->isChecked());
  EXPECT_FALSE(form.RbMarkedText->isChecked());
}

TEST(FrmFindDialog, ShowsTheTextsWithTheirHistories) {
  TFindFormState state = State(TVFindReplaceDialogKind::dkReplace);
  state.FindText = "größe";
  state.ReplaceText = "neu";
  state.FindHistory = TStringList{"größe", "alt"};
  state.ReplaceHistory = TStringList{"neu"};
  TfrmFindDialog form(state);
  EXPECT_EQ(form.CbFindText->currentText().toStdString(), "größe");
  // Two items means the stored text is shown as the current text without being added to the list a
  // second time.
  ASSERT_EQ(form.CbFindText->count(), 2);
  EXPECT_EQ(form.CbFindText->itemText(1).toStdString(), "alt");
  EXPECT_EQ(form.CbReplaceText->currentText().toStdString(), "neu");
  EXPECT_EQ(form.CbReplaceText->count(), 1);
}

// The modal run: the test acts once the form is up.
bool RunModal(TFindFormState& state, std::function<void(TfrmFindDialog&)> act) {
  // A zero-delay timer fires only once the modal loop is running, when the form has become the
  // active modal widget.
  QTimer::singleShot(0, [act] {
    auto* form = qobject_cast<TfrmFindDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(form, nullptr);
    act(*form);
  });
  // The runner shows the form modally, copies its result into state and returns whether it closed
  // with OK.
  return QtFindFormRunner(nullptr)(state);
}

TEST(FrmFindDialog, TypedTextAndEnterCloseWithOk) {
  TFindFormState state = State(TVFindReplaceDialogKind::dkFind);
  state.FindText = "alt";
  const bool ok = RunModal(state, [](TfrmFindDialog& form) {
    // The search text starts selected, so typing replaces it.
    QWidget* edit = form.CbFindText->lineEdit();
    Type(edit, QStringLiteral("Maß"));
    // Clicking the check box adds soCaseSensitive to the whole-text option the state started with.
    form.CbCaseSensitive->click();
    // Return in the line edit reaches the default OK button.
    Key(edit, Qt::Key_Return);
  });
  EXPECT_TRUE(ok);
  EXPECT_EQ(state.FindText, "Maß");
  EXPECT_EQ(state.Options, soWholeText | soCaseSensitive);
  // Closing with OK leaves ReplaceAll false.
  EXPECT_FALSE(state.ReplaceAll);
}

TEST(FrmFindDialog, ReplaceAllButtonClosesWithOkAndSaysSo) {
  TFindFormState state = State(TVFindReplaceDialogKind::dkReplace);
  const bool ok = RunModal(state, [](TfrmFindDialog& form) {
    form.CbFindText->setEditText("a");
    form.CbReplaceText->setEditText("b");
    // The Replace All button closes the form with OK, reports ReplaceAll and keeps the texts set
    // just before.
    form.BtReplaceAll->click();
  });
  EXPECT_TRUE(ok);
  EXPECT_TRUE(state.ReplaceAll);
  EXPECT_EQ(state.FindText, "a");
  EXPECT_EQ(state.ReplaceText, "b");
}

TEST(FrmFindDialog, EscapeAndAbbrechenCancel) {
  TFindFormState state = State(TVFindReplaceDialogKind::dkFind);
  // Escape in the line edit and the Abbrechen button both give a false result; the same state
  // serves both runs.
  EXPECT_FALSE(RunModal(state, [](TfrmFindDialog& form) { Key(form.CbFindText->lineEdit(), Qt::Key_Escape); }));
  EXPECT_FALSE(RunModal(state, [](TfrmFindDialog& form) { form.BtAbbrechen->click(); }));
}

}  // namespace
}  // namespace velmora::test
