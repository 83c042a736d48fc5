// The stylesheet highlighter: property words and units, colour values,
// comments across lines and its one string form.
#include <gtest/gtest.h>

#include "ScriptHighlighterChecks.h"
#include "highlight/CodeHighlighterCss.h"

namespace velmora::test {
namespace {

using Css = TCssHighlighter;

// The name "css" given here is the one ExpectScriptSnippets and ExpectContractOnFragments receive
// below, tying them to this factory and sample file.
TTestHighlighterRegistration reg("css", [] { return std::make_unique<Css>(); }, "sample.css");

TEST(CssHighlighterTest, LanguageFilterAndAttributes) {
  Css hl;
  EXPECT_EQ(hl.LanguageName(), "Cascading Stylesheets");
  // The filter is a description and a file pattern joined by "|".
  EXPECT_EQ(hl.DefaultFilter(), "Cascading Stylesheets (*.css)|*.css");
  // Entries with a style expect it as the default; bare entries expect none, so only Comment and
  // Key are styled. The second list picks five of the attributes in a set order.
  ExpectClassDefaults(hl,
                      {{"Comment", fsItalic}, {"Identifier"}, {"Key", fsBold}, {"Number"},
                       {"Space"}, {"String"}, {"Symbol"}},
                      {"Comment", "Identifier", "Key", "String", "Space"});
}

TEST(CssHighlighterTest, Snippets) {
  ExpectScriptSnippets("css", {
      {{"body { color: #1a2b3c; }"},
       {R"~(Identifier "body"  Space " "  String "{"  Space " "  Key "color"  Identifier ":"  Space " "  Number "#1a2b3c"  Identifier ";"  Space " "  String "}")~"},
       {0}},
      // Compound property names are their parts; case is ignored.
      {{"font-family COLOR Margin-TOP colors"},
       {R"~(Key "font"  Identifier "-"  Key "family"  Space " "  Key "COLOR"  Space " "  Key "Margin"  Identifier "-"  Key "TOP"  Space " "  Identifier "colors")~"},
       {0}},
      // Only single quotes make strings.
      {{R"~('Open Sans', "Arial"; 'it\'s' 'open)~"},
       {R"~(String "'Open Sans'"  Identifier ","  Space " "  Identifier "\""  Identifier "Arial"  Identifier "\""  Identifier ";"  Space " "  String "'it\\'s'"  Space " "  String "'open")~"},
       {0}},
      {{"a /* open", "", "still */ b"},
       {R"~(Identifier "a"  Space " "  Comment "/* open")~", "", R"~(Comment "still */"  Space " "  Identifier "b")~"},
       {Css::rsComment, Css::rsComment, 0}},
      {{"/**/a/b"}, {R"~(Comment "/**/"  Identifier "a"  Identifier "/"  Identifier "b")~"}, {0}},
      {{"12px 1.5em 0.5 10% 2pt"},
       {R"~(Number "12"  Key "px"  Space " "  Number "1.5"  Key "em"  Space " "  Number "0.5"  Space " "  Number "10"  Identifier "%"  Space " "  Number "2"  Key "pt")~"},
       {0}},
      // A colour value is a hexadecimal run that ends the word; "#header" is a selector.
      {{"#fff $00FF00 #header #bad-id #"},
       {R"~(Number "#fff"  Space " "  Number "$00FF00"  Space " "  Identifier "#"  Identifier "header"  Space " "  Identifier "#"  Identifier "bad"  Identifier "-"  Identifier "id"  Space " "  Identifier "#")~"},
       {0}},
      {{"@media !important \xE9"},
       {R"~(Identifier "@"  Identifier "media"  Space " "  Identifier "!"  Identifier "important"  Space " "  Identifier "\xE9")~"},
       {0}},
      {{std::string("a\0b", 3)}, {R"~(Identifier "a"  Symbol "\x00"  Identifier "b")~"}, {0}},
  });
}

// Runs each fragment through the shared contract check: comment and string openers and closers,
// escapes, colour prefixes, units, blanks, a NUL and a non-ASCII byte. The NUL is built with
// std::string(1, '\0') because a plain "\0" literal would be read as an empty string.
TEST(CssHighlighterTest, ContractOnCssFragments) {
  ExpectContractOnFragments("css", {"/*", "*/", "'", "\\", "\"", "#", "#fff", "$0a", "{", "}",
                                    "color", "-", ":", ";", "12", ".5", "px", " ", "\t", "\r",
                                    std::string(1, '\0'), "\xE9"});
}

}  // namespace
}  // namespace velmora::test
