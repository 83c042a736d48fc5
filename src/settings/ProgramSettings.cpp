// The program's settings: every stored value with its default, and the
// reader and writer that move them between the settings key and the main window.
#include "settings/ProgramSettings.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <limits>

#include "base/VIntList.h"
#include "platform/ProgramVersion.h"
#include "platform/Registry.h"
#include "platform/StringList.h"
#include "platform/UserFolders.h"
#include "settings/VMRUManager.h"
#include "settings/TextRecordLists.h"
#include "settings/VPlacement.h"
#include "settings/ValueReads.h"

namespace velmora {

namespace {

// The stored text of a line list: every line followed by CR LF.
std::string LinesText(const std::vector<std::string>& lines) {
  // Each line, the last one too, gets its CR LF, so {"a","b"} gives "a\r\nb\r\n" and an empty list
  // gives the empty text.
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Splits stored text into lines for the Lines reader, for the favourites and for the default texts
// of line lists.
std::vector<std::string> TextLines(const std::string& text) {
  TStringList list;
  list.SetText(text);
  return list.Strings();
}

// Without the blanks, control characters and line breaks at both ends.
std::string Trimmed(const std::string& text) {
  // Bytes up to 0x20 count as blank. The unsigned cast keeps bytes above 0x7F, so UTF-8 text is
  // never cut. "  a\r\n" gives "a", and text of blanks only gives "" because b runs up to e.
  std::size_t b = 0, e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
  return text.substr(b, e - b);
}

std::string CommaText(const std::vector<std::int32_t>& values) {
  TVIntList list;
  for (std::int32_t v : values) list.AppendInt(v);
  return list.ToCommaText();
}

// A layout the toolbar cannot show gives the built-in one, not stored as the user's.
void TakeToolBarLayout(TProgramSettings& s, const std::string& text, const TSettingsClients& clients,
                       TSettingsLoadReport& report) {
  // On failure s is left as it was, so callers put the built-in layout into s first. The message
  // is added to the report and the reading goes on.
  if (std::optional<std::vector<std::int32_t>> layout = ParseToolBarLayout(text, clients.ActionCount)) {
    s.ToolBarButtons = *layout;
    s.ToolBarUserDefined = true;
    return;
  }
  report.Errors.emplace_back(kBadToolBarLayoutMessage);
}

const std::string& DefaultFavouritesText() {
  // Built once, on the first call, from a default-constructed TProgramSettings, so it follows the
  // struct's presets and not the settings being read.
  static const std::string text = LinesText(TProgramSettings{}.Favourites);
  return text;
}

const std::string& DefaultUserFieldsText() {
  // Trimming drops the CR LF after the last line, so the default text carries no empty line at its
  // end.
  static const std::string text = Trimmed(LinesText(TProgramSettings{}.UserDefinedFields));
  return text;
}

// Reads one value at a time; a value that cannot be read is reported and
// gets its default, and the reading goes on with the next one.
class TSettingsReader {
 public:
  TSettingsReader(TVPlacement& store, TSettingsLoadReport& report) : Store_(store), Report_(report) {}

  // Before 2.6.3.3 numbers, flags and colours were stored as decimal text;
  // with Legacy set, Int, Bool and Color read them that way.
  bool Legacy = false;

  // False when the value could not be read (it has been reported).
  template <class F>
  bool Value(F&& read) {
    // Only std::exception is caught. Its what() text becomes one report entry, and the caller
    // picks the fallback from the false result.
    try {
      read();
      return true;
    } catch (const std::exception& e) {
      Report_.Errors.emplace_back(e.what());
      return false;
    }
  }

  // A value of the wrong type gives the field its default, as a missing one.
  void Int(const char* name, int& field, int def) {
    // On a failed read the field gets def, not its old value. Where a caller passes the field
    // itself as def, as in r.Int("Font.Size", s.FontSize, s.FontSize), that is the same thing.
    if (Legacy) return LegacyInt(name, field, def);
    if (!Value([&] { field = Store_.ReadInteger(name, def); })) field = def;
  }
  void Bool(const char* name, bool& field, bool def) {
    if (Legacy) return LegacyBool(name, field, def);
    if (!Value([&] { field = Store_.ReadBool(name, def); })) field = def;
  }
  void Color(const char* name, TColor& field, TColor def) {
    if (Legacy) return LegacyColor(name, field, def);
    if (!Value([&] { field = static_cast<TColor>(Store_.ReadInteger(name, static_cast<std::int32_t>(def))); }))
      field = def;
  }
  void String(const char* name, std::string& field, const std::string& def) {
    if (!Value([&] { field = Store_.ReadString(name, def); })) field = def;
  }
  void Lines(const char* name, std::vector<std::string>& field, const std::string& def) {
    // A failed read splits def instead, so the list falls back to the default text's lines.
    if (!Value([&] { field = TextLines(Store_.ReadString(name, def)); })) field = TextLines(def);
  }

  // Decimal text; text that is no number gives the default.
  void LegacyInt(const char* name, int& field, int def) {
    // n starts at def, so an exception thrown before LegacyIntOrThrow assigns still leaves def.
    // Stored "12" gives 12. Stored "abc" gives def without a report, since the conversion error is
    // caught inside.
    int n = def;
    if (!Value([&] { LegacyIntOrThrow(name, n, def); })) n = def;
    field = n;
  }
  void LegacyBool(const char* name, bool& field, bool def) {
    // Any nonzero number is true: "2" gives true and "0" gives false. A failed read leaves read
    // false, and the field gets def.
    int n = def ? 1 : 0;
    bool read = false;
    Value([&] {
      LegacyIntOrThrow(name, n, def ? 1 : 0);
      read = true;
    });
    field = read ? n != 0 : def;
  }
  void LegacyColor(const char* name, TColor& field, TColor def) {
    // Same path as LegacyBool, with the number taken as the colour value.
    int n = static_cast<std::int32_t>(def);
    bool read = false;
    Value([&] {
      LegacyIntOrThrow(name, n, static_cast<std::int32_t>(def));
      read = true;
    });
    field = read ? static_cast<TColor>(n) : def;
  }

 private:
  void LegacyIntOrThrow(const char* name, int& n, int def) {
    // A missing value reads as def's own decimal text, for example "-1" for def -1, which parses
    // back to def.
    std::string text = Store_.ReadString(name, std::to_string(def));
    try {
      n = StrToInt(text);
    } catch (const EConvertError&) {
      n = def;
    }
  }

  TVPlacement& Store_;
  TSettingsLoadReport& Report_;
};

void ReadFavourites(TSettingsReader& r, TVPlacement& store, TProgramSettings& s) {
  // Starts from the default text, so a failed read (which Value reports) still yields the presets.
  // Either text then goes through the %WINDIR expansion.
  std::string text = DefaultFavouritesText();
  r.Value([&] { text = store.ReadString("Extras.Favouriten", DefaultFavouritesText()); });
  s.Favourites = TextLines(ExpandWinDir(text, WindowsDirectory()));
}

void CloseReporting(TVPlacementAccess& access, TSettingsLoadReport& report) {
  // Turns a failing Close into one more report entry, so loading never stops at the end of a
  // reading.
  try {
    access.Close();
  } catch (const std::exception& e) {
    report.Errors.emplace_back(e.what());
  }
}

}  // namespace

std::int64_t ParseStoredVersion(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i >= text.size()) return 0;
  std::uint64_t value = 0;
  // One more than INT64_MAX for negative text, so "-9223372036854775808" still fits.
  const std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
  for (; i < text.size(); ++i) {
    int digit;
    auto c = static_cast<unsigned char>(text[i]);
    if (std::isdigit(c)) digit = c - '0';
    else if (base == 16 && std::isxdigit(c)) digit = std::tolower(c) - 'a' + 10;
    else return 0;
    // Checks value * base + digit <= limit without overflowing. With base 10 and limit 99, value 9
    // and digit 9 pass ((99-9)/10 = 9), while value 10 fails.
    if (value > (limit - static_cast<std::uint64_t>(digit)) / static_cast<std::uint64_t>(base)) return 0;
    value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
  }
  // value reaches limit only for the negative limit, whose negation would overflow, so INT64_MIN
  // is returned directly.
  if (negative) return value == limit ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(value);
  return static_cast<std::int64_t>(value);
}

std::string ExpandWinDir(const std::string& text, const std::string& windowsDirectory) {
  static const std::string marker = "%WINDIR";
  // A folder of this system takes "/" in the rest of the path too
  // ("%WINDIR\win.ini" names a file in it, not one called "windows\win.ini").
  const bool slashes = !windowsDirectory.empty() && windowsDirectory[0] == '/';
  std::string out;
  std::size_t start = 0;
  // Text without the marker comes back unchanged; with an empty directory each marker is simply
  // removed.
  for (std::size_t at; (at = text.find(marker, start)) != std::string::npos;) {
    out.append(text, start, at - start).append(windowsDirectory);
    start = at + marker.size();
    // With a directory not starting with "/", the rest of the path is copied as it stands by the
    // next append.
    if (!slashes) continue;
    // The path goes on up to the end of the record field.
    std::size_t end = text.find_first_of("|\r\n", start);
    if (end == std::string::npos) end = text.size();
    std::size_t next = text.find(marker, start);
    // Conversion stops at the next marker, so the next loop turn replaces it instead of copying
    // it.
    if (next != std::string::npos && next < end) end = next;
    // With directory "/opt/w", "Ziel=%WINDIR\win.ini|" becomes "Ziel=/opt/w/win.ini|". The "|"
    // ends the conversion and is copied unchanged later.
    for (; start < end; ++start) out += text[start] == '\\' ? '/' : text[start];
  }
  return out.append(text, start, std::string::npos);
}

std::optional<std::vector<std::int32_t>> ParseToolBarLayout(const std::string& text, int actionCount) {
  std::vector<std::int32_t> layout;
  // The empty text is an engaged, empty layout, not a failure.
  if (text.empty()) return layout;
  std::size_t start = 0;
  for (;;) {
    // min turns npos into the text's end, so the last piece runs to the end.
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::string piece = text.substr(start, comma - start);
    // Empty pieces refuse "1,,2" and a trailing "1,". Eleven characters at most keeps stoll in
    // range, "-9999999999" being the longest accepted.
    if (piece.empty() || piece.size() > 11) return std::nullopt;
    const std::size_t i = piece[0] == '-' ? 1 : 0;
    if (i == piece.size()) return std::nullopt;
    for (std::size_t k = i; k < piece.size(); ++k)
      if (piece[k] < '0' || piece[k] > '9') return std::nullopt;
    const long long value = std::stoll(piece);
    // With actionCount 4, "0,-2,3" gives {0,-2,3}, while "4" or "-3" gives nothing.
    if (value < -2 || (actionCount >= 0 && value >= actionCount)) return std::nullopt;
    layout.push_back(static_cast<std::int32_t>(value));
    if (comma == text.size()) return layout;
    start = comma + 1;
  }
}

TSettingsLoadReport LoadSettings(TVPlacement& store, TProgramSettings& settings,
                                 const TSettingsClients& clients) {
  TSettingsLoadReport report;
  // One opening for the whole reading: one look at the file.
  TVPlacementAccess access(store);
  std::string version = "0";
  // Read with the plain reader, so a missing or unreadable value stays "0", parses to 0, and picks
  // the legacy reader.
  TSettingsReader(store, report).String("Version", version, "0");
  report.Legacy = ParseStoredVersion(version) < kFirstCurrentFormatVersion;
  if (report.Legacy) ReadLegacySettings(store, settings, clients, report);
  else ReadSettings(store, settings, clients, report);
  CloseReporting(access, report);
  // A settings file that had to be put aside comes first: it explains the rest.
  std::vector<std::string> problems = TakeRegistryProblems();
  // Registry problems go before the reading errors and keep their own order.
  report.Errors.insert(report.Errors.begin(), problems.begin(), problems.end());
  return report;
}

// The values both formats hold, in the order they are read; each with the
// reader of its format.
void ReadCommonValues(TSettingsReader& r, TVPlacement& store, TProgramSettings& s) {
  // Every Int, Bool and Color call below follows r.Legacy as the caller set it. String and Lines
  // read the same way in both formats.
  r.Bool("ToolBar.Visible", s.ToolBarVisible, true);
  r.Bool("ToolBar.Flat", s.ToolBarFlat, false);
  // Passing the field as its own default keeps the struct's initial value when nothing is stored.
  r.String("Font.Name", s.FontName, s.FontName);
  r.Int("Font.Size", s.FontSize, s.FontSize);
  r.Color("Font.Color", s.FontColor, s.FontColor);
  r.Bool("ShowCompleteFilePathInCaption", s.ShowCompleteFilePathInCaption, false);
  r.Bool("AutoSaveBeforeRunTool", s.AutoSaveBeforeRunTool, false);
  r.Bool("AllowMultiEdit", s.AllowMultiEdit, true);
  r.Int("MultiEditStyle", s.MultiEditStyle, 0);
  r.Lines("Extras.ExterneTools", s.Tools, "");
  ReadFavourites(r, store, s);
  r.Bool("AllowMultiInstance", s.AllowMultiInstance, false);
  r.Lines("UserDefinedFields", s.UserDefinedFields, DefaultUserFieldsText());
  r.Color("Editor.BkColor", s.EditorBkColor, clWindow);
  r.Bool("CloseOnEsc", s.CloseOnEsc, true);
  r.String("DefaultEncoding", s.DefaultEncoding, s.DefaultEncoding);
  r.Lines("HighlighterGeneral.Keywords", s.HighlighterKeywords, "");
  r.String("UserDefinedColors", s.UserDefinedColors, "");
  r.String("OldIESourceEditor", s.OldIESourceEditor, "");
  r.Int("Editor.Zeilennummern.Ziffernanzahl", s.LineNumDigits, s.LineNumDigits);
  r.Bool("Highlighter.Benutzerdefiniert.KeyWords.Style.Bold", s.KeyWordsBold, true);
  r.Bool("Highlighter.Benutzerdefiniert.KeyWords.Style.Italic", s.KeyWordsItalic, false);
  r.Bool("Highlighter.Benutzerdefiniert.KeyWords.Style.Underline", s.KeyWordsUnderline, false);
  r.Color("Highlighter.Benutzerdefiniert.KeyWords.Foreground", s.KeyWordsForeground, 0);
  r.Color("Highlighter.Benutzerdefiniert.KeyWords.Background", s.KeyWordsBackground, clNone);
  r.String("DefaultExtSave", s.DefaultExtSave, "txt");
}

void ReadSettings(TVPlacement& store, TProgramSettings& s, const TSettingsClients& clients,
                  TSettingsLoadReport& report) {
  TVPlacementAccess access(store);
  TSettingsReader r(store, report);
  // Each client loads inside Value, so a std::exception it throws is reported and the other values
  // are still read.
  if (clients.FormPlacement) r.Value([&] { clients.FormPlacement->LoadFrom(store); });
  if (clients.MRUManager) r.Value([&] { clients.MRUManager->LoadFrom(store); });
  r.Int("MRU.FileMenu.MaxItems", s.MRUFileMenuMaxItems, s.MRUFileMenuMaxItems);
  r.Bool("MRU.FileMenu.ShowFullPath", s.MRUFileMenuShowFullPath, s.MRUFileMenuShowFullPath);
  r.Int("MRU.PopupMenu.MaxItems", s.MRUPopupMenuMaxItems, s.MRUPopupMenuMaxItems);
  r.Bool("MRU.PopupMenu.ShowFullPath", s.MRUPopupMenuShowFullPath, s.MRUPopupMenuShowFullPath);
  // Set to the built-in layout before reading. A missing or false flag, a failed read or a refused
  // layout therefore all leave the built-in one.
  s.ToolBarUserDefined = false;
  s.ToolBarButtons = clients.BuiltInToolBarButtons;
  r.Value([&] {
    if (!store.ReadBool("ToolBar.UserDefined", false)) return;
    // Taken over only when the whole layout could be read.
    TakeToolBarLayout(s, store.ReadString("ToolBar.Buttons", CommaText(clients.BuiltInToolBarButtons)), clients,
                      report);
  });
  r.Int("Editor.BreakLinesBefore", s.EditorBreakLinesBefore, s.EditorBreakLinesBefore);
  r.Bool("Editor.DeleteOldLineBreaks", s.EditorDeleteOldLineBreaks, true);
  r.Int("Editor.NewLineBreak", s.EditorNewLineBreak, 0);
  // Anything but 1 becomes 0, so a stored 2 reads as LF.
  if (s.EditorNewLineBreak != 1) s.EditorNewLineBreak = 0;
  r.Color("Editor.CurrentLineBKColor", s.EditorCurrLineBK, 0xFFFF);
  r.Bool("Editor.ShowCurrentLineWithDifferentBackground", s.EditorShowCurrLineDiffColor, false);
  r.Bool("Editor.SmartTabs", s.EditorSmartTabs, s.EditorSmartTabs);
  r.Bool("Editor.TabsToSpaces", s.EditorTabsToSpaces, true);
  r.Int("Editor.TabWidth", s.EditorTabWidth, s.EditorTabWidth);
  r.Bool("ShowLineNumbers", s.ShowLineNumbers, false);
  // The gutter's default is ShowLineNumbers as just read, so that line must stay above this one.
  r.Bool("Editor.Gutter.Visible", s.ShowGutter, s.ShowLineNumbers);
  ReadCommonValues(r, store, s);
  CloseReporting(access, report);
}

void ReadLegacySettings(TVPlacement& store, TProgramSettings& s, const TSettingsClients& clients,
                        TSettingsLoadReport& report) {
  TVPlacementAccess access(store);
  TSettingsReader r(store, report);
  // The built-in layout as text is both the default of "ToolBar.Buttons" and what a stored text is
  // compared with below.
  const std::string builtIn = CommaText(clients.BuiltInToolBarButtons);
  s.ToolBarUserDefined = false;
  s.ToolBarButtons = clients.BuiltInToolBarButtons;
  r.Value([&] {
    if (store.ValueExists("ToolBar.UserDefined")) {
      // Here the flag is stored as text. Only exactly "1" counts, so "true" or "01" leave the
      // built-in layout.
      if (store.ReadString("ToolBar.UserDefined", "0") != "1") return;
      TakeToolBarLayout(s, store.ReadString("ToolBar.Buttons", builtIn), clients, report);
    } else {
      // Older still: a layout that differs from the built-in one was the user's.
      std::string text = store.ReadString("ToolBar.Buttons", builtIn);
      // Compared as text, so the same layout written differently counts as the user's and goes to
      // TakeToolBarLayout.
      if (text == builtIn) return;
      TakeToolBarLayout(s, text, clients, report);
    }
  });
  // Set after the toolbar, which reads the store directly; from here on Int, Bool and Color parse
  // decimal text. The MRU limits, the editor values and the gutter flag are not read in this
  // format and keep their incoming values.
  r.Legacy = true;
  r.Bool("ShowLineNumbers", s.ShowLineNumbers, false);
  ReadCommonValues(r, store, s);
  // Recent files come from the old key instead of MRUManager->LoadFrom. A std::exception thrown
  // here becomes a report entry.
  if (clients.MRUManager) r.Value([&] { ImportLegacyRecentFiles(*clients.MRUManager); });
  CloseReporting(access, report);
}

void ImportLegacyRecentFiles(TVMRUManager& manager) {
  TRegistry registry(TRegRoot::CurrentUser);
  // A missing key, or one that cannot be opened read-only, means nothing to import and gives no
  // error.
  if (!registry.KeyExists(kLegacyRecentFilesKey) || !registry.OpenKeyReadOnly(kLegacyRecentFilesKey)) return;
  TValueReads reads;
  // Five slots, Item_0 to Item_4, in order; a missing slot is skipped, not taken as the end.
  for (int n = 0; n <= 4; ++n) {
    std::string name = "Item_" + std::to_string(n);
    if (!registry.ValueExists(name)) continue;
    std::string file = reads.Read([&] { return registry.ReadString(name); }, std::string());
    // Trimmed only for the blank test: the name is added as it was stored.
    if (!Trimmed(file).empty()) manager.AddFile(file);
  }
  // Called after all five slots were tried, so a failing slot does not stop the ones after it.
  reads.RaiseFirst();
}

void SaveSettings(TVPlacement& store, const TProgramSettings& s, const TSettingsClients& clients) {
  // Everything goes to the file in one commit, when the bracket closes.
  TVPlacementAccess access(store);
  // The clients write first, inside the same access, so their values go in the same commit.
  if (clients.FormPlacement) clients.FormPlacement->SaveTo(store);
  if (clients.MRUManager) clients.MRUManager->SaveTo(store);
  // Colours are stored as integers, as the current reader's Color expects.
  auto color = [&](const char* name, TColor c) { store.WriteInteger(name, static_cast<std::int32_t>(c)); };
  store.WriteInteger("MRU.FileMenu.MaxItems", s.MRUFileMenuMaxItems);
  store.WriteBool("MRU.FileMenu.ShowFullPath", s.MRUFileMenuShowFullPath);
  store.WriteInteger("MRU.PopupMenu.MaxItems", s.MRUPopupMenuMaxItems);
  store.WriteBool("MRU.PopupMenu.ShowFullPath", s.MRUPopupMenuShowFullPath);
  store.WriteBool("ToolBar.UserDefined", s.ToolBarUserDefined);
  // Written even when ToolBarUserDefined is false. The current reader then ignores it and uses the
  // built-in layout.
  store.WriteString("ToolBar.Buttons", CommaText(s.ToolBarButtons));
  store.WriteInteger("Editor.BreakLinesBefore", s.EditorBreakLinesBefore);
  store.WriteBool("Editor.DeleteOldLineBreaks", s.EditorDeleteOldLineBreaks);
  store.WriteInteger("Editor.NewLineBreak", s.EditorNewLineBreak);
  color("Editor.CurrentLineBKColor", s.EditorCurrLineBK);
  store.WriteBool("Editor.ShowCurrentLineWithDifferentBackground", s.EditorShowCurrLineDiffColor);
  store.WriteBool("Editor.SmartTabs", s.EditorSmartTabs);
  store.WriteBool("Editor.TabsToSpaces", s.EditorTabsToSpaces);
  store.WriteInteger("Editor.TabWidth", s.EditorTabWidth);
  store.WriteBool("ShowLineNumbers", s.ShowLineNumbers);
  store.WriteBool("Editor.Gutter.Visible", s.ShowGutter);
  store.WriteBool("ToolBar.Visible", s.ToolBarVisible);
  store.WriteBool("ToolBar.Flat", s.ToolBarFlat);
  store.WriteString("Font.Name", s.FontName);
  store.WriteInteger("Font.Size", s.FontSize);
  color("Font.Color", s.FontColor);
  store.WriteBool("ShowCompleteFilePathInCaption", s.ShowCompleteFilePathInCaption);
  store.WriteBool("AutoSaveBeforeRunTool", s.AutoSaveBeforeRunTool);
  store.WriteBool("AllowMultiEdit", s.AllowMultiEdit);
  store.WriteInteger("MultiEditStyle", s.MultiEditStyle);
  store.WriteString("Extras.ExterneTools", SlotListText(s.Tools));
  store.WriteString("Extras.Favouriten", LinesText(s.Favourites));
  store.WriteBool("AllowMultiInstance", s.AllowMultiInstance);
  store.WriteString("DefaultEncoding", s.DefaultEncoding);
  store.WriteString("UserDefinedFields", SlotListText(s.UserDefinedFields));
  color("Editor.BkColor", s.EditorBkColor);
  store.WriteBool("CloseOnEsc", s.CloseOnEsc);
  store.WriteString("HighlighterGeneral.Keywords", LinesText(s.HighlighterKeywords));
  store.WriteString("UserDefinedColors", s.UserDefinedColors);
  store.WriteString("OldIESourceEditor", s.OldIESourceEditor);
  store.WriteInteger("Editor.Zeilennummern.Ziffernanzahl", s.LineNumDigits);
  store.WriteBool("Highlighter.Benutzerdefiniert.KeyWords.Style.Bold", s.KeyWordsBold);
  store.WriteBool("Highlighter.Benutzerdefiniert.KeyWords.Style.Italic", s.KeyWordsItalic);
  store.WriteBool("Highlighter.Benutzerdefiniert.KeyWords.Style.Underline", s.KeyWordsUnderline);
  color("Highlighter.Benutzerdefiniert.KeyWords.Foreground", s.KeyWordsForeground);
  color("Highlighter.Benutzerdefiniert.KeyWords.Background", s.KeyWordsBackground);
  store.WriteString("DefaultExtSave", s.DefaultExtSave);
  store.WriteString("ProgPath", ProgramFilePath());
  // Written last, as the packed program version. The next LoadSettings parses it with
  // ParseStoredVersion to pick the reader.
  store.WriteString("Version", std::to_string(PackedProgramVersion()));
  // Not caught, unlike the loaders' CloseReporting: a failed commit leaves SaveSettings as an
  // exception.
  access.Close();
}

}  // namespace velmora
