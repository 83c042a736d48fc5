// The about box's remarks: what is new in this version, and thanks.
#pragma once

#include <string>

namespace velmora {

// The release notes of this version as shipped in data/release-notes.txt.
std::string ReleaseNotes();
// Release notes and acknowledgements, lines separated by "\n".
std::string AboutRemarks(const std::string& fileVersion);

}  // namespace velmora
