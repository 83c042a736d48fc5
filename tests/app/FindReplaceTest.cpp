// Searching and replacing through the window's commands: the dialog's
// answers are scripted, the messages and confirmations are the program's.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>

#include "MainFormFixture.h"
#include "editor/qt/CodeEditorWidget.h"
#include "support/ScriptedFindForm.h"

namespace velmora::test {
namespace {

struct TFindReplaceTest : TMainFormTest {
  std::vector<TFindFormState> Shown;

  // The user's answer to the next find/replace form.
  void Answer(std::string find, std::string replace, TVFindReplaceOptions options,
              bool replaceAll = false, bool ok = true) {
    Form->FindDialog.ShowForm = ScriptedFindForm(Shown, {find, replace, options, replaceAll, ok});
  }
  std::string Selected() { return Editor().SelectedText(); }
  std::string Text() { return Editor().Lines().Text(); }
  TCodePoint Caret() { return Editor().CaretPos(); }
  std::string LastPrompt() { return Dialogs.Prompts().empty() ? "" : Dialogs.Prompts().back().Text; }
};

const std::string kNoMore(const std::string& s) {
  return "Es wurde kein weiteres Vorkommen von \"" + s + "\" gefunden!";
}
const std::string kNotFound(const std::string& s) { return "\"" + s + "\" konnte nicht gefunden werden!"; }
const std::string kReplaceFirst =
    "Sie müssen erst \"Ersetzen\", bevor Sie \"Nächstes ersetzen\" wählen können!";

TEST_F(TFindReplaceTest, FindThenFindNextUntilNothingIsLeft) {
  Make({"velmora", Dir.Write("a.txt", "alpha beta\nALPHA alpha\n")});
  Answer("alpha", "", soWholeText | soCaseSensitive);
  Run("AcFind");
  ASSERT_EQ(Shown.size(), 1u);
  EXPECT_EQ(Shown[0].Kind, TVFindReplaceDialogKind::dkFind);
  EXPECT_EQ(Shown[0].DialogOptions, doHideHelpButton);  // regular expressions are offered
  // The form opens with only soWholeText preset; soCaseSensitive comes from the scripted answer
  // and not from the form's starting state.
  EXPECT_EQ(Shown[0].Options, soWholeText);
  EXPECT_EQ(Selected(), "alpha");
  EXPECT_EQ(Caret(), (TCodePoint{6, 1}));

  Run("AcFindNext");
  EXPECT_EQ(Caret(), (TCodePoint{12, 2}));  // the upper-case one is skipped
  // The third search runs out and shows an information box, so its OK is queued before the command
  // runs.
  Dialogs.QueueMessage(TModalResult::mrOk);
  Run("AcFindNext");
  EXPECT_EQ(LastPrompt(), kNoMore("alpha"));
  EXPECT_EQ(Dialogs.Prompts().back().Type, TMsgDlgType::mtInformation);
  EXPECT_EQ(Dialogs.Prompts().back().Buttons, TMsgDlgButtons(mbOK));
  // The search text went to the front of the history.
  EXPECT_EQ(Form->FindDialog.FindHistory.Text(), "alpha\r\n");
}

// Each case expects the message that names the text, even when that text is empty; a first search
// and a further search word the message differently.
TEST_F(TFindReplaceTest, NotFoundMessagesNameTheText) {
  Make({"velmora", Dir.Write("a.txt", "abc\n")});
  const struct {
    const char* Command;
    std::string Find;
    std::string Message;
  } cases[] = {
      {"AcFind", "xyz", kNotFound("xyz")},
      {"AcFind", "", kNotFound("")},  // an empty text finds nothing
      {"AcFindNext", "", kNoMore("")},
  };
  for (const auto& c : cases) {
    // AcFindNext never opens the form, so the search text is put on the dialog object directly;
    // for AcFind the scripted answer sets it as well.
    Form->FindDialog.FindText = c.Find;
    Answer(c.Find, "", soWholeText);
    Dialogs.QueueMessage(TModalResult::mrOk);
    Run(c.Command);
    EXPECT_EQ(LastPrompt(), c.Message) << c.Command;
  }
  // No search changed the document; lines come back joined by CRLF.
  EXPECT_EQ(Text(), "abc\r\n");
}

TEST_F(TFindReplaceTest, CancellingTheDialogSearchesNothing) {
  Make({"velmora", Dir.Write("a.txt", "abc abc\n")});
  Answer("abc", "", soWholeText, false, /*ok=*/false);
  Run("AcFind");
  EXPECT_FALSE(Editor().HasSelection());
  // The cancelled answer leaves no trace: no search text is stored, no history entry is added and
  // no message is shown.
  EXPECT_EQ(Form->FindDialog.FindText, "");
  EXPECT_TRUE(Dialogs.Prompts().empty());
  EXPECT_EQ(Form->FindDialog.FindHistory.Count(), 0);
}

TEST_F(TFindReplaceTest, ReplaceNextNeedsAReplaceFirst) {
  Make({"velmora", Dir.Write("a.txt", "a a a\n")});
  EXPECT_FALSE(Enabled("AcReplaceNext"));
  // The command itself explains why it does nothing.
  Dialogs.QueueMessage(TModalResult::mrOk);
  // The action is disabled, so the handler is called directly to reach the message that explains
  // why.
  Form->AcReplaceNextExecute();
  EXPECT_EQ(LastPrompt(), kReplaceFirst);

  Answer("a", "b", soWholeText);
  Run("AcReplace");
  EXPECT_EQ(Shown.back().Kind, TVFindReplaceDialogKind::dkReplace);
  // Without replaceAll only the first occurrence is replaced: "a a a" becomes "b a a".
  EXPECT_EQ(Text(), "b a a\r\n");
  EXPECT_TRUE(Enabled("AcReplaceNext"));
  // Replace next goes on from the caret after the first replacement, so the second "a" changes and
  // the third stays.
  Run("AcReplaceNext");
  EXPECT_EQ(Text(), "b b a\r\n");
  EXPECT_EQ(Form->FindDialog.ReplaceHistory.Text(), "b\r\n");

  // "Suchen" takes the replacing away again.
  Answer("a", "", soWholeText);
  Run("AcFind");
  // A plain find clears the replace state, so replace next is disabled again.
  EXPECT_FALSE(Enabled("AcReplaceNext"));
}

TEST_F(TFindReplaceTest, ConfirmedReplacementsFollowTheAnswers) {
  const std::string question = "Möchten Sie dieses Vorkommen von \"x\" durch \"yy\" ersetzen?";
  // Each entry in Answers answers one question in order. For example, No then All keeps the first
  // "x" and replaces the three after it without asking again, giving "x yy yy yy".
  const struct {
    std::vector<TModalResult> Answers;
    bool ReplaceAll;
    std::string Result;
  } cases[] = {
      {{TModalResult::mrYes}, false, "yy x x x\r\n"},
      {{TModalResult::mrNo}, false, "x x x x\r\n"},
      {{TModalResult::mrYes, TModalResult::mrNo, TModalResult::mrYes, TModalResult::mrYes}, true,
       "yy x yy yy\r\n"},
      {{TModalResult::mrNo, TModalResult::mrCancel}, true, "x x x x\r\n"},
      {{TModalResult::mrNo, TModalResult::mrAll}, true, "x yy yy yy\r\n"},
      // Closing the question otherwise keeps the editor's own choice: stop.
      {{TModalResult::mrYes, TModalResult::mrNone}, true, "yy x x x\r\n"},
  };
  // Each case gets a fresh window and a cleared dialog log, so the prompts checked below belong to
  // that case only.
  for (const auto& c : cases) {
    Make({"velmora", Dir.Write("a.txt", "x x x x\n")});
    Dialogs.Reset();
    // One queued answer for each question the program should ask; the size check below makes sure
    // no extra question was asked.
    for (TModalResult answer : c.Answers) Dialogs.QueueMessage(answer);
    Answer("x", "yy", soWholeText | soPrompt, c.ReplaceAll);
    Run("AcReplace");
    EXPECT_EQ(Text(), c.Result);
    ASSERT_EQ(Dialogs.Prompts().size(), c.Answers.size());
    // The question quotes the search text and the replacement, and it reads the same for every
    // occurrence.
    EXPECT_EQ(LastPrompt(), question);
    EXPECT_EQ(Dialogs.Prompts()[0].Type, TMsgDlgType::mtConfirmation);
    // Confirmation offers All next to Yes, No and Cancel; All is what lets the rest go without
    // further questions.
    EXPECT_EQ(Dialogs.Prompts()[0].Buttons, TMsgDlgButtons(mbYes | mbNo | mbCancel | mbAll));
  }
}

TEST_F(TFindReplaceTest, ReplaceAllStaysForReplaceNext) {
  Make({"velmora", Dir.Write("a.txt", "a a\na a\n")});
  Answer("a", "b", soWholeText, /*replaceAll=*/true);
  Run("AcReplace");
  EXPECT_EQ(Text(), "b b\r\nb b\r\n");
  // soReplaceAll stays in the dialog's options after the command. That is what makes the later
  // replace next replace everything after the caret.
  EXPECT_TRUE(Form->FindDialog.FindOptions & soReplaceAll);

  // New occurrences before and after the caret: only those after it go.
  Editor().Lines().SetText("a\na a\n");
  Editor().SetCaretPos({1, 2});
  Run("AcReplaceNext");
  EXPECT_EQ(Text(), "a\r\nb b\r\n");
}

TEST_F(TFindReplaceTest, AllDocumentsBeginsAtTheFirstTabAndGoesOnTabByTab) {
  const std::string a = Dir.Write("a.txt", "nichts\n");
  const std::string b = Dir.Write("b.txt", "hier nicht\n");
  const std::string c = Dir.Write("c.txt", "ziel und ziel\n");
  Make({"velmora", a, b, c});
  ASSERT_EQ(Edit().TabCount(), 3);
  // Tab b is switched to another notebook page and made active, so the search must start before
  // the active tab and also bring the text page back.
  Edit().Tab(1)->SetNotebookIndex(1);
  Edit().SetActiveTab(Edit().Tab(1));
  Edit().Tab(2)->Editor().SetCaretPos({1, 1});

  Answer("ziel", "", soWholeText | soSearchAllDocuments);
  Run("AcFind");
  EXPECT_EQ(Tab()->FileName(), c);
  // a.txt and b.txt hold no "ziel"; the first one in c.txt fills columns 1 to 4.
  EXPECT_EQ(Caret(), (TCodePoint{5, 1}));
  EXPECT_EQ(Form->Caption(), "c.txt - Velmora");
  // Every tab shows its text editor again.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Edit().Tab(i)->NotebookIndex(), 0);

  Run("AcFindNext");
  // In "ziel und ziel" the second occurrence fills columns 10 to 13, so the caret moves to 14.
  EXPECT_EQ(Caret(), (TCodePoint{14, 1}));
  // Nothing after the last tab: the search stays there and says so.
  Dialogs.QueueMessage(TModalResult::mrOk);
  Run("AcFindNext");
  EXPECT_EQ(LastPrompt(), kNoMore("ziel"));
  EXPECT_EQ(Tab()->FileName(), c);

  // "Weitersuchen" from the first tab goes on from each tab's own caret.
  Edit().SetActiveTab(Edit().Tab(0));
  Edit().Tab(2)->Editor().SetCaretPos({1, 1});
  // From tab a the search passes a and b, which have no match, and stops in c.
  Run("AcFindNext");
  EXPECT_EQ(Tab()->FileName(), c);
  EXPECT_EQ(Caret(), (TCodePoint{5, 1}));
}

TEST_F(TFindReplaceTest, ReplaceAllOverAllDocumentsStopsAtTheFirstTabWithMatches) {
  const std::string a = Dir.Write("a.txt", "eins\n");
  const std::string b = Dir.Write("b.txt", "zwei zwei\n");
  const std::string c = Dir.Write("c.txt", "zwei\n");
  Make({"velmora", a, b, c});
  // A search without all documents leaves the start at the first tab for a
  // later replace over all of them.
  ASSERT_EQ(Tab()->FileName(), c);
  Answer("zwei", "", soWholeText);
  Run("AcFind");
  ASSERT_EQ(Selected(), "zwei");
  // With soStartAtBeginning the replace over all documents begins at tab a; b is the first tab
  // with matches, so both of its "zwei" are replaced and c keeps its text.
  Answer("zwei", "2", soWholeText | soSearchAllDocuments | soStartAtBeginning, true);
  Run("AcReplace");
  // The window is left on the tab where the replacing took place.
  EXPECT_EQ(Tab()->FileName(), b);
  EXPECT_EQ(Text(), "2 2\r\n");
  EXPECT_EQ(Edit().Tab(2)->Editor().Lines().Text(), "zwei\r\n");
}

TEST_F(TFindReplaceTest, TextsWithUmlautsMeetTheDocumentsCodePage) {
  // "Größe" in Windows-1252, as the file holds it.
  Make({"velmora", Dir.Write("a.txt", "Gr\xf6\xdf" "e und Gr\xf6\xdf" "e\n")});
  Dialogs.QueueMessage(TModalResult::mrYes);
  // Yes replaces the first occurrence and Cancel stops at the second, so only one of the two is
  // replaced.
  Dialogs.QueueMessage(TModalResult::mrCancel);
  Answer("Größe", "Maß", soWholeText | soPrompt, true);
  Run("AcReplace");
  // The question quotes the texts as they were given in the form, not in the file's encoding.
  EXPECT_EQ(Dialogs.Prompts()[0].Text, "Möchten Sie dieses Vorkommen von \"Größe\" durch \"Maß\" ersetzen?");
  EXPECT_EQ(Text(), "Ma\xdf und Gr\xf6\xdf" "e\r\n");
}

// A replacement the code page cannot hold asks first: "Ja" makes the
// document UTF-8 and replaces, one undo step for both; a yes with nothing to
// replace leaves the document as it was.
TEST_F(TFindReplaceTest, AReplacementTheCodePageLacksMayMakeTheDocumentUtf8) {
  Make({"velmora", Dir.Write("a.txt", "Gr\xf6\xdf" "e x\n")});
  // Yes answers the question about converting; without soPrompt no question per occurrence
  // follows.
  Dialogs.QueueMessage(TModalResult::mrYes);
  Answer("x", "\xE6\x97\xA5", soWholeText, true);  // 日
  Run("AcReplace");
  EXPECT_EQ(Dialogs.Prompts()[0].Text,
            "Das Dokument ist in Windows-1252 kodiert und kann „\xE6\x97\xA5“ nicht aufnehmen. In UTF-8 "
            "umwandeln?");
  EXPECT_EQ(Text(), "Gr\xC3\xB6\xC3\x9F" "e \xE6\x97\xA5\r\n");
  EXPECT_EQ(Editor().Lines().Encoding().DisplayName(), "UTF-8");
  // One undo step takes back both the replacement and the conversion, so the encoding returns as
  // well and nothing is left to undo.
  Run("AcUndo");
  EXPECT_EQ(Text(), "Gr\xf6\xdf" "e x\r\n");
  EXPECT_EQ(Editor().Lines().Encoding().DisplayName(), "ANSI");
  EXPECT_FALSE(Editor().UndoAvailable());

  Dialogs.Reset();
  Dialogs.QueueMessage(TModalResult::mrYes);
  Dialogs.QueueMessage(TModalResult::mrOk);
  // The conversion is agreed to again, but the search finds nothing and an OK answers the
  // not-found message; the encoding and the undo history stay as they were.
  Answer("nirgends", "\xE6\x97\xA5", soWholeText, true);
  Run("AcReplace");
  EXPECT_EQ(LastPrompt(), kNotFound("nirgends"));
  EXPECT_EQ(Editor().Lines().Encoding().DisplayName(), "ANSI");
  EXPECT_FALSE(Editor().UndoAvailable());
}

TEST_F(TFindReplaceTest, RegularExpressionsReplaceWithGroupsAndAskWithTheExpandedText) {
  Make({"velmora", Dir.Write("a.txt", "anna@host bob@site\n")});
  Dialogs.QueueMessage(TModalResult::mrNo);
  // No for "anna@host" and Yes for "bob@site", so only the second address is turned round.
  Dialogs.QueueMessage(TModalResult::mrYes);
  Answer(R"((\w+)@(\w+))", "$2 bei $1", soWholeText | soRegularExpression | soPrompt, true);
  Run("AcReplace");
  ASSERT_EQ(Dialogs.Prompts().size(), 2u);
  EXPECT_EQ(Dialogs.Prompts()[0].Text,
            "Möchten Sie dieses Vorkommen von \"anna@host\" durch \"host bei anna\" ersetzen?");
  // $2 and $1 bring back the groups in swapped order: "bob@site" becomes "site bei bob".
  EXPECT_EQ(Text(), "anna@host site bei bob\r\n");
  // The option stays for the session's next searches.
  EXPECT_TRUE(Form->FindDialog.FindOptions & soRegularExpression);
  // A script without answers: this run only checks the options the form was opened with.
  Form->FindDialog.ShowForm = ScriptedFindForm(Shown, std::vector<TFindFormAnswer>{});
  Run("AcFind");
  EXPECT_TRUE(Shown.back().Options & soRegularExpression);
}

TEST_F(TFindReplaceTest, BadRegularExpressionsAreReportedAndTheDialogOpensAgain) {
  const struct {
    const char* Name;
    std::string Find, Replace;
    std::string Message;
    bool Reopens;
  } cases[] = {
      {"invalid", "(ä", "x",
       "Der reguläre Ausdruck „(ä“ ist ungültig: missing closing parenthesis (Zeichen 3).", true},
      {"missing group", "(a)", "$2",
       "Die Ersetzung „$2“ verweist auf die Gruppe 2, die der reguläre Ausdruck „(a)“ nicht hat.", true},
      {"too costly", "(a+)+b", "x", "Der reguläre Ausdruck „(a+)+b“ ist für diesen Text zu aufwendig.", false},
  };
  for (const auto& c : cases) {
    // Forty a's followed by "cb" allow no match for "(a+)+b", yet they leave a very large number
    // of ways to split the a's before failing. That is the case reported as too costly.
    Make({"velmora", Dir.Write("a.txt", std::string(40, 'a') + "cb\n")});
    Shown.clear();
    const TVFindReplaceOptions options = soWholeText | soRegularExpression;
    Form->FindDialog.ShowForm =
        ScriptedFindForm(Shown, std::vector<TFindFormAnswer>{{c.Find, c.Replace, options, true}});
    // The script holds one answer; a second entry in Shown only records that the form was opened
    // again.
    Dialogs.QueueMessage(TModalResult::mrOk);
    Run("AcReplace");
    EXPECT_EQ(LastPrompt(), c.Message) << c.Name;
    EXPECT_EQ(Dialogs.Prompts().back().Type, TMsgDlgType::mtError) << c.Name;
    EXPECT_EQ(Text(), std::string(40, 'a') + "cb\r\n") << c.Name;
    // A syntax error or a missing group reopens the replace form filled with the rejected texts;
    // an expression that is too costly is reported without reopening.
    ASSERT_EQ(Shown.size(), c.Reopens ? 2u : 1u) << c.Name;
    if (c.Reopens) {
      EXPECT_EQ(Shown[1].FindText, c.Find) << c.Name;
      EXPECT_EQ(Shown[1].ReplaceText, c.Replace) << c.Name;
      EXPECT_EQ(Shown[1].Kind, TVFindReplaceDialogKind::dkReplace) << c.Name;
    }
  }
}

TEST_F(TFindReplaceTest, RegularExpressionsInAWindows1252Document) {
  Make({"velmora", Dir.Write("a.txt", "GR\xdc\xdf" "E und gr\xfc\xdf" "e\n")});
  // No soCaseSensitive is set, so both spellings in the document match; $0 puts each whole match
  // inside the brackets.
  Answer("grüße", "[$0]", soWholeText | soRegularExpression, true);
  Run("AcReplace");
  EXPECT_EQ(Text(), "[GR\xdc\xdf" "E] und [gr\xfc\xdf" "e]\r\n");
  // A character the code page lacks would turn into "?", a quantifier.
  Dialogs.QueueMessage(TModalResult::mrOk);
  // The arrow in this pattern is the character that the comment above is about.
  Form->FindDialog.ShowForm =
      ScriptedFindForm(Shown, std::vector<TFindFormAnswer>{{"grüße→", "x", soWholeText | soRegularExpression, true}});
  Run("AcReplace");
  EXPECT_EQ(LastPrompt(),
            "Der reguläre Ausdruck „grüße→“ enthält Zeichen, die es in der Kodierung ANSI des Dokuments nicht gibt.");
}

TEST_F(TFindReplaceTest, KeysInTheEditorReachTheFindCommands) {
  Make({"velmora", Dir.Write("a.txt", "ab ab ab\n")});
  QWidget* editor = &Tab()->EditorWidget();
  // Each press carries a native scan code and key symbol and is sent straight to the editor
  // widget, so the shortcuts are resolved from the editor itself.
  auto press = [editor](int key, Qt::KeyboardModifiers mods, quint32 scanCode, quint32 keySym) {
    QKeyEvent event(QEvent::KeyPress, key, mods, scanCode, keySym, 0, {});
    QApplication::sendEvent(editor, &event);
  };
  Answer("ab", "X", soWholeText);
  press(Qt::Key_F, Qt::ControlModifier, 41, 'f');  // Ctrl+F
  // Ctrl+F opens the find form and selects the first "ab", which puts the caret in column 3.
  EXPECT_EQ(Caret(), (TCodePoint{3, 1}));
  press(Qt::Key_F3, Qt::NoModifier, 69, 0xffc0);  // F3
  // F3 searches again without a form and reaches the second "ab".
  EXPECT_EQ(Caret(), (TCodePoint{6, 1}));
  press(Qt::Key_R, Qt::ControlModifier, 27, 'r');  // Ctrl+R: replace, not the file types
  // The replace runs from the caret after the second match, so only the third "ab" becomes X.
  EXPECT_EQ(Text(), "ab ab X\r\n");
  ASSERT_EQ(Shown.size(), 2u);
  EXPECT_EQ(Shown[1].Kind, TVFindReplaceDialogKind::dkReplace);
  Dialogs.QueueMessage(TModalResult::mrOk);
  press(Qt::Key_F4, Qt::NoModifier, 70, 0xffc1);  // F4
  // No "ab" remains after the caret, so F4 ends in the message that names the search text.
  EXPECT_EQ(LastPrompt(), kNoMore("ab"));
}

}  // namespace
}  // namespace velmora::test
