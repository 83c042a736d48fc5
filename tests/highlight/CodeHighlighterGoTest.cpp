// Go highlighter: raw strings over lines, runes, comments, numbers, keywords.
#include <gtest/gtest.h>

#include "HighlighterSnippets.h"
#include "TestHighlighters.h"
#include "highlight/CodeHighlighterGo.h"

namespace velmora::test {
namespace {

// Registers the key "go" with a factory that builds a new TGoHighlighter, together with the sample
// file "sample.go".
TTestHighlighterRegistration reg("go", [] { return std::make_unique<TGoHighlighter>(); }, "sample.go");

// Each case lists input lines, the expected token dump of each line, and the range state left
// after each line; a nonzero state means the next line starts inside that construct.
TEST(GoHighlighterTest, Snippets) {
  TGoHighlighter hl;
  ExpectSnippets(hl, {
      {{"s := `a \\n \"b\"", "c` + 'x' + '\\'' + \"d\\\"\""},
       {R"~(Identifier "s"  Space " "  Symbol ":"  Symbol "="  Space " "  String "`a \\n \"b\"")~",
        R"~(String "c`"  Space " "  Symbol "+"  Space " "  Character "'x'"  Space " "  Symbol "+"  Space " "  Character "'\\''"  Space " "  Symbol "+"  Space " "  String "\"d\\\"\"")~"},
       {TGoHighlighter::rsRawString, 0}},
      {{"0x1F 0b101 1_000 .5 1e-3 3i 0x1p-2 func nil iota Println"},
       {R"~(Number "0x1F"  Space " "  Number "0b101"  Space " "  Number "1_000"  Space " "  Number ".5"  Space " "  Number "1e-3"  Space " "  Number "3i"  Space " "  Number "0x1p-2"  Space " "  Reserved word "func"  Space " "  Reserved word "nil"  Space " "  Reserved word "iota"  Space " "  Identifier "Println")~"},
       {0}},
      {{"a /* b", "c */ d // e"},
       {R"~(Identifier "a"  Space " "  Comment "/* b")~", R"~(Comment "c */"  Space " "  Identifier "d"  Space " "  Comment "// e")~"},
       {TGoHighlighter::rsComment, 0}},
  });
  EXPECT_EQ(hl.LanguageName(), "Go");
  EXPECT_EQ(hl.DefaultFilter(), "Go files (*.go)|*.go");
  // Reserved words such as "func" above are bold by default.
  EXPECT_EQ(hl.KeyAttri()->Style(), fsBold);
}

}  // namespace
}  // namespace velmora::test
