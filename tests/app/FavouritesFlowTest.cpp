// The favourites menu of the window: built from the list, choosing a file
// or folder favourite, a missing target, adding the current document, and
// the list across a restart.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <filesystem>
#include <optional>

#include "app/Favourites.h"
#include "app/MainFormFixture.h"
#include "platform/RecordingShell.h"

namespace velmora::test {
namespace {

using TLines = std::vector<std::string>;

// Adds to the main-form fixture a shell whose calls can be read back and a scripted edit-favourite
// form, so no real dialog or program is ever started.
struct TFavouritesTest : TMainFormTest {
  // MakeWithFavourites hands this to the form; tests read its Calls() to see which path the form
  // asked to open.
  TRecordingShell Shell;
  // Each time the form is shown, the state it received is copied here before any answer overwrites
  // it, so the form's proposal can be checked.
  std::vector<TEditFavouriteState> FormsShown;
  // The form's answers in turn; none left cancels it.
  std::vector<TEditFavouriteState> FormAnswers;

  // Wires the shell and form hook into a freshly made window. After Form->close() it must be
  // called again, because the new window needs the same wiring.
  TFrmMain& MakeWithFavourites(TLines args = {"velmora"}) {
    Make(std::move(args));
    Form->SetShell(&Shell);
    Form->EditFavouriteForm = [this](TEditFavouriteState& state) {
      // The copy is taken first, so FormsShown[n] holds what the form was offered on its n-th
      // showing and not the answer given back.
      FormsShown.push_back(state);
      if (FormAnswers.empty()) return false;
      state = FormAnswers.front();
      FormAnswers.erase(FormAnswers.begin());
      return true;
    };
    return *Form;
  }
  // Replaces the whole list and then rebuilds the menu, since the tests inspect the menu right
  // after the list changes.
  void SetFavourites(const TLines& list) {
    Form->FavouritesList.Clear();
    for (const std::string& record : list) Form->FavouritesList.Add(record);
    Form->BuildFavouritesMenu();
  }
  // Only direct children of the main menu are searched, so a menu deeper down with the same object
  // name is never picked.
  QMenu* Menu() { return Form->MainMenu()->findChild<QMenu*>("MenuFavourites", Qt::FindDirectChildrenOnly); }

