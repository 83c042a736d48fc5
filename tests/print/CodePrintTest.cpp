// The print engine on a recording job: what reaches the pages, where pages
// break, styles and colours, line numbers, copies, ranges and failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "highlight/CodeHighlighterCpp.h"
#include "platform/RecordingPrintJob.h"
#include "print/CodePrint.h"
#include "PrintTestSupport.h"

namespace velmora {
namespace {

using TOp = TRecordingCanvas::TOp;
using test::BodyEntries;
using test::BodyText;

// 25 x 50 pixel cells on the 300-dpi paper: 80 characters and 58 lines fit
// inside the default margins.
struct CodePrintTest : ::testing::Test {
  // print keeps a pointer to lines, and lines is declared first, so print is destroyed before it.
  // The fixed clock texts keep header output predictable.
  CodePrintTest() {
    print.SetLines(&lines);
    print.Header.DateText = [] { return std::string("16.12.2026"); };
    print.Header.TimeText = [] { return std::string("21:30:05"); };
  }
  // A last page of -1 prints through the final page, as the later calls with 1, -1 show.
  TCodePrintResult Print(int first = 1, int last = -1) { return print.PrintPages(job, first, last); }
  // The pages' body texts are joined without separators, so the result can be compared with the
  // document's lines concatenated.
  std::string AllBodyText() const {
    std::string out;
    for (int p = 0; p < job.PageCount(); ++p) out += BodyText(job.Page(p), print);
    return out;
  }

