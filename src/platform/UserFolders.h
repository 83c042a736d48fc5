// The per-user folders that stand in for the places of the Windows desktop.
#pragma once

#include <string>

namespace velmora {

// Settings and the registry files: $VELMORA_HOME, else $XDG_CONFIG_HOME/velmora,
// else ~/.config/velmora. Not created here.
std::string SettingsFolder();
// The stand-in for the Windows directory: "windows" in the settings folder,
// without a trailing delimiter.
std::string WindowsDirectory();

}  // namespace velmora
