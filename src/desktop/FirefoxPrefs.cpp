/*
 * Reads the browser's profiles.ini and preference files and rewrites user.js and prefs.js as text.
 * ParseIni and Value pick the default profile. ReadJsString and ReadPrefLine parse single
 * user_pref or pref lines for ReadUserPrefs and WithSourceEditorReset. FindBlock locates the
 * program's marked block, so WithSourceEditorBlock can replace or append it and
 * WithoutSourceEditorBlock can cut it out, leaving the other bytes as they were.
 */
#include "desktop/FirefoxPrefs.h"

#include "desktop/TextLines.h"

#include <cstring>
#include <vector>

namespace velmora {

namespace {

const char kBlockBegin[] = "// Velmora als Quelltext-Editor: Anfang";
const char kBlockEnd[] = "// Velmora als Quelltext-Editor: Ende";

struct TIniSection {
  std::string Name;
  std::map<std::string, std::string> Values;
};

// Lines before the first section are ignored, and a repeated key in a section keeps its last
// value; keys and values are not trimmed.
std::vector<TIniSection> ParseIni(const std::string& text) {
  std::vector<TIniSection> sections;
  for (const std::string& line : SplitLines(text)) {
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      sections.push_back({line.substr(1, line.size() - 2), {}});
      continue;
    }
    const std::size_t eq = line.find('=');
    if (eq != std::string::npos && !sections.empty()) sections.back().Values[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return sections;
}

std::string Value(const TIniSection& section, const char* key) {
  auto it = section.Values.find(key);
  return it == section.Values.end() ? std::string() : it->second;
}

// Quotes and backslashes get a backslash, and line breaks and tabs become \n, \r and \t, so the
// value stays on one line of user.js.
std::string QuoteJs(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else if (c == '\t') out += "\\t";
    else {
      if (c == '"' || c == '\\') out += '\\';
      out += c;
    }
  }
  return out + "\"";
}

void SkipBlanks(const std::string& t, std::size_t& i) {
  while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\r' || t[i] == '\n')) ++i;
}

// A JavaScript string literal at t[i]; false when there is none.
bool ReadJsString(const std::string& t, std::size_t& i, std::string& out) {
  if (i >= t.size() || (t[i] != '"' && t[i] != '\'')) return false;
  const char quote = t[i++];
  out.clear();
  // An escape keeps the character after the backslash and maps only n, t and r; a literal without
  // its closing quote gives false. On success i stands just past the closing quote.
  for (; i < t.size() && t[i] != quote; ++i) {
    if (t[i] == '\\' && i + 1 < t.size()) {
      const char c = t[++i];
      out += c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
    } else {
      out += t[i];
    }
  }
  if (i >= t.size()) return false;
  ++i;
  return true;
}

// The name and value of a user_pref("name", value); line (or pref(…)); a
// string value unescaped, true and false as those words.
bool ReadPrefLine(const std::string& line, std::string& name, std::string& value) {
  static const std::string kCall[] = {"user_pref(", "pref("};
  std::size_t i = 0;
  SkipBlanks(line, i);
  std::size_t call = std::string::npos;
  for (const std::string& c : kCall)
    if (line.compare(i, c.size(), c) == 0) {
      call = i + c.size();
      break;
    }
  if (call == std::string::npos) return false;
  i = call;
  SkipBlanks(line, i);
  if (!ReadJsString(line, i, name)) return false;
  SkipBlanks(line, i);
  if (i >= line.size() || line[i] != ',') return false;
  ++i;
  SkipBlanks(line, i);
  // A value that is not a string is taken raw up to the next ')' with trailing blanks dropped:
  // user_pref("a", true ); yields "true".
  if (!ReadJsString(line, i, value)) {
    const std::size_t close = line.find(')', i);
    if (close == std::string::npos) return false;
    value = line.substr(i, close - i);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.pop_back();
  }
  return true;
}

// Where the program's block begins and ends (with its line break); false
// when the text has none.
bool FindBlock(const std::string& userJs, std::size_t& begin, std::size_t& end) {
  begin = userJs.find(kBlockBegin);
  // The begin marker counts only at the start of a line, and the end marker is searched after it.
  // The end position takes in one following \r\n or \n, so removing the block leaves no empty
  // line.
  if (begin == std::string::npos || (begin != 0 && userJs[begin - 1] != '\n')) return false;
  end = userJs.find(kBlockEnd, begin);
  if (end == std::string::npos) return false;
  end += std::strlen(kBlockEnd);
  if (userJs.compare(end, 2, "\r\n") == 0) end += 2;
  else if (end < userJs.size() && userJs[end] == '\n') ++end;
  return true;
}

}  // namespace

std::string DefaultFirefoxProfile(const std::string& profilesIni, const std::string& firefoxFolder) {
  const std::vector<TIniSection> sections = ParseIni(profilesIni);
  auto resolve = [&](const std::string& path, bool relative) {
    return relative ? firefoxFolder + "/" + path : path;
  };
  const TIniSection* marked = nullptr;
  const TIniSection* only = nullptr;
  int profiles = 0;
  for (const TIniSection& s : sections) {
    // An Install section with a Default wins at once, in file order, even over Profile sections
    // read before it; its path is relative unless it starts with '/'.
    if (s.Name.rfind("Install", 0) == 0 && !Value(s, "Default").empty()) {
      const std::string path = Value(s, "Default");
      return resolve(path, path[0] != '/');
    }
    if (s.Name.rfind("Profile", 0) != 0 || Value(s, "Path").empty()) continue;
    ++profiles;
    only = &s;
    if (Value(s, "Default") == "1" && !marked) marked = &s;
  }
  // Example: two Profile sections, neither marked Default=1, give no choice and an empty result; a
  // single one is chosen whether or not it is marked. A missing IsRelative counts as relative.
  const TIniSection* chosen = marked ? marked : profiles == 1 ? only : nullptr;
  if (!chosen) return {};
  return resolve(Value(*chosen, "Path"), Value(*chosen, "IsRelative") != "0");
}

std::map<std::string, std::string> ReadUserPrefs(const std::string& text) {
  std::map<std::string, std::string> prefs;
  std::string name, value;
  for (const std::string& line : SplitLines(text))
    if (ReadPrefLine(line, name, value)) prefs[name] = value;
  return prefs;
}

std::string WithSourceEditorBlock(const std::string& userJs, bool external, const std::string& path) {
  // The block uses CRLF breaks when the file already has any, else LF.
  std::string lineBreak = userJs.find("\r\n") != std::string::npos ? "\r\n" : "\n";
  const std::string block = std::string(kBlockBegin) + lineBreak + "user_pref(" + QuoteJs(kPrefExternal) + ", " +
                            (external ? "true" : "false") + ");" + lineBreak + "user_pref(" + QuoteJs(kPrefPath) +
                            ", " + QuoteJs(path) + ");" + lineBreak + kBlockEnd + lineBreak;
  std::size_t begin, end;
  if (FindBlock(userJs, begin, end)) return userJs.substr(0, begin) + block + userJs.substr(end);
  std::string out = userJs;
  // A last line without a break gets one, so the begin marker starts its own line and FindBlock
  // finds it again later.
  if (!out.empty() && out.back() != '\n') out += lineBreak;
  return out + block;
}

std::string WithoutSourceEditorBlock(const std::string& userJs) {
  std::size_t begin, end;
  return FindBlock(userJs, begin, end) ? userJs.substr(0, begin) + userJs.substr(end) : userJs;
}

std::string WithSourceEditorReset(const std::string& prefsJs, const std::string& program,
                                  const std::string& oldEditor) {
  std::string name, value;
  bool named = false;
  for (const std::string& line : SplitLines(prefsJs))
    if (ReadPrefLine(line, name, value) && name == kPrefPath && value == program) named = true;
  // The file is rewritten only when some path line names exactly this program; otherwise the
  // browser's text comes back unchanged.
  if (!named) return prefsJs;
  std::string out;
  std::size_t pos = 0;
  while (pos < prefsJs.size()) {
    std::size_t end = prefsJs.find('\n', pos);
    end = end == std::string::npos ? prefsJs.size() : end + 1;
    const std::string whole = prefsJs.substr(pos, end - pos);
    pos = end;
    std::string line = whole;
    std::string lineBreak;
    // Splits off the line's break, \n or \r\n, so a rewritten line keeps it; a last line without a
    // break gets none.
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
      lineBreak.insert(lineBreak.begin(), line.back());
      line.pop_back();
    }
    // Example: with old editor "/usr/bin/old", the path line becomes
    // user_pref("view_source.editor.path", "/usr/bin/old"); and the external line is set to true,
    // each keeping its former break. Every path and external line is rewritten or dropped, not
    // only the one naming the program.
    if (!ReadPrefLine(line, name, value) || (name != kPrefPath && name != kPrefExternal))
      out += whole;
    else if (!oldEditor.empty())
      out += "user_pref(" + QuoteJs(name) + ", " + (name == kPrefPath ? QuoteJs(oldEditor) : "true") + ");" + lineBreak;
    // else: without an old editor both lines go, and the browser's own viewer is back.
  }
  return out;
}

}  // namespace velmora
