// Painting through the recording canvas: gutter numbers and glyphs, token
// runs, selection and special-line colours, the right edge, visible slices of
// long lines, and the font measuring rules.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "editor/CodeEditor.h"
#include "editor/CodeEditorPainter.h"
#include "editor/FakeEditorHost.h"
#include "highlight/CodeHighlighterCpp.h"
#include "highlight/CodeHighlighterGeneral.h"
#include "platform/StringList.h"
#include "platform/RecordingCanvas.h"

namespace velmora {
namespace {

using TOp = TRecordingCanvas::TOp;
using TEntry = TRecordingCanvas::TEntry;

// The fake host supplies the client area and the font metrics, and the recording canvas keeps
// every drawing call. Each test paints and then reads back what was drawn. With the default
// metrics the tests take cells as 8 pixels wide and 16 high, so line n has its top at 16 × (n −
// 1).
struct TPaintTest : testing::Test {
  TCppHighlighter Cpp;  // outlives the editor
  TFakeEditorHost Host;
  TCodeMemo Editor;
  TRecordingCanvas Canvas;

  // The editor gets the fake host before each test body runs.
  void SetUp() override { Editor.SetHost(&Host); }

  // Without a clip, the whole client area is painted.
  void Paint() { Paint(Host.Client); }
  void Paint(const TRect& clip) {
    // The canvas is cleared first, so the entries read back come only from this paint.
    Canvas.Reset();
    TCodeEditorPainter::Paint(Editor, Canvas, clip);
  }
  // Text drawn right of the gutter, in drawing order.
  std::vector<TEntry> TextRuns() const {
    // Keeps TextOut entries whose left edge is at or right of the gutter width, which drops the
    // gutter's line numbers.
    std::vector<TEntry> runs;
    for (const TEntry& e : Canvas.EntriesOf(TOp::TextOut))
      if (e.Rect.Left >= Editor.GutterWidth()) runs.push_back(e);
    return runs;
  }
  // Returns the entries of one kind of call drawn in one colour, in drawing order.
  std::vector<TEntry> Ops(TOp op, TColor color) const {
    std::vector<TEntry> found;
    for (const TEntry& e : Canvas.EntriesOf(op))
      if (e.Color == color) found.push_back(e);
    return found;
  }
  // Text starts two pixels right of the gutter, and the tests compute every text x from this.
  int TextLeft() const { return Editor.GutterWidth() + 2; }
};

// --- gutter ---

TEST_F(TPaintTest, GutterShowsRightAlignedNumbersAndTheSeparator) {
  // Three numbered lines are expected, so the final line break starts no fourth line.
  Editor.Lines().SetText("a\nb\nc\n");
  Editor.Gutter().SetShowLineNumbers(true);
  const int gw = Editor.GutterWidth();
  // The gutter here is 52 pixels: 16 + 2 + 2 plus four digit cells of 8.
  ASSERT_EQ(gw, 16 + 2 + 4 * 8 + 2);
  Paint();

  std::vector<TEntry> numbers;
  for (const TEntry& e : Canvas.EntriesOf(TOp::TextOut))
    if (e.Rect.Left < gw) numbers.push_back(e);
  ASSERT_EQ(numbers.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // Numbers are padded to four characters and right-aligned. Each starts at 52 − 4 − 32 = 16 and
    // sits on its line's top: 0, 16 and 32.
    EXPECT_EQ(numbers[i].Text, "   " + std::to_string(i + 1));
    EXPECT_EQ(numbers[i].Rect.Left, gw - 2 - 2 - 4 * 8) << "ends RightOffset + 2 left of the edge";
    EXPECT_EQ(numbers[i].Rect.Top, i * 16);
    EXPECT_EQ(numbers[i].Font, Editor.Gutter().Font());
    EXPECT_EQ(numbers[i].Color, Editor.Gutter().FontColor());
  }
  // The separator is two one-pixel lines, light at gw − 2 and dark at gw − 1.
  std::vector<TEntry> light = Ops(TOp::Line, clWindow);
  std::vector<TEntry> dark = Ops(TOp::Line, clBtnFace);
  ASSERT_EQ(light.size(), 1u);
  ASSERT_EQ(dark.size(), 1u);
  EXPECT_EQ(light[0].Rect.Left, gw - 2);
  EXPECT_EQ(dark[0].Rect.Left, gw - 1);
  // Below the last line, from y 48, the gutter is filled in button face up to the separator.
  bool filledBelow = false;
  for (const TEntry& e : Ops(TOp::FillRect, clBtnFace))
    filledBelow |= e.Rect == TRect{0, 48, gw - 2, Host.Client.Bottom};
  EXPECT_TRUE(filledBelow);
}

// With UseFontStyle off, the numbers take the editor's font without its style, in the editor's
// font colour. An empty buffer still shows number 1.
TEST_F(TPaintTest, GutterNumbersWithTheEditorFontAndAnEmptyBuffer) {
  Editor.Gutter().SetShowLineNumbers(true);
  Editor.Gutter().SetUseFontStyle(false);
  Editor.SetFont({"Courier New", 10, fsBold});
  Editor.SetFontColor(clMaroon);
  Paint();
  std::vector<TEntry> numbers;
  for (const TEntry& e : Canvas.EntriesOf(TOp::TextOut))
    if (e.Rect.Left < Editor.GutterWidth()) numbers.push_back(e);
  ASSERT_EQ(numbers.size(), 1u) << "an empty buffer still numbers line 1";
  EXPECT_EQ(numbers[0].Text, "   1");
  EXPECT_EQ(numbers[0].Font, (TCanvasFont{"Courier New", 10, 0}));
  EXPECT_EQ(numbers[0].Color, clMaroon);
}

TEST_F(TPaintTest, BookmarkDrawsTheBuiltinDigitTile) {
  Editor.Lines().SetText("a\nb\nc\n");
  Editor.SetBookmark(3, 1, 2);
  Paint();
  std::vector<TEntry> bitmaps = Canvas.EntriesOf(TOp::Bitmap);
  ASSERT_EQ(bitmaps.size(), 1u);
  const int tileTop = 16 + (16 - 14) / 2;
  EXPECT_EQ(bitmaps[0].Rect, (TRect{2 + 3, tileTop + 3, 2 + 3 + 5, tileTop + 3 + 7}));
  bool tile = false;
  for (const TEntry& e : Ops(TOp::FillRect, clSilver))
    tile |= e.Rect == TRect{2, tileTop, 2 + 11, tileTop + 14};
  EXPECT_TRUE(tile);

  // Glyph index 10 or more has no built-in tile; hidden marks draw nothing.
  Editor.Bookmark(3)->SetGlyphIndex(10);
  // This mark is never given SetShown(true), unlike the marks in the image-list test.
  auto hidden = std::make_unique<TCodeMark>(&Editor);
  hidden->SetMarkLine(1);
  hidden->SetUsesBuiltinGlyphs(true);
  Editor.Marks().Add(std::move(hidden));
  Paint();
  EXPECT_TRUE(Canvas.EntriesOf(TOp::Bitmap).empty());
}

TEST_F(TPaintTest, BuiltinTileIsCroppedToALowLine) {
  Host.Cell = {8, 10, 8, true};
  Editor.RecalcFontMetrics();
  Editor.Lines().SetText("a\nb\nc\n");
  Editor.SetBookmark(7, 1, 2);
  Paint({0, 0, Editor.GutterWidth(), Host.Client.Bottom});
  for (const TEntry& e : Ops(TOp::FillRect, clSilver)) {
    EXPECT_GE(e.Rect.Top, 10);
    EXPECT_LE(e.Rect.Bottom, 20);
  }
  EXPECT_EQ(Canvas.EntriesOf(TOp::Bitmap).size(), 1u);
}

TEST_F(TPaintTest, ImageMarksHonourDrawBookmarksFirst) {
  struct TDrawn {
    int Index, X, Y;
  };
  std::vector<TDrawn> drawn;
  TCodeImageList images;
  images.Count = 10;
  // Records each image drawn instead of drawing it.
  images.Draw = [&](TCanvas&, int index, int x, int y) { drawn.push_back({index, x, y}); };
  Editor.Lines().SetText("a\nb\nc\n");
  Editor.BookMarkOptions().SetBookmarkImages(&images);
  auto plain = std::make_unique<TCodeMark>(&Editor);
  plain->SetMarkLine(2);
  plain->SetGlyphIndex(5);
  plain->SetShown(true);
  Editor.Marks().Add(std::move(plain));
  auto outside = std::make_unique<TCodeMark>(&Editor);
  outside->SetMarkLine(3);
  outside->SetGlyphIndex(10);  // not in the image list
  outside->SetShown(true);
  Editor.Marks().Add(std::move(outside));
  Editor.SetBookmark(1, 1, 2);

  for (bool bookmarksFirst : {true, false}) {
    SCOPED_TRACE(bookmarksFirst);
    Editor.BookMarkOptions().SetDrawBookmarksFirst(bookmarksFirst);
    drawn.clear();
    Paint();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].Index, bookmarksFirst ? 1 : 5);
    EXPECT_EQ(drawn[0].X, 2);
    EXPECT_EQ(drawn[1].Index, bookmarksFirst ? 5 : 1);
    EXPECT_EQ(drawn[1].X, 2 + 12);
    EXPECT_EQ(drawn[1].Y, 16);
  }
  // images is local, so the editor's pointer to it is cleared before it goes out of scope.
  Editor.BookMarkOptions().SetBookmarkImages(nullptr);
}

