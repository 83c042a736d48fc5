// The print preview page of the main window: opening and leaving it, its
// page and zoom commands, the status text, and what may happen meanwhile.
#include <gtest/gtest.h>

#include <QStackedWidget>
#include <fstream>

#include "MainFormFixture.h"
#include "platform/RecordingPrintJob.h"
#include "print/CodePrint.h"
#include "print/qt/CodePrintPreview.h"
#include "print/qt/PageSetupF.h"

#include <QCheckBox>
#include <QLineEdit>

namespace velmora {
namespace {

// Adds helpers that write numbered files, tell whether notebook page 1 (the preview) is shown, and
// build the expected status text.
struct PrintPreviewTest : test::TMainFormTest {
  std::string WriteFile(const std::string& name, int lines) {
    const std::string path = Dir.File(name);
    std::ofstream out(path, std::ios::binary);
    for (int i = 1; i <= lines; ++i) out << "Zeile " << i << "\n";
    return path;
  }
  bool Shown() { return Form->Notebook()->currentIndex() == 1; }
  std::string Status() { return Form->PreviewPanelText(0); }
  // Reads PageCount at each call, so the expected text follows any page-setup change.
  std::string StatusOf(int page) {
    return "Seite " + std::to_string(page) + " von " + std::to_string(Form->CodePrint().PageCount());
  }
};

// 300 lines give more than two pages, so next, previous, first and last all move to different
// pages.
TEST_F(PrintPreviewTest, OpensOnPageOneAndTurnsPages) {
  Make({"velmora", WriteFile("lang.txt", 300)});
  Run("AcPrintPreview");
  ASSERT_TRUE(Shown());
  EXPECT_TRUE(Form->Action("AcPrintPreview")->isChecked());
  const int count = Form->CodePrint().PageCount();
  ASSERT_GT(count, 2);
  EXPECT_EQ(Status(), "Seite 1 von " + std::to_string(count));
  Run("AcNextPage");
  EXPECT_EQ(Status(), StatusOf(2));
  Run("AcLastPage");
  Run("AcNextPage");  // stays on the last page and still reports it
  EXPECT_EQ(Status(), StatusOf(count));
  EXPECT_EQ(Form->PrintPreview().PageNumber(), count);
  Run("AcPrevPage");
  EXPECT_EQ(Status(), StatusOf(count - 1));
  Run("AcFirstPage");
  EXPECT_EQ(Status(), StatusOf(1));
}

// Page and zoom commands are off until the preview opens. While it shows, document commands are
// off, and print, printer setup, exit and the page commands stay on.
TEST_F(PrintPreviewTest, DocumentCommandsWaitWhileItShows) {
  Make({"velmora", WriteFile("a.txt", 10)});
  EXPECT_FALSE(Enabled("AcNextPage"));
  EXPECT_FALSE(Enabled("AcZoom"));
  Run("AcPrintPreview");
  for (const char* name : {"AcNew", "AcOpen", "AcClose", "AcSelectAll", "AcFind", "AcFont"})
    EXPECT_FALSE(Enabled(name)) << name;
  for (const char* name : {"AcPrint", "AcPrinterSetup", "AcExit", "AcNextPage", "AcZoom100"})
    EXPECT_TRUE(Enabled(name)) << name;
  // Running the checked preview command again closes the preview.
  Run("AcPrintPreview");  // "Schließen"
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(Form->Action("AcPrintPreview")->isChecked());
  for (const char* name : {"AcNew", "AcOpen", "AcClose", "AcSelectAll", "AcFind", "AcFont"})
    EXPECT_TRUE(Enabled(name)) << name;
}

TEST_F(PrintPreviewTest, NeedsADocument) {
  // "p" alone opens no document, so there is nothing to preview.
  Make({"velmora", "p"});
  EXPECT_FALSE(Enabled("AcPrintPreview"));
}

// Each zoom command sets a scale mode and percent. The whole-page commands keep the percent last
// chosen: 100 at first, then 50 after AcZoom50.
TEST_F(PrintPreviewTest, ZoomItemsByTag) {
  Make({"velmora", WriteFile("a.txt", 10)});
  Run("AcPrintPreview");
  TCodePrintPreview& preview = Form->PrintPreview();
  struct TCase {
    const char* Action;
    TCodePreviewScale Mode;
    int Percent;
  };
  using enum TCodePreviewScale;
  for (const TCase c : {TCase{"AcZoomFitPage", pscPageWidth, 100}, TCase{"AcZoom", pscWholePage, 100},
                        TCase{"AcZoom50", pscUserScaled, 50}, TCase{"AcZoomPage", pscWholePage, 50},
                        TCase{"AcZoom10", pscUserScaled, 10}}) {
    Run(c.Action);
    EXPECT_EQ(preview.ScaleMode(), c.Mode) << c.Action;
    EXPECT_EQ(preview.ScalePercent(), c.Percent) << c.Action;
    // AcZoom is not checked for a checked state, unlike the other entries.
    if (std::string(c.Action) != "AcZoom") {
      EXPECT_TRUE(Form->Action(c.Action)->isChecked()) << c.Action;
    }
  }
}

TEST_F(PrintPreviewTest, CloseAndHandOverReturnToTheDocuments) {
  const std::string b = WriteFile("b.txt", 5);
  Make({"velmora", WriteFile("a.txt", 5)});
  Run("AcPrintPreview");
  EXPECT_FALSE(Form->close());  // the first close only leaves the preview
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(Enabled("AcNew"));
  Run("AcPrintPreview");
  // Dropped files leave the preview and open in a tab.
  Form->OpenDroppedFiles({b});
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Tab()->FileName(), b);
}

// Printing from the preview keeps the preview open on the page it showed.
TEST_F(PrintPreviewTest, PrintingFromThePreviewKeepsItsPages) {
  Make({"velmora", WriteFile("a.txt", 200)});
  TRecordingPrintJob* last = nullptr;
  Form->PrintJobFactory = [&](const TPrintSettings&) {
    auto job = std::make_unique<TRecordingPrintJob>();
    last = job.get();
    return job;
  };
  Run("AcPrintPreview");
  Run("AcNextPage");
  // Default settings are enough because the recording job writes no file.
  Dialogs.QueuePrint(TPrintSettings{});
  Run("AcPrint");
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(Shown());
  EXPECT_GT(Form->CodePrint().PageCount(), 1);
  EXPECT_EQ(Form->PrintPreview().PageNumber(), 2);
  EXPECT_EQ(Status(), StatusOf(2));
}

// A larger top margin puts fewer lines on each page, so the page count grows and the status goes
// back to page 1.
TEST_F(PrintPreviewTest, PageSetupAppliesAndLineNumbersStay) {
  Make({"velmora", WriteFile("a.txt", 300)});
  Run("AcPrintPreview");
  const int before = Form->CodePrint().PageCount();
  Dialogs.QueueForm([](TModalForm& modal) {
    auto& form = dynamic_cast<TFrmPageSetup&>(modal);
    form.CbLineNumbers->setChecked(true);
    form.EdMargins[2]->setText("100");  // "Oben": fewer lines per page
    form.accept();
    return TModalResult::mrOk;
  });
  Run("AcPageSetup");
  EXPECT_GT(Form->CodePrint().PageCount(), before);
  EXPECT_EQ(Status(), StatusOf(1));
  // Leaving and opening the preview again, or printing, keeps the choice
  // over the view's, which shows no line numbers.
  Run("AcPrintPreview");
  // Closing and reopening the preview must not let the editor's line-number setting override the
  // print setting.
  Run("AcPrintPreview");
  EXPECT_TRUE(Form->CodePrint().LineNumbers);
  EXPECT_FALSE(Form->MultiEdit().ShowLineNumbers());
  // Cancelled: nothing changes.
  Dialogs.QueueForm([](TModalForm& modal) {
    // Cancel without accept: the typed top margin of 10 is dropped and 100 stays.
    dynamic_cast<TFrmPageSetup&>(modal).EdMargins[2]->setText("10");
    return TModalResult::mrCancel;
  });
  Run("AcPageSetup");
  EXPECT_DOUBLE_EQ(Form->CodePrint().Margins.Top(), 100);
}

}  // namespace
}  // namespace velmora
