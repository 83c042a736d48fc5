// Text-changing commands: typing, line breaks, deleting, tabs and block
// indentation, each with its undo and redo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditingFixture.h"

namespace velmora {
namespace {

// Every real position in the tables has X of at least 1, so a point with X 0 marks an optional
// point as not given. The test only ever looks at X to tell.
constexpr TCodePoint kNone{0, 0};

// One row of the command table: the text, caret and anchor to start from, the command with its
// argument, the text and caret it must leave, and the editor state to set first. The fields after
// CaretAfter have defaults. A short row therefore runs in normal selection mode and insert mode,
// keeps the fixture's options and skips the one-step undo check.
struct TEditCase {
  const char* Name;
  const char* Before;
  TCodePoint Caret;
  TCodePoint Anchor;  // kNone: no selection
  TEditorCommand Command;
  // Only the first byte goes to ecChar. A null Arg becomes an empty string, so commands without an
  // argument can leave it nullptr.
  const char* Arg;  // the character of ecChar, the string of ecImeStr
  const char* After;
  TCodePoint CaretAfter;
  // Left at kNone, the single-undo check is skipped and only the full undo and redo are checked.
  TCodePoint UndoCaret = kNone;  // where one undo puts the caret, if checked
  TCodeSelectionMode Mode = smNormal;
  // Flags are ORed in from Add and then masked out with Remove, so a flag named in both ends up
  // cleared.
  TEditorOptions Add = 0;
  TEditorOptions Remove = 0;
  // True turns the editor to overwrite mode, because its negation is what goes to SetInsertMode.
  bool Overwrite = false;
};

// googletest finds this overload for a TEditCase parameter, so a failing case is reported by its
// name instead of by a dump of the struct's bytes.
void PrintTo(const TEditCase& c, std::ostream* os) { *os << c.Name; }

// Each row of kEditCases becomes one instance of the test, each with a newly constructed fixture.
class TEditCommandTest : public TEditingFixture, public testing::WithParamInterface<TEditCase> {};

// Runs the case's command once and checks text, caret and Modified. It then walks the undo
// history: optionally one step, then all the way back to Before, then all the way forward to
// After. Every command must therefore record undo steps that rebuild its text exactly.
TEST_P(TEditCommandTest, ChangesTheTextAndUndoesAndRedoesIt) {
  const TEditCase& c = GetParam();
  // For example, TabCharacter removes eoTabsToSpaces from the default set, so the Tab key there
  // types a tab character.
  Editor.SetOptions((Editor.Options() | c.Add) & ~c.Remove);
  Editor.SetInsertMode(!c.Overwrite);
  Editor.SetSelectionMode(c.Mode);
  // Anchor X 0 means no selection, so the anchor goes on the caret: TypeInTheMiddle starts with
  // caret and anchor both at {2,1}.
  Given(c.Before, c.Caret, c.Anchor.X ? c.Anchor : c.Caret);
  // The argument is copied into a modifiable string because ecImeStr takes it by pointer.
  std::string data = c.Arg ? c.Arg : "";
  // Only ecChar gets a character and only ecImeStr gets the string pointer; every other command
  // runs with '\0' and nullptr.
  Run(c.Command, c.Command == ecChar ? data[0] : '\0', c.Command == ecImeStr ? &data : nullptr);
  EXPECT_EQ(Text(), c.After);
  EXPECT_EQ(Editor.CaretPos(), c.CaretAfter);
  // Modified must follow whether the text really changed. Ignored input, such as
  // ControlCharacterIsIgnored or a backspace in the first column of the text, leaves it false.
  EXPECT_EQ(Editor.Modified(), Text() != c.Before);

  // One undo must return the caret to UndoCaret. TypePastTheEndPads types at column 5 of "ab" yet
  // expects {3,1}, the end of the original line.
  if (c.UndoCaret.X) {
    Editor.Undo();
    EXPECT_EQ(Editor.CaretPos(), c.UndoCaret) << "caret after one undo";
  }
  // Undoing every step must give back Before exactly and leave Modified false.
  UndoAll();
  EXPECT_EQ(Text(), c.Before) << "undo";
  EXPECT_FALSE(Editor.Modified());
  // Redoing every step must rebuild After byte for byte, including any padding or indentation the
  // command added.
  RedoAll();
  EXPECT_EQ(Text(), c.After) << "redo";
}

// Tab width 4 and the default options: auto-indent, smart tabs, smart tab
// delete, past-the-end caret, group undo.
const TEditCase kEditCases[] = {
    // typing
    {"TypeInTheMiddle", "abc", {2, 1}, kNone, ecChar, "x", "axbc", {3, 1}, {2, 1}},
    {"TypePastTheEndPads", "ab", {5, 1}, kNone, ecChar, "x", "ab  x", {6, 1}, {3, 1}},
    {"TypeIntoAnEmptyBuffer", "", {1, 1}, kNone, ecChar, "x", "x", {2, 1}},
    {"OverwriteInTheMiddle", "abc", {2, 1}, kNone, ecChar, "x", "axc", {3, 1}, {2, 1}, smNormal, 0, 0, true},
    {"OverwriteAtTheEnd", "ab", {3, 1}, kNone, ecChar, "x", "abx", {4, 1}, kNone, smNormal, 0, 0, true},
    {"TypeOverASelection", "hello world", {6, 1}, {1, 1}, ecChar, "X", "X world", {2, 1}, {6, 1}},
    {"TypeOverALineSelection", "a\nb\nc", {1, 2}, {1, 1}, ecChar, "X", "Xc", {2, 1}, kNone, smLine},
    {"TypeOverAColumnSelection", "abcd\nefgh", {4, 2}, {2, 1}, ecChar, "X", "aXd\neh", {3, 1}, kNone, smColumn},
    {"TypeOverAColumnSelectionMadeUpwards", "abcd\nefgh", {2, 1}, {4, 2}, ecChar, "X", "aXd\neh", {3, 1}, kNone,
     smColumn},
    {"ControlCharacterIsIgnored", "abc", {2, 1}, kNone, ecChar, "\t", "abc", {2, 1}},
    {"DeleteCharacterIsIgnored", "abc", {2, 1}, kNone, ecChar, "\x7f", "abc", {2, 1}},
    {"TypeAnAnsiLetter", "ab", {3, 1}, kNone, ecChar, "\xe4", "ab\xe4", {4, 1}},
    {"ImeString", "abc", {2, 1}, kNone, ecImeStr, "xyz", "axyzbc", {5, 1}},
    {"ImeStringOverwrites", "abcd", {2, 1}, kNone, ecImeStr, "xyz", "axyz", {5, 1}, kNone, smNormal, 0, 0, true},
    {"ImeStringOverwritesPastTheEnd", "ab", {2, 1}, kNone, ecImeStr, "xyz", "axyz", {5, 1}, kNone, smNormal, 0, 0,
     true},
    {"ImeStringOverASelection", "abcd", {4, 1}, {2, 1}, ecImeStr, "xy", "axyd", {4, 1}},

    // line breaks
    {"EnterKeepsTheIndentation", "    foo", {6, 1}, kNone, ecLineBreak, nullptr, "    f\n    oo", {5, 2}, {6, 1}},
    {"EnterOnAnEmptyLineIndentsVirtually", "    foo\n", {1, 2}, kNone, ecLineBreak, nullptr, "    foo\n\n", {5, 3}},
    {"EnterAtTheEndFillsTheIndentation", "  ab", {5, 1}, kNone, ecLineBreak, nullptr, "  ab\n  ", {3, 2}},
    {"EnterBeyondTheEnd", "ab", {7, 1}, kNone, ecLineBreak, nullptr, "ab\n", {1, 2}},
    {"EnterInColumnOne", "ab\ncd", {1, 2}, kNone, ecLineBreak, nullptr, "ab\n\ncd", {1, 3}},
    {"EnterWithoutAutoIndent", "  ab", {4, 1}, kNone, ecLineBreak, nullptr, "  a\nb", {1, 2}, kNone, smNormal, 0,
     eoAutoIndent},
    {"EnterInAnEmptyBuffer", "", {1, 1}, kNone, ecLineBreak, nullptr, "\n", {1, 2}},
    {"EnterReplacesASelection", "abcdef", {4, 1}, {2, 1}, ecLineBreak, nullptr, "a\ndef", {1, 2}},
    {"InsertLineKeepsTheCaret", "abcd", {3, 1}, kNone, ecInsertLine, nullptr, "ab\ncd", {3, 1}},
    {"InsertLineAtTheEnd", "  ab", {5, 1}, kNone, ecInsertLine, nullptr, "  ab\n", {5, 1}},

    // backspace
    {"BackspaceRemovesTheCharacter", "abc", {3, 1}, kNone, ecDeleteLastChar, nullptr, "ac", {2, 1}, {3, 1}},
    {"BackspaceJoinsLines", "ab\ncd", {1, 2}, kNone, ecDeleteLastChar, nullptr, "abcd", {3, 1}, {1, 2}},
    {"BackspaceOnTheFirstColumnOfTheText", "ab", {1, 1}, kNone, ecDeleteLastChar, nullptr, "ab", {1, 1}},
    {"BackspaceRemovesATabWidthOfIndentation", "      x", {7, 1}, kNone, ecDeleteLastChar, nullptr, "  x",
     {3, 1}, kNone, smNormal, 0, eoSmartTabDelete},
    {"BackspaceRemovesAllFourLeadingSpaces", "    x", {5, 1}, kNone, ecDeleteLastChar, nullptr, "x", {1, 1},
     {5, 1}, smNormal, 0, eoSmartTabDelete},
    {"SmartBackspaceGoesBackToTheOuterIndentation", "  a\n\n      x", {7, 3}, kNone, ecDeleteLastChar, nullptr,
     "  a\n\n  x", {3, 3}},
    {"SmartBackspaceWithoutOuterLineRemovesAll", "    x", {5, 1}, kNone, ecDeleteLastChar, nullptr, "x", {1, 1}},
    {"BackspaceInsideTheTextAfterBlanks", "  a  b", {6, 1}, kNone, ecDeleteLastChar, nullptr, "  a b", {5, 1}},
    {"BackspaceInVirtualSpaceOfAnEmptyLine", "    a\n", {9, 2}, kNone, ecDeleteLastChar, nullptr, "    a\n",
     {5, 2}},
    {"BackspaceInVirtualSpaceOfATextLine", "ab", {6, 1}, kNone, ecDeleteLastChar, nullptr, "ab", {3, 1}},
    {"BackspaceInVirtualSpaceWithoutSmartDelete", "ab", {6, 1}, kNone, ecDeleteLastChar, nullptr, "ab", {5, 1},
     kNone, smNormal, 0, eoSmartTabDelete},
    {"BackspaceDeletesASelection", "abcdef", {2, 1}, {5, 1}, ecDeleteLastChar, nullptr, "aef", {2, 1}, {2, 1}},

    // delete
    {"DeleteRemovesTheCharacter", "abc", {2, 1}, kNone, ecDeleteChar, nullptr, "ac", {2, 1}, {2, 1}},
    {"DeleteJoinsTheNextLine", "ab\ncd", {3, 1}, kNone, ecDeleteChar, nullptr, "abcd", {3, 1}, {3, 1}},
    {"DeleteBeyondTheEndPadsThenJoins", "ab\ncd", {5, 1}, kNone, ecDeleteChar, nullptr, "ab  cd", {5, 1}},
    {"DeleteAtTheEndOfTheLastLine", "ab", {3, 1}, kNone, ecDeleteChar, nullptr, "ab", {3, 1}},
    {"DeleteDeletesALineSelection", "a\nb\nc", {1, 2}, {1, 3}, ecDeleteChar, nullptr, "a\n", {1, 2}, kNone,
     smLine},
    {"DeleteDeletesAColumnSelection", "abcd\nef\nghij", {2, 1}, {4, 3}, ecDeleteChar, nullptr, "ad\ne\ngj",
     {2, 1}, kNone, smColumn},

    // words and line parts
    {"DeleteWord", "foo bar", {1, 1}, kNone, ecDeleteWord, nullptr, "bar", {1, 1}, {1, 1}},
    {"DeleteWordAtTheEndJoinsTheNextLine", "foo\n  bar", {4, 1}, kNone, ecDeleteWord, nullptr, "foobar", {4, 1}},
    {"DeleteWordBeyondTheEnd", "foo\nbar", {9, 1}, kNone, ecDeleteWord, nullptr, "foobar", {4, 1}},
    {"DeleteLastWord", "foo bar", {8, 1}, kNone, ecDeleteLastWord, nullptr, "foo ", {5, 1}, {8, 1}},
    {"DeleteToLineStart", "foo bar", {5, 1}, kNone, ecDeleteBOL, nullptr, "bar", {1, 1}, {5, 1}},
    {"DeleteToLineEnd", "foo bar", {4, 1}, kNone, ecDeleteEOL, nullptr, "foo", {4, 1}, {4, 1}},
    {"DeleteToLineEndBeyondTheEnd", "foo", {6, 1}, kNone, ecDeleteEOL, nullptr, "foo", {6, 1}},

    // whole lines
    {"DeleteLine", "a\nb\nc", {1, 2}, kNone, ecDeleteLine, nullptr, "a\nc", {1, 2}, {1, 2}},
    {"DeleteTheLastLine", "a\nbc", {2, 2}, kNone, ecDeleteLine, nullptr, "a", {1, 1}},
    {"DeleteTheOnlyLine", "abc", {2, 1}, kNone, ecDeleteLine, nullptr, "", {1, 1}, {1, 1}},
    {"DeleteLineOfASingleEmptyLine", "", {1, 1}, kNone, ecDeleteLine, nullptr, "", {1, 1}},

    // tabs
    {"TabToTheNextTabStop", "ab", {3, 1}, kNone, ecTab, nullptr, "ab  ", {5, 1}, {3, 1}, smNormal, 0, eoSmartTabs},
    {"SmartTabUnderTheNextWord", "int   x;\n", {1, 2}, kNone, ecTab, nullptr, "int   x;\n      ", {7, 2}},
    {"SmartTabAtTheEndOfTheLineAbove", "ab\nxy", {2, 2}, kNone, ecTab, nullptr, "ab\nx y", {3, 2}},
    {"TabReplacesASelection", "abcdef", {4, 1}, {2, 1}, ecTab, nullptr, "a   def", {5, 1}, kNone, smNormal, 0,
     eoSmartTabs},
    {"TabInVirtualSpace", "a", {3, 1}, kNone, ecTab, nullptr, "a   ", {5, 1}, kNone, smNormal, 0, eoSmartTabs},
    // Without eoTabsToSpaces the key types one tab character, smart tabs or not.
    {"TabCharacter", "int   x;\nab", {2, 2}, kNone, ecTab, nullptr, "int   x;\na\tb", {3, 2}, {2, 2}, smNormal, 0,
     eoTabsToSpaces},
    {"TabCharacterReplacesASelection", "abcdef", {4, 1}, {2, 1}, ecTab, nullptr, "a\tdef", {3, 1}, kNone, smNormal,
     0, eoTabsToSpaces},
    {"TabCharacterReplacesALineSelection", "a\nb\nc", {1, 2}, {1, 1}, ecTab, nullptr, "\tc", {2, 1}, kNone, smLine,
     0, eoTabsToSpaces},
    {"TabCharacterInVirtualSpace", "a", {3, 1}, kNone, ecTab, nullptr, "a \t", {4, 1}, kNone, smNormal, 0,
     eoTabsToSpaces},
    {"ShiftTabToThePreviousTabStop", "        x", {9, 1}, kNone, ecShiftTab, nullptr, "    x", {5, 1}, {5, 1},
     smNormal, 0, eoSmartTabs},
    {"SmartShiftTabToTheWordAbove", "int   x;\n      y", {7, 2}, kNone, ecShiftTab, nullptr, "int   x;\ny", {1, 2}},
    {"ShiftTabNeverRemovesText", "    if (x)\n    foo(1)", {9, 2}, kNone, ecShiftTab, nullptr,
     "    if (x)\n    foo(1)", {9, 2}},
    {"ShiftTabStopsAtText", "ab  cd", {5, 1}, kNone, ecShiftTab, nullptr, "abcd", {3, 1}, kNone, smNormal, 0,
     eoSmartTabs},

    // block indentation
    {"BlockIndentEndingInColumnOne", "a\nb\nc", {1, 3}, {1, 1}, ecBlockIndent, nullptr, "    a\n    b\nc", {1, 3},
     {1, 3}},
    {"BlockIndentInLineMode", "a\nb", {2, 2}, {1, 1}, ecBlockIndent, nullptr, "    a\n    b", {2, 2}, kNone, smLine},
    {"BlockIndentInColumnMode", "ab\ncd", {2, 2}, {1, 1}, ecBlockIndent, nullptr, "    ab\n    cd", {2, 2}, kNone,
     smColumn},
    {"BlockIndentOverAnEmptyLine", "a\n\nb", {2, 3}, {1, 1}, ecBlockIndent, nullptr, "    a\n    \n    b", {2, 3}},
    {"BlockIndentNeedsASelection", "a", {1, 1}, kNone, ecBlockIndent, nullptr, "a", {1, 1}},
    {"BlockUnindent", "      a\n  b\nc", {2, 3}, {1, 1}, ecBlockUnindent, nullptr, "  a\nb\nc", {2, 3}, {1, 1}},
    {"BlockUnindentInColumnMode", "    ab\n    cd", {6, 2}, {5, 1}, ecBlockUnindent, nullptr, "ab\ncd", {6, 2},
     kNone, smColumn},
    {"BlockUnindentWithoutLeadingSpaces", "a\nb", {2, 2}, {1, 1}, ecBlockUnindent, nullptr, "a\nb", {2, 2}},
};

// Each instance is named after its row's Name. Every Name must therefore be unique and made only
// of letters, digits and underscores, as googletest requires of test names.
INSTANTIATE_TEST_SUITE_P(Commands, TEditCommandTest, testing::ValuesIn(kEditCases),
                         [](const testing::TestParamInfo<TEditCase>& info) { return info.param.Name; });

using TEditingTest = TEditingFixture;

// Under trailing-space trimming, a space typed at the line end is not stored: the text stays "a"
// while the caret moves to column 3. Typing "b" there then fills the gap with a real blank.
// eoScrollPastEol is off before typing and must still be off after it, so typing may not leave
// that option changed.
TEST_F(TEditingTest, TypedSpaceAtTheLineEndStaysVirtualUnderTrimming) {
  Editor.SetOptions(Editor.Options() | eoTrimTrailingSpaces);
  Editor.SetOptions(Editor.Options() & ~eoScrollPastEol);
  Given("", {1, 1});
  Type("a ");
  EXPECT_EQ(Text(), "a");
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{3, 1}));
  Type("b");
  EXPECT_EQ(Text(), "a b");
  EXPECT_FALSE(Editor.Options() & eoScrollPastEol) << "the option comes back";
}

