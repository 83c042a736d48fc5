// The list pages of the settings dialog: extensions, external tools and
// favourites, each working on the dialog's copy.
#include <QComboBox>
#include <QListWidget>
#include <QTreeWidget>
#include <utility>

#include "settings/qt/SettingsDialogF.h"

namespace velmora {

namespace {

// The number of tool rows listed and offered as standard tool; ShowValues accepts a standard tool
// only below this.
constexpr int kToolRows = 12;

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Strips one leading and one trailing quote independently: "\"C:\\a b\\x.exe\"" gives C:\a
// b\x.exe, and a lone "\"" gives an empty string.
std::string Unquoted(std::string name) {
  if (!name.empty() && name.front() == '"') name.erase(0, 1);
  if (!name.empty() && name.back() == '"') name.pop_back();
  return name;
}

// Program paths may come from either system's records.
std::size_t LastSeparator(const std::string& path) { return path.find_last_of("/\\"); }

// "C:\\Tools\\x.exe" gives "x.exe"; a path without any separator is returned whole.
std::string FileNamePart(const std::string& path) {
  const std::size_t at = LastSeparator(path);
  return at == std::string::npos ? path : path.substr(at + 1);
}

// The trailing separator is kept ("C:\\Tools\\"); a path without any separator gives "".
std::string DirectoryPart(const std::string& path) {
  const std::size_t at = LastSeparator(path);
  return at == std::string::npos ? std::string() : path.substr(0, at + 1);
}

// An empty string also counts as blank.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

// --- extensions ---

void TFrmSettingsDLG::ShowExtensions(const std::vector<TExtensionMark>& marks) {
  LVExtensions->clear();
  // One row per offered extension whatever marks holds; the last matching mark wins, and an
  // extension with no mark gets a TExtensionMark holding only its name.
  for (const std::string& extension : kSettingsExtensions) {
    TExtensionMark mark{extension};
    for (const TExtensionMark& given : marks)
      if (given.Extension == extension) mark = given;
    auto* item = new QListWidgetItem(Text(extension), LVExtensions);
    // The Default flag and HasType ride in item data so ExtensionMarks can rebuild the marks from
    // the list alone.
    item->setData(Qt::UserRole, mark.Default);
    item->setCheckState(mark.Registered ? Qt::Checked : Qt::Unchecked);
    // Without a file type nothing can be registered.
    item->setFlags(mark.HasType ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable
                                : Qt::NoItemFlags);
    item->setData(Qt::UserRole + 1, mark.HasType);
  }
}

std::vector<TExtensionMark> TFrmSettingsDLG::ExtensionMarks() const {
  std::vector<TExtensionMark> marks;
  for (int i = 0; i < LVExtensions->count(); ++i) {
    const QListWidgetItem* item = LVExtensions->item(i);
    TExtensionMark mark;
    mark.Extension = item->text().toStdString();
    mark.HasType = item->data(Qt::UserRole + 1).toBool();
    mark.Registered = item->checkState() == Qt::Checked;
    // Default survives only on a registered row.
    mark.Default = mark.Registered && item->data(Qt::UserRole).toBool();
    marks.push_back(mark);
  }
  return marks;
}

void TFrmSettingsDLG::MoreExtensions() {
  if (!Services_.ShowMoreExtensions) return;
  Services_.ShowMoreExtensions();
  if (!Services_.ExtensionStates) return;
  // Rows the user changed here keep his mark; the others show what the
  // other dialog did.
  const std::vector<TExtensionMark> now = Services_.ExtensionStates();
  std::vector<TExtensionMark> shown = ExtensionMarks();
  for (TExtensionMark& mark : shown) {
    bool untouched = true;
    for (const TExtensionMark& old : SystemMarks_)
      if (old.Extension == mark.Extension) untouched = old.Registered == mark.Registered;
    for (const TExtensionMark& fresh : now)
      if (fresh.Extension == mark.Extension) {
        // HasType always follows the system, since it decides whether the row can be checked at
        // all.
        mark.HasType = fresh.HasType;
        if (untouched) mark = fresh;
      }
  }
  // Later comparisons run against the state the other dialog left.
  SystemMarks_ = now;
  ShowExtensions(shown);
}

// --- external tools ---

void TFrmSettingsDLG::ShowTools(int selectRow) {
  LVTools->clear();
  for (int row = 0; row < kToolRows; ++row) {
    // Without ParseTool every row shows empty fields.
    const TToolFields tool = Services_.ParseTool ? Services_.ParseTool(Tools_[std::size_t(row)]) : TToolFields{};
    const std::string program = Unquoted(tool.Program);
    auto* item = new QTreeWidgetItem(LVTools);
    // Column 0 shows the 1-based row number.
    item->setText(0, QString::number(row + 1));
    item->setText(1, Text(FileNamePart(program)));
    item->setText(2, Text(tool.Parameters));
    item->setText(3, Text(DirectoryPart(program)));
  }
  if (selectRow >= 0 && selectRow < kToolRows) LVTools->setCurrentItem(LVTools->topLevelItem(selectRow));
  ShowStandardTools();
}

void TFrmSettingsDLG::ShowStandardTools() {
  const int current = CbStandardTool->currentIndex();
  CbStandardTool->clear();
  for (int row = 0; row < kToolRows; ++row) {
    const TToolFields tool = Services_.ParseTool ? Services_.ParseTool(Tools_[std::size_t(row)]) : TToolFields{};
    // The entry is the number plus the display name, or else file name and parameters: program
    // "\"C:\\t\\x.exe\"", parameters "%1" and a blank name in row 2 give "3.) x.exe %1".
    std::string entry = std::to_string(row + 1) + ".) ";
    if (!IsBlank(tool.DisplayName)) entry += tool.DisplayName;
    else entry += FileNamePart(Unquoted(tool.Program)) + " " + tool.Parameters;
    CbStandardTool->addItem(Text(entry));
  }
  // Clearing the combo drops its selection, so the previous index is restored, with -1 becoming 0.
  CbStandardTool->setCurrentIndex(current < 0 ? 0 : current);
}

void TFrmSettingsDLG::EditToolRow(int row) {
  if (row < 0 || row >= kToolRows || !Services_.EditTool || !Services_.ParseTool || !Services_.MakeTool) return;
  TToolFields tool = Services_.ParseTool(Tools_[std::size_t(row)]);
  // An empty slot opens the form on a template instead of blank fields.
  if (tool.Program.empty()) tool = {"\"\"", "\"%1\"", "Neues Tool"};
  if (!Services_.EditTool(tool)) return;
  // The slot is written only when the form returns true.
  Tools_[std::size_t(row)] = Services_.MakeTool(tool);
  ShowTools(row);
}

void TFrmSettingsDLG::DeleteToolRow(int row) {
  if (row < 0 || row >= kToolRows) return;
  // Deleting empties the slot but keeps the row, so the other tools keep their numbers.
  Tools_[std::size_t(row)].clear();
  ShowTools(row);
}

void TFrmSettingsDLG::MoveToolRow(int row, int delta) {
  const int target = row + delta;
  if (row < 0 || row >= kToolRows || target < 0 || target >= kToolRows) return;
  std::swap(Tools_[std::size_t(row)], Tools_[std::size_t(target)]);
  // The standard tool moves with its row.
  const int standard = CbStandardTool->currentIndex();
  if (standard == row) CbStandardTool->setCurrentIndex(target);
  else if (standard == target) CbStandardTool->setCurrentIndex(row);
  ShowTools(target);
}

// --- favourites ---

void TFrmSettingsDLG::ShowFavourites(int selectRow) {
  LVFavourites->clear();
  auto field = [this](const std::string& record, const char* name) {
    // Without FavouriteField every column shows empty.
    return Services_.FavouriteField ? Services_.FavouriteField(record, name) : std::string();
  };
  for (const std::string& record : Favourites_) {
    auto* item = new QTreeWidgetItem(LVFavourites);
    item->setText(0, Text(field(record, "Bezeichnung")));
    item->setText(1, Text(field(record, "Pfad")));
    item->setText(2, Text(field(record, "Ziel")));
    item->setText(3, Text(field(record, "ZielTyp")));
  }
  if (selectRow >= 0 && selectRow < LVFavourites->topLevelItemCount())
    LVFavourites->setCurrentItem(LVFavourites->topLevelItem(selectRow));
}

void TFrmSettingsDLG::AddFavourite() {
  if (!Services_.EditFavourite) return;
  // A new record starts with the target type "Datei".
  std::string record = "ZielTyp=Datei|";
  if (!Services_.EditFavourite(record, Favourites_)) return;
  // A favourite without caption or target would be a menu item that does nothing.
  if (Services_.FavouriteField &&
      (IsBlank(Services_.FavouriteField(record, "Bezeichnung")) || IsBlank(Services_.FavouriteField(record, "Ziel"))))
    return;
  // The new favourite is appended and its row selected.
  Favourites_.push_back(record);
  ShowFavourites(int(Favourites_.size()) - 1);
}

void TFrmSettingsDLG::EditFavouriteRow(int row) {
  if (row < 0 || std::size_t(row) >= Favourites_.size() || !Services_.EditFavourite) return;
  std::string record = Favourites_[std::size_t(row)];
  // The form sees the whole list, the edited row's own record included.
  if (!Services_.EditFavourite(record, Favourites_)) return;
  Favourites_[std::size_t(row)] = record;
  ShowFavourites(row);
}

void TFrmSettingsDLG::RemoveFavouriteRow(int row) {
  if (row < 0 || std::size_t(row) >= Favourites_.size()) return;
  if (Dialogs_.MessageDlg("Möchten Sie den ausgewählten Eintrag wirklich löschen ?", TMsgDlgType::mtConfirmation,
                          mbYes | mbNo) != TModalResult::mrYes)
    return;
  Favourites_.erase(Favourites_.begin() + row);
  // Selects the row now at the same place, or the new last row: removing row 2 of 3 selects row 1.
  // Removing the only row gives -1 and selects nothing.
  ShowFavourites(std::min(row, int(Favourites_.size()) - 1));
}

void TFrmSettingsDLG::MoveFavouriteRow(int row, int delta) {
  const int target = row + delta;
  const int count = int(Favourites_.size());
  // Both the row and its target must lie within the list, so moving the first row up or the last
  // row down does nothing.
  if (row < 0 || row >= count || target < 0 || target >= count) return;
  std::swap(Favourites_[std::size_t(row)], Favourites_[std::size_t(target)]);
  ShowFavourites(target);
}

}  // namespace velmora
