// The sample sources under examples/ and the highlighter configuration for each.
#include "GoldenSamples.h"
#include "TestHighlighters.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace velmora::test {

const std::vector<TGoldenSample>& GoldenSamples() {
  static const std::vector<TGoldenSample> samples = [] {
    std::vector<TGoldenSample> s = {
        {"sample.pas", "pas"},
        {"sample.cpp", "cpp"},
        {"sample.ini", "ini"},
        {"sample-general.txt", "gen-all"},
    };
    for (const auto& r : RegisteredHighlighters())
      if (!r.SampleFile.empty()) s.push_back({r.SampleFile, r.Key});
    return s;
  }();
  return samples;
}

std::string ExamplesDir() {
  // The source folder comes from the build, not __FILE__: a compiler cache may
  // compile with relative paths.
  return (std::filesystem::path(VELMORA_TEST_SOURCE_DIR) / "examples").string();
}

std::string ReadSample(const std::string& file) {
  const std::string path = ExamplesDir() + "/" + file;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace velmora::test
