// Makefile highlighter: rules, assignments, references, recipes, directives
// and the lines a backslash continues.
#include <gtest/gtest.h>

#include "HighlighterSnippets.h"
#include "TestHighlighters.h"
#include "highlight/CodeHighlighterMakefile.h"

namespace velmora::test {
namespace {

using Mk = TMakefileHighlighter;

// Registers a lambda factory under "mk" with "sample.mk". Each call of the lambda makes a new
// highlighter.
TTestHighlighterRegistration reg("mk", [] { return std::make_unique<Mk>(); }, "sample.mk");

// The same hl object is passed for every case. In a rule, the words before ":" are Target and the
// rest are Identifier. Inside "$(Y:.c=.o)", the ":" and "=" are plain Symbols. On a recipe line
// the tab is Space, "@" is a Symbol, automatic variables such as "$<" are Variable and the rest is
// Recipe. "$(filter" opens a Function token, and "?=" is one Symbol. A trailing backslash sets
// rsRecipeContinued, rsContinued or rsCommentContinued, depending on the line kind, and the next
// line clears it. "$$" in a recipe is a Variable. Inside define, the body tab is Recipe rather
// than Space, and rsDefine holds until "endef".
TEST(MakefileHighlighterTest, Snippets) {
  Mk hl;
  ExpectSnippets(hl, {
      {{"a b: c $(D) # x"},
       {R"~(Target "a"  Space " "  Target "b"  Symbol ":"  Space " "  Identifier "c"  Space " "  Variable "$(D)"  Space " "  Comment "# x")~"},
       {0}},
      // The first ":" or "=" outside references decides; ":=" assigns.
      {{"X := $(Y:.c=.o) a:b"},
       {R"~(Variable "X"  Space " "  Symbol ":="  Space " "  Variable "$(Y"  Symbol ":"  Identifier ".c"  Symbol "="  Identifier ".o"  Symbol ")"  Space " "  Identifier "a"  Symbol ":"  Identifier "b")~"},
       {0}},
      {{"$(OBJ): x.h", "\t@$(CC) -c $< -o $@"},
       {R"~(Variable "$(OBJ)"  Symbol ":"  Space " "  Identifier "x.h")~",
        R"~(Space "\x09"  Symbol "@"  Variable "$(CC)"  Recipe " -c "  Variable "$<"  Recipe " -o "  Variable "$@")~"},
       {0, 0}},
      {{"ifneq ($(filter a,$(B)),)", "override V ?= 1", "endif"},
       {R"~(Reserved word "ifneq"  Space " "  Symbol "("  Function "$(filter"  Space " "  Identifier "a"  Symbol ","  Variable "$(B)"  Symbol ")"  Symbol ","  Symbol ")")~",
        R"~(Reserved word "override"  Space " "  Variable "V"  Space " "  Symbol "?="  Space " "  Identifier "1")~",
        R"~(Reserved word "endif")~"},
       {0, 0, 0}},
      // Continued recipe, assignment and comment lines keep their kind.
      {{"\tfor f in x; do \\", "  echo $$f; done", "A = 1 \\", "  2", "# c \\", "still c"},
       {R"~(Space "\x09"  Recipe "for f in x; do \\")~", R"~(Space "  "  Recipe "echo "  Variable "$$"  Recipe "f; done")~",
        R"~(Variable "A"  Space " "  Symbol "="  Space " "  Identifier "1"  Space " "  Symbol "\\")~",
        R"~(Space "  "  Identifier "2")~", R"~(Comment "# c \\")~", R"~(Comment "still c")~"},
       {Mk::rsRecipeContinued, 0, Mk::rsContinued, 0, Mk::rsCommentContinued, 0}},
      {{"define run =", "\t$(1) --x", "endef"},
       {R"~(Reserved word "define"  Space " "  Identifier "run"  Space " "  Symbol "=")~",
        R"~(Recipe "\x09"  Variable "$(1)"  Recipe " --x")~", R"~(Reserved word "endef")~"},
       {Mk::rsDefine, Mk::rsDefine, 0}},
  });
}

// arString has no default attribute, so it yields nullptr. Comments are navy and variables green.
TEST(MakefileHighlighterTest, ClassFacts) {
  Mk hl;
  EXPECT_EQ(hl.LanguageName(), "Makefile");
  EXPECT_EQ(hl.DefaultFilter(), "Makefile (*.mk,*.mak)|*.mk;*.mak");
  EXPECT_EQ(hl.DefaultAttribute(arKeyword), hl.KeyAttri());
  EXPECT_EQ(hl.DefaultAttribute(arString), nullptr);
  EXPECT_EQ(hl.CommentAttri()->Foreground(), clNavy);
  EXPECT_EQ(hl.VariableAttri()->Foreground(), clGreen);
}

}  // namespace
}  // namespace velmora::test
