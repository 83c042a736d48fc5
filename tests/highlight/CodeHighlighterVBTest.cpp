// Visual Basic highlighter: keywords, Rem and ' comments, strings, date literals, numbers.
#include <gtest/gtest.h>

#include "HighlighterSnippets.h"
#include "TestHighlighters.h"
#include "highlight/CodeHighlighterVB.h"

namespace velmora::test {
namespace {

using VB = TVBHighlighter;

TTestHighlighterRegistration reg("bas", [] { return std::make_unique<VB>(); }, "sample.bas");

TEST(VBHighlighterTest, Snippets) {
  // One highlighter instance serves every snippet case below.
  VB hl;
  // A "$" suffix joins the keyword ("Left$", "Mid$"), but a trailing digit or "_" makes an
  // identifier. Unlike VBScript, a "#" with no closing "#" later on the line is a lone Symbol, as
  // in "Print #1" and "#If". Number suffixes "&", "%" and "#" and a "D" exponent stay in the
  // number, while "&Hz" is not a number. ":=" is one Symbol. The last case puts a lone "&" at the
  // very end of a line after a long string, and on a line by itself.
  ExpectSnippets(hl, {
      {{"Dim x As Long, WithEvents DIM dim"},
       {R"~(Reserved word "Dim"  Space " "  Identifier "x"  Space " "  Reserved word "As"  Space " "  Reserved word "Long"  Symbol ","  Space " "  Reserved word "WithEvents"  Space " "  Reserved word "DIM"  Space " "  Reserved word "dim")~"},
       {0}},
      {{"Dim2 Dim_x Left$(s, 2) Mid$"},
       {R"~(Identifier "Dim2"  Space " "  Identifier "Dim_x"  Space " "  Reserved word "Left$"  Symbol "("  Identifier "s"  Symbol ","  Space " "  Number "2"  Symbol ")"  Space " "  Reserved word "Mid$")~"},
       {0}},
      {{"x = 1 ' note \"q\"", "Rem whole line", "REM", "Remark = 1"},
       {R"~(Identifier "x"  Space " "  Symbol "="  Space " "  Number "1"  Space " "  Comment "' note \"q\"")~",
        R"~(Comment "Rem whole line")~", R"~(Comment "REM")~",
        R"~(Identifier "Remark"  Space " "  Symbol "="  Space " "  Number "1")~"},
       {0, 0, 0, 0}},
      {{R"~(s = "say ""hi""" & "open)~", "rest"},
       {R"~(Identifier "s"  Space " "  Symbol "="  Space " "  String "\"say \"\"hi\"\"\""  Space " "  Symbol "&"  Space " "  String "\"open")~",
        R"~(Identifier "rest")~"},
       {0, 0}},
      {{"d = #1/31/2000# + #12:30:00 PM#"},
       {R"~(Identifier "d"  Space " "  Symbol "="  Space " "  String "#1/31/2000#"  Space " "  Symbol "+"  Space " "  String "#12:30:00 PM#")~"},
       {0}},
      {{"Print #1, x", "#If Win32 Then"},
       {R"~(Reserved word "Print"  Space " "  Symbol "#"  Number "1"  Symbol ","  Space " "  Identifier "x")~",
        R"~(Symbol "#"  Reserved word "If"  Space " "  Identifier "Win32"  Space " "  Reserved word "Then")~"},
       {0, 0}},
      {{"12 3.5 .25 1E10 2.5D-3 &H1F &o17 100& 2.5# 7% &Hz"},
       {R"~(Number "12"  Space " "  Number "3.5"  Space " "  Number ".25"  Space " "  Number "1E10"  Space " "  Number "2.5D-3"  Space " "  Number "&H1F"  Space " "  Number "&o17"  Space " "  Number "100&"  Space " "  Number "2.5#"  Space " "  Number "7%"  Space " "  Symbol "&"  Identifier "Hz")~"},
       {0}},
      {{"If a <> b And c <= d Then f x:=1 _"},
       {R"~(Reserved word "If"  Space " "  Identifier "a"  Space " "  Symbol "<>"  Space " "  Identifier "b"  Space " "  Reserved word "And"  Space " "  Identifier "c"  Space " "  Symbol "<="  Space " "  Identifier "d"  Space " "  Reserved word "Then"  Space " "  Identifier "f"  Space " "  Identifier "x"  Symbol ":="  Number "1"  Space " "  Symbol "_")~"},
       {0}},
      {{"x\xE4"}, {R"~(Identifier "x"  Symbol "\xE4")~"}, {0}},
      // "&" at the very end has nothing after it to read.
      {{"x = \"0123456789012345678901234567890\" &", "&"},
       {R"~(Identifier "x"  Space " "  Symbol "="  Space " "  String "\"0123456789012345678901234567890\""  Space " "  Symbol "&")~",
        R"~(Symbol "&")~"},
       {0, 0}},
  });
}

}  // namespace
}  // namespace velmora::test
