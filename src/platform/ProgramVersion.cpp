// The program's own version and file, as the version resource gave them.
#include "platform/ProgramVersion.h"

#include <unistd.h>

#include <climits>
#include <cstdio>

#ifndef VELMORA_FILE_VERSION
#error "VELMORA_FILE_VERSION comes from the project version in CMake"
#endif
#if !defined(VELMORA_PRODUCT_NAME) || !defined(VELMORA_LEGAL_NOTICE)
#error "the product name and legal notice come from the top-level CMakeLists.txt"
#endif

namespace velmora {

std::string ProgramVersion() { return VELMORA_FILE_VERSION; }

std::string ProgramProductName() { return VELMORA_PRODUCT_NAME; }

std::string ProgramLegalCopyright() { return VELMORA_LEGAL_NOTICE; }

std::int64_t PackVersion(int major, int minor, int release, int build) {
  // Each part keeps only its low 16 bits, so a part of 70000 packs as 70000 & 0xFFFF = 4464.
  auto part = [](int v) { return static_cast<std::int64_t>(v & 0xFFFF); };
  return (part(major) << 48) | (part(minor) << 32) | (part(release) << 16) | part(build);
}

std::int64_t PackedProgramVersion() {
  int p[4] = {0, 0, 0, 0};
  char tail = 0;
  if (std::sscanf(VELMORA_FILE_VERSION, "%d.%d.%d.%d%c", &p[0], &p[1], &p[2], &p[3], &tail) != 4) return 0;
  return PackVersion(p[0], p[1], p[2], p[3]);
}

std::string ProgramFilePath() {
  char buf[PATH_MAX];
  // readlink does not add a terminating zero, so the string is built from the returned length. A
  // failure (-1) gives "".
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

}  // namespace velmora
