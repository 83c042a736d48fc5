// Search and replace over an editor's text.
#include <gtest/gtest.h>

#include "editor/CodeEditor.h"

namespace velmora {
namespace {

// One row of the search table: the text is loaded, the caret is placed, then one SearchReplace
// call must return Found and leave ExpectedText and ExpectedCaret. The expected texts show that
// Text() ends every line with "\r\n", while the input uses "\n".
struct TSearchCase {
  const char* Name;
  std::string Text;
  TCodePoint Caret;
  std::string Search, Replace;
  TSearchReplaceOptions Options;
  int Found;
  std::string ExpectedText;
  TCodePoint ExpectedCaret;
};

// Columns of "ab ab ab" hold occurrences at 1, 4 and 7. From caret (2,1) the one at 1 has already
// begun, so the search finds 4 and leaves the caret after it at 6. Searching backward from 8 skips
// the one at 7, because it ends past the caret, and stops at 4. A backward replace from 9 turns
// the occurrence at 7 into "abab" and leaves the caret at 7.
TEST(CodeEditorSearch, FindAndReplaceTable) {
  const TSearchCase cases[] = {
      {"find from the caret skips what starts before it", "ab ab ab\n", {2, 1}, "ab", "",
       0, 1, "ab ab ab\r\n", {6, 1}},
      {"whole scope finds the first", "ab ab ab\n", {5, 1}, "ab", "", srWholeScope, 1,
       "ab ab ab\r\n", {3, 1}},
      {"backward leaves the caret at the occurrence's start", "ab ab ab\n", {8, 1}, "ab", "",
       srBackward, 1, "ab ab ab\r\n", {4, 1}},
      {"a backward replacement leaves the caret before it", "ab ab ab\n", {9, 1}, "ab", "abab",
       srBackward | srReplace, 1, "ab ab abab\r\n", {7, 1}},
      {"replace all counts and rewrites", "a a a\n", {1, 1}, "a", "bb", srReplaceAll, 3,
       "bb bb bb\r\n", {9, 1}},
      {"replace all over lines, case ignored", "Int x;\nint y; INT\n", {1, 1}, "int", "long",
       srReplaceAll | srWholeScope, 3, "long x;\r\nlong y; long\r\n", {13, 2}},
      {"case sensitive", "Int int\n", {1, 1}, "int", "X", srReplaceAll | srCaseSensitive, 1,
       "Int X\r\n", {6, 1}},
      {"whole words", "ab abc ab_c ab\n", {1, 1}, "ab", "Z", srReplaceAll | srWholeWords, 3,
       "Z abc Z_c Z\r\n", {12, 1}},
      {"umlauts fold", "\xc4rger \xe4rger\n", {1, 1}, "\xe4rger", "x", srReplaceAll, 2,
       "x x\r\n", {4, 1}},
      {"replace one stops after it", "a a a\n", {1, 1}, "a", "b", srReplace, 1, "b a a\r\n",
       {2, 1}},
      {"nothing found", "abc\n", {1, 1}, "x", "y", srReplaceAll, 0, "abc\r\n", {1, 1}},
      {"empty search", "abc\n", {1, 1}, "", "y", srReplaceAll, 0, "abc\r\n", {1, 1}},
  };
  // Each case gets its own TCodeMemo, so no caret, selection or undo state carries over from the
  // case before.
  for (const auto& c : cases) {
    TCodeMemo e;
    e.Lines().SetText(c.Text);
    e.MoveCaret(c.Caret);
    EXPECT_EQ(e.SearchReplace(c.Search, c.Replace, c.Options), c.Found) << c.Name;
    EXPECT_EQ(e.Lines().Text(), c.ExpectedText) << c.Name;
    EXPECT_EQ(e.CaretPos(), c.ExpectedCaret) << c.Name;
  }
}

// Each backward find leaves the caret at the occurrence's start, so the next search begins before
// it: (1,2), then (6,1), then (1,1). After that the search returns 0 and ends the loop, and the
// ASSERT stops a loop that never ends.
TEST(CodeEditorSearch, SearchingOnBackwardsFindsEachEarlierOccurrence) {
  TCodeMemo e;
  e.Lines().SetText("ab x ab\nab\n");
  e.MoveCaret({3, 2});
  std::vector<TCodePoint> carets;
  while (e.SearchReplace("ab", "", srBackward) == 1) {
    EXPECT_EQ(e.SelectedText(), "ab");
    carets.push_back(e.CaretPos());
    ASSERT_LT(carets.size(), 10u);
  }
  EXPECT_EQ(carets, (std::vector<TCodePoint>{{1, 2}, {6, 1}, {1, 1}}));
}

// SelLast is one past the occurrence's last character: "two" spans columns 5 to 7, so the
// selection ends at 8.
TEST(CodeEditorSearch, AFoundOccurrenceIsSelected) {
  TCodeMemo e;
  e.Lines().SetText("one two three\n");
  EXPECT_EQ(e.SearchReplace("two", "", srWholeScope), 1);
  EXPECT_EQ(e.SelFirst(), (TCodePoint{5, 1}));
  EXPECT_EQ(e.SelLast(), (TCodePoint{8, 1}));
  EXPECT_EQ(e.SelectedText(), "two");
}

// The handler starts with action set to rpCancel and gets one answer per question, in order. Skip
// leaves the x at (1,1). Replace at (1,3) makes "yy", which moves the next x from column 5 to 6,
// so the third question is at (1,6). Replace-all then rewrites the rest without asking. All 5
// occurrences count, the skipped one too.
TEST(CodeEditorSearch, ConfirmationAnswersSkipReplaceAllAndCancel) {
  TCodeMemo e;
  e.Lines().SetText("x x x x\nx\n");
  std::vector<TCodeReplaceAction> answers = {rpSkip, rpReplace, rpReplaceAll};
  std::vector<std::pair<int, int>> asked;
  e.OnReplaceText = [&](TCustomCodeEditor&, const std::string& s, const std::string& r, int line,
                        int col, TCodeReplaceAction& action) {
    EXPECT_EQ(s, "x");
    EXPECT_EQ(r, "yy");
    EXPECT_EQ(action, rpCancel);
    asked.emplace_back(line, col);
    action = answers[asked.size() - 1];
  };
  int found = e.SearchReplace("x", "yy", srReplaceAll | srConfirm | srWholeScope);
  EXPECT_EQ(found, 5);
  EXPECT_EQ(e.Lines().Text(), "x yy yy yy\r\nyy\r\n");
  // Replace-all from the third answer on asks no more.
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{1, 1}, {1, 3}, {1, 6}}));

  // When the handler cancels at the first occurrence, the text is left as it was and the search
  // returns 1.
  e.Lines().SetText("a a\n");
  e.OnReplaceText = [](TCustomCodeEditor&, const std::string&, const std::string&, int, int,
                       TCodeReplaceAction& action) { action = rpCancel; };
  EXPECT_EQ(e.SearchReplace("a", "b", srReplaceAll | srConfirm | srWholeScope), 1)
      << "the occurrence at which the owner cancelled counts";
  EXPECT_EQ(e.Lines().Text(), "a a\r\n");
}

