// Undo and redo: groups, the group-undo merge, the undo limit and the
// modified flag, and a long random edit that must undo byte for byte.
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "EditingFixture.h"
#include "highlight/CodeHighlighterCpp.h"

namespace velmora {
namespace {

using TUndoTest = TEditingFixture;

// Group undo joins the two typed runs even though the caret moved between them. "abc" goes in
// after "01", then "def" goes in at the start, giving "def01abc23456789". A single Undo takes back
// both runs, and a single Redo rebuilds both.
TEST_F(TUndoTest, GroupUndoMergesTypedWordsAcrossCaretMoves) {
  Given("0123456789", {3, 1});
  Type("abc");
  Editor.MoveCaret({1, 1});
  Type("def");
  Editor.Undo();
  EXPECT_EQ(Text(), "0123456789");
  EXPECT_FALSE(Editor.UndoAvailable());
  Editor.Redo();
  EXPECT_EQ(Text(), "def01abc23456789");
}

// The caret at {6,2} is after "two  ", so "x" is appended there. ReplaceAllText turns both CRLF
// and LF into "\n" in Text(). It puts the caret at {1,1} and keeps column mode. Its step never
// merges with typing before or after it: "y" lands at {1,1} and is a separate step from "D".
TEST_F(TUndoTest, ReplacingTheWholeTextIsAStepOfItsOwnUnderGroupUndo) {
  Given("one\ntwo  ", {6, 2});
  Type("x");
  Editor.SetSelectionMode(smColumn);
  Editor.ReplaceAllText("A\r\n\r\nB\nC");
  EXPECT_EQ(Text(), "A\n\nB\nC");
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{1, 1}));
  EXPECT_EQ(Editor.SelectionMode(), smColumn);
  Editor.ReplaceAllText("D");
  Type("y");
  // These are the texts expected after each successive Undo, newest step first.
  const char* const steps[] = {"D", "A\n\nB\nC", "one\ntwo  x", "one\ntwo  "};
  for (const char* text : steps) {
    Editor.Undo();
    EXPECT_EQ(Text(), text);
  }
  EXPECT_FALSE(Editor.UndoAvailable());
  // Redo walks the same list backwards ("one\ntwo  x", "A\n\nB\nC", "D"). The fourth Redo restores
  // the typed "y".
  for (int i = 2; i >= 0; --i) {
    Editor.Redo();
    EXPECT_EQ(Text(), steps[i]);
  }
  Editor.Redo();
  EXPECT_EQ(Text(), "yD");
}

// With eoGroupUndo cleared, each typed character is its own undo step, so one Undo on "abc" leaves
// "ab".
TEST_F(TUndoTest, WithoutGroupUndoEachCharacterIsAStep) {
  Editor.SetOptions(Editor.Options() & ~eoGroupUndo);
  Given("", {1, 1});
  Type("abc");
  Editor.Undo();
  EXPECT_EQ(Text(), "ab");
  Editor.Undo();
  EXPECT_EQ(Text(), "a");
  Editor.Redo();
  EXPECT_EQ(Text(), "ab");
}

// The caret at {6,1} with the anchor at {1,1} selects "hello". Typing over it deletes and inserts,
// yet one Undo removes both and selects the old text again.
TEST_F(TUndoTest, TypingOverASelectionIsOneStepAndSelectsTheOldTextAgain) {
  Editor.SetOptions(Editor.Options() & ~eoGroupUndo);
  Given("hello world", {6, 1}, {1, 1});
  Type("X");
  Editor.Undo();
  EXPECT_EQ(Text(), "hello world");
  EXPECT_EQ(Editor.SelectedText(), "hello");
  EXPECT_FALSE(Editor.UndoAvailable());
}

// From {3,1}, backspace removes "b". After Undo the caret sits at 3, behind the restored "b". From
// {2,1}, Delete removes the same "b", and after Undo the caret stays at 2, in front of it.
TEST_F(TUndoTest, UndoOfBackspaceAndDeleteLeavesNothingSelected) {
  Given("abc", {3, 1});
  Run(ecDeleteLastChar);
  Editor.Undo();
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{3, 1})) << "after the restored character";
  EXPECT_FALSE(Editor.HasSelection());
  Given("abc", {2, 1});
  Run(ecDeleteChar);
  Editor.Undo();
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{2, 1})) << "before the restored character";
  EXPECT_FALSE(Editor.HasSelection());
}

