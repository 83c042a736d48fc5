// The Perl highlighter: words, pragmas, variables and their sigils, strings,
// quote-like operators and patterns, numbers and operators.
#include <gtest/gtest.h>

#include "ScriptHighlighterChecks.h"
#include "highlight/CodeHighlighterPerl.h"

namespace velmora::test {
namespace {

using Perl = TPerlHighlighter;

// Registers the lambda factory under "perl" with "sample.pl". "perl" is also the name the snippet
// and fragment checks below pass.
TTestHighlighterRegistration reg("perl", [] { return std::make_unique<Perl>(); }, "sample.pl");

TEST(PerlHighlighterTest, LanguageFilterAndAttributes) {
  Perl hl;
  EXPECT_EQ(hl.LanguageName(), "Perl");
  EXPECT_EQ(hl.DefaultFilter(), "Perl files (*.pl,*.pm,*.cgi)|*.pl;*.pm;*.cgi");
  ExpectClassDefaults(hl,
                      {{"Comment", fsItalic}, {"Identifier"}, {"Illegal char"}, {"Reserved word", fsBold},
                       {"Number"}, {"Operator"}, {"Pragma", fsBold}, {"Space", 0, clWindow},
                       {"String"}, {"Symbol"}, {"Variable", fsBold}},
                      {"Comment", "Identifier", "Reserved word", "String", "Space"});
}

// Keywords keep case, so "Print" and "PRINT" are Identifiers. "$$ref" splits into "$" and "$ref",
// and "${" into "$" and "{". Quote-like operators handle nested brackets, escapes, the gap in
// "s{x} {y}e" and trailing flags. Yet "s", "q" and "y" before "=>", "}", "(", "," or "=" stay
// Identifiers, while an unclosed "s/open" is a String to the line end. Each POD line is a Comment
// only for itself, so "x = 1" between "=head1" and "=cut" is code. "<STDIN>" and "<$fh>" are
// Strings, while "<<EOF" yields an operator and a name, with no heredoc range.
TEST(PerlHighlighterTest, Snippets) {
  ExpectScriptSnippets("perl", {
      // A pragma's name counts only right after "use" or "no".
      {{"use strict; no integer; my $x = strict; use POSIX qw(floor);"},
       {R"~(Reserved word "use"  Space " "  Pragma "strict"  Symbol ";"  Space " "  Reserved word "no"  Space " "  Pragma "integer"  Symbol ";"  Space " "  Reserved word "my"  Space " "  Variable "$x"  Space " "  Operator "="  Space " "  Identifier "strict"  Symbol ";"  Space " "  Reserved word "use"  Space " "  Identifier "POSIX"  Space " "  String "qw(floor)"  Symbol ";")~"},
       {0}},
      {{"Print PRINT print __PACKAGE__ STDERR"},
       {R"~(Identifier "Print"  Space " "  Identifier "PRINT"  Space " "  Reserved word "print"  Space " "  Reserved word "__PACKAGE__"  Space " "  Reserved word "STDERR")~"},
       {0}},
      {{"($x, $Pkg::y, @list, %hash, $#list, $_, @_, Data::Dumper)"},
       {R"~(Symbol "("  Variable "$x"  Symbol ","  Space " "  Variable "$Pkg::y"  Symbol ","  Space " "  Variable "@list"  Symbol ","  Space " "  Variable "%hash"  Symbol ","  Space " "  Variable "$#list"  Symbol ","  Space " "  Variable "$_"  Symbol ","  Space " "  Variable "@_"  Symbol ","  Space " "  Identifier "Data::Dumper"  Symbol ")")~"},
       {0}},
      // Punctuation variables, and sigils that stand alone before "$" or "{".
      {{"($1, $$, $$ref, ${name}, $^W, $!, $@, $/, @$r, %$r, $#{a})"},
       {R"~(Symbol "("  Variable "$1"  Symbol ","  Space " "  Variable "$$"  Symbol ","  Space " "  Variable "$"  Variable "$ref"  Symbol ","  Space " "  Variable "$"  Symbol "{"  Identifier "name"  Symbol "}"  Symbol ","  Space " "  Variable "$^W"  Symbol ","  Space " "  Variable "$!"  Symbol ","  Space " "  Variable "$@"  Symbol ","  Space " "  Variable "$/"  Symbol ","  Space " "  Variable "@"  Variable "$r"  Symbol ","  Space " "  Variable "%"  Variable "$r"  Symbol ","  Space " "  Variable "$#"  Symbol "{"  Identifier "a"  Symbol "}"  Symbol ")")~"},
       {0}},
      // After a term "%" is the remainder operator.
      {{"$a % $b; $c %= 2"},
       {R"~(Variable "$a"  Space " "  Operator "%"  Space " "  Variable "$b"  Symbol ";"  Space " "  Variable "$c"  Space " "  Operator "%="  Space " "  Number "2")~"},
       {0}},
      // Comments, documentation lines, and strings all end with their line.
      {{"print 1; # note $x", "=head1 NAME", "x = 1", "=cut", "my $s = \"open"},
       {R"~(Reserved word "print"  Space " "  Number "1"  Symbol ";"  Space " "  Comment "# note $x")~",
        R"~(Comment "=head1 NAME")~",
        R"~(Identifier "x"  Space " "  Operator "="  Space " "  Number "1")~",
        R"~(Comment "=cut")~",
        R"~(Reserved word "my"  Space " "  Variable "$s"  Space " "  Operator "="  Space " "  String "\"open")~"},
       {0, 0, 0, 0, 0}},
      {{R"~("a \"b\" $x\n" 'it\'s' `ls` "")~"},
       {R"~(String "\"a \\\"b\\\" $x\\n\""  Space " "  String "'it\\'s'"  Space " "  String "`ls`"  Space " "  String "\"\"")~"},
       {0}},
      {{R"~(qw(a b (c)) q{x} qq<y> m/a\/b/i s/a/b/g tr/a-z/A-Z/ y|a|b| s{x} {y}e q#z#)~"},
       {R"~(String "qw(a b (c))"  Space " "  String "q{x}"  Space " "  String "qq<y>"  Space " "  String "m/a\\/b/i"  Space " "  String "s/a/b/g"  Space " "  String "tr/a-z/A-Z/"  Space " "  String "y|a|b|"  Space " "  String "s{x} {y}e"  Space " "  String "q#z#")~"},
       {0}},
      {{"s => 1, $h{s}, $o->s(1), q, y = 2, s/open"},
       {R"~(Identifier "s"  Space " "  Operator "=>"  Space " "  Number "1"  Symbol ","  Space " "  Variable "$h"  Symbol "{"  Identifier "s"  Symbol "}"  Symbol ","  Space " "  Variable "$o"  Operator "->"  Identifier "s"  Symbol "("  Number "1"  Symbol ")"  Symbol ","  Space " "  Identifier "q"  Symbol ","  Space " "  Identifier "y"  Space " "  Operator "="  Space " "  Number "2"  Symbol ","  Space " "  String "s/open")~"},
       {0}},
      // A "/" after a term divides; where a term is expected it opens a pattern.
      {{R"~($x = $a / $b / 2; split /,\s*/, $l; if ($s =~ /^\d+$/) {})~"},
       {R"~(Variable "$x"  Space " "  Operator "="  Space " "  Variable "$a"  Space " "  Operator "/"  Space " "  Variable "$b"  Space " "  Operator "/"  Space " "  Number "2"  Symbol ";"  Space " "  Reserved word "split"  Space " "  String "/,\\s*/"  Symbol ","  Space " "  Variable "$l"  Symbol ";"  Space " "  Reserved word "if"  Space " "  Symbol "("  Variable "$s"  Space " "  Operator "=~"  Space " "  String "/^\\d+$/"  Symbol ")"  Space " "  Symbol "{"  Symbol "}")~"},
       {0}},
      {{"1_000 0x1F 0b101 3.14 1e-3 .5 1..10"},
       {R"~(Number "1_000"  Space " "  Number "0x1F"  Space " "  Number "0b101"  Space " "  Number "3.14"  Space " "  Number "1e-3"  Space " "  Number ".5"  Space " "  Number "1"  Operator ".."  Number "10")~"},
       {0}},
      {{"$a <=> $b || $c // $d; $a eq $b and not $c x 3"},
       {R"~(Variable "$a"  Space " "  Operator "<=>"  Space " "  Variable "$b"  Space " "  Operator "||"  Space " "  Variable "$c"  Space " "  Operator "//"  Space " "  Variable "$d"  Symbol ";"  Space " "  Variable "$a"  Space " "  Operator "eq"  Space " "  Variable "$b"  Space " "  Operator "and"  Space " "  Operator "not"  Space " "  Variable "$c"  Space " "  Operator "x"  Space " "  Number "3")~"},
       {0}},
      {{"while (<STDIN>) { $l = <$fh> if $a < $b; print <<EOF; }"},
       {R"~(Reserved word "while"  Space " "  Symbol "("  String "<STDIN>"  Symbol ")"  Space " "  Symbol "{"  Space " "  Variable "$l"  Space " "  Operator "="  Space " "  String "<$fh>"  Space " "  Reserved word "if"  Space " "  Variable "$a"  Space " "  Operator "<"  Space " "  Variable "$b"  Symbol ";"  Space " "  Reserved word "print"  Space " "  Operator "<<"  Identifier "EOF"  Symbol ";"  Space " "  Symbol "}")~"},
       {0}},
      {{std::string("$x\xE9\0", 4)}, {R"~(Variable "$x"  Illegal char "\xE9"  Illegal char "\x00")~"}, {0}},
  });
}

// Runs the shared fragment contract on each string. Most are the bare opening of a construct
// above: sigils, "$#" and "$^", quote and pattern operators with no delimiter, "=pod", a lone
// backslash, whitespace, a carriage return, NUL and 0xE9.
TEST(PerlHighlighterTest, ContractOnPerlFragments) {
  ExpectContractOnFragments("perl", {"$", "$#", "$^", "@", "%", "{", "}", "(", ")", "#", "=pod",
                                     "\"", "'", "`", "\\", "/", "s", "tr", "qw", "q", "m", "<", ">",
                                     "x", "use", "strict", "1.5", "..", " ", "\t", "\r",
                                     std::string(1, '\0'), "\xE9"});
}

}  // namespace
}  // namespace velmora::test
