// The JavaScript highlighter: words, comments and template literals across
// lines, strings, numbers, regular expressions and operators.
#include <gtest/gtest.h>

#include "ScriptHighlighterChecks.h"
#include "highlight/CodeHighlighterJScript.h"

namespace velmora::test {
namespace {

using JS = TJScriptHighlighter;

// Registers the key "js" with a factory for a new TJScriptHighlighter and the sample "sample.js".
TTestHighlighterRegistration reg("js", [] { return std::make_unique<JS>(); }, "sample.js");

// "$" can begin or continue a name, which the snippets depend on for "$el" and "$".
TEST(JScriptHighlighterTest, LanguageFilterAndAttributes) {
  JS hl;
  EXPECT_EQ(hl.LanguageName(), "Javascript");
  EXPECT_EQ(hl.DefaultFilter(), "Javascript files (*.js)|*.js");
  ExpectClassDefaults(hl,
                      {{"Comment", fsItalic}, {"Identifier"}, {"Reserved word", fsBold}, {"Number"},
                       {"Space"}, {"String"}, {"Symbol"}},
                      {"Comment", "Identifier", "Reserved word", "String", "Space"});
  EXPECT_TRUE(hl.IdentifierCharSet().test('$'));
}

// Words match without regard to case, including object and member names like "Document", "MATH"
// and "max"; "atan2" is listed but "atan3" is not. An unclosed quoted string ends with its line
// and leaves state 0, while a template literal carries rsTemplate and keeps "${b}" inside its
// token. "#" followed by digits is a string token; "#" before anything else is a symbol. After a
// name, a number or ")", "/" divides. Elsewhere it opens a pattern only if a closing "/" outside
// brackets follows on the same line, and the pattern's flags join its token. Operators take the
// longest match, such as ">>>=" and "?.". "@", "\\", byte 0xE9 and NUL are symbols.
TEST(JScriptHighlighterTest, Snippets) {
  ExpectScriptSnippets("js", {
      {{"function add(a, b) { return a + b; }"},
       {R"~(Reserved word "function"  Space " "  Identifier "add"  Symbol "("  Identifier "a"  Symbol ","  Space " "  Identifier "b"  Symbol ")"  Space " "  Symbol "{"  Space " "  Reserved word "return"  Space " "  Identifier "a"  Space " "  Symbol "+"  Space " "  Identifier "b"  Symbol ";"  Space " "  Symbol "}")~"},
       {0}},
      // Case is ignored; "$" belongs to names, as in "$" and "$el".
      {{"IF Document MATH.max $el _x $ atan2 atan3"},
       {R"~(Reserved word "IF"  Space " "  Reserved word "Document"  Space " "  Reserved word "MATH"  Symbol "."  Reserved word "max"  Space " "  Identifier "$el"  Space " "  Identifier "_x"  Space " "  Identifier "$"  Space " "  Reserved word "atan2"  Space " "  Identifier "atan3")~"},
       {0}},
      {{"x /* a", "b */ y // end"},
       {R"~(Identifier "x"  Space " "  Comment "/* a")~", R"~(Comment "b */"  Space " "  Identifier "y"  Space " "  Comment "// end")~"},
       {JS::rsComment, 0}},
      {{R"~('it\'s' "q\"x" '' 'open)~"},
       {R"~(String "'it\\'s'"  Space " "  String "\"q\\\"x\""  Space " "  String "''"  Space " "  String "'open")~"},
       {0}},
      {{"s = `a ${b}", "c \\` d` + 1"},
       {R"~(Identifier "s"  Space " "  Symbol "="  Space " "  String "`a ${b}")~", R"~(String "c \\` d`"  Space " "  Symbol "+"  Space " "  Number "1")~"},
       {JS::rsTemplate, 0}},
      {{"0xFF 0b101 0o17 1_000 3.14 .5 2e-3 10n 1.5E+2"},
       {R"~(Number "0xFF"  Space " "  Number "0b101"  Space " "  Number "0o17"  Space " "  Number "1_000"  Space " "  Number "3.14"  Space " "  Number ".5"  Space " "  Number "2e-3"  Space " "  Number "10n"  Space " "  Number "1.5E+2")~"},
       {0}},
      {{"#12 #x"}, {R"~(String "#12"  Space " "  Symbol "#"  Identifier "x")~"}, {0}},
      // A "/" after a name, a number or ")" divides; elsewhere it opens a pattern.
      {{"x = a / b / (c) / 2;"},
       {R"~(Identifier "x"  Space " "  Symbol "="  Space " "  Identifier "a"  Space " "  Symbol "/"  Space " "  Identifier "b"  Space " "  Symbol "/"  Space " "  Symbol "("  Identifier "c"  Symbol ")"  Space " "  Symbol "/"  Space " "  Number "2"  Symbol ";")~"},
       {0}},
      {{R"~(r = /[/]\d+"/gi.test(s); return /a/;)~"},
       {R"~(Identifier "r"  Space " "  Symbol "="  Space " "  String "/[/]\\d+\"/gi"  Symbol "."  Identifier "test"  Symbol "("  Identifier "s"  Symbol ")"  Symbol ";"  Space " "  Reserved word "return"  Space " "  String "/a/"  Symbol ";")~"},
       {0}},
      // Without its closing "/" on the line a pattern is a division sign.
      {{"/ half", "x /= 2"},
       {R"~(Symbol "/"  Space " "  Identifier "half")~", R"~(Identifier "x"  Space " "  Symbol "/="  Space " "  Number "2")~"},
       {0, 0}},
      {{"a===b!==c??d?.e=>f>>>=1,...g"},
       {R"~(Identifier "a"  Symbol "==="  Identifier "b"  Symbol "!=="  Identifier "c"  Symbol "??"  Identifier "d"  Symbol "?."  Identifier "e"  Symbol "=>"  Identifier "f"  Symbol ">>>="  Number "1"  Symbol ","  Symbol "..."  Identifier "g")~"},
       {0}},
      {{std::string("@dec \\ \xE9\0", 9)},
       {R"~(Symbol "@"  Identifier "dec"  Space " "  Symbol "\\"  Space " "  Symbol "\xE9"  Symbol "\x00")~"},
       {0}},
  });
}

// Passes comment, template, pattern and string delimiters, numbers, operators, whitespace, NUL and
// a high byte to the shared contract check.
TEST(JScriptHighlighterTest, ContractOnJScriptFragments) {
  ExpectContractOnFragments("js", {"/*", "*/", "//", "/", "[", "]", "`", "${", "\"", "'", "\\",
                                   "return", "x", ")", "0x1F", ".5", "#1", "#", "===", "?.",
                                   " ", "\t", "\r", std::string(1, '\0'), "\xE9"});
}

}  // namespace
}  // namespace velmora::test
