// The Galaxy order highlighter: the sorted order word list, comments and
// message blocks that run from one "@" line to the next.
#include <gtest/gtest.h>

#include <algorithm>

#include "LanguageCheck.h"
#include "highlight/CodeHighlighterGalaxy.h"

namespace velmora::test {
namespace {

using namespace langcheck;

using Galaxy = TGalaxyHighlighter;

// Configured as the main window configures its instance.
std::unique_ptr<Galaxy> MakeConfigured() {
  // A bare instance has no keywords, as ClassFacts checks. The registered factory therefore loads
  // the standard list; without it the sample would scan with no reserved words.
  auto hl = std::make_unique<Galaxy>();
  hl->SetKeyWords(Galaxy::StandardKeyWords());
  return hl;
}

TTestHighlighterRegistration reg("galaxy", [] { return MakeConfigured(); }, "sample.gtv");

TEST(GalaxyHighlighterTest, ClassFacts) {
  Galaxy hl;
  CheckClassFacts(hl, {"Galaxy",
                       "Galaxy files (*.gtv,*.galrep)|*.gtv;*.galrep",
                       {"Comment", "Identifier", "Reserved word", "", "Space"},
                       {{"Comment", clNone, fsItalic},
                        {"Identifier"},
                        {"Reserved word", clNone, fsBold},
                        {"Space"},
                        {"Message"},
                        {"Symbol"}}});
  // '#' counts as a word character, so "#GALAXY" and "#END" each scan as one word.
  EXPECT_TRUE(hl.IdentifierCharSet().test('#'));
  EXPECT_EQ(hl.KeyWords().Count(), 0);
}

TEST(GalaxyHighlighterTest, StandardWordsAreSortedUpperCase) {
  const std::vector<std::string>& words = Galaxy::StandardKeyWords().Strings();
  // Exactly 58 words. "#END" sorts first because '#' is below every letter in ASCII. adjacent_find
  // finding nothing shows the sorted list holds no duplicates.
  EXPECT_EQ(words.size(), 58u);
  EXPECT_EQ(words.front(), "#END");
  EXPECT_EQ(words[2], "A");
  EXPECT_EQ(words[3], "ANONYMOUS");
  EXPECT_EQ(words.back(), "Z");
  EXPECT_TRUE(std::is_sorted(words.begin(), words.end()));
  EXPECT_EQ(std::adjacent_find(words.begin(), words.end()), words.end());
}

// The list is kept sorted and upper case whatever is assigned, so the binary
// search finds every word in any letter case, and a change is announced.
TEST(GalaxyHighlighterTest, AssignedWordsAreSortedAndMatchInAnyCase) {
  Galaxy hl;
  int notified = 0;
  hl.HookAttributeChange([&](TCodeCustomHighlighter&) { ++notified; }, &notified);
  // "Alpha" and "alpha" both become "ALPHA" and are kept once, so five given words yield four. The
  // whole assignment triggers one notice.
  hl.SetKeyWords(TStringList{"zeta", "Alpha", "#end", "alpha", "Mid"});
  EXPECT_EQ(hl.KeyWords().Strings(), (std::vector<std::string>{"#END", "ALPHA", "MID", "ZETA"}));
  EXPECT_EQ(notified, 1);
  for (const char* word : {"alpha", "ALPHA", "#End", "zeta", "mId"}) EXPECT_TRUE(hl.MatchesKeyword(word)) << word;
  // A prefix, a longer word, the empty string and a lone "#" all fail, so only whole words match.
  for (const char* word : {"alph", "alphas", "", "#", "beta", "zz"}) EXPECT_FALSE(hl.MatchesKeyword(word)) << word;
}

TEST(GalaxyHighlighterTest, Snippets) {
  // Keywords match in any case, while "cap2" stays an identifier. ";" comments to the line end
  // outside messages. An "@" only opens a message in the first column; mid-line it is a Symbol.
  // Inside a message, blank, indented and ";" lines are all Message and keep rsMessage, until a
  // first-column "@" line closes it with 0. Digits are word characters here, so "1" and "5" are
  // identifiers around a "." symbol. A "\r" is a Space token and neither ends nor splits the
  // message.
  CheckSnippets("galaxy", {
      {{"#GALAXY Andromeda Xyl pw ; header", "o anonymous", "p Gamma cap2 CAP"},
       {R"~(Reserved word "#GALAXY"  Space " "  Identifier "Andromeda"  Space " "  Identifier "Xyl"  Space " "  Identifier "pw"  Space " "  Comment "; header")~",
        R"~(Reserved word "o"  Space " "  Reserved word "anonymous")~",
        R"~(Reserved word "p"  Space " "  Identifier "Gamma"  Space " "  Identifier "cap2"  Space " "  Reserved word "CAP")~"},
       {0, 0, 0}},
      // "@" in the first column opens a message, the next such line closes it.
      {{"@ Vandals", "Hello; no comment here", "", "  @ still text", "@", "w Vandals"},
       {R"~(Message "@ Vandals")~", R"~(Message "Hello; no comment here")~", "",
        R"~(Message "  @ still text")~", R"~(Message "@")~",
        R"~(Reserved word "w"  Space " "  Identifier "Vandals")~"},
       {Galaxy::rsMessage, Galaxy::rsMessage, Galaxy::rsMessage, Galaxy::rsMessage, 0, 0}},
      {{"xy @ yz", "d Ship 1.5 = \xB0", std::string("ab\0cd", 5)},
       {R"~(Identifier "xy"  Space " "  Symbol "@"  Space " "  Identifier "yz")~",
        R"~(Reserved word "d"  Space " "  Reserved word "Ship"  Space " "  Identifier "1"  Symbol "."  Identifier "5"  Space " "  Symbol "="  Space " "  Symbol "\xB0")~",
        R"~(Identifier "ab"  Symbol "\x00"  Identifier "cd")~"},
       {0, 0, 0}},
      {{"@x\r", "text\rmore", "@\r"},
       {R"~(Message "@x"  Space "\x0D")~", R"~(Message "text"  Space "\x0D"  Message "more")~",
        R"~(Message "@"  Space "\x0D")~"},
       {Galaxy::rsMessage, Galaxy::rsMessage, 0}},
  });
}

}  // namespace
}  // namespace velmora::test