// --- text ---

struct TRunExpect {
  std::string Text;
  TFontStyles Style;
  TColor Color;
};

// Adjacent tokens merge into one TextOut when style, colour and background agree: the identifier,
// the blanks and "=" share the default colour and become "x = ". Each run starts where the one
// before it ends, its character count times CharWidth further right, and every run's CellAdvance
// equals CharWidth.
TEST_F(TPaintTest, HighlighterTokensJoinIntoRunsOfOneStyleAndColour) {
  Cpp.KeyAttri()->SetForeground(clBlue);
  Cpp.NumberAttri()->SetForeground(clRed);
  Cpp.CommentAttri()->SetForeground(clGreen);
  Editor.SetHighlighter(&Cpp);
  Editor.Lines().SetText("int x = 1; // c\n");
  Paint();
  const std::vector<TRunExpect> expected = {
      {"int ", fsBold, clBlue},  // the space joins: same background, all spaces
      {"x = ", 0, clWindowText},
      {"1", 0, clRed},
      {"; ", 0, clWindowText},
      {"// c", fsItalic, clGreen},
  };
  std::vector<TEntry> runs = TextRuns();
  ASSERT_EQ(runs.size(), expected.size());
  int x = TextLeft();
  for (std::size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(expected[i].Text);
    EXPECT_EQ(runs[i].Text, expected[i].Text);
    EXPECT_EQ(runs[i].Font.Style, expected[i].Style);
    EXPECT_EQ(runs[i].Color, expected[i].Color);
    EXPECT_EQ(runs[i].Background, clWindow);
    EXPECT_EQ(runs[i].CellAdvance, Editor.CharWidth());
    EXPECT_EQ(runs[i].Rect.Left, x);
    x += int(runs[i].Text.size()) * Editor.CharWidth();
  }
}

