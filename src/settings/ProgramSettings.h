// The program's settings: every stored value with its default, and the
// reader and writer that move them between the settings key and the main window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/TextEncoding.h"

#include "platform/Graphics.h"

namespace velmora {

class TVPlacement;
class TVPlacementClient;
class TVMRUManager;

// Where the settings live: under HKEY_CURRENT_USER.
inline constexpr const char* kSettingsKey = "\\Software\\Tarvos\\Velmora";
// Recent files of versions before 2.6.3.3, read once and left in place.
inline constexpr const char* kLegacyRecentFilesKey = "\\Software\\Tarvos\\Velmora\\TFrmMain.MRUManager";
// Stored "Version" values below this (2.6.3.3) go through the legacy reader.
inline constexpr std::int64_t kFirstCurrentFormatVersion = 562975723421699;

// The values as the main window's components hold them. The initial values
// are the components' configuration before any settings are read; for the
// values whose default is "what the component holds now", the reader takes
// the incoming field as the default.
struct TProgramSettings {
  // Recent-file menus: File menu and the Open button's drop-down.
  int MRUFileMenuMaxItems = 5;
  bool MRUFileMenuShowFullPath = false;
  int MRUPopupMenuMaxItems = 5;
  bool MRUPopupMenuShowFullPath = false;

  // Toolbar layout: action indexes, -2 separator, -1 divider. After reading
  // it is the stored layout when ToolBarUserDefined, else the built-in one
  // (TSettingsClients); the writer stores whatever it holds.
  bool ToolBarUserDefined = false;
  std::vector<std::int32_t> ToolBarButtons;
  bool ToolBarVisible = true;
  bool ToolBarFlat = false;

  // Editor-wide values of the tab control.
  int EditorBreakLinesBefore = 80;
  // Manual line breaking first joins the lines it is given.
  bool EditorDeleteOldLineBreaks = true;
  // "Zeilenumbruch neuer Dokumente": 0 LF, 1 CR LF (any other value reads as LF).
  int EditorNewLineBreak = 0;
  TColor EditorCurrLineBK = 0;  // the reader's default is yellow; the legacy reader leaves it
  bool EditorShowCurrLineDiffColor = false;
  bool EditorSmartTabs = true;
  bool EditorTabsToSpaces = true;
  int EditorTabWidth = 8;
  bool ShowLineNumbers = false;
  bool ShowGutter = false;
  std::string FontName = "Courier New";
  int FontSize = 10;  // points
  TColor FontColor = clWindowText;
  TColor EditorBkColor = clWindow;
  int LineNumDigits = 5;
  bool AllowMultiEdit = true;
  int MultiEditStyle = 0;  // 0 tabs, 1 buttons, 2 flat buttons

  // Main window flags and lists.
  bool ShowCompleteFilePathInCaption = false;
  bool AutoSaveBeforeRunTool = false;
  bool AllowMultiInstance = false;  // the single-instance flag is its negation
  bool CloseOnEsc = true;
  std::vector<std::string> Tools;
  // "%WINDIR" (in older stored lists) is already replaced by the Windows
  // directory after reading. The presets are the system's own files that
  // take the place of the Windows ones: names, environment, login, mounts.
  std::vector<std::string> Favourites = {
      "Pfad=Systemdateien\\|Bezeichnung=hosts|ZielTyp=Datei|Ziel=/etc/hosts|",
      "Pfad=Systemdateien\\|Bezeichnung=environment|ZielTyp=Datei|Ziel=/etc/environment|",
      "Pfad=Systemdateien\\|Bezeichnung=profile|ZielTyp=Datei|Ziel=/etc/profile|",
      "Pfad=Systemdateien\\|Bezeichnung=fstab|ZielTyp=Datei|Ziel=/etc/fstab|",
  };
  std::vector<std::string> UserDefinedFields = {
      "Date:\"Heute ist der\" d.mm.yyyy!",
      "Sehr geehrte Damen und Herren,",
      "<BR>",
  };
  // Custom colours of the colour dialogs as the text of their list
  // ("ColorA=FFFFFF" lines, each ending with CR LF), kept and stored as it is.
  std::string UserDefinedColors;
  std::string OldIESourceEditor;
  std::string DefaultExtSave = "txt";
  // "Standardkodierung": the encoding of new documents and pure-ASCII files,
  // "UTF-8" or "ANSI"; by default what the locale's charset suggests.
  std::string DefaultEncoding = LocaleEncoding().DisplayName();

  // The user-defined highlighter.
  std::vector<std::string> HighlighterKeywords;
  bool KeyWordsBold = true;
  bool KeyWordsItalic = false;
  bool KeyWordsUnderline = false;
  TColor KeyWordsForeground = 0;
  TColor KeyWordsBackground = clNone;

  friend bool operator==(const TProgramSettings&, const TProgramSettings&) = default;
};

// The components that load and save themselves through the store.
struct TSettingsClients {
  TVPlacementClient* FormPlacement = nullptr;  // the main window's TVStoreFormPos
  TVMRUManager* MRUManager = nullptr;
  // The toolbar's built-in layout: the default of "ToolBar.Buttons", and
  // what the legacy reader compares a stored layout with.
  std::vector<std::int32_t> BuiltInToolBarButtons;
  // Entries of a stored layout name actions below this count; negative: unchecked.
  int ActionCount = -1;
};

inline constexpr const char* kBadToolBarLayoutMessage =
    "Die gespeicherte Anordnung der Werkzeugleiste ist ungültig; es wird die Standard-Werkzeugleiste verwendet.";

// A stored "ToolBar.Buttons" text: decimal entries joined by ",", each -2,
// -1 or an action position below actionCount; the empty text is the empty
// layout. Nothing for any other text.
std::optional<std::vector<std::int32_t>> ParseToolBarLayout(const std::string& text, int actionCount);

struct TSettingsLoadReport {
  bool Legacy = false;  // the reader for settings before 2.6.3.3 ran
  // German messages to show in one error box: a settings file that had to be
  // put aside, and every value that could not be read (it kept its old value).
  std::vector<std::string> Errors;
};

// Picks the reader by the stored "Version" and runs it. Never throws for
// store errors: they are collected in the report and the remaining values
// are still read.
TSettingsLoadReport LoadSettings(TVPlacement& store, TProgramSettings& settings,
                                 const TSettingsClients& clients);
// The current reader and the legacy reader, as LoadSettings runs them.
void ReadSettings(TVPlacement& store, TProgramSettings& settings, const TSettingsClients& clients,
                  TSettingsLoadReport& report);
void ReadLegacySettings(TVPlacement& store, TProgramSettings& settings,
                        const TSettingsClients& clients, TSettingsLoadReport& report);
// Adds the recent files of the old key (HKEY_CURRENT_USER) to the manager.
void ImportLegacyRecentFiles(TVMRUManager& manager);

// Writes every value in the current format, then "ProgPath" and "Version",
// in one commit. Throws ERegistryException ("Konnte Daten für '%s' nicht
// setzen") when the settings could not be written; the window should then
// stay open.
void SaveSettings(TVPlacement& store, const TProgramSettings& settings,
                  const TSettingsClients& clients);

// The stored "Version" text as a packed number; text that is no number is 0.
std::int64_t ParseStoredVersion(const std::string& text);
// Every "%WINDIR" (exact case) replaced by the Windows directory.
std::string ExpandWinDir(const std::string& text, const std::string& windowsDirectory);

}  // namespace velmora
