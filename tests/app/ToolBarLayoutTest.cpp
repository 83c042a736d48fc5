// The tool bar arranged by the user: the settings page's buttons, the bar
// built from the layout, and the layout stored and read back.
#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

#include "MainFormFixture.h"
#include "settings/ProgramSettings.h"
#include "settings/VRegistryPlacement.h"
#include "settings/qt/SettingsDialogF.h"

namespace velmora::test {
namespace {

// Joins the entries with commas and no blanks, e.g. {0,-2,5} gives "0,-2,5"; an empty layout gives
// "".
std::string LayoutText(const std::vector<int>& layout) {
  std::string text;
  for (int entry : layout) {
    if (!text.empty()) text += ',';
    text += std::to_string(entry);
  }
  return text;
}

struct TToolBarLayoutTest : TMainFormTest {
  // The layout stores actions by their position in the form's action list, and this returns that
  // position for a named action.
  int Index(const char* name) { return Form->ActionIndex(Form->Action(name)); }

  // The bar's items as layout entries, in order.
  std::vector<int> ShownItems() {
    std::vector<int> items;
    for (QAction* item : Form->ToolBar()->actions())
      items.push_back(item->isSeparator() ? item->property("LayoutEntry").toInt()
                                          : Form->ActionIndex(Form->ToolBarItemAction(item)));
    return items;
  }
  std::vector<QToolButton*> ButtonsOf(const char* name) {
    // One action can appear several times in a layout, so every matching button is collected.
    std::vector<QToolButton*> buttons;
    for (QAction* item : Form->ToolBar()->actions())
      if (Form->ToolBarItemAction(item) == Form->Action(name))
        buttons.push_back(qobject_cast<QToolButton*>(Form->ToolBar()->widgetForAction(item)));
    return buttons;
  }
  void Settings(const std::function<void(TFrmSettingsDLG&)>& steps) {
    // steps is captured by reference; that works only because Run opens the dialog before Settings
    // returns. Page 4 is the tool bar page the steps work on.
    Form->SettingsDialogForm = [&](TFrmSettingsDLG& d) {
      d.ShowPage(4);
      steps(d);
      return d.result();
    };
    Run("AcSettings");
  }
  static std::vector<int> Shown(TFrmSettingsDLG& d) {
    std::vector<int> entries;
    // Each list row keeps its layout entry under Qt::UserRole.
    for (int i = 0; i < d.LVShownButtons->count(); ++i)
      entries.push_back(d.LVShownButtons->item(i)->data(Qt::UserRole).toInt());
    return entries;
  }
  static int AvailableRow(TFrmSettingsDLG& d, int entry) {
    for (int i = 0; i < d.LVAvailableButtons->count(); ++i)
      if (d.LVAvailableButtons->item(i)->data(Qt::UserRole).toInt() == entry) return i;
    // -1 means the entry is not offered in the available list.
    return -1;
  }
};

TEST_F(TToolBarLayoutTest, ThePageArrangesTheLayout) {
  Make();
  const int n = Index("AcNew"), o = Index("AcOpen"), s = Index("AcSave");
  using TClick = std::function<void(TFrmSettingsDLG&)>;
  auto select = [](QListWidget* list, int row) { list->setCurrentRow(row); };
  // Each case applies Start as the bar's layout, runs the clicks on the page, then checks the
  // shown list, the selected row and whether the page reports a change.
  const struct {
    const char* What;
    std::vector<int> Start;
    TClick Clicks;
    std::vector<int> Shown;
    int Selected;
    bool Changed;
  } cases[] = {
      {"> on Kleiner Trenner", {n},
       [&](auto& d) {
         // Row 1 of the available list is "Kleiner Trenner", which adds entry -2 at the end and
         // selects it.
         select(d.LVAvailableButtons, 1);
         d.BtButtonShow->click();
       },
       {n, -2}, 1, true},
      {"double click on Großer Trenner", {},
       [&](auto& d) { emit d.LVAvailableButtons->itemDoubleClicked(d.LVAvailableButtons->item(0)); }, {-1}, 0, true},
      {"> on an action", {n},
       [&](auto& d) {
         select(d.LVAvailableButtons, AvailableRow(d, s));
         d.BtButtonShow->click();
       },
       {n, s}, 1, true},
      {"< on the first", {n, o, s},
       [&](auto& d) {
         // After the first row is removed, the selection stays at row 0, on the entry that moved
         // up.
         select(d.LVShownButtons, 0);
         d.BtButtonHide->click();
       },
       {o, s}, 0, true},
      {"< on the last", {n, o, s},
       [&](auto& d) {
         // After the last row is removed, the selection moves to the new last row.
         select(d.LVShownButtons, 2);
         d.BtButtonHide->click();
       },
       {n, o}, 1, true},
      {"double click in the shown list", {n, o, s},
       [&](auto& d) { emit d.LVShownButtons->itemDoubleClicked(d.LVShownButtons->item(1)); }, {n, s}, 1, true},
      {"<<", {n, -1, o}, [&](auto& d) { d.BtButtonsNone->click(); }, {}, -1, true},
      {"up", {n, o, s},
       [&](auto& d) {
         select(d.LVShownButtons, 1);
         d.BtButtonUp->click();
       },
       {o, n, s}, 0, true},
      {"down", {n, o, s},
       [&](auto& d) {
         select(d.LVShownButtons, 1);
         d.BtButtonDown->click();
       },
       {n, s, o}, 2, true},
      {"up at the top", {n, o, s},
       [&](auto& d) {
         // Moving the top row up does nothing, and the page reports no change.
         select(d.LVShownButtons, 0);
         d.BtButtonUp->click();
       },
       {n, o, s}, 0, false},
      {"down at the bottom", {n, o, s},
       [&](auto& d) {
         select(d.LVShownButtons, 2);
         d.BtButtonDown->click();
       },
       {n, o, s}, 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    // Each case starts from a user-defined bar holding its Start layout.
    Form->ToolBarUserDefined = true;
    Form->ApplyToolBarLayout(c.Start);
    Settings([&](TFrmSettingsDLG& d) {
      EXPECT_TRUE(d.CbToolBarUserDefined->isChecked());
      EXPECT_EQ(Shown(d), c.Start);
      c.Clicks(d);
      EXPECT_EQ(Shown(d), c.Shown);
      EXPECT_EQ(d.LVShownButtons->currentRow(), c.Selected);
      EXPECT_EQ(d.ToolBarLayoutChanged(), c.Changed);
      // What the page would store must equal what it shows.
      EXPECT_EQ(d.ToolBarLayout(), c.Shown);
    });
  }

  // ">>" on an empty layout: every offered action, no separator; the zoom commands are not offered.
  Form->ApplyToolBarLayout({});
  Settings([&](TFrmSettingsDLG& d) {
    // The first two available rows are the two separators; the actions follow, shown with their
    // text minus the '&'.
    EXPECT_EQ(d.LVAvailableButtons->item(0)->text(), QStringLiteral("Großer Trenner"));
    EXPECT_EQ(d.LVAvailableButtons->item(1)->text(), QStringLiteral("Kleiner Trenner"));
    EXPECT_EQ(d.LVAvailableButtons->item(2)->text(), Form->Action("AcNew")->text().remove(QLatin1Char('&')));
    EXPECT_EQ(AvailableRow(d, Index("AcZoom")), -1);
    EXPECT_EQ(AvailableRow(d, Index("AcZoom100")), -1);
    d.BtButtonsAll->click();
    const std::vector<int> all = Shown(d);
    // ">>" adds every available row except the two separator rows.
    EXPECT_EQ(int(all.size()), d.LVAvailableButtons->count() - 2);
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](int e) { return e < 0; }), 0);
    EXPECT_EQ(all.front(), Index("AcNew"));
  });