// An underlined keyword reaches the canvas as its own run in the underlined
// font; the blank after it does not join it (its line would run on).
TEST_F(TPaintTest, UnderlinedTokensKeepTheirStyleAndTheirBlanksApart) {
  // A local highlighter whose only keyword is "doof", set to underline.
  TGeneralHighlighter general;
  TStringList keywords;
  keywords.Add("doof");
  general.SetKeyWords(keywords);
  general.KeyAttri()->SetStyle(fsUnderline);
  Editor.SetHighlighter(&general);
  Editor.Lines().SetText("doof doof x\n");
  Paint();
  const std::vector<std::pair<std::string, TFontStyles>> expected = {
      {"doof", fsUnderline}, {" ", 0}, {"doof", fsUnderline}, {" x", 0}};
  const std::vector<TEntry> runs = TextRuns();
  ASSERT_EQ(runs.size(), expected.size());
  for (std::size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].Text, expected[i].first);
    EXPECT_EQ(runs[i].Font.Style, expected[i].second);
  }
  // general is local to the test, so the editor lets go of it before it is destroyed.
  Editor.SetHighlighter(nullptr);
}

// The space attribute's background replaces the editor colour everywhere: under every run, in the
// two-pixel strip between gutter and text, and in the area below the last line.
TEST_F(TPaintTest, WhitespaceBackgroundReplacesTheEditorColour) {
  Cpp.SpaceAttri()->SetBackground(clYellow);
  Editor.SetHighlighter(&Cpp);
  Editor.Lines().SetText("a b\n");
  Paint();
  for (const TEntry& e : TextRuns()) EXPECT_EQ(e.Background, clYellow) << e.Text;
  bool strip = false, below = false;
  for (const TEntry& e : Ops(TOp::FillRect, clYellow)) {
    strip |= e.Rect == TRect{Editor.GutterWidth(), 0, TextLeft(), Host.Client.Bottom};
    below |= e.Rect == TRect{TextLeft(), 16, Host.Client.Right, Host.Client.Bottom};
  }
  EXPECT_TRUE(strip);
  EXPECT_TRUE(below);
}

