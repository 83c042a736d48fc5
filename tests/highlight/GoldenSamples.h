// The sample sources under examples/ and the highlighter configuration for each.
#pragma once

#include <string>
#include <vector>

namespace velmora::test {

struct TGoldenSample {
  std::string File;  // name inside examples/; the expected tokens are in File + ".tokens"
  std::string Key;   // see MakeHighlighter
};

const std::vector<TGoldenSample>& GoldenSamples();
std::string ExamplesDir();
std::string ReadSample(const std::string& file);  // the bytes of examples/file

}  // namespace velmora::test
