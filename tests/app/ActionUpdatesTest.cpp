// The update passes of the actions: they run when something changed, at
// most once per turn of the event loop, and menus always show the states
// of the document.
#include <QAction>
#include <QMenu>
#include <QTest>
#include <functional>
#include <map>

#include "MainFormFixture.h"
#include "editor/CodeKeyCmds.h"
#include "editor/qt/CodeEditorWidget.h"
#include "platform/Clipboard.h"

namespace velmora::test {
namespace {

struct TActionUpdatesTest : TMainFormTest {
  TMemoryClipboard Memory;
  void SetUp() override {
    TMainFormTest::SetUp();
    SetClipboard(&Memory);
  }
  void TearDown() override {
    TMainFormTest::TearDown();
    SetClipboard(nullptr);
  }
  // Shows the window and lets everything its start asked for run.
  void ShowAndSettle() {
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    QTest::qWait(200);
  }
  QMenu* Menu(const char* name) { return Form->findChild<QMenu*>(QString::fromLatin1(name)); }
};

TEST_F(TActionUpdatesTest, AnIdleWindowRunsNoPassAndAKeyRunsOne) {
  const std::string a = Dir.Write("a.txt", "erste Zeile\nzweite Zeile\n");
  const std::string b = Dir.Write("b.txt", "noch eine Datei\n");
  Make({"velmora", a, b});
  ShowAndSettle();
  long long passes = Form->ActionUpdatePasses();
  QTest::qWait(2000);
  EXPECT_EQ(Form->ActionUpdatePasses(), passes) << "passes while nothing happened";

  // A typed character: its status change and the key share one pass, which
  // leaves the undo command enabled without anyone asking for a pass.
  QWidget& editor = Tab()->EditorWidget();
  EXPECT_FALSE(Form->Action("AcUndo")->isEnabled());
  passes = Form->ActionUpdatePasses();
  QTest::keyClick(&editor, Qt::Key_X);
  QTest::qWait(50);
  EXPECT_EQ(Form->ActionUpdatePasses(), passes + 1);
  EXPECT_TRUE(Form->Action("AcUndo")->isEnabled());

  // Undone, then a deletion at the caret: no caret move, yet redo is over.
  Form->Action("AcUndo")->trigger();
  QTest::qWait(50);
  EXPECT_TRUE(Form->Action("AcRedo")->isEnabled());
  passes = Form->ActionUpdatePasses();
  QTest::keyClick(&editor, Qt::Key_Delete);
  QTest::qWait(50);
  EXPECT_LE(Form->ActionUpdatePasses(), passes + 1);
  EXPECT_FALSE(Form->Action("AcRedo")->isEnabled());

  // Another tab, chosen by the program: its selection shows.
  Edit().Tab(0)->Editor().SelectAll();
  Edit().SetActiveTab(Edit().Tab(0));
  QTest::qWait(50);
  EXPECT_TRUE(Form->Action("AcCopy")->isEnabled());
  // And the clipboard, filled by someone else.
  EXPECT_FALSE(Form->Action("AcPaste")->isEnabled());
  Memory.SetText("von woanders");
  QTest::qWait(50);
  EXPECT_TRUE(Form->Action("AcPaste")->isEnabled());

  passes = Form->ActionUpdatePasses();
  QTest::qWait(1000);
  EXPECT_EQ(Form->ActionUpdatePasses(), passes);
}

// What changed since the last pass shows as soon as a menu opens, before
// the event loop had a turn to catch up.
TEST_F(TActionUpdatesTest, AnOpenedMenuShowsTheStatesOfTheDocument) {
  struct TCase {
    const char* Name;
    std::function<void(TCodeMemo&, TMemoryClipboard&)> Change;
    std::map<std::string, bool> Enabled;
  };
  const TCase cases[] = {
      {"selection", [](TCodeMemo& e, TMemoryClipboard&) { e.SelectAll(); },
       {{"AcCut", true}, {"AcCopy", true}, {"AcSelectionToRight", true}, {"AcUndo", false}}},
      {"undo", [](TCodeMemo& e, TMemoryClipboard&) { e.SetSelectedText("neu "); },
       {{"AcUndo", true}, {"AcRedo", false}, {"AcCut", false}, {"AcCopy", false}}},
      {"redo", [](TCodeMemo& e, TMemoryClipboard&) {
         e.SetSelectedText("neu ");
         e.RunCommand(ecUndo, 0, nullptr);
       },
       {{"AcUndo", false}, {"AcRedo", true}}},
      {"clipboard", [](TCodeMemo&, TMemoryClipboard& c) { c.SetText("Text"); },
       {{"AcPaste", true}, {"AcUpperCase", true}, {"AcCut", false}}},
      {"read-only", [](TCodeMemo& e, TMemoryClipboard& c) {
         c.SetText("Text");
         e.SelectAll();
         e.SetReadOnly(true);
       },
       {{"AcPaste", false}, {"AcUpperCase", false}, {"AcBreakLinesBefore", false}, {"AcCopy", true}}},
  };
  const std::string file = Dir.Write("text.txt", "ein Text\n");
  for (const TCase& c : cases) {
    Memory.Clear();
    Make({"velmora", file});
    QTest::qWait(20);
    c.Change(Editor(), Memory);
    QMenu* menu = Menu("MenuEdit");
    menu->popup(QPoint(0, 0));
    for (const auto& [name, enabled] : c.Enabled)
      EXPECT_EQ(Form->Action(name)->isEnabled(), enabled) << c.Name << ": " << name;
    menu->hide();
  }
}

// A state written twice in a pass shows to every menu and button twice:
// a pass that finds nothing changed leaves every action alone.
TEST_F(TActionUpdatesTest, APassWithNothingChangedChangesNoAction) {
  const std::string file = Dir.Write("text.txt", "ein Text\n");
  Make({"velmora", file});
  int changes = 0;
  for (QAction* action : Form->Actions())
    QObject::connect(action, &QAction::changed, Form.get(), [&changes] { ++changes; });
  Form->UpdateActions();
  EXPECT_EQ(changes, 0);
  Editor().SelectAll();
  Form->UpdateActions();
  EXPECT_GT(changes, 0);
  changes = 0;
  Form->UpdateActions();
  EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace velmora::test
