// The language of a file by its name or by its first line.
#include "highlight/CodeHighlighterChoice.h"

namespace velmora {

namespace {

struct TNameRule {
  std::string_view Name;
  std::string_view Language;
};

// Files known by their whole name; the shell's start-up files are sourced by it.
constexpr TNameRule kNames[] = {
    {"Makefile", "Makefile"},      {"makefile", "Makefile"},      {"GNUmakefile", "Makefile"},
    {"CMakeLists.txt", "CMake"},   {"PKGBUILD", "Shell"},         {"APKBUILD", "Shell"},
    {".bashrc", "Shell"},          {".bash_profile", "Shell"},    {".bash_login", "Shell"},
    {".bash_logout", "Shell"},     {".bash_aliases", "Shell"},    {".profile", "Shell"},
    {".zshrc", "Shell"},           {".zshenv", "Shell"},          {".zprofile", "Shell"},
    {".zlogin", "Shell"},          {".zlogout", "Shell"},         {".kshrc", "Shell"},
    {".xinitrc", "Shell"},         {".xsession", "Shell"},        {"bash.bashrc", "Shell"},
};

// Interpreters by the name of their program, a version number after it
// ignored ("python3.11", "perl5").
constexpr TNameRule kInterpreters[] = {
    {"sh", "Shell"},      {"bash", "Shell"},   {"dash", "Shell"},   {"zsh", "Shell"},
    {"ksh", "Shell"},     {"mksh", "Shell"},   {"ash", "Shell"},    {"busybox", "Shell"},
    {"python", "Python"}, {"perl", "Perl"},    {"make", "Makefile"}, {"awk", "AWK"},
    {"gawk", "AWK"},      {"mawk", "AWK"},     {"nawk", "AWK"},     {"tclsh", "Tcl/Tk"},
    {"wish", "Tcl/Tk"},   {"php", "PHP"},      {"node", "Javascript"}, {"nodejs", "Javascript"},
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view NextWord(std::string_view& rest) {
  std::size_t at = 0;
  while (at < rest.size() && IsBlank(rest[at])) ++at;
  std::size_t end = at;
  while (end < rest.size() && !IsBlank(rest[end]) && rest[end] != '\r') ++end;
  const std::string_view word = rest.substr(at, end - at);
  rest.remove_prefix(end);
  return word;
}

std::string_view BaseName(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// "python3.11" -> "python"; "x86_64-linux-gnu-python3" stays unknown.
std::string_view WithoutVersion(std::string_view program) {
  std::size_t end = program.size();
  while (end > 0 && ((program[end - 1] >= '0' && program[end - 1] <= '9') || program[end - 1] == '.' ||
                     program[end - 1] == '-'))
    --end;
  return program.substr(0, end);
}

}  // namespace

std::string LanguageForFileName(std::string_view name) {
  for (const TNameRule& rule : kNames)
    if (rule.Name == name) return std::string(rule.Language);
  return {};
}

std::string LanguageForFirstLine(std::string_view line) {
  if (line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
  if (line.substr(0, 5) == "<?xml") return "XML";
  if (line.substr(0, 2) != "#!") return {};
  std::string_view rest = line.substr(2);
  std::string_view program = BaseName(NextWord(rest));
  if (program == "env") {
    // "env -S python3 -u", "env LANG=C perl": the first word that is neither
    // an option nor an assignment names the program.
    for (;;) {
      const std::string_view word = NextWord(rest);
      if (word.empty()) return {};
      if (word.front() == '-' || word.find('=') != std::string_view::npos) continue;
      program = BaseName(word);
      break;
    }
  }
  const std::string_view bare = WithoutVersion(program);
  for (const TNameRule& rule : kInterpreters)
    if (rule.Name == bare) return std::string(rule.Language);
  return {};
}

}  // namespace velmora
