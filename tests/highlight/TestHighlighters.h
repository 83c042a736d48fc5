// Highlighters in the configurations the tests name by a short key.
#pragma once

#include <memory>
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

}  // namespace velmora::test
