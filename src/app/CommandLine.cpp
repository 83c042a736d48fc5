/*
 * Splits and joins command-line text with a quote rule, parses a start's arguments into a request
 * with its items, and packs them for hand-over to a running instance. NextParam is the one
 * tokenizer: CountParams, GetParam and SplitCommandLine each walk a text with it from position 0,
 * and the first token is the program. StartArgumentsList turns a parsed start back into a list
 * that yields the same items when parsed again. PackHandOver writes a single quoted text and that
 * exact list; UnpackHandOver prefers the list and falls back to splitting the text.
 */
#include "app/CommandLine.h"

#include <algorithm>

namespace velmora {

namespace {
// Bytes 1 to 32, the control bytes and space, count as blanks; byte 0 is not a blank but an end,
// as Ends treats it.
bool IsBlank(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return u >= 1 && u <= 32;
}
// A text ends at its size or at an embedded NUL, whichever comes first.
bool Ends(const std::string& text, std::size_t pos) { return pos >= text.size() || text[pos] == '\0'; }
}  // namespace

// Returns the next token from pos and leaves pos just after it; an empty result means the text is
// used up. Quotes group blanks and are dropped, and quoted and unquoted pieces join: from 'prog "a
// b"c  d', successive calls give prog, a bc, d, then empty.
std::string NextParam(const std::string& text, std::size_t& pos) {
  for (;;) {
    while (!Ends(text, pos) && IsBlank(text[pos])) ++pos;
    // An empty pair "" between tokens is skipped like a blank, so it never yields an empty token
    // that would make callers stop early.
    if (!Ends(text, pos + 1) && text[pos] == '"' && text[pos + 1] == '"')
      pos += 2;
    else
      break;
  }
  std::string param;
  auto take = [&param](char c) {
    if (param.size() < kMaxParamLength) param.push_back(c);
  };
  // An over-long argument is cut, but read to its end so that its rest does
  // not turn up as an argument of its own.
  while (!Ends(text, pos) && static_cast<unsigned char>(text[pos]) > 32) {
    if (text[pos] == '"') {
      ++pos;
      while (!Ends(text, pos) && text[pos] != '"') take(text[pos++]);
      // Steps over the closing quote; an unclosed quote runs to the end of the text.
      if (!Ends(text, pos)) ++pos;
    } else {
      take(text[pos++]);
    }
  }
  return param;
}

int CountParams(const std::string& text) {
  std::size_t pos = 0;
  // The first token, the program, is not counted.
  NextParam(text, pos);
  int count = 0;
  while (!NextParam(text, pos).empty()) ++count;
  return count;
}

std::string GetParam(const std::string& text, int index) {
  std::size_t pos = 0;
  std::string param;
  for (int i = 0; i <= index; ++i) {
    param = NextParam(text, pos);
    // Past the program, an empty token means there are fewer arguments than index; index 0 returns
    // the program even when it is empty.
    if (param.empty() && i > 0) return std::string();
  }
  return param;
}

std::vector<std::string> SplitCommandLine(const std::string& text) {
  std::vector<std::string> args;
  std::size_t pos = 0;
  args.push_back(NextParam(text, pos));
  for (;;) {
    std::string param = NextParam(text, pos);
    if (param.empty()) break;
    args.push_back(std::move(param));
  }
  return args;
}

std::string ListItemOrEmpty(const std::vector<std::string>& list, int index) {
  return index >= 0 && std::size_t(index) < list.size() ? list[std::size_t(index)] : std::string();
}

std::string QuoteParam(const std::string& arg) {
  // Only empty arguments and those containing a blank get quotes, so NextParam reads each back as
  // one token.
  bool quote = arg.empty();
  for (char c : arg) quote = quote || IsBlank(c);
  return quote ? "\"" + arg + "\"" : arg;
}

std::string BuildCommandLine(const std::vector<std::string>& args) {
  std::string text;
  for (const std::string& arg : args) {
    if (!text.empty()) text.push_back(' ');
    text += QuoteParam(arg);
  }
  return text;
}

}  // namespace velmora

// --- arguments of a start ---

namespace velmora {

namespace {
bool IsOption(const std::string& arg) { return arg.size() > 1 && arg[0] == '-'; }

std::string LowerAscii(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = char(c + 32);
  return s;
}

// Marks the exact argument list behind the single text of a hand-over.
const std::string kArgumentsTag = "args";
}  // namespace

TStartArguments ParseStartArguments(const std::vector<std::string>& args,
                                    const std::function<bool(const std::string&)>& exists) {
  TStartArguments start;
  // "p" as the first argument, in any letter case, makes every following argument a command, taken
  // verbatim without option parsing.
  if (args.size() > 1 && LowerAscii(args[1]) == "p") {
    start.Request = TStartRequest::RunCommands;
    start.Items.assign(args.begin() + 2, args.end());
    return start;
  }
  std::string badOption;
  bool optionsEnded = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.empty()) continue;
    // A lone "-" is not an option, because IsOption needs two characters, so it is kept as an
    // item.
    if (!optionsEnded && IsOption(arg)) {
      if (arg == "--") {
        optionsEnded = true;
        continue;
      }
      if (arg == "-h" || arg == "--help" || arg == "--version") {
        // Asked for help, the user gets it, whatever else the line holds.
        start.Request = arg == "--version" ? TStartRequest::ShowVersion : TStartRequest::ShowHelp;
        start.Items.clear();
        return start;
      }
      // An option-like argument for which exists returns true is kept as an item. Only the first
      // unknown one is reported, and the scan goes on so that a later -h still wins.
      if (!exists(arg)) {
        if (badOption.empty()) badOption = arg;
        continue;
      }
    }
    start.Items.push_back(arg);
  }
  if (!badOption.empty()) {
    start.Request = TStartRequest::BadOption;
    start.Option = badOption;
    start.Items.clear();
  }
  return start;
}

