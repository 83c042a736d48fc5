/*
 * Derives every path the desktop changes touch from the user's data, config and home folders,
 * reading them afresh on each call.
 */
#include "desktop/DesktopPlaces.h"

#include "desktop/DesktopEntry.h"
#include "platform/UserFolders.h"

namespace velmora {

TDesktopPlaces TDesktopPlaces::Current() {
  TDesktopPlaces places;
  const std::string data = XdgDataHome();
  const std::string config = XdgConfigHome();
  places.ApplicationsFolder = data + "/applications";
  places.DesktopEntry = places.ApplicationsFolder + "/" + kDesktopEntryId;
  places.SendToEntry = data + "/Thunar/sendto/" + kDesktopEntryId;
  // One list per current desktop, in the order CurrentDesktops gives, with mimeapps.list appended
  // last.
  for (const std::string& desktop : CurrentDesktops())
    places.MimeAppsLists.push_back(config + "/" + desktop + "-mimeapps.list");
  places.MimeAppsList = config + "/mimeapps.list";
  places.MimeAppsLists.push_back(places.MimeAppsList);
  places.FirefoxFolder = HomeFolder() + "/.mozilla/firefox";
  places.ProfilesIni = places.FirefoxFolder + "/profiles.ini";
  return places;
}

}  // namespace velmora
