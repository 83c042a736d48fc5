// The ADSP-21xx assembler highlighter: registers, conditions, directives,
// number forms and comments that continue on the next lines.
#include <gtest/gtest.h>

#include "LanguageCheck.h"
#include "highlight/CodeHighlighterADSP21xx.h"

namespace velmora::test {
namespace {

using namespace langcheck;

using Dsp = TADSP21xxHighlighter;

// The name string registered here is the one the snippet test below passes to CheckSnippets, so
// the two must stay identical; the factory builds a fresh highlighter for each lookup.
TTestHighlighterRegistration reg("adsp21xx", [] { return std::make_unique<Dsp>(); }, "sample.dsp");

TEST(ADSP21xxHighlighterTest, ClassFacts) {
  Dsp hl;
  // Attributes listed with only a name are expected to have neither a colour nor a style, while
  // Number, Register and Condition differ by foreground colour alone.
  CheckClassFacts(hl, {"ADSP21xx",
                       "DSP files (*.dsp,*.inc)|*.DSP;*.INC",
                       {"Comment", "Identifier", "Reserved word", "String", "Space"},
                       {{"Comment", clTeal, fsItalic},
                        {"Identifier"},
                        {"Reserved word", clNone, fsBold},
                        {"Number", clOlive},
                        {"Register", clBlue},
                        {"Condition", clFuchsia},
                        {"Space"},
                        {"Symbol"},
                        {"String"},
                        {"Null"},
                        {"Unknown word"}}});
}

TEST(ADSP21xxHighlighterTest, Snippets) {
  CheckSnippets("adsp21xx", {
      {{"IF NE ar = pass AX0;"},
       {R"~(Reserved word "IF"  Space " "  Condition "NE"  Space " "  Register "ar"  Space " "  Symbol "="  Space " "  Reserved word "pass"  Space " "  Register "AX0"  Symbol ";")~"},
       {0}},
      {{".MODULE/RAM x; .endmod;", "AX2 I8 ifx"},
       {R"~(Reserved word ".MODULE"  Symbol "/"  Reserved word "RAM"  Space " "  Identifier "x"  Symbol ";"  Space " "  Reserved word ".endmod"  Symbol ";")~",
        R"~(Identifier "AX2"  Space " "  Identifier "I8"  Space " "  Identifier "ifx")~"},
       {0, 0}},
      {{"H#7FFF h#1g B#0101 b#2 O#17 0x1F 12 0.5r .25R 1.5e-3"},
       {R"~(Number "H#7FFF"  Space " "  Number "h#1"  Identifier "g"  Space " "  Number "B#0101"  Space " "  Identifier "b"  Symbol "#"  Number "2"  Space " "  Number "O#17"  Space " "  Number "0x1F"  Space " "  Number "12"  Space " "  Number "0.5r"  Space " "  Number ".25R"  Space " "  Number "1.5e-3")~"},
       {0}},
      {{"NOP; { brace", "comment } RTS;", "x /* c", "", "c */ y // rest"},
       {R"~(Reserved word "NOP"  Symbol ";"  Space " "  Comment "{ brace")~",
        R"~(Comment "comment }"  Space " "  Reserved word "RTS"  Symbol ";")~",
        R"~(Identifier "x"  Space " "  Comment "/* c")~", "",
        R"~(Comment "c */"  Space " "  Identifier "y"  Space " "  Comment "// rest")~"},
       {Dsp::rsBraceComment, 0, Dsp::rsCComment, Dsp::rsCComment, 0}},
      {{"{ a } { b", "*/ }"},
       {R"~(Comment "{ a }"  Space " "  Comment "{ b")~", R"~(Comment "*/ }")~"},
       {Dsp::rsBraceComment, 0}},
      {{R"~('a' "b c" "open)~", ". / \xA4", std::string("{a\0b", 4)},
       {R"~(String "'a'"  Space " "  String "\"b c\""  Space " "  String "\"open")~",
        R"~(Symbol "."  Space " "  Symbol "/"  Space " "  Unknown word "\xA4")~",
        R"~(Comment "{a"  Unknown word "\x00"  Comment "b")~"},
       {0, 0, Dsp::rsBraceComment}},
  });
}

}  // namespace
}  // namespace velmora::test
