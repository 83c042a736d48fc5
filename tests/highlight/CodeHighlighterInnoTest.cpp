// Setup script highlighter: sections, comments, parameters and flags, {constants}, strings.
#include <gtest/gtest.h>

#include "HighlighterSnippets.h"
#include "TestHighlighters.h"
#include "highlight/CodeHighlighterInno.h"

namespace velmora::test {
namespace {

using Inno = TInnoHighlighter;

// Registers the key "iss" with a factory for a new TInnoHighlighter and the sample "sample.iss".
TTestHighlighterRegistration reg("iss", [] { return std::make_unique<Inno>(); }, "sample.iss");

// "[" is a section only as the first non-blank character and may stay unclosed; elsewhere it is a
// symbol. ";" starts a comment only in that first position, and a "#" line is preprocessor text
// throughout. Names before ":" or "=" are reserved words in any case, while flags and types are
// preprocessor words. In strings, "" and "{{" are literal, and "{...}" constants nest braces and
// run to the line end when unclosed. "6.1.0" and "$0A" are numbers, "x65" is a name, byte 0xFC is
// a letter, and 0x7F is illegal.
TEST(InnoHighlighterTest, Snippets) {
  Inno hl;
  ExpectSnippets(hl, {
      {{"[Setup]", "  [Files", "x [y]"},
       {R"~(Section "[Setup]")~", R"~(Space "  "  Section "[Files")~",
        R"~(Identifier "x"  Space " "  Symbol "["  Identifier "y"  Symbol "]")~"},
       {0, 0, 0}},
      {{"; comment", "\t; indented", "a ; b", "#define Name \"x\""},
       {R"~(Comment "; comment")~", R"~(Space "\x09"  Comment "; indented")~",
        R"~(Identifier "a"  Space " "  Symbol ";"  Space " "  Identifier "b")~",
        R"~(Preprocessor "#define Name \"x\"")~"},
       {0, 0, 0, 0}},
      {{"Source: \"a\"; Flags: ignoreversion IgnoreVersion; destdir: x"},
       {R"~(Reserved word "Source"  Symbol ":"  Space " "  String "\"a\""  Symbol ";"  Space " "  Reserved word "Flags"  Symbol ":"  Space " "  Preprocessor "ignoreversion"  Space " "  Preprocessor "IgnoreVersion"  Symbol ";"  Space " "  Reserved word "destdir"  Symbol ":"  Space " "  Identifier "x")~"},
       {0}},
      // "string" names the [INI] parameter before a colon and a value type elsewhere.
      {{"String : \"v\"; ValueType: string"},
       {R"~(Reserved word "String"  Space " "  Symbol ":"  Space " "  String "\"v\""  Symbol ";"  Space " "  Reserved word "ValueType"  Symbol ":"  Space " "  Preprocessor "string")~"},
       {0}},
      {{R"~("Say ""hi"" {{b}} {app}\x{code:F|{pf}}y")~"},
       {R"~(String "\"Say \"\"hi\"\" {{b}} "  Directive "{app}"  String "\\x"  Directive "{code:F|{pf}}"  String "y\"")~"},
       {0}},
      {{"AppId={{ABCD} {app {#Name}", "\"open {tmp"},
       {R"~(Reserved word "AppId"  Symbol "="  Symbol "{{"  Identifier "ABCD"  Symbol "}"  Space " "  Directive "{app {#Name}")~",
        R"~(String "\"open "  Directive "{tmp")~"},
       {0, 0}},
      {{"MinVersion=6.1.0 $0A $ x64 x86 x65 f\xFCr \x7F"},
       {R"~(Reserved word "MinVersion"  Symbol "="  Number "6.1.0"  Space " "  Number "$0A"  Space " "  Symbol "$"  Space " "  Preprocessor "x64"  Space " "  Preprocessor "x86"  Space " "  Identifier "x65"  Space " "  Identifier "f\xFCr"  Space " "  Illegal char "\x7F")~"},
       {0}},
  });
}

// Words from either list match whatever their case, such as the parameter "WorkingDir" and the
// uppercased flag "RECURSESUBDIRS"; "arm64" matches but "arm65" does not.
TEST(InnoHighlighterTest, MatchesTheWordsOfBothLists) {
  Inno hl;
  EXPECT_TRUE(hl.MatchesKeyword("WorkingDir"));
  EXPECT_TRUE(hl.MatchesKeyword("RECURSESUBDIRS"));
  EXPECT_TRUE(hl.MatchesKeyword("string"));
  EXPECT_TRUE(hl.MatchesKeyword("arm64"));
  EXPECT_FALSE(hl.MatchesKeyword("arm65"));
  EXPECT_FALSE(hl.MatchesKeyword("Velmora"));
}

}  // namespace
}  // namespace velmora::test