struct TSpecialCase {
  const char* Name;
  bool Highlighter;
  bool Special;
  // Expected (text, foreground, background) of line 2's runs.
  std::vector<std::tuple<std::string, TColor, TColor>> Runs;
};

TEST_F(TPaintTest, SpecialLineColoursAndTheirSwappedSelection) {
  const TSpecialCase cases[] = {
      {"special, plain", false, true,
       {{"g", clWhite, clNavy}, {"hij", clNavy, clWhite}, {"kl", clWhite, clNavy}}},
      {"special, highlighted", true, true,
       {{"g", clWhite, clNavy}, {"hij", clNavy, clWhite}, {"kl", clWhite, clNavy}}},
      // Colours of a line not reported special show only without a highlighter.
      {"not special, plain", false, false,
       {{"g", clWhite, clNavy}, {"hij", clHighlightText, clHighlight}, {"kl", clWhite, clNavy}}},
      {"not special, highlighted", true, false,
       {{"g", clWindowText, clWindow},
        {"hij", clHighlightText, clHighlight},
        {"kl", clWindowText, clWindow}}},
  };
  Editor.Lines().SetText("abcdef\nghijkl\nmnopqr\n");
  for (const TSpecialCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Editor.SetHighlighter(c.Highlighter ? &Cpp : nullptr);
    Editor.OnSpecialLineColors = [&](TCustomCodeEditor&, int line, bool& special, TColor& fg,
                                     TColor& bg) {
      if (line != 2) return;
      special = c.Special;
      fg = clWhite;
      bg = clNavy;
    };
    Editor.SetSelAnchor({2, 2});
    Editor.SetSelActive({5, 2});
    Paint();
    std::vector<std::tuple<std::string, TColor, TColor>> line2;
    for (const TEntry& e : TextRuns())
      if (e.Rect.Top == 16) line2.emplace_back(e.Text, e.Color, e.Background);
    EXPECT_EQ(line2, c.Runs);
    const TColor restBg = std::get<2>(c.Runs.back());
    bool rest = false;
    for (const TEntry& e : Ops(TOp::FillRect, restBg))
      rest |= e.Rect == TRect{TextLeft() + 6 * 8, 16, Host.Client.Right, 32};
    EXPECT_TRUE(rest) << "the rest of the line in its background";
  }
}

// With eoSpecialLineDefaultFg, a special line keeps each token's own foreground, blue for the
// keyword and the default colour for the rest. It takes only the background from the callback.
TEST_F(TPaintTest, SpecialLineDefaultFgKeepsTheTokenColours) {
  Cpp.KeyAttri()->SetForeground(clBlue);
  Editor.SetHighlighter(&Cpp);
  Editor.SetOptions(Editor.Options() | eoSpecialLineDefaultFg);
  Editor.Lines().SetText("int a\n");
  Editor.OnSpecialLineColors = [](TCustomCodeEditor&, int, bool& special, TColor& fg, TColor& bg) {
    special = true;
    fg = clWhite;
    bg = clNavy;
  };
  Paint();
  std::vector<TEntry> runs = TextRuns();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].Text, "int ");
  EXPECT_EQ(runs[0].Color, clBlue);
  EXPECT_EQ(runs[0].Background, clNavy);
  EXPECT_EQ(runs[1].Color, clWindowText);
}

struct TSelectionCase {
  const char* Name;
  TCodeSelectionMode Mode;
  std::vector<std::string> Selected;  // selected text of lines 1..3
  std::vector<bool> RestSelected;     // the fill right of the text is selected
};

