// Line breaks as the window handles them: the style of new documents, the
// status-bar panels of the breaks and the size, the "Zeilenumbrüche" menu,
// and the Tab key with and without "Tabs als Leerzeichen".
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

#include "MainFormFixture.h"
#include "app/MainF.h"
#include "editor/qt/CodeEditorWidget.h"
#include "workspace/VMultiEditTab.h"

namespace velmora::test {
namespace {

using TLineBreaksTest = TMainFormTest;

// Types text into the active editor as keys do; "\n" is Enter.
void TypeInto(TCodeMemo& editor, const std::string& text) {
  for (char c : text) editor.DispatchCommand(c == '\n' ? ecLineBreak : ecChar, c);
}

TEST_F(TLineBreaksTest, NewDocumentsEndTheirLinesAsTheSettingSays) {
  struct TCase {
    TLineBreakStyle Setting;
    const char* Panel;
    const char* Saved;
  } cases[] = {{lbsLF, "LF", "echo 1\necho 2\n"}, {lbsCRLF, "CR LF", "echo 1\r\necho 2\r\n"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Panel);
    // A CR LF file open before, so the new document cannot take its style from it.
    Make({"velmora", Dir.Write("dos.txt", "a\r\nb\r\n")});
    Edit().SetEditorNewLineBreak(c.Setting);
    Run("AcNew");
    TypeInto(Editor(), "echo 1\necho 2");
    EXPECT_EQ(Form->PanelText(6), c.Panel);
    ASSERT_TRUE(Tab()->SaveToFile(Dir.File("x.sh")));
    EXPECT_EQ(TTempDir::Read(Dir.File("x.sh")), c.Saved);

    // A name that does not exist yet is a new document too.
    const std::string fresh = Dir.File(std::string("neu ") + c.Panel + ".sh");
    ASSERT_TRUE(Form->OpenDocument(fresh));
    TypeInto(Editor(), "echo 1\necho 2");
    ASSERT_TRUE(Tab()->SaveToFile(fresh));
    EXPECT_EQ(TTempDir::Read(fresh), c.Saved);
    Tab()->SetModified(false);
  }
}

// The setting is read after the files of the command line have opened; the
// first, still empty document takes it all the same. Old settings without
// the value give LF.
TEST_F(TLineBreaksTest, TheStoredSettingReachesTheFirstEmptyDocument) {
  Make();
  EXPECT_EQ(Editor().Lines().LineBreakStyle(), lbsLF);
  EXPECT_EQ(Form->PanelText(6), "LF");
  Edit().SetEditorNewLineBreak(lbsCRLF);
  Form->SaveSettings();
  Make();
  EXPECT_EQ(Edit().EditorNewLineBreak(), lbsCRLF);
  EXPECT_EQ(Editor().Lines().LineBreakStyle(), lbsCRLF);
  Form->MemoStatusChange();
  EXPECT_EQ(Form->PanelText(6), "CR LF");
}

// The size panel shows the bytes the file has (or would have when saved);
// the break panel its style.
TEST_F(TLineBreaksTest, SizeAndBreakPanelsShowTheFileAsItIs) {
  std::string lf;
  for (int i = 0; i < 6; ++i) lf += std::string(19, 'x') + "\n";
  lf += "x\n";
  ASSERT_EQ(lf.size(), 122u);
  struct TCase {
    const char* Name;
    std::string Bytes;
    const char* Size;
    const char* Breaks;
  } cases[] = {
      {"LF", lf, "122 Bytes", "LF"},
      {"CR LF", "ab\r\ncd\r\n", "8 Bytes", "CR LF"},
      {"mixed", "ab\r\ncd\n", "7 Bytes", "gemischt"},
      {"UTF-8 with BOM, no final break", "\xEF\xBB\xBF\xC3\xA4\r\nb", "8 Bytes", "CR LF"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Make({"velmora", Dir.Write("f.txt", c.Bytes)});
    EXPECT_EQ(Form->PanelText(3), c.Size);
    EXPECT_EQ(Form->PanelText(6), c.Breaks);
  }
  // A new last line: "b" now ends in the file's break, the new line in none.
  Editor().SetCaretPos({2, 2});
  Editor().DispatchCommand(ecLineBreak, 0);
  EXPECT_EQ(Form->PanelText(3), "10 Bytes");
}

TEST_F(TLineBreaksTest, TheMenuConvertsEveryLineAsOneUndoStep) {
  const std::string path = Dir.Write("m.txt", "a\r\nb\nc\r\n");
  Make({"velmora", path});
  QMenu* edit = Form->MainMenu()->findChild<QMenu*>("MenuEdit");
  ASSERT_NE(edit, nullptr);
  const QList<QAction*> items = edit->actions();
  const qsizetype encoding = items.indexOf(Form->EncodingMenu->menuAction());
  ASSERT_GE(encoding, 0);
  ASSERT_LT(encoding + 1, items.size());
  EXPECT_EQ(items[encoding + 1]->menu(), Form->LineBreakMenu) << "right after \"Kodierung\"";
  EXPECT_EQ(Form->LineBreakMenu->title().toStdString(), "Zeilenumbrüche");
  EXPECT_EQ(Form->LineBreakMenu->actions().size(), 2);
  EXPECT_EQ(Form->PanelText(6), "gemischt");
  Form->UpdateActions();
  EXPECT_FALSE(Form->Action("AcLineBreaksToLF")->isChecked());

  Run("AcLineBreaksToLF");
  EXPECT_EQ(Form->PanelText(6), "LF");
  EXPECT_EQ(Form->PanelText(1), "Geändert");
  EXPECT_TRUE(Form->Action("AcLineBreaksToLF")->isChecked());
  EXPECT_FALSE(Form->Action("AcLineBreaksToCRLF")->isChecked());
  Run("AcSave");
  EXPECT_EQ(TTempDir::Read(path), "a\nb\nc\n");

  Run("AcLineBreaksToCRLF");
  EXPECT_EQ(Form->PanelText(6), "CR LF");
  Run("AcUndo");
  EXPECT_EQ(Form->PanelText(6), "LF");
  Run("AcUndo");
  EXPECT_EQ(Form->PanelText(6), "gemischt");
  EXPECT_FALSE(Enabled("AcUndo"));
  Run("AcSave");
  EXPECT_EQ(TTempDir::Read(path), "a\r\nb\nc\r\n");
}

TEST_F(TLineBreaksTest, ADoubleClickOnTheBreakPanelOffersTheMenu) {
  Make();
  Form->show();
  auto* panel = Form->StatusBar()->findChild<QLabel*>(QStringLiteral("Panel6"));
  ASSERT_NE(panel, nullptr);
  QTest::mouseDClick(panel, Qt::LeftButton);
  EXPECT_TRUE(Form->LineBreakMenu->isVisible());
  Form->LineBreakMenu->hide();
}

// Tab follows "Tabs als Leerzeichen" of every document, over a caret and over
// a selection, as the key arrives from the window system.
TEST_F(TLineBreaksTest, TheTabKeyFollowsTabsAsSpaces) {
  struct TCase {
    bool Spaces;
    bool Selection;
    std::string Line;
  } cases[] = {
      {true, false, "ab" + std::string(6, ' ') + "cd"},  // to the next stop of 8
      {true, true, "a" + std::string(7, ' ') + "d"},
      {false, false, "ab\tcd"},
      {false, true, "a\td"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Spaces ? "spaces" : "tab") + (c.Selection ? ", selection" : ""));
    Make({"velmora", Dir.Write("Makefile", "abcd\n")});
    Edit().SetEditorTabsToSpaces(c.Spaces);
    if (c.Selection)
      Editor().PlaceCaretAndSelection({2, 1}, {4, 1}, {2, 1});
    else
      Editor().SetCaretPos({3, 1});
    QTest::keyClick(&Tab()->EditorWidget(), Qt::Key_Tab);
    EXPECT_EQ(Editor().Lines()[0], c.Line);
    Tab()->SetModified(false);
  }
}

}  // namespace
}  // namespace velmora::test