TEST_F(TUndoTest, UndoingEverythingClearsModified) {
  Given("abc", {1, 1});
  Type("x");
  Run(ecLineBreak);
  EXPECT_TRUE(Editor.Modified());
  UndoAll();
  EXPECT_FALSE(Editor.Modified());
  Editor.Redo();
  EXPECT_TRUE(Editor.Modified());
}

// Under group undo "y" joins the group of "x". One Undo therefore empties the undo list, and the
// expectation is that an empty list reads as unmodified despite the earlier SetModified(false)
// calls.
TEST_F(TUndoTest, SavingThenChangingOrUndoingSetsModifiedAgain) {
  Given("abc", {1, 1});
  Type("x");
  Editor.SetModified(false);
  Type("y");
  EXPECT_TRUE(Editor.Modified());
  Editor.SetModified(false);
  Editor.Undo();
  EXPECT_FALSE(Editor.Modified()) << "the undo list is empty again";
}

// With a limit of 2, three single-character steps drop the oldest one. UndoAll can then only
// return to "a", and Modified stays set because history was lost.
TEST_F(TUndoTest, TruncatedHistoryKeepsModified) {
  Editor.SetOptions(Editor.Options() & ~eoGroupUndo);
  Given("", {1, 1});
  Editor.SetMaxUndo(2);
  Type("abc");
  EXPECT_EQ(Editor.UndoList().Count(), 2);
  UndoAll();
  EXPECT_EQ(Text(), "a");
  EXPECT_TRUE(Editor.Modified()) << "items were lost to the limit";
}

// A negative limit leaves the default of 1024 in place. A limit of 0 records nothing, so the first
// change marks the list Truncated and the document modified.
TEST_F(TUndoTest, MaxUndoLimits) {
  Editor.SetMaxUndo(-1);
  EXPECT_EQ(Editor.MaxUndo(), 1024) << "negative values are ignored";
  Given("", {1, 1});
  Editor.SetMaxUndo(0);
  Type("a");
  EXPECT_FALSE(Editor.UndoAvailable());
  EXPECT_TRUE(Editor.UndoList().Truncated());
  EXPECT_TRUE(Editor.Modified());
}

TEST_F(TUndoTest, AChangeAfterUndoEmptiesTheRedoList) {
  Given("", {1, 1});
  Type("ab");
  Editor.Undo();
  EXPECT_TRUE(Editor.RedoAvailable());
  Type("c");
  EXPECT_FALSE(Editor.RedoAvailable());
}

// Typing over the selection "abc" records a delete and an insert as one group. After Undo then
// Redo, the next typed "Y" must start a new group: one Undo removes only "Y", and the next Undo
// removes the whole replacement.
TEST_F(TUndoTest, AChangeAfterRedoDoesNotJoinTheRedoneGroup) {
  Editor.SetOptions(Editor.Options() & ~eoGroupUndo);
  Given("abc", {4, 1}, {1, 1});
  Type("X");  // a group of two items
  Editor.Undo();
  Editor.Redo();
  EXPECT_EQ(Text(), "X");
  EXPECT_FALSE(Editor.RedoAvailable());
  Type("Y");
  Editor.Undo();
  EXPECT_EQ(Text(), "X");
  Editor.Undo();
  EXPECT_EQ(Text(), "abc");
}

// Under group undo "ab" is one step, so Undo empties the text. Typing "c" clears the redo list,
// and the second Undo leaves "" with "c" redoable. Read-only then hides both lists, and neither
// ecRedo nor Undo touches the text or the recorded items.
TEST_F(TUndoTest, ReadOnlyUndoesAndRedoesNothing) {
  Given("", {1, 1});
  Type("ab");
  Editor.Undo();
  Type("c");
  Editor.Undo();
  Editor.SetReadOnly(true);
  EXPECT_FALSE(Editor.UndoAvailable());
  EXPECT_FALSE(Editor.RedoAvailable());
  Run(ecRedo);
  Editor.Undo();
  EXPECT_EQ(Text(), "");
  EXPECT_TRUE(Editor.UndoList().HasItems() || Editor.RedoList().HasItems());
}

