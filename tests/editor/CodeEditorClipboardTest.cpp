// Cut, copy and paste through the process clipboard in all three selection
// modes, with the private format that keeps the mode.
#include <gtest/gtest.h>

#include <string>

#include "EditingFixture.h"
#include "editor/CodeError.h"

namespace velmora {
namespace {

// Name of the private clipboard format that stores the selection mode next to the text.
constexpr const char* kBlockType = "Velmora Control Block Type";

// One round trip: a source text and selection to copy, the plain text expected on the clipboard,
// then a paste target with its caret and the expected text and caret afterwards.
struct TRoundTripCase {
  const char* Name;
  const char* Source;
  TCodeSelectionMode Mode;
  TCodePoint Anchor, Active;
  const char* Copied;  // the plain clipboard text
  const char* Target;
  TCodePoint Caret;
  const char* Pasted;
  TCodePoint CaretAfter;
};

void PrintTo(const TRoundTripCase& c, std::ostream* os) { *os << c.Name; }

class TClipboardRoundTripTest : public TEditingFixture, public testing::WithParamInterface<TRoundTripCase> {};

// Copies from a separate memo, checks both formats, pastes into the fixture's editor, then checks
// that the paste is one undo step, that undoing it clears Modified, and that redo restores it.
TEST_P(TClipboardRoundTripTest, CopiesAndPastesInTheSelectionMode) {
  const TRoundTripCase& c = GetParam();
  TCodeMemo source;
  source.SetSelectionMode(c.Mode);
  SetTextOf(source, c.Source);
  source.PlaceCaretAndSelection(c.Active, c.Anchor, c.Active);
  source.DispatchCommand(ecCopy, 0, nullptr);
  ASSERT_EQ(Clip.GetText(), c.Copied);
  // Block layout: one mode byte, the copied text, then a NUL; for NormalOneLine that is the
  // smNormal byte followed by "bcd" and '\0'.
  const std::string block = std::string(1, char(c.Mode)) + c.Copied + '\0';
  EXPECT_EQ(Clip.GetFormat(kBlockType), block);

  Given(c.Target, c.Caret);
  Run(ecPaste);
  EXPECT_EQ(Text(), c.Pasted);
  EXPECT_EQ(Editor.CaretPos(), c.CaretAfter);
  Editor.Undo();
  EXPECT_EQ(Text(), c.Target) << "one undo step";
  EXPECT_FALSE(Editor.Modified());
  Editor.Redo();
  EXPECT_EQ(Text(), c.Pasted);
}

// Plain text always uses CRLF. Line mode copies whole lines and pastes them above the caret's line
// whatever its column. Column mode pads short lines with spaces, as "b  " shows. A caret past a
// line's end, as at {4,1} in "X", is filled with spaces before the paste.
const TRoundTripCase kRoundTrips[] = {
    {"NormalOneLine", "abcdef", smNormal, {2, 1}, {5, 1}, "bcd", "XY", {2, 1}, "XbcdY", {5, 1}},
    {"NormalLines", "abc\ndef", smNormal, {2, 1}, {3, 2}, "bc\r\nde", "XY", {2, 1}, "Xbc\ndeY", {3, 2}},
    {"NormalIntoVirtualSpace", "abc", smNormal, {1, 1}, {3, 1}, "ab", "X", {4, 1}, "X  ab", {6, 1}},
    {"LinesBeforeTheCaretLine", "abc\ndef\nghi", smLine, {2, 1}, {1, 2}, "abc\r\ndef\r\n", "XY\nZ", {2, 2},
     "XY\nabc\ndef\nZ", {1, 4}},
    {"LinesFromTheEndStayWholeLines", "abc\ndef", smLine, {1, 1}, {2, 2}, "abc\r\ndef", "XY\nZ", {2, 2},
     "XY\nabc\ndef\nZ", {1, 4}},
    {"ColumnBlock", "abcdef\nab\nabcd", smColumn, {2, 1}, {5, 3}, "bcd\r\nb  \r\nbcd", "12345\n12345\n12345",
     {2, 1}, "1bcd2345\n1b  2345\n1bcd2345", {2, 3}},
    {"ColumnBlockBeyondLineEndsAndTheBuffer", "abc\nabc", smColumn, {1, 1}, {3, 2}, "ab\r\nab", "1\n", {3, 2},
     "1\n  ab\n  ab", {3, 3}},
};

INSTANTIATE_TEST_SUITE_P(Modes, TClipboardRoundTripTest, testing::ValuesIn(kRoundTrips),
                         [](const testing::TestParamInfo<TRoundTripCase>& info) { return info.param.Name; });

using TClipboardTest = TEditingFixture;

// Cutting the last two lines leaves the break after "a"; the clipboard has no trailing CRLF, yet
// pasting in line mode still rebuilds "a\nb\nc".
TEST_F(TClipboardTest, CuttingTheLastLinesAndPastingThemBackRestoresThem) {
  Editor.SetSelectionMode(smLine);
  Given("a\nb\nc", {1, 3}, {1, 2});
  Run(ecCut);
  EXPECT_EQ(Text(), "a\n");
  EXPECT_EQ(Clip.GetText(), "b\r\nc");
  Run(ecPaste);
  EXPECT_EQ(Text(), "a\nb\nc");
}

// Replacing a selection with multi-line text leaves the caret after "there"; with eoGroupUndo off,
// one Undo restoring everything and leaving nothing more to undo proves the delete and insert form
// a single step.
TEST_F(TClipboardTest, PlainTextPastedOverASelectionIsUndoneInOneStep) {
  Clip.SetText("hi\r\nthere");
  Given("hello world", {6, 1}, {1, 1});
  Run(ecPaste);
  EXPECT_EQ(Text(), "hi\nthere world");
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{6, 2}));
  Editor.SetOptions(Editor.Options() & ~eoGroupUndo);
  Editor.Undo();
  EXPECT_EQ(Text(), "hello world");
  EXPECT_FALSE(Editor.UndoAvailable());
}

