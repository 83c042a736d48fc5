// The settings catalogue through a real settings file: round trip, first
// start, the legacy reader and its conversion, the choice of reader, and
// values that cannot be read.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/ProgramVersion.h"
#include "platform/UserFolders.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsTestSupport.h"
#include "settings/VMRUManager.h"

namespace velmora {
namespace {

using test::TSettingsHomeTest;
using test::TTempDir;

const std::vector<std::int32_t> kBuiltInLayout = {0, 1, 2, -2, 3, -1, 4};

// Stands in for the window placement: one value of its own.
class TFakeFormPos : public TVPlacementClient {
 public:
  // Starts at 0 and is passed to ReadInteger as the default, so a missing value leaves it
  // unchanged.
  int Flags = 0;

 protected:
  void DoLoad(TVPlacement& p) override { Flags = p.ReadInteger("MainFormFlags", Flags); }
  void DoSave(TVPlacement& p) override { p.WriteInteger("MainFormFlags", Flags); }
};

class ProgramSettingsTest : public TSettingsHomeTest {
 protected:
  void SetUp() override {
    TSettingsHomeTest::SetUp();
    // The recent-files manager gets the prefix "MRUManager.", so its values sit in the main
    // settings key beside the catalogue, as "MRUManager.Items" and "MRUManager.MaxItems" in the
    // saved names below.
    ConfigureMainStore(Store);
    Manager.KeyPrefix = "MRUManager.";
    Manager.SetMaxItems(10);
    Manager.ShowFullPath = false;
    // The clients bind the fake window placement, the recent-files manager and the built-in layout
    // to every load and save these tests make.
    Clients = {&FormPos, &Manager, kBuiltInLayout};
  }

  TSettingsLoadReport Load(TProgramSettings& settings) { return LoadSettings(Store, settings, Clients); }

  // The settings of a fresh main window, as the legacy reader leaves them.
  static TProgramSettings FreshDefaults() {
    TProgramSettings s;
    s.ToolBarButtons = kBuiltInLayout;
    // The default favourites hold %WINDIR; both readers expand it against this test home's windows
    // folder, so the expected values must be expanded the same way.
    for (std::string& f : s.Favourites) f = ExpandWinDir(f, WindowsDirectory());
    return s;
  }

  std::vector<std::string> StoredNames() {
    // Reads straight from the registry layer rather than through Store, so the test sees what the
    // file actually holds.
    TRegistry reg;
    EXPECT_TRUE(reg.OpenKeyReadOnly(kSettingsKey));
    return reg.GetValueNames();
  }

  std::string StoredString(const std::string& name) {
    TRegistry reg;
    EXPECT_TRUE(reg.OpenKeyReadOnly(kSettingsKey));
    return reg.ReadString(name);
  }

  void WriteCurrentFormat(const std::string& values) {
    WriteUserHive("Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Tarvos\\Velmora]\n"
                  "\"Version\"=\"562979018192384\"\n" + values);
  }

