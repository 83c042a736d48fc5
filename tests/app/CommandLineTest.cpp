// What a start's arguments ask for, the message that hands them to a running
// window, and the older single-text command line: splitting it into
// arguments, and building texts that split back into the same arguments.
#include <gtest/gtest.h>

#include <set>

#include "app/CommandLine.h"

namespace velmora {
namespace {

using TArgs = std::vector<std::string>;

struct TSplitCase {
  const char* Name;
  std::string Text;
  TArgs Expected;
};

void PrintTo(const TSplitCase& c, std::ostream* out) { *out << c.Name; }

class TSplitTest : public testing::TestWithParam<TSplitCase> {};

// CountParams excludes the program path, so it is one less than the number of split arguments.
TEST_P(TSplitTest, GivesTheArguments) {
  EXPECT_EQ(SplitCommandLine(GetParam().Text), GetParam().Expected);
  EXPECT_EQ(CountParams(GetParam().Text), int(GetParam().Expected.size()) - 1);
}

// For example, "a\"b c\"d" drops the quotes and keeps the blank they enclose, giving "ab cd"; an
// empty pair adds no argument, while an empty text still gives one empty argument, so CountParams
// returns 0.
INSTANTIATE_TEST_SUITE_P(
    Rule, TSplitTest,
    testing::Values(
        TSplitCase{"Plain", "velmora a.txt b.txt", {"velmora", "a.txt", "b.txt"}},
        TSplitCase{"BlanksAndControlCharacters", "  velmora\t\x01 a.txt \r\n", {"velmora", "a.txt"}},
        TSplitCase{"QuotedBlanks", "velmora \"/home/u/a b.txt\" c", {"velmora", "/home/u/a b.txt", "c"}},
        TSplitCase{"QuotesInsideAnArgument", "velmora a\"b c\"d", {"velmora", "ab cd"}},
        TSplitCase{"EmptyPairSkipped", "velmora \"\" a", {"velmora", "a"}},
        TSplitCase{"UnterminatedQuoteRunsToTheEnd", "velmora \"a b", {"velmora", "a b"}},
        TSplitCase{"NoArguments", "velmora", {"velmora"}},
        TSplitCase{"EmptyText", "", {""}},
        TSplitCase{"Commands", "velmora p \"open:/t/a b.txt\" goto:12,5",
                   {"velmora", "p", "open:/t/a b.txt", "goto:12,5"}},
        TSplitCase{"Umlauts", "velmora /tmp/\xC3\xA4rger.txt", {"velmora", "/tmp/\xC3\xA4rger.txt"}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The quoted argument is cut to kMaxParamLength characters; the rest up to its closing quote is
// dropped, and reading goes on with "next".
TEST(NextParam, CutsAnOverlongQuotedArgumentAndKeepsTheNext) {
  const std::string longArg(5000, 'x');
  const std::string text = "velmora \"" + longArg + "\" next";
  const TArgs args = SplitCommandLine(text);
  ASSERT_EQ(args.size(), 3u);
  EXPECT_EQ(args[1], std::string(kMaxParamLength, 'x'));
  EXPECT_EQ(args[2], "next");
}

// Each call skips blanks, reads one argument and leaves pos behind it; past the end, the call
// returns "" and pos stays at the text's size.
TEST(NextParam, MovesThePositionBehindEachArgument) {
  const std::string text = "a  \"b c\"  d";
  std::size_t pos = 0;
  EXPECT_EQ(NextParam(text, pos), "a");
  EXPECT_EQ(NextParam(text, pos), "b c");
  EXPECT_EQ(NextParam(text, pos), "d");
  EXPECT_EQ(NextParam(text, pos), "");
  EXPECT_EQ(pos, text.size());
}

// Index 0 is the program path; an index past the last argument gives "", and ListItemOrEmpty also
// returns "" for a negative index.
TEST(GetParam, CountsFromTheProgramPathAndIsEmptyBeyond) {
  const std::string text = "velmora p close";
  EXPECT_EQ(GetParam(text, 0), "velmora");
  EXPECT_EQ(GetParam(text, 2), "close");
  EXPECT_EQ(GetParam(text, 3), "");
  EXPECT_EQ(ListItemOrEmpty({"a", "b"}, 1), "b");
  EXPECT_EQ(ListItemOrEmpty({"a", "b"}, 2), "");
  EXPECT_EQ(ListItemOrEmpty({"a", "b"}, -1), "");
}

// Each list must survive building and splitting, including a tab and a newline that the splitter
// would otherwise treat as separators.
TEST(BuildCommandLine, SplitsBackIntoTheSameArguments) {
  const std::vector<TArgs> cases = {
      {"/usr/bin/velmora"},
      {"velmora", "/home/u/Eigene Dateien/brief.txt", "b.txt"},
      {"velmora", "p", "open:/t/a b.txt", "goto: 1 2 , 3"},
      {"velmora", "tab\there", "new\nline"},
  };
  for (const TArgs& args : cases) EXPECT_EQ(SplitCommandLine(BuildCommandLine(args)), args);
  // Quotes are added only around an argument that needs them.
  EXPECT_EQ(BuildCommandLine({"velmora", "a b"}), "velmora \"a b\"");
}


// --- arguments of a start ---

struct TStartCase {
  const char* Name;
  TArgs Args;
  // The names the existence callback reports as present.
  std::set<std::string> OnDisk;
  TStartRequest Request;
  TArgs Items;
  // The option a BadOption request reports; empty otherwise.
  std::string Option;
};

void PrintTo(const TStartCase& c, std::ostream* out) { *out << c.Name; }

class TStartArgumentsTest : public testing::TestWithParam<TStartCase> {
 protected:
  // The callback lets an argument that looks like an option count as a file name when it is on
  // disk.
  TStartArguments Parse(const TArgs& args) const {
    return ParseStartArguments(args, [this](const std::string& name) { return GetParam().OnDisk.count(name) > 0; });
  }
};

TEST_P(TStartArgumentsTest, ReadsWhatTheStartAsksFor) {
  const TStartArguments start = Parse(GetParam().Args);
  EXPECT_EQ(start.Request, GetParam().Request);
  EXPECT_EQ(start.Items, GetParam().Items);
  EXPECT_EQ(start.Option, GetParam().Option);
  // The list a start hands on is read back as the same request, whatever
  // is on disk where it arrives.
  if (start.Request == TStartRequest::OpenFiles || start.Request == TStartRequest::RunCommands) {
    const TStartArguments back =
        ParseStartArguments(StartArgumentsList("velmora", start), [](const std::string&) { return false; });
    EXPECT_EQ(back.Request, start.Request);
    EXPECT_EQ(back.Items, start.Items);
  }
}

using R = TStartRequest;

// For example, the first of several options decides between "--version" and "--help"; help beats
// an unknown option; the first unknown option, "-x", is the one reported; "p" starts commands only
// as the first argument, and everything after it, even "--help", is a command.
INSTANTIATE_TEST_SUITE_P(
    Arguments, TStartArgumentsTest,
    testing::Values(
        TStartCase{"None", {"velmora"}, {}, R::OpenFiles, {}},
        TStartCase{"TwoNewFilesStayTwo", {"velmora", "neu1.txt", "neu2.txt"}, {}, R::OpenFiles,
                   {"neu1.txt", "neu2.txt"}},
        TStartCase{"ANewNameBeforeAnExistingOne", {"velmora", "neu3.txt", "vorhanden.txt"}, {"vorhanden.txt"},
                   R::OpenFiles, {"neu3.txt", "vorhanden.txt"}},
        TStartCase{"BlanksAndQuotesBelongToTheName", {"velmora", "a b.txt", "q'\"x\".txt", "\""}, {},
                   R::OpenFiles, {"a b.txt", "q'\"x\".txt", "\""}},
        TStartCase{"EmptyArgumentsNameNothing", {"velmora", "", "a", ""}, {}, R::OpenFiles, {"a"}},
        TStartCase{"ALoneDashIsAName", {"velmora", "-"}, {}, R::OpenFiles, {"-"}},
        TStartCase{"DoubleDashEndsTheOptions", {"velmora", "a", "--", "--help", "-x", "--"}, {}, R::OpenFiles,
                   {"a", "--help", "-x", "--"}},
        TStartCase{"Help", {"velmora", "a.txt", "--help"}, {}, R::ShowHelp, {}},
        TStartCase{"ShortHelp", {"velmora", "-h"}, {}, R::ShowHelp, {}},
        TStartCase{"Version", {"velmora", "--version", "--help"}, {}, R::ShowVersion, {}},
        TStartCase{"HelpWinsOverAnUnknownOption", {"velmora", "--foo", "--help"}, {}, R::ShowHelp, {}},
        TStartCase{"UnknownOption", {"velmora", "a.txt", "-x", "--foo"}, {}, R::BadOption, {}, "-x"},
        TStartCase{"UnknownOptionThatNamesAFileOpensIt", {"velmora", "-x", "b"}, {"-x"}, R::OpenFiles,
                   {"-x", "b"}},
        TStartCase{"CommandsAfterP", {"velmora", "P", "open:/t/a b.txt", "--help", "goto:3"}, {}, R::RunCommands,
                   {"open:/t/a b.txt", "--help", "goto:3"}},
        TStartCase{"PAloneRunsNoCommand", {"velmora", "p"}, {}, R::RunCommands, {}},
        TStartCase{"PBehindDoubleDashIsAFile", {"velmora", "--", "p"}, {}, R::OpenFiles, {"p"}},
        TStartCase{"PNotFirstIsAFile", {"velmora", "a", "p"}, {}, R::OpenFiles, {"a", "p"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(StartArguments, MessagesNameTheProgramAndTheOption) {
  const std::string usage = UsageText("velmora");
  for (const char* part : {"Aufruf: velmora [Option ...] [--] [Datei ...]", "velmora p [Kommando ...]",
                           "--help", "--version", "open:DATEI", "goto:ZEILE[,SPALTE]", "clearhistory"})
    EXPECT_NE(usage.find(part), std::string::npos) << part;
  // Each part ends with its own newline, including the last.
  EXPECT_EQ(VersionLines("Velmora", "2.7.0.0", "Copyright (C) X"), "Velmora 2.7.0.0\nCopyright (C) X\n");
  const std::string bad = BadOptionMessage("velmora", "-x");
  // The first line names the program and quotes the option; later lines point to "--" and to
  // --help.
  EXPECT_EQ(bad.substr(0, bad.find('\n')), "velmora: unbekannte Option \u201E-x\u201C");
  EXPECT_NE(bad.find("velmora -- -x"), std::string::npos);
  EXPECT_NE(bad.find("velmora --help"), std::string::npos);
}

// --- hand-over ---

TEST(HandOver, CarriesEveryArgumentExactly) {
  // The cases include an empty command, a tab, bytes above 127 and names that look like options;
  // each must come back unchanged behind the program path.
  const std::vector<TStartArguments> cases = {
      {R::OpenFiles, {}, {}},
      {R::OpenFiles, {"neu1.txt", "neu2.txt"}, {}},
      {R::OpenFiles, {"a b.txt", "q'\"x\".txt", "--help", "-x", "tab\there", "\xC3\xA4"}, {}},
      {R::RunCommands, {"open:/t/a b.txt", "", "goto:12,5"}, {}},
      {R::RunCommands, {}, {}},
  };
  for (const TStartArguments& start : cases) {
    // The folder contains a blank, so it must also come back whole.
    const THandOver got = UnpackHandOver(PackHandOver("/home/u/Ordner mit Blank", "/usr/bin/velmora", start));
    EXPECT_EQ(got.WorkingDir, "/home/u/Ordner mit Blank");
    EXPECT_EQ(got.Arguments, StartArgumentsList("/usr/bin/velmora", start));
  }
}

TEST(HandOver, AnEarlierVersionReadsTheSingleText) {
  // It takes the text behind the folder, trims it and splits it by the rule.
  const TStartArguments start{R::OpenFiles, {"a b.txt", "c.txt"}, {}};
  const std::string message = PackHandOver("/w", "velmora", start);
  // The message begins with the folder and a NUL; an earlier version reads only the text that
  // follows the NUL.
  const std::string text = message.substr(message.find('\0') + 1);
  EXPECT_EQ(SplitCommandLine(text), (TArgs{"velmora", "a b.txt", "c.txt"}));
  const TStartArguments commands{R::RunCommands, {"open:/t/a b.txt", "close"}, {}};
  const std::string commandMessage = PackHandOver("/w", "velmora", commands);
  // A command request comes back with "p" placed after the program name.
  EXPECT_EQ(SplitCommandLine(commandMessage.substr(commandMessage.find('\0') + 1)),
            (TArgs{"velmora", "p", "open:/t/a b.txt", "close"}));
}

TEST(HandOver, TakesTheSingleTextOfAnEarlierVersion) {
  using namespace std::string_literals;
  struct TCase {
    std::string Message;
    std::string Folder;
    TArgs Arguments;
  };
  // With no NUL, the whole message is the text and the folder is empty; a text of only blanks
  // gives no arguments at all, not one empty argument.
  const std::vector<TCase> cases = {
      {"/w\0velmora \"a b.txt\" c"s, "/w", {"velmora", "a b.txt", "c"}},
      {"velmora p close", "", {"velmora", "p", "close"}},
      {"/w\0 \r\n"s, "/w", {}},
      {"/w\0"s, "/w", {}},
      // An unknown tag behind the text: the text holds.
      {"/w\0velmora x\0neu\0y\0"s, "/w", {"velmora", "x"}},
  };
  for (const TCase& c : cases) {
    const THandOver got = UnpackHandOver(c.Message);
    EXPECT_EQ(got.WorkingDir, c.Folder);
    EXPECT_EQ(got.Arguments, c.Arguments);
  }
}

}  // namespace
}  // namespace velmora