// Without eoTrimTrailingSpaces, StoreLine keeps the trailing blank and tab. With the option, the
// trailing blank, tab and control byte are all dropped. Storing at index 1 of the one-line buffer
// adds a second line, so indexes here are zero-based.
TEST_F(TEditingTest, StoreLineTrimsBlanksOnlyWithTheOption) {
  Given("x", {1, 1});
  Editor.StoreLine(0, "a \t");
  EXPECT_EQ(Text(), "a \t");
  Editor.SetOptions(Editor.Options() | eoTrimTrailingSpaces);
  Editor.StoreLine(0, "a \t\x01");
  Editor.StoreLine(1, "b  ");
  EXPECT_EQ(Text(), "a\nb");
}

// IndentWidth counts leading blank characters, not columns: space, tab, space gives 3, not a
// tab-stop width. A line of only blanks counts whole and an empty line gives 0. With eoAutoIndent
// off, two leading spaces give 0.
TEST_F(TEditingTest, IndentWidthCountsLeadingBlanksWithAutoIndent) {
  EXPECT_EQ(Editor.IndentWidth(" \t x"), 3);
  EXPECT_EQ(Editor.IndentWidth(""), 0);
  EXPECT_EQ(Editor.IndentWidth("   "), 3);
  Editor.SetOptions(Editor.Options() & ~eoAutoIndent);
  EXPECT_EQ(Editor.IndentWidth("  x"), 0);
}

