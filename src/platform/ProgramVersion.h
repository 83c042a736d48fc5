// The program's own version and file, as the version resource gave them.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// "2.7.0.0": major, minor, release, build.
std::string ProgramVersion();
// "Velmora".
std::string ProgramProductName();
// The legal notice, "Copyright (C) ...".
std::string ProgramLegalCopyright();
// The four parts packed from high to low into 16 bits each.
std::int64_t PackVersion(int major, int minor, int release, int build);
// ProgramVersion() packed; 0 when it does not have four numeric parts.
std::int64_t PackedProgramVersion();
// Full path of the running program file; "" when the system does not say.
std::string ProgramFilePath();

}  // namespace velmora
