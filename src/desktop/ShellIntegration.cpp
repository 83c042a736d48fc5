/*
 * Reads and changes the desktop files that make the program the default or offered handler for
 * file types, its menu and "Senden an" entries, and the browser's source-editor prefs. State
 * queries go through Snapshot, which reads every watched file once and reads them all again only
 * when the places or a file stamp change. Commands run inside Change: it loads the change memory
 * from the settings folder, lets the command edit files through one TFileChanges, records the
 * folders made, and saves the memory, or rolls every file back and rethrows. List edits are kept
 * as edits replayed on each file's original bytes, so taking them all back restores those bytes.
 * After each command the snapshot is dropped, so the next query reads afresh.
 */
#include "desktop/ShellIntegration.h"

#include <algorithm>
#include <chrono>

#include "desktop/ChangeMemory.h"
#include "desktop/FileChanges.h"
#include "desktop/FirefoxPrefs.h"
#include "platform/Files.h"
#include "platform/Shell.h"
#include "platform/UserFolders.h"

namespace velmora {

namespace {

const std::string kTextPlain = "text/plain";

// Reads for a state: a file that cannot be read counts as missing.
std::optional<std::string> ReadQuietly(const std::string& name) {
  // Both a missing file and any std::exception from the read give nullopt; exceptions of other
  // types are not caught here.
  try {
    std::string text;
    if (ReadFileIfExists(name, text)) return text;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

// So nullopt means only that the file is missing, while a present file gives a value that callers
// such as CheckEntriesAreOurs can test.
std::optional<TDesktopEntryInfo> EntryOf(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  std::optional<TDesktopEntryInfo> info = ReadDesktopEntry(*text);
  // A file without an entry group is still a file, and not ours.
  return info ? info : TDesktopEntryInfo{};
}

// Any list naming the entry in either group, for any type, counts; SyncEntries uses this to decide
// whether the entry must stay.
bool Associated(const std::vector<TMimeAppsList>& lists) {
  for (const TMimeAppsList& list : lists)
    if (list.Mentions(kDefaultApplications, kDesktopEntryId) || list.Mentions(kAddedAssociations, kDesktopEntryId))
      return true;
  return false;
}

// Only the added associations of this one type are asked, in every list.
bool Registered(const std::vector<TMimeAppsList>& lists, const std::string& type) {
  for (const TMimeAppsList& list : lists) {
    const std::vector<std::string> apps = list.Apps(kAddedAssociations, type);
    if (std::find(apps.begin(), apps.end(), kDesktopEntryId) != apps.end()) return true;
  }
  return false;
}

// Where the way back to the files and folders before is kept.
const char kMemoryFileName[] = "desktop-changes";

// Every kind other than kEditPut removes; the bool from the list tells callers whether the edit
// changed anything.
bool Apply(TMimeAppsList& list, const TFileEdit& edit) {
  return edit.Kind == kEditPut ? list.PutFirst(edit.Group, edit.Key, kDesktopEntryId)
                               : list.Remove(edit.Group, edit.Key, kDesktopEntryId);
}

// The list as the file was before the program's first edit, with its edits since.
TMimeAppsList Replayed(const TFileMemory& file) {
  // A file that did not exist before (no Original) is replayed on empty text.
  TMimeAppsList list(file.Original.value_or(std::string()));
  for (const TFileEdit& edit : file.Edits) Apply(list, edit);
  return list;
}

// Only puts count: a remembered removal does not make the program the author of an association.
bool MadeAssociations(const TChangeMemory& memory) {
  for (const TFileMemory& file : memory.Files)
    for (const TFileEdit& edit : file.Edits)
      if (edit.Kind == kEditPut) return true;
  return false;
}

// Folders the program made go again once they are empty; deepest first.
void RemoveEmptyFolders(TChangeMemory& memory) {
  // Works on a copy because matching folders are erased from memory.Folders inside the loop. A
  // child path is longer than its parent, so "/a/b/c" is tried before "/a/b".
  std::vector<std::string> folders = memory.Folders;
  std::sort(folders.begin(), folders.end(),
            [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  // A folder is forgotten once it is gone or removed; one that still holds files stays remembered
  // for a later command.
  for (const std::string& folder : folders)
    if (!DirectoryExists(folder) || RemoveEmptyFolder(folder)) std::erase(memory.Folders, folder);
}

void RunUpdateDesktopDatabase(const std::string& folder) {
  int error = 0;
  const std::string program = FindProgram("update-desktop-database", error);
  // Nothing runs when the tool is not installed or the folder is gone; -q keeps the tool quiet.
  if (program.empty() || !DirectoryExists(folder)) return;
  SystemShell().Start({program, {"-q", folder}, "", std::chrono::milliseconds(10000)});
}

}  // namespace

// A list whose line names no program does not end the search; the next list is asked. For example,
// user "text/plain=" and system "text/plain=a.desktop;" give "a.desktop". Empty when no list names
// one.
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
  // The order matters: Snapshot compares names and stamps position by position. The profile's
  // files are watched only when a profile is known.
  std::vector<std::string> names = places.MimeAppsLists;
  names.insert(names.end(), {places.DesktopEntry, places.SendToEntry, places.ProfilesIni});
  if (!profile.empty()) names.insert(names.end(), {profile + "/prefs.js", profile + "/user.js"});
  return names;
}

const TShellIntegration::TSnapshot& TShellIntegration::Snapshot() {
  TDesktopPlaces places = TDesktopPlaces::Current();
  // Names are built with the cached profile; a change of the default profile changes the stamp of
  // profiles.ini, which forces a full read.
  if (Snapshot_ && Snapshot_->Places == places) {
    const std::vector<std::string> names = WatchedFiles(places, Snapshot_->Profile);
    bool same = names == WatchedNames_;
    // Indexing WatchedStamps_ is in range because same starts true only when names equals
    // WatchedNames_, whose stamps were taken one per name.
    for (std::size_t i = 0; same && i < names.size(); ++i) same = StampOf(names[i]) == WatchedStamps_[i];
    if (same) return *Snapshot_;
  }
  TSnapshot s;
  s.Places = places;
  for (const std::string& name : places.MimeAppsLists)
    s.Lists.emplace_back(ReadQuietly(name).value_or(std::string()));
  s.Entry = EntryOf(ReadQuietly(places.DesktopEntry));
  s.SendTo = EntryOf(ReadQuietly(places.SendToEntry));
  // The profile stays empty when profiles.ini is unreadable or names no default.
  if (auto ini = ReadQuietly(places.ProfilesIni)) s.Profile = DefaultFirefoxProfile(*ini, places.FirefoxFolder);
  if (!s.Profile.empty()) {
    s.Prefs = ReadUserPrefs(ReadQuietly(s.Profile + "/prefs.js").value_or(std::string()));
    // A value from user.js replaces the one from prefs.js with the same name.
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
  // An entry that is ours but written for another program path does not count.
  return entry && entry->Ours && entry->Program == ProgramPath_;
}

bool TShellIntegration::SendToEnabled() {
  const TSnapshot& s = Snapshot();
  // Hidden is read only after the check before it has shown that Entry holds a value.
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
  // Both must match exactly: the string "true" and the full program path.
  return external != s.Prefs.end() && external->second == "true" && path != s.Prefs.end() &&
         path->second == ProgramPath_;
}

std::vector<std::string> TShellIntegration::Extensions() const { return Mime_.Extensions(); }

TExtensionInfo TShellIntegration::ExtensionInfo(const std::string& extension) {
  TExtensionInfo info;
  info.Extension = extension;
  const std::optional<TMimeTypeInfo> type = Mime_.TypeForExtension(extension);
  // Without a type, MimeType and Name stay empty and State stays esNone.
  if (!type) return info;
  info.MimeType = type->Name;
  info.Name = type->Comment;
  const TSnapshot& s = Snapshot();
  // Lists naming the entry count for nothing while the entry itself does not name this program.
  if (!EntryNamesThisProgram(s.Entry)) return info;
  // Default is asked first, so a type both registered and default shows as esDefault.
  if (EffectiveDefault(s.Lists, type->Name) == kDesktopEntryId)
    info.State = TExtensionState::esDefault;
  else if (Registered(s.Lists, type->Name))
    info.State = TExtensionState::esRegistered;
  return info;
}

// --- commands ---

void TShellIntegration::Change(const std::function<void(TFileChanges&, TChangeMemory&)>& command) {
  TFileChanges changes;
  // Taken before the command, and used afterwards to decide whether the applications folder's
  // cache needs renewing.
  const TDesktopPlaces places = TDesktopPlaces::Current();
  const std::string memoryFile = SettingsFolder() + "/" + kMemoryFileName;
  try {
    // Kept as read, so that the memory file is rewritten only when its text differs.
    const std::string known = ReadQuietly(memoryFile).value_or(std::string());
    TChangeMemory memory = TChangeMemory::FromText(known);
    command(changes, memory);
    // Each folder made by this command is added once, however many commands made it.
    for (const std::string& folder : changes.MadeFolders())
      if (std::find(memory.Folders.begin(), memory.Folders.end(), folder) == memory.Folders.end())
        memory.Folders.push_back(folder);
    RemoveEmptyFolders(memory);
    // An empty memory removes the file, so switching everything off leaves no memory file behind.
    // A failure while writing it rolls the file changes back as well.
    if (memory.Empty())
      RemoveFileIfExists(memoryFile);
    else if (memory.Text() != known)
      ReplaceFileContents(memoryFile, memory.Text());
  } catch (...) {
    // Every exception type is caught; the snapshot is dropped as well, since files may have been
    // written before the rollback.
    changes.Rollback();
    Snapshot_.reset();
    throw;
  }
  Snapshot_.reset();
  // The entry claims no type, so the cache lists it nowhere; an existing
  // cache is renewed all the same, as it may still hold an older entry's claim.
  if (changes.ChangedIn(places.ApplicationsFolder) && FileExists(places.ApplicationsFolder + "/mimeinfo.cache")) {
    // The hook, when set, replaces running update-desktop-database.
    if (RefreshDesktopDatabase)
      RefreshDesktopDatabase(places.ApplicationsFolder);
    else
      RunUpdateDesktopDatabase(places.ApplicationsFolder);
  }
}

std::vector<TMimeAppsList> TShellIntegration::ReadLists(const TDesktopPlaces& places, TFileChanges& changes) const {
  std::vector<TMimeAppsList> lists;
  // Read through changes, so a step sees what earlier steps of the same command wrote; a missing
  // file becomes an empty list.
  for (const std::string& name : places.MimeAppsLists) lists.emplace_back(changes.Read(name).value_or(std::string()));
  return lists;
}

bool TShellIntegration::EditList(const TDesktopPlaces& places, std::vector<TMimeAppsList>& lists, std::size_t index,
                                 const TFileEdit& edit, TFileChanges& changes, TChangeMemory& memory) const {
  const std::string& name = places.MimeAppsLists[index];
  // A nonzero JunkLine is the number of the first unreadable line; the throw ends the whole
  // command and Change rolls back.
  if (int junk = lists[index].JunkLine())
    throw EDesktopError("Die Datei „" + name + "“ bleibt unverändert: Zeile " + std::to_string(junk) +
                        " ist weder eine Gruppe noch ein Eintrag.");
  const std::optional<std::string> now = changes.Read(name);
  TFileMemory& file = memory.For(name, now);
  const TFileEdit opposite{edit.Kind == kEditPut ? kEditRemove : kEditPut, edit.Group, edit.Key};
  const auto earlier = std::find(file.Edits.begin(), file.Edits.end(), opposite);
  // For example, a remembered put of text/plain followed by a remove finds that put and erases it,
  // leaving no edits, so the file's original bytes (or no file) are written again.
  if (earlier != file.Edits.end()) {
    // Taking an earlier edit back, rather than adding its opposite, keeps
    // the way back to the bytes before whole (velmora.desktop where it was).
    file.Edits.erase(earlier);
  } else {
    // The probe shows whether the edit changes anything; an edit that changes nothing is not
    // recorded.
    TMimeAppsList probe = Replayed(file);
    if (Apply(probe, edit)) file.Edits.push_back(edit);
  }
  std::optional<std::string> text = file.Original;
  if (!file.Edits.empty()) {
    const TMimeAppsList list = Replayed(file);
    // A list left blank by the edits is written as no file.
    text = list.IsBlank() ? std::nullopt : std::optional<std::string>(list.Text());
  }
  changes.Put(name, text);
  // Updated so later steps of the command, such as EffectiveDefault, see the new text.
  lists[index] = TMimeAppsList(text.value_or(std::string()));
  file.Written = text;
  // With no edits left the file holds its original bytes again, so nothing needs remembering.
  if (file.Edits.empty()) memory.Forget(name);
  // Compared with the bytes before this edit; SetDefault stops on false.
  return text != now;
}

void TShellIntegration::SetDefault(const TDesktopPlaces& places, std::vector<TMimeAppsList>& lists,
                                   const std::string& type, bool on, TFileChanges& changes,
                                   TChangeMemory& memory) const {
  // The list that decides is the first that names a program for the type.
  auto deciding = [&]() -> std::size_t {
    for (std::size_t i = 0; i < lists.size(); ++i)
      if (!lists[i].Apps(kDefaultApplications, type).empty()) return i;
    // When no list names a program, the last list decides.
    return lists.size() - 1;
  };
  if (on) {
    EditList(places, lists, deciding(), {kEditPut, kDefaultApplications, type}, changes, memory);
    return;
  }
  // Taking the line away may let a later list decide, which may name it too.
  while (EffectiveDefault(lists, type) == kDesktopEntryId)
    if (!EditList(places, lists, deciding(), {kEditRemove, kDefaultApplications, type}, changes, memory)) break;
}

void TShellIntegration::CheckEntriesAreOurs(const TDesktopPlaces& places, TFileChanges& changes) const {
  // A missing file passes; a present one that is not ours stops the command before anything is
  // written.
  for (const std::string& name : {places.DesktopEntry, places.SendToEntry}) {
    const std::optional<TDesktopEntryInfo> entry = EntryOf(changes.Read(name));
    if (entry && !entry->Ours)
      throw EDesktopError("Die Datei „" + name + "“ stammt nicht von Velmora und bleibt unverändert.");
  }
}

void TShellIntegration::SyncEntries(const TDesktopPlaces& places, const std::vector<TMimeAppsList>& lists,
                                    std::optional<bool> sendTo, TFileChanges& changes, TChangeMemory& memory) const {
  // Without a request the send-to state stays as it is: on while its entry file exists.
  const bool sendToOn = sendTo ? *sendTo : changes.Read(places.SendToEntry).has_value();
  const std::optional<std::string> now = changes.Read(places.DesktopEntry);
  TFileMemory* record = memory.Find(places.DesktopEntry, now);
  // A record without Original means the program created the entry file.
  const bool made = record && !record->Original;
  // The entry lives while a command needs it; hidden when only associations
  // do. An entry the program made stays only for associations it made: a
  // list naming velmora.desktop from before must not come alive by it.
  const bool needed = sendToOn || (Associated(lists) && (!made || MadeAssociations(memory)));
  std::optional<std::string> text;
  if (needed) text = DesktopEntryText(ProgramPath_, !sendToOn);
  changes.Put(places.DesktopEntry, text);
  // A new record keeps the current bytes as Original and a kEditEntry marker, so the memory is not
  // empty while the entry lives.
  if (!text)
    memory.Forget(places.DesktopEntry);
  else if (record)
    record->Written = text;
  else
    memory.Files.push_back({places.DesktopEntry, now, text, {{kEditEntry, "", ""}}});
  // The send-to entry is written unhidden when on and removed when off.
  changes.Put(places.SendToEntry,
              sendToOn ? std::optional<std::string>(DesktopEntryText(ProgramPath_, false)) : std::nullopt);
}

void TShellIntegration::SetSendToEnabled(bool on) {
  Change([&](TFileChanges& changes, TChangeMemory& memory) {
    const TDesktopPlaces places = TDesktopPlaces::Current();
    CheckEntriesAreOurs(places, changes);
    SyncEntries(places, ReadLists(places, changes), on, changes, memory);
  });
}

void TShellIntegration::SetDefaultTextEditor(bool on) {
  Change([&](TFileChanges& changes, TChangeMemory& memory) {
    const TDesktopPlaces places = TDesktopPlaces::Current();
    CheckEntriesAreOurs(places, changes);
    std::vector<TMimeAppsList> lists = ReadLists(places, changes);
    // The default is set first, so SyncEntries sees the lists as changed.
    SetDefault(places, lists, kTextPlain, on, changes, memory);
    SyncEntries(places, lists, std::nullopt, changes, memory);
  });
}

void TShellIntegration::RegisterExtension(const std::string& extension, bool doRegister, bool makeDefault) {
  const std::optional<TMimeTypeInfo> type = Mime_.TypeForExtension(extension);
  // Checked before Change, so an unknown extension touches neither files nor the memory.
  if (!type)
    throw EDesktopError("Für die Dateierweiterung „" + extension +
                        "“ ist kein Dateityp bekannt; es wird nichts geändert.");
  Change([&](TFileChanges& changes, TChangeMemory& memory) {
    const TDesktopPlaces places = TDesktopPlaces::Current();
    CheckEntriesAreOurs(places, changes);
    std::vector<TMimeAppsList> lists = ReadLists(places, changes);
    const std::size_t main = lists.size() - 1;
    for (std::size_t i = 0; i < lists.size(); ++i) {
      // Registering adds only to the last list, and only when no list registers the type already.
      const bool add = doRegister && i == main && !Registered(lists, type->Name);
      // EditList records nothing when this type's line does not name the entry.
      const bool take = !doRegister && lists[i].Mentions(kAddedAssociations, kDesktopEntryId);
      if (add || take)
        EditList(places, lists, i, {add ? kEditPut : kEditRemove, kAddedAssociations, type->Name}, changes, memory);
    }
    // Unregistering always clears the default too.
    SetDefault(places, lists, type->Name, doRegister && makeDefault, changes, memory);
    SyncEntries(places, lists, std::nullopt, changes, memory);
  });
}

std::string TShellIntegration::ProfileFolder(const TDesktopPlaces& places, TFileChanges& changes) const {
  std::string profile;
  if (std::optional<std::string> ini = changes.Read(places.ProfilesIni))
    profile = DefaultFirefoxProfile(*ini, places.FirefoxFolder);
  // Read through changes; a profile whose folder is gone counts as none.
  if (profile.empty() || !DirectoryExists(profile)) throw EDesktopError("Es wurde kein Firefox-Profil gefunden.");
  return profile;
}

std::string TShellIntegration::SourceEditorToRemember() {
  const TSnapshot& s = Snapshot();
  auto external = s.Prefs.find(kPrefExternal);
  auto path = s.Prefs.find(kPrefPath);
  // Empty when nothing is external, no path is set, or the path is this program, since then there
  // is nothing to give back.
  if (external == s.Prefs.end() || external->second != "true" || path == s.Prefs.end()) return {};
  return path->second == ProgramPath_ ? std::string() : path->second;
}

void TShellIntegration::SetSourceViewer(bool on, const std::string& oldEditor) {
  Change([&](TFileChanges& changes, TChangeMemory& memory) {
    const std::string profile = ProfileFolder(TDesktopPlaces::Current(), changes);
    const std::string userJs = profile + "/user.js";
    const std::optional<std::string> now = changes.Read(userJs);
    // A record without Original means the program created user.js.
    const bool made = std::any_of(memory.Files.begin(), memory.Files.end(),
                                  [&](const TFileMemory& f) { return f.Name == userJs && !f.Original; });
    // user.js as it was before the block: kept, or, when the file was edited
    // since, what is left without the block (no file when that is nothing
    // and the file was the program's).
    std::optional<std::string> before = now;
    // A record found for the current bytes gives back the bytes from before the block.
    if (const TFileMemory* known = memory.Find(userJs, now)) {
      before = known->Original;
    } else if (now) {
      before = WithoutSourceEditorBlock(*now);
      if (made && before->find_first_not_of(" \t\r\n") == std::string::npos) before.reset();
    }
    // The old record goes; on pushes a fresh one below, off leaves none.
    memory.Forget(userJs);
    if (on) {
      const std::string text = WithSourceEditorBlock(before.value_or(std::string()), true, ProgramPath_);
      // Original is the file before the block, so switching off later restores exactly that.
      memory.Files.push_back({userJs, before, text, {{kEditBlock, "", ProgramPath_}}});
      changes.Write(userJs, text);
      return;
    }
    // Off takes the block away: a block naming the old editor would pin it
    // at every start of the browser.
    changes.Put(userJs, before);
    // The browser stores what the block said in prefs.js, which it reads first.
    const std::string prefsJs = profile + "/prefs.js";
    // prefs.js is rewritten only when it exists.
    if (const std::optional<std::string> prefs = changes.Read(prefsJs))
      changes.Write(prefsJs, WithSourceEditorReset(*prefs, ProgramPath_, oldEditor));
  });
}

}  // namespace velmora
