// The highlighter states of lines are worked out as they are needed: what is
// shown at once, the rest step by step. Whatever the order of edits, looks
// and background steps, every line ends with the state a fresh scan gives.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "EditingFixture.h"
#include "highlight/CodeHighlighterCpp.h"

namespace velmora {
namespace {

// Lines that open and close comments, strings and macros, so the states differ.
const char* const kLines[] = {
    "int a;", "/* open", "close */", "x = \"s\";", "// note", "", "a /* b */ c",
    "\"unclosed", "#define X \\", "  y = 'c';", "*/ z;", "/**/",
};

std::string RandomLine(std::mt19937& rng) {
  return kLines[rng() % (sizeof kLines / sizeof *kLines)];
}

std::string Lines(int count, const std::string& line) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i) text += '\n';
    text += line;
  }
  return text;
}

struct TEditorRangesTest : TEditingFixture {
  TCppHighlighter Cpp;
  void TearDown() override {
    Editor.SetHighlighter(nullptr);
    TEditingFixture::TearDown();
  }
  void FinishInBackground() {
    int steps = 0;
    while (Editor.ScanRangesStep(4096)) ASSERT_LT(++steps, 100000);
  }
  void ExpectStatesOfAFreshScan() {
    TCodeMemo fresh;
    fresh.Lines().Assign(Editor.Lines());
    fresh.SetHighlighter(&Cpp);
    for (int i = 0; i < Editor.Lines().Count(); ++i)
      ASSERT_EQ(Editor.LineRangeState(i), fresh.LineRangeState(i)) << "line " << i + 1;
    fresh.SetHighlighter(nullptr);
  }
};

TEST_F(TEditorRangesTest, AssigningAHighlighterLeavesTheRestToTheBackground) {
  SetTextOf(Editor, Lines(100000, "/* a */ int b;"));
  Editor.SetHighlighter(&Cpp);
  EXPECT_TRUE(Editor.RangesPending());
  // A look at any line works it out on the spot.
  const TCodeRangeState normal = Editor.LineRangeState(0);
  EXPECT_EQ(Editor.LineRangeState(50000), normal);
  EXPECT_TRUE(Editor.RangesPending());
  FinishInBackground();
  EXPECT_FALSE(Editor.RangesPending());
  ExpectStatesOfAFreshScan();
}

TEST_F(TEditorRangesTest, AnOpenedCommentRescansTheScreenNowAndTheRestLater) {
  Given(Lines(100000, "int a;"), {1, 1});
  Editor.SetHighlighter(&Cpp);
  FinishInBackground();
  const TCodeRangeState normal = Editor.LineRangeState(99999);
  Type("/*");
  EXPECT_TRUE(Editor.RangesPending());
  EXPECT_NE(Editor.LineRangeState(1), normal);
  EXPECT_NE(Editor.LineRangeState(20), normal);
  FinishInBackground();
  EXPECT_NE(Editor.LineRangeState(99999), normal);
  ExpectStatesOfAFreshScan();
  // Closing it again: the rescan meets the old states further down.
  Run(ecDeleteLastChar);
  Run(ecDeleteLastChar);
  FinishInBackground();
  EXPECT_EQ(Editor.LineRangeState(99999), normal);
  ExpectStatesOfAFreshScan();
}

class TRandomRangesTest : public TEditorRangesTest, public testing::WithParamInterface<unsigned> {};

TEST_P(TRandomRangesTest, StatesEqualAFreshScanAfterAnyMixOfEditsLooksAndSteps) {
  std::mt19937 rng(GetParam());
  std::string text;
  for (int i = 0; i < 3000; ++i) {
    if (i) text += '\n';
    text += RandomLine(rng);
  }
  SetTextOf(Editor, text);
  Editor.SetHighlighter(&Cpp);
  TCodeStringList& lines = Editor.Lines();
  for (int step = 0; step < 600; ++step) {
    const int count = lines.Count();
    const int at = int(rng() % unsigned(count));
    switch (rng() % 8) {
      case 0: Editor.LineRangeState(at); break;  // painting there
      case 1: lines.Put(at, RandomLine(rng)); break;
      case 2: lines.Insert(at, RandomLine(rng)); break;
      case 3: if (count > 1) lines.Delete(at); break;
      case 4: lines.InsertEmptyLines(at, 1 + int(rng() % 3)); break;
      case 5: Editor.ScanRangesStep(1 + int(rng() % 700)); break;
      case 6: {
        // Typing where the user scrolled to.
        Editor.SetTopRow(std::max(1, at - 5));
        Editor.PlaceCaretAndSelection({1, at + 1}, {1, at + 1}, {1, at + 1});
        static const char* const kTyped[] = {"/*", "*/", "\"", "//"};
        Type(kTyped[rng() % 4]);
        break;
      }
      default: {
        Editor.PlaceCaretAndSelection({1, at + 1}, {1, at + 1}, {1, at + 1});
        Run(rng() % 2 ? ecLineBreak : ecDeleteLastChar);
        break;
      }
    }
  }
  ExpectStatesOfAFreshScan();
}

INSTANTIATE_TEST_SUITE_P(Seeds, TRandomRangesTest, testing::Range(1u, 9u));

}  // namespace
}  // namespace velmora