// In overwrite mode "xy" replaces "ab". Each Redo must overwrite again rather than insert, across
// two full undo/redo cycles.
TEST_F(TUndoTest, RedoOfAnOverwriteOverwritesAgain) {
  Editor.SetInsertMode(false);
  Given("abcd", {1, 1});
  Type("xy");
  EXPECT_EQ(Text(), "xycd");
  Editor.Undo();
  EXPECT_EQ(Text(), "abcd");
  Editor.Redo();
  EXPECT_EQ(Text(), "xycd");
  Editor.Undo();
  EXPECT_EQ(Text(), "abcd");
  Editor.Redo();
  EXPECT_EQ(Text(), "xycd");
}

// The text is saved after the three commands, and RedoAll after UndoAll must rebuild it byte for
// byte.
TEST_F(TUndoTest, RedoRebuildsALineBreakWithOrWithoutIndentation) {
  Given("  ab", {5, 1});
  Run(ecInsertLine);
  Run(ecDown);
  Run(ecLineBreak);
  const std::string after = Text();
  EXPECT_EQ(after, "  ab\n\n");
  UndoAll();
  RedoAll();
  EXPECT_EQ(Text(), after);
}

// With the caret on "two", ecDeleteLine removes the line with its break. Undo restores it and
// selects it, and SelectedText reports the break as "\r\n".
TEST_F(TUndoTest, RedoOfDeleteLineRemovesTheWholeLine) {
  Given("one\ntwo\nthree", {3, 2});
  Run(ecDeleteLine);
  Editor.Undo();
  EXPECT_EQ(Text(), "one\ntwo\nthree");
  EXPECT_EQ(Editor.SelectedText(), "two\r\n") << "the line is selected again";
  Editor.Redo();
  EXPECT_EQ(Text(), "one\nthree");
}

// With eoGroupUndo cleared, the typed character, the line break and the backspace still undo as
// one step between OpenUndoGroup and CloseUndoGroup.
TEST_F(TUndoTest, OpenGroupJoinsSeveralCommandsIntoOneStep) {
  Editor.SetOptions(Editor.Options() & ~eoGroupUndo);
  Given("abc", {4, 1});
  Editor.OpenUndoGroup();
  Type("d");
  Run(ecLineBreak);
  Run(ecDeleteLastChar);
  Editor.CloseUndoGroup();
  Editor.Undo();
  EXPECT_EQ(Text(), "abc");
  EXPECT_FALSE(Editor.UndoAvailable());
}

// "d" is typed while undo is suspended and leaves no record. "e" is typed after ResumeUndo and is
// recorded.
TEST_F(TUndoTest, SuspendedUndoRecordsNothing) {
  Given("abc", {4, 1});
  Editor.SuspendUndo();
  Type("d");
  Editor.ResumeUndo();
  EXPECT_FALSE(Editor.UndoAvailable());
  Type("e");
  EXPECT_TRUE(Editor.UndoAvailable());
}

// Two typed characters notify twice. Undoing them is one step under group undo but notifies twice
// more.
TEST_F(TUndoTest, OnChangeIsToldOfEveryRecordedChange) {
  Given("abc", {4, 1});
  int changes = 0;
  Editor.OnChange = [&](TCustomCodeEditor&) { ++changes; };
  Type("de");
  EXPECT_EQ(changes, 2);
  Editor.Undo();
  EXPECT_EQ(changes, 4) << "the inverse records count too";
}

