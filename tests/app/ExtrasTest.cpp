// The auxiliary windows from the main window: statistics, the colour value
// converter, the about box, feedback and the community links.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cerrno>

#include "MainFormFixture.h"
#include "extras/CommunityLinks.h"
#include "extras/MailLink.h"
#include "extras/TextStats.h"
#include "extras/qt/FrmColorValueConvert.h"
#include "extras/qt/FrmFeedback.h"
#include "extras/qt/LinkLabel.h"
#include "platform/ProgramVersion.h"
#include "platform/RecordingShell.h"
#include "platform/TextEncoding.h"

namespace velmora::test {
namespace {

// Main-form fixture with a recording shell, so links and mails are recorded instead of opened.
struct TExtrasTest : TMainFormTest {
  TRecordingShell Shell;

  TFrmMain& MakeWithShell(std::vector<std::string> args = {"velmora"}) {
    Make(std::move(args));
    Form->SetShell(&Shell);
    return *Form;
  }
  void TearDown() override {
    // The converter is a separate window reached through Instance(); one still open is deleted
    // here.
    if (TFrmColorValueConvert* open = TFrmColorValueConvert::Instance()) delete open;
    TMainFormTest::TearDown();
  }
  // Runs the next modal form through look instead of showing it.
  template <typename F>
  void OnModal(F look) {
    // The lambda replaces running the dialog: look drives the form, and the form's result after
    // that is what the caller gets.
    Form->ExecDialog = [look](QDialog& dialog) {
      look(dialog);
      return dialog.result();
    };
  }
  // Looks for a label, then a line edit, then a plain-text memo with that object name, and returns
  // the first match's text; when none exists it fails the test and returns an empty string.
  static std::string Text(QWidget& form, const char* name) {
    if (auto* label = form.findChild<QLabel*>(name)) return label->text().toStdString();
    if (auto* edit = form.findChild<QLineEdit*>(name)) return edit->text().toStdString();
    if (auto* memo = form.findChild<QPlainTextEdit*>(name)) return memo->toPlainText().toStdString();
    ADD_FAILURE() << "no control " << name;
    return {};
  }
  TFrmColorValueConvert& OpenConverter() {
    // The command toggles the converter, so this opens it only while it is closed.
    Run("AcColorValueConvert");
    TFrmColorValueConvert* converter = TFrmColorValueConvert::Instance();
    EXPECT_NE(converter, nullptr);
    return *converter;
  }
  static void SetRgb(QWidget& form, const char* r, const char* g, const char* b) {
    form.findChild<QLineEdit*>("EdInputR")->setText(r);
    form.findChild<QLineEdit*>("EdInputG")->setText(g);
    form.findChild<QLineEdit*>("EdInputB")->setText(b);
  }
};

TEST_F(TExtrasTest, StatisticsCountTheActiveDocument) {
  Make();
  // Lines keep CR LF, so the text is "ab", a CR LF, a tab and "c", then another CR LF: 4
  // characters plus 2 breaks gives 6, of which a, b and c are the 3 text characters.
  Editor().Lines().SetText("ab\n\tc\n");
  std::vector<std::string> shown;
  OnModal([&](QDialog& form) {
    for (const char* name : {"LbChars", "LbTextChars", "LbLinebreaks", "LbTabs", "LbSpaces"})
      shown.push_back(Text(form, name));
    EXPECT_EQ(form.windowTitle(), "Textstatistik");
  });
  Run("AcShowTextStats");
  // Each CR LF of the file counts as one line break.
  EXPECT_EQ(shown, (std::vector<std::string>{"6", "3", "2", "1", "0"}));
}

TEST_F(TExtrasTest, StatisticsCountCharactersOfAUtf8Document) {
  Make();
  Editor().Lines().SetEncoding(TTextEncoding::Utf8());
  // Under UTF-8 each multi-byte sequence counts as one character; the blank, the tab and the line
  // break each count once in Chars but not in TextChars.
  Editor().Lines().SetText("\xC3\xA4\xC3\xB6 \xC3\xBC\t\xC3\x9F\n");
  const TTextStats stats = Form->ActiveTextStats();
  EXPECT_EQ((std::vector<std::int64_t>{stats.Chars, stats.TextChars, stats.Linebreaks, stats.Tabs, stats.Spaces}),
            (std::vector<std::int64_t>{7, 5, 1, 1, 1}));
}

TEST_F(TExtrasTest, StatisticsNeedADocument) {
  // With no document the statistics command is disabled, while the converter and the about box
  // stay available.
  Make({"velmora", "P"});
  EXPECT_FALSE(Enabled("AcShowTextStats"));
  EXPECT_TRUE(Enabled("AcColorValueConvert"));
  EXPECT_TRUE(Enabled("AcInfo"));
}

TEST_F(TExtrasTest, ConverterTogglesAndIsCheckedWhileOpen) {
  Make();
  QAction* action = Form->Action("AcColorValueConvert");
  TFrmColorValueConvert& converter = OpenConverter();
  // UpdateActions runs first because the check mark follows whether the converter is open only
  // after a refresh.
  Form->UpdateActions();
  EXPECT_TRUE(action->isChecked());
  EXPECT_TRUE(converter.isVisible());
  EXPECT_TRUE(converter.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(converter.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_TRUE(converter.testAttribute(Qt::WA_DeleteOnClose));
  EXPECT_EQ(Text(converter, "EdOutputHexValue"), "000000");
  // Tab order: R, G, B, colour button, the two insert buttons.
  std::vector<std::string> order;
  QWidget* w = converter.findChild<QLineEdit*>("EdInputR");
  // Walks the focus chain from R and keeps only the widgets that take Tab focus, stopping after
  // six.
  while (order.size() < 6) {
    if (w->focusPolicy() & Qt::TabFocus) order.push_back(w->objectName().toStdString());
    w = w->nextInFocusChain();
  }
  EXPECT_EQ(order, (std::vector<std::string>{"EdInputR", "EdInputG", "EdInputB", "BtInputColorDialog",
                                             "SpeedButton1", "SpeedButton2"}));

  // Running the command again closes the converter; it deletes itself on close, so Instance()
  // becomes null.
  Run("AcColorValueConvert");
  EXPECT_EQ(TFrmColorValueConvert::Instance(), nullptr);
  Form->UpdateActions();
  EXPECT_FALSE(action->isChecked());
  OpenConverter();
  Form->UpdateActions();
  EXPECT_TRUE(action->isChecked());
}

TEST_F(TExtrasTest, InsertReplacesTheSelectionAsOneUndoStep) {
  Make();
  Editor().Lines().SetText("Farbe: rot\n");
  Editor().SelectAll();
  TFrmColorValueConvert& converter = OpenConverter();
  SetRgb(converter, "255", "128", "0");
  // 255, 128 and 0 give the hex digits FF, 80 and 00; the HTML value adds a leading #.
  EXPECT_EQ(Text(converter, "EdOutputHexValue"), "FF8000");
  EXPECT_EQ(Text(converter, "EdOutputHTMLValue"), "#FF8000");
  // The HTML value replaces the selected text as one edit, so a single undo brings the old text
  // back.
  converter.findChild<QPushButton*>("SpeedButton2")->click();
  EXPECT_EQ(Editor().Lines().Text(), "#FF8000\r\n");
  Run("AcUndo");
  EXPECT_EQ(Editor().Lines().Text(), "Farbe: rot\r\n");

  Editor().SetReadOnly(true);
  // On a read-only editor, insert changes nothing.
  converter.findChild<QPushButton*>("SpeedButton1")->click();
  EXPECT_EQ(Editor().Lines().Text(), "Farbe: rot\r\n");
}

TEST_F(TExtrasTest, InsertIsDisabledWithoutADocument) {
  Make({"velmora", "P"});
  TFrmColorValueConvert& converter = OpenConverter();
  EXPECT_FALSE(converter.findChild<QPushButton*>("SpeedButton1")->isEnabled());
  EXPECT_FALSE(converter.findChild<QPushButton*>("SpeedButton2")->isEnabled());
  // The insert buttons follow the main window: they are off with no document and on once AcNew
  // opens one.
  Run("AcNew");
  EXPECT_TRUE(converter.findChild<QPushButton*>("SpeedButton1")->isEnabled());
}

TEST_F(TExtrasTest, CustomColoursGoIntoTheSettingsAfterOkAndCancel) {
  Make();
  TFrmColorValueConvert& converter = OpenConverter();
  SetRgb(converter, "1", "2", "3");
  const std::string edited = "ColorA=0000FF\r\n";
  // The queued answer is the chosen colour plus the custom-colour text the dialog hands back.
  Dialogs.QueueColor(RGBColor(255, 128, 0), edited);
  converter.ChooseColor();
  ASSERT_EQ(Dialogs.Prompts().size(), 1u);
  // The colour dialog opens on the converter's current RGB value.
  EXPECT_EQ(Dialogs.Prompts()[0].Color, RGBColor(1, 2, 3));
  EXPECT_EQ(Text(converter, "EdOutputHexValue"), "FF8000");
  EXPECT_EQ(Form->UserDefinedColors, edited);

  const std::string cancelled = "ColorB=00FF00\r\n";
  Dialogs.QueueColor(std::nullopt, cancelled);
  converter.ChooseColor();
  // The next dialog starts from the custom colours saved last time.
  EXPECT_EQ(Dialogs.Prompts()[1].Text, edited);
  EXPECT_EQ(Text(converter, "EdOutputHexValue"), "FF8000");
  // Custom colours are taken from the dialog even when it is cancelled, while the converter keeps
  // its old colour.
  EXPECT_EQ(Form->UserDefinedColors, cancelled);

  // An accepted close event lets the form store its settings, so the re-made form reads the last
  // custom colours back.
  QCloseEvent event;
  QApplication::sendEvent(Form.get(), &event);
  ASSERT_TRUE(event.isAccepted());
  Make();
  EXPECT_EQ(Form->UserDefinedColors, cancelled);
}

TEST_F(TExtrasTest, EveryCommunityCommandHandsOverItsLink) {
  MakeWithShell();
  const char* actions[] = {"AcNewsletterSubscribe",    "AcNewsletterUnsubscribe", "AcSubscribeMailinglist",
                           "AcUnsubscribeMailinglist", "AcUnsubscribeDomeusML",   "AcVisitMailinglistHomepage",
                           "AcHomepage",               "AcMailToAutor"};
  std::vector<std::string> expected;
  for (const char* action : actions) {
    Run(action);
    // Each command hands CommunityLink's result for its own name to the shell, in the order the
    // commands ran.
    expected.push_back(CommunityLink(action, CommunityAddresses(), Form->VersionText));
  }
  EXPECT_EQ(Shell.Links(), expected);
  // In the subject %20, %28 and %29 are the percent codes of a blank and the two parentheses.
  EXPECT_EQ(expected.back(), "mailto:" + CommunityAddresses().Author + "?Subject=Velmora%20%28Build%20" +
                                 ProgramVersion() + "%29");
  EXPECT_TRUE(Dialogs.Prompts().empty());
}

TEST_F(TExtrasTest, AFailedLinkIsReported) {
  MakeWithShell();
  // A start error of ENOENT is reported as xdg-open not being installed.
  Shell.Result.ErrorCode = ENOENT;
  Dialogs.QueueMessage(TModalResult::mrOk);
  Run("AcHomepage");
  EXPECT_EQ(PromptTexts(), std::vector<std::string>{"Der Link „" + CommunityAddresses().Homepage +
                                                    "“ konnte nicht geöffnet werden: xdg-open ist nicht installiert."});
}

TEST_F(TExtrasTest, FeedbackIsSentAndTheFormCloses) {
  MakeWithShell();
  // No feedback form exists before the command runs.
  EXPECT_TRUE(Form->findChildren<TFrmFeedback*>().isEmpty());
  int result = -1;
  OnModal([&](QDialog& form) {
    EXPECT_EQ(form.windowTitle(), "Feedback senden..");
    EXPECT_EQ(Text(form, "EdBetreff"), "[Built " + ProgramVersion() + "] ");
    EXPECT_FALSE(form.findChild<QCheckBox*>("CbSendMAPI")->isVisibleTo(&form));
    form.findChild<QLineEdit*>("EdBetreff")->setText("Frage & Antwort");
    form.findChild<QPlainTextEdit*>("MemoNachricht")->setPlainText("Zeile 1\nZeile 2");
    form.findChild<QPushButton*>("BtSend")->click();
    result = form.result();
  });
  Run("AcSendFeedback");
  EXPECT_EQ(result, QDialog::Accepted);
  // A line break in the message becomes CR LF in the mail body.
  EXPECT_EQ(Shell.Links(), std::vector<std::string>{MailToLink(CommunityAddresses().UserForum, "Frage & Antwort",
                                                               "Zeile 1\r\nZeile 2")});
}

TEST_F(TExtrasTest, FeedbackToTheAuthorEvenWhenEmpty) {
  MakeWithShell();
  OnModal([&](QDialog& form) {
    // Type 1 sends to the author; with an empty subject and message the link carries no query at
    // all.
    form.findChild<QComboBox*>("CbFeedbackType")->setCurrentIndex(1);
    form.findChild<QLineEdit*>("EdBetreff")->clear();
    form.findChild<QPushButton*>("BtSend")->click();
  });
  Run("AcSendFeedback");
  EXPECT_EQ(Shell.Links(), std::vector<std::string>{"mailto:" + CommunityAddresses().Author});
}

TEST_F(TExtrasTest, AFailedHandOverKeepsTheFormAndItsText) {
  MakeWithShell();
  // A nonzero exit status from the hand-over is reported as having no matching program set up.
  Shell.Result.ExitStatus = 3;
  Dialogs.QueueMessage(TModalResult::mrOk);
  OnModal([&](QDialog& form) {
    form.findChild<QPlainTextEdit*>("MemoNachricht")->setPlainText("Wichtig");
    form.findChild<QPushButton*>("BtSend")->click();
    // The form is not accepted, so it stays open with its text.
    EXPECT_NE(form.result(), QDialog::Accepted);
    EXPECT_EQ(Text(form, "MemoNachricht"), "Wichtig");
  });
  Run("AcSendFeedback");
  EXPECT_EQ(PromptTexts(), std::vector<std::string>{"Der Link „mailto:" + CommunityAddresses().UserForum +
                                                    "“ konnte nicht geöffnet werden: Es ist kein passendes "
                                                    "Programm eingerichtet."});
}

TEST_F(TExtrasTest, AboutBoxShowsVersionNotesAndLinks) {
  MakeWithShell();
  OnModal([&](QDialog& form) {
    EXPECT_EQ(form.windowTitle(), "Infos");
    EXPECT_EQ(Text(form, "LbProgName"), "Velmora");
    EXPECT_EQ(Text(form, "LbVersion"), "Built " + ProgramVersion());
    EXPECT_EQ(Text(form, "LbCopyright"), ProgramLegalCopyright());
    const std::string remarks = Text(form, "MemoRemarks");
    for (const char* part : {"Die erste Ausgabe für Linux", "Qt 6", "LGPL 3", "Crypto++"})
      EXPECT_NE(remarks.find(part), std::string::npos) << part;
    // Label2 hands over a mail to support with the version in its subject, and Label3 opens the
    // homepage.
    form.findChild<TLinkLabel*>("Label2")->Click();
    form.findChild<TLinkLabel*>("Label3")->Click();
  });
  Run("AcInfo");
  EXPECT_EQ(Shell.Links(),
            (std::vector<std::string>{"mailto:" + CommunityAddresses().Support + "?Subject=Velmora%20Built%20" +
                                          ProgramVersion(),
                                      CommunityAddresses().Homepage}));
}

}  // namespace
}  // namespace velmora::test
