// The HTML highlighter: tag names, attributes and values, comments, server
// script blocks and entities, each across lines.
#include <gtest/gtest.h>

#include "ScriptHighlighterChecks.h"
#include "highlight/CodeHighlighterHtml.h"

namespace velmora::test {
namespace {

using Html = THTMLHighlighter;

// Registers the key "html", used by the script checks below, with a factory for a new
// THTMLHighlighter and "sample.html".
TTestHighlighterRegistration reg("html", [] { return std::make_unique<Html>(); }, "sample.html");

// Lists each of the ten attributes in order with its style and colours, then the five attributes
// that the default roles name.
TEST(HtmlHighlighterTest, LanguageFilterAndAttributes) {
  Html hl;
  EXPECT_EQ(hl.LanguageName(), "HTML");
  EXPECT_EQ(hl.DefaultFilter(), "HTML Document (*.htm,*.html)|*.htm;*.html");
  ExpectClassDefaults(hl,
                      {{"Asp", 0, clBlack, clYellow}, {"Comment"}, {"Identifier", fsBold},
                       {"Reserved word", fsBold, 0xFF0080}, {"Space"}, {"Symbol", fsBold},
                       {"Text"}, {"Unknown word", fsBold, clRed}, {"Value", 0, 0xFF8000},
                       {"Escape ampersand", fsBold, clLime}},
                      {"Comment", "Identifier", "Reserved word", "Value", "Space"});
}

TEST(HtmlHighlighterTest, Snippets) {
  // A tag left open at a line end carries this combined value, as the first two lines of the "<a"
  // case show.
  const TCodeRangeState inTag = Html::MakeRange(Html::rsTag);
  // "<" opens a tag only when a name follows it, so "a < b <= c<" stays text. Quoted values keep
  // their quote state across lines (rsValueSQ), and "value=" at a line end leaves rsValue, so "42"
  // on the next line is the value. Server script inside a double-quoted value records rsValueDQ as
  // its outer state, so the value resumes after "%>". Named entities need the exact case and a
  // ";", numeric ones need a digit, and NUL is a symbol in both text and tags.
  ExpectScriptSnippets("html", {
      {{R"~(<p class="note">Hello &amp; bye</p>)~"},
       {R"~(Symbol "<"  Reserved word "p"  Space " "  Identifier "class"  Symbol "="  Value "\"note\""  Symbol ">"  Text "Hello"  Space " "  Escape ampersand "&amp;"  Space " "  Text "bye"  Symbol "<"  Reserved word "/p"  Symbol ">")~"},
       {0}},
      // Tag names ignore case; "!DOCTYPE" and closing tags are names too.
      {{"<!DOCTYPE html><DIV></dIv><H1><br/>"},
       {R"~(Symbol "<"  Reserved word "!DOCTYPE"  Space " "  Identifier "html"  Symbol ">"  Symbol "<"  Reserved word "DIV"  Symbol ">"  Symbol "<"  Reserved word "/dIv"  Symbol ">"  Symbol "<"  Reserved word "H1"  Symbol ">"  Symbol "<"  Reserved word "br"  Symbol "/>")~"},
       {0}},
      // Any name outside the list is unknown, however long.
      {{"<h7><blah><my-element><averyveryverylongcustomelementname>"},
       {R"~(Symbol "<"  Unknown word "h7"  Symbol ">"  Symbol "<"  Unknown word "blah"  Symbol ">"  Symbol "<"  Unknown word "my-element"  Symbol ">"  Symbol "<"  Unknown word "averyveryverylongcustomelementname"  Symbol ">")~"},
       {0}},
      // An unquoted value ends at a blank or ">".
      {{"<img src=a.png/><td width=50% nowrap>"},
       {R"~(Symbol "<"  Reserved word "img"  Space " "  Identifier "src"  Symbol "="  Value "a.png/"  Symbol ">"  Symbol "<"  Reserved word "td"  Space " "  Identifier "width"  Symbol "="  Value "50%"  Space " "  Identifier "nowrap"  Symbol ">")~"},
       {0}},
      {{"a <!-- open", "-- still <b>", "--> b"},
       {R"~(Text "a"  Space " "  Comment "<!-- open")~", R"~(Comment "-- still <b>")~",
        R"~(Comment "-->"  Space " "  Text "b")~"},
       {Html::rsComment, Html::rsComment, 0}},
      {{"<% If x Then", "%> after"},
       {R"~(Asp "<% If x Then")~", R"~(Asp "%>"  Space " "  Text "after")~"},
       {Html::rsAsp, 0}},
      {{"<a", "  href=\"x.html\"", "  title='multi", "line'>go</a>"},
       {R"~(Symbol "<"  Reserved word "a")~",
        R"~(Space "  "  Identifier "href"  Symbol "="  Value "\"x.html\"")~",
        R"~(Space "  "  Identifier "title"  Symbol "="  Value "'multi")~",
        R"~(Value "line'"  Symbol ">"  Text "go"  Symbol "<"  Reserved word "/a"  Symbol ">")~"},
       {inTag, inTag, Html::rsValueSQ, 0}},
      {{"<input value=", "  42>"},
       {R"~(Symbol "<"  Reserved word "input"  Space " "  Identifier "value"  Symbol "=")~",
        R"~(Space "  "  Value "42"  Symbol ">")~"},
       {Html::rsValue, 0}},
      // A server script block inside a value returns to the value.
      {{R"~(<a href="<%= url %>/x">)~"},
       {R"~(Symbol "<"  Reserved word "a"  Space " "  Identifier "href"  Symbol "="  Value "\""  Asp "<%= url %>"  Value "/x\""  Symbol ">")~"},
       {0}},
      {{R"~(<a href="<%= Link()~", R"~(  1) %>" <%= attrs %>>)~"},
       {R"~(Symbol "<"  Reserved word "a"  Space " "  Identifier "href"  Symbol "="  Value "\""  Asp "<%= Link(")~",
        R"~(Asp "  1) %>"  Value "\""  Space " "  Asp "<%= attrs %>"  Symbol ">")~"},
       {Html::MakeRange(Html::rsAsp, Html::rsValueDQ), 0}},
      // Entity names are exact; an "&" that starts none is text.
      {{"&lt; &#169; &#x3C; &eacute;&Eacute; &AMP; &nbsp &bogus; &#; & x"},
       {R"~(Escape ampersand "&lt;"  Space " "  Escape ampersand "&#169;"  Space " "  Escape ampersand "&#x3C;"  Space " "  Escape ampersand "&eacute;"  Escape ampersand "&Eacute;"  Space " "  Text "&AMP;"  Space " "  Text "&nbsp"  Space " "  Text "&bogus;"  Space " "  Text "&#;"  Space " "  Text "&"  Space " "  Text "x")~"},
       {0}},
      {{"a < b <= c<"},
       {R"~(Text "a"  Space " "  Text "<"  Space " "  Text "b"  Space " "  Text "<="  Space " "  Text "c"  Text "<")~"},
       {0}},
      {{R"~(<?xml version="1.0"?>)~"},
       {R"~(Symbol "<"  Unknown word "?xml"  Space " "  Identifier "version"  Symbol "="  Value "\"1.0\""  Identifier "?"  Symbol ">")~"},
       {0}},
      {{std::string("a\0b<p\0>", 7)},
       {R"~(Text "a"  Symbol "\x00"  Text "b"  Symbol "<"  Reserved word "p"  Symbol "\x00"  Symbol ">")~"},
       {0}},
  });
}

// Values no scan produces are rejected and the state becomes 0. These are a negative value, 8, a
// tag nested in a tag, and server script nested in a comment.
TEST(HtmlHighlighterTest, ForeignRangeValuesStartAsText) {
  Html hl;
  for (TCodeRangeState bad : {TCodeRangeState(-1), TCodeRangeState(8), Html::MakeRange(Html::rsTag, Html::rsTag),
                              Html::MakeRange(Html::rsAsp, Html::rsComment)}) {
    hl.SetRangeState(bad);
    EXPECT_EQ(hl.RangeState(), 0) << bad;
  }
}

// Passes fragments that cover each delimiter opening or closing a range, entity pieces, quotes,
// whitespace, NUL and a high byte to the shared contract check.
TEST(HtmlHighlighterTest, ContractOnHtmlFragments) {
  ExpectContractOnFragments("html", {"<", ">", "/>", "</", "<!--", "-->", "<%", "%>", "<!DOCTYPE",
                                     "p", "div", "x", "=", "\"", "'", "&amp;", "&#1", ";", "&",
                                     "?", " ", "\t", "\r", std::string(1, '\0'), "\xE9"});
}

}  // namespace
}  // namespace velmora::test
