// The Fortran highlighter: statements, comment lines of fixed form, dotted
// operators, strings and numbers with exponents.
#include <gtest/gtest.h>

#include "LanguageCheck.h"
#include "highlight/CodeHighlighterFortran.h"

namespace velmora::test {
namespace {

using namespace langcheck;

// The name "fortran" is what CheckSnippets receives below, tying it to this factory and the sample
// file.
TTestHighlighterRegistration reg("fortran", [] { return std::make_unique<TFortranHighlighter>(); },
                                 "sample.for");

TEST(FortranHighlighterTest, ClassFacts) {
  TFortranHighlighter hl;
  // The facts are the name, the filter, five role attribute names in a set order, and every
  // attribute with its defaults. Only Comment (italic) and Reserved word (bold) expect a style.
  CheckClassFacts(hl, {"Fortran",
                       "Fortran Files (*.for)|*.for",
                       {"Comment", "Identifier", "Reserved word", "String", "Space"},
                       {{"Comment", clNone, fsItalic},
                        {"Identifier"},
                        {"Reserved word", clNone, fsBold},
                        {"Number"},
                        {"Space"},
                        {"String"},
                        {"Symbol"}}});
}

TEST(FortranHighlighterTest, Snippets) {
  // "!" comments to the line end. "CALL" shows that a C starting a word is not taken as a comment
  // line. A "*" later in the line multiplies. Dotted operators match in any case, logical
  // constants are reserved words, and an unknown ".XY." splits into dots and a name. In "1.EQ.2"
  // the number stops before the operator. "4E" with no exponent digits splits into a number and an
  // identifier. A doubled quote escapes inside either string form, and "//" is two "/" symbols. An
  // unclosed string ends with its line at state 0.
  CheckSnippets("fortran", {
      {{"      program Heat ! main", "      IMPLICIT NONE"},
       {R"~(Space "      "  Reserved word "program"  Space " "  Identifier "Heat"  Space " "  Comment "! main")~",
        R"~(Space "      "  Reserved word "IMPLICIT"  Space " "  Reserved word "NONE")~"},
       {0, 0}},
      // Comment lines of fixed form: "*" or "C" in the first column.
      {{"* note", "C     note", "c", "C----", "CALL X", "      X = A * C"},
       {R"~(Comment "* note")~", R"~(Comment "C     note")~", R"~(Comment "c")~", R"~(Comment "C----")~",
        R"~(Reserved word "CALL"  Space " "  Identifier "X")~",
        R"~(Space "      "  Identifier "X"  Space " "  Symbol "="  Space " "  Identifier "A"  Space " "  Symbol "*"  Space " "  Identifier "C")~"},
       {0, 0, 0, 0, 0, 0}},
      {{"IF (A .EQ. B .and. .Not. C) X = .TRUE.", "L = 1.EQ.2 .OR. .false. .NEQV. .XY."},
       {R"~(Reserved word "IF"  Space " "  Symbol "("  Identifier "A"  Space " "  Symbol ".EQ."  Space " "  Identifier "B"  Space " "  Symbol ".and."  Space " "  Symbol ".Not."  Space " "  Identifier "C"  Symbol ")"  Space " "  Identifier "X"  Space " "  Symbol "="  Space " "  Reserved word ".TRUE.")~",
        R"~(Identifier "L"  Space " "  Symbol "="  Space " "  Number "1"  Symbol ".EQ."  Number "2"  Space " "  Symbol ".OR."  Space " "  Reserved word ".false."  Space " "  Symbol ".NEQV."  Space " "  Symbol "."  Identifier "XY"  Symbol ".")~"},
       {0, 0}},
      {{"1 2.5 1.E5 .25 1.0D-3 7.5e+2 3.d0 4E"},
       {R"~(Number "1"  Space " "  Number "2.5"  Space " "  Number "1.E5"  Space " "  Number ".25"  Space " "  Number "1.0D-3"  Space " "  Number "7.5e+2"  Space " "  Number "3.d0"  Space " "  Number "4"  Identifier "E")~"},
       {0}},
      {{R"~(T = 'it''s' // "a ""b""" // 'open)~"},
       {R"~(Identifier "T"  Space " "  Symbol "="  Space " "  String "'it''s'"  Space " "  Symbol "/"  Symbol "/"  Space " "  String "\"a \"\"b\"\"\""  Space " "  Symbol "/"  Symbol "/"  Space " "  String "'open")~"},
       {0}},
      {{"X(1:N) $ \xE9", std::string("A\0B", 3)},
       {R"~(Identifier "X"  Symbol "("  Number "1"  Symbol ":"  Identifier "N"  Symbol ")"  Space " "  Symbol "$"  Space " "  Symbol "\xE9")~",
        R"~(Identifier "A"  Symbol "\x00"  Identifier "B")~"},
       {0, 0}},
  });
}

}  // namespace
}  // namespace velmora::test
