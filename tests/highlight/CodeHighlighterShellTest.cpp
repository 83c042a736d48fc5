// Shell highlighter: quotes, expansions, here-documents, keywords and builtins
// in command position.
#include <gtest/gtest.h>

#include "HighlighterSnippets.h"
#include "TestHighlighters.h"
#include "highlight/CodeHighlighterShell.h"

namespace velmora::test {
namespace {

using Sh = TShellHighlighter;

TTestHighlighterRegistration reg("sh", [] { return std::make_unique<Sh>(); }, "sample.sh");

TEST(ShellHighlighterTest, Snippets) {
  Sh hl;
  ExpectSnippets(hl, {
      // Keywords and builtins only where a command stands.
      {{"if test -f x; then echo done if; fi"},
       {R"~(Reserved word "if"  Space " "  Builtin "test"  Space " "  Identifier "-f"  Space " "  Identifier "x"  Symbol ";"  Space " "  Reserved word "then"  Space " "  Builtin "echo"  Space " "  Identifier "done"  Space " "  Identifier "if"  Symbol ";"  Space " "  Reserved word "fi")~"},
       {0}},
      {{"A=1 B+=x read -r line"},
       {R"~(Variable "A"  Symbol "="  Number "1"  Space " "  Variable "B"  Symbol "+="  Identifier "x"  Space " "  Builtin "read"  Space " "  Identifier "-r"  Space " "  Identifier "line")~"},
       {0}},
      // "#" starts a comment only at the start of a word.
      {{"echo a#b ${#x} $# # note"},
       {R"~(Builtin "echo"  Space " "  Identifier "a#b"  Space " "  Variable "${#x}"  Space " "  Variable "$#"  Space " "  Comment "# note")~"},
       {0}},
      {{R"~(x="a $b ${c:-d} $(e) \" f" 'g $h' $'i\'j' `k`)~"},
       {R"~(Variable "x"  Symbol "="  String "\"a "  Variable "$b"  String " "  Variable "${c:-d}"  String " $(e) \\\" f\""  Space " "  String "'g $h'"  Space " "  String "$'i\\'j'"  Space " "  String "`k`")~"},
       {0}},
      {{"echo 'one", "two' \"three", "four\""},
       {R"~(Builtin "echo"  Space " "  String "'one")~", R"~(String "two'"  Space " "  String "\"three")~",
        R"~(String "four\"")~"},
       {Sh::rsSingleQuote, Sh::rsDoubleQuote, 0}},
      {{"a <<< x && b || c 2>&1 >> log"},
       {R"~(Identifier "a"  Space " "  Symbol "<<<"  Space " "  Identifier "x"  Space " "  Symbol "&&"  Space " "  Identifier "b"  Space " "  Symbol "||"  Space " "  Identifier "c"  Space " "  Number "2"  Symbol ">"  Symbol "&"  Number "1"  Space " "  Symbol ">>"  Space " "  Identifier "log")~"},
       {0}},
  });
}

struct THereDocCase {
  std::vector<std::string> Lines;
  std::vector<std::string> Expected;
  std::vector<bool> Inside;  // the range after each line is a here-document's
};

// The body begins on the line after the opener and ends at the line that
// holds the delimiter alone; "<<-" strips leading tabs, quoting the
// delimiter turns expansions off.
TEST(ShellHighlighterTest, HereDocuments) {
  const THereDocCase cases[] = {
      {{"cat <<EOF >out", "x $HOME EOF", " EOF", "EOF", "echo"},
       {R"~(Identifier "cat"  Space " "  String "<<EOF"  Space " "  Symbol ">"  Identifier "out")~",
        R"~(String "x "  Variable "$HOME"  String " EOF")~", R"~(String " EOF")~", R"~(String "EOF")~",
        R"~(Builtin "echo")~"},
       {true, true, true, false, false}},
      {{"cat <<-'END'", "\t$not `expanded`", "\t\tEND", "ls"},
       {R"~(Identifier "cat"  Space " "  String "<<-'END'")~", R"~(String "\x09$not `expanded`")~",
        R"~(String "\x09\x09END")~", R"~(Identifier "ls")~"},
       {true, true, false, false}},
      {{"x <<\"A B\" # c", "A B"},
       {R"~(Identifier "x"  Space " "  String "<<\"A B\""  Space " "  Comment "# c")~", R"~(String "A B")~"},
       {true, false}},
      // A delimiter that only begins the same way ends nothing.
      {{"f <<EOF", "EOFX", "EOF"},
       {R"~(Identifier "f"  Space " "  String "<<EOF")~", R"~(String "EOFX")~", R"~(String "EOF")~"},
       {true, true, false}},
  };
  for (const THereDocCase& c : cases) {
    Sh hl;
    hl.ResetRangeState();
    TCodeRangeState opened = 0;
    for (std::size_t i = 0; i < c.Lines.size(); ++i) {
      SCOPED_TRACE(c.Lines[i]);
      const TScannedLine line = ScanLine(hl, c.Lines[i]);
      EXPECT_EQ(Dump(line, false), c.Expected[i]);
      EXPECT_EQ((line.EndRange & 15) == Sh::rsHereDoc, c.Inside[i]);
      if (i == 0) opened = line.EndRange;
      if (c.Inside[i]) EXPECT_EQ(line.EndRange, opened);  // the same document throughout
    }
  }
  // Two different delimiters give two different ranges.
  Sh hl;
  hl.ResetRangeState();
  const TCodeRangeState a = ScanLine(hl, "cat <<A").EndRange;
  hl.ResetRangeState();
  EXPECT_NE(ScanLine(hl, "cat <<B").EndRange, a);
}

TEST(ShellHighlighterTest, ClassFacts) {
  Sh hl;
  EXPECT_EQ(hl.LanguageName(), "Shell");
  EXPECT_EQ(hl.DefaultFilter(), "Shell scripts (*.sh,*.bash,*.zsh,*.ksh)|*.sh;*.bash;*.zsh;*.ksh");
  EXPECT_EQ(hl.DefaultAttribute(arComment), hl.CommentAttri());
  EXPECT_EQ(hl.DefaultAttribute(arString), hl.StringAttri());
  EXPECT_EQ(hl.CommentAttri()->Foreground(), clNavy);
  EXPECT_EQ(hl.VariableAttri()->Foreground(), clGreen);
  EXPECT_EQ(hl.KeyAttri()->Style(), fsBold);
}

}  // namespace
}  // namespace velmora::test