TEST_F(TPaintTest, SelectionInTheThreeModes) {
  const TSelectionCase cases[] = {
      {"normal", smNormal, {"23456789", "0123456789", "0123"}, {true, true, false}},
      {"column", smColumn, {"23", "23", "23"}, {false, false, false}},
      {"line", smLine, {"0123456789", "0123456789", "0123456789"}, {true, true, true}},
  };
  Editor.Lines().SetText("0123456789\n0123456789\n0123456789\n0123456789\n");
  for (bool highlighted : {false, true}) {
    Editor.SetHighlighter(highlighted ? &Cpp : nullptr);
    for (const TSelectionCase& c : cases) {
      SCOPED_TRACE(std::string(c.Name) + (highlighted ? ", highlighted" : ""));
      Editor.SetSelectionMode(c.Mode);
      Editor.SetSelAnchor({3, 1});
      Editor.SetSelActive({5, 3});
      Paint();
      std::vector<std::string> selected(3);
      std::vector<bool> rest(3, false);
      for (const TEntry& e : TextRuns())
        if (e.Background == clHighlight && e.Rect.Top < 48) selected[e.Rect.Top / 16] += e.Text;
      for (const TEntry& e : Ops(TOp::FillRect, clHighlight))
        if (e.Rect.Right == Host.Client.Right && e.Rect.Top < 48) rest[e.Rect.Top / 16] = true;
      EXPECT_EQ(selected, c.Selected);
      EXPECT_EQ(rest, c.RestSelected);
    }
  }
}

TEST_F(TPaintTest, ColumnSelectionPastTheLineEndFillsOnlyItsColumns) {
  Editor.Lines().SetText("abc\nabcdefghij\n");
  Editor.SetSelectionMode(smColumn);
  Editor.SetSelAnchor({2, 1});
  Editor.SetSelActive({7, 2});
  Paint();
  std::vector<TEntry> fills = Ops(TOp::FillRect, clHighlight);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].Rect, (TRect{TextLeft() + 3 * 8, 0, TextLeft() + 6 * 8, 16}));
}

// With HideSelection on, losing focus draws the selection in normal colours, and regaining focus
// brings the highlight back.
TEST_F(TPaintTest, HiddenSelectionWhileUnfocused) {
  Editor.Lines().SetText("abcdef\n");
  Editor.SetSelAnchor({1, 1});
  Editor.SetSelActive({4, 1});
  Editor.SetHideSelection(true);
  Editor.FocusChanged(false);
  Paint();
  for (const TEntry& e : TextRuns()) EXPECT_NE(e.Background, clHighlight);
  Editor.FocusChanged(true);
  Paint();
  EXPECT_EQ(TextRuns().at(0).Background, clHighlight);
}

// The client is widened to 900 pixels so the edge at column 80 lies inside it, and
// SizeOrFontChanged makes the editor take the new size. The edge is a silver line at TextLeft + 80
// × 8 over the full height. Scrolling to LeftCol 11 moves it left by ten columns, and RightEdge 0
// removes it.
TEST_F(TPaintTest, RightEdgeScrollsWithTheText) {
  Host.Client.Right = 900;
  Editor.SizeOrFontChanged(false);
  Editor.Lines().SetText("x\n");
  Paint();
  std::vector<TEntry> edges = Ops(TOp::Line, clSilver);
  ASSERT_EQ(edges.size(), 1u);
  EXPECT_EQ(edges[0].Rect.Left, TextLeft() + 80 * 8);
  EXPECT_EQ(edges[0].Rect.Top, 0);
  EXPECT_EQ(edges[0].Rect.Bottom, Host.Client.Bottom - 1);

  Editor.SetLeftCol(11);
  Paint();
  edges = Ops(TOp::Line, clSilver);
  ASSERT_EQ(edges.size(), 1u);
  EXPECT_EQ(edges[0].Rect.Left, TextLeft() + 70 * 8);

  Editor.SetRightEdge(0);
  Paint();
  EXPECT_TRUE(Ops(TOp::Line, clSilver).empty());
}

TEST_F(TPaintTest, ClipLimitsThePaintedLines) {
  Editor.Lines().SetText("one\ntwo\nthree\nfour\n");
  Paint({40, 16, 200, 48});
  std::vector<int> tops;
  for (const TEntry& e : TextRuns()) tops.push_back(e.Rect.Top);
  EXPECT_EQ(tops, (std::vector<int>{16, 32}));
  EXPECT_TRUE(Ops(TOp::Line, clWindow).empty()) << "the gutter is outside the clip";
}

