// Fuzz targets: each feeds one input to a component that reads outside data
// and checks the promises it makes for any input. A broken promise raises
// EFuzzFailure; a crash or a sanitizer report is a failure by itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "highlight/CodeHighlighter.h"

namespace velmora::fuzz {

class EFuzzFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Every highlighter class in its default configuration, then the variants
// its options make (dialects, comment styles, string delimiters).
struct THighlighterConfiguration {
  std::string Name;
  std::unique_ptr<TCodeCustomHighlighter> (*Make)(int variant);
  int Variant = 0;
};
const std::vector<THighlighterConfiguration>& HighlighterConfigurations();

// The first byte picks the configuration, the rest are lines split at LF
// (CR, NUL and high bytes stay in them). Every line is scanned from the
// state the line before left, and again from the state an earlier line
// left: the tokens cover the line once, in order, inside it.
void FuzzHighlighters(std::string_view data);
// The tokens of one line from the given start state, checked as above.
void CheckLineTokens(TCodeCustomHighlighter& hl, std::string_view line, TCodeRangeState start);

// A settings file: read or refused with ERegistryFormatError, nothing else;
// what is read comes back unchanged through its own text form.
void FuzzRegistryText(std::string_view data);

// A document file: loaded, saved and loaded again it gives the same lines;
// a file whose lines all end with LF comes back byte for byte.
void FuzzFileRoundTrip(std::string_view data);

// Command lines: any text splits without harm into bounded arguments, and
// arguments (split at NUL here) that the rule can carry come back unchanged
// through the text that joins them. Any arguments are read as a start's
// request, and that request reaches a running window unchanged through the
// hand-over message; any message unpacks without harm.
void FuzzCommandLine(std::string_view data);

}  // namespace velmora::fuzz
