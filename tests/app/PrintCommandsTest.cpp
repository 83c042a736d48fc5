// "Drucken..", "Alle Drucken.." and the print commands of the command line,
// through the program's printer into PDF files that poppler reads back.
#include <gtest/gtest.h>

#include <QAction>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "MainFormFixture.h"
#include "platform/RecordingPrintJob.h"
#include "print/CodePrint.h"
#include "print/qt/CodePrintPreview.h"
#include "print/qt/PageSetupF.h"

#include <QImage>
#include <QTextEdit>
#include <cmath>
#include "workspace/VMultiEditTab.h"

namespace velmora {
namespace {

// Runs the command through the shell with popen and reads its standard output in 4096-byte chunks
// until fread returns 0. Standard error is not captured unless the command redirects it. If popen
// fails, the result is an empty string.
std::string Capture(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    ::pclose(pipe);
  }
  return out;
}

// Returns the page count that pdfinfo reports, or -1 when the output has no "Pages:" label, for
// example when the file does not exist and the output is empty.
int PdfPages(const std::string& pdf) {
  const std::string info = Capture("pdfinfo '" + pdf + "' 2>/dev/null");
  const std::size_t at = info.find("Pages:");
  // The 6 skips the length of "Pages:"; stoi drops the padding that follows, so "Pages:
  // 2" yields 2.
  return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

// The text of one page (from 1), or of all pages with page = 0.
std::string PdfText(const std::string& pdf, int page = 0) {
  // For page 3 this gives " -f 3 -l 3", so first and last page are both 3. For page 0 it is empty,
  // and pdftotext converts every page.
  const std::string range =
      page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : std::string();
  // The "-" target makes pdftotext write to standard output, and -layout keeps the header and
  // footer parts on their printed lines.
  return Capture("pdftotext -layout" + range + " '" + pdf + "' - 2>/dev/null");
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Adds helpers to the main-form fixture: one writes test files into its temporary Dir, one builds
// numbered text, and one queues answers for the print dialog.
struct PrintCommandsTest : test::TMainFormTest {
  std::string WriteFile(const std::string& name, const std::string& text) {
    const std::string path = Dir.File(name);
    // Binary mode keeps "\n" untranslated. The temporary stream flushes and closes at the end of
    // the statement, so the file is complete before the path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  static std::string Numbered(int lines, const std::string& word) {
    std::string text;
    // Numbered(3, "x") gives "x 1\nx 2\nx 3\n".
    for (int i = 1; i <= lines; ++i) text += word + " " + std::to_string(i) + "\n";
    return text;
  }
  // Queues one answer for the next print dialog, naming a PDF target. The tests leave from and to
  // at 0 when they want the whole document.
  void QueuePdf(const std::string& file, int copies = 1, int from = 0, int to = 0) {
    TPrintSettings settings;
    settings.FileName = file;
    settings.Copies = copies;
    settings.FromPage = from;
    settings.ToPage = to;
    Dialogs.QueuePrint(settings);
  }
};

// Two copies land in one PDF as two pages. Each page carries the whole one-page document with its
// own header and footer.
TEST_F(PrintCommandsTest, TwoCopiesOfADocumentInOneFile) {
  const std::string doc = WriteFile("brief.c", "int main() {\n  return 0;\n}\n");
  Make({"velmora", doc});
  const std::string pdf = Dir.File("brief.pdf");
  QueuePdf(pdf, 2);
  Run("AcPrint");
  // The only prompt is the print dialog itself; no error message was shown.
  ASSERT_EQ(Dialogs.Prompts().size(), 1u);
  EXPECT_EQ(Dialogs.Prompts()[0].PrintOptions.DocumentName, doc);
  EXPECT_TRUE(Dialogs.Prompts()[0].PrintOptions.AllowPageRange);
  ASSERT_EQ(PdfPages(pdf), 2);
  for (int page = 1; page <= 2; ++page) {
    const std::string text = PdfText(pdf, page);
    EXPECT_TRUE(Contains(text, doc)) << text;
    EXPECT_TRUE(Contains(text, "return 0;")) << text;
    // The footer counts the pages of one copy, so it reads "von 1" even though the file has two
    // pages.
    EXPECT_TRUE(Contains(text, "Seite 1 von 1")) << text;
    EXPECT_TRUE(Contains(text, "Gedruckt mit Velmora (")) << text;
  }
  // No temporary file is left beside it.
  int files = 0;
  // (void)entry only silences the unused variable; each entry adds one to the count.
  for (const auto& entry : std::filesystem::directory_iterator(Dir.Path())) (void)entry, ++files;
  // Two entries: brief.c and brief.pdf.
  EXPECT_EQ(files, 2);
}

// Each tab is printed in tab order with its own page numbering. The 80 lines of a.txt need two
// pages and b and c one each, giving four pages.
TEST_F(PrintCommandsTest, PrintAllPutsEveryDocumentInOneFile) {
  const std::string a = WriteFile("a.txt", Numbered(80, "alpha"));
  const std::string b = WriteFile("b.txt", "beta\n");
  const std::string c = WriteFile("c.txt", "gamma\n");
  Make({"velmora", a, b, c});
  ASSERT_EQ(Edit().TabCount(), 3);
  const std::string pdf = Dir.File("alle.pdf");
  QueuePdf(pdf);
  Run("AcPrintAll");
  // Printing all documents does not offer a page range.
  EXPECT_FALSE(Dialogs.Prompts()[0].PrintOptions.AllowPageRange);
  ASSERT_EQ(PdfPages(pdf), 4);
  const std::string page1 = PdfText(pdf, 1), page2 = PdfText(pdf, 2);
  const std::string page3 = PdfText(pdf, 3), page4 = PdfText(pdf, 4);
  EXPECT_TRUE(Contains(page1, "Seite 1 von 2") && Contains(page1, "alpha 1")) << page1;
  EXPECT_TRUE(Contains(page2, "Seite 2 von 2") && Contains(page2, "alpha 80")) << page2;
  // The header of b's page carries b's path as its title.
  EXPECT_TRUE(Contains(page3, "Seite 1 von 1") && Contains(page3, "beta") && Contains(page3, b))
      << page3;
  EXPECT_TRUE(Contains(page4, "Seite 1 von 1") && Contains(page4, "gamma")) << page4;
}

// The print dialog offers "Auswahl" only with a selection; chosen, only the
// selected text reaches the file.
TEST_F(PrintCommandsTest, OnlyTheSelection) {
  const std::string doc = WriteFile("auswahl.txt", "erste zeile\nzweite zeile\ndritte zeile\n");
  Make({"velmora", doc});
  const std::string pdf = Dir.File("auswahl.pdf");
  QueuePdf(pdf);
  Run("AcPrint");
  // The first run has no selection, so the dialog does not offer "Auswahl"; the queued answer
  // prints the whole document.
  EXPECT_FALSE(Dialogs.Prompts().back().PrintOptions.AllowSelection);
  // The checks below expect only "zeile" to be printed: with columns and lines counted from 1, {8,
  // 2} is the z of "zeile" in "zweite zeile" and {1, 3} is the start of the third line.
  Editor().PlaceCaretAndSelection({8, 2}, {8, 2}, {1, 3});
  TPrintSettings settings;
  settings.FileName = pdf;
  // The settings are built by hand because QueuePdf has no selection flag.
  settings.SelectionOnly = true;
  Dialogs.QueuePrint(settings);
  Run("AcPrint");
  EXPECT_TRUE(Dialogs.Prompts().back().PrintOptions.AllowSelection);
  const std::string text = PdfText(pdf);
  EXPECT_TRUE(Contains(text, "zeile")) << text;
  EXPECT_FALSE(Contains(text, "zweite") || Contains(text, "erste") || Contains(text, "dritte")) << text;
  EXPECT_TRUE(Contains(text, "Seite 1 von 1")) << text;
  // The next run prints the whole document again.
  QueuePdf(pdf);
  Run("AcPrint");
  EXPECT_TRUE(Contains(PdfText(pdf), "dritte zeile"));
}

// After a start without files, Print stays available while Print All does not.
TEST_F(PrintCommandsTest, PrintAllNeedsMoreThanOneTab) {
  Make();
  EXPECT_TRUE(Enabled("AcPrint"));
  EXPECT_FALSE(Enabled("AcPrintAll"));
}

TEST_F(PrintCommandsTest, PageRange) {
  // 150 lines fill three pages ("von 3"). Asking for pages 2 to 2 gives a one-page file with the
  // middle page.
  const std::string doc = WriteFile("lang.txt", Numbered(150, "zeile"));
  Make({"velmora", doc});
  const std::string pdf = Dir.File("teil.pdf");
  QueuePdf(pdf, 1, 2, 2);
  Run("AcPrint");
  ASSERT_EQ(PdfPages(pdf), 1);
  const std::string text = PdfText(pdf);
  EXPECT_TRUE(Contains(text, "Seite 2 von 3")) << text;
  // The trailing "\n" keeps "zeile 10" through "zeile 19" and "zeile 100" onward from matching;
  // only a printed first line would.
  EXPECT_FALSE(Contains(text, "zeile 1\n")) << text;

  // A range behind the last page: a notice with the page count, no file.
  const std::string none = Dir.File("nichts.pdf");
  // Page 5 is past the third and last page, so nothing is printed. The queued OK answers the
  // notice.
  QueuePdf(none, 1, 5, 9);
  Dialogs.QueueMessage(TModalResult::mrOk);
  Run("AcPrint");
  EXPECT_EQ(Dialogs.Prompts().back().Text,
            "Der gewählte Seitenbereich beginnt hinter der letzten Seite: das Dokument hat 3 Seiten.");
  EXPECT_FALSE(std::filesystem::exists(none));
}

TEST_F(PrintCommandsTest, CancelledDialogPrintsNothing) {
  Make({"velmora", WriteFile("x.txt", "x\n")});
  // An empty optional is how the queued dialog answers Cancel.
  Dialogs.QueuePrint(std::nullopt);
  Run("AcPrint");
  // Only the dialog was shown; no error message followed.
  EXPECT_EQ(Dialogs.Prompts().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(Dir.File("x.txt.pdf")));
}

TEST_F(PrintCommandsTest, UnwritableTargetsKeepWhatWasThere) {
  Make({"velmora", WriteFile("x.txt", "x\n")});
  // The folder "fehlt" does not exist, so the message names the path and the system's reason in
  // German.
  const std::string missing = Dir.File("fehlt/x.pdf");
  QueuePdf(missing);
  Dialogs.QueueMessage(TModalResult::mrOk);
  Run("AcPrint");
  EXPECT_EQ(Dialogs.Prompts().back().Text,
            "Die Datei „" + missing + "“ kann nicht geschrieben werden: Die Datei oder der Ordner existiert nicht.");

  // A folder in the way of the finished file stays as it was, and no
  // temporary file is left behind.
  const std::string folder = Dir.File("ordner.pdf");
  // A non-empty directory sits at the target name. Printing must fail and leave the directory and
  // its content untouched.
  std::filesystem::create_directory(folder);
  WriteFile("ordner.pdf/inhalt", "bleibt");
  QueuePdf(folder);
  Dialogs.QueueMessage(TModalResult::mrOk);
  Run("AcPrint");
  EXPECT_TRUE(Contains(Dialogs.Prompts().back().Text, "Die Datei „" + folder + "“ kann nicht geschrieben werden: "));
  EXPECT_TRUE(std::filesystem::exists(folder + "/inhalt"));
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(Dir.Path())) (void)entry, ++files;
  EXPECT_EQ(files, 2);  // x.txt and the folder
}

TEST_F(PrintCommandsTest, MarginsWithoutRoomPrintNothing) {
  Make({"velmora", WriteFile("x.txt", "x\n")});
  // Left and right margins of 150 each leave no width for text. Printing stops with a message
  // before any file is made.
  Form->CodePrint().Margins.SetLeft(150);
  Form->CodePrint().Margins.SetRight(150);
  const std::string pdf = Dir.File("x.pdf");
  QueuePdf(pdf);
  Dialogs.QueueMessage(TModalResult::mrOk);
  Run("AcPrint");
  EXPECT_EQ(Dialogs.Prompts().back().Text, "Die Ränder lassen keinen Platz für den Text.");
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

// A tab printed while its notebook page is not the editor must still print its own text, not that
// of the tab printed before.
TEST_F(PrintCommandsTest, TabOffItsEditorPagePrintsItsOwnText) {
  const std::string a = WriteFile("a.txt", "erster Text\n");
  const std::string b = WriteFile("b.txt", "zweiter Text\n");
  Make({"velmora", a, b});
  const std::string pdf = Dir.File("b.pdf");
  QueuePdf(pdf);
  Run("AcPrint");  // prints b, the active tab
  // The notebook index is set both before and after tab 0 becomes active, so the active tab is off
  // its editor page when AcPrint runs.
  Tab()->SetNotebookIndex(1);
  Edit().SetActiveTab(Edit().Tab(0));
  Tab()->SetNotebookIndex(1);
  const std::string pdf2 = Dir.File("a.pdf");
  QueuePdf(pdf2);
  Run("AcPrint");
  EXPECT_TRUE(Contains(PdfText(pdf2), "erster Text"));
  EXPECT_FALSE(Contains(PdfText(pdf2), "zweiter Text"));
}

// QueuePdf comes before Make because the "print" argument prints during start-up. It prints a's
// text while b is still opened afterwards.
TEST_F(PrintCommandsTest, StartUpPrintsAfterSettingsInOrder) {
  const std::string a = WriteFile("a.txt", "aus a\n");
  const std::string b = WriteFile("b.txt", "aus b\n");
  const std::string pdf = Dir.File("start.pdf");
  QueuePdf(pdf);
  Make({"velmora", "p", "open:" + a, "print", "open:" + b});
  EXPECT_EQ(TabNames(), (std::vector<std::string>{a, b}));
  const std::string text = PdfText(pdf);
  EXPECT_TRUE(Contains(text, "aus a")) << text;
  EXPECT_TRUE(Contains(text, "Gedruckt mit Velmora (")) << text;
}

TEST_F(PrintCommandsTest, DefaultHeaderAndFooter) {
  Make();
  const TCodePrint& print = Form->CodePrint();
  ASSERT_EQ(print.Header.ItemCount(), 2);
  EXPECT_EQ(print.Header.Items(0).Text, "$TITLE$");
  EXPECT_EQ(print.Header.Items(1).Text, "$DATE$, $TIME$");
  EXPECT_EQ(print.Header.Items(1).Alignment, TAlignment::taRightJustify);
  ASSERT_EQ(print.Footer.ItemCount(), 2);
  // rfind(..., 0) == 0 is a starts-with test on the footer's left item.
  EXPECT_EQ(print.Footer.Items(0).Text.rfind("Gedruckt mit Velmora (http", 0), 0u);
  EXPECT_EQ(print.Footer.Items(1).Text, "Seite $PAGENUM$ von $PAGECOUNT$");
  EXPECT_DOUBLE_EQ(print.Margins.LeftHFTextIndent(), 0);
  EXPECT_DOUBLE_EQ(print.Margins.Left(), 20);
  EXPECT_TRUE(print.LineNumbersInMargin);
  EXPECT_TRUE(print.Colors);
  // The time has no zone.
  const std::string time = print.Header.TimeText();
  // Eight characters fit "hh:mm:ss" with nothing after it.
  EXPECT_EQ(time.size(), 8u) << time;
}

// A job that tries to close the window while it runs, and tells in which
// state the window let it go.
class TIntrudedJob : public TRecordingPrintJob {
 public:
  // Runs before the base Begin, so the callback acts while the window is in the middle of
  // printing.
  std::function<void()> OnBegin;
  // Points at the test's optional. The destructor stores the job's last state there, so the test
  // can read it after the window has dropped the job.
  std::optional<TState>* FinalState = nullptr;
  ~TIntrudedJob() override {
    if (FinalState) *FinalState = State();
  }
  bool Begin(const std::string& title) override {
    if (OnBegin) OnBegin();
    return TRecordingPrintJob::Begin(title);
  }
};

// Closing the window from inside a running print job is refused, Print is disabled meanwhile, and
// the job still ends normally.
TEST_F(PrintCommandsTest, WindowStaysWhilePrinting) {
  Make({"velmora", WriteFile("x.txt", "x\n")});
  std::optional<TRecordingPrintJob::TState> finalState;
  // Both flags start true, so their false checks pass only if the callback ran and reported.
  bool closed = true;
  bool printEnabled = true;
  // The factory replaces the real print job with the intruding one. It captures by reference the
  // locals, which outlive Run.
  Form->PrintJobFactory = [&](const TPrintSettings&) {
    auto made = std::make_unique<TIntrudedJob>();
    made->OnBegin = [&] {
      closed = Form->close();
      printEnabled = Enabled("AcPrint");
    };
    made->FinalState = &finalState;
    return made;
  };
  // The window is shown so that close() and isVisible() refer to a visible window.
  Form->show();
  QueuePdf(Dir.File("x.pdf"));
  Run("AcPrint");
  // The job must already be destroyed when Run returns, otherwise finalState stays empty.
  ASSERT_TRUE(finalState.has_value()) << "the job was made and is gone";
  EXPECT_FALSE(closed);
  EXPECT_FALSE(printEnabled);
  EXPECT_TRUE(Form->isVisible());
  EXPECT_EQ(*finalState, TRecordingPrintJob::TState::Ended);
  EXPECT_TRUE(Enabled("AcPrint"));
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// Mean difference of two grey images over their common area, 0 to 255,
// seen from afar: glyphs rendered by different rasterisers differ in their
// edges, not in where they stand.
double MeanDifference(const QImage& first, const QImage& second) {
  // Both images are cut to the common size and lose their one-pixel border. They are then scaled
  // to a quarter with smoothing, which blurs glyph edges. Two 400×560 images become 100×140, and
  // the sum is taken over 14000 pixels.
  const int w = std::min(first.width(), second.width());
  const int h = std::min(first.height(), second.height());
  const QImage a = first.copy(1, 1, w - 2, h - 2).scaled(w / 4, h / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QImage b = second.copy(1, 1, w - 2, h - 2).scaled(w / 4, h / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
  return sum / (double(a.width()) * a.height());
}

// The preview page at 50 % and 96 dpi must match page 1 of the printed PDF rendered at 48 dpi,
// including a bold header set in the page setup.
TEST_F(PrintCommandsTest, PreviewShowsThePrintedPage) {
  std::string code;
  for (int i = 0; i < 120; ++i)
    code += "int value" + std::to_string(i) + " = " + std::to_string(i * 7) + ";  // Zeile\n";
  Make({"velmora", WriteFile("probe.c", code)});
  Form->resize(1000, 1000);
  TCodePrint& print = Form->CodePrint();
  // Both header and footer get a fixed time, so the preview and the later print show the same text
  // whatever the clock says.
  for (THeaderFooter* part : {static_cast<THeaderFooter*>(&print.Header),
                              static_cast<THeaderFooter*>(&print.Footer)})
    part->TimeText = [] { return std::string("12:00:00"); };
  Run("AcPrintPreview");
  // A header edited in the page setup: the page number in bold.
  Dialogs.QueueForm([](TModalForm& modal) {
    auto& form = dynamic_cast<TFrmPageSetup&>(modal);
    QTextEdit* left = form.Header.Fields[0];
    left->setPlainText("Blatt $PAGENUM$");
    left->selectAll();
    left->setFontWeight(QFont::Bold);
    form.accept();
    return TModalResult::mrOk;
  });
  Run("AcPageSetup");
  TCodePrintPreview& preview = Form->PrintPreview();
  // 96 dpi at 50 % gives 48 pixels per inch, the same resolution pdftoppm is given below, so both
  // images should have the same size.
  preview.SetScreenResolution(96, 96);
  preview.SetScalePercent(50);
  TRecordingCanvas shown;
  preview.RenderCurrentPage(shown);
  bool boldHeader = false;
  for (const auto& e : shown.EntriesOf(TRecordingCanvas::TOp::TextOut))
    boldHeader = boldHeader || (e.Text == "Blatt 1" && (e.Font.Style & fsBold));
  EXPECT_TRUE(boldHeader);
  const TPreviewLayout& l = preview.Layout();
  // Grabs only the page rectangle that the preview layout reports, without the surrounding
  // background.
  const QImage screen = preview.viewport()->grab().toImage().copy(l.PageLeft, l.PageTop, l.PageWidth,
                                                                  l.PageHeight);
  const std::string pdf = Dir.File("probe.pdf");
  QueuePdf(pdf);
  Run("AcPrint");
  EXPECT_TRUE(Contains(PdfText(pdf, 1), "Blatt 1"));
  EXPECT_TRUE(Contains(Capture("pdffonts '" + pdf + "'"), "Bold"));
  // pdftoppm appends "-1.png" to the "page" prefix for page 1.
  Capture("pdftoppm -r 48 -f 1 -l 1 -png '" + pdf + "' '" + Dir.File("page") + "'");
  const QImage paper(QString::fromStdString(Dir.File("page-1.png")));
  ASSERT_FALSE(paper.isNull());
  EXPECT_LE(std::abs(paper.width() - screen.width()), 2);
  EXPECT_LE(std::abs(paper.height() - screen.height()), 2);
  const double same = MeanDifference(screen, paper);
  // The page one line lower would differ far more.
  const double shifted = MeanDifference(screen.copy(0, 6, screen.width(), screen.height() - 6), paper);
  // Setting this variable to a folder saves both images there for inspection.
  if (const char* keep = std::getenv("VELMORA_KEEP_PREVIEW_IMAGES")) {
    screen.save(QString::fromLatin1(keep) + "/preview.png");
    paper.save(QString::fromLatin1(keep) + "/pdf.png");
  }
  EXPECT_LT(same, 4.0) << "one line off: " << shifted;
  // The real match must be less than half the difference of the shifted image, so the metric does
  // respond to position.
  EXPECT_LT(same * 2, shifted) << same;
}

}  // namespace
}  // namespace velmora