// The text fills the window except for two columns, and the caret sits right after it. Typing "b"
// reaches the last visible column without scrolling. Typing "c" puts the caret one column past the
// window, and LeftCol then jumps from 1 to 26, a shift of 25 columns.
TEST_F(TEditingTest, TypingAtTheRightEdgeScrollsByUpToTwentyFiveColumns) {
  const int visible = Editor.VisibleCols();
  Given(std::string(visible - 2, 'a'), {visible - 1, 1});
  Type("b");
  EXPECT_EQ(Editor.LeftCol(), 1);
  Type("c");
  EXPECT_EQ(Editor.CaretCol(), visible + 1);
  EXPECT_EQ(Editor.LeftCol(), 26);
}

// Anchor and Active are the two selection ends. Expected is the selected text with its lines
// joined by CR LF.
struct TSelectedTextCase {
  const char* Name;
  const char* Text;
  TCodeSelectionMode Mode;
  TCodePoint Anchor, Active;
  const char* Expected;
};

class TSelectedTextTest : public TEditingFixture, public testing::WithParamInterface<TSelectedTextCase> {};

// Active becomes the caret and Anchor the anchor, so the backwards rows check that SelectedText
// orders the two ends itself.
TEST_P(TSelectedTextTest, ReadsTheSelectionInItsMode) {
  const TSelectedTextCase& c = GetParam();
  Editor.SetSelectionMode(c.Mode);
  Given(c.Text, c.Active, c.Anchor);
  EXPECT_EQ(Editor.SelectedText(), c.Expected);
}

