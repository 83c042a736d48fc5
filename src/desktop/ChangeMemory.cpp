/*
 * Writes and reads a tab-separated record of folders and of files, each with optional original and
 * written texts and a list of edits. Every field is escaped so one line holds one record. Find and
 * For hand out a file's record only while its Written text equals the caller's current one, and
 * drop it otherwise.
 */
#include "desktop/ChangeMemory.h"

#include <algorithm>

namespace velmora {

namespace {

const char kHeader[] = "# Velmora: Änderungen am Desktop, Version 1";

// One field per tab-separated column, so tabs and line breaks are escaped.
std::string Escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

std::string Unescape(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // A backslash at the very end is kept as it is. Any other escaped character stands for itself,
    // so "\\\\" gives back one backslash.
    if (s[i] != '\\' || i + 1 == s.size()) {
      out += s[i];
      continue;
    }
    const char c = s[++i];
    out += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
  }
  return out;
}

// Splits at every tab. For example, "edit\tK\tG\tX" gives four columns, and a trailing tab adds an
// empty one.
std::vector<std::string> Columns(const std::string& line) {
  std::vector<std::string> columns;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    columns.push_back(Unescape(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start)));
    if (tab == std::string::npos) return columns;
    start = tab + 1;
  }
}

// "name" alone stands for nothing, "name<TAB>text" for a text (maybe empty).
std::string OptionalLine(const char* name, const std::optional<std::string>& value) {
  return value ? std::string(name) + "\t" + Escape(*value) + "\n" : std::string(name) + "\n";
}

}  // namespace

TChangeMemory TChangeMemory::FromText(const std::string& text) {
  TChangeMemory memory;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    // Skips the header, any "#" line and empty lines.
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> c = Columns(line);
    const bool hasValue = c.size() > 1;
    if (c[0] == "folder" && hasValue) {
      memory.Folders.push_back(c[1]);
    } else if (c[0] == "file" && hasValue) {
      // The lines that follow attach to the last file read. A file starts with neither text and no
      // edits.
      memory.Files.push_back({c[1], std::nullopt, std::nullopt, {}});
    } else if (memory.Files.empty()) {
      continue;  // a file's lines without the file
    } else if (c[0] == "original") {
      // "original" alone means no text, unlike "original\t", which means an empty one.
      memory.Files.back().Original = hasValue ? std::optional<std::string>(c[1]) : std::nullopt;
    } else if (c[0] == "written") {
      memory.Files.back().Written = hasValue ? std::optional<std::string>(c[1]) : std::nullopt;
    } else if (c[0] == "edit" && c.size() == 4) {
      memory.Files.back().Edits.push_back({c[1], c[2], c[3]});
    }
  }
  return memory;
}

std::string TChangeMemory::Text() const {
  std::string text = std::string(kHeader) + "\n";
  for (const std::string& folder : Folders) text += "folder\t" + Escape(folder) + "\n";
  for (const TFileMemory& file : Files) {
    text += "file\t" + Escape(file.Name) + "\n";
    text += OptionalLine("original", file.Original);
    text += OptionalLine("written", file.Written);
    for (const TFileEdit& edit : file.Edits)
      text += "edit\t" + Escape(edit.Kind) + "\t" + Escape(edit.Group) + "\t" + Escape(edit.Key) + "\n";
  }
  return text;
}

TFileMemory* TChangeMemory::Find(const std::string& name, const std::optional<std::string>& now) {
  auto it = std::find_if(Files.begin(), Files.end(), [&](const TFileMemory& f) { return f.Name == name; });
  if (it == Files.end()) return nullptr;
  // Also covers one text being absent and the other present. The stale record is erased, so its
  // edits are never reused.
  if (it->Written != now) {
    Files.erase(it);
    return nullptr;
  }
  return &*it;
}

TFileMemory& TChangeMemory::For(const std::string& name, const std::optional<std::string>& now) {
  if (TFileMemory* found = Find(name, now)) return *found;
  // A new record starts with Original and Written both set to now.
  Files.push_back({name, now, now, {}});
  return Files.back();
}

void TChangeMemory::Forget(const std::string& name) {
  // Removes every record of that name.
  std::erase_if(Files, [&](const TFileMemory& f) { return f.Name == name; });
}

}  // namespace velmora
