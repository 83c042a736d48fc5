// Favourites: the record of a favourite as the favourites list stores it,
// the menu tree the list gives, and the values of the form that edits one.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace velmora {

// "Pfad=Systemdateien\|Bezeichnung=Win.ini|ZielTyp=Datei|Ziel=/x/win.ini|"
struct TFavourite {
  std::string Pfad;          // menu folders separated by "\"
  std::string Bezeichnung;   // caption
  std::string Beschreibung;  // description, line breaks stored as "%%"
  std::string ZielTyp;       // "Datei" or "Verzeichnis"
  std::string Ziel;          // target path
};

// The value of the first "name=" piece, the name compared without regard to
// case; a missing field reads as empty.
std::string FavouriteField(const std::string& record, const std::string& name);
TFavourite ParseFavourite(const std::string& record);
// The fields in their order, empty ones left out, each followed by "|".
std::string MakeFavouriteRecord(const TFavourite& favourite);
// A description's line breaks (CR LF, CR or LF) as "%%", and back as LF.
std::string EncodeDescription(const std::string& text);
std::string DecodeDescription(const std::string& stored);
// A folder favourite: "ZielTyp" is "verzeichnis" in any case.
bool IsFolderFavourite(const TFavourite& favourite);
// The folder names of a "Pfad": split at "\", each trimmed, empty ones skipped.
std::vector<std::string> FavouriteFolderNames(const std::string& path);

// One item of the favourites menu.
struct TFavouriteMenuItem {
  enum class TKind { Folder, File, Directory };
  TKind Kind = TKind::Folder;
  std::string Caption;  // as stored; "&" is not a mnemonic here
  int Tag = -1;         // list index of a favourite; -1 for a folder
  int Image = 41;       // 41 for folders, 0 for favourites
  std::vector<TFavouriteMenuItem> Children;
  // Folder children by their caption lower-cased ("A" to "Z" only).
  std::map<std::string, std::size_t> Folders;
};

// The folder item for a path below root, creating the missing ones. Only
// folders are matched, so a favourite named like a folder keeps its command.
TFavouriteMenuItem& EnsureFavouritesFolder(TFavouriteMenuItem& root, const std::string& path);
// The tree below "&Favoriten" for a favourites list, in list order. Blank
// lines give no item; nothing here looks at the disk.
TFavouriteMenuItem BuildFavouritesTree(const std::vector<std::string>& list);

// What the form edits.
struct TEditFavouriteState {
  std::string Path;
  std::vector<std::string> PathItems;  // the paths in use, each once
  std::string Caption;
  std::string Description;  // with LF line breaks
  bool IsDirectory = false;
  std::string FileTarget;
  std::string DirectoryTarget;
};

// The form's values for a favourite, with the paths the list uses.
TEditFavouriteState FavouriteFormState(const TFavourite& favourite, const std::vector<std::string>& list);
// The record the form's values give.
std::string FavouriteFormRecord(const TEditFavouriteState& state);
// Why the values cannot be taken (German), or empty when they can.
std::string CheckFavouriteInput(const TEditFavouriteState& state);

// The questions and notes of the favourites.
std::string MissingFavouriteQuestion(const TFavourite& favourite);
inline constexpr const char* kFavouritePathHelp =
    "Der Pfad eines Favouriten bestimmt die Unterordner, in denen er später im Menü zu finden sein "
    "wird.\r\nBeispiel: Systemdateien\\Besonders wichtig\r\nerzeugt den Ordner \"Systemdateien\" und den "
    "Unterordner \"Besonders wichtig\", in wechem der Favourit dann später zu finden sein wird.";

}  // namespace velmora