// In normal mode, a selection ending in column 1 still takes the line break before it. Line mode
// takes every line the selection touches, even one touched only at column 1, and adds a trailing
// break unless the last line is the buffer's last. Column mode reads the same columns from each
// line and pads short lines with spaces: "ab" under columns 2 to 4 gives "b" and two blanks.
const TSelectedTextCase kSelectedTextCases[] = {
    {"NormalOneLine", "abcdef", smNormal, {2, 1}, {5, 1}, "bcd"},
    {"NormalBackwards", "abcdef", smNormal, {5, 1}, {2, 1}, "bcd"},
    {"NormalSeveralLines", "abc\ndef\nghi", smNormal, {2, 1}, {3, 3}, "bc\r\ndef\r\ngh"},
    {"NormalToTheStartOfALine", "abc\ndef", smNormal, {1, 1}, {1, 2}, "abc\r\n"},
    {"NoSelection", "abc", smNormal, {2, 1}, {2, 1}, ""},
    {"LineMode", "abc\ndef\nghi", smLine, {2, 1}, {1, 2}, "abc\r\ndef\r\n"},
    {"LineModeEndingOnTheLastLine", "abc\ndef", smLine, {3, 1}, {1, 2}, "abc\r\ndef"},
    {"ColumnPadsShortLines", "abcdef\nab\nabcd", smColumn, {2, 1}, {5, 3}, "bcd\r\nb  \r\nbcd"},
    {"ColumnDrawnRightToLeft", "abcdef\nabcdef", smColumn, {5, 2}, {2, 1}, "bcd\r\nbcd"},
};

