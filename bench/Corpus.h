// Where the benchmark corpus lives (generated once by scripts/bench).
#pragma once

#include <cstdlib>
#include <string>

namespace velmora::bench {

inline std::string CorpusDir() {
  const char* dir = std::getenv("VELMORA_CORPUS");
  return dir && *dir ? dir : "/tmp/velmora-corpus";
}

// Full path of a corpus file: big.c (~100 MB), slice.c (~10 MB),
// oneline.txt (20 MB, no break), crlf.txt (10 MB), german1252.txt (5 MB),
// german-utf8.txt (~100 MB of UTF-8 German with some wide characters).
inline std::string CorpusFile(const std::string& name) { return CorpusDir() + "/" + name; }

}  // namespace velmora::bench
