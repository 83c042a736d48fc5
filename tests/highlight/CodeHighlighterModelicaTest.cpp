// Modelica highlighter: keywords, quoted names, strings and comments across lines, directives.
#include <gtest/gtest.h>

#include "LanguageChecks.h"
#include "TestHighlighters.h"
#include "highlight/CodeHighlighterModelica.h"

namespace velmora::test {
namespace {

using Mo = TModelicaHighlighter;

// Makes a new instance per call, typed as the base class, for ExpectSnippets and the registration.
std::unique_ptr<TCodeCustomHighlighter> Make() { return std::make_unique<Mo>(); }

// Registers under "modelica" with "sample.mo". Being static, it is built before the tests run.
static TTestHighlighterRegistration reg("modelica", Make, "sample.mo");

TEST(ModelicaHighlighterTest, Snippets) {
  ExpectSnippets(Make, {
      // Keywords compare with exact case.
      {{"model Model MODEL end"},
       {R"~(Reserved word "model"  Space " "  Identifier "Model"  Space " "  Identifier "MODEL"  Space " "  Reserved word "end")~"},
       {0}},
      {{"x := 1; // note"},
       {R"~(Identifier "x"  Space " "  Symbol ":="  Space " "  Number "1"  Symbol ";"  Space " "  Comment "// note")~"},
       {0}},
      {{"a /* open", "", "still */ b"},
       {R"~(Identifier "a"  Space " "  Comment "/* open")~", "", R"~(Comment "still */"  Space " "  Identifier "b")~"},
       {Mo::rsComment, Mo::rsComment, 0}},
      {{R"~(s = "say \"hi\"", "two)~", R"~(lines" + t)~"},
       {R"~(Identifier "s"  Space " "  Symbol "="  Space " "  String "\"say \\\"hi\\\"\""  Symbol ","  Space " "  String "\"two")~",
        R"~(String "lines\""  Space " "  Symbol "+"  Space " "  Identifier "t")~"},
       {Mo::rsString, 0}},
      {{R"~('x\'y' 'open)~", "name' z"},
       {R"~(Identifier "'x\\'y'"  Space " "  Identifier "'open")~", R"~(Identifier "name'"  Space " "  Identifier "z")~"},
       {Mo::rsQuotedName, 0}},
      {{"# directive line"}, {R"~(Directive "# directive line")~"}, {0}},
      {{"12 1.5 2. 1e-3 6.02E+23 3e"},
       {R"~(Number "12"  Space " "  Number "1.5"  Space " "  Number "2."  Space " "  Number "1e-3"  Space " "  Number "6.02E+23"  Space " "  Number "3"  Identifier "e")~"},
       {0}},
      {{"a.*b ./ == <> <= >= ^"},
       {R"~(Identifier "a"  Symbol ".*"  Identifier "b"  Space " "  Symbol "./"  Space " "  Symbol "=="  Space " "  Symbol "<>"  Space " "  Symbol "<="  Space " "  Symbol ">="  Space " "  Symbol "^")~"},
       {0}},
      // A NUL inside a comment is one token and the comment goes on.
      {{std::string("/*a\0b", 5), "*/\xE9"},
       {R"~(Comment "/*a"  Symbol "\x00"  Comment "b")~", R"~(Comment "*/"  Symbol "\xE9")~"},
       {Mo::rsComment, 0}},
  });
}

// rsString round-trips, but 17, which no scan produces, comes back as rsNormal instead of being
// kept.
TEST(ModelicaHighlighterTest, UnknownRangeFallsBackToNormal) {
  Mo hl;
  hl.SetRangeState(Mo::rsString);
  EXPECT_EQ(hl.RangeState(), Mo::rsString);
  hl.SetRangeState(17);
  EXPECT_EQ(hl.RangeState(), Mo::rsNormal);
  EXPECT_EQ(hl.LanguageName(), "Modelica");
  EXPECT_EQ(hl.DefaultFilter(), "Modelica files (*.mo)|*.mo");
}

}  // namespace
}  // namespace velmora::test