INSTANTIATE_TEST_SUITE_P(Modes, TSelectedTextTest, testing::ValuesIn(kSelectedTextCases),
                         [](const testing::TestParamInfo<TSelectedTextCase>& info) { return info.param.Name; });

// Assigning over a selection turns CR LF into a line break and leaves the caret after the inserted
// text at {4,2}, with nothing selected. A single undo restores both the text and the selection of
// "hello" and empties the undo list, so the replacement is recorded as one step.
TEST_F(TEditingTest, AssigningSelectedTextIsOneUndoStep) {
  Given("hello world", {6, 1}, {1, 1});
  Editor.SetSelectedText("bye\r\nnow");
  EXPECT_EQ(Text(), "bye\nnow world");
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{4, 2}));
  EXPECT_FALSE(Editor.HasSelection());
  Editor.Undo();
  EXPECT_EQ(Text(), "hello world");
  EXPECT_EQ(Editor.SelectedText(), "hello");
  EXPECT_FALSE(Editor.UndoAvailable());
}

// With no selection the text goes in at the caret. Assigning an empty string afterwards leaves the
// undo list at the single entry from the first insert.
TEST_F(TEditingTest, AssigningSelectedTextWithoutSelectionInsertsAtTheCaret) {
  Given("ab", {2, 1});
  Editor.SetSelectedText("X");
  EXPECT_EQ(Text(), "aXb");
  Editor.SetSelectedText("");
  EXPECT_EQ(Editor.UndoList().Count(), 1) << "an empty assignment records nothing";
}

