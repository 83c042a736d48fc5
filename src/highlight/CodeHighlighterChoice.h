// The language of a file that its extension does not place: by the file's
// name (Makefile, CMakeLists.txt, .bashrc) and by its first line ("#!"
// interpreter lines, "<?xml").
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The LanguageName of the highlighter for a file of this name (without its
// folder), or empty.
std::string LanguageForFileName(std::string_view name);

// The LanguageName of the highlighter for a file that begins with this line,
// or empty.
std::string LanguageForFirstLine(std::string_view line);

}  // namespace velmora
