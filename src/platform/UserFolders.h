// The per-user folders that stand in for the places of the Windows desktop.
#pragma once

#include <string>
#include <vector>

namespace velmora {

// Settings and the registry files: $VELMORA_HOME, else $XDG_CONFIG_HOME/velmora,
// else ~/.config/velmora. Not created here.
std::string SettingsFolder();
// The stand-in for the Windows directory: "windows" in the settings folder,
// without a trailing delimiter.
std::string WindowsDirectory();

// The user's home folder: $HOME, else the password database's entry.
std::string HomeFolder();
// The base folders of the desktop: $XDG_DATA_HOME and $XDG_CONFIG_HOME when
// absolute (a relative value is ignored), else ~/.local/share and ~/.config.
std::string XdgDataHome();
std::string XdgConfigHome();
// The desktops of $XDG_CURRENT_DESKTOP, lower-cased, in their order.
std::vector<std::string> CurrentDesktops();

}  // namespace velmora
