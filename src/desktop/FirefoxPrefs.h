// The browser's profile and preference files: which profile is the default,
// what a preference is, and the program's own block in user.js.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace velmora {

// The folder of the default profile named by profiles.ini (its text and its
// folder given): the installation's default, else the profile marked
// Default=1, else the only one. Empty when there is none.
std::string DefaultFirefoxProfile(const std::string& profilesIni, const std::string& firefoxFolder);

// The values of user_pref("name", value); lines, later ones winning; a
// string value unescaped, true and false as those words.
std::map<std::string, std::string> ReadUserPrefs(const std::string& text);

// user.js with the program's block saying whether the view-source editor is
// external and which program it is: an existing block replaced in place,
// else appended; every other byte kept.
std::string WithSourceEditorBlock(const std::string& userJs, bool external, const std::string& path);
// user.js without the program's block; every other byte kept.
std::string WithoutSourceEditorBlock(const std::string& userJs);

// prefs.js as the browser stored it after reading the block: when it names
// the program as the source editor, the old editor instead (or, without
// one, neither preference, so the browser's own viewer is back).
std::string WithSourceEditorReset(const std::string& prefsJs, const std::string& program,
                                  const std::string& oldEditor);

inline constexpr const char* kPrefExternal = "view_source.editor.external";
inline constexpr const char* kPrefPath = "view_source.editor.path";

}  // namespace velmora
