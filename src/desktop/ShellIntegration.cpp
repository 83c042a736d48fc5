#include "desktop/ShellIntegration.h"

#include <algorithm>
#include <chrono>

#include "desktop/FileChanges.h"
#include "desktop/FirefoxPrefs.h"
#include "platform/Files.h"
#include "platform/Shell.h"

namespace velmora {

namespace {

const std::string kTextPlain = "text/plain";

// Reads for a state: a file that cannot be read counts as missing.
std::optional<std::string> ReadQuietly(const std::string& name) {
  try {
    std::string text;
    if (ReadFileIfExists(name, text)) return text;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

std::optional<TDesktopEntryInfo> EntryOf(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  std::optional<TDesktopEntryInfo> info = ReadDesktopEntry(*text);
  // A file without an entry group is still a file, and not ours.
  return info ? info : TDesktopEntryInfo{};
}

bool Associated(const std::vector<TMimeAppsList>& lists) {
  for (const TMimeAppsList& list : lists)
    if (list.Mentions(kDefaultApplications, kDesktopEntryId) || list.Mentions(kAddedAssociations, kDesktopEntryId))
      return true;
  return false;
}

bool Registered(const std::vector<TMimeAppsList>& lists, const std::string& type) {
  for (const TMimeAppsList& list : lists) {
    const std::vector<std::string> apps = list.Apps(kAddedAssociations, type);
    if (std::find(apps.begin(), apps.end(), kDesktopEntryId) != apps.end()) return true;
  }
  return false;
}

void RunUpdateDesktopDatabase(const std::string& folder) {
  int error = 0;
  const std::string program = FindProgram("update-desktop-database", error);
  if (program.empty() || !DirectoryExists(folder)) return;
  SystemShell().Start({program, {"-q", folder}, "", std::chrono::milliseconds(10000)});
}

}  // namespace

std::string EffectiveDefault(const std::vector<TMimeAppsList>& lists, const std::string& type) {
  for (const TMimeAppsList& list : lists) {
    if (!list.HasLine(kDefaultApplications, type)) continue;
    const std::vector<std::string> apps = list.Apps(kDefaultApplications, type);
    if (!apps.empty()) return apps.front();
  }
  return {};
}

TShellIntegration::TShellIntegration(const TMimeDatabase& mime, std::string programPath)
    : Mime_(mime), ProgramPath_(std::move(programPath)) {}

TShellIntegration::~TShellIntegration() = default;

// --- states ---

std::vector<std::string> TShellIntegration::WatchedFiles(const TDesktopPlaces& places,
                                                         const std::string& profile) const {
  std::vector<std::string> names = places.MimeAppsLists;
  names.insert(names.end(), {places.DesktopEntry, places.SendToEntry, places.ProfilesIni});
  if (!profile.empty()) names.insert(names.end(), {profile + "/prefs.js", profile + "/user.js"});
  return names;
}

const TShellIntegration::TSnapshot& TShellIntegration::Snapshot() {
  TDesktopPlaces places = TDesktopPlaces::Current();
  if (Snapshot_ && Snapshot_->Places == places) {
    const std::vector<std::string> names = WatchedFiles(places, Snapshot_->Profile);
    bool same = names == WatchedNames_;
    for (std::size_t i = 0; same && i < names.size(); ++i) same = StampOf(names[i]) == WatchedStamps_[i];
    if (same) return *Snapshot_;
  }
  TSnapshot s;
  s.Places = places;
  for (const std::string& name : places.MimeAppsLists)
    s.Lists.emplace_back(ReadQuietly(name).value_or(std::string()));
  s.Entry = EntryOf(ReadQuietly(places.DesktopEntry));
  s.SendTo = EntryOf(ReadQuietly(places.SendToEntry));
  if (auto ini = ReadQuietly(places.ProfilesIni)) s.Profile = DefaultFirefoxProfile(*ini, places.FirefoxFolder);
  if (!s.Profile.empty()) {
    s.Prefs = ReadUserPrefs(ReadQuietly(s.Profile + "/prefs.js").value_or(std::string()));
    for (auto& [name, value] : ReadUserPrefs(ReadQuietly(s.Profile + "/user.js").value_or(std::string())))
      s.Prefs[name] = value;
  }
  // Stamps taken after reading may miss a change made meanwhile; the next
  // change of the file is seen all the same.
  WatchedNames_ = WatchedFiles(places, s.Profile);
  WatchedStamps_.clear();
  for (const std::string& name : WatchedNames_) WatchedStamps_.push_back(StampOf(name));
  Snapshot_ = std::move(s);
  return *Snapshot_;
}

bool TShellIntegration::EntryNamesThisProgram(const std::optional<TDesktopEntryInfo>& entry) const {
  return entry && entry->Ours && entry->Program == ProgramPath_;
}

bool TShellIntegration::SendToEnabled() {
  const TSnapshot& s = Snapshot();
  return EntryNamesThisProgram(s.SendTo) && EntryNamesThisProgram(s.Entry) && !s.Entry->Hidden;
}

bool TShellIntegration::DefaultTextEditor() {
  const TSnapshot& s = Snapshot();
  return EntryNamesThisProgram(s.Entry) && EffectiveDefault(s.Lists, kTextPlain) == kDesktopEntryId;
}

bool TShellIntegration::SourceViewer() {
  const TSnapshot& s = Snapshot();
  auto external = s.Prefs.find(kPrefExternal);
  auto path = s.Prefs.find(kPrefPath);
  return external != s.Prefs.end() && external->second == "true" && path != s.Prefs.end() &&
         path->second == ProgramPath_;
}

std::vector<std::string> TShellIntegration::Extensions() const { return Mime_.Extensions(); }

TExtensionInfo TShellIntegration::ExtensionInfo(const std::string& extension) {
  TExtensionInfo info;
  info.Extension = extension;
  const std::optional<TMimeTypeInfo> type = Mime_.TypeForExtension(extension);
  if (!type) return info;
  info.MimeType = type->Name;
  info.Name = type->Comment;
  const TSnapshot& s = Snapshot();
  if (!EntryNamesThisProgram(s.Entry)) return info;
  if (EffectiveDefault(s.Lists, type->Name) == kDesktopEntryId)
    info.State = TExtensionState::esDefault;
  else if (Registered(s.Lists, type->Name))
    info.State = TExtensionState::esRegistered;
  return info;
}

// --- commands ---

void TShellIntegration::Change(const std::function<void(TFileChanges&)>& command) {
  TFileChanges changes;
  const TDesktopPlaces places = TDesktopPlaces::Current();
  try {
    command(changes);
  } catch (...) {
    changes.Rollback();
    Snapshot_.reset();
    throw;
  }
  Snapshot_.reset();
  if (changes.ChangedIn(places.ApplicationsFolder)) {
    if (RefreshDesktopDatabase)
      RefreshDesktopDatabase(places.ApplicationsFolder);
    else
      RunUpdateDesktopDatabase(places.ApplicationsFolder);
  }
}

std::vector<TMimeAppsList> TShellIntegration::ReadLists(const TDesktopPlaces& places, TFileChanges& changes) const {
  std::vector<TMimeAppsList> lists;
  for (const std::string& name : places.MimeAppsLists) lists.emplace_back(changes.Read(name).value_or(std::string()));
  return lists;
}

void TShellIntegration::WriteList(const TDesktopPlaces& places, std::size_t index, const TMimeAppsList& list,
                                  TFileChanges& changes) const {
  const std::string& name = places.MimeAppsLists[index];
  if (list.IsBlank())
    changes.Remove(name);
  else
    changes.Write(name, list.Text());
}

void TShellIntegration::SetDefault(const TDesktopPlaces& places, std::vector<TMimeAppsList>& lists,
                                   const std::string& type, bool on, TFileChanges& changes) const {
  auto writable = [&](std::size_t i) {
    if (int junk = lists[i].JunkLine())
      throw EDesktopError("Die Datei „" + places.MimeAppsLists[i] + "“ bleibt unverändert: Zeile " +
                          std::to_string(junk) + " ist weder eine Gruppe noch ein Eintrag.");
  };
  // The list that decides is the first that names a program for the type.
  auto deciding = [&]() -> std::size_t {
    for (std::size_t i = 0; i < lists.size(); ++i)
      if (!lists[i].Apps(kDefaultApplications, type).empty()) return i;
    return lists.size() - 1;
  };
  if (on) {
    const std::size_t i = deciding();
    writable(i);
    if (lists[i].PutFirst(kDefaultApplications, type, kDesktopEntryId)) WriteList(places, i, lists[i], changes);
    return;
  }
  // Taking the line away may let a later list decide, which may name it too.
  while (EffectiveDefault(lists, type) == kDesktopEntryId) {
    const std::size_t i = deciding();
    writable(i);
    if (!lists[i].Remove(kDefaultApplications, type, kDesktopEntryId)) break;
    WriteList(places, i, lists[i], changes);
  }
}

void TShellIntegration::CheckEntriesAreOurs(const TDesktopPlaces& places, TFileChanges& changes) const {
  for (const std::string& name : {places.DesktopEntry, places.SendToEntry}) {
    const std::optional<TDesktopEntryInfo> entry = EntryOf(changes.Read(name));
    if (entry && !entry->Ours)
      throw EDesktopError("Die Datei „" + name + "“ stammt nicht von Velmora und bleibt unverändert.");
  }
}

void TShellIntegration::SyncEntries(const TDesktopPlaces& places, const std::vector<TMimeAppsList>& lists,
                                    std::optional<bool> sendTo, TFileChanges& changes) const {
  const bool sendToOn = sendTo ? *sendTo : changes.Read(places.SendToEntry).has_value();
  const bool associated = Associated(lists);
  // The entry lives while a command needs it; hidden when only associations do.
  if (sendToOn || associated)
    changes.Write(places.DesktopEntry, DesktopEntryText(ProgramPath_, !sendToOn));
  else
    changes.Remove(places.DesktopEntry);
  if (sendToOn)
    changes.Write(places.SendToEntry, DesktopEntryText(ProgramPath_, false));
  else
    changes.Remove(places.SendToEntry);
}

void TShellIntegration::SetSendToEnabled(bool on) {
  Change([&](TFileChanges& changes) {
    const TDesktopPlaces places = TDesktopPlaces::Current();
    CheckEntriesAreOurs(places, changes);
    SyncEntries(places, ReadLists(places, changes), on, changes);
  });
}

void TShellIntegration::SetDefaultTextEditor(bool on) {
  Change([&](TFileChanges& changes) {
    const TDesktopPlaces places = TDesktopPlaces::Current();
    CheckEntriesAreOurs(places, changes);
    std::vector<TMimeAppsList> lists = ReadLists(places, changes);
    SetDefault(places, lists, kTextPlain, on, changes);
    SyncEntries(places, lists, std::nullopt, changes);
  });
}

void TShellIntegration::RegisterExtension(const std::string& extension, bool doRegister, bool makeDefault) {
  const std::optional<TMimeTypeInfo> type = Mime_.TypeForExtension(extension);
  if (!type)
    throw EDesktopError("Für die Dateierweiterung „" + extension +
                        "“ ist kein Dateityp bekannt; es wird nichts geändert.");
  Change([&](TFileChanges& changes) {
    const TDesktopPlaces places = TDesktopPlaces::Current();
    CheckEntriesAreOurs(places, changes);
    std::vector<TMimeAppsList> lists = ReadLists(places, changes);
    const std::size_t main = lists.size() - 1;
    for (std::size_t i = 0; i < lists.size(); ++i) {
      const bool add = doRegister && i == main && !Registered(lists, type->Name);
      const bool take = !doRegister;
      if (!add && !take) continue;
      if (take && !lists[i].Mentions(kAddedAssociations, kDesktopEntryId)) continue;
      if (int junk = lists[i].JunkLine())
        throw EDesktopError("Die Datei „" + places.MimeAppsLists[i] + "“ bleibt unverändert: Zeile " +
                            std::to_string(junk) + " ist weder eine Gruppe noch ein Eintrag.");
      const bool changed = add ? lists[i].PutFirst(kAddedAssociations, type->Name, kDesktopEntryId)
                               : lists[i].Remove(kAddedAssociations, type->Name, kDesktopEntryId);
      if (changed) WriteList(places, i, lists[i], changes);
    }
    SetDefault(places, lists, type->Name, doRegister && makeDefault, changes);
    SyncEntries(places, lists, std::nullopt, changes);
  });
}

std::string TShellIntegration::ProfileFolder(const TDesktopPlaces& places, TFileChanges& changes) const {
  std::string profile;
  if (std::optional<std::string> ini = changes.Read(places.ProfilesIni))
    profile = DefaultFirefoxProfile(*ini, places.FirefoxFolder);
  if (profile.empty() || !DirectoryExists(profile)) throw EDesktopError("Es wurde kein Firefox-Profil gefunden.");
  return profile;
}

std::string TShellIntegration::SourceEditorToRemember() {
  const TSnapshot& s = Snapshot();
  auto external = s.Prefs.find(kPrefExternal);
  auto path = s.Prefs.find(kPrefPath);
  if (external == s.Prefs.end() || external->second != "true" || path == s.Prefs.end()) return {};
  return path->second == ProgramPath_ ? std::string() : path->second;
}

void TShellIntegration::SetSourceViewer(bool on, const std::string& oldEditor) {
  Change([&](TFileChanges& changes) {
    const std::string userJs = ProfileFolder(TDesktopPlaces::Current(), changes) + "/user.js";
    const std::string text = changes.Read(userJs).value_or(std::string());
    if (on)
      changes.Write(userJs, WithSourceEditorBlock(text, true, ProgramPath_));
    else
      changes.Write(userJs, WithSourceEditorBlock(text, !oldEditor.empty(), oldEditor));
  });
}

}  // namespace velmora
