// The settings dialog from the main window: the copy it edits, and taking
// the copy back into the window, every open document and the recent files.
#include <QAction>
#include <QPixmap>
#include <QRegularExpression>

#include "app/ExternalTools.h"
#include "app/Favourites.h"
#include "app/MainF.h"
#include "settings/VMRUManager.h"

namespace velmora {

std::map<std::string, std::function<void()>> TFrmMain::SettingsDialogHandlers() {
  return {{"AcSettings", [this] { ShowSettingsDialog(0); }},
          {"AcToolsManage", [this] { ShowSettingsDialog(7); }},
          {"AcFavManage", [this] { ShowSettingsDialog(8); }}};
}

TToolBarChoice TFrmMain::ToolBarChoice(int entry) const {
  if (entry < 0 || std::size_t(entry) >= Actions_.size()) return {entry, QString(), QIcon()};
  const QAction* action = Actions_[std::size_t(entry)];
  QString caption = action->text();
  caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  QIcon icon = action->icon();
  if (icon.isNull()) {
    // An empty picture keeps the captions of the list in one column.
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    icon = QIcon(blank);
  }
  return {entry, caption, icon};
}

std::vector<TToolBarChoice> TFrmMain::ToolBarChoices() const {
  std::vector<TToolBarChoice> choices;
  for (std::size_t i = 0; i < Actions_.size(); ++i) {
    // The preview's zoom commands carry negative tags: they have no place here.
    const QVariant tag = Actions_[i]->property("Tag");
    if (tag.isValid() && tag.toInt() < 0) continue;
    choices.push_back(ToolBarChoice(int(i)));
  }
  return choices;
}

TSettingsDialogValues TFrmMain::SettingsDialogValues() const {
  TSettingsDialogValues values;
  CollectSettings(values.Settings);
  values.MRUMaxItems = MRUManager_->MaxItems();
  values.StandardTool = StandardTool;
  if (SettingsExtensionStates) values.Extensions = SettingsExtensionStates();
  return values;
}

void TFrmMain::TakeSettingsBack(const TSettingsDialogValues& values) {
  // The path the stored settings take at start: every tab, hidden ones too.
  ApplySettings(values.Settings);
  BuildFavouritesMenu();
  MRUManager_->SetMaxItems(values.MRUMaxItems);
  if (values.ClearRecentFiles) ClearRecentFiles();
  StandardTool = values.StandardTool;
  if (SettingsRegisterExtension) {
    // Only what the user changed: registering again would drop a default verb.
    const std::vector<TExtensionMark> now =
        SettingsExtensionStates ? SettingsExtensionStates() : std::vector<TExtensionMark>{};
    for (const TExtensionMark& mark : ChangedExtensionMarks(now, values.Extensions))
      SettingsRegisterExtension(mark.Extension, mark.Registered, false);
  }
  UpdateActions();
}

void TFrmMain::ShowSettingsDialog(int page) {
  TSettingsDialogServices services;
  services.ToolBarActions = ToolBarChoices();
  services.ToolBarEntry = [this](int entry) { return ToolBarChoice(entry); };
  services.ParseTool = [](const std::string& record) {
    const TToolRecord tool = ParseToolRecord(record);
    return TToolFields{tool.Program, tool.Parameters, tool.DisplayName};
  };
  services.MakeTool = [](const TToolFields& tool) {
    return MakeToolRecord(TToolRecord{tool.Program, tool.Parameters, tool.DisplayName});
  };
  services.EditTool = [this](TToolFields& tool) { return EditTool(tool.DisplayName, tool.Program, tool.Parameters); };
  services.FavouriteField = [](const std::string& record, const std::string& name) {
    return FavouriteField(record, name);
  };
  services.EditFavourite = [this](std::string& record, const std::vector<std::string>& list) {
    TStringList favourites;
    for (const std::string& item : list) favourites.Add(item);
    return EditFavourite(record, favourites);
  };
  services.ExtensionStates = SettingsExtensionStates;
  services.ShowMoreExtensions = SettingsMoreExtensions;
  services.TakeBack = [this](const TSettingsDialogValues& values) {
    RunCommand([this, &values] { TakeSettingsBack(values); });
  };
  TFrmSettingsDLG dialog(Dialogs_, std::move(services), this);
  dialog.ShowValues(SettingsDialogValues());
  dialog.ShowPage(page);
  if (SettingsDialogForm) SettingsDialogForm(dialog);
  else dialog.exec();
}

}  // namespace velmora