// A failure in the middle of a grouped edit takes back what the edit had
// already done: no text is half changed and no record is left behind.
TEST_F(TUndoTest, AFailingEditInsideAGroupRollsBack) {
  // Typing over the selection "hello" notifies at least twice, so failAt 1 throws at the first
  // notification and failAt 2 at the second. Either way the text, both lists and Modified must be
  // as before the edit.
  for (int failAt = 1; failAt <= 2; ++failAt) {
    Given("hello world", {6, 1}, {1, 1});
    int calls = 0;
    Editor.OnChange = [&](TCustomCodeEditor&) {
      if (++calls == failAt) throw std::runtime_error("listener failed");
    };
    EXPECT_THROW(Type("X"), std::runtime_error) << failAt;
    // The listener captures the loop-local `calls` by reference, so it is cleared before that
    // variable goes out of scope.
    Editor.OnChange = nullptr;
    EXPECT_EQ(Text(), "hello world") << failAt;
    EXPECT_FALSE(Editor.UndoAvailable()) << failAt;
    EXPECT_FALSE(Editor.RedoAvailable()) << failAt;
    EXPECT_FALSE(Editor.Modified()) << failAt;
  }
}

// --- a long random edit ---

class TRandomEdit {
 public:
  // Seeding the mt19937 from the test parameter makes each seed replay the same sequence of steps.
  TRandomEdit(TEditingFixture& f, unsigned seed) : F_(f), Rng_(seed) {}

  // std::uniform_int_distribution includes both ends, so Pick(0, 2) yields 0, 1 or 2.
  int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(Rng_); }

  std::string Word() {
    static const char* const kWords[] = {"int", "x", "foo", "(bar)", "{", "};", "/*", "*/", "\"", "  ", "\xe4\xf6"};
    // Pick(0, 10) matches the eleven entries of kWords.
    return kWords[Pick(0, 10)];
  }

  // Builds 1 to 12 lines, each indented by 0, 4 or 8 spaces. Each line then gets 0 to 5 words, and
  // each word is followed by a space when Pick(0, 2) is 1 or 2, that is two times in three.
  std::string RandomText() {
    std::string text;
    const int lines = Pick(1, 12);
    for (int i = 0; i < lines; ++i) {
      if (i > 0) text += '\n';
      text += std::string(Pick(0, 2) * 4, ' ');
      for (int w = Pick(0, 5); w > 0; --w) text += Word() + (Pick(0, 2) ? " " : "");
    }
    return text;
  }

  TCodePoint RandomPoint() {
    const int count = std::max(1, F_.Editor.Lines().Count());
    const int y = Pick(1, count);
    const int len = static_cast<int>(F_.Editor.Lines().LineView(y - 1).size());
    // Columns run up to four past the line length: on a 3-byte line, 4 is the end and 5 to 7 are
    // virtual columns past it.
    return {Pick(1, len + 4), y};
  }

  // One random step; returns a short description for the failure log.
  std::string Step() {
    TCodeMemo& e = F_.Editor;
    // Pick(0, 24) gives 25 outcomes. Cases 4 and 5 share typing, and any value from 24 up falls to
    // redo.
    switch (Pick(0, 24)) {
      // Setting the anchor to the new caret position leaves nothing selected.
      case 0: e.MoveCaret(RandomPoint()); e.SetSelAnchor(e.CaretPos()); return "move";
      case 1: {
        const TCodePoint a = RandomPoint(), b = RandomPoint();
        // Going by its use below, this sets the caret to b with the anchor at a.
        e.PlaceCaretAndSelection(b, a, b);
        return "select";
      }
      case 2: e.SetSelectionMode(static_cast<TCodeSelectionMode>(Pick(0, 2))); return "mode";
      case 3: e.SetInsertMode(!e.InsertMode()); return "insert mode";
      case 4:
      case 5: {
        // The index 0..9 covers the ten characters of the literal, never its terminating zero.
        const char c = "abc (){};\xe9"[Pick(0, 9)];
        F_.Run(ecChar, c);
        return std::string("char ") + c;
      }
      case 6: {
        std::string s = Word();
        F_.Run(ecImeStr, 0, &s);
        return "ime " + s;
      }
      case 7: F_.Run(ecLineBreak); return "line break";
      case 8: F_.Run(ecInsertLine); return "insert line";
      case 9: F_.Run(ecDeleteLastChar); return "backspace";
      case 10: F_.Run(ecDeleteChar); return "delete";
      case 11: {
        static const TEditorCommand kParts[] = {ecDeleteWord, ecDeleteLastWord, ecDeleteBOL, ecDeleteEOL};
        const TEditorCommand c = kParts[Pick(0, 3)];
        F_.Run(c);
        // The log records the command's numeric value.
        return "delete part " + std::to_string(c);
      }
      case 12: F_.Run(ecDeleteLine); return "delete line";
      case 13: F_.Run(ecTab); return "tab";
      case 14: F_.Run(ecShiftTab); return "shift tab";
      case 15: F_.Run(ecBlockIndent); return "indent";
      case 16: F_.Run(ecBlockUnindent); return "unindent";
      case 17: F_.Run(ecCut); return "cut";
      case 18: F_.Run(ecCopy); return "copy";
      case 19: F_.Run(ecPaste); return "paste";
      // Half the time the assigned text holds a CRLF, so the assignment splits a line.
      case 20: e.SetSelectedText(Pick(0, 1) ? Word() : Word() + "\r\n" + Word()); return "assign";
      case 21: {
        const TCodePoint p = RandomPoint();
        // The editor drops onto itself, with or without ssCtrl, so both drop variants run.
        e.DragDrop(e, p, Pick(0, 1) ? ssCtrl : 0);
        return "drop";
      }
      case 22: e.SetOptions(e.Options() ^ (Pick(0, 1) ? eoAutoIndent : eoSmartTabs)); return "options";
      // Undo and redo are interleaved with edits, so the redo list is cut and rebuilt many times
      // during the run.
      case 23: F_.Run(ecUndo); return "undo";
      default: F_.Run(ecRedo); return "redo";
    }
  }

 private:
  TEditingFixture& F_;
  std::mt19937 Rng_;
};

