/*
 * Favourites are stored as one text per record, made of "Name=value|" fields. This code reads and
 * writes those records, encodes multi-line descriptions, builds the menu tree, and moves records
 * to and from the edit form's state. BuildFavouritesTree puts each record under the folders its
 * Pfad names, creating them through EnsureFavouritesFolder in first-seen order. It tags each leaf
 * with its list index. Field names and folder names compare case-blind for A to Z only.
 */
#include "app/Favourites.h"

namespace velmora {

namespace {

std::string Trimmed(const std::string& text) {
  std::size_t b = 0, e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
  return text.substr(b, e - b);
}

// Lower case of "A" to "Z" only, as the menu and the field names compare.
std::string AsciiLower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return text;
}

// Empty pieces are kept: "a||b" gives "a", "" and "b", and an empty text gives one empty piece.
std::vector<std::string> SplitAt(const std::string& text, const char* separators) {
  std::vector<std::string> pieces;
  std::size_t begin = 0;
  for (;;) {
    const std::size_t end = text.find_first_of(separators, begin);
    pieces.push_back(text.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
    if (end == std::string::npos) return pieces;
    begin = end + 1;
  }
}

// Any of these would end a field when the record is read back.
bool HoldsRecordBreak(const std::string& value) { return value.find_first_of("|\r\n") != std::string::npos; }

}  // namespace

std::string FavouriteField(const std::string& record, const std::string& name) {
  const std::string key = AsciiLower(name) + "=";
  // The "=" in the key keeps "Ziel" from matching a "ZielTyp=" piece. The first matching piece
  // wins, and a missing field gives the empty text.
  for (const std::string& piece : SplitAt(record, "|\r\n"))
    if (AsciiLower(piece.substr(0, key.size())) == key) return piece.substr(key.size());
  return {};
}

TFavourite ParseFavourite(const std::string& record) {
  return TFavourite{FavouriteField(record, "Pfad"), FavouriteField(record, "Bezeichnung"),
                    FavouriteField(record, "Beschreibung"), FavouriteField(record, "ZielTyp"),
                    FavouriteField(record, "Ziel")};
}

std::string MakeFavouriteRecord(const TFavourite& f) {
  std::string record;
  const std::pair<const char*, const std::string*> fields[] = {{"Pfad", &f.Pfad},
                                                               {"Bezeichnung", &f.Bezeichnung},
                                                               {"Beschreibung", &f.Beschreibung},
                                                               {"ZielTyp", &f.ZielTyp},
                                                               {"Ziel", &f.Ziel}};
  // Empty fields are left out, which reads back the same as empty: Pfad "A" and Bezeichnung "B"
  // give "Pfad=A|Bezeichnung=B|".
  for (const auto& [name, value] : fields)
    if (!value->empty()) record += std::string(name) + "=" + *value + "|";
  return record;
}

std::string EncodeDescription(const std::string& text) {
  std::string stored;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      // CR LF counts as one break, and a lone CR or LF as one each, so "a\r\nb\nc" is stored as
      // "a%%b%%c".
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      stored += "%%";
    } else {
      stored.push_back(text[i]);
    }
  }
  return stored;
}

std::string DecodeDescription(const std::string& stored) {
  std::string text;
  for (std::size_t i = 0; i < stored.size(); ++i) {
    // Each "%%" comes back as a single LF, so a CR LF that was encoded returns as LF.
    if (stored.compare(i, 2, "%%") == 0) {
      text.push_back('\n');
      ++i;
    } else {
      text.push_back(stored[i]);
    }
  }
  return text;
}

bool IsFolderFavourite(const TFavourite& favourite) { return AsciiLower(favourite.ZielTyp) == "verzeichnis"; }

std::vector<std::string> FavouriteFolderNames(const std::string& path) {
  std::vector<std::string> names;
  for (const std::string& piece : SplitAt(path, "\\")) {
    std::string name = Trimmed(piece);
    if (!name.empty()) names.push_back(std::move(name));
  }
  return names;
}

