// x86 assembly highlighter: mnemonics, comments, strings and numbers.
#include <gtest/gtest.h>

#include "LanguageChecks.h"
#include "TestHighlighters.h"
#include "highlight/CodeHighlighterAsm.h"

namespace velmora::test {
namespace {

// Make is shared by the registration and ExpectSnippets, so both exercise the same concrete type.
std::unique_ptr<TCodeCustomHighlighter> Make() { return std::make_unique<TAsmHighlighter>(); }

static TTestHighlighterRegistration reg("x86asm", Make, "sample-x86.asm");

TEST(AsmHighlighterTest, Snippets) {
  // Mnemonics match whatever their letter case, as "Fyl2xP1" shows, but "movq2" is no mnemonic.
  // Register names such as "eax" stay identifiers. "@@", "$", "." and "?" may be part of an
  // identifier. A doubled quote stays inside a string. The suffixes h, o and b mark hex, octal and
  // binary numbers.
  ExpectSnippets(Make, {
      {{"start:  MOV eax, [ebx+4] ; load"},
       {R"~(Identifier "start"  Symbol ":"  Space "  "  Reserved word "MOV"  Space " "  Identifier "eax"  Symbol ","  Space " "  Symbol "["  Identifier "ebx"  Symbol "+"  Number "4"  Symbol "]"  Space " "  Comment "; load")~"},
       {0}},
      {{"cmpxchg8b f2xm1 Fyl2xP1 movq2 @@loop $ .data _x?"},
       {R"~(Reserved word "cmpxchg8b"  Space " "  Reserved word "f2xm1"  Space " "  Reserved word "Fyl2xP1"  Space " "  Identifier "movq2"  Space " "  Identifier "@@loop"  Space " "  Identifier "$"  Space " "  Identifier ".data"  Space " "  Identifier "_x?")~"},
       {0}},
      {{"# hash comment"}, {R"~(Comment "# hash comment")~"}, {0}},
      {{R"~(db 'it''s', "x" 'open)~"},
       {R"~(Identifier "db"  Space " "  String "'it''s'"  Symbol ","  Space " "  String "\"x\""  Space " "  String "'open")~"},
       {0}},
      {{"0x1F 0FFh 777o 1010b 12 1.5e+3 2.5"},
       {R"~(Number "0x1F"  Space " "  Number "0FFh"  Space " "  Number "777o"  Space " "  Number "1010b"  Space " "  Number "12"  Space " "  Number "1.5e+3"  Space " "  Number "2.5")~"},
       {0}},
      {{std::string("nop\0\xE9", 5)}, {R"~(Reserved word "nop"  Symbol "\x00"  Symbol "\xE9")~"}, {0}},
  });
}

TEST(AsmHighlighterTest, HashAndDefaults) {
  // The hash ignores letter case and folds into the 1024 buckets.
  EXPECT_EQ(TAsmHighlighter::HashKey("MOV"), TAsmHighlighter::HashKey("mov"));
  // Traced: 7 * 13 + 15 = 106, then 7 * 106 + 22 = 764, and 764 % 1024 = 764.
  EXPECT_EQ(TAsmHighlighter::HashKey("mov"), (7 * (7 * 13 + 15) + 22) % 1024);
  // Even a long mnemonic must fold below the bucket count.
  EXPECT_LT(TAsmHighlighter::HashKey("prefetchnta"), 1024);
  TAsmHighlighter hl;
  EXPECT_EQ(hl.LanguageName(), "x86 Assembly");
  EXPECT_EQ(hl.DefaultFilter(), "x86 Assembly Files (*.asm)|*.ASM");
  // The keyword attribute's default style is bold; the other attribute defaults are not checked
  // here.
  EXPECT_EQ(hl.KeyAttri()->Style(), fsBold);
}

}  // namespace
}  // namespace velmora::test
