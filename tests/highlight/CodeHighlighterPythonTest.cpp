// Python highlighter: keywords, comments, strings with escapes and triple quotes, numbers.
#include <gtest/gtest.h>

#include "HighlighterSnippets.h"
#include "TestHighlighters.h"
#include "highlight/CodeHighlighterPython.h"

namespace velmora::test {
namespace {

using Py = TPythonHighlighter;

// Registers key "py" with its factory and sample file, so the corpus-driven property tests can
// build this highlighter by key.
TTestHighlighterRegistration reg("py", [] { return std::make_unique<Py>(); }, "sample.py");

// Each entry gives lines scanned in order, the token dump of each, and the range at each line end.
// Keyword matching ignores case ("If", "ELIF"). A one-quote string left open ends at its line with
// range 0, but an open triple quote carries rsTripleDouble or rsTripleSingle until its closer, and
// after the double one closes, "'''" opens the single one. The prefixes r, Rb, f and u join their
// string, yet "ru" is scanned as an identifier in front of it. "$1F" is a number while a bare "$"
// is a symbol.
TEST(PythonHighlighterTest, Snippets) {
  Py hl;
  ExpectSnippets(hl, {
      {{"def If ELIF lambda x"},
       {R"~(Reserved word "def"  Space " "  Reserved word "If"  Space " "  Reserved word "ELIF"  Space " "  Reserved word "lambda"  Space " "  Identifier "x")~"},
       {0}},
      // Only the words of the list are keywords; a digit or "_" after the letters spoils a match.
      {{"print2 print_ None yield"},
       {R"~(Identifier "print2"  Space " "  Identifier "print_"  Space " "  Identifier "None"  Space " "  Identifier "yield")~"},
       {0}},
      {{"x = 1  # note 'quoted'"},
       {R"~(Identifier "x"  Space " "  Symbol "="  Space " "  Number "1"  Space "  "  Comment "# note 'quoted'")~"},
       {0}},
      {{R"~('it\'s' "say \"hi\"" 'a\\' b)~"},
       {R"~(String "'it\\'s'"  Space " "  String "\"say \\\"hi\\\"\""  Space " "  String "'a\\\\'"  Space " "  Identifier "b")~"},
       {0}},
      {{"'open", "next"},
       {R"~(String "'open")~", R"~(Identifier "next")~"},
       {0, 0}},
      {{R"~(r'\d' Rb"x" f'{a}' u"u" ru'x')~"},
       {R"~(String "r'\\d'"  Space " "  String "Rb\"x\""  Space " "  String "f'{a}'"  Space " "  String "u\"u\""  Space " "  Identifier "ru"  String "'x'")~"},
       {0}},
      {{R"~(s = """one "quoted" line""" + x)~"},
       {R"~(Identifier "s"  Space " "  Symbol "="  Space " "  String "\"\"\"one \"quoted\" line\"\"\""  Space " "  Symbol "+"  Space " "  Identifier "x")~"},
       {0}},
      {{R"~(doc = """First line)~", "it's inside", R"~(end""" + ''')~", "more'''"},
       {R"~(Identifier "doc"  Space " "  Symbol "="  Space " "  String "\"\"\"First line")~",
        R"~(String "it's inside")~",
        R"~(String "end\"\"\""  Space " "  Symbol "+"  Space " "  String "'''")~",
        R"~(String "more'''")~"},
       {Py::rsTripleDouble, Py::rsTripleDouble, Py::rsTripleSingle, 0}},
      {{"0xFF 0o17 0b101 1_000 3.14 .5 1e-9 2.5E+3 7j 10L $1F $ $G"},
       {R"~(Number "0xFF"  Space " "  Number "0o17"  Space " "  Number "0b101"  Space " "  Number "1_000"  Space " "  Number "3.14"  Space " "  Number ".5"  Space " "  Number "1e-9"  Space " "  Number "2.5E+3"  Space " "  Number "7j"  Space " "  Number "10L"  Space " "  Number "$1F"  Space " "  Symbol "$"  Space " "  Symbol "$"  Identifier "G")~"},
       {0}},
      {{"a ** b // c != d -> e := f ... [g]"},
       {R"~(Identifier "a"  Space " "  Symbol "**"  Space " "  Identifier "b"  Space " "  Symbol "//"  Space " "  Identifier "c"  Space " "  Symbol "!="  Space " "  Identifier "d"  Space " "  Symbol "->"  Space " "  Identifier "e"  Space " "  Symbol ":="  Space " "  Identifier "f"  Space " "  Symbol "..."  Space " "  Symbol "["  Identifier "g"  Symbol "]")~"},
       {0}},
      {{"x\x80\x7f"}, {R"~(Identifier "x"  Symbol "\x80"  Symbol "\x7F")~"}, {0}},
  });
}

// Only comment, keyword and whitespace have default attributes; the identifier and string defaults
// are null even though the class has a StringAttri.
TEST(PythonHighlighterTest, DefaultAttributesCoverCommentKeywordAndSpaceOnly) {
  Py hl;
  EXPECT_EQ(hl.DefaultAttribute(arComment), hl.CommentAttri());
  EXPECT_EQ(hl.DefaultAttribute(arIdentifier), nullptr);
  EXPECT_EQ(hl.DefaultAttribute(arKeyword), hl.KeyAttri());
  EXPECT_EQ(hl.DefaultAttribute(arString), nullptr);
  EXPECT_EQ(hl.DefaultAttribute(arWhitespace), hl.SpaceAttri());
  EXPECT_EQ(hl.LanguageName(), "Python");
  // The open-dialog filter in "description|pattern" form.
  EXPECT_EQ(hl.DefaultFilter(), "Python files (*.py)|*.py");
  // Comments are teal italic, and numbers and strings share blue.
  EXPECT_EQ(hl.CommentAttri()->Foreground(), clTeal);
  EXPECT_EQ(hl.CommentAttri()->Style(), fsItalic);
  EXPECT_EQ(hl.NumberAttri()->Foreground(), clBlue);
  EXPECT_EQ(hl.StringAttri()->Foreground(), clBlue);
}

}  // namespace
}  // namespace velmora::test
