// The program's arguments: what a start asks for, the message that hands
// them to a running window, and the older single-text form of a command
// line (split by one rule, and built so that the rule gives it back).
#pragma once

#include <cstddef>
#include <functional>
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

// --- arguments of a start ---

// What a start's arguments ask for.
enum class TStartRequest {
  OpenFiles,    // Items: the file names, in order (none: an untitled document)
  RunCommands,  // Items: the commands after "p"
  ShowHelp,
  ShowVersion,
  BadOption,    // Option: the first argument that is no option of the program
};

struct TStartArguments {
  TStartRequest Request = TStartRequest::OpenFiles;
  std::vector<std::string> Items;
  std::string Option;
};

// Reads the arguments as the shell gave them, element 0 being the program
// path. Each argument is one name, whatever it holds; "p" first makes the
// rest commands. Before "--", "-h"/"--help" and "--version" are options;
// any other argument beginning with "-" is an error unless exists() says it
// names something on disk (a file called "-x" opens; "--" or "./-x" reaches
// it anyway). Empty arguments name nothing and are passed over.
TStartArguments ParseStartArguments(const std::vector<std::string>& args,
                                    const std::function<bool(const std::string&)>& exists);

// Arguments that ParseStartArguments reads back as the same files or
// commands, with no name taken for an option.
std::vector<std::string> StartArgumentsList(const std::string& program, const TStartArguments& start);

// The texts a start prints instead of opening a window; program is how it
// was called.
std::string UsageText(const std::string& program);
std::string VersionLines(const std::string& product, const std::string& version,
                        const std::string& legalNotice);
std::string BadOptionMessage(const std::string& program, const std::string& option);

// --- hand-over to a running window ---

// A later start's arguments and the folder its relative names mean.
struct THandOver {
  std::string WorkingDir;
  std::vector<std::string> Arguments;
};

// The message a later start sends: its folder, a NUL, its command line as
// one text (all that earlier versions of the program read), a NUL, a tag,
// and each argument ended by a NUL, so that the receiver gets them exactly.
std::string PackHandOver(const std::string& workingDir, const std::string& program,
                         const TStartArguments& start);
// Either form: the argument list when the message carries it, else the
// single text split by the rule above. Arguments is empty when the message
// holds no command line at all.
THandOver UnpackHandOver(const std::string& message);

}  // namespace velmora
