// KiXtart highlighter: keywords, comments, variables, macros, strings and numbers.
#include <gtest/gtest.h>

#include "LanguageChecks.h"
#include "TestHighlighters.h"
#include "highlight/CodeHighlighterKix.h"

namespace velmora::test {
namespace {

// Returns a new highlighter on each call, typed as the base class, so ExpectSnippets and the
// registration below each build their own instance.
std::unique_ptr<TCodeCustomHighlighter> Make() { return std::make_unique<TKixHighlighter>(); }

// A static object at namespace scope, so the registration is constructed during static
// initialization, before any test body runs.
static TTestHighlighterRegistration reg("kix", Make, "sample.kix");

// Each entry gives the input lines, the expected token dump per line and the range state expected
// after each line; all states are 0 because no case here runs past a line end. Keywords ignore
// case, "COOKIE1" matches but "COOKIE2" does not, a lone "@", "$" or "&" is a Symbol, an unclosed
// string runs to the line end, and NUL and 0xE9 each make one Symbol.
TEST(KixHighlighterTest, Snippets) {
  ExpectSnippets(Make, {
      {{"IF $x = 1 ; check"},
       {R"~(Key "IF"  Space " "  Variable "$x"  Space " "  Symbol "="  Space " "  Number "1"  Space " "  Comment "; check")~"},
       {0}},
      {{"messagebox MessageBox COOKIE1 COOKIE2 EXPANDENVIRONMENTVARS"},
       {R"~(Key "messagebox"  Space " "  Key "MessageBox"  Space " "  Key "COOKIE1"  Space " "  Identifier "COOKIE2"  Space " "  Key "EXPANDENVIRONMENTVARS")~"},
       {0}},
      {{"@USERID @ $ $_a1 x"},
       {R"~(Miscellaneous "@USERID"  Space " "  Symbol "@"  Space " "  Symbol "$"  Space " "  Variable "$_a1"  Space " "  Identifier "x")~"},
       {0}},
      {{R"~('it "is"' "open)~"},
       {R"~(String "'it \"is\"'"  Space " "  String "\"open")~"},
       {0}},
      {{"&FF & 1.5 10 &g"},
       {R"~(Number "&FF"  Space " "  Symbol "&"  Space " "  Number "1.5"  Space " "  Number "10"  Space " "  Symbol "&"  Identifier "g")~"},
       {0}},
      {{"<> <= >= == < = ?"},
       {R"~(Symbol "<>"  Space " "  Symbol "<="  Space " "  Symbol ">="  Space " "  Symbol "=="  Space " "  Symbol "<"  Space " "  Symbol "="  Space " "  Symbol "?")~"},
       {0}},
      {{":label"}, {R"~(Symbol ":"  Identifier "label")~"}, {0}},
      {{std::string("a\0\xE9", 3)}, {R"~(Identifier "a"  Symbol "\x00"  Symbol "\xE9")~"}, {0}},
  });
}

// DefaultAttribute(arKeyword) must return the very KeyAttri pointer, and role 5 has no mapping, so
// it yields nullptr.
TEST(KixHighlighterTest, NameFilterAndDefaults) {
  TKixHighlighter hl;
  EXPECT_EQ(hl.LanguageName(), "KIX32");
  EXPECT_EQ(hl.DefaultFilter(), "Kix Scripts (*.kix)|*.kix");
  EXPECT_EQ(hl.KeyAttri()->Style(), fsBold);
  EXPECT_EQ(hl.CommentAttri()->Style(), fsItalic);
  EXPECT_EQ(hl.DefaultAttribute(arKeyword), hl.KeyAttri());
  EXPECT_EQ(hl.DefaultAttribute(5), nullptr);
}

}  // namespace
}  // namespace velmora::test
