/*
 * Wraps version values in TVVersionInfo, fills the running program's instance once from the
 * compiled-in version, and composes the main window's version text from it.
 */
#include "extras/VersionInfo.h"

#include <cstdio>

#include "platform/ProgramVersion.h"

namespace velmora {

const TVVersionInfo& TVVersionInfo::Program() {
  static const TVVersionInfo info([] {
    TVersionValues values;
    values.Valid = true;
    values.Translation = "040704E4";  // German, Windows-1252
    values.Strings = {{"ProductName", ProgramProductName()},
                      {"FileVersion", ProgramVersion()},
                      {"LegalCopyright", ProgramLegalCopyright()}};
    const std::int64_t packed = PackedProgramVersion();
    // Unpacks four 16-bit parts from high to low, with part i at bit 48-16*i: the major version
    // comes from bits 48-63 and the build from bits 0-15.
    for (int i = 0; i < 4; ++i) values.Fixed[std::size_t(i)] = int((packed >> (48 - 16 * i)) & 0xFFFF);
    return values;
  }());
  return info;
}

std::string TVVersionInfo::Value(const std::string& name) const {
  if (!Values_.Valid) return {};
  auto it = Values_.Strings.find(name);
  return it == Values_.Strings.end() ? std::string() : it->second;
}

std::string TVVersionInfo::FileVersion() const {
  std::string version = Value("FileVersion");
  // The fixed parts are used only when version information exists but has no FileVersion string.
  if (!version.empty() || !Values_.Valid) return version;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%d.%d.%d.%d", Values_.Fixed[0], Values_.Fixed[1], Values_.Fixed[2],
                Values_.Fixed[3]);
  return buf;
}

std::int64_t TVVersionInfo::NumericVersion() const {
  return PackVersion(Values_.Fixed[0], Values_.Fixed[1], Values_.Fixed[2], Values_.Fixed[3]);
}

std::string BuildVersionText(const TVVersionInfo& info) {
  return info.ProductName() + " (Build " + info.FileVersion() + "), " + info.LegalCopyright();
}

}  // namespace velmora
