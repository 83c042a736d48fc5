// The Java highlighter: keywords, both comment forms and text blocks across
// lines, literals and operators.
#include <gtest/gtest.h>

#include "ScriptHighlighterChecks.h"
#include "highlight/CodeHighlighterJava.h"

namespace velmora::test {
namespace {

using Java = TJavaHighlighter;

// Registers the key "java" with a factory for a new TJavaHighlighter and the sample "sample.java".
TTestHighlighterRegistration reg("java", [] { return std::make_unique<Java>(); }, "sample.java");

// Space alone has a background colour, clWindow. "$" may appear in names but "-" may not.
TEST(JavaHighlighterTest, LanguageFilterAndAttributes) {
  Java hl;
  EXPECT_EQ(hl.LanguageName(), "Java");
  EXPECT_EQ(hl.DefaultFilter(), "Java files (*.java)|*.java");
  ExpectClassDefaults(hl,
                      {{"Comment", fsItalic}, {"Documentation", fsItalic}, {"Identifier"},
                       {"Invalid symbol"}, {"Reserved word", fsBold}, {"Number"},
                       {"Space", 0, clWindow}, {"String"}, {"Symbol"}},
                      {"Comment", "Identifier", "Reserved word", "String", "Space"});
  EXPECT_TRUE(hl.IdentifierCharSet().test('$'));
  EXPECT_FALSE(hl.IdentifierCharSet().test('-'));
}

TEST(JavaHighlighterTest, Snippets) {
  ExpectScriptSnippets("java", {
      {{"public static void main(String[] args) {"},
       {R"~(Reserved word "public"  Space " "  Reserved word "static"  Space " "  Reserved word "void"  Space " "  Identifier "main"  Symbol "("  Identifier "String"  Symbol "["  Symbol "]"  Space " "  Identifier "args"  Symbol ")"  Space " "  Symbol "{")~"},
       {0}},
      // Exact case; "$" and digits continue a name.
      {{"Class CLASS class$ $this null synchronized instanceof"},
       {R"~(Identifier "Class"  Space " "  Identifier "CLASS"  Space " "  Identifier "class$"  Space " "  Identifier "$this"  Space " "  Reserved word "null"  Space " "  Reserved word "synchronized"  Space " "  Reserved word "instanceof")~"},
       {0}},
      {{"x = 1; // note /* no block"},
       {R"~(Identifier "x"  Space " "  Symbol "="  Space " "  Number "1"  Symbol ";"  Space " "  Comment "// note /* no block")~"},
       {0}},
      {{"a /* open", "", "still */ b"},
       {R"~(Identifier "a"  Space " "  Comment "/* open")~", "", R"~(Comment "still */"  Space " "  Identifier "b")~"},
       {Java::rsComment, Java::rsComment, 0}},
      {{"/** Returns the sum.", " * @param a first */ int"},
       {R"~(Documentation "/** Returns the sum.")~", R"~(Documentation " * @param a first */"  Space " "  Reserved word "int")~"},
       {Java::rsDocument, 0}},
      // "/**/" is an empty block comment; "/***" still opens documentation.
      {{"/**/ x /*** y */"},
       {R"~(Comment "/**/"  Space " "  Identifier "x"  Space " "  Documentation "/*** y */")~"},
       {0}},
      {{R"~(s = "tab\t \"q\" \\"; c = '\''; e = "open)~"},
       {R"~(Identifier "s"  Space " "  Symbol "="  Space " "  String "\"tab\\t \\\"q\\\" \\\\\""  Symbol ";"  Space " "  Identifier "c"  Space " "  Symbol "="  Space " "  String "'\\''"  Symbol ";"  Space " "  Identifier "e"  Space " "  Symbol "="  Space " "  String "\"open")~"},
       {0}},
      {{R"~(String t = """)~", R"~(  a "quoted" \""" line)~", R"~(  """; x)~"},
       {R"~(Identifier "String"  Space " "  Identifier "t"  Space " "  Symbol "="  Space " "  String "\"\"\"")~",
        R"~(String "  a \"quoted\" \\\"\"\" line")~",
        R"~(String "  \"\"\""  Symbol ";"  Space " "  Identifier "x")~"},
       {Java::rsTextBlock, Java::rsTextBlock, 0}},
      {{"0x1F_FFL 0b1010 017 1_000 3.14f 2.5e-3 1e10D .5 1. 0x1.8p3"},
       {R"~(Number "0x1F_FFL"  Space " "  Number "0b1010"  Space " "  Number "017"  Space " "  Number "1_000"  Space " "  Number "3.14f"  Space " "  Number "2.5e-3"  Space " "  Number "1e10D"  Space " "  Number ".5"  Space " "  Number "1."  Space " "  Number "0x1.8p3")~"},
       {0}},
      {{"a>>>=b>>c>=d->e::f...g&&h||i!=j++ --k"},
       {R"~(Identifier "a"  Symbol ">>>="  Identifier "b"  Symbol ">>"  Identifier "c"  Symbol ">="  Identifier "d"  Symbol "->"  Identifier "e"  Symbol "::"  Identifier "f"  Symbol "..."  Identifier "g"  Symbol "&&"  Identifier "h"  Symbol "||"  Identifier "i"  Symbol "!="  Identifier "j"  Symbol "++"  Space " "  Symbol "--"  Identifier "k")~"},
       {0}},
      {{"@Override # \\ ` \xE9"},
       {R"~(Symbol "@"  Identifier "Override"  Space " "  Invalid symbol "#"  Space " "  Invalid symbol "\\"  Space " "  Invalid symbol "`"  Space " "  Invalid symbol "\xE9")~"},
       {0}},
      {{std::string("/* a\0b */ x", 11)},
       {R"~(Comment "/* a"  Invalid symbol "\x00"  Comment "b */"  Space " "  Identifier "x")~"},
       {0}},
  });
}

// Passes both comment forms, text-block and string delimiters, escapes, names, numbers, operators,
// whitespace, NUL and a high byte to the shared contract check.
TEST(JavaHighlighterTest, ContractOnJavaFragments) {
  ExpectContractOnFragments("java", {"/*", "*/", "/**", "/**/", "//", "\"\"\"", "\"", "'", "\\",
                                     "\\\"", "x", "class", "$y", "0x1F", "1.5e-3", ".", "...",
                                     ">>>=", "->", " ", "\t", "\r", std::string(1, '\0'), "\xE9"});
}

}  // namespace
}  // namespace velmora::test