TEST(CodeEditorSearch, SelectionOnlyScopes) {
  TCodeMemo e;
  e.Lines().SetText("ab ab ab\nab ab ab\nab ab ab\n");
  // Normal mode: from (4,1) to (6,2).
  e.PlaceCaretAndSelection({6, 2}, {4, 1}, {6, 2});
  EXPECT_EQ(e.SearchReplace("ab", "X", srReplaceAll | srSelectionOnly), 4);
  EXPECT_EQ(e.Lines().Text(), "ab X X\r\nX X ab\r\nab ab ab\r\n");
  // Column mode: only occurrences inside columns 4..6 of lines 1..3.
  e.Lines().SetText("ab ab ab\nab ab ab\nab ab ab\n");
  e.SetSelectionMode(smColumn);
  e.PlaceCaretAndSelection({6, 3}, {4, 1}, {6, 3});
  EXPECT_EQ(e.SearchReplace("ab", "X", srReplaceAll | srSelectionOnly), 3);
  EXPECT_EQ(e.Lines().Text(), "ab X ab\r\nab X ab\r\nab X ab\r\n");
  // Line mode: whole lines 2..2; the replacement takes only the occurrence.
  e.Lines().SetText("ab ab\nab ab\nab ab\n");
  e.SetSelectionMode(smLine);
  e.PlaceCaretAndSelection({2, 2}, {2, 2}, {3, 2});
  EXPECT_EQ(e.SearchReplace("ab", "Z", srReplaceAll | srSelectionOnly), 2);
  EXPECT_EQ(e.Lines().Text(), "ab ab\r\nZ Z\r\nab ab\r\n");
}

// Undoing everything brings back the text as it was. With 10000 replacements in one call, the undo
// list still holds no more than MaxUndo entries.
TEST(CodeEditorSearch, ReplaceAllIsUndoneAndRespectsTheUndoLimit) {
  TCodeMemo e;
  e.Lines().SetText("a a a\n");
  e.SearchReplace("a", "b", srReplaceAll | srWholeScope);
  EXPECT_TRUE(e.Modified());
  while (e.UndoAvailable()) e.Undo();
  EXPECT_EQ(e.Lines().Text(), "a a a\r\n");
  TCodeMemo big;
  std::string text;
  for (int i = 0; i < 5000; ++i) text += "int int\n";
  big.Lines().SetText(text);
  EXPECT_EQ(big.SearchReplace("int", "long", srReplaceAll | srWholeScope), 10000);
  EXPECT_LE(big.UndoList().Count(), big.MaxUndo());
}

}  // namespace
}  // namespace velmora
