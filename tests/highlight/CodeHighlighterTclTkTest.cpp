// Tcl/Tk highlighter: the two sorted keyword lists, comments, strings and numbers.
#include <gtest/gtest.h>

#include <algorithm>

#include "LanguageChecks.h"
#include "TestHighlighters.h"
#include "highlight/CodeHighlighterTclTk.h"

namespace velmora::test {
namespace {

using Tcl = TTclTkHighlighter;

// Make is the one factory passed both to the registration below and to ExpectSnippets in the
// Snippets test.
std::unique_ptr<TCodeCustomHighlighter> Make() { return std::make_unique<Tcl>(); }

// Registers the Tcl highlighter under the key "tcl" with "sample.tcl" as its sample file. Being a
// static object at namespace scope, it is built during static initialisation, before any test body
// runs.
static TTestHighlighterRegistration reg("tcl", Make, "sample.tcl");

TEST(TclTkHighlighterTest, Snippets) {
  // Each case lists the input lines, the expected token dump for each line and one value per line
  // (all 0 here). The cases show the scanner's rules: "#" followed by "*" is two Symbols even at
  // the line start. "0x1F" splits into Number "0" and Identifier "x1F", so there is no hex form.
  // The dots in "1..9" are single Symbols. An unclosed quote runs as a String to the line end. NUL
  // and "\xE9" each become a one-byte Symbol.
  ExpectSnippets(Make, {
      {{"proc Foo {} { puts $x }"},
       {R"~(Reserved word "proc"  Space " "  Identifier "Foo"  Space " "  Symbol "{"  Symbol "}"  Space " "  Symbol "{"  Space " "  Reserved word "puts"  Space " "  Symbol "$"  Identifier "x"  Space " "  Symbol "}")~"},
       {0}},
      // Letter case is ignored; "_" belongs to the word.
      {{"PUTS Puts tk_messageBox TK_MESSAGEBOX putsx"},
       {R"~(Reserved word "PUTS"  Space " "  Reserved word "Puts"  Space " "  Reserved word "tk_messageBox"  Space " "  Reserved word "TK_MESSAGEBOX"  Space " "  Identifier "putsx")~"},
       {0}},
      {{"# comment", "set a 1 ;# note", "#* x"},
       {R"~(Comment "# comment")~",
        R"~(Reserved word "set"  Space " "  Identifier "a"  Space " "  Number "1"  Space " "  Symbol ";"  Comment "# note")~",
        R"~(Symbol "#"  Symbol "*"  Space " "  Identifier "x")~"},
       {0, 0, 0}},
      // "/" divides and separates path parts; it starts no comment.
      {{"expr {$a / 2} /usr/lib"},
       {R"~(Reserved word "expr"  Space " "  Symbol "{"  Symbol "$"  Identifier "a"  Space " "  Symbol "/"  Space " "  Number "2"  Symbol "}"  Space " "  Symbol "/"  Identifier "usr"  Symbol "/"  Identifier "lib")~"},
       {0}},
      {{R"~("a \"b\" c" "open)~"},
       {R"~(String "\"a \\\"b\\\" c\""  Space " "  String "\"open")~"},
       {0}},
      {{"1..9 1.5e3 42 0x1F"},
       {R"~(Number "1"  Symbol "."  Symbol "."  Number "9"  Space " "  Number "1.5e3"  Space " "  Number "42"  Space " "  Number "0"  Identifier "x1F")~"},
       {0}},
      {{std::string("set\0\xE9", 5)}, {R"~(Reserved word "set"  Symbol "\x00"  Symbol "\xE9")~"}, {0}},
  });
}

// The built-in list is already upper-cased and sorted, and the second list starts empty.
// MatchesKeyword ignores case, so "Tk_Popup" is found.
TEST(TclTkHighlighterTest, KeywordListsAreUpperCaseSortedAndReplaceable) {
  Tcl hl;
  const std::vector<std::string>& words = hl.KeyWords().Strings();
  ASSERT_FALSE(words.empty());
  EXPECT_EQ(words[0], "AFTER");
  EXPECT_EQ(words[1], "APPEND");
  EXPECT_EQ(words[2], "ARRAY");
  EXPECT_TRUE(std::is_sorted(words.begin(), words.end()));
  EXPECT_EQ(hl.SecondKeyWords().Count(), 0);
  EXPECT_TRUE(hl.MatchesKeyword("Tk_Popup"));

  // changes counts attribute-change notices. &changes doubles as the receiver key that identifies
  // this subscriber.
  int changes = 0;
  hl.HookAttributeChange([&changes](TCodeCustomHighlighter&) { ++changes; }, &changes);
  hl.SetKeyWords(TStringList{"zeta", "Alpha", "alpha"});
  hl.SetSecondKeyWords(TStringList{"myProc", "ALPHA"});
  // Each Set*KeyWords call sends exactly one notice, so two calls give 2.
  EXPECT_EQ(changes, 2);
  // Words are upper-cased, merged when equal after upper-casing, and sorted. For example, {"zeta",
  // "Alpha", "alpha"} becomes {"ALPHA", "ZETA"}, and the second list keeps its own copy of
  // "ALPHA".
  EXPECT_EQ(hl.KeyWords().Strings(), (std::vector<std::string>{"ALPHA", "ZETA"}));
  EXPECT_EQ(hl.SecondKeyWords().Strings(), (std::vector<std::string>{"ALPHA", "MYPROC"}));

  // A word in both lists is a keyword of the first.
  hl.StartLine("MyProc alpha puts", 0);
  // "MyProc" is only in the second list. "alpha" is in both, and the first list wins. "puts" is no
  // longer a keyword because SetKeyWords replaced the built-in list.
  const std::vector<std::string> expected = {"Second reserved word", "Space", "Reserved word",
                                             "Space", "Identifier"};
  for (const std::string& name : expected) {
    ASSERT_FALSE(hl.AtLineEnd());
    EXPECT_EQ(hl.TokenAttribute()->Name(), name);
    hl.NextToken();
  }
  EXPECT_TRUE(hl.AtLineEnd());
}

TEST(TclTkHighlighterTest, NameFilterAndDefaults) {
  Tcl hl;
  EXPECT_EQ(hl.LanguageName(), "Tcl/Tk");
  EXPECT_EQ(hl.DefaultFilter(), "Tcl/Tk files (*.tcl)|*.tcl");
  // Words of the second list are drawn bold by default.
  EXPECT_EQ(hl.SecondKeyAttri()->Style(), fsBold);
  EXPECT_EQ(hl.RangeState(), 0);
}

}  // namespace
}  // namespace velmora::test
