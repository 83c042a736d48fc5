// Favourites: the "&Favoriten" menu built from the favourites list, opening
// a favourite, and adding the current document.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/Favourites.h"
#include "app/MainF.h"
#include "platform/Files.h"
#include "platform/Shell.h"
#include "workspace/VMultiEdit.h"

namespace velmora {

namespace {

// Captions come from the user: an "&" is shown, not taken as a mnemonic.
QString MenuText(const std::string& text) {
  return QString::fromStdString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// Targets are Linux paths; "C:\autoexec.bat" and other relative names are
// nowhere to be found.
bool TargetExists(const std::string& target, bool folder) {
  if (target.empty() || target.front() != '/') return false;
  return folder ? DirectoryExists(target) : FileExists(target) || DirectoryExists(target);
}

std::string FileNamePart(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

std::map<std::string, std::function<void()>> TFrmMain::FavouriteHandlers() {
  return {{"AcFavAddCurrent", [this] { AcFavAddCurrentExecute(); }}};
}

void TFrmMain::BuildFavouritesMenu() {
  QMenu* menu = MainMenu()->findChild<QMenu*>(QStringLiteral("MenuFavourites"), Qt::FindDirectChildrenOnly);
  if (!menu) return;
  // The menu may be rebuilt from one of its own items' commands: what goes
  // is freed once that command has returned.
  for (QAction* item : menu->actions()) {
    menu->removeAction(item);
    if (item->parent() == menu) item->deleteLater();
  }
  for (QMenu* folder : menu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) folder->deleteLater();
  menu->addAction(Action("AcFavAddCurrent"));
  menu->addAction(Action("AcFavManage"));
  if (FavouritesList.Count() > 0) menu->addSeparator();
  AddFavouriteItems(menu, BuildFavouritesTree(FavouritesList.Strings()));
}

void TFrmMain::AddFavouriteItems(QMenu* menu, const TFavouriteMenuItem& folder) {
  using TKind = TFavouriteMenuItem::TKind;
  for (const TFavouriteMenuItem& item : folder.Children) {
    QAction* action = nullptr;
    if (item.Kind == TKind::File) {
      action = new QAction(MenuText(item.Caption), menu);
      const int index = item.Tag;
      connect(action, &QAction::triggered, this, [this, index] { RunCommand([this, index] { OpenFavourite(index); }); });
      menu->addAction(action);
    } else {
      // Folders of the path, and folder favourites with their one entry.
      auto* sub = new QMenu(MenuText(item.Caption), menu);
      sub->setObjectName(item.Kind == TKind::Folder ? QStringLiteral("FavouritesFolder")
                                                    : QStringLiteral("FavouriteFolder"));
      if (item.Kind == TKind::Folder) {
        AddFavouriteItems(sub, item);
      } else {
        const int index = item.Tag;
        // An empty child, so that it shows as a submenu until it opens.
        sub->addAction(QString());
        connect(sub, &QMenu::aboutToShow, this, [this, sub, index] { ShowFavouriteFolder(sub, index); });
      }
      action = sub->menuAction();
      menu->addMenu(sub);
    }
    action->setProperty("Tag", item.Tag);
    action->setProperty("ImageIndex", item.Image);
    action->setIcon(MenuImage(item.Image));
  }
}

void TFrmMain::ShowFavouriteFolder(QMenu* item, int index) {
  for (QAction* child : item->actions()) {
    item->removeAction(child);
    child->deleteLater();
  }
  const TFavourite favourite = ParseFavourite(FavouritesList.Strings().at(std::size_t(index)));
  QAction* target = item->addAction(MenuText(favourite.Ziel));
  connect(target, &QAction::triggered, this,
          [this, index] { RunCommand([this, index] { OpenFavouriteFolder(index); }); });
}

void TFrmMain::OpenFavourite(int index) {
  if (index < 0 || index >= FavouritesList.Count()) return;
  const TFavourite favourite = ParseFavourite(FavouritesList[index]);
  // Opening a missing name would give an empty document bearing it, and its
  // first save would create that file wherever the editor was started.
  if (!TargetExists(favourite.Ziel, false)) {
    OfferToRemoveFavourite(index);
    return;
  }
  OpenDocument(favourite.Ziel);
}

void TFrmMain::OpenFavouriteFolder(int index) {
  if (index < 0 || index >= FavouritesList.Count()) return;
  const TFavourite favourite = ParseFavourite(FavouritesList[index]);
  if (!TargetExists(favourite.Ziel, true)) {
    OfferToRemoveFavourite(index);
    return;
  }
  ReportStart("xdg-open", Shell().ShellOpen(favourite.Ziel).ErrorCode);
}

void TFrmMain::OfferToRemoveFavourite(int index) {
  const TFavourite favourite = ParseFavourite(FavouritesList[index]);
  if (Dialogs_.MessageDlg(MissingFavouriteQuestion(favourite), TMsgDlgType::mtConfirmation, mbYes | mbNo) !=
      TModalResult::mrYes)
    return;
  FavouritesList.Delete(index);
  BuildFavouritesMenu();
}

bool TFrmMain::EditFavourite(std::string& record, const TStringList& list) {
  TEditFavouriteState state = FavouriteFormState(ParseFavourite(record), list.Strings());
  if (!EditFavourite(state)) return false;
  record = FavouriteFormRecord(state);
  return true;
}

bool TFrmMain::EditFavourite(TEditFavouriteState& state) {
  if (!EditFavouriteForm) EditFavouriteForm = QtEditFavouriteRunner(this, Dialogs_);
  // The form keeps itself open on input a record cannot hold; any other
  // form gets the input back with the reason.
  for (;;) {
    if (!EditFavouriteForm(state)) return false;
    const std::string problem = CheckFavouriteInput(state);
    if (problem.empty()) return true;
    Dialogs_.MessageDlg(problem, TMsgDlgType::mtError, mbOK);
  }
}

void TFrmMain::AcFavAddCurrentExecute() {
  TVMultiEditTab* tab = ActiveTab();
  if (!tab) return;
  const std::string fileName = tab->FileName();
  if (fileName.empty()) {
    Dialogs_.MessageDlg("Bitte speichern Sie das Dokument zuerst.", TMsgDlgType::mtInformation, mbOK);
    return;
  }
  // Built from the values, not from a record text: a name holding "|" is
  // shown whole and refused by the form rather than silently cut.
  TEditFavouriteState state =
      FavouriteFormState(TFavourite{"", FileNamePart(fileName), "", "Datei", fileName}, FavouritesList.Strings());
  if (!EditFavourite(state)) return;
  FavouritesList.Add(FavouriteFormRecord(state));
  BuildFavouritesMenu();
}

}  // namespace velmora
