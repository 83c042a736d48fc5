/*
 * Checks and converts the settings dialog's text input. Number fields are parsed against a range,
 * with a German message for a bad value. Keyword memo lines are split and tested. The default
 * extension is normalized. User fields and slot lists are read and written by index. Extension
 * marks are compared to find what must be registered. All are free functions with no shared state,
 * and Trimmed and IsBlank serve several of them.
 */
#include "settings/SettingsDialogValues.h"

#include <cerrno>
#include <cstdlib>

#include "platform/StringList.h"

namespace velmora {

namespace {
// Every byte up to and including the space counts as blank, so tabs, CR and other control
// characters go too; bytes of UTF-8 sequences are 0x80 or above and stay.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string Trimmed(const std::string& text) {
  std::size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  return text.substr(b, e - b);
}

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
}  // namespace

std::optional<int> ParseNumberField(const std::string& text, TNumberRange range) {
  const std::string trimmed = Trimmed(text);
  // Twelve characters at most keep the value far inside long long, so strtoll cannot overflow;
  // e.g. " +42 " trims to "+42" and gives 42.
  if (trimmed.empty() || trimmed.size() > 12) return std::nullopt;
  std::size_t i = trimmed[0] == '-' || trimmed[0] == '+' ? 1 : 0;
  // A lone sign has no digits and is refused.
  if (i == trimmed.size()) return std::nullopt;
  for (std::size_t k = i; k < trimmed.size(); ++k)
    if (trimmed[k] < '0' || trimmed[k] > '9') return std::nullopt;
  const long long value = std::strtoll(trimmed.c_str(), nullptr, 10);
  // The range test runs on the long long, so the cast below never narrows; 300 against
  // kTabWidthRange fails here.
  if (value < range.Min || value > range.Max) return std::nullopt;
  return static_cast<int>(value);
}

std::string NumberFieldMessage(const std::string& label, TNumberRange range) {
  return "Bitte geben Sie bei \"" + label + "\" eine ganze Zahl von " + std::to_string(range.Min) + " bis " +
         std::to_string(range.Max) + " ein.";
}

std::vector<std::string> KeywordLines(const std::string& text) {
  TStringList list;
  list.SetText(text);
  std::vector<std::string> words;
  for (const std::string& line : list.Strings()) {
    std::string word = Trimmed(line);
    if (!word.empty()) words.push_back(std::move(word));
  }
  return words;
}

bool IsMatchableKeyword(const std::string& word) {
  // The first character must be an ASCII letter or underscore: "_x1" passes, while "1x" and any
  // word with a non-ASCII byte fail.
  if (word.empty() || !(IsAsciiLetter(word[0]) || word[0] == '_')) return false;
  for (char c : word)
    if (!IsAsciiLetter(c) && c != '_' && !(c >= '0' && c <= '9')) return false;
  return true;
}

std::string UnmatchableKeywordMessage(const std::string& word) {
  return "Das Schlüsselwort \"" + word +
         "\" kann nie erkannt werden: erlaubt sind Buchstaben A–Z, Ziffern (nicht am Anfang) und _.";
}

std::optional<std::string> NormalizeDefaultExtension(const std::string& text) {
  std::string ext = text;
  // Only one leading dot goes: ".txt" gives "txt", "..txt" gives ".txt".
  if (!ext.empty() && ext[0] == '.') ext.erase(0, 1);
  for (char c : ext)
    if (IsBlank(c) || c == '/') return std::nullopt;
  return ext;
}

std::string UserFieldText(const std::vector<std::string>& fields, int k) {
  return k >= 0 && std::size_t(k) < fields.size() ? fields[std::size_t(k)] : std::string();
}

void SetUserField(std::vector<std::string>& fields, int k, const std::string& text) {
  // A negative index changes nothing; writing past the end grows the list only for non-empty text,
  // e.g. 3 entries, k 5 and "x" give 6 entries with 3 and 4 empty.
  if (k < 0) return;
  if (std::size_t(k) >= fields.size()) {
    if (text.empty()) return;
    fields.resize(std::size_t(k) + 1);
  }
  fields[std::size_t(k)] = text;
}

// Paired with TrimmedSlots: pad before editing, trim afterwards.
std::vector<std::string> PaddedSlots(std::vector<std::string> slots, std::size_t count) {
  if (slots.size() < count) slots.resize(count);
  return slots;
}

// Only empties past originalCount go: original 2, padded to 10, slot 4 filled gives 5 entries;
// empties inside the original length stay.
std::vector<std::string> TrimmedSlots(std::vector<std::string> slots, std::size_t originalCount) {
  while (slots.size() > originalCount && slots.back().empty()) slots.pop_back();
  return slots;
}

std::vector<TExtensionMark> ChangedExtensionMarks(const std::vector<TExtensionMark>& before,
                                                  const std::vector<TExtensionMark>& after) {
  std::vector<TExtensionMark> changed;
  for (const TExtensionMark& mark : after) {
    // Marks without a file type are never reported, since nothing can be registered for them.
    if (!mark.HasType) continue;
    bool was = false;
    // An extension missing from before counts as unregistered; if it appears there more than once,
    // the last entry wins.
    for (const TExtensionMark& old : before)
      if (old.Extension == mark.Extension) was = old.Registered;
    // Only Registered is compared, so a change of Default alone is not reported.
    if (was != mark.Registered) changed.push_back(mark);
  }
  return changed;
}

}  // namespace velmora
