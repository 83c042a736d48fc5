// The batch file highlighter: command words, both comment forms, variable
// references, numbers, and the words and paths around them.
#include <gtest/gtest.h>

#include "ScriptHighlighterChecks.h"
#include "highlight/CodeHighlighterBat.h"

namespace velmora::test {
namespace {

using Bat = TBatHighlighter;

// The "bat" name must match the one used by ExpectScriptSnippets and ExpectContractOnFragments
// below.
TTestHighlighterRegistration reg("bat", [] { return std::make_unique<Bat>(); }, "sample.bat");

TEST(BatHighlighterTest, LanguageFilterAndAttributes) {
  Bat hl;
  EXPECT_EQ(hl.LanguageName(), "MS-DOS Batch");
  EXPECT_EQ(hl.DefaultFilter(), "MS-DOS Batch Files (*.bat)|*.bat");
  // Each entry gives a name, a style and a foreground. The fourth role name is empty, in line with
  // the table having no String attribute.
  ExpectClassDefaults(hl,
                      {{"Comment", fsItalic, clNavy}, {"Identifier"}, {"Key", fsBold},
                       {"Number", 0, clBlue}, {"Space"}, {"Variable", 0, clGreen}},
                      {"Comment", "Identifier", "Key", "", "Space"});
}

TEST(BatHighlighterTest, Snippets) {
  // "rem" is a comment only as a whole word, or when "." follows. "remove" is not one, while "rem"
  // after "echo" still is. "@" is an identifier of its own. In "50%" the number ends before a lone
  // "%". A bare "%%" and an unclosed "!x" stay identifiers. A keyword is only its letters, so
  // "goto:eof" splits and "ERRORLEVEL1" does not match. Backslash paths are one identifier.
  // Quotes, ">" and "&" are plain identifiers, since there are no string tokens. "^" keeps the
  // next character in the same word.
  ExpectScriptSnippets("bat", {
      {{"@echo off"}, {R"~(Identifier "@"  Key "echo"  Space " "  Identifier "off")~"}, {0}},
      {{"IF Exist %1 GOTO end"},
       {R"~(Key "IF"  Space " "  Key "Exist"  Space " "  Variable "%1"  Space " "  Key "GOTO"  Space " "  Identifier "end")~"},
       {0}},
      // "rem" as a word of its own and "::" comment out the rest of the line.
      {{"rem a comment & echo x", "REM. dotted", "::label comment", "  @Rem indented",
        "remove x", "echo rem x"},
       {R"~(Comment "rem a comment & echo x")~", R"~(Comment "REM. dotted")~",
        R"~(Comment "::label comment")~", R"~(Space "  "  Identifier "@"  Comment "Rem indented")~",
        R"~(Identifier "remove"  Space " "  Identifier "x")~", R"~(Key "echo"  Space " "  Comment "rem x")~"},
       {0, 0, 0, 0, 0, 0}},
      {{"%~dp0 %* %%i %%~nxf %PATH% %date:~-4% 50% %%"},
       {R"~(Variable "%~dp0"  Space " "  Variable "%*"  Space " "  Variable "%%i"  Space " "  Variable "%%~nxf"  Space " "  Variable "%PATH%"  Space " "  Variable "%date:~-4%"  Space " "  Number "50"  Identifier "%"  Space " "  Identifier "%%")~"},
       {0}},
      {{"!count! !x"}, {R"~(Variable "!count!"  Space " "  Identifier "!"  Identifier "x")~"}, {0}},
      // A keyword is its letters alone.
      {{"goto:eof echo. set/a x=5 errorlevel ERRORLEVEL1 1st"},
       {R"~(Key "goto"  Identifier ":eof"  Space " "  Key "echo"  Identifier "."  Space " "  Key "set"  Identifier "/a"  Space " "  Identifier "x"  Identifier "="  Number "5"  Space " "  Key "errorlevel"  Space " "  Identifier "ERRORLEVEL1"  Space " "  Identifier "1st")~"},
       {0}},
      {{"copy C:\\dir\\a.txt D:\\ >nul 2>&1"},
       {R"~(Identifier "copy"  Space " "  Identifier "C:\\dir\\a.txt"  Space " "  Identifier "D:\\"  Space " "  Identifier ">"  Identifier "nul"  Space " "  Number "2"  Identifier ">"  Identifier "&"  Number "1")~"},
       {0}},
      {{"for /f \"tokens=1\" %%a in (list.txt) do call :sub %%a"},
       {R"~(Key "for"  Space " "  Identifier "/f"  Space " "  Identifier "\""  Identifier "tokens"  Identifier "="  Number "1"  Identifier "\""  Space " "  Variable "%%a"  Space " "  Key "in"  Space " "  Identifier "("  Identifier "list.txt"  Identifier ")"  Space " "  Key "do"  Space " "  Key "call"  Space " "  Identifier ":sub"  Space " "  Variable "%%a")~"},
       {0}},
      {{"^& x^"}, {R"~(Identifier "^&"  Space " "  Identifier "x^")~"}, {0}},
      {{std::string("a\0b\xE9", 4)}, {R"~(Identifier "a"  Identifier "\x00"  Identifier "b\xE9")~"}, {0}},
  });
}

TEST(BatHighlighterTest, ContractOnBatchFragments) {
  // The fragments are lone prefixes and single characters: comment starts, variable openers, a
  // caret, a quote, blanks, CR, NUL and a high byte. Each of them stops a token at the line end in
  // a different place.
  ExpectContractOnFragments("bat", {"rem", "REM ", "::", ":", "%", "%%", "%~", "%1", "%PATH%", "!",
                                    "!x!", "^", "echo", "if", "1", "\"", "&", ">", "(", "\\",
                                    " ", "\t", "\r", std::string(1, '\0'), "\xE9"});
}

}  // namespace
}  // namespace velmora::test
