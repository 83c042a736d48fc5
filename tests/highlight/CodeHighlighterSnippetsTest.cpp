// Short texts per highlighter and the exact tokens and line-end ranges they give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestHighlighters.h"
#include "TokenDump.h"
#include "highlight/CodeHighlighterCpp.h"
#include "highlight/CodeHighlighterGeneral.h"
#include "highlight/CodeHighlighterPas.h"

namespace velmora::test {
namespace {

using Pas = TPasHighlighter;
using Cpp = TCppHighlighter;
using Gen = TGeneralHighlighter;

// One case of the table: a highlighter key and lines fed through one highlighter after a single
// reset, with the expected dump and end range of each line; Lines, Expected and Ranges must be
// equally long, as a shorter Expected or Ranges makes .at throw std::out_of_range.
struct TSnippet {
  // Key passed to MakeHighlighter; "pas" and "pas-d3" scan with the same Pascal rules but
  // different word lists, as the overload and implements cases show.
  const char* Key;
  std::vector<std::string> Lines;     // scanned in order after ResetRangeState
  std::vector<std::string> Expected;  // tokens of each line
  std::vector<TCodeRangeState> Ranges;  // range at the end of each line
};

constexpr TCodeRangeState CppRange(Cpp::TAsmState a, Cpp::TConstruct c) { return Cpp::MakeRange(a, c); }

// Pascal: "read", "write" and "default" are words only inside a property, whose rsProperty lasts
// to its ";", and a comment inside it breaks that context; "2E-3" splits at the minus. C++: a
// backslash at line end carries strings, line comments and directives on, while an unescaped open
// string ends with its line. INI: a key keeps its indent and trailing spaces, and ";" comments
// only at the line start. "gen" knows only "//" comments, whereas "gen-c", "gen-pas" and
// "gen-ansi" add block forms that can stay open.
const std::vector<TSnippet> kSnippets = {
    // Object Pascal
    {"pas", {""}, {""}, {0}},
    {"pas",
     {"BEGIN begin Begin"},
     {R"~(Reserved word "BEGIN"  Space " "  Reserved word "begin"  Space " "  Reserved word "Begin")~"},
     {0}},
    {"pas", {"begin2 begin_"}, {R"~(Identifier "begin2"  Space " "  Identifier "begin_")~"}, {0}},
    {"pas",
     {"x := read;"},
     {R"~(Identifier "x"  Space " "  Symbol ":="  Space " "  Identifier "read"  Symbol ";")~"},
     {0}},
    {"pas",
     {"property X: Integer read FX", "  write SetX default 0;", "read := 1;"},
     {R"~(Reserved word "property"  Space " "  Identifier "X"  Symbol ":"  Space " "  Identifier "Integer"  Space " "  Reserved word "read"  Space " "  Identifier "FX")~",
      R"~(Space "  "  Reserved word "write"  Space " "  Identifier "SetX"  Space " "  Reserved word "default"  Space " "  Number "0"  Symbol ";")~",
      R"~(Identifier "read"  Space " "  Symbol ":="  Space " "  Number "1"  Symbol ";")~"},
     {Pas::rsProperty, 0, 0}},
    {"pas",
     {"property P {c} read F;"},
     {R"~(Reserved word "property"  Space " "  Identifier "P"  Space " "  Comment "{c}"  Space " "  Identifier "read"  Space " "  Identifier "F"  Symbol ";")~"},
     {0}},
    {"pas",
     {"asm mov eax, 1 end;"},
     {R"~(Reserved word "asm"  Space " "  Assembler "mov"  Space " "  Assembler "eax"  Assembler ","  Space " "  Assembler "1"  Space " "  Reserved word "end"  Symbol ";")~"},
     {0}},
    {"pas",
     {"asm", "  mov eax, 'a' { c }", "end;"},
     {R"~(Reserved word "asm")~",
      R"~(Space "  "  Assembler "mov"  Space " "  Assembler "eax"  Assembler ","  Space " "  Assembler "'a'"  Space " "  Comment "{ c }")~",
      R"~(Reserved word "end"  Symbol ";")~"},
     {Pas::rsAsm, Pas::rsAsm, 0}},
    {"pas",
     {"asm { open", "close } nop (* x", "*) end"},
     {R"~(Reserved word "asm"  Space " "  Comment "{ open")~",
      R"~(Comment "close }"  Space " "  Assembler "nop"  Space " "  Comment "(* x")~",
      R"~(Comment "*)"  Space " "  Reserved word "end")~"},
     {Pas::rsBorAsm, Pas::rsAnsiAsm, 0}},
    {"pas",
     {"x { open", "", "still } y"},
     {R"~(Identifier "x"  Space " "  Comment "{ open")~", "", R"~(Comment "still }"  Space " "  Identifier "y")~"},
     {Pas::rsBor, Pas::rsBor, 0}},
    {"pas", {"(*)"}, {R"~(Comment "(*)")~"}, {Pas::rsAnsi}},
    {"pas", {"(**) (. .)"}, {R"~(Comment "(**)"  Space " "  Symbol "(."  Space " "  Symbol ".)")~"}, {0}},
    {"pas",
     {"x (*", "*) y"},
     {R"~(Identifier "x"  Space " "  Comment "(*")~", R"~(Comment "*)"  Space " "  Identifier "y")~"},
     {Pas::rsAnsi, 0}},
    {"pas",
     {"1..9 $FF #13#10 1.5E3 2E-3"},
     {R"~(Number "1"  Symbol ".."  Number "9"  Space " "  Number "$FF"  Space " "  String "#13"  String "#10"  Space " "  Number "1.5E3"  Space " "  Number "2E"  Symbol "-"  Number "3")~"},
     {0}},
    {"pas",
     {"'it''s' 'open"},
     {R"~(String "'it''s'"  Space " "  String "'open")~"},
     {0}},
    {"pas",
     {"a // note", "a/b"},
     {R"~(Identifier "a"  Space " "  Comment "// note")~", R"~(Identifier "a"  Symbol "/"  Identifier "b")~"},
     {0, 0}},
    {"pas",
     {"<> <= >= := @@ .. ^ [ ] \xE9|\x7F"},
     {R"~(Symbol "<>"  Space " "  Symbol "<="  Space " "  Symbol ">="  Space " "  Symbol ":="  Space " "  Symbol "@@"  Space " "  Symbol ".."  Space " "  Symbol "^"  Space " "  Symbol "["  Space " "  Symbol "]"  Space " "  Symbol "\xE9"  Symbol "|"  Symbol "\x7F")~"},
     {0}},
    {"pas", {std::string("a\0b", 3)}, {R"~(Identifier "a"  Symbol "\x00"  Identifier "b")~"}, {0}},
    {"pas", {std::string("{a\0b}", 5)}, {R"~(Comment "{a"  Symbol "\x00"  Comment "b}")~"}, {0}},
    {"pas",
     {"a\r\nb\n\tc\r"},
     {R"~(Identifier "a"  Space "\x0D\x0A"  Identifier "b"  Space "\x0A"  Space "\x09"  Identifier "c"  Space "\x0D")~"},
     {0}},
    {"pas",
     {"overload Reintroduce", "property P: I implements J;"},
     {R"~(Reserved word "overload"  Space " "  Reserved word "Reintroduce")~",
      R"~(Reserved word "property"  Space " "  Identifier "P"  Symbol ":"  Space " "  Identifier "I"  Space " "  Reserved word "implements"  Space " "  Identifier "J"  Symbol ";")~"},
     {0, 0}},
    {"pas-d3",
     {"overload Reintroduce", "property P: I implements J;"},
     {R"~(Identifier "overload"  Space " "  Identifier "Reintroduce")~",
      R"~(Reserved word "property"  Space " "  Identifier "P"  Symbol ":"  Space " "  Identifier "I"  Space " "  Identifier "implements"  Space " "  Identifier "J"  Symbol ";")~"},
     {0, 0}},

    // C++
    {"cpp",
     {"int main() {"},
     {R"~(Reserved word "int"  Space " "  Identifier "main"  Symbol "("  Symbol ")"  Space " "  Symbol "{")~"},
     {0}},
    {"cpp", {"Int INT int8"}, {R"~(Identifier "Int"  Space " "  Identifier "INT"  Space " "  Identifier "int8")~"}, {0}},
    {"cpp",
     {"/* open", "close */ x"},
     {R"~(Comment "/* open")~", R"~(Comment "close */"  Space " "  Identifier "x")~"},
     {CppRange(Cpp::asNone, Cpp::ccComment), 0}},
    {"cpp", {"/*/ x"}, {R"~(Comment "/*/ x")~"}, {CppRange(Cpp::asNone, Cpp::ccComment)}},
    {"cpp",
     {"#include <stdio.h> // c"},
     {R"~(Preprocessor "#include <stdio.h> "  Comment "// c")~"},
     {0}},
    {"cpp",
     {"#define A 1 \\", "  + 2", "int"},
     {R"~(Preprocessor "#define A 1 \\")~", R"~(Preprocessor "  + 2")~", R"~(Reserved word "int")~"},
     {CppRange(Cpp::asNone, Cpp::ccDirective), 0, 0}},
    {"cpp",
     {R"~(#define S "/* no */" /* yes */ x)~"},
     {R"~(Preprocessor "#define S \"/* no */\" "  Comment "/* yes */"  Preprocessor " x")~"},
     {0}},
    {"cpp",
     {"#if A /* multi", "line */ && B", "x"},
     {R"~(Preprocessor "#if A "  Comment "/* multi")~", R"~(Comment "line */"  Preprocessor " && B")~",
      R"~(Identifier "x")~"},
     {CppRange(Cpp::asNone, Cpp::ccDirectiveComment), 0, 0}},
    {"cpp",
     {"s = \"abc\\", "def\";"},
     {R"~(Identifier "s"  Space " "  Symbol "="  Space " "  String "\"abc\\")~", R"~(String "def\""  Symbol ";")~"},
     {CppRange(Cpp::asNone, Cpp::ccString), 0}},
    {"cpp", {"\"open", "x"}, {R"~(String "\"open")~", R"~(Identifier "x")~"}, {0, 0}},
    {"cpp",
     {R"~("a\"b" 'c' '\'' L"w" u8"x" u'c')~"},
     {R"~(String "\"a\\\"b\""  Space " "  String "'c'"  Space " "  String "'\\''"  Space " "  String "L\"w\""  Space " "  String "u8\"x\""  Space " "  String "u'c'")~"},
     {0}},
    {"cpp",
     {"// note \\", "still comment", "x"},
     {R"~(Comment "// note \\")~", R"~(Comment "still comment")~", R"~(Identifier "x")~"},
     {CppRange(Cpp::asNone, Cpp::ccLineComment), 0, 0}},
    {"cpp",
     {"asm mov eax, 1; x"},
     {R"~(Reserved word "asm"  Space " "  Assembler "mov"  Space " "  Assembler "eax"  Assembler ","  Space " "  Assembler "1"  Symbol ";"  Space " "  Identifier "x")~"},
     {0}},
    {"cpp",
     {"__asm", "{", "  mov eax, ebx // c", "}"},
     {R"~(Reserved word "__asm")~", R"~(Assembler "{")~",
      R"~(Space "  "  Assembler "mov"  Space " "  Assembler "eax"  Assembler ","  Space " "  Assembler "ebx"  Space " "  Comment "// c")~",
      R"~(Symbol "}")~"},
     {CppRange(Cpp::asStatement, Cpp::ccNone), CppRange(Cpp::asBlock, Cpp::ccNone),
      CppRange(Cpp::asBlock, Cpp::ccNone), 0}},
    {"cpp",
     {"_asm { /* c", "*/ nop }"},
     {R"~(Reserved word "_asm"  Space " "  Assembler "{"  Space " "  Comment "/* c")~",
      R"~(Comment "*/"  Space " "  Assembler "nop"  Space " "  Symbol "}")~"},
     {CppRange(Cpp::asBlock, Cpp::ccComment), 0}},
    {"cpp",
     {"0x1Fu 1.5e+3 1'000 .5f 0x1e+2 7"},
     {R"~(Number "0x1Fu"  Space " "  Number "1.5e+3"  Space " "  Number "1'000"  Space " "  Number ".5f"  Space " "  Number "0x1e+2"  Space " "  Number "7")~"},
     {0}},
    {"cpp",
     {"a->b<=>c<<=d...e::f->*g!=h"},
     {R"~(Identifier "a"  Symbol "->"  Identifier "b"  Symbol "<=>"  Identifier "c"  Symbol "<<="  Identifier "d"  Symbol "..."  Identifier "e"  Symbol "::"  Identifier "f"  Symbol "->*"  Identifier "g"  Symbol "!="  Identifier "h")~"},
     {0}},
    {"cpp",
     {"@ $ ` \\ \x80"},
     {R"~(Illegal char "@"  Space " "  Illegal char "$"  Space " "  Illegal char "`"  Space " "  Illegal char "\\"  Space " "  Illegal char "\x80")~"},
     {0}},
    {"cpp",
     {std::string("\"a\0b\"", 5)},
     {R"~(String "\"a"  Illegal char "\x00"  String "b\"")~"},
     {0}},

    // INI
    {"ini", {"[Section]"}, {R"~(Section "[Section]")~"}, {0}},
    {"ini", {"[open"}, {R"~(Section "[open")~"}, {0}},
    {"ini", {"; comment"}, {R"~(Comment "; comment")~"}, {0}},
    {"ini", {"key=value"}, {R"~(Key "key"  Symbol "="  Text "value")~"}, {0}},
    {"ini",
     {R"~(Name = "quoted" 'x' 42 3.5)~"},
     {R"~(Key "Name "  Symbol "="  Space " "  String "\"quoted\""  Space " "  String "'x'"  Space " "  Number "42"  Space " "  Number "3.5")~"},
     {0}},
    {"ini", {"a=[x];y"}, {R"~(Key "a"  Symbol "="  Text "[x];y")~"}, {0}},
    {"ini", {"123 no key"}, {R"~(Text "123"  Space " "  Text "no"  Space " "  Text "key")~"}, {0}},
    {"ini", {"1=2"}, {R"~(Key "1"  Symbol "="  Number "2")~"}, {0}},
    {"ini", {"  indented=1"}, {R"~(Key "  indented"  Symbol "="  Number "1")~"}, {0}},
    {"ini", {"=x"}, {R"~(Symbol "="  Text "x")~"}, {0}},
    {"ini", {"x ; [no]"}, {R"~(Text "x"  Space " "  Text ";"  Space " "  Text "[no]")~"}, {0}},
    {"ini", {"\"quoted line\""}, {R"~(String "\"quoted line\"")~"}, {0}},

    // User-defined, in the program's configuration and with each comment form
    {"gen",
     {"(* { /* ; x"},
     {R"~(Symbol "("  Symbol "*"  Space " "  Symbol "{"  Space " "  Symbol "/"  Symbol "*"  Space " "  Symbol ";"  Space " "  Identifier "x")~"},
     {0}},
    {"gen", {"a // note"}, {R"~(Identifier "a"  Space " "  Comment "// note")~"}, {0}},
    {"gen",
     {"doof Doof DOOF hallo doofs"},
     {R"~(Reserved word "doof"  Space " "  Reserved word "Doof"  Space " "  Reserved word "DOOF"  Space " "  Reserved word "hallo"  Space " "  Identifier "doofs")~"},
     {0}},
    {"gen",
     {"0x1F 1..2 $ff 1.5e3"},
     {R"~(Number "0x1F"  Space " "  Number "1"  Symbol "."  Symbol "."  Number "2"  Space " "  Number "$ff"  Space " "  Number "1.5e3")~"},
     {0}},
    {"gen", {"'it' 'open"}, {R"~(String "'it'"  Space " "  String "'open")~"}, {0}},
    {"gen", {"'ab''cd' '''x'"}, {R"~(String "'ab'"  String "'cd'"  Space " "  String "'''x'")~"}, {0}},
    {"gen", {"#12 x"}, {R"~(String "#12"  Space " "  Identifier "x")~"}, {0}},
    {"gen-pre", {"#include x"}, {R"~(Preprocessor "#include x")~"}, {0}},
    {"gen-c",
     {"/*/ a", "/* open", "*/ b"},
     {R"~(Comment "/*/"  Space " "  Identifier "a")~", R"~(Comment "/* open")~", R"~(Comment "*/"  Space " "  Identifier "b")~"},
     {0, Gen::rsCStyle, 0}},
    {"gen-dq", {R"~('x' "str")~"}, {R"~(Symbol "'"  Identifier "x"  Symbol "'"  Space " "  String "\"str\"")~"}, {0}},
    {"gen-pas",
     {"{ open", "", "still } x"},
     {R"~(Comment "{ open")~", "", R"~(Comment "still }"  Space " "  Identifier "x")~"},
     {Gen::rsPasStyle, Gen::rsPasStyle, 0}},
    {"gen-ansi",
     {"(*)", "(**) (."},
     {R"~(Comment "(*)")~", R"~(Comment "(**)"  Space " "  Symbol "(.")~"},
     {Gen::rsAnsi, 0}},
    {"gen-asm", {"x ; note"}, {R"~(Identifier "x"  Space " "  Comment "; note")~"}, {0}},
};

// A snippet's lines run through one highlighter with no reset in between, so each line starts from
// the range the line before left: "x { open", "", "still } y" ends at rsBor, again rsBor as the
// empty line keeps the comment open, then 0.
TEST(CodeHighlighterSnippetsTest, TokensAndRangesPerLine) {
  // Table order does not matter, since each snippet builds its own highlighter.
  for (const TSnippet& snippet : kSnippets) {
    // A new instance per snippet, so no range or word-list setting from one snippet reaches the
    // next.
    auto hl = MakeHighlighter(snippet.Key);
    // Puts the highlighter in its start state before the first line; the expected range of every
    // first line depends on starting from here.
    hl->ResetRangeState();
    // Lines are fed in table order; Expected and Ranges are read at the same index.
    for (std::size_t i = 0; i < snippet.Lines.size(); ++i) {
      // The trace names the key and the escaped line, since NUL, CR and high bytes do not print.
      SCOPED_TRACE(std::string(snippet.Key) + ": \"" + Escape(snippet.Lines[i]) + "\"");
      // Passes the line's index along with its text.
      const TScannedLine line = ScanLine(*hl, snippet.Lines[i], static_cast<int>(i));
      // The dump shows each token as its attribute name and quoted text, with unprintable bytes as
      // \xNN escapes; in "a\r\nb" CR LF stays one whitespace token, while an LF before a tab is a
      // token of its own.
      EXPECT_EQ(Dump(line, false), snippet.Expected.at(i));
      // The end range is checked on its own, so correct tokens with a wrong carried state still
      // fail: "#define A 1 \\" must end at CppRange(asNone, ccDirective) so "  + 2" scans as
      // preprocessor text, and that line must end at 0 so "int" is a keyword again.
      EXPECT_EQ(line.EndRange, snippet.Ranges.at(i));
    }
  }
}

}  // namespace
}  // namespace velmora::test
