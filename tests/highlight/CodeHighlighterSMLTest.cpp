// Standard ML highlighter: keywords, comments, strings, character literals, numbers, operators.
#include <gtest/gtest.h>

#include "LanguageChecks.h"
#include "TestHighlighters.h"
#include "highlight/CodeHighlighterSML.h"

namespace velmora::test {
namespace {

// Returns the base-class pointer, the form that both the registration and ExpectSnippets take
// here; ExpectSnippets gets this factory itself rather than an instance.
std::unique_ptr<TCodeCustomHighlighter> Make() { return std::make_unique<TSMLHighlighter>(); }

// Registers under "sml" with sample file "sample.sml".
static TTestHighlighterRegistration reg("sml", Make, "sample.sml");

// Every range is 0: comments, nested ones included, and strings end with their line. "#" makes a
// character only when one character or one escape follows in quotes; otherwise the "#" is a
// SyntaxError and the rest scans on its own. "~" in front of a digit is part of the number, in
// front of a name an operator. NUL and high bytes come out as SyntaxError, not Symbol.
TEST(SMLHighlighterTest, Snippets) {
  ExpectSnippets(Make, {
      {{"val x = fn y => y"},
       {R"~(Reserved word "val"  Space " "  Identifier "x"  Space " "  Operator "="  Space " "  Reserved word "fn"  Space " "  Identifier "y"  Space " "  Operator "=>"  Space " "  Identifier "y")~"},
       {0}},
      // Letter case is ignored; primes and digits make other names.
      {{"VAL Structure val' val1"},
       {R"~(Reserved word "VAL"  Space " "  Reserved word "Structure"  Space " "  Identifier "val'"  Space " "  Identifier "val1")~"},
       {0}},
      {{"(* a (* nested *) b *) x"},
       {R"~(Comment "(* a (* nested *) b *)"  Space " "  Identifier "x")~"},
       {0}},
      // No state: an open comment ends with its line.
      {{"(* open", "x *)"},
       {R"~(Comment "(* open")~", R"~(Identifier "x"  Space " "  Operator "*"  Symbol ")")~"},
       {0, 0}},
      {{R"~("a\"b\\" "open)~"},
       {R"~(String "\"a\\\"b\\\\\""  Space " "  String "\"open")~"},
       {0}},
      {{R"~(#"a" #"\n" #"\065" #"\^A" #"\"" #"ab" #x)~"},
       {R"~(Character "#\"a\""  Space " "  Character "#\"\\n\""  Space " "  Character "#\"\\065\""  Space " "  Character "#\"\\^A\""  Space " "  Character "#\"\\\"\""  Space " "  SyntaxError "#"  String "\"ab\""  Space " "  SyntaxError "#"  Identifier "x")~"},
       {0}},
      // Type variables are names; any other prime quotes up to the next one.
      {{"'a ''eq ' q' 'open"},
       {R"~(Identifier "'a"  Space " "  Identifier "''eq"  Space " "  String "' q'"  Space " "  Identifier "'open")~"},
       {0}},
      {{"' text"}, {R"~(String "' text")~"}, {0}},
      {{"0x1F 0w12 0wx1F 1.5E~3 2e5 ~7 3.x"},
       {R"~(Number "0x1F"  Space " "  Number "0w12"  Space " "  Number "0wx1F"  Space " "  Number "1.5E~3"  Space " "  Number "2e5"  Space " "  Number "~7"  Space " "  Number "3"  Symbol "."  Identifier "x")~"},
       {0}},
      {{"a :: b @ c <> ~x"},
       {R"~(Identifier "a"  Space " "  Operator "::"  Space " "  Identifier "b"  Space " "  Operator "@"  Space " "  Identifier "c"  Space " "  Operator "<>"  Space " "  Operator "~"  Identifier "x")~"},
       {0}},
      {{"{a, ...} [x]; _ List.map"},
       {R"~(Symbol "{"  Identifier "a"  Symbol ","  Space " "  Symbol "..."  Symbol "}"  Space " "  Symbol "["  Identifier "x"  Symbol "]"  Symbol ";"  Space " "  Symbol "_"  Space " "  Identifier "List"  Symbol "."  Identifier "map")~"},
       {0}},
      {{std::string("x\0\xE9", 3)}, {R"~(Identifier "x"  SyntaxError "\x00"  SyntaxError "\xE9")~"}, {0}},
  });
}

// Name, filter, styles, and a total of 10 attributes.
TEST(SMLHighlighterTest, NameFilterAndDefaults) {
  TSMLHighlighter hl;
  EXPECT_EQ(hl.LanguageName(), "Standard ML");
  EXPECT_EQ(hl.DefaultFilter(), "Standard ML Files (*.sml)|*.sml");
  EXPECT_EQ(hl.KeyAttri()->Style(), fsBold);
  EXPECT_EQ(hl.KeyAttri()->Foreground(), clGreen);
  EXPECT_EQ(hl.SyntaxErrorAttri()->Style(), fsBold);
  EXPECT_EQ(hl.CommentAttri()->Foreground(), clNavy);
  EXPECT_EQ(hl.DefaultAttribute(arWhitespace), hl.SpaceAttri());
  EXPECT_EQ(hl.AttributeCount(), 10);
}

}  // namespace
}  // namespace velmora::test
