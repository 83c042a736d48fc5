// HP48 highlighter: RPL words and comments, assembler fields, and the switches between sections.
#include <gtest/gtest.h>

#include "LanguageChecks.h"
#include "TestHighlighters.h"
#include "highlight/CodeHighlighterHP48.h"

namespace velmora::test {
namespace {

using HP = THP48Highlighter;

std::unique_ptr<TCodeCustomHighlighter> Make() { return std::make_unique<HP>(); }

// Without a sample: the shared checks' generated lines stay in RPL, whose
// whitespace attribute role 4 names. The sample, with its assembler
// sections, is checked below.
static TTestHighlighterRegistration reg("hp48", Make);

TEST(HP48HighlighterTest, Snippets) {
  ExpectSnippets(Make, {
      // Words compare with exact case.
      {{":: DUP dup xFOO ;"},
       {R"~(RplKey "::"  RplTxt " "  RplKey "DUP"  RplTxt " "  RplTxt "dup"  RplTxt " "  RplTxt "xFOO"  RplTxt " "  RplKey ";")~"},
       {HP::rsRpl}},
      {{"( a comment ) DROP (DROP)"},
       {R"~(RplComment "( a comment )"  RplTxt " "  RplKey "DROP"  RplTxt " "  RplTxt "(DROP)")~"},
       {HP::rsRpl}},
      {{"DUP ( open", "", "still ) DROP"},
       {R"~(RplKey "DUP"  RplTxt " "  RplComment "( open")~", "",
        R"~(RplComment "still )"  RplTxt " "  RplKey "DROP")~"},
       {HP::rsComRpl, HP::rsComRpl, HP::rsRpl}},
      {{"* comment line", " * no"},
       {R"~(RplComment "* comment line")~", R"~(RplTxt " "  RplTxt "*"  RplTxt " "  RplTxt "no")~"},
       {HP::rsRpl, HP::rsRpl}},
      {{R"~($ "two words" DROP)~"},
       {R"~(RplKey "$"  RplTxt " "  RplTxt "\"two words\""  RplTxt " "  RplKey "DROP")~"},
       {HP::rsRpl}},
      // CODE switches to assembler from the next line on; its lines are
      // label, opcode, operand and comment fields.
      {{"CODE", "loop  A=DAT0  A  load", "*  comment line", "  RTN  done", "  LCASC  'A B'  text",
        "  GOTO", "ENDCODE", "DUP"},
       {R"~(RplKey "CODE")~",
        R"~(AsmTxt "loop"  AsmTxt "  "  AsmKey "A=DAT0"  AsmTxt "  "  AsmTxt "A"  AsmTxt "  "  AsmComment "load")~",
        R"~(AsmComment "*  comment line")~",
        R"~(AsmTxt "  "  AsmKey "RTN"  AsmTxt "  "  AsmComment "done")~",
        R"~(AsmTxt "  "  AsmKey "LCASC"  AsmTxt "  "  AsmTxt "'A B'"  AsmTxt "  "  AsmComment "text")~",
        R"~(AsmTxt "  "  AsmKey "GOTO")~",
        R"~(AsmKey "ENDCODE")~",
        R"~(RplKey "DUP")~"},
       {HP::rsAsm, HP::rsAsm, HP::rsAsm, HP::rsAsm, HP::rsAsm, HP::rsAsm, HP::rsRpl, HP::rsRpl}},
      {{"ASSEMBLE ( note", "  NOPE  x", "  RPL", "SWAP"},
       {R"~(RplKey "ASSEMBLE"  RplTxt " "  RplComment "( note")~",
        R"~(AsmTxt "  "  AsmTxt "NOPE"  AsmTxt "  "  AsmTxt "x")~",
        R"~(AsmTxt "  "  AsmKey "RPL")~",
        R"~(RplKey "SWAP")~"},
       {HP::rsAsm, HP::rsAsm, HP::rsRpl, HP::rsRpl}},
      {{std::string("DUP\0X", 5)}, {R"~(RplKey "DUP"  RplTxt "\x00"  RplTxt "X")~"}, {HP::rsRpl}},
  });
}

TEST(CodeHighlighterGoldenTest, HP48SampleAndContract) {
  ExpectSampleContract(
      Make, "sample-hp48.s",
      [](TCodeRangeState start) { return HP::IsAsmState(start) ? "AsmTxt" : "RplTxt"; },
      {"::", ";", "DUP", "CODE", "ENDCODE", "ASSEMBLE", "RPL", "(", "( ", ")", "*", " *", "\"", "$",
       "A=DAT0", "RTN", "GOTO", "LCASC", "'", "\\", "label", "  ", "\t"});
}

TEST(HP48HighlighterTest, BaseRangeSetsTheStartAndTheRoles) {
  HP hl;
  EXPECT_EQ(hl.BaseRange(), HP::rsRpl);
  EXPECT_EQ(hl.DefaultAttribute(arWhitespace), hl.RplTxtAttri());
  EXPECT_EQ(hl.DefaultAttribute(arComment), hl.RplCommentAttri());
  hl.SetBaseRange(HP::rsAsm);
  hl.ResetRangeState();
  EXPECT_EQ(hl.RangeState(), HP::rsAsm);
  EXPECT_EQ(hl.DefaultAttribute(arKeyword), hl.AsmKeyAttri());
  EXPECT_EQ(hl.DefaultAttribute(arWhitespace), hl.AsmTxtAttri());
  EXPECT_EQ(hl.DefaultAttribute(5), nullptr);
  hl.StartLine("  RTN", 0);
  EXPECT_EQ(hl.TokenAttribute(), hl.AsmTxtAttri());
  hl.NextToken();
  EXPECT_EQ(hl.TokenAttribute(), hl.AsmKeyAttri());
  // A value no scan produces falls back to the base range.
  hl.SetRangeState(99);
  EXPECT_EQ(hl.RangeState(), HP::rsAsm);
}

TEST(HP48HighlighterTest, NameAndFilter) {
  HP hl;
  EXPECT_EQ(hl.LanguageName(), "HP48");
  EXPECT_EQ(hl.DefaultFilter(), "HP48 files (*.s,*.sou,*.a,*.hp)|*.s;*.sou;*.a;*.hp");
  EXPECT_EQ(hl.AttributeCount(), 6);
  // Words of RPL are any run of printable characters.
  EXPECT_TRUE(hl.IdentifierCharSet().test('='));
}

}  // namespace
}  // namespace velmora::test
