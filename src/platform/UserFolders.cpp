// The per-user folders that stand in for the places of the Windows desktop.
#include "platform/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace velmora {

namespace {
std::string FromEnv(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}
}  // namespace

std::string SettingsFolder() {
  std::string home = FromEnv("VELMORA_HOME");
  if (!home.empty()) return home;
  std::string config = FromEnv("XDG_CONFIG_HOME");
  // The base directory rules ignore a relative path.
  if (!config.empty() && config[0] == '/') return config + "/velmora";
  std::string user = FromEnv("HOME");
  if (user.empty()) {
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) user = pw->pw_dir;
  }
  return user + "/.config/velmora";
}

std::string WindowsDirectory() { return SettingsFolder() + "/windows"; }

}  // namespace velmora