TFavouriteMenuItem& EnsureFavouritesFolder(TFavouriteMenuItem& root, const std::string& path) {
  TFavouriteMenuItem* current = &root;
  for (const std::string& name : FavouriteFolderNames(path)) {
    const std::string key = AsciiLower(name);
    // Keyed by the lower-case name, so "Web" and "web" share one folder, captioned with the
    // spelling seen first. File items never enter Folders, so they cannot clash with a folder.
    auto found = current->Folders.find(key);
    if (found == current->Folders.end()) {
      TFavouriteMenuItem folder;
      folder.Caption = name;
      current->Children.push_back(std::move(folder));
      found = current->Folders.emplace(key, current->Children.size() - 1).first;
    }
    current = &current->Children[found->second];
  }
  return *current;
}

TFavouriteMenuItem BuildFavouritesTree(const std::vector<std::string>& list) {
  TFavouriteMenuItem root;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // A blank record adds nothing, but i still counts it, so Tag stays the record's position in
    // the list.
    if (Trimmed(list[i]).empty()) continue;
    const TFavourite favourite = ParseFavourite(list[i]);
    TFavouriteMenuItem item;
    item.Kind = IsFolderFavourite(favourite) ? TFavouriteMenuItem::TKind::Directory : TFavouriteMenuItem::TKind::File;
    item.Caption = favourite.Bezeichnung;
    item.Tag = int(i);
    item.Image = 0;
    // An empty Pfad puts the item at the root.
    EnsureFavouritesFolder(root, favourite.Pfad).Children.push_back(std::move(item));
  }
  return root;
}

TEditFavouriteState FavouriteFormState(const TFavourite& favourite, const std::vector<std::string>& list) {
  TEditFavouriteState state;
  state.Path = favourite.Pfad;
  state.Caption = favourite.Bezeichnung;
  state.Description = DecodeDescription(favourite.Beschreibung);
  // The form compares exactly: only this spelling is a folder there.
  state.IsDirectory = favourite.ZielTyp == "Verzeichnis";
  (state.IsDirectory ? state.DirectoryTarget : state.FileTarget) = favourite.Ziel;
  std::vector<std::string> seen;
  // PathItems holds each non-blank Pfad in list order, including this favourite's own. Case-blind
  // duplicates are dropped and the first spelling is kept, so "Web", "web", "Mail" give "Web" and
  // "Mail".
  for (const std::string& other : list) {
    const std::string path = Trimmed(FavouriteField(other, "Pfad"));
    if (path.empty()) continue;
    bool known = false;
    for (const std::string& s : seen) known = known || AsciiLower(s) == AsciiLower(path);
    if (known) continue;
    seen.push_back(path);
    state.PathItems.push_back(path);
  }
  return state;
}

std::string FavouriteFormRecord(const TEditFavouriteState& state) {
  TFavourite favourite;
  favourite.Pfad = state.Path;
  favourite.Bezeichnung = state.Caption;
  favourite.Beschreibung = EncodeDescription(state.Description);
  // Written in the exact spelling that FavouriteFormState tests for.
  favourite.ZielTyp = state.IsDirectory ? "Verzeichnis" : "Datei";
  favourite.Ziel = state.IsDirectory ? state.DirectoryTarget : state.FileTarget;
  return MakeFavouriteRecord(favourite);
}

std::string CheckFavouriteInput(const TEditFavouriteState& state) {
  const std::string& target = state.IsDirectory ? state.DirectoryTarget : state.FileTarget;
  // Only the first failing check is reported, and the empty text means the input can be stored. An
  // empty Path passes and puts the item at the root.
  if (Trimmed(state.Caption).empty()) return "Bitte geben Sie eine Bezeichnung für den Favoriten ein.";
  if (Trimmed(target).empty()) return "Bitte geben Sie das Ziel des Favoriten an.";
  // Only the description may hold line breaks, since EncodeDescription turns them into "%%".
  if (HoldsRecordBreak(state.Path) || HoldsRecordBreak(state.Caption) || HoldsRecordBreak(target) ||
      state.Description.find('|') != std::string::npos)
    return "Pfad, Bezeichnung, Beschreibung und Ziel dürfen kein „|“ enthalten, und nur die Beschreibung "
           "darf mehrere Zeilen haben.";
  return {};
}

std::string MissingFavouriteQuestion(const TFavourite& favourite) {
  return "Das Ziel „" + favourite.Ziel + "“ des Favoriten „" + favourite.Bezeichnung +
         "“ existiert nicht.\r\n\r\nMöchten Sie den Favoriten entfernen?";
}

}  // namespace velmora
