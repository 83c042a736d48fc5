// The Baan 4GL highlighter: dotted section words, table fields, directives,
// "|" comments, strings and numbers.
#include <gtest/gtest.h>

#include "LanguageCheck.h"
#include "highlight/CodeHighlighterBaan.h"

namespace velmora::test {
namespace {

using namespace langcheck;

// The "baan" name must match the one passed to CheckSnippets below.
TTestHighlighterRegistration reg("baan", [] { return std::make_unique<TBaanHighlighter>(); }, "sample.cln");

TEST(BaanHighlighterTest, ClassFacts) {
  TBaanHighlighter hl;
  CheckClassFacts(hl, {"Baan 4GL",
                       "Baan 4GL files (*.cln)|*.cln",
                       {"Comment", "Identifier", "Reserved word", "String", "Space"},
                       {{"Comment", clNone, fsItalic},
                        {"Directive"},
                        {"Identifier"},
                        {"Reserved word", clNone, fsBold},
                        {"Number"},
                        {"Space"},
                        {"String"},
                        {"Symbol"},
                        {"Variable"}}});
  // "$" and "." being identifier characters keeps "msg$", "sprintf$" and dotted names like
  // "tdsls041.pono" whole as single tokens.
  EXPECT_TRUE(hl.IdentifierCharSet().test('$'));
  EXPECT_TRUE(hl.IdentifierCharSet().test('.'));
}

TEST(BaanHighlighterTest, Snippets) {
  // Section words match without regard to case, dot included, but "before.programs" is longer and
  // stays an identifier. "|" starts a comment that runs to the line end. "tccom001._index1" and
  // "TDSLS041.ORNO" are variables, while "abcd0012.x", "curr.order", a bare "tdsls041" and a
  // trailing dot are not. A directive runs up to the "|" comment and keeps its trailing blank, and
  // it may be indented. Doubled quotes stay inside a string. "1.x" gives Number "1", Symbol "."
  // and Identifier "x", since a dot needs digits after it. NUL and high bytes are symbols.
  CheckSnippets("baan", {
      // Section words carry their dots; case is ignored.
      {{"before.program:", "AFTER.Choice: before.programs"},
       {R"~(Reserved word "before.program"  Symbol ":")~",
        R"~(Reserved word "AFTER.Choice"  Symbol ":"  Space " "  Identifier "before.programs")~"},
       {0, 0}},
      {{"if tdsls041.pono > 0 then | check", "msg$ = sprintf$(x)"},
       {R"~(Reserved word "if"  Space " "  Variable "tdsls041.pono"  Space " "  Symbol ">"  Space " "  Number "0"  Space " "  Reserved word "then"  Space " "  Comment "| check")~",
        R"~(Identifier "msg$"  Space " "  Symbol "="  Space " "  Identifier "sprintf$"  Symbol "("  Identifier "x"  Symbol ")")~"},
       {0, 0}},
      // Table fields are variables; other dotted names are plain names.
      {{"tccom001._index1 curr.order tdsls041 abcd0012.x TDSLS041.ORNO tdsls041."},
       {R"~(Variable "tccom001._index1"  Space " "  Identifier "curr.order"  Space " "  Identifier "tdsls041"  Space " "  Identifier "abcd0012.x"  Space " "  Variable "TDSLS041.ORNO"  Space " "  Identifier "tdsls041.")~"},
       {0}},
      {{"#include <bic_tt> | shared", "  #define MAX 9"},
       {R"~(Directive "#include <bic_tt> "  Comment "| shared")~",
        R"~(Space "  "  Directive "#define MAX 9")~"},
       {0, 0}},
      {{R"~("say ""hi""" 'it''s' "open)~"},
       {R"~(String "\"say \"\"hi\"\"\""  Space " "  String "'it''s'"  Space " "  String "\"open")~"},
       {0}},
      {{"1 2.5 1e3 3.0E-2 1.x"},
       {R"~(Number "1"  Space " "  Number "2.5"  Space " "  Number "1e3"  Space " "  Number "3.0E-2"  Space " "  Number "1"  Symbol "."  Identifier "x")~"},
       {0}},
      {{"a+b*(c) @ \xA7", std::string("a\0b", 3)},
       {R"~(Identifier "a"  Symbol "+"  Identifier "b"  Symbol "*"  Symbol "("  Identifier "c"  Symbol ")"  Space " "  Symbol "@"  Space " "  Symbol "\xA7")~",
        R"~(Identifier "a"  Symbol "\x00"  Identifier "b")~"},
       {0, 0}},
  });
}

}  // namespace
}  // namespace velmora::test
