// CMake highlighter: commands, references, quoted and bracket arguments and
// bracket comments.
#include <gtest/gtest.h>

#include "HighlighterSnippets.h"
#include "TestHighlighters.h"
#include "highlight/CodeHighlighterCMake.h"

namespace velmora::test {
namespace {

using CMake = TCMakeHighlighter;

// The sample file name is recorded with the factory; the snippet test builds its own instance.
TTestHighlighterRegistration reg("cmake", [] { return std::make_unique<CMake>(); }, "sample.cmake");

TEST(CMakeHighlighterTest, Snippets) {
  CMake hl;
  // "${C_${D}}" nests and stays one variable, and so do "$ENV{...}" and "$<...>". Inside quotes,
  // "${g}" splits the string into String, Variable and String. "[==[" closes only at "]==]", so
  // "]]" and "]=]" stay inside. The open state packs the level 2 above kLevelShift next to
  // rsBracket. "#[[" closes at the first "]]". An unclosed quote leaves rsString for the next
  // line.
  ExpectSnippets(hl, {
      {{"IF (A) set(B ${C_${D}} $ENV{E} $<CONFIG:x> 1.2 \"f ${g} h\") # i"},
       {R"~(Reserved word "IF"  Space " "  Symbol "("  Identifier "A"  Symbol ")"  Space " "  Command "set"  Symbol "("  Identifier "B"  Space " "  Variable "${C_${D}}"  Space " "  Variable "$ENV{E}"  Space " "  Variable "$<CONFIG:x>"  Space " "  Number "1.2"  Space " "  String "\"f "  Variable "${g}"  String " h\""  Symbol ")"  Space " "  Comment "# i")~"},
       {0}},
      // Bracket arguments and comments end at brackets with as many "=".
      {{"x([==[a]]b]=]", "c]==] #[[d", "e]] f)"},
       {R"~(Command "x"  Symbol "("  String "[==[a]]b]=]")~", R"~(String "c]==]"  Space " "  Comment "#[[d")~",
        R"~(Comment "e]]"  Space " "  Identifier "f"  Symbol ")")~"},
       {CMake::rsBracket | (2 << CMake::kLevelShift), CMake::rsBracketComment, 0}},
      {{"message(\"a", "b\")"},
       {R"~(Command "message"  Symbol "("  String "\"a")~", R"~(String "b\""  Symbol ")")~"},
       {CMake::rsString, 0}},
  });
  EXPECT_EQ(hl.LanguageName(), "CMake");
  EXPECT_EQ(hl.DefaultFilter(), "CMake files (*.cmake)|*.cmake");
}

}  // namespace
}  // namespace velmora::test
