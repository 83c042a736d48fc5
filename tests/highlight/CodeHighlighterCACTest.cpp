// The CA-Clipper highlighter: commands, the comment forms, preprocessor lines,
// logical literals and the range numbering that starts at 2.
#include <gtest/gtest.h>

#include "LanguageCheck.h"
#include "highlight/CodeHighlighterCAC.h"

namespace velmora::test {
namespace {

using namespace langcheck;

using Cac = TCACHighlighter;

// The "cac" name must match the one passed to CheckSnippets below.
TTestHighlighterRegistration reg("cac", [] { return std::make_unique<Cac>(); }, "sample-cac.prg");

TEST(CACHighlighterTest, ClassFacts) {
  Cac hl;
  CheckClassFacts(hl, {"CA-Clipper",
                       "CA-Clipper files (*.prg, *.ch, *.inc)|*.prg;*.ch;*.inc",
                       {"Comment", "Identifier", "Reserved word", "String", "Space"},
                       {{"Comment", clNone, fsItalic},
                        {"Identifier"},
                        {"Reserved word", clNone, fsBold},
                        {"Number"},
                        {"Space"},
                        {"String"},
                        {"Operator"},
                        {"Preprocessor"}}});
}

TEST(CACHighlighterTest, Snippets) {
  CheckSnippets("cac", {
      {{"FUNCTION Main() // start", "return nil && done"},
       {R"~(Reserved word "FUNCTION"  Space " "  Identifier "Main"  Operator "("  Operator ")"  Space " "  Comment "// start")~",
        R"~(Reserved word "return"  Space " "  Reserved word "nil"  Space " "  Comment "&& done")~"},
       {Cac::rsNormal, Cac::rsNormal}},
      // "*" first on the line, indented or not, starts a comment.
      {{"* note", "   * indented", "x := a * b"},
       {R"~(Comment "* note")~", R"~(Space "   "  Comment "* indented")~",
        R"~(Identifier "x"  Space " "  Operator ":"  Operator "="  Space " "  Identifier "a"  Space " "  Operator "*"  Space " "  Identifier "b")~"},
       {Cac::rsNormal, Cac::rsNormal, Cac::rsNormal}},
      {{"x /* open", "", "still */ y"},
       {R"~(Identifier "x"  Space " "  Comment "/* open")~", "", R"~(Comment "still */"  Space " "  Identifier "y")~"},
       {Cac::rsComment, Cac::rsComment, Cac::rsNormal}},
      // A directive stops at a string or a comment.
      {{R"~(#include "std.ch" // c)~", "#define X 1 /* a", "b */ #xcommand A => B"},
       {R"~(Preprocessor "#include "  String "\"std.ch\""  Space " "  Comment "// c")~",
        R"~(Preprocessor "#define X 1 "  Comment "/* a")~",
        R"~(Comment "b */"  Space " "  Preprocessor "#xcommand A => B")~"},
       {Cac::rsNormal, Cac::rsComment, Cac::rsNormal}},
      {{R"~('it' "a'b" "open)~"},
       {R"~(String "'it'"  Space " "  String "\"a'b\""  Space " "  String "\"open")~"},
       {Cac::rsNormal}},
      {{".T. .f. .Y. .n. .AND. .or. .Not. .X. .5 1.25 0x1F 3."},
       {R"~(Reserved word ".T."  Space " "  Reserved word ".f."  Space " "  Reserved word ".Y."  Space " "  Reserved word ".n."  Space " "  Operator ".AND."  Space " "  Operator ".or."  Space " "  Operator ".Not."  Space " "  Operator "."  Identifier "X"  Operator "."  Space " "  Number ".5"  Space " "  Number "1.25"  Space " "  Number "0x1F"  Space " "  Number "3"  Operator ".")~"},
       {Cac::rsNormal}},
      {{"a->b[1] @ \xE4", std::string("a\0b", 3)},
       {R"~(Identifier "a"  Operator "-"  Operator ">"  Identifier "b"  Operator "["  Number "1"  Operator "]"  Space " "  Operator "@"  Space " "  Operator "\xE4")~",
        R"~(Identifier "a"  Operator "\x00"  Identifier "b")~"},
       {Cac::rsNormal, Cac::rsNormal}},
  });
}

// The first line starts in state 2; a state restored from elsewhere is given
// back unchanged until scanning normalises it.
TEST(CACHighlighterTest, RangeStartsAtTwo) {
  Cac hl;
  // Reset puts the highlighter in state 2, not 0, so this highlighter's range values start at 2.
  hl.ResetRangeState();
  EXPECT_EQ(hl.RangeState(), 2);
  // A stored value is handed back as given, even when it is not one of the highlighter's own
  // states.
  hl.SetRangeState(0);
  EXPECT_EQ(hl.RangeState(), 0);
  hl.StartLine("x", 0);
  hl.SkipToLineEnd();
  // Scanning a line replaces the raw 0 with rsNormal.
  EXPECT_EQ(hl.RangeState(), Cac::rsNormal);
  hl.SetRangeState(Cac::rsComment);
  hl.StartLine("*/", 1);
  EXPECT_EQ(hl.TokenAttribute(), hl.CommentAttri());
}

}  // namespace
}  // namespace velmora::test