  TCodeStringList lines;
  TCodePrint print;
  TRecordingPrintJob job{25, 50};
};

TEST_F(CodePrintTest, LayoutOnTheFixedPaper) {
  test::FillLines(lines, {"eins"});
  print.PreparePages(job.MeasureCanvas(), job.Geometry());
  // PLeft 230 to PRight 2239 is 2009 pixels, which holds 80 cells of 25. PTop 245 to PBottom 3162
  // is 2917 pixels, which holds 58 lines of 50.
  EXPECT_EQ(print.MaxChars(), 80);
  EXPECT_EQ(print.LineHeight(), 50);
  EXPECT_EQ(print.PageCount(), 1);
}

// Every byte of the document reaches the pages once, in order, tab-expanded:
// tabs, umlauts, NUL and control bytes, and a line far longer than a page.
TEST_F(CodePrintTest, BodyIsTheExpandedDocumentOnce) {
  std::string longLine;
  for (int i = 0; longLine.size() < 200 * 1024; ++i)
    longLine += (i % 7 == 0 ? "wort\t" : i % 5 == 0 ? "x,y-" : "abcdefghijklm ");
  // The explicit length 17 keeps the embedded NUL and the bytes after it in the string.
  const std::vector<std::string> text = {
      "\tint main()\t{",
      "Gr\xFC\xDF" "e aus K\xF6ln: \xC4\xD6\xDC\xE4\xF6\xFC",
      std::string("nul\0mitten\x01\x1F drin", 17),
      "",
      longLine,
      std::string(300, 'x'),
      "ende"};
  test::FillLines(lines, text);
  print.SetTabWidth(4);
  // The same expectations hold with and without the highlighter: splitting a line into token runs
  // must lose or repeat no byte.
  for (const bool highlight : {false, true}) {
    TCppHighlighter cpp;
    print.SetHighlighter(highlight ? &cpp : nullptr);
    ASSERT_EQ(Print(), TCodePrintResult::prPrinted);
    std::string expected;
    // Each line is tab-expanded to width 4, then converted from Windows-1252, because the recorded
    // text is UTF-8.
    for (const std::string& line : text)
      expected += Windows1252().ToUtf8(test::ExpandTabs(line, 4));
    EXPECT_EQ(AllBodyText(), expected) << "highlight " << highlight;
    // More than 200 KiB at 80 × 58 = 4640 cells per page comes to about 44 pages.
    EXPECT_GT(job.PageCount(), 40);
    EXPECT_EQ(job.PageCount(), print.PageCount());
    for (int p = 0; p < job.PageCount(); ++p)
      for (const auto& e : BodyEntries(job.Page(p), print)) {
        // Nothing below the text bottom or beyond the right edge; no call
        // draws more than one printed line.
        EXPECT_LE(e.Rect.Top + 50, print.Margins.PBottom);
        // Cells are counted in Windows-1252 bytes, one 25-pixel cell each, since an umlaut takes
        // two bytes in UTF-8.
        const int cells = int(Windows1252().FromUtf8(e.Text).size());
        EXPECT_LE(e.Rect.Left + cells * 25, print.Margins.PRight);
        EXPECT_EQ(e.CellAdvance, 25);
      }
    // The highlighter is detached before cpp goes out of scope at the end of the loop body.
    print.SetHighlighter(nullptr);
  }
}

TEST_F(CodePrintTest, PagesBreakInsideWrappedLines) {
  // 58 printed lines per page: the third page begins with piece 116 of line 0.
  test::FillLines(lines, {std::string(80 * 200, 'q'), "danach"});
  ASSERT_EQ(Print(), TCodePrintResult::prPrinted);
  ASSERT_EQ(print.PageCount(), 4);
  EXPECT_EQ(print.Pages()[2].Line, 0);
  EXPECT_EQ(print.Pages()[2].Piece, 116);
  EXPECT_EQ(print.Pages()[3].Piece, 174);
  // The 200 pieces of 80 leave 26 for page 4 (174 to 199), followed by "danach": 27 runs, the last
  // one 26 lines below PTop.
  const auto last = BodyEntries(job.Page(3), print);
  ASSERT_EQ(last.size(), 27u);
  EXPECT_EQ(last.back().Text, "danach");
  EXPECT_EQ(last.back().Rect.Top, print.Margins.PTop + 26 * 50);
}

TEST_F(CodePrintTest, UnwrappedLinesAreCutAtTheMargin) {
  test::FillLines(lines, {std::string(100, 'a') + "ZZZ", "b"});
  print.Wrap = false;
  ASSERT_EQ(Print(), TCodePrintResult::prPrinted);
  // Only the first 80 characters survive; the rest, "ZZZ" included, never appears, and "b" starts
  // fresh.
  EXPECT_EQ(AllBodyText(), std::string(80, 'a') + "b");
}

TEST_F(CodePrintTest, TokenStylesAndColours) {
  TCppHighlighter cpp;
  cpp.KeyAttri()->SetStyle(fsBold);
  cpp.CommentAttri()->SetStyle(fsItalic);
  cpp.CommentAttri()->SetForeground(clGreen);
  cpp.CommentAttri()->SetBackground(clYellow);
  print.SetHighlighter(&cpp);
  test::FillLines(lines, {"/* alt", "noch */ return x; // neu"});
  struct TCase {
    bool Colors;
    TColor CommentFg;
    TColor CommentBg;
  };
  // Without colours, comments are drawn black on no background but stay italic. With colours they
  // take the attribute's colours. The keyword stays black both times.
  for (const TCase c : {TCase{false, clBlack, clNone}, TCase{true, clGreen, clYellow}}) {
    print.Colors = c.Colors;
    ASSERT_EQ(Print(), TCodePrintResult::prPrinted);
    const auto body = BodyEntries(job.Page(0), print);
    auto find = [&](const std::string& text) {
      auto it = std::find_if(body.begin(), body.end(),
                             [&](const auto& e) { return e.Text.find(text) != std::string::npos; });
      EXPECT_NE(it, body.end()) << text;
      // A missing run yields an empty entry, so the expectations below fail instead of
      // dereferencing end().
      return it == body.end() ? TRecordingCanvas::TEntry{} : *it;
    };
    // The comment opened on line 1 goes on in line 2: the state carries over.
    const auto open = find("/* alt");
    const auto rest = find("noch */");
    const auto keyword = find("return");
    for (const auto& comment : {open, rest}) {
      EXPECT_EQ(comment.Font.Style, fsItalic);
      EXPECT_EQ(comment.Color, c.CommentFg);
      EXPECT_EQ(comment.Background, c.CommentBg);
    }
    EXPECT_EQ(keyword.Font.Style, fsBold);
    EXPECT_EQ(keyword.Color, clBlack);
    EXPECT_EQ(rest.Rect.Left, print.Margins.PLeft);
    EXPECT_EQ(keyword.Rect.Left, print.Margins.PLeft + 8 * 25);
  }
}

TEST_F(CodePrintTest, HighlighterStateIsSetForEveryPage) {
  // A comment that spans a page break: page 2 starts inside it, although
  // the shared highlighter was last used for something else.
  std::vector<std::string> text = {"/*"};
  for (int i = 0; i < 70; ++i) text.push_back("kommentar " + std::to_string(i));
  text.push_back("*/ int x;");
  test::FillLines(lines, text);
  TCppHighlighter cpp;
  cpp.CommentAttri()->SetStyle(fsItalic);
  print.SetHighlighter(&cpp);
  print.PreparePages(job.MeasureCanvas(), job.Geometry());
  cpp.ResetRangeState();
  cpp.StartLine("int y;", 0);
  TRecordingCanvas page(25, 50);
  print.RenderPage(page, 2);
  const auto body = BodyEntries(page, print);
  ASSERT_FALSE(body.empty());
  EXPECT_EQ(body.front().Text, "kommentar 57");
  EXPECT_EQ(body.front().Font.Style, fsItalic);
}

TEST_F(CodePrintTest, LineNumbers) {
  test::FillLines(lines, {std::string(100, 'a'), "b"});
  print.LineNumbers = true;
  print.LineOffset = 9;
  for (const bool inMargin : {true, false}) {
    print.LineNumbersInMargin = inMargin;
    ASSERT_EQ(Print(), TCodePrintResult::prPrinted);
    // With LineOffset 9 the lines are numbered 10 and 11. The widest label, "11: ", is 4 cells, so
    // reserving room moves PLeft by 100. Each label ends exactly at PLeft.
    EXPECT_EQ(print.Margins.PLeft, inMargin ? 230 : 230 + 4 * 25);
    std::vector<std::string> numbers;
    for (const auto& e : job.Page(0).EntriesOf(TOp::TextOut))
      if (e.Rect.Left < print.Margins.PLeft && e.Rect.Top >= print.Margins.PTop) {
        numbers.push_back(e.Text);
        EXPECT_EQ(e.Rect.Left + int(e.Text.size()) * 25, print.Margins.PLeft);
      }
    // A wrapped line has its number once.
    EXPECT_EQ(numbers, (std::vector<std::string>{"10: ", "11: "}));
  }
}

TEST_F(CodePrintTest, HeaderAndFooterOnEveryPage) {
  std::vector<std::string> text(100, "zeile");
  test::FillLines(lines, text);
  print.Title = "/tmp/a.txt";
  print.PageOffset = 10;
  print.Header.AddItem("$TITLE$", nullptr, TAlignment::taLeftJustify, 1);
  print.Footer.AddItem("Seite $PAGENUM$ von $PAGECOUNT$", nullptr, TAlignment::taRightJustify, 1);
  // 100 lines fill 58 + 42 on two pages. PageOffset shifts $PAGENUM$ to 11 and 12, but $PAGECOUNT$
  // stays 2. The two Line entries are one rule each from the header and the footer.
  ASSERT_EQ(Print(), TCodePrintResult::prPrinted);
  ASSERT_EQ(job.PageCount(), 2);
  EXPECT_EQ(job.Title(), "/tmp/a.txt");
  for (int p = 0; p < 2; ++p) {
    const std::string all = job.Page(p).AllText();
    EXPECT_NE(all.find("/tmp/a.txt"), std::string::npos);
    EXPECT_NE(all.find("Seite " + std::to_string(11 + p) + " von 2"), std::string::npos);
    EXPECT_EQ(job.Page(p).EntriesOf(TOp::Line).size(), 2u);
  }
}

TEST_F(CodePrintTest, CopiesAreCollatedInOneJob) {
  test::FillLines(lines, std::vector<std::string>(100, "z"));
  print.Footer.AddItem("$PAGENUM$", nullptr, TAlignment::taLeftJustify, 1);
  print.Copies = 2;
  ASSERT_EQ(Print(), TCodePrintResult::prPrinted);
  // Two copies of two pages come out as four pages of one job, collated. The footer number is each
  // page's last TextOut. LastPageFirst reverses the pages within each copy.
  EXPECT_EQ(job.Jobs(), 1);
  ASSERT_EQ(job.PageCount(), 4);
  std::vector<std::string> numbers;
  for (int p = 0; p < 4; ++p) numbers.push_back(job.Page(p).EntriesOf(TOp::TextOut).back().Text);
  EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "1", "2"}));

  print.LastPageFirst = true;
  ASSERT_EQ(Print(), TCodePrintResult::prPrinted);
  numbers.clear();
  for (int p = 0; p < 4; ++p) numbers.push_back(job.Page(p).EntriesOf(TOp::TextOut).back().Text);
  EXPECT_EQ(numbers, (std::vector<std::string>{"2", "1", "2", "1"}));
}