// With tab width 4, "a\tb" draws "a" and three blanks before "b", and the tab that starts "\tc"
// draws four blanks.
TEST_F(TPaintTest, TabsAreExpanded) {
  Editor.SetTabWidth(4);
  Editor.Lines().SetText("a\tb\n\tc\n");
  Paint();
  EXPECT_EQ(Canvas.AllText(), "a   b    c");
}

// The NUL byte is drawn along with the text around it, and the highlighter also reads past it.
TEST_F(TPaintTest, TextAfterANulByteIsStillShown) {
  Editor.SetHighlighter(&Cpp);
  Editor.Lines().SetText(std::string("ab\0cd\n", 6));
  Paint();
  EXPECT_EQ(Canvas.AllText(), std::string("ab\0cd", 5));
}

struct TSliceCase {
  const char* Name;
  bool Tab;
  bool Highlighter;
};

// A 5000-letter line is scrolled to column 1000, with MaxLeftChar raised so that column is
// reachable. The cases cover plain and highlighted text, each with and without a leading tab. In
// every case exactly the 80 visible characters are drawn, the first at TextLeft, and nothing is
// drawn for the columns scrolled off.
TEST_F(TPaintTest, LongLinesDrawOnlyTheVisibleColumns) {
  std::string body(5000, ' ');
  for (std::size_t i = 0; i < body.size(); ++i) body[i] = char('a' + i % 26);
  const TSliceCase cases[] = {
      {"plain", false, false},
      {"tab", true, false},
      {"highlighted", false, true},
      {"highlighted tab", true, true},
  };
  Editor.SetMaxLeftChar(8000);
  for (const TSliceCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Editor.SetHighlighter(c.Highlighter ? &Cpp : nullptr);
    const std::string line = c.Tab ? "\t" + body : body;
    Editor.Lines().SetText(line + "\n");
    Editor.SetLeftCol(1000);
    ASSERT_EQ(Editor.LeftCol(), 1000);
    Paint();
    // Column 1000 is byte 999, or byte 992 behind a tab of eight columns.
    const std::size_t first = c.Tab ? 992 : 999;
    std::string drawn;
    for (const TEntry& e : TextRuns()) drawn += e.Text;
    EXPECT_EQ(drawn, line.substr(first, 80));
    EXPECT_EQ(TextRuns().front().Rect.Left, TextLeft());
  }
}

// --- measuring ---

struct TMeasureCase {
  const char* Name;
  bool Highlighter;
  TFontStyles FontStyle;
  bool PlainAttributes;  // strip the highlighter's bold and italic attributes
  int CharWidth, LineHeight;
};

// The host reports wider cells for bold and taller ones for italic. Without a highlighter, the
// font's own style picks the cell. With one, the cell is the largest over the styles its
// attributes use: a bold keyword and an italic comment give 9 by 18. The font's own bold then no
// longer counts, so with plain attributes a bold font measures 8 by 16. Extra line spacing adds to
// that last height.
TEST_F(TPaintTest, BoldAndItalicVariantsSizeTheCells) {
  Host.StyleCells[fsBold] = {9, 16, 12, true};
  Host.StyleCells[fsItalic] = {8, 18, 13, true};
  const TMeasureCase cases[] = {
      {"plain font", false, 0, false, 8, 16},
      {"bold font", false, fsBold, false, 9, 16},
      {"italic font", false, fsItalic, false, 8, 18},
      {"bold keyword, italic comment", true, 0, false, 9, 18},
      {"plain attributes, bold font", true, fsBold, true, 8, 16},
  };
  for (const TMeasureCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Cpp.KeyAttri()->SetStyle(c.PlainAttributes ? 0 : fsBold);
    Cpp.CommentAttri()->SetStyle(c.PlainAttributes ? 0 : fsItalic);
    Editor.SetHighlighter(c.Highlighter ? &Cpp : nullptr);
    Editor.SetFont({"Courier New", 10, c.FontStyle});
    EXPECT_EQ(Editor.CharWidth(), c.CharWidth);
    EXPECT_EQ(Editor.LineHeight(), c.LineHeight);
  }
  Editor.SetExtraLineSpacing(3);
  EXPECT_EQ(Editor.LineHeight(), 16 + 3);
}

