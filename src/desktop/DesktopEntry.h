// The program's desktop entry: written so that menus, "Öffnen mit" and the
// file manager's "Senden an" can start it, and read back to learn whose it is.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace velmora {

// A desktop change that cannot be made; the message is German and names
// the file or value and the reason.
class EDesktopError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kDesktopEntryId = "velmora.desktop";

// The program path as the first word of Exec=: quoted (with the quote,
// backquote, dollar and backslash escaped) only when it holds a character
// the entry rules reserve, "%" doubled, then escaped as a string value.
// Raises EDesktopError for a path no entry can hold (not absolute, control
// characters, no UTF-8).
std::string ExecProgramWord(const std::string& program);

// The whole entry; hidden ones (NoDisplay) serve associations only.
std::string DesktopEntryText(const std::string& program, bool hidden);

struct TDesktopEntryInfo {
  bool Ours = false;     // carries X-Velmora=true
  bool Hidden = false;   // NoDisplay=true
  std::string Program;   // the first word of Exec=, unquoted
};
// What an entry file says; nothing when the text has no entry group.
std::optional<TDesktopEntryInfo> ReadDesktopEntry(const std::string& text);

}  // namespace velmora