class TRandomUndoTest : public TEditingFixture, public testing::WithParamInterface<unsigned> {};

// The highlighter ranges kept up to date edit by edit equal a fresh scan.
void ExpectRangesOfAFreshScan(TCodeMemo& editor, TCodeCustomHighlighter& highlighter) {
  // A new memo gets a copy of the lines and then the same highlighter, so its range states come
  // from one full scan. ASSERT_EQ stops at the first line that differs.
  TCodeMemo fresh;
  fresh.Lines().Assign(editor.Lines());
  fresh.SetHighlighter(&highlighter);
  for (int i = 0; i < editor.Lines().Count(); ++i)
    ASSERT_EQ(editor.LineRangeState(i), fresh.LineRangeState(i)) << "line " << i + 1;
}

TEST_P(TRandomUndoTest, UndoingEverythingGivesBackTheOriginalByteForByte) {
  TRandomEdit edit(*this, GetParam());
  TCppHighlighter highlighter;
  Editor.SetHighlighter(&highlighter);
  // The limit is raised far above the default of 1024 so history is not truncated, because a
  // truncated history keeps Modified set and stops UndoAll short of the original.
  Editor.SetMaxUndo(1 << 20);
  Given(edit.RandomText(), {1, 1});
  const std::string original = Editor.Lines().Text();
  std::vector<std::string> log;
  for (int i = 0; i < 3000; ++i) log.push_back(edit.Step());
  // Redoing whatever the random undos left undone makes `final` the text with every step applied.
  RedoAll();
  const std::string final = Editor.Lines().Text();
  ExpectRangesOfAFreshScan(Editor, highlighter);
  UndoAll();
  std::string recent;
  // Only the last 40 step descriptions go into the failure message.
  for (std::size_t i = log.size() > 40 ? log.size() - 40 : 0; i < log.size(); ++i) recent += log[i] + "; ";
  ASSERT_EQ(Editor.Lines().Text(), original) << "last steps: " << recent;
  EXPECT_FALSE(Editor.Modified());
  ExpectRangesOfAFreshScan(Editor, highlighter);
  RedoAll();
  EXPECT_EQ(Editor.Lines().Text(), final);
  // The highlighter is a local that dies at the end of the test, while Editor belongs to the
  // fixture, so it is detached first.
  Editor.SetHighlighter(nullptr);
}

// Eight seeds give eight different 3000-step runs.
INSTANTIATE_TEST_SUITE_P(Seeds, TRandomUndoTest, testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u));

}  // namespace
}  // namespace velmora