TEST_F(CodePrintTest, RangesAndFailures) {
  // 150 lines split 58, 58 and 34, so pages 2 to 3 are two pages, the first one full.
  test::FillLines(lines, std::vector<std::string>(150, "z"));  // 3 pages
  ASSERT_EQ(Print(2, 3), TCodePrintResult::prPrinted);
  EXPECT_EQ(job.PageCount(), 2);
  EXPECT_EQ(BodyEntries(job.Page(0), print).size(), 58u);

  TRecordingPrintJob untouched{25, 50};
  // A range starting past the last page returns prNoPages before any job begins.
  EXPECT_EQ(print.PrintPages(untouched, 4, 9), TCodePrintResult::prNoPages);
  EXPECT_EQ(untouched.Jobs(), 0);

  TRecordingPrintJob refusing{25, 50};
  refusing.Refuse = true;
  EXPECT_EQ(print.PrintPages(refusing, 1, -1), TCodePrintResult::prRefused);

  // Margins that leave no room for one character: nothing is printed.
  print.Margins.SetLeft(100);
  print.Margins.SetRight(110);
  TRecordingPrintJob narrow{25, 50};
  EXPECT_EQ(print.PrintPages(narrow, 1, -1), TCodePrintResult::prNoRoom);
  EXPECT_EQ(narrow.Jobs(), 0);
  print.Margins.SetLeft(25);
  print.Margins.SetRight(15);
  print.Margins.SetTop(150);
  print.Margins.SetBottom(145);
  EXPECT_EQ(print.PrintPages(narrow, 1, -1), TCodePrintResult::prNoRoom);
}

