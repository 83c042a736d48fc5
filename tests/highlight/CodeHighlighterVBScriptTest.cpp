// The VBScript highlighter: words, both comment forms, strings, dates,
// numbers and operators, all within one line.
#include <gtest/gtest.h>

#include "ScriptHighlighterChecks.h"
#include "highlight/CodeHighlighterVBScript.h"

namespace velmora::test {
namespace {

using VBS = TVBScriptHighlighter;

// Registers the VBScript factory under the key "vbs" with "sample.vbs" as its sample file. The
// checks below name the same key.
TTestHighlighterRegistration reg("vbs", [] { return std::make_unique<VBS>(); }, "sample.vbs");

TEST(VBScriptHighlighterTest, LanguageFilterAndAttributes) {
  VBS hl;
  EXPECT_EQ(hl.LanguageName(), "VBScript");
  EXPECT_EQ(hl.DefaultFilter(), "VBScript files (*.vbs)|*.vbs");
  // Only Comment (italic) and Reserved word (bold) carry a default style. The second list gives
  // the attribute names for the five roles from comment to whitespace.
  ExpectClassDefaults(hl,
                      {{"Comment", fsItalic}, {"Identifier"}, {"Reserved word", fsBold}, {"Number"},
                       {"Space"}, {"String"}, {"Symbol"}},
                      {"Comment", "Identifier", "Reserved word", "String", "Space"});
}

TEST(VBScriptHighlighterTest, Snippets) {
  // Keywords must match whole words, so "Ends", "Function2" and "Remark" stay identifiers. "Rem"
  // starts a comment only as a word of its own. A "#...#" date and an unclosed "#open" are both
  // Strings. "&G" is "&" followed by an identifier. "12e" lacks exponent digits, so "e" is split
  // off. A trailing "&" on "&hff&" stays in the number. "<>", "<=" and ">=" are single Symbols.
  ExpectScriptSnippets("vbs", {
      {{"Dim x, y : x = 10"},
       {R"~(Reserved word "Dim"  Space " "  Identifier "x"  Symbol ","  Space " "  Identifier "y"  Space " "  Symbol ":"  Space " "  Identifier "x"  Space " "  Symbol "="  Space " "  Number "10")~"},
       {0}},
      {{"if IF End ELSEIF nothing Ends Function2"},
       {R"~(Reserved word "if"  Space " "  Reserved word "IF"  Space " "  Reserved word "End"  Space " "  Reserved word "ELSEIF"  Space " "  Reserved word "nothing"  Space " "  Identifier "Ends"  Space " "  Identifier "Function2")~"},
       {0}},
      // Comments end at the line end; nothing carries over.
      {{"x = 1 ' note \"", "Rem whole line", "REM", "Remark = 2 'x"},
       {R"~(Identifier "x"  Space " "  Symbol "="  Space " "  Number "1"  Space " "  Comment "' note \"")~",
        R"~(Comment "Rem whole line")~", R"~(Comment "REM")~",
        R"~(Identifier "Remark"  Space " "  Symbol "="  Space " "  Number "2"  Space " "  Comment "'x")~"},
       {0, 0, 0, 0}},
      {{R"~(s = "say ""hi""" & "open)~", "t = \"\""},
       {R"~(Identifier "s"  Space " "  Symbol "="  Space " "  String "\"say \"\"hi\"\"\""  Space " "  Symbol "&"  Space " "  String "\"open")~",
        R"~(Identifier "t"  Space " "  Symbol "="  Space " "  String "\"\"")~"},
       {0, 0}},
      {{"d = #2024-05-31# + #open"},
       {R"~(Identifier "d"  Space " "  Symbol "="  Space " "  String "#2024-05-31#"  Space " "  Symbol "+"  Space " "  String "#open")~"},
       {0}},
      {{"1.5 .5 2E-3 &HFF &hff& &O17 &G 12e"},
       {R"~(Number "1.5"  Space " "  Number ".5"  Space " "  Number "2E-3"  Space " "  Number "&HFF"  Space " "  Number "&hff&"  Space " "  Number "&O17"  Space " "  Symbol "&"  Identifier "G"  Space " "  Number "12"  Identifier "e")~"},
       {0}},
      {{"a<>b<=c>=d<e>f\\g^h.i _"},
       {R"~(Identifier "a"  Symbol "<>"  Identifier "b"  Symbol "<="  Identifier "c"  Symbol ">="  Identifier "d"  Symbol "<"  Identifier "e"  Symbol ">"  Identifier "f"  Symbol "\\"  Identifier "g"  Symbol "^"  Identifier "h"  Symbol "."  Identifier "i"  Space " "  Symbol "_")~"},
       {0}},
      {{std::string("$x!\xE9\0", 5)},
       {R"~(Symbol "$"  Identifier "x"  Symbol "!"  Symbol "\xE9"  Symbol "\x00")~"},
       {0}},
  });
}

TEST(VBScriptHighlighterTest, ContractOnVBScriptFragments) {
  // Feeds each short fragment to the shared contract check. Many are a construct cut off at its
  // start, such as "&H", a lone quote, "#" or a bare operator, and control bytes, NUL and "\xE9"
  // are included.
  ExpectContractOnFragments("vbs", {"'", "Rem", "rem ", "\"", "\"\"", "#", "&H", "&O7", "&", "F",
                                    "1.5", "E", "<", ">", "=", "_", " ", "\t", "\r",
                                    std::string(1, '\0'), "\xE9"});
}

}  // namespace
}  // namespace velmora::test