// A lone LF and a lone CR each start a new line.
TEST_F(TClipboardTest, PlainTextWithLoneLineFeedsIsSplitIntoLines) {
  Clip.SetText("a\nb\rc");
  Given("", {1, 1});
  Run(ecPaste);
  EXPECT_EQ(Text(), "a\nb\nc");
}

// One Undo brings back both the text and the selection the cut removed.
TEST_F(TClipboardTest, CutCopiesAndDeletesAsOneUndoStep) {
  Given("abc", {3, 1}, {1, 1});
  Run(ecCut);
  EXPECT_EQ(Text(), "c");
  EXPECT_EQ(Clip.GetText(), "ab");
  Editor.Undo();
  EXPECT_EQ(Text(), "abc");
  EXPECT_EQ(Editor.SelectedText(), "ab");
}

TEST_F(TClipboardTest, PasteAvailableNeedsTextAndAWritableEditor) {
  Given("abc", {1, 1});
  EXPECT_FALSE(Editor.PasteAvailable());
  // A block-format entry is enough even when the plain text is empty.
  Clip.SetText("", {{kBlockType, std::string("\0\0", 2)}});
  EXPECT_TRUE(Editor.PasteAvailable());
  Clip.Clear();
  Clip.SetText("x");
  EXPECT_TRUE(Editor.PasteAvailable());
  Editor.SetReadOnly(true);
  EXPECT_FALSE(Editor.PasteAvailable());
}

TEST_F(TClipboardTest, AFailedCopyRaisesAndCutKeepsTheText) {
  Given("abc", {3, 1}, {1, 1});
  // Makes every clipboard write fail, so the cut raises before deleting anything and records no
  // undo step.
  Clip.FailWrites = true;
  try {
    Run(ecCut);
    FAIL() << "no error";
  } catch (const ECodeError& e) {
    EXPECT_STREQ(e.what(), "Clipboard copy operation failed");
  }
  EXPECT_EQ(Text(), "abc");
  EXPECT_FALSE(Editor.UndoAvailable());
}

TEST_F(TClipboardTest, AnUnreadableBlockRaisesAndChangesNothing) {
  Given("abc", {3, 1}, {1, 1});
  // An empty block and a malformed block both raise and leave the text, the selection and the undo
  // list untouched.
  for (const std::string& bad : {std::string(), std::string("\x07xyz", 4)}) {
    Clip.SetText("xyz", {{kBlockType, bad}});
    try {
      Run(ecPaste);
      FAIL() << "no error";
    } catch (const ECodeError& e) {
      EXPECT_STREQ(e.what(), "Clipboard paste operation failed.");
    }
    EXPECT_EQ(Text(), "abc");
    EXPECT_EQ(Editor.SelectedText(), "ab");
    EXPECT_FALSE(Editor.UndoAvailable());
  }
}

// With no selection a copy writes nothing, so the earlier clipboard text stays.
TEST_F(TClipboardTest, CopyWithoutSelectionLeavesTheClipboard) {
  Clip.SetText("kept");
  Given("abc", {2, 1});
  Run(ecCopy);
  EXPECT_EQ(Clip.GetText(), "kept");
}

}  // namespace
}  // namespace velmora
