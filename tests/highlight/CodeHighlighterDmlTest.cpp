// Gembase DML highlighter: word kinds, qualifiers, continued statements, comments and variables.
#include <gtest/gtest.h>

#include "LanguageChecks.h"
#include "TestHighlighters.h"
#include "highlight/CodeHighlighterDml.h"

namespace velmora::test {
namespace {

using Dml = TDmlHighlighter;

// Each call builds a new instance, so every check that takes this factory gets its own
// highlighter.
std::unique_ptr<TCodeCustomHighlighter> Make() { return std::make_unique<Dml>(); }


TEST(DmlHighlighterTest, Snippets) {
  // A "/" after the command word is a Qualifier; later in the statement it divides. A trailing "-"
  // keeps the statement going. After qualifiers it leaves rsQualifiers, so "/NOCOUNT" on the next
  // line is still a qualifier. After arguments it leaves rsArguments, so "/ C" divides. A "-"
  // followed by more text on the line is subtraction. A line that ends without "-" returns to
  // rsStatement. Bare "#" is a Variable, "<=" and "<>" are single symbols, and a NUL or a
  // non-ASCII byte is a Symbol.
  ExpectSnippets(Make, {
      {{"FIND/NOCOUNT RELATION WHERE X = 1"},
       {R"~(Block "FIND"  Qualifier "/NOCOUNT"  Space " "  Key "RELATION"  Space " "  Key "WHERE"  Space " "  Identifier "X"  Space " "  Symbol "="  Space " "  Number "1")~"},
       {Dml::rsStatement}},
      // Past the command word "/" divides.
      {{"LET A = B/C"},
       {R"~(Key "LET"  Space " "  Identifier "A"  Space " "  Symbol "="  Space " "  Identifier "B"  Symbol "/"  Identifier "C")~"},
       {Dml::rsStatement}},
      {{"form Begin_Block upcase Status foo_1$"},
       {R"~(Form "form"  Space " "  Block "Begin_Block"  Space " "  Function "upcase"  Space " "  Special variable "Status"  Space " "  Identifier "foo_1$")~"},
       {Dml::rsStatement}},
      // A trailing "-" carries the statement, qualifiers and all, to the next line.
      {{"FIND/NOLOCK -", "  /NOCOUNT ORDERS", "/X"},
       {R"~(Block "FIND"  Qualifier "/NOLOCK"  Space " "  Symbol "-")~",
        R"~(Space "  "  Qualifier "/NOCOUNT"  Space " "  Identifier "ORDERS")~",
        R"~(Symbol "/"  Identifier "X")~"},
       {Dml::rsQualifiers, Dml::rsStatement, Dml::rsStatement}},
      {{"LET A = B -", "  / C"},
       {R"~(Key "LET"  Space " "  Identifier "A"  Space " "  Symbol "="  Space " "  Identifier "B"  Space " "  Symbol "-")~",
        R"~(Space "  "  Symbol "/"  Space " "  Identifier "C")~"},
       {Dml::rsArguments, Dml::rsStatement}},
      {{"LET A = B - C"},
       {R"~(Key "LET"  Space " "  Identifier "A"  Space " "  Symbol "="  Space " "  Identifier "B"  Space " "  Symbol "-"  Space " "  Identifier "C")~"},
       {Dml::rsStatement}},
      // "!" comments only where blanks alone precede it; a comment line keeps
      // a continued statement going.
      {{"  ! note", "A ! b", "PRINT X -", "! note -", "Y"},
       {R"~(Space "  "  Comment "! note")~",
        R"~(Identifier "A"  Space " "  Symbol "!"  Space " "  Identifier "b")~",
        R"~(Key "PRINT"  Space " "  Identifier "X"  Space " "  Symbol "-")~",
        R"~(Comment "! note -")~",
        R"~(Identifier "Y")~"},
       {Dml::rsStatement, Dml::rsStatement, Dml::rsArguments, Dml::rsArguments, Dml::rsStatement}},
      {{"#count = # + 2"},
       {R"~(Variable "#count"  Space " "  Symbol "="  Space " "  Variable "#"  Space " "  Symbol "+"  Space " "  Number "2")~"},
       {Dml::rsStatement}},
      {{R"~("text" 12 3.5 "open)~"},
       {R"~(String "\"text\""  Space " "  Number "12"  Space " "  Number "3.5"  Space " "  String "\"open")~"},
       {Dml::rsStatement}},
      {{"IF A <= B AND C <> D"},
       {R"~(Block "IF"  Space " "  Identifier "A"  Space " "  Symbol "<="  Space " "  Identifier "B"  Space " "  Key "AND"  Space " "  Identifier "C"  Space " "  Symbol "<>"  Space " "  Identifier "D")~"},
       {Dml::rsStatement}},
      {{std::string("A\0\xE9", 3)}, {R"~(Identifier "A"  Symbol "\x00"  Symbol "\xE9")~"}, {Dml::rsStatement}},
  });
}

// Checked here rather than through the shared registration: a text starts in
// state 3, and the shared rescan check takes 0 for the state of the first line.
TEST(CodeHighlighterGoldenTest, DmlSampleAndContract) {
  // The fragment list covers command words in both cases, qualifiers, continuation dashes with and
  // without blanks, comments, variables, strings, numbers, operators, block and function words,
  // and blanks.
  ExpectSampleContract(Make, "sample.dml", [](TCodeRangeState) { return "Space"; },
                       {"FIND", "find", "/NOLOCK", "/", "/x", "-", " -", "- ", "!", "! c", "#v",
                        "#", "\"", "\"s\"", "LET", "A", "=", "1.5", "<>", "<=", "BEGIN_BLOCK",
                        "UPCASE(", ")", "STATUS", "x$", "  ", "\t", "FORM"});
}

TEST(DmlHighlighterTest, RangeStartsAStatement) {
  Dml hl;
  // A new instance reads 3 before any line is scanned.
  EXPECT_EQ(hl.RangeState(), 3);
  hl.SetRangeState(Dml::rsQualifiers);
  EXPECT_EQ(hl.RangeState(), Dml::rsQualifiers);
  // An unrecognised value such as 42 does not read back. It is replaced by rsStatement.
  hl.SetRangeState(42);
  EXPECT_EQ(hl.RangeState(), Dml::rsStatement);
  hl.SetRangeState(Dml::rsArguments);
  // Resetting drops a continued statement held in rsArguments and returns to rsStatement.
  hl.ResetRangeState();
  EXPECT_EQ(hl.RangeState(), Dml::rsStatement);
}

TEST(DmlHighlighterTest, NameFilterAndDefaults) {
  Dml hl;
  EXPECT_EQ(hl.LanguageName(), "Gembase");
  EXPECT_EQ(hl.DefaultFilter(), "GEMBASE files (*.dml,*.gem)|*.DML;*.GEM");
  EXPECT_EQ(hl.FormAttri()->Foreground(), clBlue);
  EXPECT_EQ(hl.VariableAttri()->Style(), fsBold | fsItalic);
  EXPECT_EQ(hl.CommentAttri()->Foreground(), clRed);
  // The count is pinned at 13, so adding or removing an attribute changes this check.
  EXPECT_EQ(hl.AttributeCount(), 13);
}

}  // namespace
}  // namespace velmora::test
