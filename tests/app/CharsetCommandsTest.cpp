// The "Zeichensatz" menu: the editor font's character set picks the code page
// of 8-bit documents for every tab; UTF-8 documents stay UTF-8.
#include <QAction>

#include "MainFormFixture.h"
#include "editor/qt/CodeEditorWidget.h"
#include "platform/Clipboard.h"
#include "platform/FontCharset.h"
#include "support/ScriptedFindForm.h"
#include "workspace/VMultiEditTab.h"

namespace velmora::test {
namespace {

// The first line holds only these three bytes, so what it shows depends entirely on the code page:
// with ANSI they show as "Ìèð", and with charset 204 as "Мир".
const char* const kCyrillicBytes = "\xCC\xE8\xF0";  // "Мир" in Windows-1251

struct TCharsetTest : TMainFormTest {
  // Filled by ScriptedFindForm with the state the find dialog was shown with each time; only the
  // find step uses it.
  std::vector<TFindFormState> Shown;

  std::string Shown8Bit(TCodeMemo& editor) { return editor.Lines().Encoding().ToUtf8(editor.Lines().Get(0)); }
  // UpdateActions runs before the check mark is read, so the mark reflects the state after the
  // last command.
  bool Checked(const char* name) {
    Form->UpdateActions();
    return Form->Action(name)->isChecked();
  }
};

TEST_F(TCharsetTest, CyrillicIsCheckedAndReadsEveryOpenEightBitDocument) {
  // Both files hold bytes above 127, so both open as 8-bit documents; with charset 204, b.txt
  // reads as "аб".
  Make({"velmora", Dir.Write("a.txt", kCyrillicBytes), Dir.Write("b.txt", "\xE0\xE1")});
  ASSERT_EQ(Edit().TabCount(), 2);
  EXPECT_TRUE(Checked("AcCharsetAnsi"));
  EXPECT_EQ(Shown8Bit(Edit().Tab(0)->Editor()), "Ìèð");

  // One command sets the charset on the editor font and on every open tab's font, and rereads each
  // 8-bit document.
  Run("AcCharsetRussky");
  EXPECT_TRUE(Checked("AcCharsetRussky"));
  EXPECT_FALSE(Checked("AcCharsetAnsi"));
  EXPECT_EQ(Edit().EditorFont().Charset, 204);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Edit().Tab(i)->Editor().Font().Charset, 204);
  EXPECT_EQ(Shown8Bit(Edit().Tab(0)->Editor()), "Мир");
  EXPECT_EQ(Shown8Bit(Edit().Tab(1)->Editor()), "аб");
  // Only seen anew: the bytes and the modified flag stay.
  EXPECT_EQ(Edit().Tab(0)->Editor().Lines().Get(0), kCyrillicBytes);
  // Only the reading changed, not the stored bytes, so the tab is not marked modified.
  EXPECT_FALSE(Edit().Tab(0)->Modified());
  // The caption of AcReadAsAnsi names the page the current charset selects.
  EXPECT_EQ(Form->Action("AcReadAsAnsi")->text().toStdString(), "Als Windows-1251 lesen");

  // A document opened now is read in the same page.
  Form->OpenDocument(Dir.Write("c.txt", "\xC0"));
  // c.txt becomes the active tab and its single byte is read in the page of charset 204.
  EXPECT_EQ(Shown8Bit(Editor()), "А");
  Run("AcCharsetAnsi");
  EXPECT_EQ(Shown8Bit(Editor()), "À");
}

TEST_F(TCharsetTest, TypingCopyingAndFindingGoThroughTheCodePage) {
  Make({"velmora", Dir.Write("a.txt", std::string(kCyrillicBytes) + " x")});
  Run("AcCharsetRussky");
  // Typed text is encoded in the document's page.
  Editor().SetCaretPos({1, 1});
  // The typed letter is encoded with FromUtf8 before it is handed in, so it arrives as one page
  // byte and is inserted at column 1, ahead of the existing bytes.
  Editor().Dispatcher().ImeResult(Editor().Lines().Encoding().FromUtf8("Я"), false);
  EXPECT_EQ(Editor().Lines().Get(0), std::string("\xDF") + kCyrillicBytes + " x");
  // The clipboard gets Unicode.
  Editor().PlaceCaretAndSelection({5, 1}, {2, 1}, {5, 1});
  Editor().ClipboardCopy();
  EXPECT_EQ(Clipboard().GetText(), std::optional<std::string>("Мир"));
  // The find dialog's text is looked for in the page's bytes.
  Editor().SetCaretPos({1, 1});
  // The search text differs in case from the stored word, yet the selection lands on exactly its
  // three bytes: the text is converted into the page before the comparison.
  Form->FindDialog.ShowForm = ScriptedFindForm(Shown, {"мир", "", soWholeText, false, true});
  Run("AcFind");
  EXPECT_EQ(Editor().SelectedText(), kCyrillicBytes);
}

TEST_F(TCharsetTest, UnicodeDocumentsKeepTheirEncodingAndDisableTheSets) {
  Make({"velmora", Dir.Write("u.txt", "Grüße\n")});
  ASSERT_TRUE(Editor().Lines().Encoding().IsUtf8());
  EXPECT_TRUE(Checked("AcCharsetUtf8"));
  EXPECT_FALSE(Enabled("AcCharsetRussky"));
  EXPECT_FALSE(Enabled("AcCharsetAnsi"));
  // Calling the handler directly bypasses the disabled action; a UTF-8 document still keeps its
  // encoding and its text.
  Form->AcCharsetAnsiExecute(204);
  EXPECT_TRUE(Editor().Lines().Encoding().IsUtf8());
  EXPECT_EQ(Editor().Lines().Get(0), "Grüße");
}

TEST_F(TCharsetTest, EachSetHasItsTagAndNoneIsStored) {
  Make({"velmora", Dir.Write("a.txt", "\xE4")});
  // Each action paired with the font charset number it sets; AcCharsetRussky's 204 is the number
  // used in the tests above.
  const std::pair<const char*, int> sets[] = {
      {"AcCharsetAnsi", 0},     {"AcCharsetFontDefault", 1}, {"AcCharsetSymbol", 2},   {"AcCharsetOEM", 255},
      {"AcCharsetArabic", 178}, {"AcCharsetChina", 134},     {"AcCharsetChina2", 136}, {"AcCharsetDiakrit", 238},
      {"AcCharsetGreek", 161},  {"AcCharsetHebrew", 177},    {"AcCharsetJapan", 128},  {"AcCharsetKorea", 129},
      {"AcCharsetKorea2", 130}, {"AcCharsetMac", 77},        {"AcCharsetRussky", 204}, {"AcCharsetThai", 222},
      {"AcCharsetTurkey", 162}, {"AcCharsetVietnam", 163},   {"AcCharsetBaltic", 186}};
  for (const auto& [name, charset] : sets) {
    SCOPED_TRACE(name);
    Run(name);
    EXPECT_TRUE(Checked(name));
    // The pages are compared by address, so CharsetCodePage must hand out one shared page object
    // per charset number.
    EXPECT_EQ(&Editor().Lines().Encoding().Page(), &CharsetCodePage(charset));
  }
  Form->SaveSettings();
  // The last set chosen was 186 and the settings are saved, yet a new session starts with charset
  // 0 and the Windows-1252 page.
  Make();
  EXPECT_EQ(Edit().EditorFont().Charset, 0) << "a new session starts with ANSI";
  EXPECT_EQ(&EightBitPage(), &Windows1252());
}

}  // namespace
}  // namespace velmora::test
