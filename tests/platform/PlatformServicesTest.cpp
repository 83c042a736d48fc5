// Dialog service test double, recording canvas, file services, code pages.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/RecordingCanvas.h"
#include "platform/ScriptedDialogService.h"
#include "support/TempDir.h"

namespace velmora {
namespace {

// The scripted service hands out queued answers in queue order, one for each call of the matching
// kind, and keeps every prompt so the test can check what was asked.
TEST(ScriptedDialogService, PlaysAnswersInOrderAndRecordsEveryPrompt) {
  TScriptedDialogService dialogs;
  dialogs.QueueMessage(TModalResult::mrNo);
  dialogs.QueueInput(std::string("42"));
  dialogs.QueueFile("/tmp/x.txt");
  TDialogService& service = dialogs;
  EXPECT_EQ(service.MessageDlg("Änderungen speichern?", TMsgDlgType::mtConfirmation,
                               mbYes | mbNo | mbCancel),
            TModalResult::mrNo);
  EXPECT_EQ(service.InputQuery("Gehe zu", "Zeile:", "1"), "42");
  TFileDialogOptions options;
  options.Title = "Speichern unter";
  auto file = service.SaveDialog(options);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->FileNames.front(), "/tmp/x.txt");
  // One prompt is kept for each dialog shown, in call order.
  ASSERT_EQ(dialogs.Prompts().size(), 3u);
  EXPECT_EQ(dialogs.Prompts()[0].Text, "Änderungen speichern?");
  EXPECT_EQ(dialogs.Prompts()[0].Buttons, unsigned(mbYes | mbNo | mbCancel));
  EXPECT_EQ(dialogs.Prompts()[1].Caption, "Gehe zu");
  // AllAnswersUsed is true here because all three queued answers have been taken.
  EXPECT_TRUE(dialogs.AllAnswersUsed());
}

TEST(ScriptedDialogService, AnUnexpectedDialogFailsInsteadOfBlocking) {
  TScriptedDialogService dialogs;
  // With no answer queued, a dialog throws TUnexpectedDialog rather than waiting for a user.
  EXPECT_THROW(dialogs.MessageDlg("?", TMsgDlgType::mtError, mbOK),
               TScriptedDialogService::TUnexpectedDialog);
  dialogs.QueueMessage(TModalResult::mrOk);
  // A queued message answer does not serve an input query, because the kinds must match, so this
  // call throws as well.
  EXPECT_THROW(dialogs.InputQuery("a", "b", "c"), TScriptedDialogService::TUnexpectedDialog);
}

TEST(RecordingCanvas, RecordsColoursAndTextOfEachCall) {
  // In this test 7 is the width of each character and 14 the line height: "äb" measures 14, with ä
  // counted as one character although it is two UTF-8 bytes.
  TRecordingCanvas canvas(7, 14);
  canvas.SetFont({"Courier New", 10, fsBold});
  canvas.SetBrushColor(clYellow);
  canvas.SetTextColor(clNavy);
  canvas.TextOut(10, 20, "abc", 7, false);
  canvas.FillRect({0, 0, 5, 5});
  // The TextOut entry records the font, text colour and brush colour that were set before the
  // call.
  auto texts = canvas.EntriesOf(TRecordingCanvas::TOp::TextOut);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Text, "abc");
  EXPECT_EQ(texts[0].Color, clNavy);
  EXPECT_EQ(texts[0].Background, clYellow);
  EXPECT_EQ(texts[0].Font.Style, fsBold);
  EXPECT_EQ(canvas.TextWidth("äb"), 14);
  EXPECT_EQ(canvas.Metrics().LineHeight, 14);
}

TEST(Files, AttributesRenameCopyDelete) {
  // Write creates a file in the temporary folder and returns its full path; File builds a path
  // without creating anything, as the copy to b shows.
  test::TTempDir dir;
  std::string a = dir.Write("a.txt", "hello");
  EXPECT_TRUE(FileExists(a));
  // FileExists is false for a folder, which DirectoryExists reports instead.
  EXPECT_FALSE(FileExists(dir.Path()));
  EXPECT_TRUE(DirectoryExists(dir.Path()));
  EXPECT_FALSE(IsFileReadOnly(a));
  // The read-only flag is switched both ways, to show that it is cleared as well as set.
  EXPECT_TRUE(SetFileReadOnly(a, true));
  EXPECT_TRUE(IsFileReadOnly(a));
  EXPECT_TRUE(SetFileReadOnly(a, false));
  EXPECT_FALSE(IsFileReadOnly(a));
  std::string b = dir.File("b.txt");
  EXPECT_TRUE(CopyFileTo(a, b, true));
  EXPECT_EQ(test::TTempDir::Read(b), "hello");
  // The third argument makes CopyFileTo fail when the target already exists.
  EXPECT_FALSE(CopyFileTo(a, b, true)) << "the target exists";
  std::string c = dir.File("c.txt");
  EXPECT_TRUE(RenameFile(b, c));
  EXPECT_FALSE(FileExists(b));
  EXPECT_EQ(FileSize(c), 5);
  EXPECT_TRUE(DeleteFile(c));
  // Deleting a file that is already gone returns false instead of throwing.
  EXPECT_FALSE(DeleteFile(c));
}

TEST(CodePage, Windows1252RoundTripsEveryByte) {
  const TCodePage& page = Windows1252();
  std::string all;
  for (int b = 0; b < 256; ++b) all += char(b);
  // Every byte value maps to some UTF-8 text and back again, so Windows-1252 text survives loading
  // and saving unchanged.
  EXPECT_EQ(page.FromUtf8(page.ToUtf8(all)), all);
  EXPECT_EQ(page.ToUtf8("\xe4\x80"), "ä€");
  // The smiley is not in the page and becomes '?', while ü and ß take their single-byte values.
  EXPECT_EQ(page.FromUtf8("Grüße ☺"), "Gr\xfc\xdf" "e ?");
}

}  // namespace
}  // namespace velmora
