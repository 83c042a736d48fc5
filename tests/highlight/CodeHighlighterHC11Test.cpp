// The 68HC11 assembler highlighter: fields, remarks, number bases and strings.
#include <gtest/gtest.h>

#include "LanguageCheck.h"
#include "highlight/CodeHighlighterHC11.h"

namespace velmora::test {
namespace {

using namespace langcheck;

// Registers the key "hc11", which CheckSnippets below looks up, with a factory for a new
// THC11Highlighter and the sample "sample-hc11.asm".
TTestHighlighterRegistration reg("hc11", [] { return std::make_unique<THC11Highlighter>(); },
                                 "sample-hc11.asm");

// Checks the language name, the file filter, the five attributes the default roles name, and each
// attribute in order with its colour and style; Comment is italic and Reserved word is bold.
TEST(HC11HighlighterTest, ClassFacts) {
  THC11Highlighter hl;
  CheckClassFacts(hl, {"68HC11 Assembler",
                       "68HC11 Assembler files (*.hc11,*.asm,*.asc)|*.HC11;*.ASM;*.ASC",
                       {"Comment", "Identifier", "Reserved word", "String", "Space"},
                       {{"Comment", clNone, fsItalic},
                        {"Identifier"},
                        {"Illegal char"},
                        {"Reserved word", clNone, fsBold},
                        {"Number"},
                        {"Space"},
                        {"String"},
                        {"Symbol"},
                        {"Preprocessor"}}});
  // "." may continue a name, but "$" may not, because "$" starts a hex number such as "$1F" in the
  // snippets.
  EXPECT_TRUE(hl.IdentifierCharSet().test('.'));
  EXPECT_FALSE(hl.IdentifierCharSet().test('$'));
}

// A word in column one is a label. The first word after leading blanks is the opcode, the next one
// is the operand, and any text after the blank that follows it is a remark. With "LDAA A #1" the
// accumulator is already part of the mnemonic, so "A" fills the operand field and "#1" becomes a
// comment. With "LDA A #1", "A" stands apart and "#1" remains the operand.
TEST(HC11HighlighterTest, Snippets) {
  // "$", "%" and "@" alone are symbols. In "@8" the "8" is not an octal digit and in "%2" the "2"
  // is not a binary digit, so each splits into a symbol and a decimal number, while "@17" and
  // "%0110" are whole numbers. Strings take either quote, run to the end of the line when
  // unclosed, and hide "*" from remark handling. Backquote, NUL and byte 0xE9 are illegal
  // characters, and tab and CR are spaces.
  CheckSnippets("hc11", {
      // Label, opcode, operand and remark fields.
      {{"LOOP  LDAA #$1F  load it", "  INX  next one"},
       {R"~(Identifier "LOOP"  Space "  "  Reserved word "LDAA"  Space " "  Symbol "#"  Number "$1F"  Space "  "  Comment "load it")~",
        R"~(Space "  "  Reserved word "INX"  Space "  "  Comment "next one")~"},
       {0, 0}},
      // The accumulator may stand apart from an older mnemonic.
      {{"  LDA A #1 x", "  LDAA A #1"},
       {R"~(Space "  "  Reserved word "LDA"  Space " "  Identifier "A"  Space " "  Symbol "#"  Number "1"  Space " "  Comment "x")~",
        R"~(Space "  "  Reserved word "LDAA"  Space " "  Identifier "A"  Space " "  Comment "#1")~"},
       {0, 0}},
      {{"* whole line", "*"}, {R"~(Comment "* whole line")~", R"~(Comment "*")~"}, {0, 0}},
      // "*" is the location counter or a product only in the operand field.
      {{"  BRA *", "  BRA *+2 * back", "  LDX #TAB*2 * twice"},
       {R"~(Space "  "  Reserved word "BRA"  Space " "  Symbol "*")~",
        R"~(Space "  "  Reserved word "BRA"  Space " "  Symbol "*"  Symbol "+"  Number "2"  Space " "  Comment "* back")~",
        R"~(Space "  "  Reserved word "LDX"  Space " "  Symbol "#"  Identifier "TAB"  Symbol "*"  Number "2"  Space " "  Comment "* twice")~"},
       {0, 0, 0}},
      // Inherent mnemonics take no operand, so a star after them is a remark.
      {{"  NOP * idle", "LBL*x", "     * indented"},
       {R"~(Space "  "  Reserved word "NOP"  Space " "  Comment "* idle")~",
        R"~(Identifier "LBL"  Comment "*x")~", R"~(Space "     "  Comment "* indented")~"},
       {0, 0, 0}},
      // Mnemonics and directives count only in the opcode field.
      {{"TEST  END", "  ldaa TEST ; reload", "  MYMAC 1,X", "  xgdy stop"},
       {R"~(Identifier "TEST"  Space "  "  Preprocessor "END")~",
        R"~(Space "  "  Reserved word "ldaa"  Space " "  Identifier "TEST"  Space " "  Comment "; reload")~",
        R"~(Space "  "  Identifier "MYMAC"  Space " "  Number "1"  Symbol ","  Identifier "X")~",
        R"~(Space "  "  Reserved word "xgdy"  Space " "  Comment "stop")~"},
       {0, 0, 0, 0}},
      {{"  FCB $,%2,@8,@17,12,%0110,$aF"},
       {R"~(Space "  "  Preprocessor "FCB"  Space " "  Symbol "$"  Symbol ","  Symbol "%"  Number "2"  Symbol ","  Symbol "@"  Number "8"  Symbol ","  Number "@17"  Symbol ","  Number "12"  Symbol ","  Number "%0110"  Symbol ","  Number "$aF")~"},
       {0}},
      {{R"~(  FCC "a * b",'c)~", R"~(  FCC 'x"y')~"},
       {R"~(Space "  "  Preprocessor "FCC"  Space " "  String "\"a * b\""  Symbol ","  String "'c")~",
        R"~(Space "  "  Preprocessor "FCC"  Space " "  String "'x\"y'")~"},
       {0, 0}},
      {{"  LDAA `\xE9", std::string("A\0B", 3), "\tRTS\r"},
       {R"~(Space "  "  Reserved word "LDAA"  Space " "  Illegal char "`"  Illegal char "\xE9")~",
        R"~(Identifier "A"  Illegal char "\x00"  Identifier "B")~",
        R"~(Space "\x09"  Reserved word "RTS"  Space "\x0D")~"},
       {0, 0, 0}},
  });
}

}  // namespace
}  // namespace velmora::test
