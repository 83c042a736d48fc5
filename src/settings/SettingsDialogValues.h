// What the settings dialog edits: a copy of the program settings plus the
// few values the stored catalogue does not hold, and the checks its input
// must pass before anything is taken back.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "settings/ProgramSettings.h"

namespace velmora {

// One extension of the extension page: whether the system knows a file type
// for it (without one nothing can be registered) and how it is registered.
struct TExtensionMark {
  std::string Extension;  // with its dot: ".txt"
  bool HasType = false;
  bool Registered = false;
  bool Default = false;  // registered and the type's default verb

  friend bool operator==(const TExtensionMark&, const TExtensionMark&) = default;
};

// The extensions the page offers, sorted.
inline const std::vector<std::string> kSettingsExtensions = {".bat", ".ini", ".java", ".sys", ".txt"};

struct TSettingsDialogValues {
  TProgramSettings Settings;
  int MRUMaxItems = 10;          // files the recent-file list keeps
  bool ClearRecentFiles = false; // empty the list when the values are taken back
  int StandardTool = 0;          // 0 to 11, not stored
  // The marks as the page shows them; the window registers what changed.
  std::vector<TExtensionMark> Extensions;

  friend bool operator==(const TSettingsDialogValues&, const TSettingsDialogValues&) = default;
};

// The limits of the number fields.
struct TNumberRange {
  int Min;
  int Max;
};
inline constexpr TNumberRange kTabWidthRange{1, 256};
inline constexpr TNumberRange kLineNumDigitsRange{2, 12};
inline constexpr TNumberRange kBreakLinesRange{1, 32767};
inline constexpr TNumberRange kRecentFilesRange{0, 100};

// The whole text as a whole number within range (blanks around it allowed).
std::optional<int> ParseNumberField(const std::string& text, TNumberRange range);
// "Bitte geben Sie bei "label" eine ganze Zahl von min bis max ein."
std::string NumberFieldMessage(const std::string& label, TNumberRange range);

// The keyword memo's lines without blank ones and without the blanks around each.
std::vector<std::string> KeywordLines(const std::string& text);
// A keyword the highlighter can find: a letter or "_", then letters, digits or "_".
bool IsMatchableKeyword(const std::string& word);
std::string UnmatchableKeywordMessage(const std::string& word);

// The default extension as it is stored: without a leading "."; nothing
// when it holds a blank or "/" (the message says why).
std::optional<std::string> NormalizeDefaultExtension(const std::string& text);
inline constexpr const char* kBadDefaultExtensionMessage =
    "Die Standard-Erweiterung darf weder Leerzeichen noch \"/\" enthalten.";

// The ten user fields: field k (0 to 9) shows entry k of the list.
std::string UserFieldText(const std::vector<std::string>& fields, int k);
// The list with field k set: empty entries are appended only for a text
// that needs them, so untouched fields leave the list as it was.
void SetUserField(std::vector<std::string>& fields, int k, const std::string& text);

// A list of numbered slots padded with empty entries to at least count.
std::vector<std::string> PaddedSlots(std::vector<std::string> slots, std::size_t count);
// The edited slots back: empty entries beyond the original length go again.
std::vector<std::string> TrimmedSlots(std::vector<std::string> slots, std::size_t originalCount);

// The extension marks the window must apply: those whose registration the
// user changed, compared with what the system had.
std::vector<TExtensionMark> ChangedExtensionMarks(const std::vector<TExtensionMark>& before,
                                                  const std::vector<TExtensionMark>& after);

}  // namespace velmora
