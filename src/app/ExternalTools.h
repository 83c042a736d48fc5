// External tools: the record of a tool as the tool list stores it, its menu
// caption, and the arguments its parameter pattern gives for a file.
#pragma once

#include <string>
#include <vector>

namespace velmora {

// Tools 1 to 12, list indexes 0 to 11.
inline constexpr int kToolCount = 12;

struct TToolRecord {
  std::string Program;     // path or name of the program, usually in double quotes
  std::string Parameters;  // the pattern with the placeholders %1, %2 and %3
  std::string DisplayName; // caption in the menus; may be empty
};

// "program<|>parameters<|>display name". Without "<|>" the whole record is
// the program. The rest after the first separator counts up to 9999
// characters; without a second one it is all parameters.
TToolRecord ParseToolRecord(const std::string& record);
std::string MakeToolRecord(const TToolRecord& tool);

// Browse helpers: one double quote around the name, and one taken off each end.
std::string QuoteFileName(const std::string& name);
std::string UnquoteFileName(const std::string& name);
// The program a record names; empty for a tool that is not set up (the
// preset "\"\"" included).
std::string ToolProgram(const TToolRecord& tool);

// The name without the extension of its last part ("/a.b/c.txt" gives
// "/a.b/c"); what it cuts off is the extension with its dot, so the two
// always make up the name again.
std::string StripExtension(const std::string& fileName);

// Menu captions ("&" shows the next letter underlined): "&3. name", or
// "&3. program parameters" for a tool without a display name; an "&" of the
// user's text is doubled so that it shows as itself.
std::string ToolCaption(int index, const TToolRecord& tool);
std::string StandardToolCaption(int standardTool);

// The pattern holds %1, %2 or %3, so the tool needs a file name.
bool UsesFileName(const std::string& pattern);
// The arguments of a tool for a file: the pattern is split into arguments
// first (blanks separate, double quotes group, as on the program's own
// command line), then every placeholder inside each argument is replaced in
// one pass from left to right; inserted text is never looked at again. An
// argument that ends up empty is kept only when it was written in quotes.
std::vector<std::string> BuildToolArguments(const std::string& pattern, const std::string& fileName);

// The question asked before a tool that is not set up is set up.
std::string ToolSetupQuestion(int index);

}  // namespace velmora
