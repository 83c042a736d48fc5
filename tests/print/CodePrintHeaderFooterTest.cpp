// Header and footer: macros, Roman page numbers, line layout and frames.
#include <gtest/gtest.h>

#include <string>

#include "platform/RecordingCanvas.h"
#include "print/CodePrintHeaderFooter.h"

namespace velmora {
namespace {

using TOp = TRecordingCanvas::TOp;

// IntToRoman gives an empty string for any value below 1. The cases cover each subtractive pair,
// with CM inside 1994, up to 3999, the largest value checked.
TEST(CodePrintHeaderFooterTest, RomanNumerals) {
  const std::pair<int, const char*> cases[] = {
      {-3, ""}, {0, ""}, {1, "I"}, {4, "IV"}, {9, "IX"}, {14, "XIV"}, {40, "XL"},
      {90, "XC"}, {400, "CD"}, {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}};
  for (const auto& [value, roman] : cases) EXPECT_EQ(IntToRoman(value), roman) << value;
}

// The fixed clock texts make $DATE$ and $TIME$ expand to known strings. UpdateFixed supplies the
// 300-dpi paper without a printer. ComputePagePixels then fills the pixel margins for page 1 with
// no line numbers, so every test here shares the same default positions.
struct HeaderFooterTest : ::testing::Test {
  HeaderFooterTest() {
    header.DateText = [] { return std::string("16.12.2026"); };
    header.TimeText = [] { return std::string("21:30:05"); };
    info.UpdateFixed();
    margins.ComputePagePixels(canvas, 1, 1, false, false, info);
  }
  // Seven pages is what $PAGECOUNT$ expands to, and the path is what $TITLE$ expands to. Prepare
  // measures on the canvas, so the reset drops those calls and leaves only what the next draw
  // records.
  void Prepare(int pageCount = 7) {
    header.PrepareHeaderFooter(canvas, pageCount, margins, "/tmp/brief.txt");
    canvas.Reset();
  }
  TRecordingCanvas canvas{25, 50};
  TCodePrinterInfo info;
  TCodePrintMargins margins;
  THeader header;
};

TEST_F(HeaderFooterTest, MacroExpansion) {
  Prepare();
  struct TCase {
    std::string Text;
    int Page;
    bool Roman;
    std::string Expected;
  };
  // Blank text expands to nothing, names match in any case, and page 0 in Roman gives nothing. A
  // lone or unknown "$" stays as written. In "$FOO$PAGENUM$" the "$" that ends the unknown name
  // still opens the next macro, which gives "$FOO5". $DATETIME$ and $TIMEDATE$ join date and time
  // with a space, in opposite orders.
  const TCase cases[] = {
      {"", 1, false, ""},
      {"   ", 1, false, ""},
      {"Seite $PAGENUM$ von $PAGECOUNT$", 3, false, "Seite 3 von 7"},
      {"$PageNum$", 3, false, "3"},
      {"$PAGENUM$", 14, true, "XIV"},
      {"[$PAGENUM$]", 0, true, "[]"},
      {"100 $ Rabatt", 1, false, "100 $ Rabatt"},
      {"$FOO$PAGENUM$", 5, false, "$FOO5"},
      {"$FOO$ und $TITLE$", 1, false, "$FOO$ und /tmp/brief.txt"},
      {"$DATE$, $TIME$", 1, false, "16.12.2026, 21:30:05"},
      {"$DATETIME$|$TIMEDATE$", 1, false, "16.12.2026 21:30:05|21:30:05 16.12.2026"},
      {"$", 1, false, "$"},
  };
  for (const TCase& c : cases) {
    // RomanNumbers persists on the fixture's header between cases, so each case sets it.
    header.RomanNumbers = c.Roman;
    EXPECT_EQ(header.ExpandMacros(c.Text, c.Page), c.Expected) << c.Text;
  }
}

TEST_F(HeaderFooterTest, LinesCloseUpAndAlignAsTold) {
  header.AddItem("oben", nullptr, TAlignment::taLeftJustify, 1);
  header.AddItem("rechts", nullptr, TAlignment::taRightJustify, 3);
  header.AddItem("mitte", nullptr, TAlignment::taCenter, 1);
  header.FrameTypes = 0;
  Prepare();
  // Two lines of 50 pixels and the internal margins: an empty line 2 takes no room.
  EXPECT_EQ(header.FrameHeight(), 2 * 50 + 2 * 6);
  EXPECT_EQ(header.Items(2).LineNumber, 2);

  header.DrawHeaderFooter(canvas, 1);
  const auto texts = canvas.EntriesOf(TOp::TextOut);
  ASSERT_EQ(texts.size(), 3u);
  const int top = margins.PHeader - header.FrameHeight() + 6;
  EXPECT_EQ(texts[0].Text, "oben");
  EXPECT_EQ(texts[0].Rect.Left, margins.PLeftHFTextIndent);
  EXPECT_EQ(texts[0].Rect.Top, top);
  EXPECT_EQ(texts[0].CellAdvance, 0);  // the font's own advances
  EXPECT_EQ(texts[1].Text, "mitte");
  // "mitte" is 5 cells, 125 pixels, and is centred between the two text indents using integer
  // halves. "rechts" is 150 pixels and ends at the right indent.
  EXPECT_EQ(texts[1].Rect.Left,
            (margins.PLeftHFTextIndent + margins.PRightHFTextIndent) / 2 - 125 / 2);
  EXPECT_EQ(texts[2].Text, "rechts");
  EXPECT_EQ(texts[2].Rect.Left, margins.PRightHFTextIndent - 150);
  EXPECT_EQ(texts[2].Rect.Top, top + 50);
}

// With MirrorPosition, a left-justified item on even page 2 ends at the right indent, since
// "links" is 125 wide. Odd page 3 keeps it at the left indent.
TEST_F(HeaderFooterTest, MirrorPositionSwapsSidesOnEvenPages) {
  header.AddItem("links", nullptr, TAlignment::taLeftJustify, 1);
  header.MirrorPosition = true;
  Prepare();
  header.DrawHeaderFooter(canvas, 2);
  EXPECT_EQ(canvas.EntriesOf(TOp::TextOut).at(0).Rect.Left, margins.PRightHFTextIndent - 125);
  canvas.Reset();
  header.DrawHeaderFooter(canvas, 3);
  EXPECT_EQ(canvas.EntriesOf(TOp::TextOut).at(0).Rect.Left, margins.PLeftHFTextIndent);
}

TEST_F(HeaderFooterTest, Frames) {
  header.AddItem("x", nullptr, TAlignment::taLeftJustify, 1);
  header.LineColor = clRed;
  header.ShadedColor = clYellow;
  header.FrameTypes = ftLine | ftBox | ftShaded;
  Prepare();
  header.DrawHeaderFooter(canvas, 1);
  // The shaded fill and the box share one rectangle, from PLeft to PRight and from the frame top
  // down to PHeader. ftLine adds a single rule along PHeader. Each is drawn exactly once.
  const TRect box{margins.PLeft, margins.PHeader - header.FrameHeight(), margins.PRight,
                  margins.PHeader};
  const auto fills = canvas.EntriesOf(TOp::FillRect);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].Rect, box);
  EXPECT_EQ(fills[0].Color, clYellow);
  const auto frames = canvas.EntriesOf(TOp::Frame);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].Rect, box);
  EXPECT_EQ(frames[0].Color, clRed);
  const auto lines = canvas.EntriesOf(TOp::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].Rect, (TRect{margins.PLeft, margins.PHeader, margins.PRight, margins.PHeader}));

  // Without items nothing is drawn, not even the frame.
  THeader empty;
  // Even an empty header is prepared before drawing, with an empty title.
  empty.PrepareHeaderFooter(canvas, 1, margins, "");
  canvas.Reset();
  empty.DrawHeaderFooter(canvas, 1);
  EXPECT_TRUE(canvas.Entries().empty());
}

// A footer grows downward: its text starts one internal margin below PFooter, and its rule lies on
// PFooter itself.
TEST_F(HeaderFooterTest, FooterStartsBelowItsEdge) {
  TFooter footer;
  footer.AddItem("Seite $PAGENUM$", nullptr, TAlignment::taLeftJustify, 1);
  footer.PrepareHeaderFooter(canvas, 2, margins, "");
  canvas.Reset();
  footer.DrawHeaderFooter(canvas, 2);
  const auto texts = canvas.EntriesOf(TOp::TextOut);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Text, "Seite 2");
  EXPECT_EQ(texts[0].Rect.Top, margins.PFooter + 6);
  EXPECT_EQ(canvas.EntriesOf(TOp::Line).at(0).Rect.Top, margins.PFooter);
}

}  // namespace
}  // namespace velmora
