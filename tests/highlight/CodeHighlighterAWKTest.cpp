// The AWK highlighter: the three word lists, field references, strings with
// escapes, regular expressions and numbers.
#include <gtest/gtest.h>

#include "LanguageCheck.h"
#include "highlight/CodeHighlighterAWK.h"

namespace velmora::test {
namespace {

using namespace langcheck;

// CheckSnippets below looks the highlighter up by this "awk" name, so the two strings must match.
TTestHighlighterRegistration reg("awk", [] { return std::make_unique<TAWKHighlighter>(); }, "sample.awk");

TEST(AWKHighlighterTest, ClassFacts) {
  TAWKHighlighter hl;
  // Three attributes take raw hexadecimal colour values instead of named colours. Only Comment and
  // String have a colour without bold.
  CheckClassFacts(hl, {"AWK",
                       "AWK Script (*.awk)|*.awk",
                       {"Comment", "Identifier", "Reserved word", "String", "Space"},
                       {{"Comment", clBlue},
                        {"Identifier"},
                        {"Internal function", 0x408080, fsBold},
                        {"Reserved word", 0xFF0080, fsBold},
                        {"Number"},
                        {"Space"},
                        {"String", clTeal},
                        {"Symbol", clNone, fsBold},
                        {"System value", 0x0080FF, fsBold}}});
}

// Word matching is case-sensitive, so "begin" and "nr" stay identifiers while "BEGIN" and "NR" are
// recognised. Names with an underscore or a digit, such as "print_total", are not split into a
// known word and a rest.
TEST(AWKHighlighterTest, Snippets) {
  CheckSnippets("awk", {
      // Names are case-sensitive.
      {{"BEGIN { FS = \",\" } # setup", "begin Begin NR nr"},
       {R"~(Reserved word "BEGIN"  Space " "  Symbol "{"  Space " "  System value "FS"  Space " "  Symbol "="  Space " "  String "\",\""  Space " "  Symbol "}"  Space " "  Comment "# setup")~",
        R"~(Identifier "begin"  Space " "  Identifier "Begin"  Space " "  System value "NR"  Space " "  Identifier "nr")~"},
       {0, 0}},
      {{"n = length($0) + substr(s, 2)", "print_total sub_1 getline"},
       {R"~(Identifier "n"  Space " "  Symbol "="  Space " "  Internal function "length"  Symbol "("  System value "$0"  Symbol ")"  Space " "  Symbol "+"  Space " "  Internal function "substr"  Symbol "("  Identifier "s"  Symbol ","  Space " "  Number "2"  Symbol ")")~",
        R"~(Identifier "print_total"  Space " "  Identifier "sub_1"  Space " "  Reserved word "getline")~"},
       {0, 0}},
      // "$12" is field twelve; "$NF" and "$ 1" are "$" and an expression.
      {{"$12 $NF $ 1 $"},
       {R"~(System value "$12"  Space " "  Symbol "$"  System value "NF"  Space " "  Symbol "$"  Space " "  Number "1"  Space " "  Symbol "$")~"},
       {0}},
      {{R"~("a \"b\" c" 'it\'s' "\\" "open \)~"},
       {R"~(String "\"a \\\"b\\\" c\""  Space " "  String "'it\\'s'"  Space " "  String "\"\\\\\""  Space " "  String "\"open \\")~"},
       {0}},
      {{"1 2.5 .5 1e3 1.5E-3 0x1F 3e"},
       {R"~(Number "1"  Space " "  Number "2.5"  Space " "  Number ".5"  Space " "  Number "1e3"  Space " "  Number "1.5E-3"  Space " "  Number "0x1F"  Space " "  Number "3"  Identifier "e")~"},
       {0}},
      // A "/" where an operand is due opens a regular expression.
      {{"/^#/ { next }", "a / b / c", R"~(x ~ /[/]\/a/ # c)~", "(n) / 2, arr[1] / 3", "print /open"},
       {R"~(String "/^#/"  Space " "  Symbol "{"  Space " "  Reserved word "next"  Space " "  Symbol "}")~",
        R"~(Identifier "a"  Space " "  Symbol "/"  Space " "  Identifier "b"  Space " "  Symbol "/"  Space " "  Identifier "c")~",
        R"~(Identifier "x"  Space " "  Symbol "~"  Space " "  String "/[/]\\/a/"  Space " "  Comment "# c")~",
        R"~(Symbol "("  Identifier "n"  Symbol ")"  Space " "  Symbol "/"  Space " "  Number "2"  Symbol ","  Space " "  Identifier "arr"  Symbol "["  Number "1"  Symbol "]"  Space " "  Symbol "/"  Space " "  Number "3")~",
        R"~(Reserved word "print"  Space " "  String "/open")~"},
       {0, 0, 0, 0, 0}},
      {{"a && b || !c \xB0", std::string("x\0y", 3)},
       {R"~(Identifier "a"  Space " "  Symbol "&"  Symbol "&"  Space " "  Identifier "b"  Space " "  Symbol "|"  Symbol "|"  Space " "  Symbol "!"  Identifier "c"  Space " "  Symbol "\xB0")~",
        R"~(Identifier "x"  Symbol "\x00"  Identifier "y")~"},
       {0, 0}},
  });
}

}  // namespace
}  // namespace velmora::test