  // Without "anpassen" the lists and their six buttons are disabled.
  Form->ToolBarUserDefined = false;
  Settings([&](TFrmSettingsDLG& d) {
    EXPECT_FALSE(d.CbToolBarUserDefined->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{d.LVAvailableButtons, d.LVShownButtons, d.BtButtonShow,
                                                      d.BtButtonHide, d.BtButtonsAll, d.BtButtonsNone, d.BtButtonUp,
                                                      d.BtButtonDown})
      EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // Ticking the box enables the lists and buttons again.
    d.CbToolBarUserDefined->setChecked(true);
    EXPECT_TRUE(d.BtButtonDown->isEnabled());
    EXPECT_TRUE(d.LVShownButtons->isEnabled());
  });
}

TEST_F(TToolBarLayoutTest, AUserLayoutShowsEveryEntryAndSurvivesARestart) {
  Make();
  // The last action in the list is used as the highlighter entry.
  const int highlighter = int(Form->Actions().size()) - 1;
  // The layout has a duplicate AcOpen and both kinds of separator, so every kind of entry is shown
  // and stored.
  const std::vector<int> layout = {Index("AcOpen"), Index("AcPaste"), -1, Index("AcOpen"), -2, highlighter,
                                   Index("AcOpenWithStdTool")};
  Settings([&](TFrmSettingsDLG& d) {
    d.CbToolBarUserDefined->setChecked(true);
    d.BtButtonsNone->click();
    for (int entry : layout) {
      d.LVAvailableButtons->setCurrentRow(AvailableRow(d, entry));
      d.BtButtonShow->click();
    }
    // The flat style makes the tool buttons auto-raise, which is checked below.
    d.findChild<QRadioButton*>("RbToolBarFlat")->setChecked(true);
    d.BtOk->click();
  });
  EXPECT_EQ(ShownItems(), layout);
  EXPECT_EQ(Form->ToolBarButtons, layout);
  const std::vector<QToolButton*> opens = ButtonsOf("AcOpen");
  ASSERT_EQ(opens.size(), 2u);
  for (QToolButton* button : opens) {
    // Each AcOpen button gets the recent-files menu, including the duplicate.
    EXPECT_EQ(button->menu(), Form->PopUpMRU);
    EXPECT_TRUE(button->autoRaise());  // flat
  }
  EXPECT_EQ(ButtonsOf("AcPaste").at(0)->menu(), Form->PopupInsert);
  EXPECT_EQ(ButtonsOf("AcOpenWithStdTool").at(0)->menu(), Form->PopUpTools);

  // Saving and then making a new form checks that the layout is read back from the stored
  // settings.
  Form->SaveSettings();
  Make();
  EXPECT_EQ(ShownItems(), layout);
  EXPECT_EQ(ButtonsOf("AcOpen").size(), 2u);
  Settings([&](TFrmSettingsDLG& d) {
    EXPECT_TRUE(d.CbToolBarUserDefined->isChecked());
    EXPECT_EQ(Shown(d), layout);
  });
}