TEST_F(CodePrintTest, StatusEventsAndAbort) {
  test::FillLines(lines, std::vector<std::string>(150, "z"));
  std::vector<std::pair<TCodePrintStatus, int>> events;
  print.OnPrintStatus = [&](TCodePrint& sender, TCodePrintStatus status, int page, bool& abort) {
    EXPECT_TRUE(sender.Printing());
    events.push_back({status, page});
    // The abort is raised at the start of page 2, so only page 1's 58 lines print. The job ends
    // aborted, and Printing is false once PrintPages returns.
    abort = status == TCodePrintStatus::psNewPage && page == 2;
  };
  int printedLines = 0;
  print.OnPrintLine = [&](TCodePrint&, int, int) { ++printedLines; };
  EXPECT_EQ(Print(), TCodePrintResult::prAborted);
  EXPECT_EQ(job.State(), TRecordingPrintJob::TState::Aborted);
  EXPECT_EQ(printedLines, 58);
  using S = TCodePrintStatus;
  EXPECT_EQ(events, (std::vector<std::pair<S, int>>{{S::psBegin, 1}, {S::psNewPage, 1}, {S::psNewPage, 2}}));
  EXPECT_FALSE(print.Printing());
}

TEST_F(CodePrintTest, EmptyDocumentGetsOnePage) {
  print.Footer.AddItem("Seite $PAGENUM$", nullptr, TAlignment::taLeftJustify, 1);
  ASSERT_EQ(Print(), TCodePrintResult::prPrinted);
  ASSERT_EQ(job.PageCount(), 1);
  // An empty document still prints one page, which carries only the footer.
  EXPECT_EQ(job.Page(0).AllText(), "Seite 1");
}

