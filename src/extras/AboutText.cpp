/*
 * Builds the about box's remarks from this version's release notes, headed by the file version and
 * the release date set at build time, and closes them with a fixed block of acknowledgements.
 */
#include "extras/AboutText.h"

#ifndef VELMORA_RELEASE_DATE
#error "the release date comes from the top-level CMakeLists.txt"
#endif

namespace velmora {

std::string AboutRemarks(const std::string& fileVersion) {
  std::string date = VELMORA_RELEASE_DATE;  // "2026-12-16" becomes "16.12.2026"
  // A date of exactly ten characters is reordered by position from year-month-day to
  // day.month.year; a date of any other length is shown as defined.
  if (date.size() == 10) date = date.substr(8, 2) + "." + date.substr(5, 2) + "." + date.substr(0, 4);
  std::string text = "Neu in Version " + fileVersion + " vom " + date + ":\n\n";
  text += ReleaseNotes();
  // Ensures there is a line break after the notes, so the leading "\n" of the acknowledgements
  // leaves one blank line.
  if (!text.empty() && text.back() != '\n') text += '\n';
  text +=
      "\nDanksagungen:\n"
      "- Qt 6 (The Qt Company Ltd. und Mitwirkende), verwendet unter der GNU Lesser General "
      "Public License Version 3 (LGPL 3). Den Quelltext gibt es unter https://www.qt.io/.\n"
      "- Crypto++ (Wei Dai und Mitwirkende), verwendet unter der Boost Software License 1.0.\n"
      "- Allen, die Fehler gemeldet, Wünsche geäußert und Velmora weiterempfohlen haben.\n";
  return text;
}

}  // namespace velmora
