// Markdown highlighter: block structure by the line start, spans inside a line.
#include <gtest/gtest.h>

#include "HighlighterSnippets.h"
#include "TestHighlighters.h"
#include "highlight/CodeHighlighterMarkdown.h"

namespace velmora::test {
namespace {

using Md = TMarkdownHighlighter;

// Registers a lambda factory under "md" with "sample.md", making a new highlighter per call.
TTestHighlighterRegistration reg("md", [] { return std::make_unique<Md>(); }, "sample.md");

// Builds the range an open fence leaves: rsFence, plus kFenceTilde for "~", plus the fence length
// from bit 8 up. For example, Fence(false, 4) is rsFence | 1024.
constexpr TCodeRangeState Fence(bool tilde, int length) {
  return Md::rsFence | (tilde ? Md::kFenceTilde : 0) | (TCodeRangeState(length) << 8);
}

// A heading needs one to six "#" and then a space, so "#hashtag" and seven "#" stay Text. The
// "````rust" fence outlives "```" (too short) and "~~~~" (wrong character). The indented "`````"
// with trailing spaces closes it and sets range 0. Underscores inside a word, and a "*" with
// spaces on both sides, stay Text. "```d`" finds no closing run of three and falls back to Text.
// "[x]" alone and "<b>" are not links, and "-x" lacks the space a list marker needs. After "-->"
// ends rsComment, emphasis works again on the same line.
TEST(MarkdownHighlighterTest, Snippets) {
  Md hl;
  ExpectSnippets(hl, {
      {{"### Title ###", "#hashtag", "####### seven"},
       {R"~(Heading "### Title ###")~", R"~(Text "#hashtag")~", R"~(Text "####### seven")~"},
       {0, 0, 0}},
      // A fence closes only with its own character, at least as long.
      {{"````rust", "```", "~~~~", "fn main() {}", "  `````  "},
       {R"~(Code "````rust")~", R"~(Code "```")~", R"~(Code "~~~~")~", R"~(Code "fn main() {}")~",
        R"~(Code "  `````  ")~"},
       {Fence(false, 4), Fence(false, 4), Fence(false, 4), Fence(false, 4), 0}},
      {{"a *b* **c** _d_ __e__ snake_case_x 2 * 3"},
       {R"~(Text "a "  Emphasis "*b*"  Text " "  Strong "**c**"  Text " "  Emphasis "_d_"  Text " "  Strong "__e__"  Text " snake"  Text "_"  Text "case"  Text "_"  Text "x 2 "  Text "*"  Text " 3")~"},
       {0}},
      // A code span closes with a run of the same length only.
      {{"`a` ``b ` c`` ```d` e"},
       {R"~(Code "`a`"  Text " "  Code "``b ` c``"  Text " "  Text "```"  Text "d"  Text "`"  Text " e")~"},
       {0}},
      {{"[x](y) [x][y] [x] ![i](p) <http://a.b> <b>"},
       {R"~(Link "[x](y)"  Text " "  Link "[x][y]"  Text " "  Text "[x] "  Link "![i](p)"  Text " "  Link "<http://a.b>"  Text " "  Text "<b>")~"},
       {0}},
      {{"- a", "* b", "12. c", "> q", "***", "- - -", "-x"},
       {R"~(Symbol "-"  Text " a")~", R"~(Symbol "*"  Text " b")~", R"~(Symbol "12."  Text " c")~",
        R"~(Quote "> q")~", R"~(Symbol "***")~", R"~(Symbol "- - -")~", R"~(Text "-x")~"},
       {0, 0, 0, 0, 0, 0, 0}},
      {{"x <!-- c", "d --> *e*"},
       {R"~(Text "x "  Comment "<!-- c")~", R"~(Comment "d -->"  Text " "  Emphasis "*e*")~"},
       {Md::rsComment, 0}},
  });
}

// The keyword role must return the heading attribute's own pointer, which is bold, while emphasis
// is italic.
TEST(MarkdownHighlighterTest, ClassFacts) {
  Md hl;
  EXPECT_EQ(hl.LanguageName(), "Markdown");
  EXPECT_EQ(hl.DefaultFilter(), "Markdown files (*.md,*.markdown)|*.md;*.markdown");
  EXPECT_EQ(hl.DefaultAttribute(arKeyword), hl.HeadingAttri());
  EXPECT_EQ(hl.HeadingAttri()->Style(), fsBold);
  EXPECT_EQ(hl.EmphasisAttri()->Style(), fsItalic);
}

}  // namespace
}  // namespace velmora::test
