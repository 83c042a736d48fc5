// Lines of a small configuration file, for reading: breaks (LF or CR LF)
// taken off. Files that are edited keep their breaks (see TMimeAppsList).
#pragma once

#include <string>
#include <vector>

namespace velmora {

inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    pos = end + 1;
  }
  return lines;
}

}  // namespace velmora
