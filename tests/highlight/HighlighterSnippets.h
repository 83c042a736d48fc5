// Short texts scanned from the reset state against their tokens and end-of-line ranges.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TokenDump.h"

namespace velmora::test {

struct TSnippetCase {
  std::vector<std::string> Lines;
  std::vector<std::string> Expected;     // Dump() of each line
  std::vector<TCodeRangeState> Ranges;  // range after each line
};

inline void ExpectSnippets(TCodeCustomHighlighter& hl, const std::vector<TSnippetCase>& cases) {
  for (const TSnippetCase& snippet : cases) {
    hl.ResetRangeState();
    for (std::size_t i = 0; i < snippet.Lines.size(); ++i) {
      std::string trace = "line \"";
      trace += Escape(snippet.Lines[i]);
      trace += '"';
      SCOPED_TRACE(trace);
      const TScannedLine line = ScanLine(hl, snippet.Lines[i], static_cast<int>(i));
      EXPECT_EQ(Dump(line, false), snippet.Expected.at(i));
      EXPECT_EQ(line.EndRange, snippet.Ranges.at(i));
    }
  }
}

}  // namespace velmora::test
