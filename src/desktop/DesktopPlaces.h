// Where the desktop and the browser look for what the program writes, from
// the user's base folders as they are now.
#pragma once

#include <string>
#include <vector>

namespace velmora {

struct TDesktopPlaces {
  std::string ApplicationsFolder;  // $XDG_DATA_HOME/applications
  std::string DesktopEntry;        // the entry menus and "Öffnen mit" show
  std::string SendToEntry;         // the file manager's "Senden an"
  // The association lists in lookup order: the desktops' own lists
  // ($XDG_CONFIG_HOME/<desktop>-mimeapps.list) before mimeapps.list.
  std::vector<std::string> MimeAppsLists;
  std::string MimeAppsList;        // $XDG_CONFIG_HOME/mimeapps.list, the last of them
  std::string FirefoxFolder;       // ~/.mozilla/firefox
  std::string ProfilesIni;

  static TDesktopPlaces Current();
  bool operator==(const TDesktopPlaces&) const = default;
};

}  // namespace velmora
