// Rust highlighter: nested comments, raw strings with hashes, characters and
// lifetimes, attributes, macros and numbers.
#include <gtest/gtest.h>

#include "HighlighterSnippets.h"
#include "TestHighlighters.h"
#include "highlight/CodeHighlighterRust.h"

namespace velmora::test {
namespace {

using Rs = TRustHighlighter;

// Registers key "rs" with its factory and sample file for the key-driven shared tests.
TTestHighlighterRegistration reg("rs", [] { return std::make_unique<Rs>(); }, "sample.rs");

TEST(RustHighlighterTest, Snippets) {
  Rs hl;
  ExpectSnippets(hl, {
      // Block comments nest; the depth goes over the line end with them.
      {{"a /* b /* c", "d */ e */ f"},
       {R"~(Identifier "a"  Space " "  Comment "/* b /* c")~", R"~(Comment "d */ e */"  Space " "  Identifier "f")~"},
       {Rs::MakeRange(Rs::rsComment, 2), 0}},
      {{"/** doc */ /*! inner */ /**/ /*** x */ /// d", "//// plain"},
       {R"~(Documentation "/** doc */"  Space " "  Documentation "/*! inner */"  Space " "  Comment "/**/"  Space " "  Comment "/*** x */"  Space " "  Documentation "/// d")~",
        R"~(Comment "//// plain")~"},
       {0, 0}},
      // A raw string ends at a quote with as many hashes as opened it.
      {{R"~(r##"a "# b)~", R"~(c"## d)~", R"~(br#"x"# r"y" b"\"" r#x)~"},
       {R"~(String "r##\"a \"# b")~", R"~(String "c\"##"  Space " "  Identifier "d")~",
        R"~(String "br#\"x\"#"  Space " "  String "r\"y\""  Space " "  String "b\"\\\"\""  Space " "  Identifier "r#x")~"},
       {Rs::MakeRange(Rs::rsRawString, 2), 0, 0}},
      {{R"~('a' '\'' '\u{1F600}' b'x' 'a 'static '_ 'ä')~"},
       {R"~(Character "'a'"  Space " "  Character "'\\''"  Space " "  Character "'\\u{1F600}'"  Space " "  Character "b'x'"  Space " "  Lifetime "'a"  Space " "  Lifetime "'static"  Space " "  Lifetime "'_"  Space " "  Character "'\xC3\xA4'")~"},
       {0}},
      {{"#[derive(A, \"]\")] #![allow(x)] vec![1] a != b"},
       {R"~(Attribute "#[derive(A, \"]\")]"  Space " "  Attribute "#![allow(x)]"  Space " "  Macro "vec!"  Symbol "["  Number "1"  Symbol "]"  Space " "  Identifier "a"  Space " "  Symbol "!"  Symbol "="  Space " "  Identifier "b")~"},
       {0}},
      {{"1_000u32 0xFFi64 1.5e3 1..2 1.max(2) fn Self self_"},
       {R"~(Number "1_000u32"  Space " "  Number "0xFFi64"  Space " "  Number "1.5e3"  Space " "  Number "1"  Symbol "."  Symbol "."  Number "2"  Space " "  Number "1"  Symbol "."  Identifier "max"  Symbol "("  Number "2"  Symbol ")"  Space " "  Reserved word "fn"  Space " "  Reserved word "Self"  Space " "  Identifier "self_")~"},
       {0}},
      {{"\"multi", "line\" x"},
       {R"~(String "\"multi")~", R"~(String "line\""  Space " "  Identifier "x")~"},
       {Rs::rsString, 0}},
  });
}

// Name, filter and attribute styles of this highlighter.
TEST(RustHighlighterTest, ClassFacts) {
  Rs hl;
  EXPECT_EQ(hl.LanguageName(), "Rust");
  EXPECT_EQ(hl.DefaultFilter(), "Rust files (*.rs)|*.rs");
  // The comment default resolves to the class's own comment attribute.
  EXPECT_EQ(hl.DefaultAttribute(arComment), hl.CommentAttri());
  // The C++ highlighter's defaults.
  EXPECT_EQ(hl.CommentAttri()->Style(), fsItalic);
  EXPECT_EQ(hl.KeyAttri()->Style(), fsBold);
  EXPECT_EQ(hl.SpaceAttri()->Foreground(), clWindow);
}

}  // namespace
}  // namespace velmora::test
