// The dialog component without a window: what it stores, what it reports,
// and the options' meaning for the editor.
#include <gtest/gtest.h>

#include <vector>

#include "find/VFindReplaceDialog.h"
#include "support/ScriptedFindForm.h"

namespace velmora::test {
namespace {

// One call of OnFindReplace, recorded as the handler received it.
struct TReport {
  std::string Find;
  std::string Replace;
  TVFindReplaceOptions Options;
};

// Reports collects the handler's calls, and Shown collects the states each scripted form was
// opened with.
struct TFindReplaceDialogTest : testing::Test {
  TVFindReplaceDialog Dialog;
  std::vector<TReport> Reports;
  std::vector<TFindFormState> Shown;

  void SetUp() override {
    // The handler is set in SetUp so every test starts with it; one test clears it again.
    Dialog.OnFindReplace = [this](TVFindReplaceDialog&, const std::string& find,
                                  const std::string& replace, TVFindReplaceOptions options) {
      Reports.push_back({find, replace, options});
    };
  }
  // The user's answer to the next form.
  void Answer(bool ok, std::string find, std::string replace, TVFindReplaceOptions options,
              bool replaceAll = false) {
    // Replaces ShowForm with a scripted form that records the state it is shown in Shown and
    // returns the given answer; ok set to false acts as a cancel.
    Dialog.ShowForm = ScriptedFindForm(Shown, {find, replace, options, replaceAll, ok});
  }
};

TEST_F(TFindReplaceDialogTest, StartsAsTheProgramConfiguresIt) {
  // The defaults are: regular expressions disabled, help button hidden, whole-text scope and the
  // find layout.
  EXPECT_EQ(Dialog.DialogOptions, doDisableRegularExpression | doHideHelpButton);
  EXPECT_EQ(Dialog.FindOptions, soWholeText);
  EXPECT_EQ(Dialog.Kind, TVFindReplaceDialogKind::dkFind);
}

TEST_F(TFindReplaceDialogTest, TheFormOpensWithTheStoredTextsOptionsAndHistories) {
  Dialog.FindText = "alt";
  Dialog.ReplaceText = "neu";
  Dialog.FindOptions = soWholeText | soBackward;
  Dialog.FindHistory = TStringList{"alt", "älter"};
  Dialog.ReplaceHistory = TStringList{"neu"};
  Dialog.Kind = TVFindReplaceDialogKind::dkReplace;
  // A cancelled answer is enough here, since only what the form was opened with is checked.
  Answer(false, "", "", 0);
  EXPECT_FALSE(Dialog.Execute());
  ASSERT_EQ(Shown.size(), 1u);
  EXPECT_EQ(Shown[0].Kind, TVFindReplaceDialogKind::dkReplace);
  EXPECT_EQ(Shown[0].DialogOptions, Dialog.DialogOptions);
  EXPECT_EQ(Shown[0].FindText, "alt");
  EXPECT_EQ(Shown[0].ReplaceText, "neu");
  EXPECT_EQ(Shown[0].Options, soWholeText | soBackward);
  // Histories reach the form unchanged; Text() ends each entry with CR LF.
  EXPECT_EQ(Shown[0].FindHistory.Text(), "alt\r\nälter\r\n");
  EXPECT_EQ(Shown[0].ReplaceHistory.Text(), "neu\r\n");
}

TEST_F(TFindReplaceDialogTest, CancellingStoresNothingAndReportsNothing) {
  Dialog.FindText = "alt";
  // The answer differs from the stored values in both text and options, so any write would show.
  Answer(false, "neu", "x", soCaseSensitive);
  EXPECT_FALSE(Dialog.Execute());
  EXPECT_EQ(Dialog.FindText, "alt");
  EXPECT_EQ(Dialog.FindOptions, soWholeText);
  EXPECT_TRUE(Reports.empty());
}

TEST_F(TFindReplaceDialogTest, OkStoresTheFormsChoiceAndReportsIt) {
  const struct {
    TVFindReplaceDialogKind Kind;
    TVFindReplaceOptions Chosen;
    bool ReplaceAll;
    TVFindReplaceOptions Stored;
  } cases[] = {
      // The stored options are those of the controls, whatever came before.
      {TVFindReplaceDialogKind::dkFind, soCaseSensitive | soMarkedText, false,
       soCaseSensitive | soMarkedText},
      // The form cannot set the replace flags itself.
      {TVFindReplaceDialogKind::dkFind, soWholeText | soReplace | soReplaceAll, false, soWholeText},
      {TVFindReplaceDialogKind::dkReplace, soWholeText | soPrompt, false,
       soWholeText | soPrompt | soReplace},
      {TVFindReplaceDialogKind::dkReplace, soStartAtBeginning, true,
       soStartAtBeginning | soReplace | soReplaceAll},
  };
  // Each case starts with soBackward | soReplace stored, and the results show that Execute keeps
  // none of the earlier options.
  for (const auto& c : cases) {
    Reports.clear();
    Dialog.Kind = c.Kind;
    Dialog.FindOptions = soBackward | soReplace;
    // In the find layout, soReplace and soReplaceAll are removed from the choice. In the replace
    // layout, soReplace is added, and soReplaceAll is added too when replaceAll is true.
    Answer(true, "such", "ersetz", c.Chosen, c.ReplaceAll);
    EXPECT_TRUE(Dialog.Execute());
    // The report carries exactly the options that were stored.
    EXPECT_EQ(Dialog.FindOptions, c.Stored);
    EXPECT_EQ(Dialog.FindText, "such");
    EXPECT_EQ(Dialog.ReplaceText, "ersetz");
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Find, "such");
    EXPECT_EQ(Reports[0].Replace, "ersetz");
    EXPECT_EQ(Reports[0].Options, c.Stored);
  }
  // The dialog itself never touches the histories.
  EXPECT_EQ(Dialog.FindHistory.Count(), 0);
}

TEST_F(TFindReplaceDialogTest, RepeatingLeavesTheStoredOptionsAndAdjustsTheReportedOnes) {
  Dialog.FindText = "a";
  Dialog.ReplaceText = "b";
  const TVFindReplaceOptions stored =
      soCaseSensitive | soStartAtBeginning | soReplace | soReplaceAll | soPrompt;
  Dialog.FindOptions = stored;
  // FindNext reports the stored options without soStartAtBeginning, soReplace and soReplaceAll,
  // which leaves only soCaseSensitive | soPrompt.
  Dialog.FindNext();
  // ReplaceNext drops only soStartAtBeginning and keeps both replace flags; neither call changes
  // FindOptions.
  Dialog.ReplaceNext();
  EXPECT_EQ(Dialog.FindOptions, stored);
  ASSERT_EQ(Reports.size(), 2u);
  EXPECT_EQ(Reports[0].Options, soCaseSensitive | soPrompt);
  EXPECT_EQ(Reports[1].Options, soCaseSensitive | soReplace | soReplaceAll | soPrompt);
  EXPECT_EQ(Reports[1].Find, "a");
  EXPECT_EQ(Reports[1].Replace, "b");
}

TEST_F(TFindReplaceDialogTest, WithoutAHandlerTheDialogOnlyStores) {
  // With no handler, Execute still stores the form's answer, and FindNext and ReplaceNext leave
  // the stored options alone.
  Dialog.OnFindReplace = nullptr;
  Answer(true, "x", "y", soWholeWord);
  EXPECT_TRUE(Dialog.Execute());
  EXPECT_EQ(Dialog.FindText, "x");
  EXPECT_EQ(Dialog.FindOptions, soWholeWord);
  Dialog.FindNext();
  Dialog.ReplaceNext();
  EXPECT_EQ(Dialog.FindOptions, soWholeWord);
}

TEST(SearchReplaceOptionsOf, TranslatesEachOptionThatTheEditorKnows) {
  const struct {
    TVFindReplaceOptions From;
    TSearchReplaceOptions To;
  } cases[] = {
      {soCaseSensitive, srCaseSensitive}, {soWholeWord, srWholeWords},
      {soBackward, srBackward},           {soMarkedText, srSelectionOnly},
      {soStartAtBeginning, srWholeScope}, {soReplace, srReplace},
      {soReplaceAll, srReplaceAll},       {soPrompt, srConfirm},
      {soRegularExpression, srRegularExpression},
      // No counterpart in the editor.
      {soWholeText, 0},
      {soSearchAllDocuments, 0},
  };
  // Each option maps to at most one editor flag; translating all of them in one call must equal
  // the OR of the single results, so the translation works bit by bit.
  TVFindReplaceOptions all = 0;
  TSearchReplaceOptions expected = 0;
  for (const auto& c : cases) {
    EXPECT_EQ(SearchReplaceOptionsOf(c.From), c.To) << c.From;
    all |= c.From;
    expected |= c.To;
  }
  EXPECT_EQ(SearchReplaceOptionsOf(all), expected);
}

TEST(AddToHistory, PutsTheNewestFirstOnceAndKeepsAtMostTheLimit) {
  TStringList history;
  AddToHistory(history, "eins");
  AddToHistory(history, "zwei");
  AddToHistory(history, "");  // an empty search is not worth remembering
  // Adding an entry that is already present moves it to the front instead of adding a duplicate.
  AddToHistory(history, "eins");
  AddToHistory(history, "Eins");  // another text for a case-sensitive search
  // Newest first: "Eins", then "eins" moved up, then "zwei"; the empty text was never added.
  EXPECT_EQ(history.Text(), "Eins\r\neins\r\nzwei\r\n");
  // With a limit of 20, thirty more entries push out the three earlier ones as well as 0t to 9t,
  // leaving 29t down to 10t.
  for (int i = 0; i < 30; ++i) AddToHistory(history, std::to_string(i) + "t", 20);
  EXPECT_EQ(history.Count(), 20);
  EXPECT_EQ(history[0], "29t");
  EXPECT_EQ(history[19], "10t");
}

}  // namespace
}  // namespace velmora::test
