// The program in the desktop: its entry in menus and in the file manager's
// "Senden an", the default program for plain text and for chosen
// extensions, and the browser's view-source editor. Every state is read
// back from the files the desktop and the browser read; nothing is kept.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "desktop/DesktopEntry.h"
#include "desktop/DesktopPlaces.h"
#include "desktop/MimeAppsList.h"
#include "platform/MimeDatabase.h"
#include "platform/SmallFiles.h"

namespace velmora {

class TChangeMemory;
class TFileChanges;
struct TFileEdit;

enum class TExtensionState { esNone, esRegistered, esDefault };

struct TExtensionInfo {
  std::string Extension;  // ".txt"
  std::string MimeType;   // "text/plain"; empty when the extension has none
  std::string Name;       // the type's description
  TExtensionState State = TExtensionState::esNone;
};

class TShellIntegration {
 public:
  TShellIntegration(const TMimeDatabase& mime, std::string programPath);
  ~TShellIntegration();

  const std::string& ProgramPath() const { return ProgramPath_; }

  // --- states, for update handlers: they only read, and read a file again
  // only when it changed; an unreadable file counts as missing ---
  // The file manager's "Senden an" offers this program.
  bool SendToEnabled();
  // This program opens plain text by default.
  bool DefaultTextEditor();
  // The browser shows page sources in this program.
  bool SourceViewer();

  // --- commands: they raise EDesktopError or EFileError with a German
  // message, and then every file is as it was before. What they change is
  // kept in the settings folder ("desktop-changes"), so that switching
  // everything off again gives back the bytes and folders there were ---
  void SetSendToEnabled(bool on);
  void SetDefaultTextEditor(bool on);
  // The browser's external source editor now, when it is on and not this
  // program: what SetSourceViewer(false, …) later gives back.
  std::string SourceEditorToRemember();
  // On makes this program the source editor in user.js; off takes that
  // away again and, where the browser has stored this program in prefs.js,
  // puts oldEditor there (external only when it is not empty).
  void SetSourceViewer(bool on, const std::string& oldEditor);

  // --- file extensions ---
  // Every extension the MIME database knows, sorted, letter case ignored.
  std::vector<std::string> Extensions() const;
  TExtensionInfo ExtensionInfo(const std::string& extension);
  // Registered: the program is offered for the extension's type ("Öffnen
  // mit"); default: it opens the type. Unregistering takes both away. An
  // extension without a MIME type raises, and nothing is written.
  void RegisterExtension(const std::string& extension, bool doRegister, bool makeDefault);

  // Renews the desktop's cache of the applications folder after a change,
  // when the folder has one; unset, update-desktop-database runs on it when
  // installed.
  std::function<void(const std::string& folder)> RefreshDesktopDatabase;

 private:
  struct TSnapshot {
    TDesktopPlaces Places;
    std::vector<TMimeAppsList> Lists;  // in Places.MimeAppsLists order
    std::optional<TDesktopEntryInfo> Entry;
    std::optional<TDesktopEntryInfo> SendTo;
    std::string Profile;
    std::map<std::string, std::string> Prefs;  // prefs.js, then user.js over it
  };
  const TSnapshot& Snapshot();
  std::vector<std::string> WatchedFiles(const TDesktopPlaces& places, const std::string& profile) const;
  bool EntryNamesThisProgram(const std::optional<TDesktopEntryInfo>& entry) const;

  // The command steps, on files read afresh.
  void Change(const std::function<void(TFileChanges&, TChangeMemory&)>& command);
  std::vector<TMimeAppsList> ReadLists(const TDesktopPlaces& places, TFileChanges& changes) const;
  // One edit of a list, replayed with the earlier ones on the bytes the file
  // had before them; an edit that undoes an earlier one only takes that one
  // back. True when the file changed.
  bool EditList(const TDesktopPlaces& places, std::vector<TMimeAppsList>& lists, std::size_t index,
                const TFileEdit& edit, TFileChanges& changes, TChangeMemory& memory) const;
  void SetDefault(const TDesktopPlaces& places, std::vector<TMimeAppsList>& lists, const std::string& type,
                  bool on, TFileChanges& changes, TChangeMemory& memory) const;
  void CheckEntriesAreOurs(const TDesktopPlaces& places, TFileChanges& changes) const;
  void SyncEntries(const TDesktopPlaces& places, const std::vector<TMimeAppsList>& lists, std::optional<bool> sendTo,
                   TFileChanges& changes, TChangeMemory& memory) const;
  std::string ProfileFolder(const TDesktopPlaces& places, TFileChanges& changes) const;

  const TMimeDatabase& Mime_;
  std::string ProgramPath_;
  std::optional<TSnapshot> Snapshot_;
  std::vector<std::string> WatchedNames_;
  std::vector<TFileStamp> WatchedStamps_;
};

// The effective default of a type: the first entry of the first list in
// lookup order that has a line for it.
std::string EffectiveDefault(const std::vector<TMimeAppsList>& lists, const std::string& type);

}  // namespace velmora
