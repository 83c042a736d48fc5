// Commands that swap the whole text or a range of lines (line breaking,
// MIME, encryption, case changes, block shift), their undo and their redo:
// afterwards the window paints and knows its longest line, on a text read
// from a file as well as on one typed in.
#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <functional>

#include "MainFormFixture.h"
#include "app/TextEncryptF.h"
#include "editor/CodeEditor.h"
#include "editor/qt/CodeEditorWidget.h"
#include "workspace/VMultiEditTab.h"

namespace velmora::test {
namespace {

// The paragraph file of a user's report: a line a little shorter than the
// width, short lines, and forty words in one line.
std::string ParagraphFile() {
  std::string words;
  for (int i = 0; i < 40; ++i) words += "Wort ";
  return "Dieser Absatz ist fast so lang wie eine ganze Zeile und endet mit einem Ausruf!\n\nkurz\n"
         "auch kurz\n\n" + words + "\n\nEnde.\n";
}

void QueuePassword(TScriptedDialogService& dialogs, const std::string& password) {
  dialogs.QueueForm([password](TModalForm& modal) {
    auto& form = dynamic_cast<TFrmEncryptText&>(modal);
    form.EdPassword->setText(QString::fromStdString(password));
    form.EdPasswordRepeat->setText(QString::fromStdString(password));
    form.BtOk->click();
    return TModalResult::mrOk;
  });
}

struct TSwapCase {
  const char* Name;
  std::function<std::string()> Text;
  // Before the commands: the selection they work on, the answers they need.
  std::function<void(TMainFormTest&)> Prepare;
  std::vector<const char*> Commands;
};

std::ostream& operator<<(std::ostream& os, const TSwapCase& c) { return os << c.Name; }

struct WholeTextCommandTable : TMainFormTest, testing::WithParamInterface<std::tuple<TSwapCase, bool>> {
  // Paints the editor and checks the longest line it measures against the lines.
  void PaintAndMeasure(const char* when) {
    SCOPED_TRACE(when);
    const QImage shot = Tab()->EditorWidget().grab().toImage();
    EXPECT_FALSE(shot.isNull());
    TCodeStringList& lines = Editor().Lines();
    int widest = 0;
    for (int i = 0; i < lines.Count(); ++i) widest = std::max(widest, int(lines.LineView(i).size()));
    EXPECT_EQ(lines.LongestLineWidth(), widest);
  }
};

TEST_P(WholeTextCommandTable, PaintsAndMeasuresAfterEachStepItsUndoAndItsRedo) {
  const auto& [c, fromFile] = GetParam();
  const std::string text = c.Text();
  if (fromFile) {
    Make({"velmora", Dir.Write("text.txt", text)});
  } else {
    Make();
    Editor().Lines().SetText(text);
    Editor().ResetUndo();
  }
  Form->resize(800, 600);
  PaintAndMeasure("vorher");
  const std::string before = Editor().Lines().Text();
  if (c.Prepare) c.Prepare(*this);
  for (const char* command : c.Commands) {
    Run(command);
    PaintAndMeasure(command);
  }
  const std::string after = Editor().Lines().Text();
  EXPECT_TRUE(Editor().UndoAvailable());
  while (Editor().UndoAvailable()) {
    Editor().Undo();
    PaintAndMeasure("Rückgängig");
  }
  EXPECT_EQ(Editor().Lines().Text(), before);
  while (Editor().RedoAvailable()) {
    Editor().Redo();
    PaintAndMeasure("Wiederholen");
  }
  EXPECT_EQ(Editor().Lines().Text(), after);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, WholeTextCommandTable,
    testing::Combine(
        testing::Values(
            TSwapCase{"BreakLines", ParagraphFile, nullptr, {"AcBreakLinesBefore"}},
            TSwapCase{"BreakLinesTwice", ParagraphFile, nullptr, {"AcBreakLinesBefore", "AcBreakLinesBefore"}},
            TSwapCase{"MimeEncodeThenDecode", ParagraphFile, nullptr, {"AcMIMEEncode", "AcMIMEDecode"}},
            // Decoded, the text ends in a lone CR: a line break of its own.
            TSwapCase{"MimeDecodeEndingInCR", [] { return std::string("WmVpbGUNDQ=="); }, nullptr,
                      {"AcMIMEDecode"}},
            TSwapCase{"EncryptThenDecrypt", ParagraphFile,
                      [](TMainFormTest& t) {
                        QueuePassword(t.Dialogs, "geheim");
                        QueuePassword(t.Dialogs, "geheim");
                      },
                      {"AcTextEncrypt", "AcTextDecrypt"}},
            TSwapCase{"CaseCommands", ParagraphFile, [](TMainFormTest& t) { t.Editor().SelectAll(); },
                      {"AcUpperCase", "AcLowerCase", "AcNormalize"}},
            TSwapCase{"BlockShift", ParagraphFile,
                      [](TMainFormTest& t) { t.Editor().PlaceCaretAndSelection({1, 6}, {1, 2}, {1, 6}); },
                      {"AcSelectionToRight", "AcSelectionToRight", "AcSelectionToLeft"}}),
        testing::Bool()),
    [](const testing::TestParamInfo<std::tuple<TSwapCase, bool>>& info) {
      return std::string(std::get<0>(info.param).Name) + (std::get<1>(info.param) ? "FromFile" : "Typed");
    });

}  // namespace
}  // namespace velmora::test
