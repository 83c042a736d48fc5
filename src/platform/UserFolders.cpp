// The per-user folders that stand in for the places of the Windows desktop.
#include "platform/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>

namespace velmora {

namespace {
std::string FromEnv(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// The base directory rules ignore a relative path.
std::string AbsoluteFromEnv(const char* name) {
  std::string value = FromEnv(name);
  // An unset, empty or relative value all come back empty, which the XDG callers take as unset.
  return !value.empty() && value[0] == '/' ? value : std::string();
}
}  // namespace

std::string HomeFolder() {
  std::string user = FromEnv("HOME");
  if (user.empty()) {
    // The password database is asked only when HOME is unset or empty; when both fail the result
    // is empty and the XDG folders become "/.config" and "/.local/share".
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) user = pw->pw_dir;
  }
  return user;
}

std::string XdgDataHome() {
  std::string data = AbsoluteFromEnv("XDG_DATA_HOME");
  return data.empty() ? HomeFolder() + "/.local/share" : data;
}

std::string XdgConfigHome() {
  std::string config = AbsoluteFromEnv("XDG_CONFIG_HOME");
  return config.empty() ? HomeFolder() + "/.config" : config;
}

std::vector<std::string> CurrentDesktops() {
  std::vector<std::string> desktops;
  const std::string value = FromEnv("XDG_CURRENT_DESKTOP");
  std::size_t start = 0;
  // The <= lets an empty value or a trailing colon run one more pass whose empty name is dropped,
  // so "GNOME::KDE:" gives "gnome" and "kde".
  while (start <= value.size()) {
    std::size_t colon = value.find(':', start);
    if (colon == std::string::npos) colon = value.size();
    std::string name = value.substr(start, colon - start);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!name.empty()) desktops.push_back(name);
    start = colon + 1;
  }
  return desktops;
}

std::string SettingsFolder() {
  std::string home = FromEnv("VELMORA_HOME");
  // Unlike the XDG bases, VELMORA_HOME is used as it stands, even when relative.
  if (!home.empty()) return home;
  return XdgConfigHome() + "/velmora";
}

std::string WindowsDirectory() { return SettingsFolder() + "/windows"; }

}  // namespace velmora
