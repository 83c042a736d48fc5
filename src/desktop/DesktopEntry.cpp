/*
 * Builds the program's desktop entry text and reads such text back. ExecProgramWord checks the
 * program path and escapes it in two layers: the Exec quoting first, then the string-value
 * escapes. DesktopEntryText puts that word before %F. ReadDesktopEntry undoes the layers in
 * reverse order, UnescapeString first and FirstExecWord second, so the path written comes back as
 * Program.
 */
#include "desktop/DesktopEntry.h"

#include <cstring>

#include "desktop/TextLines.h"
#include "platform/UnicodeText.h"

namespace velmora {

namespace {

// A zero length from DecodeUtf8 counts as a sequence it cannot decode; an empty string counts as
// UTF-8.
bool IsUtf8(const std::string& s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  for (std::size_t i = 0; i < s.size();) {
    char32_t code;
    const int n = DecodeUtf8(p + i, s.size() - i, code);
    if (n == 0) return false;
    i += std::size_t(n);
  }
  return true;
}

// Undoes the escapes of a string value: \s \n \t \r \\.
std::string UnescapeString(const std::string& value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A backslash as the last character has nothing to escape and is kept as it is; an unknown
    // escape such as \x yields the bare x.
    if (value[i] != '\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    switch (value[++i]) {
      case 's': out += ' '; break;
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      default: out += value[i];
    }
  }
  return out;
}

// The first argument of an Exec value (string escapes already undone).
std::string FirstExecWord(const std::string& exec) {
  std::string word;
  std::size_t i = exec.find_first_not_of(' ');
  if (i == std::string::npos) return word;
  // In a quoted word a backslash makes the next character literal, and the word ends at the next
  // unescaped quote or at the end of the text; an unquoted word ends at the first space.
  if (exec[i] == '"') {
    for (++i; i < exec.size() && exec[i] != '"'; ++i) {
      if (exec[i] == '\\' && i + 1 < exec.size()) ++i;
      word += exec[i];
    }
  } else {
    for (; i < exec.size() && exec[i] != ' '; ++i) word += exec[i];
  }
  std::string out;
  // Collapses each %% back to one %, the reverse of the doubling in ExecProgramWord.
  for (std::size_t k = 0; k < word.size(); ++k) {
    out += word[k];
    if (word[k] == '%' && k + 1 < word.size() && word[k + 1] == '%') ++k;
  }
  return out;
}

}  // namespace

std::string ExecProgramWord(const std::string& program) {
  if (program.empty() || program[0] != '/')
    throw EDesktopError("Der Programmpfad „" + program + "“ ist kein vollständiger Pfad.");
  for (unsigned char c : program)
    if (c < 0x20 || c == 0x7F)
      throw EDesktopError("Der Programmpfad „" + program +
                          "“ enthält Steuerzeichen und kann in keinem Desktop-Eintrag stehen.");
  if (!IsUtf8(program))
    throw EDesktopError("Der Programmpfad „" + program +
                        "“ ist kein gültiges UTF-8 und kann in keinem Desktop-Eintrag stehen.");
  std::string word;
  // Example: "/opt/v$1/velmora" holds "$", so it becomes "/opt/v\$1/velmora" inside quotes; a path
  // without any listed character stays bare.
  if (program.find_first_of(" \t\"'\\><~|&;$*?#()`") == std::string::npos) {
    word = program;
  } else {
    word = "\"";
    for (char c : program) {
      if (std::strchr("\"`$\\", c)) word += '\\';
      word += c;
    }
    word += "\"";
  }
  std::string out;
  // Runs after the quoting, so the backslash added before "$" is doubled as well: the entry then
  // holds \\$, which UnescapeString turns back into \$ on reading.
  for (char c : word) {
    if (c == '%') out += '%';
    // A string value escapes its backslashes once more.
    if (c == '\\') out += '\\';
    out += c;
  }
  return out;
}

// No MimeType= key: a type the entry claims becomes the program's, through
// the desktop's cache and its fallback, wherever no list names another
// program, without the user having chosen it. The user's choices live in
// mimeapps.list alone.
std::string DesktopEntryText(const std::string& program, bool hidden) {
  std::string text =
      "[Desktop Entry]\n"
      "Type=Application\n"
      "Name=Velmora\n"
      "GenericName=Texteditor\n"
      "Comment=Textdateien und Quelltexte bearbeiten\n"
      "Exec=" + ExecProgramWord(program) + " %F\n"
      "Icon=velmora\n"
      "Terminal=false\n"
      "Categories=Utility;TextEditor;\n"
      "StartupWMClass=Velmora\n";
  if (hidden) text += "NoDisplay=true\n";
  text += "X-Velmora=true\n";
  return text;
}

std::optional<TDesktopEntryInfo> ReadDesktopEntry(const std::string& text) {
  std::optional<TDesktopEntryInfo> info;
  bool inEntry = false;
  for (const std::string& line : SplitLines(text)) {
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      inEntry = line == "[Desktop Entry]";
      // Only the first [Desktop Entry] header creates the result; a later one of the same name
      // adds its keys to it, and any other group stops key reading until the next such header.
      if (inEntry && !info) info.emplace();
      continue;
    }
    if (!inEntry) continue;
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string key = line.substr(0, eq);
    while (!key.empty() && key.back() == ' ') key.pop_back();
    std::string value = line.substr(eq + 1);
    // Blanks on both sides of "=" are dropped, but trailing blanks of the value are kept.
    value.erase(0, value.find_first_not_of(' ') == std::string::npos ? value.size() : value.find_first_not_of(' '));
    if (key == "X-Velmora") info->Ours = value == "true";
    if (key == "NoDisplay") info->Hidden = value == "true";
    if (key == "Exec") info->Program = FirstExecWord(UnescapeString(value));
  }
  return info;
}

}  // namespace velmora
