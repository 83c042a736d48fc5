// The Foxpro highlighter: commands, "&&" and "*" comments, strings, date
// literals in braces and logical literals.
#include <gtest/gtest.h>

#include "LanguageCheck.h"
#include "highlight/CodeHighlighterFoxpro.h"

namespace velmora::test {
namespace {

using namespace langcheck;

// The name "foxpro" ties CheckSnippets below to this factory and its sample program.
TTestHighlighterRegistration reg("foxpro", [] { return std::make_unique<TFoxproHighlighter>(); },
                                 "sample-fox.prg");

TEST(FoxproHighlighterTest, ClassFacts) {
  TFoxproHighlighter hl;
  // Unlike the Fortran highlighter, none of these attributes expects a default style.
  CheckClassFacts(hl, {"Foxpro",
                       "Foxpro Files (*.prg)|*.prg",
                       {"Comment", "Identifier", "Reserved word", "String", "Space"},
                       {{"Comment"}, {"Identifier"}, {"Reserved word"}, {"Number"}, {"Space"}, {"String"}, {"Symbol"}}});
}

TEST(FoxproHighlighterTest, Snippets) {
  // "&&" comments to the line end, and function names such as "Empty" are reserved words in any
  // case. The first non-blank "*" starts a comment even after a tab. Each quote kind may hold the
  // other quote. A brace literal is one String token. An unclosed brace or quote ends with its
  // line at state 0. Dotted logicals are reserved words and dotted operators are symbols; an
  // unknown one and "m.name" split at the dots. "0x1F" is one number, and in "3." the dot is a
  // separate Symbol.
  CheckSnippets("foxpro", {
      {{"SELECT cust && pick the table", "scan for Empty(x)"},
       {R"~(Reserved word "SELECT"  Space " "  Identifier "cust"  Space " "  Comment "&& pick the table")~",
        R"~(Reserved word "scan"  Space " "  Reserved word "for"  Space " "  Reserved word "Empty"  Symbol "("  Identifier "x"  Symbol ")")~"},
       {0, 0}},
      // "*" first on the line, indented or not, starts a comment; "&"
      // alone substitutes a macro.
      {{"* note", "\t  * indented", "x = a * b", "&lcCmd"},
       {R"~(Comment "* note")~", R"~(Space "\x09  "  Comment "* indented")~",
        R"~(Identifier "x"  Space " "  Symbol "="  Space " "  Identifier "a"  Space " "  Symbol "*"  Space " "  Identifier "b")~",
        R"~(Symbol "&"  Identifier "lcCmd")~"},
       {0, 0, 0, 0}},
      {{R"~(x = 'a"b' + "it's" + {^2024-05-31} + {open)~", R"~(y = "open)~"},
       {R"~(Identifier "x"  Space " "  Symbol "="  Space " "  String "'a\"b'"  Space " "  Symbol "+"  Space " "  String "\"it's\""  Space " "  Symbol "+"  Space " "  String "{^2024-05-31}"  Space " "  Symbol "+"  Space " "  String "{open")~",
        R"~(Identifier "y"  Space " "  Symbol "="  Space " "  String "\"open")~"},
       {0, 0}},
      {{".T. .f. .NULL. .AND. .or. .not. .x. m.name"},
       {R"~(Reserved word ".T."  Space " "  Reserved word ".f."  Space " "  Reserved word ".NULL."  Space " "  Symbol ".AND."  Space " "  Symbol ".or."  Space " "  Symbol ".not."  Space " "  Symbol "."  Identifier "x"  Symbol "."  Space " "  Identifier "m"  Symbol "."  Identifier "name")~"},
       {0}},
      {{"1 2.5 .5 1e3 2.5E-1 0x1F 3."},
       {R"~(Number "1"  Space " "  Number "2.5"  Space " "  Number ".5"  Space " "  Number "1e3"  Space " "  Number "2.5E-1"  Space " "  Number "0x1F"  Space " "  Number "3"  Symbol ".")~"},
       {0}},
      {{"a[1] # \xE4", std::string("a\0b", 3)},
       {R"~(Identifier "a"  Symbol "["  Number "1"  Symbol "]"  Space " "  Symbol "#"  Space " "  Symbol "\xE4")~",
        R"~(Identifier "a"  Symbol "\x00"  Identifier "b")~"},
       {0, 0}},
  });
}

}  // namespace
}  // namespace velmora::test