std::vector<std::string> StartArgumentsList(const std::string& program, const TStartArguments& start) {
  std::vector<std::string> args{program};
  if (start.Request == TStartRequest::RunCommands) {
    args.push_back("p");
  } else if (!start.Items.empty()) {
    // "--" before the items makes a second ParseStartArguments take items that start with "-" as
    // file names, not options.
    args.push_back("--");
  }
  args.insert(args.end(), start.Items.begin(), start.Items.end());
  return args;
}

std::string UsageText(const std::string& program) {
  return "Aufruf: " + program + " [Option ...] [--] [Datei ...]\n"
         "       " + program + " p [Kommando ...]\n"
         "\n"
         "Öffnet jede Datei in einer eigenen Registerkarte, ohne Datei ein leeres Dokument.\n"
         "Jedes Argument ist genau ein Dateiname, mit allen Leer- und Anführungszeichen.\n"
         "Eine Datei, die es noch nicht gibt, wird beim ersten Speichern angelegt.\n"
         "\n"
         "Optionen:\n"
         "  -h, --help     diese Hilfe zeigen und beenden\n"
         "      --version  die Version zeigen und beenden\n"
         "  --             alle folgenden Argumente sind Dateinamen, auch solche,\n"
         "                 die mit \"-\" beginnen\n"
         "\n"
         "Kommandos nach p, der Reihe nach ausgeführt:\n"
         "  open:DATEI             die Datei öffnen\n"
         "  goto:ZEILE[,SPALTE]    die Einfügemarke im aktiven Dokument setzen\n"
         "  print                  das aktive Dokument drucken\n"
         "  printall               alle offenen Dokumente drucken\n"
         "  close                  das Programm beenden (fragt nach ungespeicherten\n"
         "                         Dokumenten)\n"
         "  clearhistory           die Liste der zuletzt benutzten Dateien leeren\n"
         "\n"
         "Läuft das Programm schon, übernimmt sein Fenster die Dateien und Kommandos;\n"
         "relative Namen gelten im Ordner dieses Aufrufs.\n"
         "Mehr in \"man velmora\".\n";
}

std::string VersionLines(const std::string& product, const std::string& version,
                        const std::string& legalNotice) {
  std::string text = product + " " + version + "\n";
  if (!legalNotice.empty()) text += legalNotice + "\n";
  return text;
}

std::string BadOptionMessage(const std::string& program, const std::string& option) {
  return program + ": unbekannte Option \xE2\x80\x9E" + option + "\xE2\x80\x9C\n" +
         "Eine Datei dieses Namens öffnet \"" + program + " -- " + option + "\" oder \"" + program +
         " ./" + option + "\".\n" + "Mehr mit \"" + program + " --help\".\n";
}

// --- hand-over ---

std::string PackHandOver(const std::string& workingDir, const std::string& program,
                         const TStartArguments& start) {
  // The single text has no "--", so a reader that only splits it treats dash-leading names as
  // options; the exact list after the tag carries the "--".
  std::vector<std::string> single{program};
  if (start.Request == TStartRequest::RunCommands) single.push_back("p");
  single.insert(single.end(), start.Items.begin(), start.Items.end());
  // Layout: working dir, NUL, single text, NUL, tag, NUL, then each argument followed by a NUL.
  std::string message = workingDir;
  message.push_back('\0');
  message += BuildCommandLine(single);
  message.push_back('\0');
  message += kArgumentsTag;
  message.push_back('\0');
  for (const std::string& arg : StartArgumentsList(program, start)) {
    message += arg;
    message.push_back('\0');
  }
  return message;
}

THandOver UnpackHandOver(const std::string& message) {
  THandOver handOver;
  std::string text = message;
  // Without any NUL, the whole message is the single text and WorkingDir stays empty.
  if (const std::size_t nul = message.find('\0'); nul != std::string::npos) {
    handOver.WorkingDir = message.substr(0, nul);
    text = message.substr(nul + 1);
  }
  const std::size_t textEnd = text.find('\0');
  if (textEnd != std::string::npos) {
    std::vector<std::string> fields;
    std::size_t from = textEnd + 1;
    // The NUL after the last argument ends the loop without adding an empty field.
    while (from < text.size()) {
      std::size_t to = text.find('\0', from);
      if (to == std::string::npos) to = text.size();
      fields.push_back(text.substr(from, to - from));
      from = to + 1;
    }
    // The list is used only when the tag comes first and at least the program follows it;
    // otherwise the text is cut at its NUL and split.
    if (!fields.empty() && fields.front() == kArgumentsTag && fields.size() > 1) {
      handOver.Arguments.assign(fields.begin() + 1, fields.end());
      return handOver;
    }
    text.resize(textEnd);
  }
  // A start of an earlier version sent its command line as one text.
  const bool blank = std::all_of(text.begin(), text.end(),
                                 [](char c) { return static_cast<unsigned char>(c) <= 32; });
  // An all-blank text leaves Arguments empty, rather than holding one empty program name as
  // SplitCommandLine would return.
  if (!blank) handOver.Arguments = SplitCommandLine(text);
  return handOver;
}

}  // namespace velmora
