// Tool records, their captions and the arguments a parameter pattern gives
// for a file.
#include <gtest/gtest.h>

#include "app/ExternalTools.h"

namespace velmora {
namespace {

// One record case: Record is parsed, Expected holds the three fields, Index is the 0-based tool
// number given to ToolCaption, and Caption is its expected text.
struct TRecordCase {
  const char* Name;
  std::string Record;
  TToolRecord Expected;
  int Index;
  std::string Caption;
};

// gtest prints a parameter through this, so a failure shows the case's name instead of its bytes.
void PrintTo(const TRecordCase& c, std::ostream* out) { *out << c.Name; }

class TToolRecordTest : public testing::TestWithParam<TRecordCase> {};

TEST_P(TToolRecordTest, ParsesAndNamesTheTool) {
  const TRecordCase& c = GetParam();
  const TToolRecord tool = ParseToolRecord(c.Record);
  EXPECT_EQ(tool.Program, c.Expected.Program);
  EXPECT_EQ(tool.Parameters, c.Expected.Parameters);
  EXPECT_EQ(tool.DisplayName, c.Expected.DisplayName);
  EXPECT_EQ(ToolCaption(c.Index, tool), c.Caption);
}

// The caption is "&", the 1-based number, ". " and the display name; when that name is blank it
// becomes the program's file name without quotes or folder, a blank and the pattern. A single & is
// doubled so it shows as itself.
INSTANTIATE_TEST_SUITE_P(
    Records, TToolRecordTest,
    testing::Values(
        TRecordCase{"AllThreeFields", "\"/opt/tools/cmp\"<|>\"%1\" \"%2.bak\"<|>Vergleich",
                    {"\"/opt/tools/cmp\"", "\"%1\" \"%2.bak\"", "Vergleich"}, 0, "&1. Vergleich"},
        TRecordCase{"NoSeparatorIsAllProgram", "\"/usr/bin/meld\"", {"\"/usr/bin/meld\"", "", ""}, 1,
                    "&2. meld "},
        TRecordCase{"NoDisplayNameShowsProgramAndPattern", "/usr/bin/diff<|>-u %1", {"/usr/bin/diff", "-u %1", ""},
                    4, "&5. diff -u %1"},
        TRecordCase{"BlankDisplayNameCountsAsNone", "gedit<|>%1<|>   ", {"gedit", "%1", "   "}, 9,
                    "&10. gedit %1"},
        TRecordCase{"EmptyToolShowsTwoBlanks", "", {"", "", ""}, 11, "&12.  "},
        TRecordCase{"FurtherSeparatorsBelongToTheName", "p<|>a<|>b<|>c", {"p", "a", "b<|>c"}, 0, "&1. b<|>c"},
        TRecordCase{"AmpersandShowsAsItself", "p<|>x<|>Suchen & Ersetzen", {"p", "x", "Suchen & Ersetzen"}, 2,
                    "&3. Suchen && Ersetzen"},
        TRecordCase{"AmpersandInProgramAndPattern", "\"/t/a&b\"<|>-x&y", {"\"/t/a&b\"", "-x&y", ""}, 0,
                    "&1. a&&b -x&&y"}));

TEST(ToolRecordTest, MakingAndParsingGiveTheSameFields) {
  const TToolRecord tool{"\"/usr/bin/kdiff3\"", "\"%1\" \"%2.orig\"", "Unterschiede"};
  EXPECT_EQ(MakeToolRecord(tool), "\"/usr/bin/kdiff3\"<|>\"%1\" \"%2.orig\"<|>Unterschiede");
  const TToolRecord back = ParseToolRecord(MakeToolRecord(tool));
  EXPECT_EQ(back.Program, tool.Program);
  EXPECT_EQ(back.Parameters, tool.Parameters);
  EXPECT_EQ(back.DisplayName, tool.DisplayName);
}

// Text after the first separator is cut to 9999 characters, while a record with no separator keeps
// its whole 20000-character program.
TEST(ToolRecordTest, HugeRecordsAreCutAfterTheFirstSeparator) {
  const TToolRecord tool = ParseToolRecord("p<|>" + std::string(20000, 'x'));
  EXPECT_EQ(tool.Program, "p");
  EXPECT_EQ(tool.Parameters, std::string(9999, 'x'));
  EXPECT_EQ(ParseToolRecord(std::string(20000, 'y')).Program.size(), 20000u);
}

TEST(ToolRecordTest, QuotingForTheBrowseButton) {
  // QuoteFileName drops a leading and a trailing quote, then wraps the rest in one pair, so "\"/x"
  // and "/x\"" both become "\"/x\"".
  const std::pair<std::string, std::string> quote[] = {
      {"/usr/bin/a b", "\"/usr/bin/a b\""}, {"\"/x\"", "\"/x\""}, {"\"/x", "\"/x\""},
      {"/x\"", "\"/x\""},                   {"", "\"\""},         {"\"", "\"\""}};
  for (const auto& [in, out] : quote) EXPECT_EQ(QuoteFileName(in), out) << in;
  // UnquoteFileName removes at most one quote from each end, so "\"\"a\"\"" keeps its inner quotes
  // and a lone quote becomes empty.
  const std::pair<std::string, std::string> unquote[] = {
      {"\"/usr/bin/a b\"", "/usr/bin/a b"}, {"\"\"", ""}, {"\"", ""}, {"/x\"", "/x"}, {"\"\"a\"\"", "\"a\""}};
  for (const auto& [in, out] : unquote) EXPECT_EQ(UnquoteFileName(in), out) << in;
  // The preset of a tool being set up is no program.
  EXPECT_EQ(ToolProgram(ParseToolRecord("\"\"<|>\"%1\"<|>")), "");
}

// The caption shows the 0-based index plus one.
TEST(ToolRecordTest, StandardToolCaption) {
  EXPECT_EQ(StandardToolCaption(0), "Mit Standard-Tool (Tool 1) ausführen");
  EXPECT_EQ(StandardToolCaption(11), "Mit Standard-Tool (Tool 12) ausführen");
}

using TArgs = std::vector<std::string>;

// FileName is put into Pattern, and Expected lists the exact arguments, with no shell involved.
struct TArgumentCase {
  const char* Name;
  std::string FileName;
  std::string Pattern;
  TArgs Expected;
};

void PrintTo(const TArgumentCase& c, std::ostream* out) { *out << c.Name; }

class TToolArgumentsTest : public testing::TestWithParam<TArgumentCase> {};

TEST_P(TToolArgumentsTest, GivesExactlyTheseArguments) {
  EXPECT_EQ(BuildToolArguments(GetParam().Pattern, GetParam().FileName), GetParam().Expected);
}

// A name with a blank, a semicolon, command substitutions, double and single quotes, a newline and
// a literal %2, all of which must stay in one argument.
const std::string kOdd = "/tmp/a b;$(touch X)`touch Y`\"q\"\n'z'%2.txt";

// %1 is the full name, %2 the name without its last extension, and %3 that extension with its dot.
// Quotes group text into one argument, and an unquoted placeholder that gives nothing is dropped:
// %3 of /daten.alt/liesmich is empty, because the dot belongs to a folder.
INSTANTIATE_TEST_SUITE_P(
    Patterns, TToolArgumentsTest,
    testing::Values(
        TArgumentCase{"QuotedNameAndBackup", "/texte/brief.txt", "\"%1\" \"%2.bak\"",
                      {"/texte/brief.txt", "/texte/brief.bak"}},
        TArgumentCase{"UnquotedWorksAlike", "/texte/brief.txt", "%1 %2.bak", {"/texte/brief.txt", "/texte/brief.bak"}},
        TArgumentCase{"StemAndExtensionMakeTheName", "/texte/brief.txt", "%2%3", {"/texte/brief.txt"}},
        TArgumentCase{"ExtensionAlone", "/texte/brief.txt", "--ext=%3", {"--ext=.txt"}},
        TArgumentCase{"DotInAFolderIsNoExtension", "/daten.alt/liesmich", "\"%2\" \"%3\"", {"/daten.alt/liesmich", ""}},
        TArgumentCase{"UnquotedEmptyArgumentGoes", "/daten.alt/liesmich", "%2 %3 -v", {"/daten.alt/liesmich", "-v"}},
        TArgumentCase{"OnlyTheLastExtension", "/t/paket.tar.gz", "%2", {"/t/paket.tar"}},
        TArgumentCase{"BlanksAndShellCharactersStayInTheirArgument", kOdd, "\"%1\" \"%2.bak\"",
                      {kOdd, "/tmp/a b;$(touch X)`touch Y`\"q\"\n'z'%2.bak"}},
        TArgumentCase{"InsertedTextIsNotSearchedAgain", "/b/bericht%2.txt", "%1 %2", {"/b/bericht%2.txt", "/b/bericht%2"}},
        TArgumentCase{"NamesAreNotTrimmed", "/t/ a.txt ", "%1", {"/t/ a.txt "}},
        TArgumentCase{"LongNamesAreNotCut", "/t/" + std::string(300, 'n') + ".txt", "%2",
                      {"/t/" + std::string(300, 'n')}},
        TArgumentCase{"LeadingDashStaysInItsArgument", "/t/-rf", "-- %1", {"--", "/t/-rf"}},
        TArgumentCase{"OtherPercentSignsStay", "/t/a.txt", "100% %4 %%1", {"100%", "%4", "%/t/a.txt"}},
        TArgumentCase{"QuotesGroupAroundText", "/t/a.txt", "\"--datei=%1 und mehr\"", {"--datei=/t/a.txt und mehr"}},
        TArgumentCase{"NoPlaceholders", "", "-n  --fest", {"-n", "--fest"}},
        TArgumentCase{"EmptyPattern", "/t/a.txt", "", {}}));

// Only a placeholder that inserts part of the name counts; %4 and a bare % need no file name.
TEST(ToolArgumentsTest, PatternsThatNeedAFileName) {
  EXPECT_TRUE(UsesFileName("\"%1\""));
  EXPECT_TRUE(UsesFileName("x%3"));
  EXPECT_FALSE(UsesFileName("100% %4 -n"));
  EXPECT_FALSE(UsesFileName("%"));
}

}  // namespace
}  // namespace velmora
