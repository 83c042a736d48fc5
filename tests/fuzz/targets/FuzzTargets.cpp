// Fuzz targets: one input each, checked against the component's promises.
#include "targets/FuzzTargets.h"

#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "app/CommandLine.h"
#include "editor/CodeTextBuffer.h"
#include "highlight/CodeHighlighterGeneral.h"
#include "highlight/CodeHighlighterList.h"
#include "highlight/CodeHighlighterPas.h"
#include "highlight/CodeHighlighterSQL.h"
#include "highlight/CodeHighlighters.h"
#include "platform/Files.h"
#include "platform/RegistryHive.h"

namespace velmora::fuzz {

namespace {

// Throws EFuzzFailure. FuzzHighlighters catches it and throws again with the configuration name
// and line number in front, and the test and libFuzzer harnesses treat it as a failure.
[[noreturn]] void Fail(const std::string& what) { throw EFuzzFailure(what); }

// The index is a position in the placeable list, so it only matches once
// RegisterStandardHighlighters has run; HighlighterConfigurations calls it before recording any
// index.
std::unique_ptr<TCodeCustomHighlighter> MakeRegistered(int index) {
  return GetPlaceableHighlighters()[index].Create();
}

// Pascal with D4 syntax turned off; the variant argument is ignored.
std::unique_ptr<TCodeCustomHighlighter> MakePasD3(int) {
  auto hl = std::make_unique<TPasHighlighter>();
  hl->SetD4syntax(false);
  return hl;
}

// HighlighterConfigurations passes each dialect value from sqlStandard through sqlIngres, cast
// here to TSQLDialect.
std::unique_ptr<TCodeCustomHighlighter> MakeSQL(int dialect) {
  auto hl = std::make_unique<TSQLHighlighter>();
  hl->SetSQLDialect(static_cast<TSQLDialect>(dialect));
  return hl;
}

// Bits 0-4 the comment styles, bit 5 double quotes, bit 6 preprocessor lines.
std::unique_ptr<TCodeCustomHighlighter> MakeGeneral(int variant) {
  auto hl = std::make_unique<TGeneralHighlighter>();
  TStringList words{"begin", "end", "if", "then", "doof", "hallo", "my_word"};
  hl->SetKeyWords(words);
  // For example, variant 45 = 32 + 13 gives comment styles 13 (bits 0, 2 and 3), double-quoted
  // strings and no preprocessor lines.
  hl->SetComments(static_cast<CommentStyles>(variant & 31));
  hl->SetStringDelim((variant & 32) ? sdDoubleQuote : sdSingleQuote);
  hl->SetDetectPreprocessor((variant & 64) != 0);
  return hl;
}

// Always returns at least one part and keeps empty ones: n separators give n + 1 parts, so
// "a\n\nb" gives "a", "", "b", and an empty view gives one empty string.
std::vector<std::string> SplitAt(std::string_view data, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = data.find(separator, start);
    parts.emplace_back(data.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// A private folder for the files of this process, removed at exit.
class TScratchFolder {
 public:
  // mkdtemp fills in the XXXXXX in place. If it fails, Path_ stays empty, and FuzzFileRoundTrip
  // reports that.
  TScratchFolder() {
    std::string pattern = "/tmp/velmora-fuzz-XXXXXX";
    if (::mkdtemp(pattern.data())) Path_ = pattern;
  }
  ~TScratchFolder() {
    if (Path_.empty()) return;
    // Only the two files the round trip writes are removed, because rmdir only takes away an empty
    // folder.
    for (const char* leaf : {"/in", "/out"}) ::unlink((Path_ + leaf).c_str());
    ::rmdir(Path_.c_str());
  }
  const std::string& Path() const { return Path_; }

 private:
  std::string Path_;
};

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Copies each line view into a string, so that two lists compare by value.
std::vector<std::string> LinesOf(const TCodeStringList& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.Count(); ++i) lines.emplace_back(list.LineView(i));
  return lines;
}

}  // namespace

const std::vector<THighlighterConfiguration>& HighlighterConfigurations() {
  // The list is built once, on the first call, as a static local. Registered classes come first,
  // at indices 0 to Count-1, then Pascal, the SQL dialects and the General variants. Because
  // FuzzHighlighters picks by first byte modulo the size, any new entry changes which
  // configuration a saved input reaches.
  static const std::vector<THighlighterConfiguration> configurations = [] {
    RegisterStandardHighlighters();
    std::vector<THighlighterConfiguration> list;
    const TCodeHighlighterList& classes = GetPlaceableHighlighters();
    for (int i = 0; i < classes.Count(); ++i) list.push_back({classes[i].LanguageName(), &MakeRegistered, i});
    list.push_back({"Pascal ohne D4", &MakePasD3, 0});
    for (int dialect = sqlStandard; dialect <= sqlIngres; ++dialect)
      list.push_back({"SQL Dialekt " + std::to_string(dialect), &MakeSQL, dialect});
    // Steps of 5 give 26 variants, 0 to 125. For example, 125 = 64 + 32 + 29 turns on preprocessor
    // lines and double quotes, with comment styles 29.
    for (int variant = 0; variant < 128; variant += 5)
      list.push_back({"General " + std::to_string(variant), &MakeGeneral, variant});
    return list;
  }();
  return configurations;
}

void CheckLineTokens(TCodeCustomHighlighter& hl, std::string_view line, TCodeRangeState start) {
  hl.SetRangeState(start);
  hl.StartLine(line, 0);
  // pos is where the next token must start. On an empty line the loop must run zero times, so that
  // pos 0 equals the size.
  int pos = 0;
  for (std::size_t tokens = 0; !hl.AtLineEnd(); hl.NextToken()) {
    // Each accepted token is non-empty and inside the line, so n bytes hold at most n tokens. More
    // than n + 1 means the scanner never reaches the line end.
    if (++tokens > line.size() + 1) Fail("die Zeile endet nicht");
    const std::string_view token = hl.TokenView();
    if (hl.TokenStart() != pos) Fail("Lücke oder Überlappung bei " + std::to_string(pos));
    if (token.empty()) Fail("leeres Token bei " + std::to_string(pos));
    if (static_cast<std::size_t>(pos) + token.size() > line.size()) Fail("Token über das Zeilenende");
    if (token != line.substr(static_cast<std::size_t>(pos), token.size())) Fail("Token mit fremdem Text");
    pos += static_cast<int>(token.size());
  }
  // Catches a highlighter that reports the line end before it has covered the last bytes.
  if (static_cast<std::size_t>(pos) != line.size()) Fail("Zeilenrest ohne Token ab " + std::to_string(pos));
}

void FuzzHighlighters(std::string_view data) {
  // An empty input has no selector byte and is skipped.
  if (data.empty()) return;
  const auto& configurations = HighlighterConfigurations();
  const THighlighterConfiguration& configuration =
      configurations[static_cast<unsigned char>(data[0]) % configurations.size()];
  auto hl = configuration.Make(configuration.Variant);
  const std::vector<std::string> lines = SplitAt(data.substr(1), '\n');
  std::vector<TCodeRangeState> ends;
  hl->ResetRangeState();
  TCodeRangeState state = hl->RangeState();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    try {
      // From a state an earlier line left, as after an edit far above.
      if (!ends.empty()) {
        CheckLineTokens(*hl, lines[i], ends[(i * 7919) % ends.size()]);
      }
      // This scan from the real previous state must come last, because the state read after it
      // becomes the start of the next line.
      CheckLineTokens(*hl, lines[i], state);
    } catch (const EFuzzFailure& e) {
      // Adds the configuration and a 1-based line number, so that a saved input can be traced to
      // the line that failed.
      Fail(configuration.Name + ", Zeile " + std::to_string(i + 1) + ": " + e.what());
    }
    state = hl->RangeState();
    ends.push_back(state);
  }
}

void FuzzRegistryText(std::string_view data) {
  TRegHive hive("HKEY_CURRENT_USER");
  try {
    hive.FromText(std::string(data));
  } catch (const ERegistryFormatError& e) {
    // A refused file must leave the hive empty and name a line from 1 up.
    if (!hive.Empty()) Fail("abgelehnte Datei hinterlässt Schlüssel");
    if (e.Line < 1) Fail("Fehler ohne Zeile");
    return;
  }
  const std::string text = hive.ToText();
  TRegHive back("HKEY_CURRENT_USER");
  try {
    back.FromText(text);
  } catch (const ERegistryFormatError& e) {
    Fail(std::string("eigener Text abgelehnt: ") + e.what());
  }
  if (!(back == hive)) Fail("eigener Text gibt andere Werte");
  // Writing the reread hive must give exactly the same text, so the text form is a fixed point
  // after one round.
  if (back.ToText() != text) Fail("eigener Text ändert sich beim zweiten Schreiben");
}

void FuzzFileRoundTrip(std::string_view data) {
  // One folder serves every call of the process. in is truncated and out rewritten each time, so
  // nothing is left over from the call before.
  static const TScratchFolder folder;
  if (folder.Path().empty()) Fail("kein temporärer Ordner");
  const std::string in = folder.Path() + "/in";
  const std::string out = folder.Path() + "/out";
  {
    std::ofstream file(in, std::ios::binary | std::ios::trunc);
    file.write(data.data(), static_cast<std::streamsize>(data.size()));
  }
  TCodeStringList first;
  first.LoadFromFile(in);
  first.SaveToFile(out);
  TCodeStringList second;
  second.LoadFromFile(out);
  if (LinesOf(first) != LinesOf(second)) Fail("gespeichert und neu geladen gibt andere Zeilen");
  if (first.LineBreakStyle() != second.LineBreakStyle()) Fail("der Zeilenumbruch wechselt");
  if (ReadBytes(out) != data) Fail("die Datei kommt nicht Byte für Byte zurück");
}

void FuzzCommandLine(std::string_view data) {
  const std::string text(data);
  for (const std::string& arg : SplitCommandLine(text))
    if (arg.size() > kMaxParamLength) Fail("Argument über der Höchstlänge");
  std::vector<std::string> args{"velmora"};
  // Only pieces that the quoting can carry are kept: non-empty, no double quote, not over the
  // length limit. They come after the program name, and BuildCommandLine followed by
  // SplitCommandLine must give them back as they were.
  for (std::string& piece : SplitAt(data, '\0'))
    if (!piece.empty() && piece.find('"') == std::string::npos && piece.size() <= kMaxParamLength)
      args.push_back(std::move(piece));
  if (SplitCommandLine(BuildCommandLine(args)) != args) Fail("Argumente kommen verändert zurück");

  // Every piece as an argument of a start; pieces ending in "+" are on disk.
  std::vector<std::string> given{"velmora"};
  // This time every piece is kept, empty ones included. The onDisk lambda counts any name ending
  // in '+' as an existing file.
  for (std::string& piece : SplitAt(data, '\0')) given.push_back(std::move(piece));
  auto onDisk = [](const std::string& name) { return !name.empty() && name.back() == '+'; };
  const TStartArguments start = ParseStartArguments(given, onDisk);
  for (const std::string& item : start.Items)
    if (item.empty() && start.Request == TStartRequest::OpenFiles) Fail("leerer Dateiname");
  if (start.Request == TStartRequest::BadOption && (start.Option.empty() || start.Option[0] != '-'))
    Fail("falsche Option gemeldet");
  if (start.Request == TStartRequest::OpenFiles || start.Request == TStartRequest::RunCommands) {
    // The start is packed with working folder "/w" and unpacked again. Reparsing must give the
    // same folder, request and items.
    const THandOver handOver = UnpackHandOver(PackHandOver("/w", "velmora", start));
    const TStartArguments received = ParseStartArguments(handOver.Arguments, onDisk);
    if (handOver.WorkingDir != "/w" || received.Request != start.Request || received.Items != start.Items)
      Fail("die Übergabe ändert die Argumente");
  }
  // Raw input is unpacked as a hand-over message. It must not fail or yield a folder with NUL.
  const THandOver any = UnpackHandOver(text);
  if (any.WorkingDir.find('\0') != std::string::npos) Fail("Ordner mit NUL");
}

}  // namespace velmora::fuzz