TEST_F(TEditingTest, ReplaceSelectionInsertsInTheGivenMode) {
  Given("ab\ncd", {2, 1});
  Editor.ReplaceSelection(smLine, "x\r\ny\r\n");
  EXPECT_EQ(Text(), "x\ny\nab\ncd");
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{1, 3}));
  Given("ab\ncd", {2, 1});
  Editor.ReplaceSelection(smColumn, "1\r\n2\r\n3");
  EXPECT_EQ(Text(), "a1b\nc2d\n 3");
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{3, 3}));
  EXPECT_EQ(Editor.UndoList().Count(), 0) << "records nothing itself";
}

TEST_F(TEditingTest, InsertColumnBlockLeavesColumnMode) {
  Given("abc\ndef", {1, 1});
  Editor.InsertColumnBlock({2, 1}, {2, 2}, "X\r\nY");
  EXPECT_EQ(Text(), "aXbc\ndYef");
  EXPECT_EQ(Editor.SelectionMode(), smColumn);
}

TEST_F(TEditingTest, BlockIndentShiftsTheSelectionAndKeepsTheCaret) {
  Given("ab\ncd\nef", {2, 2}, {1, 1});
  Run(ecBlockIndent);
  EXPECT_EQ(Editor.SelAnchor(), (TCodePoint{5, 1}));
  EXPECT_EQ(Editor.SelActive(), (TCodePoint{6, 2}));
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{2, 2}));
  Editor.Undo();
  EXPECT_EQ(Text(), "ab\ncd\nef") << "exactly one tab width removed";
  EXPECT_EQ(Editor.SelAnchor(), (TCodePoint{1, 1}));
  EXPECT_EQ(Editor.SelActive(), (TCodePoint{2, 2}));
}

