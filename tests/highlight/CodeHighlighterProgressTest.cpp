// Progress highlighter: keyword lists, nested comments, include and preprocessor
// references and continued preprocessor lines, with their depths in the range.
#include <gtest/gtest.h>

#include "LanguageChecks.h"
#include "highlight/CodeHighlighterProgress.h"

namespace velmora::test {
namespace {

using Pg = TProgressHighlighter;

// Makes a new instance per call, typed as the base class, for the snippet and sample checks below.
std::unique_ptr<TCodeCustomHighlighter> Make() { return std::make_unique<Pg>(); }

// Keyword lookup ignores case but matches whole words, so "defines" is an Identifier. "-" and "#"
// stay inside names such as "NO-LOCK" and "x#1". Events, data types and non-reserved keywords each
// get their own attribute. An include keeps counting braces: after "{inc.i {&a}" the inner
// reference has closed, so MakeRange(rsInclude, 1) remains. "~" escapes a quote inside a string,
// and an unclosed string ends with its line at range 0. "1.5" splits into "1", "." and "5", and a
// "{" not followed by a name or "&" is a plain Symbol.
TEST(ProgressHighlighterTest, Snippets) {
  ExpectSnippets(Make, {
      {{"FOR EACH customer NO-LOCK:"},
       {R"~(Reserved word "FOR"  Space " "  Reserved word "EACH"  Space " "  Identifier "customer"  Space " "  Reserved word "NO-LOCK"  Symbol ":")~"},
       {0}},
      {{"define Define DEFINE defines"},
       {R"~(Reserved word "define"  Space " "  Reserved word "Define"  Space " "  Reserved word "DEFINE"  Space " "  Identifier "defines")~"},
       {0}},
      {{"ON CHOOSE OF btn-ok DO:"},
       {R"~(Reserved word "ON"  Space " "  Event "CHOOSE"  Space " "  Reserved word "OF"  Space " "  Identifier "btn-ok"  Space " "  Reserved word "DO"  Symbol ":")~"},
       {0}},
      {{"DEFINE VARIABLE i AS INTEGER NO-UNDO."},
       {R"~(Reserved word "DEFINE"  Space " "  Reserved word "VARIABLE"  Space " "  Identifier "i"  Space " "  Reserved word "AS"  Space " "  Data type "INTEGER"  Space " "  Reserved word "NO-UNDO"  Symbol ".")~"},
       {0}},
      {{"MESSAGE TRIM(x#1) VIEW-AS ALERT-BOX."},
       {R"~(Reserved word "MESSAGE"  Space " "  Non-reserved keyword "TRIM"  Symbol "("  Identifier "x#1"  Symbol ")"  Space " "  Reserved word "VIEW-AS"  Space " "  Non-reserved keyword "ALERT-BOX"  Symbol ".")~"},
       {0}},
      // Comments nest, and the depth goes over to the next line.
      {{"a /* one /* two", "*/ still */ b"},
       {R"~(Identifier "a"  Space " "  Comment "/* one /* two")~", R"~(Comment "*/ still */"  Space " "  Identifier "b")~"},
       {Pg::MakeRange(Pg::rsComment, 2), 0}},
      {{"{inc/a.i &x={&y}} z"},
       {R"~(Include "{inc/a.i &x={&y}}"  Space " "  Identifier "z")~"},
       {0}},
      {{"{inc.i {&a}", "  &p=1} x"},
       {R"~(Include "{inc.i {&a}")~", R"~(Include "  &p=1}"  Space " "  Identifier "x")~"},
       {Pg::MakeRange(Pg::rsInclude, 1), 0}},
      {{"{&WINDOW-NAME}:TITLE {&open", "}"},
       {R"~(Preprocessor "{&WINDOW-NAME}"  Symbol ":"  Non-reserved keyword "TITLE"  Space " "  Preprocessor "{&open")~",
        R"~(Preprocessor "}")~"},
       {Pg::MakeRange(Pg::rsPreprocessor, 1), 0}},
      // A preprocessor line goes on after a final "~".
      {{"&GLOBAL-DEFINE X 1 ~", "  2", "y"},
       {R"~(Preprocessor "&GLOBAL-DEFINE X 1 ~")~", R"~(Preprocessor "  2")~", R"~(Identifier "y")~"},
       {Pg::rsPreprocessorDef, 0, 0}},
      {{R"~("a~"b" 'c' "it's" "open)~"},
       {R"~(String "\"a~\"b\""  Space " "  String "'c'"  Space " "  String "\"it's\""  Space " "  String "\"open")~"},
       {0}},
      {{"12 1.5 { 1 } {1} <> <= >="},
       {R"~(Number "12"  Space " "  Number "1"  Symbol "."  Number "5"  Space " "  Symbol "{"  Space " "  Number "1"  Space " "  Symbol "}"  Space " "  Symbol "{"  Number "1"  Symbol "}"  Space " "  Symbol "<>"  Space " "  Symbol "<="  Space " "  Symbol ">=")~"},
       {0}},
      {{std::string("/* \0", 4), "*/\xE9"},
       {R"~(Comment "/* "  Symbol "\x00")~", R"~(Comment "*/"  Symbol "\xE9")~"},
       {Pg::MakeRange(Pg::rsComment, 1), 0}},
  });
}

// The lambda answers "Space" for every range state. The fragments include the openers of comments,
// includes, preprocessor references and definitions, the "~" escape, and stray bytes such as "#",
// "$" and "%".
TEST(CodeHighlighterGoldenTest, ProgressSampleAndContract) {
  // Whitespace gets the Space attribute, though no role names it.
  ExpectSampleContract(Make, "sample.p", [](TCodeRangeState) { return "Space"; },
                       {"FOR", "each", "x-y", "/*", "*/", "/", "*", "{", "}", "{&", "{i", "&",
                        "&SCOPED-DEFINE", "~", "\"", "'", "~\"", "12", ".", ":", "<>", "INTEGER",
                        "CHOOSE", "TRIM", "_x", "#", "$", "%"});
}

// An include at depth 2 meets one "}" in "} x", so depth 1 carries into the next line.
TEST(ProgressHighlighterTest, RangeKeepsStateAndDepth) {
  Pg hl;
  const TCodeRangeState include = Pg::MakeRange(Pg::rsInclude, 2);
  hl.SetRangeState(include);
  EXPECT_EQ(hl.RangeState(), include);
  hl.StartLine("} x", 0);
  hl.SkipToLineEnd();
  EXPECT_EQ(hl.RangeState(), Pg::MakeRange(Pg::rsInclude, 1));
  // Values no scan produces fall back to the normal state.
  for (TCodeRangeState bad : {TCodeRangeState{-1}, TCodeRangeState{5}, TCodeRangeState{0x100},
                              Pg::MakeRange(Pg::rsComment, 0), Pg::MakeRange(Pg::rsPreprocessorDef, 1),
                              Pg::MakeRange(Pg::rsNone, 3)}) {
    // Each value must come back as 0. These include depth 0 for a comment, any depth on
    // rsPreprocessorDef and a depth on rsNone.
    hl.SetRangeState(bad);
    EXPECT_EQ(hl.RangeState(), 0) << bad;
  }
  // The depth stops at its limit instead of running into the state bits.
  hl.SetRangeState(Pg::MakeRange(Pg::rsComment, Pg::kMaxDepth));
  hl.StartLine("/* /*", 0);
  hl.SkipToLineEnd();
  EXPECT_EQ(hl.RangeState(), Pg::MakeRange(Pg::rsComment, Pg::kMaxDepth));
}

TEST(ProgressHighlighterTest, NoDefaultAttributesAndClassDefaults) {
  Pg hl;
  // No role, whitespace included, maps to an attribute here, which is why the sample contract
  // above supplies "Space" itself.
  for (int role = arComment; role <= arWhitespace; ++role) EXPECT_EQ(hl.DefaultAttribute(role), nullptr);
  EXPECT_EQ(hl.LanguageName(), "Progress");
  EXPECT_EQ(hl.DefaultFilter(), "Progress Files (*.w,*.p,*.i)|*.w;*.p;*.i");
  EXPECT_EQ(hl.CommentAttri()->Foreground(), clRed);
  EXPECT_EQ(hl.DataTypeAttri()->Foreground(), clSilver);
  EXPECT_EQ(hl.AttributeCount(), 12);
  // HashKey folds case, so "DO" and "do" share a bucket. "do" must land on 27, from (3*4 + 15) %
  // 1024.
  EXPECT_EQ(Pg::HashKey("DO"), Pg::HashKey("do"));
  EXPECT_EQ(Pg::HashKey("do"), (3 * 4 + 15) % 1024);
}

}  // namespace
}  // namespace velmora::test
