// Splitting a command-line text into arguments, and the text that gives a
// list of arguments back. The same rule splits the program's own command line
// and the ones that later starts hand over.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace velmora {

// Longest argument; anything beyond is dropped.
constexpr std::size_t kMaxParamLength = 4096;

// The next argument from pos on; pos moves behind it. Blanks and control
// characters separate arguments, a pair of double quotes there is skipped,
// and a double quote opens a stretch (spaces included) up to the next one.
std::string NextParam(const std::string& text, std::size_t& pos);
// Arguments after the first one (the program path), up to the first empty one.
int CountParams(const std::string& text);
// Argument index (0 = program path); empty when there are fewer.
std::string GetParam(const std::string& text, int index);
// Arguments 0 to CountParams.
std::vector<std::string> SplitCommandLine(const std::string& text);
// The element at index, or the empty text when the list is shorter.
std::string ListItemOrEmpty(const std::vector<std::string>& list, int index);

// One argument as the rule reads it back: quoted when it holds blanks or
// control characters. Double quotes and empty arguments cannot be carried.
std::string QuoteParam(const std::string& arg);
// The arguments joined into one text that SplitCommandLine gives back.
std::string BuildCommandLine(const std::vector<std::string>& args);

}  // namespace velmora
