// Undo gives back the exact text also where a text is unusual: lines longer
// than the caret's room past a line end, NUL bytes, an indent made under
// another tab width, and composed text with line breaks.
#include <gtest/gtest.h>

#include <string>

#include "EditingFixture.h"

namespace velmora {
namespace {

using TExactUndoTest = TEditingFixture;

TEST_F(TExactUndoTest, LinesLongerThanMaxLeftCharComeBackWhole) {
  const std::string longLine(1500, 'A');
  Given(longLine + "\nB", {1, 2});
  Run(ecDeleteLastChar);  // joins the lines at column 1501
  ASSERT_EQ(Text(), longLine + "B");
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{1501, 1}));
  Editor.Undo();
  EXPECT_EQ(Text(), longLine + "\nB");

  // A pasted line of 2,000 characters is taken back whole.
  Given("x", {1, 1});
  Clip.SetText(std::string(2000, 'p'));
  Run(ecPaste);
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{2001, 1}));
  Editor.Undo();
  EXPECT_EQ(Text(), "x");
  EXPECT_FALSE(Editor.Modified());
}

TEST_F(TExactUndoTest, TextWithNulBytesComesBackWhole) {
  const std::string withNul("x\0y", 3);
  Given(withNul + "\nz", {1, 1});
  Run(ecDeleteLine);
  EXPECT_EQ(Text(), "z");
  Editor.Undo();
  EXPECT_EQ(Text(), withNul + "\nz");

  Given(withNul + "\nz", {1, 1});
  Editor.SelectAll();
  Run(ecCut);
  EXPECT_EQ(Clip.GetText(), withNul + "\r\nz");
  Editor.Undo();
  EXPECT_EQ(Text(), withNul + "\nz");
  // The cut text is selected again; pasting over it puts back every byte.
  Run(ecPaste);
  EXPECT_EQ(Text(), withNul + "\nz");
}

TEST_F(TExactUndoTest, AnIndentIsTakenBackWithTheWidthItWasMadeWith) {
  Given("abcdefgh\nijklmnop", {9, 2}, {1, 1});
  Run(ecBlockIndent);
  EXPECT_EQ(Text(), "    abcdefgh\n    ijklmnop");
  Editor.SetTabWidth(8);
  Editor.Undo();
  EXPECT_EQ(Text(), "abcdefgh\nijklmnop");
  Editor.Redo();
  EXPECT_EQ(Text(), "    abcdefgh\n    ijklmnop");
}

TEST_F(TExactUndoTest, ComposedTextNeverBreaksALine) {
  Given("ab", {2, 1});
  std::string composed = "x\r\ny\nz";
  Editor.DispatchCommand(ecImeStr, '\0', &composed);
  EXPECT_EQ(Text(), "axyzb");
  Editor.Undo();
  EXPECT_EQ(Text(), "ab");
}

TEST_F(TExactUndoTest, EnterOnAnEmptyLineIgnoresBlankLinesAboveForItsIndent) {
  Given("  foo\n        \n", {1, 3});
  Run(ecLineBreak);
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{3, 4}));
}

}  // namespace
}  // namespace velmora