  // "-" separator, ">caption" submenu followed by its items indented,
  // "caption #tag image" favourite, or the action's name.
  static void Dump(QMenu* menu, const std::string& indent, TLines& lines) {
    // The checks run in order: a separator, then a named fixed command such as AcFavAddCurrent,
    // and only unnamed actions are printed as favourites.
    for (QAction* item : menu->actions()) {
      std::string line = indent;
      if (item->isSeparator()) line += "-";
      else if (!item->objectName().isEmpty()) line += item->objectName().toStdString();
      else {
        // Unset Tag or ImageIndex properties print as 0, because toInt() on an invalid QVariant
        // yields 0. A submenu gets ">" and its items are dumped two spaces deeper.
        line += (item->menu() ? ">" : "") + item->text().toStdString() + " #" +
                std::to_string(item->property("Tag").toInt()) + " " + std::to_string(item->property("ImageIndex").toInt());
      }
      lines.push_back(line);
      if (item->menu()) Dump(item->menu(), indent + "  ", lines);
    }
  }
  TLines Items() {
    TLines lines;
    Dump(Menu(), "", lines);
    return lines;
  }
  // Matches one caption per level and steps into the matched item's submenu. A caption that is not
  // found returns nullptr at once. If two items share a caption the last one wins, because the
  // inner loop keeps overwriting found.
  QAction* Item(std::initializer_list<const char*> path) {
    QMenu* menu = Menu();
    QAction* found = nullptr;
    for (const char* caption : path) {
      found = nullptr;
      for (QAction* item : menu->actions())
        if (item->text() == QString::fromUtf8(caption)) found = item;
      if (!found) return nullptr;
      menu = found->menu();
    }
    return found;
  }
};

// With no saved list, the window starts with four defaults in one folder. Folder rows carry tag -1
// and image 41, and each favourite's tag is its index in the list.
TEST_F(TFavouritesTest, TheDefaultsShowUnderOneFolder) {
  MakeWithFavourites();
  EXPECT_EQ(Items(), (TLines{"AcFavAddCurrent", "AcFavManage", "-", ">Systemdateien #-1 41", "  hosts #0 0",
                             "  environment #1 0", "  profile #2 0", "  fstab #3 0"}));
  EXPECT_EQ(FavouriteField(Form->FavouritesList[0], "Ziel"), "/etc/hosts");
  EXPECT_EQ(FavouriteField(Form->FavouritesList[3], "Ziel"), "/etc/fstab");
  // An empty list also drops the separator, leaving only the two fixed commands.
  SetFavourites({});
  EXPECT_EQ(Items(), (TLines{"AcFavAddCurrent", "AcFavManage"}));
  // "Projekte\Alt" and "projekte" share one top folder, because folder names compare without
  // regard to case. The menu doubles "&" so it shows literally instead of marking a shortcut. The
  // folder favourite "Heim" becomes a submenu with tag 2 that holds one item with empty text until
  // it is shown.
  SetFavourites({"Pfad=Projekte\\Alt|Bezeichnung=Alt & neu|Ziel=/a|", "Pfad=projekte|Bezeichnung=B|Ziel=/b|",
                 "Bezeichnung=Heim|ZielTyp=Verzeichnis|Ziel=/home|"});
  EXPECT_EQ(Items(), (TLines{"AcFavAddCurrent", "AcFavManage", "-", ">Projekte #-1 41", "  >Alt #-1 41",
                             "    Alt && neu #0 0", "  B #1 0", ">Heim #2 0", "   #0 0"}));
}

// A file favourite opens as a tab named by the full path, while the caption uses only the file
// name; no prompt is raised.
TEST_F(TFavouritesTest, ChoosingAFavouriteOpensItsFile) {
  MakeWithFavourites();
  const std::string target = Dir.Write("ziel.txt", "Inhalt\n");
  SetFavourites({"Pfad=Projekte|Bezeichnung=Ziel|ZielTyp=Datei|Ziel=" + target + "|"});
  Item({"Projekte", "Ziel"})->trigger();
  EXPECT_EQ(TabNames(), TLines{target});
  EXPECT_EQ(Form->Caption(), "ziel.txt - Velmora");
  EXPECT_TRUE(Dialogs.Prompts().empty());
}

// Here ZielTyp says file but the target is a directory: the form must report an error box that
// names the path and leave the tabs as they were.
TEST_F(TFavouritesTest, AFolderWhereAFileShouldBeIsReportedWithoutTouchingTheTabs) {
  MakeWithFavourites();
  SetFavourites({"Bezeichnung=Ordner|ZielTyp=Datei|Ziel=" + Dir.Path() + "|"});
  const TLines before = TabNames();
  Dialogs.QueueMessage(TModalResult::mrOk);
  // The one queued OK answers the error box that this trigger raises.
  Item({"Ordner"})->trigger();
  ASSERT_EQ(Dialogs.Prompts().size(), 1u);
  EXPECT_EQ(Dialogs.Prompts()[0].Type, TMsgDlgType::mtError);
  EXPECT_NE(Dialogs.Prompts()[0].Text.find(Dir.Path()), std::string::npos);
  EXPECT_EQ(TabNames(), before);
}

// Only the favourite that was chosen is checked; its siblings are left alone.
TEST_F(TFavouritesTest, AMissingTargetIsOfferedForRemoval) {
  MakeWithFavourites();
  // A list from Windows, whose targets this system does not have.
  SetFavourites({"Pfad=Systemdateien\\|Bezeichnung=Win.ini|ZielTyp=Datei|Ziel=/w/win.ini|",
                 "Pfad=Systemdateien\\|Bezeichnung=System.ini|ZielTyp=Datei|Ziel=/w/system.ini|",
                 "Pfad=Systemdateien\\|Bezeichnung=Autoexec.bat|ZielTyp=Datei|Ziel=C:\\autoexec.bat|",
                 "Pfad=Systemdateien\\|Bezeichnung=Config.sys|ZielTyp=Datei|Ziel=C:\\config.sys|"});
  // This snapshot proves that answering No leaves every record untouched.
  const TLines before = Form->FavouritesList.Strings();
  const std::string question =
      "Das Ziel „C:\\autoexec.bat“ des Favoriten „Autoexec.bat“ existiert nicht.\r\n\r\nMöchten Sie den Favoriten "
      "entfernen?";
  // Answering No keeps the favourite in the list.
  Dialogs.QueueMessage(TModalResult::mrNo);
  Item({"Systemdateien", "Autoexec.bat"})->trigger();
  EXPECT_EQ(PromptTexts(), TLines{question});
  EXPECT_EQ(Dialogs.Prompts()[0].Buttons, mbYes | mbNo);
  EXPECT_EQ(Form->FavouritesList.Strings(), before);
  // Never an empty document bearing that name.
  EXPECT_EQ(TabNames(), TLines{""});

  // Answering Yes removes record 2. Tags are list indexes, so Config.sys moves from tag 3 to tag 2
  // in the rebuilt menu.
  Dialogs.QueueMessage(TModalResult::mrYes);
  Item({"Systemdateien", "Autoexec.bat"})->trigger();
  TLines after = before;
  after.erase(after.begin() + 2);
  EXPECT_EQ(Form->FavouritesList.Strings(), after);
  EXPECT_EQ(Items(), (TLines{"AcFavAddCurrent", "AcFavManage", "-", ">Systemdateien #-1 41", "  Win.ini #0 0",
                             "  System.ini #1 0", "  Config.sys #2 0"}));

  // Gone after a restart too.
  Form->close();
  // The new window reads the list saved by the closed one, which shows that the removal was
  // persisted.
  MakeWithFavourites();
  EXPECT_EQ(Form->FavouritesList.Strings(), after);
}

// A directory favourite is a submenu whose single item shows the path; choosing that item asks the
// shell to open the folder.
TEST_F(TFavouritesTest, AFolderFavouriteShowsItsPathAndOpensIt) {
  MakeWithFavourites();
  SetFavourites({"Bezeichnung=Arbeit|ZielTyp=Verzeichnis|Ziel=" + Dir.Path() + "|",
                 "Bezeichnung=Weg|ZielTyp=Verzeichnis|Ziel=" + Dir.File("weg") + "|"});
  QMenu* folder = Item({"Arbeit"})->menu();
  ASSERT_NE(folder, nullptr);
  // aboutToShow is emitted twice to prove the submenu is refilled rather than appended to: exactly
  // one action remains.
  emit folder->aboutToShow();
  emit folder->aboutToShow();
  ASSERT_EQ(folder->actions().size(), 1);
  EXPECT_EQ(folder->actions()[0]->text().toStdString(), Dir.Path());
  folder->actions()[0]->trigger();
  ASSERT_EQ(Shell.Calls().size(), 1u);
  EXPECT_TRUE(Shell.Calls()[0].ShellOpen);
  EXPECT_EQ(Shell.Calls()[0].Program, Dir.Path());

  // Dir.File("weg") is never written, so this folder target does not exist: choosing it raises one
  // question, which is answered No, and the shell count stays at 1.
  QMenu* gone = Item({"Weg"})->menu();
  emit gone->aboutToShow();
  Dialogs.QueueMessage(TModalResult::mrNo);
  gone->actions()[0]->trigger();
  EXPECT_EQ(Dialogs.Prompts().size(), 1u);
  EXPECT_EQ(Shell.Calls().size(), 1u);
}

// With no FormAnswers queued, the first run is a cancel, so only the form's proposal is checked.
TEST_F(TFavouritesTest, AddingTheCurrentDocumentProposesItsNameAndSurvivesARestart) {
  MakeWithFavourites();
  const std::string file = Dir.Write("brief.txt", "x\n");
  Form->OpenDocument(file);
  // The caption is proposed from the file name with an empty path. The path choices are the paths
  // already in the list: the defaults' single folder. Cancelling leaves four records.
  Run("AcFavAddCurrent");
  ASSERT_EQ(FormsShown.size(), 1u);
  EXPECT_EQ(FormsShown[0].Caption, "brief.txt");
  EXPECT_EQ(FormsShown[0].FileTarget, file);
  EXPECT_FALSE(FormsShown[0].IsDirectory);
  EXPECT_EQ(FormsShown[0].Path, "");
  EXPECT_EQ(FormsShown[0].PathItems, TLines{"Systemdateien\\"});
  EXPECT_EQ(Form->FavouritesList.Count(), 4);

  // The second run answers with the proposal plus a nested path and a two-line description.
  TEditFavouriteState answer = FormsShown[0];
  answer.Path = "Projekte\\Alt";
  answer.Description = "zwei\nZeilen";
  FormAnswers = {answer};
  Run("AcFavAddCurrent");
  ASSERT_EQ(Form->FavouritesList.Count(), 5);
  // The line break is stored as "%%", and fields appear in the order Pfad, Bezeichnung,
  // Beschreibung, ZielTyp, Ziel, each ending with "|".
  const std::string record = "Pfad=Projekte\\Alt|Bezeichnung=brief.txt|Beschreibung=zwei%%Zeilen|ZielTyp=Datei|Ziel=" + file + "|";
  EXPECT_EQ(Form->FavouritesList[4], record);
  EXPECT_NE(Item({"Projekte", "Alt", "brief.txt"}), nullptr);

  // After a restart the record is unchanged and the menu item's tag is still its list index, 4.
  Form->close();
  MakeWithFavourites();
  EXPECT_EQ(Form->FavouritesList[4], record);
  ASSERT_NE(Item({"Projekte", "Alt", "brief.txt"}), nullptr);
  EXPECT_EQ(Item({"Projekte", "Alt", "brief.txt"})->property("Tag").toInt(), 4);
}

// Invalid input sends the form back with the user's own values, so nothing typed is lost.
TEST_F(TFavouritesTest, InputARecordCannotHoldIsGivenBack) {
  MakeWithFavourites();
  Form->OpenDocument(Dir.Write("brief.txt", "x\n"));
  TEditFavouriteState bad;
  bad.Caption = "a|b";
  bad.FileTarget = Dir.File("brief.txt");
  TEditFavouriteState empty = bad;
  empty.Caption = "";
  FormAnswers = {bad, empty};
  Dialogs.QueueMessage(TModalResult::mrOk);
  Dialogs.QueueMessage(TModalResult::mrOk);
  // Trace: the proposal is answered with "a|b", which fails the check, so one OK is used and the
  // form is shown again with "a|b". That is answered with "", which fails again, so the second OK
  // is used and the form is shown a third time. With no answers left, that third showing is
  // cancelled.
  Run("AcFavAddCurrent");
  ASSERT_EQ(FormsShown.size(), 3u);
  EXPECT_EQ(FormsShown[1].Caption, "a|b");
  EXPECT_EQ(FormsShown[2].Caption, "");
  ASSERT_EQ(Dialogs.Prompts().size(), 2u);
  EXPECT_EQ(Dialogs.Prompts()[1].Text, "Bitte geben Sie eine Bezeichnung für den Favoriten ein.");
  EXPECT_EQ(Form->FavouritesList.Count(), 4);
}

// An untitled document has no file to point at, so a message is shown instead of the form, and the
// list stays at four.
TEST_F(TFavouritesTest, AnUntitledDocumentIsNoFavourite) {
  MakeWithFavourites();
  Dialogs.QueueMessage(TModalResult::mrOk);
  Run("AcFavAddCurrent");
  EXPECT_EQ(PromptTexts(), TLines{"Bitte speichern Sie das Dokument zuerst."});
  EXPECT_TRUE(FormsShown.empty());
  EXPECT_EQ(Form->FavouritesList.Count(), 4);
}

// This covers a blank record, a record with no "=", a path made only of backslashes, lowercase
// field names and 10000 favourites in one folder. After a restart the strings must be equal, so
// records are stored as given and never rebuilt from parsed fields.
TEST_F(TFavouritesTest, OddListsAreShownAndWrittenBackUnchanged) {
  MakeWithFavourites();
  TLines list = {"", "ohne Gleichheitszeichen", "Pfad=\\\\|Bezeichnung=x|", "zieltyp=VERZEICHNIS|bezeichnung=v|"};
  for (int i = 0; i < 10000; ++i) list.push_back("Pfad=Viele|Bezeichnung=F" + std::to_string(i) + "|Ziel=/f|");
  SetFavourites(list);
  EXPECT_EQ(Item({"Viele"})->menu()->actions().size(), 10000);
  Form->close();
  MakeWithFavourites();
  EXPECT_EQ(Form->FavouritesList.Strings(), list);
}

}  // namespace
}  // namespace velmora::test