// With 4 pixels of extra spacing the line is 20 high. The band under the 16-pixel glyphs of "ab",
// two cells wide, is filled in the window colour.
TEST_F(TPaintTest, ATallerLineIsFilledBelowTheGlyphs) {
  Editor.SetExtraLineSpacing(4);
  Editor.Lines().SetText("ab\n");
  Paint();
  bool band = false;
  for (const TEntry& e : Ops(TOp::FillRect, clWindow))
    band |= e.Rect == TRect{TextLeft(), 16, TextLeft() + 16, 20};
  EXPECT_TRUE(band);
}

// Arial is registered with its last metric field false, unlike the true in the other cell entries.
// SetFont then replaces it with Courier New at the same size and style, and the text is drawn in
// Courier New.
TEST_F(TPaintTest, AProportionalFontFallsBackToCourierNew) {
  Host.NamedFonts["Arial"] = {7, 15, 11, false};
  Editor.SetFont({"Arial", 12, fsBold});
  EXPECT_EQ(Editor.Font(), (TCanvasFont{"Courier New", 12, fsBold}));
  EXPECT_EQ(Editor.CharWidth(), 8);
  Editor.Lines().SetText("a\n");
  Paint();
  EXPECT_EQ(TextRuns().at(0).Font.Name, "Courier New");
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// Columns count bytes while cells count what is drawn. The three-byte character takes two cells
// and the invalid byte one, so b in column 6 lands on cell 5, at TextLeft + 4 × 8. The plain and
// highlighted paths must both split the line at that place.
TEST_F(TPaintTest, Utf8CharactersLandOnTheirCells) {
  Editor.Lines().SetEncoding(TTextEncoding::Utf8());
  // a, 日 (two cells), an invalid byte (one cell, shown as U+FFFD), b, é as e + mark.
  Editor.Lines().SetText("a\xE6\x97\xA5\xFF" "be\xCC\x81z\n");
  for (bool highlighted : {false, true}) {
    SCOPED_TRACE(highlighted ? "highlighted" : "plain");
    Editor.SetHighlighter(highlighted ? &Cpp : nullptr);
    // Selecting b splits the line where b is drawn: cell 5 (a 1, 日 2-3, the byte 4).
    Editor.SetSelAnchor({6, 1});
    Editor.SetSelActive({7, 1});
    Paint();
    // Canvas text is UTF-8; the rest of the line passes through unchanged.
    EXPECT_EQ(Canvas.AllText(), "a\xE6\x97\xA5\xEF\xBF\xBD" "be\xCC\x81z");
    std::vector<TEntry> selected;
    for (const TEntry& e : TextRuns())
      if (e.Background == clHighlight) selected.push_back(e);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0].Text, "b");
    EXPECT_EQ(selected[0].Rect.Left, TextLeft() + 4 * 8);
    // What follows starts on cell 6 and ends on cell 7: é takes one cell.
    bool after = false;
    for (const TEntry& e : TextRuns())
      if (e.Rect.Left == TextLeft() + 5 * 8 && e.Text == "e\xCC\x81z") after = true;
    EXPECT_TRUE(after);
    const std::vector<TEntry> fills = Ops(TOp::FillRect, Editor.Color());
    bool restFrom8 = false;
    for (const TEntry& e : fills)
      if (e.Rect.Top == 0 && e.Rect.Left == TextLeft() + 7 * 8) restFrom8 = true;
    EXPECT_TRUE(restFrom8) << "the line's rest is filled from cell 8";
  }
}

// The wide character covers cells 1 and 2. With LeftCol 2 only its right half is on screen, and a
// blank is drawn there.
TEST_F(TPaintTest, AWideCharacterCutByTheLeftSideShowsAsBlank) {
  Editor.Lines().SetEncoding(TTextEncoding::Utf8());
  Editor.Lines().SetText("\xE6\x97\xA5x\n");
  Editor.SetLeftCol(2);
  Paint();
  EXPECT_EQ(Canvas.AllText(), " x");
}