  TVRegistryPlacement Store;
  TFakeFormPos FormPos;
  TVMRUManager Manager;
  TSettingsClients Clients;
};

TProgramSettings SampleSettings() {
  // Every field is set away from its default, so a field the round trip loses or mixes up makes
  // the equality check fail.
  TProgramSettings s;
  s.MRUFileMenuMaxItems = 7;
  s.MRUFileMenuShowFullPath = true;
  s.MRUPopupMenuMaxItems = 3;
  s.MRUPopupMenuShowFullPath = true;
  s.ToolBarUserDefined = true;
  s.ToolBarButtons = {4, -2, 0, -1, 17};
  s.ToolBarVisible = false;
  s.ToolBarFlat = true;
  s.EditorBreakLinesBefore = 72;
  s.EditorCurrLineBK = 0x00C0FFEE;
  s.EditorShowCurrLineDiffColor = true;
  s.EditorSmartTabs = false;
  s.EditorTabsToSpaces = false;
  s.EditorTabWidth = 4;
  s.ShowLineNumbers = true;
  s.ShowGutter = false;  // differs from the line numbers, so it is read on its own
  s.FontName = "DejaVu Sans Mono – Größe";
  s.FontSize = 13;
  s.FontColor = 0x00112233;
  s.EditorBkColor = clHighlight;
  s.LineNumDigits = 7;
  s.AllowMultiEdit = false;
  s.MultiEditStyle = 2;  // stored even while multi-document mode is off
  s.EditorDeleteOldLineBreaks = false;
  s.ShowCompleteFilePathInCaption = true;
  s.AutoSaveBeforeRunTool = true;
  s.AllowMultiInstance = true;
  s.CloseOnEsc = false;
  s.Tools = {"Bezeichnung=Make|Programm=make|Parameter=%1|", "Bezeichnung=Lint|Programm=lint|Parameter=%2 %3|"};
  s.Favourites = {"Pfad=Projekte\\|Bezeichnung=Notizen|ZielTyp=Datei|Ziel=/home/u/notizen.txt|"};
  s.UserDefinedFields = {"Mit freundlichen Grüßen", "", "Ende"};
  s.UserDefinedColors = "ColorA=FFFFFF\r\nColorB=C0C0C0\r\n";
  s.OldIESourceEditor = "\"C:\\Windows\\notepad.exe\"";
  s.DefaultExtSave = "pas";
  s.HighlighterKeywords = {"begin", "end", std::string("f\xFCr")};  // ANSI text, kept byte for byte
  s.KeyWordsBold = false;
  s.KeyWordsItalic = true;
  s.KeyWordsUnderline = true;
  s.KeyWordsForeground = 0x000000FF;
  s.KeyWordsBackground = 0x00FFFF00;
  return s;
}

TEST_F(ProgramSettingsTest, EveryValueSurvivesARoundTripThroughTheFile) {
  const TProgramSettings saved = SampleSettings();
  // Each added file goes to the front: adding b and then a gives {a, b}.
  Manager.AddFile("/home/u/b.txt");
  Manager.AddFile("/home/u/a.txt");
  // The limit is changed after the files are added, so the stored limit must come from MaxItems
  // and not from the file count.
  Manager.SetMaxItems(8);
  FormPos.Flags = 2;
  SaveSettings(Store, saved, Clients);

  TProgramSettings read;
  // A fresh placement client and manager, so every checked value can only come from the file.
  TFakeFormPos formPos;
  TVMRUManager manager;
  manager.KeyPrefix = "MRUManager.";
  TSettingsLoadReport report = LoadSettings(Store, read, {&formPos, &manager, kBuiltInLayout});
  EXPECT_FALSE(report.Legacy);
  // Google Test evaluates the streamed message only on failure, so front() is reached only when
  // Errors is not empty.
  EXPECT_TRUE(report.Errors.empty()) << report.Errors.front();
  EXPECT_EQ(read, saved);
  EXPECT_EQ(formPos.Flags, 2);
  EXPECT_EQ(manager.Files(), (std::vector<std::string>{"/home/u/a.txt", "/home/u/b.txt"}));
  EXPECT_EQ(manager.MaxItems(), 8);
  // SaveSettings writes Version and ProgPath beside the catalogue; Version is what later chooses
  // the reader.
  EXPECT_EQ(StoredString("Version"), std::to_string(PackedProgramVersion()));
  EXPECT_EQ(StoredString("ProgPath"), ProgramFilePath());
}

TEST_F(ProgramSettingsTest, FirstStartReadsDefaultsAndTheFirstCloseWritesEveryValue) {
  TProgramSettings settings;
  // With no file there is no Version value, and a missing Version picks the legacy reader.
  TSettingsLoadReport report = Load(settings);
  EXPECT_TRUE(report.Legacy);
  EXPECT_TRUE(report.Errors.empty());
  EXPECT_EQ(settings, FreshDefaults());
  EXPECT_EQ(settings.EditorCurrLineBK, 0u);  // the legacy reader leaves the configured black
  EXPECT_EQ(Manager.FileCount(), 0);
  EXPECT_TRUE(StoredNames().empty());  // the key, but no values yet

  SaveSettings(Store, settings, Clients);
  // The names come in write order: the placement client, then the recent-files manager, then the
  // catalogue, with ProgPath and Version last. The wrong-typed test expects its errors in this
  // same order.
  EXPECT_EQ(StoredNames(),
            (std::vector<std::string>{"MainFormFlags",
                                      "MRUManager.Items",
                                      "MRUManager.MaxItems",
                                      "MRU.FileMenu.MaxItems",
                                      "MRU.FileMenu.ShowFullPath",
                                      "MRU.PopupMenu.MaxItems",
                                      "MRU.PopupMenu.ShowFullPath",
                                      "ToolBar.UserDefined",
                                      "ToolBar.Buttons",
                                      "Editor.BreakLinesBefore",
                                      "Editor.DeleteOldLineBreaks",
                                      "Editor.NewLineBreak",
                                      "Editor.CurrentLineBKColor",
                                      "Editor.ShowCurrentLineWithDifferentBackground",
                                      "Editor.SmartTabs",
                                      "Editor.TabsToSpaces",
                                      "Editor.TabWidth",
                                      "ShowLineNumbers",
                                      "Editor.Gutter.Visible",
                                      "ToolBar.Visible",
                                      "ToolBar.Flat",
                                      "Font.Name",
                                      "Font.Size",
                                      "Font.Color",
                                      "ShowCompleteFilePathInCaption",
                                      "AutoSaveBeforeRunTool",
                                      "AllowMultiEdit",
                                      "MultiEditStyle",
                                      "Extras.ExterneTools",
                                      "Extras.Favouriten",
                                      "AllowMultiInstance",
                                      "DefaultEncoding",
                                      "UserDefinedFields",
                                      "Editor.BkColor",
                                      "CloseOnEsc",
                                      "HighlighterGeneral.Keywords",
                                      "UserDefinedColors",
                                      "OldIESourceEditor",
                                      "Editor.Zeilennummern.Ziffernanzahl",
                                      "Highlighter.Benutzerdefiniert.KeyWords.Style.Bold",
                                      "Highlighter.Benutzerdefiniert.KeyWords.Style.Italic",
                                      "Highlighter.Benutzerdefiniert.KeyWords.Style.Underline",
                                      "Highlighter.Benutzerdefiniert.KeyWords.Foreground",
                                      "Highlighter.Benutzerdefiniert.KeyWords.Background",
                                      "DefaultExtSave",
                                      "ProgPath",
                                      "Version"}));
  // The raw text shows the stored types: colours as dwords, and the layout as comma-separated
  // text.
  const std::string text = ReadUserHive();
  EXPECT_NE(text.find("\"Editor.BkColor\"=dword:80000005\n"), std::string::npos);
  EXPECT_NE(text.find("\"Highlighter.Benutzerdefiniert.KeyWords.Background\"=dword:1fffffff\n"), std::string::npos);
  EXPECT_NE(text.find("\"ToolBar.Buttons\"=\"0,1,2,-2,3,-1,4\"\n"), std::string::npos);
  // The default fields are not empty; stored as one string, they are joined by CRLF.
  EXPECT_EQ(StoredString("UserDefinedFields"), "Date:\"Heute ist der\" d.mm.yyyy!\r\nSehr geehrte Damen und Herren,\r\n<BR>");

  // The next start takes the current reader and finds the same values.
  TProgramSettings again;
  // The first save wrote the current Version, so this load takes the current reader.
  report = Load(again);
  EXPECT_FALSE(report.Legacy);
  TProgramSettings expected = FreshDefaults();
  EXPECT_EQ(again, expected);
}

TEST_F(ProgramSettingsTest, ListsAreStoredWithTheirEncodings) {
  TProgramSettings s;
  // Tools are numbered slots: only empty ones at the end go.
  s.Tools = {"", "  make  ", "lint  ", " "};
  s.UserDefinedFields = {"Feld", ""};
  s.Favourites = {"Fav"};
  s.HighlighterKeywords = {"if", "then"};
  s.UserDefinedColors = "ColorA=FFFFFF\r\n";
  SaveSettings(Store, s, Clients);
  EXPECT_EQ(StoredString("Extras.ExterneTools"), "\r\n  make  \r\nlint  ");
  // A trailing empty field leaves no separator behind: {"Feld", ""} is stored as "Feld".
  EXPECT_EQ(StoredString("UserDefinedFields"), "Feld");
  // Fields are numbered slots as well: an empty first field keeps the second one second.
  s.UserDefinedFields = {"", "  Zweites", "Drittes", " "};
  SaveSettings(Store, s, Clients);
  EXPECT_EQ(StoredString("UserDefinedFields"), "\r\n  Zweites\r\nDrittes");
  // Favourites and keywords end every entry with CRLF, the last one included; UserDefinedColors is
  // a single string stored as it is.
  EXPECT_EQ(StoredString("Extras.Favouriten"), "Fav\r\n");
  EXPECT_EQ(StoredString("HighlighterGeneral.Keywords"), "if\r\nthen\r\n");
  EXPECT_EQ(StoredString("UserDefinedColors"), "ColorA=FFFFFF\r\n");

  s.Tools.clear();
  SaveSettings(Store, s, Clients);
  // An empty tool list is still written, as an empty string.
  EXPECT_NE(ReadUserHive().find("\"Extras.ExterneTools\"=\"\"\n"), std::string::npos);
  TProgramSettings read;
  // The placeholder shows that loading replaces the list: an empty stored string gives an empty
  // list, not one empty entry.
  read.Tools = {"placeholder"};
  Load(read);
  EXPECT_TRUE(read.Tools.empty());
}

TEST_F(ProgramSettingsTest, TheStoredVersionPicksTheReader) {
  // PackVersion(2,6,3,3) = (2<<48)+(6<<32)+(3<<16)+3 = 562975723421699 is the first current
  // version, and anything below it is legacy. "$2000600030003" is the same number in hex. A
  // leading space is accepted but a trailing one is not, and text that overflows or is negative
  // also gets the legacy reader.
  struct TCase {
    const char* version;  // nullptr: no value at all
    bool legacy;
  } cases[] = {
      {nullptr, true},
      {"abc", true},
      {"", true},
      {"562975723421698", true},  // 2.6.3.2
      {"562975723421699", false},  // 2.6.3.3
      {"562979018192384", false},  // 2.7.0.0
      {"$2000600030003", false},
      {" 562975723421699", false},
      {"562975723421699 ", true},
      {"99999999999999999999", true},
      {"-562975723421699", true},
  };
  for (const TCase& c : cases) {
    TRegistry reg;
    // Each case starts from a key deleted and recreated, so no value carries over from the case
    // before.
    reg.DeleteKey(kSettingsKey);
    ASSERT_TRUE(reg.OpenKey(kSettingsKey, true));
    if (c.version) reg.WriteString("Version", c.version);
    reg.WriteInteger("Editor.TabWidth", 3);  // only the current reader looks at it
    reg.CloseKey();
    TProgramSettings s;
    TSettingsLoadReport report = Load(s);
    const std::string label = c.version ? c.version : "(none)";
    EXPECT_EQ(report.Legacy, c.legacy) << label;
    // The legacy reader skips the stored 3 and leaves the default of 8.
    EXPECT_EQ(s.EditorTabWidth, c.legacy ? 8 : 3) << label;
    EXPECT_TRUE(report.Errors.empty()) << label;
  }
}

TEST(StoredVersionTest, PacksFourPartsAndReadsNumbersOnly) {
  EXPECT_EQ(PackVersion(2, 6, 3, 3), 562975723421699);
  EXPECT_EQ(PackVersion(2, 6, 4, 2), 562975723487234);
  EXPECT_EQ(ProgramVersion(), "2.7.0.0");
  EXPECT_EQ(PackedProgramVersion(), PackVersion(2, 7, 0, 0));
  EXPECT_GE(PackedProgramVersion(), kFirstCurrentFormatVersion);
  EXPECT_EQ(ParseStoredVersion("0x10"), 16);
  EXPECT_EQ(ParseStoredVersion("9223372036854775807"), INT64_MAX);
  // One past INT64_MAX overflows and yields 0, which picks the legacy reader.
  EXPECT_EQ(ParseStoredVersion("9223372036854775808"), 0);
  EXPECT_EQ(ParseStoredVersion("-9223372036854775808"), INT64_MIN);
  // Trailing non-digits make the whole text unreadable rather than cutting it short at the bad
  // character.
  EXPECT_EQ(ParseStoredVersion("12a"), 0);
  EXPECT_EQ(ParseStoredVersion("-"), 0);
}

TEST_F(ProgramSettingsTest, TheCurrentReaderFillsGapsWithItsDefaults) {
  // Only ShowLineNumbers is stored, so every other value is a gap.
  WriteCurrentFormat("\"ShowLineNumbers\"=dword:00000001\n");
  TProgramSettings s;
  s.FontName = "Liberation Mono";  // "current" values keep what the window has
  s.EditorTabWidth = 6;
  EXPECT_FALSE(Load(s).Legacy);
  EXPECT_TRUE(s.ShowGutter);  // follows the line numbers when not stored
  // The current reader's default is 0xFFFF, while the legacy reader leaves 0 (see the first-start
  // test).
  EXPECT_EQ(s.EditorCurrLineBK, 0xFFFFu);
  EXPECT_EQ(s.FontName, "Liberation Mono");
  EXPECT_EQ(s.EditorTabWidth, 6);
  EXPECT_FALSE(s.ToolBarUserDefined);
  EXPECT_EQ(s.ToolBarButtons, kBuiltInLayout);
}

// A value of the wrong type is reported with the store's message and gets
// what a missing value gets (the table's default, or the window's value where
// that is the default); the values after it are still read, so that the next
// close does not overwrite them with defaults.
TEST_F(ProgramSettingsTest, AWrongTypedValueIsReportedAndTheRestIsStillRead) {
  // Wrong-typed and good values are mixed so the test can show that reading goes on after each
  // failure.
  WriteCurrentFormat(
      "\"Font.Name\"=\"Arial\"\n"
      "\"Font.Size\"=\"12\"\n"
      "\"Editor.BkColor\"=\"weiß\"\n"
      "\"ToolBar.UserDefined\"=dword:00000001\n"
      "\"ToolBar.Buttons\"=\"1,x,3\"\n"
      "\"DefaultExtSave\"=\"pas\"\n"
      "\"Editor.CurrentLineBKColor\"=\"gelb\"\n"
      "\"Extras.Favouriten\"=dword:00000001\n"
      "\"MRUManager.Items\"=dword:00000001\n"
      "\"MRUManager.MaxItems\"=dword:00000007\n"
      "\"Extras.ExterneTools\"=\"Bezeichnung=Make|\"\n");
  // moLoadMaxItems makes the manager read its limit, so the 7 can be checked even though the Items
  // value fails.
  Manager.Options = moLoadMaxItems;
  TProgramSettings s;
  // Both fields are set away from their defaults, so the checks below show defaults filled in
  // rather than old values kept.
  s.EditorCurrLineBK = 0;
  s.Favourites.clear();
  TSettingsLoadReport report = Load(s);
  // Errors follow catalogue order, as in the saved names list, not the order of the file; the bad
  // layout gets its own message instead of the type message.
  EXPECT_EQ(report.Errors, (std::vector<std::string>{"Ungültiger Datentyp für 'MRUManager.Items'",
                                                     kBadToolBarLayoutMessage,
                                                     "Ungültiger Datentyp für 'Editor.CurrentLineBKColor'",
                                                     "Ungültiger Datentyp für 'Font.Size'",
                                                     "Ungültiger Datentyp für 'Extras.Favouriten'",
                                                     "Ungültiger Datentyp für 'Editor.BkColor'"}));
  EXPECT_EQ(s.EditorCurrLineBK, 0xFFFFu);
  EXPECT_EQ(s.Favourites, FreshDefaults().Favourites);
  // One bad value of the recent files does not cost the other.
  EXPECT_EQ(Manager.MaxItems(), 7);
  EXPECT_EQ(s.FontName, "Arial");
  // "12" stored as text is the wrong type, so Font.Size gets the table default of 10.
  EXPECT_EQ(s.FontSize, 10);
  EXPECT_EQ(s.EditorBkColor, clWindow);
  EXPECT_FALSE(s.ToolBarUserDefined);  // a half-read layout is not taken
  EXPECT_EQ(s.ToolBarButtons, kBuiltInLayout);
  EXPECT_EQ(s.DefaultExtSave, "pas");
  // The last line of the file is still read after the errors before it.
  EXPECT_EQ(s.Tools, std::vector<std::string>{"Bezeichnung=Make|"});
}

TEST_F(ProgramSettingsTest, TheLegacyReaderReportsANumberThatIsNoText) {
  // No Version value, so the legacy reader runs; it expects text, so a dword is the wrong type for
  // it.
  WriteUserHive(
      "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Tarvos\\Velmora]\n"
      "\"ShowLineNumbers\"=dword:00000001\n\"DefaultExtSave\"=\"c\"\n");
  TProgramSettings s;
  TSettingsLoadReport report = Load(s);
  EXPECT_TRUE(report.Legacy);
  EXPECT_EQ(report.Errors, std::vector<std::string>{"Ungültiger Datentyp für 'ShowLineNumbers'"});
  // The unreadable value keeps its default, and the next value is still read.
  EXPECT_FALSE(s.ShowLineNumbers);
  EXPECT_EQ(s.DefaultExtSave, "c");
}

TEST_F(ProgramSettingsTest, ALegacyFileIsReadAndConvertedAtTheFirstClose) {
  WriteUserHive(
      "Windows Registry Editor Version 5.00\n\n"
      "[HKEY_CURRENT_USER\\Software\\Tarvos\\Velmora]\n"
      "\"Version\"=\"562975723421698\"\n"
      "\"ShowLineNumbers\"=\"1\"\n"
      "\"ToolBar.Buttons\"=\"0,1,-2,5\"\n"
      "\"Font.Name\"=\"Lucida Console\"\n"
      "\"Font.Size\"=\"12\"\n"
      "\"Font.Color\"=\"255\"\n"
      "\"AllowMultiEdit\"=\"0\"\n"
      "\"MultiEditStyle\"=\"2\"\n"
      "\"CloseOnEsc\"=\"ja\"\n"
      "\"AllowMultiInstance\"=\"-1\"\n"
      "\"Editor.BkColor\"=\"-2147483643\"\n"
      "\"Editor.TabWidth\"=\"4\"\n"
      "\"Extras.Favouriten\"=\"Pfad=System\\\\|Bezeichnung=Win.ini|ZielTyp=Datei|Ziel=%WINDIR\\\\win.ini|\"\n"
      "\"Highlighter.Benutzerdefiniert.KeyWords.Background\"=\"65280\"\n"
      "\n"
      "[HKEY_CURRENT_USER\\Software\\Tarvos\\Velmora\\TFrmMain.MRUManager]\n"
      "\"Item_0\"=\"/home/u/alt.txt\"\n"
      "\"Item_1\"=\"   \"\n"
      "\"Item_2\"=\"/home/u/neu.txt \"\n"
      "\"Item_5\"=\"/home/u/zu-weit.txt\"\n");
  TProgramSettings s;
  TSettingsLoadReport report = Load(s);
  EXPECT_TRUE(report.Legacy);
  EXPECT_TRUE(report.Errors.empty());
  TProgramSettings expected = FreshDefaults();
  expected.ShowLineNumbers = true;
  expected.ToolBarUserDefined = true;  // differs from the built-in layout
  expected.ToolBarButtons = {0, 1, -2, 5};
  expected.FontName = "Lucida Console";
  expected.FontSize = 12;
  expected.FontColor = 255;
  expected.AllowMultiEdit = false;
  expected.MultiEditStyle = 2;
  // "-1" is a nonzero number and so reads as true.
  expected.AllowMultiInstance = true;
  // "65280" is 0xFF00.
  expected.KeyWordsBackground = 0xFF00;
  // The .reg escape "\\" becomes a single backslash; %WINDIR then expands to WindowsDirectory()
  // followed by "/".
  expected.Favourites = {"Pfad=System\\|Bezeichnung=Win.ini|ZielTyp=Datei|Ziel=" + WindowsDirectory() + "/win.ini|"};
  EXPECT_EQ(s, expected);  // "ja" is no number: CloseOnEsc keeps true; TabWidth is not read
  // The blank Item_1 is skipped, the trailing space of Item_2 is kept, and Item_5 is not imported;
  // the later item ends up first.
  EXPECT_EQ(Manager.Files(), (std::vector<std::string>{"/home/u/neu.txt ", "/home/u/alt.txt"}));

  SaveSettings(Store, s, Clients);
  const std::string text = ReadUserHive();
  // After the save, numbers are dwords: Font.Size 12 becomes dword:0000000c.
  EXPECT_NE(text.find("\"ShowLineNumbers\"=dword:00000001\n"), std::string::npos);
  EXPECT_NE(text.find("\"Font.Size\"=dword:0000000c\n"), std::string::npos);
  // The save leaves the old recent-files subkey in the file.
  EXPECT_NE(text.find("[HKEY_CURRENT_USER\\Software\\Tarvos\\Velmora\\TFrmMain.MRUManager]"), std::string::npos);

  TProgramSettings again;
  TVMRUManager manager;
  manager.KeyPrefix = "MRUManager.";
  // A fresh manager with the main-key prefix finds the same files, which shows they come from
  // MRUManager.Items; the current reader does not import the old subkey a second time.
  report = LoadSettings(Store, again, {&FormPos, &manager, kBuiltInLayout});
  EXPECT_FALSE(report.Legacy);
  EXPECT_EQ(again, expected);
  EXPECT_EQ(manager.Files(), Manager.Files());  // no second import
}

TEST_F(ProgramSettingsTest, TheLegacyToolbarFollowsItsUserDefinedFlag) {
  // Legacy rules: a stored flag decides, a flag without buttons keeps the built-in layout, and
  // without a flag a layout counts as user-defined only when it differs from the built-in one.
  struct TCase {
    const char* values;
    bool userDefined;
    std::vector<std::int32_t> layout;
  } cases[] = {
      {"\"ToolBar.UserDefined\"=\"1\"\n\"ToolBar.Buttons\"=\"2,2\"\n", true, {2, 2}},
      {"\"ToolBar.UserDefined\"=\"0\"\n\"ToolBar.Buttons\"=\"2,2\"\n", false, kBuiltInLayout},
      {"\"ToolBar.UserDefined\"=\"1\"\n", true, kBuiltInLayout},
      {"\"ToolBar.Buttons\"=\"0,1,2,-2,3,-1,4\"\n", false, kBuiltInLayout},
      {"", false, kBuiltInLayout},
  };
  for (const TCase& c : cases) {
    // Each case writes a whole file without Version, so every case goes through the legacy reader.
    WriteUserHive(std::string("Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Tarvos\\Velmora]\n") +
                  c.values);
    TProgramSettings s;
    Load(s);
    EXPECT_EQ(s.ToolBarUserDefined, c.userDefined) << c.values;
    EXPECT_EQ(s.ToolBarButtons, c.layout) << c.values;
  }
}

TEST_F(ProgramSettingsTest, WinDirIsReplacedInItsExactSpellingOnly) {
  EXPECT_EQ(ExpandWinDir("Ziel=%WINDIR\\win.ini|", "C:\\WINNT"), "Ziel=C:\\WINNT\\win.ini|");
  // Only "%WINDIR" in upper case is replaced; the second "%" belongs to the next occurrence, and
  // "%windir" stays.
  EXPECT_EQ(ExpandWinDir("%WINDIR%WINDIR %windir", "W"), "WW %windir");
  // A folder of this system: the path after it takes "/" up to the field's end.
  EXPECT_EQ(ExpandWinDir("Ziel=%WINDIR\\system32\\hosts|Pfad=A\\B", "/home/u/windows"),
            "Ziel=/home/u/windows/system32/hosts|Pfad=A\\B");
  EXPECT_EQ(WindowsDirectory(), Home.Path() + "/windows");

  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey(kSettingsKey, true));
  reg.WriteString("Version", "562979018192384");
  // A current-format file has its favourites expanded too, with the same case rule.
  reg.WriteString("Extras.Favouriten", "Ziel=%WINDIR\\win.ini|\r\nZiel=%windir\\x|\r\n");
  reg.CloseKey();
  TProgramSettings s;
  Load(s);
  EXPECT_EQ(s.Favourites, (std::vector<std::string>{"Ziel=" + Home.Path() + "/windows/win.ini|", "Ziel=%windir\\x|"}));
}

TEST_F(ProgramSettingsTest, ACorruptFileIsPutAsideAndTheProgramStartsWithDefaults) {
  // Four broken shapes: a cut string, a cut hex continuation, a cut header, and zero bytes only.
  const std::string cases[] = {
      "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Tarvos\\Velmora]\n\"Font.Name\"=\"Cou",
      "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Tarvos\\Velmora]\n\"Tools\"=hex(1):41,00,\\\n",
      "Windows Registry Edi",
      std::string("\0\0\0\0", 4),
  };
  int n = 0;
  for (const std::string& broken : cases) {
    WriteUserHive(broken);
    TProgramSettings s;
    s.FontName = "Courier New";
    TSettingsLoadReport report = Load(s);
    // The check uses n after its increment: the first file goes to ".defekt" and the later ones to
    // ".defekt-2", ".defekt-3" and ".defekt-4", so no earlier copy is overwritten.
    const std::string aside = UserHive() + (n++ == 0 ? ".defekt" : ".defekt-" + std::to_string(n));
    EXPECT_TRUE(report.Legacy);
    // The window's "Courier New" is not kept; a file put aside yields the fresh defaults.
    EXPECT_EQ(s, FreshDefaults());
    ASSERT_EQ(report.Errors.size(), 1u);
    EXPECT_NE(report.Errors[0].find("ist beschädigt"), std::string::npos) << report.Errors[0];
    EXPECT_NE(report.Errors[0].find(aside), std::string::npos) << report.Errors[0];
    // The copy put aside holds the broken bytes unchanged.
    EXPECT_EQ(TTempDir::Read(aside), broken);

    SaveSettings(Store, s, Clients);
    // Saving writes a new settings file and does not touch the copy put aside; the next load then
    // uses the current reader.
    EXPECT_EQ(TTempDir::Read(aside), broken);
    TProgramSettings again;
    EXPECT_FALSE(Load(again).Legacy);
  }
}

TEST_F(ProgramSettingsTest, AFailedSaveRaisesTheWriteMessage) {
  // "blocked" is a regular file, so no settings folder can be created below it.
  const std::string blocked = Home.Write("blocked", "x");
  ::setenv("VELMORA_HOME", (blocked + "/velmora").c_str(), 1);
  TProgramSettings s;
  try {
    SaveSettings(Store, s, Clients);
    ADD_FAILURE() << "saved into a file";
  } catch (const ERegistryException& e) {
    // The message names MainFormFlags, the first value in write order.
    EXPECT_STREQ(e.what(), "Konnte Daten für 'MainFormFlags' nicht setzen");
  }
  // The store is closed again after the failed save.
  EXPECT_FALSE(Store.IsOpen());
}

}  // namespace
}  // namespace velmora
