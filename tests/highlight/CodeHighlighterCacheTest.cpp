// The Cache ObjectScript highlighter: labels, commands, the "$" family,
// preprocessor words, indirection, and the comment and embedded blocks that
// run over several lines with their bracket depth.
#include <gtest/gtest.h>

#include "LanguageCheck.h"
#include "highlight/CodeHighlighterCache.h"

namespace velmora::test {
namespace {

using namespace langcheck;

using Cache = TCacheHighlighter;

// The "cache" name must match the one passed to CheckSnippets below.
TTestHighlighterRegistration reg("cache", [] { return std::make_unique<Cache>(); }, "sample.mac");

// MakeRange packs a block kind and a bracket depth into one range state. Sql and Text name the two
// embedded kinds so the expectations can give a depth.
constexpr TCodeRangeState Sql(int depth) { return Cache::MakeRange(Cache::rsEmbedSQL, depth); }
constexpr TCodeRangeState Text(int depth) { return Cache::MakeRange(Cache::rsEmbedText, depth); }

TEST(CacheHighlighterTest, ClassFacts) {
  Cache hl;
  CheckClassFacts(hl, {"Cache Object",
                       "Cache files (*.mac,*.inc,*.int)|*.mac;*.inc;*.int",
                       {"Comment", "Identifier", "Reserved word", "String", "Space"},
                       {{"Class"},
                        {"Comment", clNone, fsItalic},
                        {"Function"},
                        {"Identifier"},
                        {"Reserved word", clNone, fsBold},
                        {"Number"},
                        {"Direction"},
                        {"Space"},
                        {"String"},
                        {"Symbol"},
                        {"Indirect"},
                        {"Label"},
                        {"Macro"},
                        {"User functions"},
                        {"Embedded SQL"},
                        {"Embedded text"}}});
  // "%" and "^" belong to identifiers, as in "%Init" and "^G", but "_" does not.
  EXPECT_TRUE(hl.IdentifierCharSet().test('%'));
  EXPECT_TRUE(hl.IdentifierCharSet().test('^'));
  EXPECT_FALSE(hl.IdentifierCharSet().test('_'));
}

TEST(CacheHighlighterTest, Snippets) {
  // Cases give input lines, token dumps and the state after each line. Only first-column names are
  // labels. Commands and their abbreviations ignore case. "$Piece", "$d" and "$H" are functions,
  // "$zz" is not, and a bare "$" is a symbol. "$$name^routine" is a user function, and "$$$"
  // starts a macro even with no name. "##class(...)" marks the dotted class name. "@" marks
  // indirection. "#;" and "##;" are comments. Traced SQL: "&sql(" gives 1, "COUNT(*)" is balanced,
  // "')'" is ignored, "(B=1" gives 2 and "))" gives 0. Traced text: "&HTML<<b>" gives 1, 2 and
  // then 1. "</b>>" closes to 0. "&html<a<b" leaves 2. A NUL is a symbol inside the SQL block.
  CheckSnippets("cache", {
      // A name in the first column is a label; commands and their
      // abbreviations ignore case.
      {{"Start(x) ; entry", " SET x=1 s y=2 Q", "%Init q"},
       {R"~(Label "Start"  Symbol "("  Identifier "x"  Symbol ")"  Space " "  Comment "; entry")~",
        R"~(Space " "  Reserved word "SET"  Space " "  Identifier "x"  Symbol "="  Number "1"  Space " "  Reserved word "s"  Space " "  Identifier "y"  Symbol "="  Number "2"  Space " "  Reserved word "Q")~",
        R"~(Label "%Init"  Space " "  Reserved word "q")~"},
       {0, 0, 0}},
      // A postcondition stays with its command; two blanks end a command
      // without arguments.
      {{" q:x=1  w x", " . s y=1", " if x { s y=1 }", " k  s  n x"},
       {R"~(Space " "  Reserved word "q"  Symbol ":"  Identifier "x"  Symbol "="  Number "1"  Space "  "  Reserved word "w"  Space " "  Identifier "x")~",
        R"~(Space " "  Symbol "."  Space " "  Reserved word "s"  Space " "  Identifier "y"  Symbol "="  Number "1")~",
        R"~(Space " "  Reserved word "if"  Space " "  Identifier "x"  Space " "  Symbol "{"  Space " "  Reserved word "s"  Space " "  Identifier "y"  Symbol "="  Number "1"  Space " "  Symbol "}")~",
        R"~(Space " "  Reserved word "k"  Space "  "  Reserved word "s"  Space "  "  Reserved word "n"  Space " "  Identifier "x")~"},
       {0, 0, 0, 0}},
      {{" w $Piece(s,\"^\",1),$d(^G),$zz(1),$H,$"},
       {R"~(Space " "  Reserved word "w"  Space " "  Function "$Piece"  Symbol "("  Identifier "s"  Symbol ","  String "\"^\""  Symbol ","  Number "1"  Symbol ")"  Symbol ","  Function "$d"  Symbol "("  Identifier "^G"  Symbol ")"  Symbol ","  Identifier "$zz"  Symbol "("  Number "1"  Symbol ")"  Symbol ","  Function "$H"  Symbol ","  Symbol "$")~"},
       {0}},
      {{" d $$Calc^%Util(1) s x=$$$Max+$$$"},
       {R"~(Space " "  Reserved word "d"  Space " "  User functions "$$Calc^%Util"  Symbol "("  Number "1"  Symbol ")"  Space " "  Reserved word "s"  Space " "  Identifier "x"  Symbol "="  Macro "$$$Max"  Symbol "+"  Macro "$$$")~"},
       {0}},
      {{"#define Max 10", " s o=##class(My.Pkg.%Cls).%New() ##super()", " w #,@ref,@(x) #; hidden", " ##; also"},
       {R"~(Direction "#define"  Space " "  Identifier "Max"  Space " "  Number "10")~",
        R"~(Space " "  Reserved word "s"  Space " "  Identifier "o"  Symbol "="  Class "##class"  Symbol "("  Class "My.Pkg.%Cls"  Symbol ")"  Symbol "."  Identifier "%New"  Symbol "("  Symbol ")"  Space " "  Direction "##super"  Symbol "("  Symbol ")")~",
        R"~(Space " "  Reserved word "w"  Space " "  Symbol "#"  Symbol ","  Indirect "@ref"  Symbol ","  Indirect "@"  Symbol "("  Identifier "x"  Symbol ")"  Space " "  Comment "#; hidden")~",
        R"~(Space " "  Comment "##; also")~"},
       {0, 0, 0, 0}},
      {{R"~( s a="say ""hi""",b="open)~", " s n=1.5E3+.5-2e"},
       {R"~(Space " "  Reserved word "s"  Space " "  Identifier "a"  Symbol "="  String "\"say \"\"hi\"\"\""  Symbol ","  Identifier "b"  Symbol "="  String "\"open")~",
        R"~(Space " "  Reserved word "s"  Space " "  Identifier "n"  Symbol "="  Number "1.5E3"  Symbol "+"  Number ".5"  Symbol "-"  Number "2"  Identifier "e")~"},
       {0, 0}},
      {{" /* open", "", "close */ s x=1 // rest"},
       {R"~(Space " "  Comment "/* open")~", "",
        R"~(Comment "close */"  Space " "  Reserved word "s"  Space " "  Identifier "x"  Symbol "="  Number "1"  Space " "  Comment "// rest")~"},
       {Cache::rsComment, Cache::rsComment, 0}},
      // Embedded SQL counts its parentheses, but not those inside quotes.
      {{" &sql(SELECT COUNT(*) INTO :n", "  FROM T WHERE A=')' AND (B=1", "  OR C=2))  q"},
       {R"~(Space " "  Embedded SQL "&sql(SELECT COUNT(*) INTO :n")~",
        R"~(Embedded SQL "  FROM T WHERE A=')' AND (B=1")~",
        R"~(Embedded SQL "  OR C=2))"  Space "  "  Reserved word "q")~"},
       {Sql(1), Sql(2), 0}},
      // Embedded text nests its "<" and ">" pairs, so tags stay inside.
      {{" &HTML<<b>", "</b>> &js<f(a)> &javascript<x> &x", " &html<a<b"},
       {R"~(Space " "  Embedded text "&HTML<<b>")~",
        R"~(Embedded text "</b>>"  Space " "  Embedded text "&js<f(a)>"  Space " "  Embedded text "&javascript<x>"  Space " "  Symbol "&"  Identifier "x")~",
        R"~(Space " "  Embedded text "&html<a<b")~"},
       {Text(1), 0, Text(2)}},
      {{" s x=\xA4", std::string(" &sql(a\0b", 9)},
       {R"~(Space " "  Reserved word "s"  Space " "  Identifier "x"  Symbol "="  Symbol "\xA4")~",
        R"~(Space " "  Embedded SQL "&sql(a"  Symbol "\x00"  Embedded SQL "b")~"},
       {0, Sql(1)}},
  });
}

TEST(CacheHighlighterTest, RangeKeepsTheDepth) {
  Cache hl;
  hl.SetRangeState(Sql(3));
  EXPECT_EQ(hl.RangeState(), Sql(3));
  // Starting the line in depth 3, the two ")" form one embedded token; they lower the depth by
  // two, leaving 1.
  hl.StartLine("))", 0);
  EXPECT_EQ(hl.TokenText(), "))");
  hl.NextToken();
  EXPECT_EQ(hl.RangeState(), Sql(1));
  // A value no scan gives back starts at the normal state.
  for (TCodeRangeState bad : {Sql(0), TCodeRangeState{9}, Cache::MakeRange(Cache::rsComment, 2)}) {
    hl.SetRangeState(bad);
    EXPECT_EQ(hl.RangeState(), 0) << bad;
  }
}

}  // namespace
}  // namespace velmora::test
