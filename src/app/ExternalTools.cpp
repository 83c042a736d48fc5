/*
 * Stateless helpers for external tools. Records are split at and joined with "<|>", and file names
 * gain or lose one pair of quotes for the browse field. They also build menu captions and launch
 * arguments. BuildToolArguments splits a parameter pattern with NextParam, the splitter of the
 * program's own command line. Substitute then fills each argument's placeholders from the two
 * parts StripExtension yields.
 */
#include "app/ExternalTools.h"

#include "app/CommandLine.h"

namespace velmora {

namespace {

const std::string kSeparator = "<|>";
// Cap on the characters kept after the first separator; anything beyond is dropped.
constexpr std::size_t kMaxRest = 9999;

std::string Trimmed(const std::string& text) {
  std::size_t b = 0, e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
  return text.substr(b, e - b);
}

// A single "&" would underline the next letter in a menu; doubled it shows itself, so "R&D" gives
// "R&&D".
std::string EscapeMnemonics(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&') out.push_back('&');
    out.push_back(c);
  }
  return out;
}

std::string FileNamePart(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Substitute(const std::string& argument, const std::string& fileName) {
  const std::string withoutExt = StripExtension(fileName);
  // The part StripExtension cut off, dot included: "/home/anna/hallo.java" gives
  // "/home/anna/hallo" and ".java".
  const std::string ext = fileName.substr(withoutExt.size());
  std::string out;
  for (std::size_t i = 0; i < argument.size(); ++i) {
    const char next = i + 1 < argument.size() ? argument[i + 1] : '\0';
    // Only a % followed by 1, 2 or 3 is replaced; "%4", "%%" or a trailing % are copied as they
    // stand.
    if (argument[i] == '%' && next >= '1' && next <= '3') {
      out += next == '1' ? fileName : next == '2' ? withoutExt : ext;
      // Skips the digit. Inserted text goes to out and is never scanned again.
      ++i;
    } else {
      out.push_back(argument[i]);
    }
  }
  return out;
}

}  // namespace

TToolRecord ParseToolRecord(const std::string& record) {
  TToolRecord tool;
  const std::size_t first = record.find(kSeparator);
  if (first == std::string::npos) {
    tool.Program = record;
    return tool;
  }
  tool.Program = record.substr(0, first);
  const std::string rest = record.substr(first + kSeparator.size(), kMaxRest);
  const std::size_t second = rest.find(kSeparator);
  if (second == std::string::npos) {
    tool.Parameters = rest;
  } else {
    tool.Parameters = rest.substr(0, second);
    // Everything after the second separator, further separators included, is the display name.
    tool.DisplayName = rest.substr(second + kSeparator.size());
  }
  return tool;
}

std::string MakeToolRecord(const TToolRecord& tool) {
  return tool.Program + kSeparator + tool.Parameters + kSeparator + tool.DisplayName;
}

std::string QuoteFileName(const std::string& name) {
  std::string quoted = name;
  // An empty name becomes two double quotes, the preset of a tool that is not set up; a name
  // already in quotes stays as it is.
  if (quoted.empty() || quoted.front() != '"') quoted.insert(quoted.begin(), '"');
  if (quoted.size() < 2 || quoted.back() != '"') quoted.push_back('"');
  if (Trimmed(quoted) == "\"") return "\"\"";
  return quoted;
}

std::string UnquoteFileName(const std::string& name) {
  std::string plain = name;
  // At most one quote is removed from each end, so two double quotes give the empty name.
  if (!plain.empty() && plain.front() == '"') plain.erase(plain.begin());
  if (!plain.empty() && plain.back() == '"') plain.pop_back();
  return plain;
}

std::string ToolProgram(const TToolRecord& tool) { return UnquoteFileName(tool.Program); }

std::string StripExtension(const std::string& fileName) {
  const std::size_t dot = fileName.rfind('.');
  const std::size_t slash = fileName.rfind('/');
  // A dot before the last slash belongs to a folder, so "/a.b/c" has no extension and comes back
  // whole.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return fileName;
  return fileName.substr(0, dot);
}

std::string ToolCaption(int index, const TToolRecord& tool) {
  std::string number(1, '&');
  number += std::to_string(index + 1);
  number += ". ";
  if (!Trimmed(tool.DisplayName).empty()) return number + EscapeMnemonics(tool.DisplayName);
  // Without a display name, the caption is the program's last path part and the raw pattern, e.g.
  // "&1. javac %1".
  return number + EscapeMnemonics(FileNamePart(UnquoteFileName(tool.Program)) + " " + tool.Parameters);
}

std::string StandardToolCaption(int standardTool) {
  return "Mit Standard-Tool (Tool " + std::to_string(standardTool + 1) + ") ausführen";
}

bool UsesFileName(const std::string& pattern) {
  for (std::size_t i = 0; i + 1 < pattern.size(); ++i)
    if (pattern[i] == '%' && pattern[i + 1] >= '1' && pattern[i + 1] <= '3') return true;
  return false;
}

std::vector<std::string> BuildToolArguments(const std::string& pattern, const std::string& fileName) {
  std::vector<std::string> arguments;
  std::size_t pos = 0;
  for (;;) {
    const std::size_t start = pos;
    const std::string argument = NextParam(pattern, pos);
    if (argument.empty()) break;
    const std::string value = Substitute(argument, fileName);
    // A double quote in the text this call consumed marks the argument as quoted. For
    // "/tmp/Makefile", the pattern -o "%3" gives "-o" and an empty argument, while an unquoted %3
    // gives only "-o".
    const bool quoted = pattern.find('"', start) < pos;
    if (!value.empty() || quoted) arguments.push_back(value);
  }
  return arguments;
}

std::string ToolSetupQuestion(int index) {
  return "Tool " + std::to_string(index + 1) +
         " wurde noch nicht eingerichtet, möchten Sie es jetzt einrichten ?\r\n\r\nEin Tip: Wenn Sie "
         "ein Tool bearbeiten oder entfernen möchten, können Sie das in der Toolverwaltung unter "
         "\"Ansicht -> Einstellungen -> Extras/Externe Tools\" tun";
}

}  // namespace velmora
