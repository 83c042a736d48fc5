// Snippet tables and sample contract checks shared by the language highlighter tests.
// The sample checks serve highlighters the shared checks cannot take: those
// whose whitespace attribute depends on the section a line is in, that name no
// default attributes, or whose texts do not start in range 0.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "highlight/CodeHighlighter.h"

namespace velmora::test {

using THighlighterFactory = std::function<std::unique_ptr<TCodeCustomHighlighter>()>;

struct TLineSnippet {
  std::vector<std::string> Lines;         // scanned in order after ResetRangeState
  std::vector<std::string> Expected;      // Dump of each line's tokens
  std::vector<TCodeRangeState> Ranges;    // range at the end of each line
};

void ExpectSnippets(const THighlighterFactory& make,
                    const std::vector<TLineSnippet>& snippets);

// The attribute name a whitespace token gets on a line that starts in range.
using TWhitespaceName = std::function<std::string(TCodeRangeState lineStart)>;

// The sample against examples/<file>.tokens (rewritten instead when
// VELMORA_REGEN_GOLDEN=1), then the contract over the sample and over
// generated lines built from fragments: every byte in exactly one token,
// rescanning any line from its stored range gives the full scan's tokens, and
// a trailing CR adds only a whitespace token.
void ExpectSampleContract(const THighlighterFactory& make, const std::string& sampleFile,
                          const TWhitespaceName& whitespace,
                          const std::vector<std::string>& fragments);

}  // namespace velmora::test
