// Scans text through the highlighter contract and writes the tokens in the
// readable form of the golden files: `Attribute "text"` separated by two spaces.
#include "TokenDump.h"

#include <cstdio>

namespace velmora::test {

// Takes one token per step until AtLineEnd, recording each token's attribute name, text and start.
// RangeState after the last token becomes the line's end range, and the next ScanLine continues
// from it unless the range is reset.
TScannedLine ScanLine(TCodeCustomHighlighter& hl, std::string_view line, int lineNumber) {
  TScannedLine result;
  hl.StartLine(line, lineNumber);
  for (std::size_t guard = 0; !hl.AtLineEnd(); hl.NextToken()) {
    // A line of n bytes holds at most n non-empty tokens, so more than n + 1 steps means the
    // scanner is not advancing. For "ab" the fourth step stops the loop, and the failure token,
    // with Start -1, makes any comparison fail instead of looping forever.
    if (++guard > line.size() + 1) {
      result.Tokens.push_back({"<line does not end>", "", -1});
      break;
    }
    const TCodeHighlighterAttributes* attribute = hl.TokenAttribute();
    result.Tokens.push_back({attribute ? attribute->Name() : "(none)", hl.TokenText(), hl.TokenStart()});
  }
  result.EndRange = hl.RangeState();
  return result;
}

std::vector<TScannedLine> ScanText(TCodeCustomHighlighter& hl, const std::vector<std::string>& lines) {
  std::vector<TScannedLine> result;
  // The reset makes each call start from the same range, whatever the highlighter scanned before.
  hl.ResetRangeState();
  for (std::size_t i = 0; i < lines.size(); ++i)
    result.push_back(ScanLine(hl, lines[i], static_cast<int>(i)));
  return result;
}

std::string Escape(std::string_view text) {
  std::string out;
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 32 || c > 126) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string Dump(const TScannedLine& line, bool withRange) {
  std::string out;
  for (const TToken& token : line.Tokens) {
    if (!out.empty()) out += "  ";
    out += token.Attribute + " \"" + Escape(token.Text) + "\"";
  }
  // Range 0 is left out, so such lines dump as tokens only.
  if (withRange && line.EndRange != 0) out += "  [range " + std::to_string(line.EndRange) + "]";
  return out;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // A trailing LF yields no empty last line and empty text yields no lines, but "a\n\nb" still
  // yields a middle "".
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace velmora::test