TEST_F(TToolBarLayoutTest, TickingWithoutAChangeKeepsTheButtonsAndUntickingBringsTheBuiltInBar) {
  Make();
  EXPECT_EQ(Form->ToolBarButtons, Form->DefaultToolBarLayout);
  const QList<QAction*> before = Form->ToolBar()->actions();
  // Ticking the box without changing the list keeps the same QAction items on the bar, not rebuilt
  // ones.
  Settings([](TFrmSettingsDLG& d) {
    d.CbToolBarUserDefined->setChecked(true);
    d.BtOk->click();
  });
  EXPECT_EQ(Form->ToolBar()->actions(), before);
  EXPECT_TRUE(Form->ToolBarUserDefined);
  TProgramSettings s;
  Form->CollectSettings(s);
  EXPECT_EQ(std::vector<int>(s.ToolBarButtons.begin(), s.ToolBarButtons.end()), Form->DefaultToolBarLayout);

  // Apply makes the unticking take effect even though Cancel is pressed afterwards, so the bar
  // returns to the built-in layout.
  Form->ApplyToolBarLayout({Index("AcNew")});
  Settings([](TFrmSettingsDLG& d) {
    d.CbToolBarUserDefined->setChecked(false);
    d.BtApply->click();
    d.BtCancel->click();
  });
  EXPECT_FALSE(Form->ToolBarUserDefined);
  EXPECT_EQ(ShownItems(), Form->DefaultToolBarLayout);
}

