// PHP highlighter: keywords, variables, comments and strings over lines, numbers.
#include <gtest/gtest.h>

#include "HighlighterSnippets.h"
#include "TestHighlighters.h"
#include "highlight/CodeHighlighterPHP.h"

namespace velmora::test {
namespace {

using Php = TPHPHighlighter;

// Registers a lambda factory under "php" with "sample.php", making a new highlighter per call.
TTestHighlighterRegistration reg("php", [] { return std::make_unique<Php>(); }, "sample.php");

// Keywords ignore case, as with "FOREACH", but must match the whole word, so "require_once2" is an
// Identifier; "true" is not reserved. A "//" comment stops before "?>", which stands as a Symbol,
// and "<b>" after it still lexes as PHP symbols. "#[" opens an attribute, not a comment.
// Single-quoted text keeps "\'" and "\\" inside and carries rsSingleString. In double quotes, "$b"
// and "$d" split out as Variable, a nameless "$" stays String, and rsDoubleString carries over.
// Numbers cover hex, binary, octal, "_" separators, a leading dot and exponents. Operators take
// the longest match, such as "?->". 0x7F is an Invalid symbol, yet 0xE9 bytes may form a variable
// name.
TEST(PHPHighlighterTest, Snippets) {
  Php hl;
  ExpectSnippets(hl, {
      {{"<?php function FOREACH include_once require_once2 true"},
       {R"~(Symbol "<?php"  Space " "  Reserved word "function"  Space " "  Reserved word "FOREACH"  Space " "  Reserved word "include_once"  Space " "  Identifier "require_once2"  Space " "  Identifier "true")~"},
       {0}},
      // A run of "$" without a name is one symbol each, a run before one a variable.
      {{"$$$ $$$x"},
       {R"~(Symbol "$"  Symbol "$"  Symbol "$"  Space " "  Variable "$$$x")~"},
       {0}},
      {{"$a = $$b . $_x; $ ?>"},
       {R"~(Variable "$a"  Space " "  Symbol "="  Space " "  Variable "$$b"  Space " "  Symbol "."  Space " "  Variable "$_x"  Symbol ";"  Space " "  Symbol "$"  Space " "  Symbol "?>")~"},
       {0}},
      {{"x; // note ?> <b>", "# hash", "#[Attr]"},
       {R"~(Identifier "x"  Symbol ";"  Space " "  Comment "// note "  Symbol "?>"  Space " "  Symbol "<"  Identifier "b"  Symbol ">")~",
        R"~(Comment "# hash")~", R"~(Symbol "#["  Identifier "Attr"  Symbol "]")~"},
       {0, 0, 0}},
      {{"a /* open", "", "still */ b"},
       {R"~(Identifier "a"  Space " "  Comment "/* open")~", "", R"~(Comment "still */"  Space " "  Identifier "b")~"},
       {Php::rsComment, Php::rsComment, 0}},
      {{R"~('it\'s \\' 'open)~", R"~(still\' done' x)~"},
       {R"~(String "'it\\'s \\\\'"  Space " "  String "'open")~", R"~(String "still\\' done'"  Space " "  Identifier "x")~"},
       {Php::rsSingleString, 0}},
      {{R"~("a \"$b\" c$d" "$)~", R"~($e\n" f)~"},
       {R"~(String "\"a \\\""  Variable "$b"  String "\\\" c"  Variable "$d"  String "\""  Space " "  String "\"$")~",
        R"~(Variable "$e"  String "\\n\""  Space " "  Identifier "f")~"},
       {Php::rsDoubleString, 0}},
      {{"`ls -l` 0x1F 0b101 017 1_000 3.5 .5 1e3 2.5E-3"},
       {R"~(String "`ls -l`"  Space " "  Number "0x1F"  Space " "  Number "0b101"  Space " "  Number "017"  Space " "  Number "1_000"  Space " "  Number "3.5"  Space " "  Number ".5"  Space " "  Number "1e3"  Space " "  Number "2.5E-3")~"},
       {0}},
      {{"a === b !== c <=> d ?? e ?-> f :: g => h <<< i ... j"},
       {R"~(Identifier "a"  Space " "  Symbol "==="  Space " "  Identifier "b"  Space " "  Symbol "!=="  Space " "  Identifier "c"  Space " "  Symbol "<=>"  Space " "  Identifier "d"  Space " "  Symbol "??"  Space " "  Identifier "e"  Space " "  Symbol "?->"  Space " "  Identifier "f"  Space " "  Symbol "::"  Space " "  Identifier "g"  Space " "  Symbol "=>"  Space " "  Identifier "h"  Space " "  Symbol "<<<"  Space " "  Identifier "i"  Space " "  Symbol "..."  Space " "  Identifier "j")~"},
       {0}},
      {{"<?= $x \x7F $\xE9t\xE9"},
       {R"~(Symbol "<?="  Space " "  Variable "$x"  Space " "  Invalid symbol "\x7F"  Space " "  Variable "$\xE9t\xE9")~"},
       {0}},
  });
}

}  // namespace
}  // namespace velmora::test
