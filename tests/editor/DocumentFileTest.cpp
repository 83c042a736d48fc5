// A document as the file it would be saved as: its size on disk and the
// style of its line breaks, kept in step with every edit; and converting
// the breaks as one undo step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditingFixture.h"
#include "editor/DocumentFile.h"
#include "support/TempDir.h"

namespace velmora {
namespace {

using test::TTempDir;

struct TFileCase {
  const char* Name;
  std::string Bytes;
  const char* Breaks;  // as the status bar names them
};

// The size a loaded file shows is the size it has; the name of its breaks
// says what a look at the bytes would.
TEST(DocumentFile, SizeAndBreaksOfALoadedFile) {
  const TFileCase cases[] = {
      {"LF", "one\ntwo\n", "LF"},
      {"CR LF", "one\r\ntwo\r\n", "CR LF"},
      {"CR", "one\rtwo\r", "CR"},
      {"mixed", "one\r\ntwo\nthree\r\n", "gemischt"},
      {"no final break", "one\r\ntwo", "CR LF"},
      {"UTF-8 with BOM", "\xEF\xBB\xBF" "gr\xC3\xBC\xC3\x9F" "e\n", "LF"},
      {"UTF-8 without BOM", "gr\xC3\xBC\xC3\x9F" "e\r\n\xE6\x97\xA5\r\n", "CR LF"},
      {"8-bit", "gr\xFC\xDF" "e\n\xE4\n", "LF"},
      {"one line, no break", "abc", "LF"},
      {"empty", "", "LF"},
      {"BOM alone", "\xEF\xBB\xBF", "LF"},
      {"only a break", "\r\n", "CR LF"},
  };
  TTempDir dir;
  for (const TFileCase& c : cases) {
    TCodeStringList lines;
    lines.LoadFromFile(dir.Write("in.txt", c.Bytes));
    EXPECT_EQ(SavedSize(lines), std::int64_t(c.Bytes.size())) << c.Name;
    EXPECT_EQ(DocumentLineBreaksName(lines), c.Breaks) << c.Name;
  }
}

// After every kind of change the counts give what a save writes.
TEST(DocumentFile, EditsKeepSizeAndBreaksInStepWithTheSavedFile) {
  TTempDir dir;
  TCodeStringList lines;
  lines.LoadFromFile(dir.Write("in.txt", "a\r\nbb\nccc\r\nd"));
  const std::string out = dir.File("out.txt");
  auto check = [&](const char* step, const char* breaks) {
    lines.SaveToFile(out);
    EXPECT_EQ(SavedSize(lines), std::int64_t(TTempDir::Read(out).size())) << step;
    EXPECT_EQ(DocumentLineBreaksName(lines), breaks) << step;
    const TLineBreakCounts& counts = lines.LineBreakCounts();
    EXPECT_EQ(counts.Count[0] + counts.Count[1] + counts.Count[2] + counts.Count[3], std::size_t(lines.Count()))
        << step;
  };
  check("loaded", "gemischt");
  lines.Delete(1);
  check("the LF line deleted", "CR LF");
  lines.Insert(1, "new");
  check("a line inserted", "CR LF");
  lines.Put(0, "changed");
  check("a line changed", "CR LF");
  TLineBlock block;
  block.Append("x", lbLF);
  block.Append("y", lbCR);
  lines.SwapLines(1, 2, block);
  check("lines swapped in", "gemischt");
  lines.SwapLines(1, 2, block);
  check("and out again", "CR LF");
  lines.RemoveLines(0, 2);
  check("lines removed", "CR LF");
  lines.InsertEmptyLines(0, 3);
  check("empty lines", "CR LF");
  lines.SetLineBreakStyle(lbsLF);
  check("converted", "LF");
  lines.Clear();
  check("cleared", "LF");
  lines.Add("a");
  check("a new line", "LF");
}

// A new document with one line shows the style its lines will get; its
// size counts the break a save writes after the line.
TEST(DocumentFile, ANewDocumentShowsTheStyleOfItsNewLines) {
  TCodeStringList lines;
  lines.SetNewLineBreakStyle(lbsLF);
  lines.Add("ab");
  EXPECT_EQ(DocumentLineBreaksName(lines), "LF");
  EXPECT_EQ(SavedSize(lines), 3);
  lines.SetNewLineBreakStyle(lbsCRLF);
  EXPECT_EQ(DocumentLineBreaksName(lines), "CR LF");
  EXPECT_EQ(SavedSize(lines), 4);
}

struct TConvertFixture : TEditingFixture {
  TTempDir Dir;
  void Load(const std::string& bytes) {
    Editor.Lines().LoadFromFile(Dir.Write("in.txt", bytes));
    Editor.ResetUndo();
    Editor.SetModified(false);
  }
  std::string Saved() {
    const std::string path = Dir.File("out.txt");
    Editor.Lines().SaveToFile(path);
    return TTempDir::Read(path);
  }
};

TEST_F(TConvertFixture, ConvertingTheBreaksIsOneUndoStepThatKeepsTextAndCaret) {
  const std::string original = "a\r\nb\nc\r\nd";
  Load(original);
  Editor.PlaceCaretAndSelection({2, 3}, {1, 2}, {2, 3});
  Editor.ConvertLineBreaks(lbsLF);
  EXPECT_EQ(Saved(), "a\nb\nc\nd") << "the missing final break stays missing";
  EXPECT_EQ(DocumentLineBreaksName(Editor.Lines()), "LF");
  EXPECT_TRUE(Editor.Modified());
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{2, 3}));
  EXPECT_EQ(Editor.SelAnchor(), (TCodePoint{1, 2}));
  // A line typed afterwards ends like the others.
  Editor.PlaceCaretAndSelection({2, 1}, {2, 1}, {2, 1});
  Run(ecLineBreak);
  EXPECT_EQ(Saved(), "a\n\nb\nc\nd");
  Editor.Undo();
  Editor.Undo();
  EXPECT_EQ(Saved(), original);
  EXPECT_EQ(DocumentLineBreaksName(Editor.Lines()), "gemischt");
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{2, 3}));
  EXPECT_FALSE(Editor.UndoAvailable());
  // Lines added after the undo take the file's own style again.
  Editor.Redo();
  EXPECT_EQ(Saved(), "a\nb\nc\nd");
  Editor.Undo();
  Editor.PlaceCaretAndSelection({2, 1}, {2, 1}, {2, 1});
  Run(ecLineBreak);
  EXPECT_EQ(Saved(), "a\r\n\r\nb\nc\r\nd");
}

TEST_F(TConvertFixture, ANewDocumentConvertsOnlyTheStyleOfItsLines) {
  SetTextOf(Editor, "x\ny");
  Editor.Lines().SetNewLineBreakStyle(lbsLF);
  Editor.ConvertLineBreaks(lbsCRLF);
  EXPECT_EQ(Saved(), "x\r\ny\r\n");
  Editor.Undo();
  EXPECT_EQ(Saved(), "x\ny\n");
}

TEST_F(TConvertFixture, ConvertingToTheStyleTheLinesHaveRecordsNothing) {
  Load("a\nb\n");
  Editor.ConvertLineBreaks(lbsLF);
  EXPECT_FALSE(Editor.UndoAvailable());
  EXPECT_FALSE(Editor.Modified());
  Editor.SetReadOnly(true);
  Editor.ConvertLineBreaks(lbsCRLF);
  EXPECT_EQ(Saved(), "a\nb\n");
}

}  // namespace
}  // namespace velmora