TEST_F(TToolBarLayoutTest, TheBuiltInLayoutAndTheActionPositionsArePinned) {
  Make();
  const std::string text = LayoutText(Form->DefaultToolBarLayout);
  // Stored layouts name actions by position: a reordered catalogue would change them all.
  EXPECT_EQ(text, "0,1,5,-2,10,12,-2,15,16,-2,17,18,19,-2,21,22,-2,23,-2,46,47,-2,48,49,-2,89,-2,76,77,-2");
  // The highlighter actions come after every designed one.
  EXPECT_EQ(Form->ActionIndex(Form->Action("AcHighlighter" + Form->HighlighterName(0))), 145);
  // Highlighters added later come behind the original 35, whose positions stay.
  EXPECT_EQ(Form->ActionIndex(Form->Action("AcHighlighterGeneralHighlighter1")), 179);
  const std::string last = "AcHighlighter" + Form->HighlighterName(Form->HighlighterCount() - 1);
  EXPECT_EQ(Form->ActionIndex(Form->Action(last)), 189);
  // Newer commands come after them, so the older positions stay.
  EXPECT_EQ(Form->ActionIndex(Form->Action("AcLineBreaksToLF")), 190);
  EXPECT_EQ(int(Form->Actions().size()), 192);
}

TEST_F(TToolBarLayoutTest, AStoredLayoutTheBarCannotShowGivesTheBuiltInOne) {
  // Bad stored strings: a non-number, an action position out of range, an unknown negative entry,
  // a wrong separator and a trailing comma. The empty string is valid and means an empty user
  // layout.
  for (const char* stored : {"0,abc", "0,9999", "-3", "1;2", "1,", ""}) {
    SCOPED_TRACE(stored);
    Make();
    Form->SaveSettings();
    // The values are written straight into the stored settings after saving, so the next Make
    // reads them.
    Form->RegistryPlacement().WriteBool("ToolBar.UserDefined", true);
    Form->RegistryPlacement().WriteString("ToolBar.Buttons", stored);
    const bool empty = *stored == 0;
    Dialogs.Reset();
    // Only a bad layout brings up a message, so one Ok answer is queued for it.
    if (!empty) Dialogs.QueueMessage(TModalResult::mrOk);
    Make();
    if (empty) {
      EXPECT_TRUE(Dialogs.Prompts().empty());
      EXPECT_TRUE(Form->ToolBarUserDefined);
      EXPECT_TRUE(ShownItems().empty());
    } else {
      ASSERT_EQ(PromptTexts().size(), 1u);
      EXPECT_EQ(PromptTexts()[0], kBadToolBarLayoutMessage);
      EXPECT_FALSE(Form->ToolBarUserDefined);
      EXPECT_EQ(ShownItems(), Form->DefaultToolBarLayout);
    }
    Form->SaveSettings();
    // The fallback values are the opposite of what is expected, so a missing key cannot make the
    // check pass.
    EXPECT_EQ(Form->RegistryPlacement().ReadBool("ToolBar.UserDefined", !empty), empty);
    const std::string builtIn = LayoutText(Form->DefaultToolBarLayout);
    EXPECT_EQ(Form->RegistryPlacement().ReadString("ToolBar.Buttons", "?"), empty ? "" : builtIn);
  }
}

}  // namespace
}  // namespace velmora::test