// Only the selection: the bytes each line has in it, highlighted in the
// state the document gives its first line, numbered as in the document.
TEST_F(CodePrintTest, SelectedOnlyPrintsTheSelectedBytes) {
  TCppHighlighter cpp;
  cpp.KeyAttri()->SetStyle(fsBold);
  cpp.CommentAttri()->SetStyle(fsItalic);
  print.SetHighlighter(&cpp);
  test::FillLines(lines, {"/* alt", "noch */ return x; // neu", "int y;", "int z;"});
  print.LineNumbers = true;
  print.SelectedOnly = true;
  struct TCase {
    const char* Name;
    TCodePrint::TSelection Selection;
    std::vector<std::string> Body;
  };
  using TSpan = std::pair<std::size_t, std::size_t>;
  const TCase cases[] = {
      {"stream", {1, 2, [](int line) { return line == 1 ? TSpan{8, std::string::npos} : TSpan{0, 3}; }},
       {"return x; // neu", "int"}},
      {"column", {0, 1, [](int) { return TSpan{2, 5}; }}, {" al", "ch "}},
      {"inside a comment", {1, 1, [](int) { return TSpan{0, 4}; }}, {"noch"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    print.SetSelection(c.Selection);
    // A fresh job per case makes Page(0) this case's page alone.
    job = TRecordingPrintJob{25, 50};
    ASSERT_EQ(Print(), TCodePrintResult::prPrinted);
    // The printed lines, each the runs drawn at its height.
    std::vector<std::string> body, numbers;
    // Runs that share a top coordinate are joined into one printed line.
    int top = -1;
    for (const auto& e : BodyEntries(job.Page(0), print)) {
      if (e.Rect.Top != top) body.emplace_back();
      top = e.Rect.Top;
      body.back() += e.Text;
    }
    EXPECT_EQ(body, c.Body);
    for (const auto& e : job.Page(0).EntriesOf(TOp::TextOut))
      if (e.Rect.Left < print.Margins.PLeft && e.Rect.Top >= print.Margins.PTop) numbers.push_back(e.Text);
    // The first label is the document's number for FirstLine, not 1.
    EXPECT_EQ(numbers.front(), std::to_string(c.Selection.FirstLine + 1) + ": ");
  }
  // The keyword keeps its style, the comment its state from line 1.
  print.SetSelection(cases[0].Selection);
  job = TRecordingPrintJob{25, 50};
  ASSERT_EQ(Print(), TCodePrintResult::prPrinted);
  const auto body = BodyEntries(job.Page(0), print);
  EXPECT_EQ(body[0].Font.Style, fsBold);
  // The selection's first byte is drawn at the margin, not at its column in the document.
  EXPECT_EQ(body[0].Rect.Left, print.Margins.PLeft);
  print.SetSelection(cases[2].Selection);
  job = TRecordingPrintJob{25, 50};
  ASSERT_EQ(Print(), TCodePrintResult::prPrinted);
  EXPECT_EQ(BodyEntries(job.Page(0), print)[0].Font.Style, fsItalic);
  // Without a selection nothing is printed, not even an empty page.
  print.SetSelection({});
  job = TRecordingPrintJob{25, 50};
  EXPECT_EQ(Print(), TCodePrintResult::prNoPages);
  EXPECT_EQ(job.PageCount(), 0);
}

}  // namespace
}  // namespace velmora