TEST_F(TPaintTest, TheFontCharsetPicksTheCodePageOfAnEightBitDocument) {
  Editor.Lines().SetEncoding(TTextEncoding::CodePage(Windows1252()));
  // "Мир" in Windows-1251; "日本" and a narrow Cyrillic "А" in Shift-JIS; x marks the next cell.
  Editor.Lines().SetText("\xCC\xE8\xF0x\n\x93\xFA\x96\x7B\x84\x40x\n");
  Editor.SetModified(false);
  Paint();
  // Read as Windows-1252, the first two bytes become two characters of two UTF-8 bytes each on the
  // canvas.
  EXPECT_EQ(Canvas.AllText().substr(0, 4), "\xC3\x8C\xC3\xA8") << "Windows-1252 at first";

  TCanvasFont font = Editor.Font();
  font.Charset = 204;
  Editor.SetFont(font);
  Paint();
  std::vector<TEntry> runs = TextRuns();
  ASSERT_FALSE(runs.empty());
  EXPECT_EQ(runs[0].Text, "Мирx");
  EXPECT_FALSE(Editor.Modified()) << "the bytes are only read anew";

  font.Charset = 128;
  Editor.SetFont(font);
  Paint();
  // Each pair is one glyph over its two cells; columns still count bytes.
  std::vector<std::pair<int, std::string>> line2;
  for (const TEntry& e : TextRuns())
    if (e.Rect.Top == 16) line2.push_back({(e.Rect.Left - TextLeft()) / 8, e.Text});
  // The two pairs share one run starting at cell 0 and cover cells 0 to 3. The narrow two-byte
  // letter starts at cell 4, and x at cell 6.
  const std::vector<std::pair<int, std::string>> expected = {{0, "日本"}, {4, "А"}, {6, "x"}};
  EXPECT_EQ(line2, expected);
  EXPECT_EQ(Editor.Lines().Get(1), "\x93\xFA\x96\x7B\x84\x40x");

  // A UTF-8 document stays UTF-8 whatever the font's character set.
  Editor.Lines().SetEncoding(TTextEncoding::Utf8());
  font.Charset = 204;
  Editor.SetFont(font);
  EXPECT_TRUE(Editor.Lines().Encoding().IsUtf8());
}

// Neither a selection edge nor a token boundary between the two bytes of a
// pair draws it as two halves: the pair goes whole with its first byte.
TEST_F(TPaintTest, APairIsNeverDrawnInHalves) {
  Editor.Lines().SetEncoding(TTextEncoding::CodePage(Windows1252()));
  TCanvasFont font = Editor.Font();
  font.Charset = 128;  // Shift-JIS
  Editor.SetFont(font);
  // "日本x" in columns 1-2, 3-4 and 5 between two ASCII lines; "ナnt", whose
  // pair ends in the "i" that starts the keyword "int" for the highlighter.
  Editor.Lines().SetText("abcdx\n\x93\xFA\x96\x7Bx\nabcdx\n\x83int\n");
  Editor.SetSelectionMode(smColumn);
  for (const bool highlighted : {false, true}) {
    SCOPED_TRACE(highlighted ? "highlighted" : "plain");
    Editor.SetHighlighter(highlighted ? &Cpp : nullptr);
    // Columns 2 to 3: on the middle line from inside 日 to inside 本.
    Editor.PlaceCaretAndSelection({4, 3}, {2, 1}, {4, 3});
    Paint();
    std::vector<std::tuple<int, std::string, bool>> line2;
    std::string line4;
    for (const TEntry& e : TextRuns()) {
      const bool selected = e.Background == Editor.SelectedColor().Background();
      if (e.Rect.Top == 16) line2.push_back({(e.Rect.Left - TextLeft()) / 8, e.Text, selected});
      if (e.Rect.Top == 48) line4 += e.Text;
    }
    const std::vector<std::tuple<int, std::string, bool>> expected = {
        {0, "日", false}, {2, "本", true}, {4, "x", false}};
    EXPECT_EQ(line2, expected);
    EXPECT_EQ(line4, "ナnt");
    // Scrolled one column, the window starts on the second cell of 日.
    Editor.SetLeftCol(2);
    Paint();
    std::string shifted;
    for (const TEntry& e : TextRuns())
      if (e.Rect.Top == 16) shifted += e.Text;
    // The first pair's right half takes the first visible cell as a blank.
    EXPECT_EQ(shifted, " 本x");
    Editor.SetLeftCol(1);
  }
  Editor.SetHighlighter(nullptr);
  Editor.SetSelectionMode(smNormal);
}

}  // namespace
}  // namespace velmora