TEST_F(TEditingTest, BlockUnindentMovesEachSelectionEndWithItsOwnLine) {
  Given("a\n    b", {7, 2}, {2, 1});
  Run(ecBlockUnindent);
  EXPECT_EQ(Text(), "a\nb");
  EXPECT_EQ(Editor.SelAnchor(), (TCodePoint{2, 1})) << "the first line had nothing to remove";
  EXPECT_EQ(Editor.SelActive(), (TCodePoint{2, 2}));
}

// Read-only mode must block every editing path and leave Modified false. That includes undo, redo,
// paste, IME text, SetSelectedText and a drag-and-drop onto the editor itself. Copy changes
// nothing, so the selection "a" still reaches the clipboard.
TEST_F(TEditingTest, ReadOnlyChangesNothing) {
  Given("abc\ndef", {2, 1}, {1, 1});
  Editor.SetReadOnly(true);
  // 'x' is the character typed by ecChar.
  for (TEditorCommand command :
       {ecChar, ecLineBreak, ecInsertLine, ecDeleteLastChar, ecDeleteChar, ecDeleteWord, ecDeleteLastWord,
        ecDeleteBOL, ecDeleteEOL, ecDeleteLine, ecClearAll, ecTab, ecShiftTab, ecBlockIndent, ecBlockUnindent,
        ecCut, ecPaste, ecUndo, ecRedo})
    Run(command, 'x');
  std::string ime = "xyz";
  Run(ecImeStr, 0, &ime);
  Editor.SetSelectedText("zz");
  Editor.DragDrop(Editor, {1, 2}, 0);
  EXPECT_EQ(Text(), "abc\ndef");
  EXPECT_FALSE(Editor.Modified());
  Run(ecCopy);
  EXPECT_EQ(Clip.GetText(), "a") << "copying works always";
}

