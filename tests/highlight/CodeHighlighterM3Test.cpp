// Modula-3 highlighter: keyword lists, nested comments and pragmas across lines, literals.
#include <gtest/gtest.h>

#include "LanguageChecks.h"
#include "TestHighlighters.h"
#include "highlight/CodeHighlighterM3.h"

namespace velmora::test {
namespace {

using M3 = TM3Highlighter;

// Makes a fresh instance per call, typed as the base class, for ExpectSnippets and the
// registration.
std::unique_ptr<TCodeCustomHighlighter> Make() { return std::make_unique<M3>(); }

// Registers the factory under "m3" with "sample.m3". Because it is static, it is built before the
// tests run.
static TTestHighlighterRegistration reg("m3", Make, "sample.m3");

// The third list holds the range after each line. MakeRange(rsComment, 2) means two comments are
// still open, while rsPragma carries no depth. In the third case, the two "(*" raise the depth to
// 2, and the next line's two "*)" bring it back to 0. A two-character char literal and an unclosed
// string are SyntaxError. "16_FF" is a based number, and E, D and X all start exponents. "1..9"
// becomes two numbers around "..". A NUL or 0xE9 becomes one SyntaxError token without ending the
// comment.
TEST(M3HighlighterTest, Snippets) {
  ExpectSnippets(Make, {
      // Keywords and reserved identifiers compare with exact case.
      {{"PROCEDURE Begin BEGIN INTEGER Integer"},
       {R"~(Key "PROCEDURE"  Space " "  Identifier "Begin"  Space " "  Key "BEGIN"  Space " "  Reserved word "INTEGER"  Space " "  Identifier "Integer")~"},
       {0}},
      {{"x (* a (* b *) c *) y"},
       {R"~(Identifier "x"  Space " "  Comment "(* a (* b *) c *)"  Space " "  Identifier "y")~"},
       {0}},
      // The nesting depth survives the line end.
      {{"(* outer (* inner", "*) still *) z"},
       {R"~(Comment "(* outer (* inner")~", R"~(Comment "*) still *)"  Space " "  Identifier "z")~"},
       {M3::MakeRange(M3::rsComment, 2), 0}},
      {{"<* INLINE", "*> PROCEDURE"},
       {R"~(Preprocessor "<* INLINE")~", R"~(Preprocessor "*>"  Space " "  Key "PROCEDURE")~"},
       {M3::rsPragma, 0}},
      {{R"~("a\"b\n" 'c' '\'' '\012' 'ab' "open)~"},
       {R"~(String "\"a\\\"b\\n\""  Space " "  String "'c'"  Space " "  String "'\\''"  Space " "  String "'\\012'"  Space " "  SyntaxError "'ab'"  Space " "  SyntaxError "\"open")~"},
       {0}},
      {{"42 16_FF 1.5 2.0E-3 1.0D10 3.5X2 1..9"},
       {R"~(Number "42"  Space " "  Number "16_FF"  Space " "  Number "1.5"  Space " "  Number "2.0E-3"  Space " "  Number "1.0D10"  Space " "  Number "3.5X2"  Space " "  Number "1"  Symbol ".."  Number "9")~"},
       {0}},
      {{"a := b <= c; T <: U => # ^ @ $"},
       {R"~(Identifier "a"  Space " "  Symbol ":="  Space " "  Identifier "b"  Space " "  Symbol "<="  Space " "  Identifier "c"  Symbol ";"  Space " "  Identifier "T"  Space " "  Symbol "<:"  Space " "  Identifier "U"  Space " "  Symbol "=>"  Space " "  Symbol "#"  Space " "  Symbol "^"  Space " "  SyntaxError "@"  Space " "  SyntaxError "$")~"},
       {0}},
      {{std::string("(* a\0", 5), "b *)\xE9"},
       {R"~(Comment "(* a"  SyntaxError "\x00")~", R"~(Comment "b *)"  SyntaxError "\xE9")~"},
       {M3::MakeRange(M3::rsComment, 1), 0}},
  });
}

// Scanning "*) *) x" from depth 3 closes two comments, taking the depth from 3 to 2 to 1, so depth
// 1 carries into the next line.
TEST(M3HighlighterTest, RangeKeepsTheDepth) {
  M3 hl;
  const TCodeRangeState deep = M3::MakeRange(M3::rsComment, 3);
  hl.SetRangeState(deep);
  EXPECT_EQ(hl.RangeState(), deep);
  hl.StartLine("*) *) x", 0);
  hl.SkipToLineEnd();
  EXPECT_EQ(hl.RangeState(), M3::MakeRange(M3::rsComment, 1));
  // Values no scan produces fall back to the normal state.
  for (TCodeRangeState bad : {TCodeRangeState{-1}, TCodeRangeState{7}, M3::MakeRange(M3::rsComment, 0),
                              M3::MakeRange(M3::rsPragma, 2), TCodeRangeState{0x100}}) {
    hl.SetRangeState(bad);
    EXPECT_EQ(hl.RangeState(), 0) << bad;
  }
}

// Starting from kMaxDepth, each "(*" would raise the depth, but the two openers must leave it at
// kMaxDepth.
TEST(M3HighlighterTest, DepthStopsAtItsLimit) {
  // Deeper nesting than the range can hold stays at the limit instead of
  // running into the state bits.
  M3 hl;
  hl.SetRangeState(M3::MakeRange(M3::rsComment, M3::kMaxDepth));
  hl.StartLine("(* (*", 0);
  hl.SkipToLineEnd();
  EXPECT_EQ(hl.RangeState(), M3::MakeRange(M3::rsComment, M3::kMaxDepth));
}

TEST(M3HighlighterTest, HashAndDefaults) {
  EXPECT_EQ(M3::HashKey("IF"), (7 * 'I' + 'F') % 256);
  M3 hl;
  EXPECT_EQ(hl.LanguageName(), "Modula 3");
  EXPECT_EQ(hl.DefaultFilter(), "Modula-3 files (*.m3)|*.m3");
  EXPECT_EQ(hl.SyntaxErrorAttri()->Foreground(), clRed);
  EXPECT_EQ(hl.PreprocessorAttri()->Style(), fsBold);
  EXPECT_EQ(hl.DefaultAttribute(arKeyword), hl.KeyAttri());
}

}  // namespace
}  // namespace velmora::test
