// Highlighters in the configurations the tests name by a short key.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "highlight/CodeHighlighter.h"

namespace velmora::test {

// "pas", "pas-d3" (D4syntax off), "cpp", "ini", "gen" (the program's own
// configuration: no comment styles, keywords DOOF and HALLO), "gen-ansi",
// "gen-pas", "gen-c", "gen-asm", "gen-dq" (double-quote strings), "gen-pre"
// (preprocessor lines) and "gen-all" (every form, the golden sample's set-up).
std::unique_ptr<TCodeCustomHighlighter> MakeHighlighter(std::string_view key);

// One key per highlighter class and General configuration worth scanning at large.
const std::vector<std::string_view>& PropertyKeys();

// A language's test file registers its highlighter under a key, with its
// golden sample under examples/ (empty when it has none):
//   static TTestHighlighterRegistration reg("java", [] { return std::make_unique<TJavaHighlighter>(); }, "sample.java");
// The key then works with MakeHighlighter, joins PropertyKeys and the sample
// joins GoldenSamples.
struct TTestHighlighterRegistration {
  using TFactory = std::function<std::unique_ptr<TCodeCustomHighlighter>()>;
  TTestHighlighterRegistration(std::string key, TFactory factory, std::string sampleFile = {});
};

struct TRegisteredHighlighter {
  std::string Key;
  TTestHighlighterRegistration::TFactory Factory;
  std::string SampleFile;
};
std::vector<TRegisteredHighlighter>& RegisteredHighlighters();

}  // namespace velmora::test
