// Scans text through the highlighter contract and writes the tokens in the
// readable form of the golden files: `Attribute "text"` separated by two spaces.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "highlight/CodeHighlighter.h"

namespace velmora::test {

struct TToken {
  std::string Attribute;  // "(none)" for a token without attribute
  std::string Text;
  int Start = 0;
  friend bool operator==(const TToken&, const TToken&) = default;
};

struct TScannedLine {
  std::vector<TToken> Tokens;
  TCodeRangeState EndRange = 0;
  friend bool operator==(const TScannedLine&, const TScannedLine&) = default;
};

// Scans one line from the highlighter's current range; stops with a failure
// token if the line does not end within one token per byte.
TScannedLine ScanLine(TCodeCustomHighlighter& hl, std::string_view line, int lineNumber = 0);

// ResetRangeState, then every line in turn.
std::vector<TScannedLine> ScanText(TCodeCustomHighlighter& hl, const std::vector<std::string>& lines);

// Escapes quotes, backslashes, control characters and bytes above 126.
std::string Escape(std::string_view text);

// The tokens of a line; withRange appends "  [range N]" when N is not 0.
std::string Dump(const TScannedLine& line, bool withRange);

// Splits at LF; a final LF adds no empty line.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace velmora::test
