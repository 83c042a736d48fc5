// Diff highlighter: headers, hunks and their lines, counted so that a
// removed "--- x" stays a removed line.
#include <gtest/gtest.h>

#include "HighlighterSnippets.h"
#include "TestHighlighters.h"
#include "highlight/CodeHighlighterDiff.h"

namespace velmora::test {
namespace {

using Diff = TDiffHighlighter;

TTestHighlighterRegistration reg("diff", [] { return std::make_unique<Diff>(); }, "sample.diff");

TEST(DiffHighlighterTest, Snippets) {
  Diff hl;
  ExpectSnippets(hl, {
      {{"--- a/x", "+++ b/x", "@@ -1,2 +1 @@ f()", "--- gone", "", "+new", "--- next"},
       {R"~(Header "--- a/x")~", R"~(Header "+++ b/x")~", R"~(Hunk "@@ -1,2 +1 @@ f()")~",
        R"~(Removed "--- gone")~", "", R"~(Added "+new")~", R"~(Header "--- next")~"},
       {0, 0, Diff::MakeHunkRange(2, 1), Diff::MakeHunkRange(1, 1), 0, 0, 0}},
      // A hunk shorter than its header said ends at the first other line.
      {{"@@ -1,5 +1,5 @@", " a", "diff --git a/y b/y", "< old", "> new", "Only text"},
       {R"~(Hunk "@@ -1,5 +1,5 @@")~", R"~(Text " a")~", R"~(Header "diff --git a/y b/y")~",
        R"~(Removed "< old")~", R"~(Added "> new")~", R"~(Comment "Only text")~"},
       {Diff::MakeHunkRange(5, 5), Diff::MakeHunkRange(4, 4), 0, 0, 0, 0}},
  });
  EXPECT_EQ(hl.LanguageName(), "Diff");
  EXPECT_EQ(hl.DefaultFilter(), "Diff files (*.diff,*.patch)|*.diff;*.patch");
  EXPECT_EQ(hl.AddedAttri()->Foreground(), clGreen);
  EXPECT_EQ(hl.RemovedAttri()->Foreground(), clRed);
}

}  // namespace
}  // namespace velmora::test