// ClearAll leaves zero lines rather than one empty line, drops the undo history including the
// typed "x", and marks the document modified.
TEST_F(TEditingTest, ClearAllEmptiesTheBufferAndTheUndoHistory) {
  Given("abc", {2, 1});
  Type("x");
  Run(ecClearAll);
  EXPECT_EQ(Editor.Lines().Count(), 0);
  EXPECT_FALSE(Editor.UndoAvailable());
  EXPECT_TRUE(Editor.Modified()) << "the document no longer matches its file";
}

TEST_F(TEditingTest, BookmarksFollowInsertedAndDeletedLines) {
  Given("a\nb\nc\nd", {1, 3});
  Editor.SetBookmark(1, 1, 3);
  int col = 0, line = 0;
  // Reads the bookmark's position through GetBookmark's out parameters and returns only its line.
  auto markLine = [&] {
    Editor.GetBookmark(1, col, line);
    return line;
  };
  Run(ecLineBreak);  // in column 1 of the marked line: the line moves down
  EXPECT_EQ(markLine(), 4);
  Editor.MoveCaret({1, 1});
  Run(ecDeleteLine);
  EXPECT_EQ(markLine(), 3);
  Editor.MoveCaret({2, 1});
  Editor.SetSelectedText("x\r\ny\r\nz");
  EXPECT_EQ(markLine(), 5);
  Editor.PlaceCaretAndSelection({1, 2}, {1, 1}, {1, 3});
  Run(ecDeleteChar);
  EXPECT_EQ(markLine(), 3);
  Editor.MoveCaret({1, 2});
  Run(ecDeleteLastChar);
  EXPECT_EQ(markLine(), 2);
}

// On a double-byte code page (Shift-JIS here) a pair is one character for
// the caret, the selection and deleting; columns still count bytes.
TEST_F(TEditingTest, APairIsOneCharacterForTheCaretAndForDeleting) {
  // The document's encoding stays Windows-1252. Setting the font's character set to 128 is what
  // switches the reading to double-byte pairs.
  Editor.Lines().SetEncoding(TTextEncoding::CodePage(Windows1252()));
  TCanvasFont font = Editor.Font();
  font.Charset = 128;
  Editor.SetFont(font);
  // Each string holds one two-byte pair.
  const std::string day = "\x93\xFA", book = "\x96\x7B";  // 日, 本
  // Columns: first pair 1 to 2, second pair 3 to 4, x 5, blank 6, last pair 7 to 8.
  Given(day + book + "x " + day, {1, 1});
  // One step right skips the whole first pair, from column 1 to 3.
  Run(ecRight);
  EXPECT_EQ(Editor.CaretPos().X, 3);
  Run(ecSelRight);
  EXPECT_EQ(Editor.CaretPos().X, 5);
  EXPECT_EQ(Editor.SelectedText(), book);
  Run(ecLeft);
  Run(ecLeft);
  EXPECT_EQ(Editor.CaretPos().X, 1);
  // A place between the two bytes of a pair moves to the pair's start.
  Editor.SetCaretCol(4);
  EXPECT_EQ(Editor.CaretPos().X, 3);
  Editor.SetCaretCol(8);  // inside the last 日, after a blank
  EXPECT_EQ(Editor.CaretPos().X, 7);
  // Delete at column 7 removes both bytes of the last pair.
  Run(ecDeleteChar);
  EXPECT_EQ(Text(), day + book + "x ");
  Editor.SetCaretCol(5);
  // Backspace at column 5 removes the pair in columns 3 to 4, and the caret goes back to 3.
  Run(ecDeleteLastChar);
  EXPECT_EQ(Text(), day + "x ");
  EXPECT_EQ(Editor.CaretPos().X, 3);
  UndoAll();
  EXPECT_EQ(Text(), day + book + "x " + day);
}

}  // namespace
}  // namespace velmora
