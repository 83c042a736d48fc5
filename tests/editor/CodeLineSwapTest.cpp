// Swapping a range of lines for a block of lines: the buffer primitive that
// whole-text commands and their undo records use, and what the editor keeps
// right around it (line breaks, marks, highlighter states, undo and redo).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditingFixture.h"
#include "editor/CodeEditorPainter.h"
#include "editor/CodeTextBuffer.h"
#include "highlight/CodeHighlighterCpp.h"
#include "platform/RecordingCanvas.h"
#include "support/TempDir.h"

namespace velmora {
namespace {

using Strings = std::vector<std::string>;

Strings LinesOf(const TCodeStringList& list) {
  Strings out;
  for (int i = 0; i < list.Count(); ++i) out.emplace_back(list.LineView(i));
  return out;
}

Strings LinesOf(const TLineBlock& block) {
  Strings out;
  for (int i = 0; i < block.Count(); ++i) out.emplace_back(block.Line(i));
  return out;
}

TLineBlock BlockOf(const Strings& lines) {
  TLineBlock block;
  for (const std::string& line : lines) block.Append(line);
  return block;
}

struct TSwapCase {
  const char* Name;
  int Index, Count;
  Strings In;
  Strings Expected;
};

class LineSwapTable : public ::testing::TestWithParam<TSwapCase> {};

// The buffer takes the block's lines; the block then holds exactly the lines
// taken out, so a second swap puts the buffer back as it was.
TEST_P(LineSwapTable, TradesLinesAndASecondSwapRestores) {
  const TSwapCase& c = GetParam();
  const Strings start{"a", "bb", "", "ccc", "d"};
  TCodeStringList list;
  for (const std::string& line : start) list.Add(line);
  int events = 0;
  list.OnLinesSwapped = [&](TCodeStringList&, int index, int oldCount, int newCount) {
    if (++events > 1) return;
    EXPECT_EQ(index, c.Index);
    EXPECT_EQ(oldCount, c.Count);
    EXPECT_EQ(newCount, int(c.In.size()));
  };
  TLineBlock block = BlockOf(c.In);
  list.SwapLines(c.Index, c.Count, block);
  EXPECT_EQ(LinesOf(list), c.Expected);
  EXPECT_EQ(LinesOf(block), Strings(start.begin() + c.Index, start.begin() + c.Index + c.Count));
  list.SwapLines(c.Index, int(c.In.size()), block);
  EXPECT_EQ(LinesOf(list), start);
  EXPECT_EQ(LinesOf(block), c.In);
  EXPECT_EQ(events, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Buffer, LineSwapTable,
    ::testing::Values(
        TSwapCase{"SameCount", 1, 2, {"BB", "X"}, {"a", "BB", "X", "ccc", "d"}},
        TSwapCase{"MoreLines", 1, 1, {"1", "2", "3"}, {"a", "1", "2", "3", "", "ccc", "d"}},
        TSwapCase{"FewerLines", 0, 4, {"z"}, {"z", "d"}},
        TSwapCase{"NoLinesIn", 2, 3, {}, {"a", "bb"}},
        TSwapCase{"InsertOnly", 5, 0, {"e", "f"}, {"a", "bb", "", "ccc", "d", "e", "f"}},
        TSwapCase{"WholeText", 0, 5, {"only"}, {"only"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(LineSwap, ATextSplitsAtEveryKindOfBreak) {
  const std::pair<std::string, Strings> cases[] = {
      {"", {""}},
      {"a", {"a"}},
      {"a\r\n", {"a", ""}},
      {"a\rb\nc\r\n\rd", {"a", "b", "c", "", "d"}},
      {"\n\n", {"", "", ""}},
      {"\r\r\n\n", {"", "", "", ""}},
      // A CR at the very end, with no LF anywhere after it.
      {"a\r", {"a", ""}},
      {"\r", {"", ""}},
      {"a\r\nb\r", {"a", "b", ""}},
      {"a.\r\r", {"a.", "", ""}},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(LinesOf(TLineBlock::FromText(text)), lines) << text;
}

TEST(LineSwap, LinesFromAFileAndEditedLinesSurviveTheirBufferInTheBlock) {
  test::TTempDir dir;
  TLineBlock block;
  {
    TCodeStringList list;
    list.LoadFromFile(dir.Write("f.txt", "one\ntwo\nthree\n"));
    list.Put(1, "TWO");  // a line with its own text beside lines in the file's chunk
    block.Append("new");
    list.SwapLines(0, 3, block);
    EXPECT_EQ(LinesOf(list), Strings{"new"});
    EXPECT_TRUE(list.HasFinalLineBreak());
  }
  // The buffer is gone; the lines taken out still read (ASan sees any slip).
  EXPECT_EQ(LinesOf(block), (Strings{"one", "TWO", "three"}));
  EXPECT_EQ(block.Text(), "one\r\nTWO\r\nthree");
}

struct TLineSwapEditorTest : TEditingFixture {
  test::TTempDir Dir;

  std::string Saved() {
    const std::string path = Dir.File("saved.txt");
    Editor.Lines().SaveToFile(path);
    return test::TTempDir::Read(path);
  }
};

// Each line keeps the break it was read with through the swap, its undo and
// its redo, so a file with mixed breaks comes back byte for byte.
TEST_F(TLineSwapEditorTest, UndoAndRedoGiveBackEveryByteOfAMixedBreakFile) {
  const std::string original = "a\r\nb\nc\rd\r\ne";
  Editor.Lines().LoadFromFile(Dir.Write("mixed.txt", original));
  TLineBlock block;
  block.Append("B", Editor.Lines().LineBreakOf(1));
  block.Append("X");
  Editor.ReplaceLines(2, 1, std::move(block));
  ASSERT_EQ(TextOf(Editor), "a\nB\nX\nc\nd\ne");
  const std::string changed = Saved();
  EXPECT_EQ(changed, "a\r\nB\nX\r\nc\rd\r\ne");
  EXPECT_TRUE(Editor.Modified());
  Editor.Undo();
  EXPECT_EQ(Saved(), original);
  EXPECT_FALSE(Editor.Modified());
  Editor.Redo();
  EXPECT_EQ(Saved(), changed);
  Editor.Undo();
  EXPECT_EQ(Saved(), original);
}

// A swap of the whole text or of a range, then its undo and its redo: after
// each the editor paints and measures its longest line from the lines it
// holds now, for lines read from a file as well as lines it made itself.
TEST_F(TLineSwapEditorTest, EverySwapAndItsUndoAndRedoPaintAndMeasureTheLinesHeldNow) {
  struct TStep {
    int FirstY, Count;  // Count -1: the whole text
    Strings Lines;
  };
  const std::string file = "Dieser Absatz endet mit einem Ausruf!\n\nkurz\nauch kurz\n\n" +
                           std::string(200, 'w') + "\n\nEnde.\n";
  const Strings longer{"eins", std::string(150, 'l'), "", "zwei"};
  const std::vector<std::pair<const char*, std::vector<TStep>>> cases = {
      {"WholeTextMoreLines", {{1, -1, {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"}}}},
      {"WholeTextOneLongLine", {{1, -1, {std::string(300, 'm')}}}},
      {"WholeTextTwice", {{1, -1, longer}, {1, -1, {"x", "y"}}}},
      {"RangeShorter", {{2, 4, {"z"}}}},
      {"RangeLongerAtTheEnd", {{7, 2, longer}}},
      {"RangeThenWholeText", {{3, 2, longer}, {1, -1, {"q"}}}},
  };
  for (const bool fromFile : {true, false}) {
    for (const auto& [name, steps] : cases) {
      SCOPED_TRACE(std::string(name) + (fromFile ? " aus Datei" : " getippt"));
      if (fromFile) {
        Editor.Lines().LoadFromFile(Dir.Write("text.txt", file));
        Editor.ResetUndo();
      } else {
        Given(file.substr(0, file.size() - 1), {1, 1});
      }
      auto paintAndMeasure = [&](const char* when) {
        SCOPED_TRACE(when);
        TRecordingCanvas canvas;
        TCodeEditorPainter::Paint(Editor, canvas, Host.ClientRect());
        int widest = 0;
        for (int i = 0; i < Editor.Lines().Count(); ++i)
          widest = std::max(widest, int(Editor.Lines().LineView(i).size()));
        EXPECT_EQ(Editor.Lines().LongestLineWidth(), widest);
      };
      paintAndMeasure("vorher");
      const Strings before = LinesOf(Editor.Lines());
      for (const TStep& step : steps) {
        if (step.Count < 0) {
          std::string text;
          for (std::size_t i = 0; i < step.Lines.size(); ++i) text += (i ? "\r\n" : "") + step.Lines[i];
          Editor.ReplaceAllText(text);
        } else {
          Editor.ReplaceLines(step.FirstY, step.Count, BlockOf(step.Lines));
        }
        paintAndMeasure("Schritt");
      }
      const Strings after = LinesOf(Editor.Lines());
      for (std::size_t i = 0; i < steps.size(); ++i) {
        Editor.Undo();
        paintAndMeasure("Rückgängig");
      }
      EXPECT_EQ(LinesOf(Editor.Lines()), before);
      for (std::size_t i = 0; i < steps.size(); ++i) {
        Editor.Redo();
        paintAndMeasure("Wiederholen");
      }
      EXPECT_EQ(LinesOf(Editor.Lines()), after);
    }
  }
}

TEST_F(TLineSwapEditorTest, ReplaceAllTextIsOneStepThatRestoresTheSelection) {
  Given("one\ntwo\nthree", {2, 2}, {1, 1});
  Editor.ReplaceAllText("x\r\ny");
  EXPECT_EQ(TextOf(Editor), "x\ny");
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{1, 1}));
  Editor.Undo();
  EXPECT_EQ(TextOf(Editor), "one\ntwo\nthree");
  EXPECT_EQ(Editor.SelAnchor(), (TCodePoint{1, 1}));
  EXPECT_EQ(Editor.SelActive(), (TCodePoint{2, 2}));
  EXPECT_FALSE(Editor.UndoAvailable());
}

TEST_F(TLineSwapEditorTest, BookmarksBelowARangeMoveWithItsLineCount) {
  Given("a\nb\nc\nd\ne\nf", {1, 1});
  Editor.SetBookmark(1, 1, 6);  // "f", below the range
  Editor.SetBookmark(2, 1, 4);  // "d", inside it
  TLineBlock block = BlockOf({"x"});
  Editor.ReplaceLines(2, 3, std::move(block));  // b..d become x
  ASSERT_EQ(TextOf(Editor), "a\nx\ne\nf");
  int column = 0, line = 0;
  ASSERT_TRUE(Editor.GetBookmark(1, column, line));
  EXPECT_EQ(line, 4);
  ASSERT_TRUE(Editor.GetBookmark(2, column, line));
  EXPECT_EQ(line, 2);
  Editor.Undo();
  ASSERT_TRUE(Editor.GetBookmark(1, column, line));
  EXPECT_EQ(line, 6);
}

TEST_F(TLineSwapEditorTest, HighlighterStatesAfterASwapMatchAFreshScan) {
  TCppHighlighter cpp;
  std::string text;
  for (int i = 0; i < 5000; ++i) text += i % 7 == 3 ? "/* open\n" : i % 7 == 5 ? "close */\n" : "int a;\n";
  Given(text + "end", {1, 1});
  Editor.SetHighlighter(&cpp);
  Editor.LineRangeState(Editor.Lines().Count() - 1);
  TCodeMemo fresh;
  // A comment opened at the top or in the middle changes the state of every
  // line below; lines taken out, put in, or both.
  struct TSwap {
    int FirstY, Count;
    Strings Lines;
  };
  for (const TSwap& swap : {TSwap{1, 2, {"/*", "x", "y"}}, TSwap{10, 2, {"int b; /*", "x"}},
                            TSwap{20, 0, {"/* open"}}, TSwap{30, 3, {}}, TSwap{40, 1, {"close */"}}}) {
    SCOPED_TRACE(swap.FirstY);
    Editor.ReplaceLines(swap.FirstY, swap.Count, BlockOf(swap.Lines));
    while (Editor.ScanRangesStep(4096)) {
    }
    fresh.Lines().Assign(Editor.Lines());
    fresh.SetHighlighter(&cpp);
    for (int i = 0; i < Editor.Lines().Count(); ++i)
      ASSERT_EQ(Editor.LineRangeState(i), fresh.LineRangeState(i)) << "line " << i + 1;
    fresh.SetHighlighter(nullptr);
  }
  Editor.SetHighlighter(nullptr);
}

}  // namespace
}  // namespace velmora
