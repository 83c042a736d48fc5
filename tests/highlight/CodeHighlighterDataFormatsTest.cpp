// JSON, YAML and XML highlighters: keys apart from values, block scalars,
// errors that do not stop the scan, and the constructs that span lines.
#include <gtest/gtest.h>

#include "HighlighterSnippets.h"
#include "TestHighlighters.h"
#include "highlight/CodeHighlighterJSON.h"
#include "highlight/CodeHighlighterXML.h"
#include "highlight/CodeHighlighterYAML.h"

namespace velmora::test {
namespace {

// Each registration ties a name to a factory and a sample file. The Snippets tests below call
// ExpectSnippets on a local instance instead of looking one up by name.
TTestHighlighterRegistration json("json", [] { return std::make_unique<TJSONHighlighter>(); }, "sample.json");
TTestHighlighterRegistration yaml("yaml", [] { return std::make_unique<TYAMLHighlighter>(); }, "sample.yaml");
TTestHighlighterRegistration xml("xml", [] { return std::make_unique<TXMLHighlighter>(); }, "sample.xml");

TEST(JSONHighlighterTest, Snippets) {
  TJSONHighlighter hl;
  ExpectSnippets(hl, {
      {{R"~({"k" : "v", "n": [-1.5e3, true, null]})~"},
       {R"~(Symbol "{"  Key "\"k\""  Space " "  Symbol ":"  Space " "  String "\"v\""  Symbol ","  Space " "  Key "\"n\""  Symbol ":"  Space " "  Symbol "["  Number "-1.5e3"  Symbol ","  Space " "  Reserved word "true"  Symbol ","  Space " "  Reserved word "null"  Symbol "]"  Symbol "}")~"},
       {0}},
      // Errors are marked and the scan goes on.
      {{R"~([01, 1x, NaN, 'a', "b\"", -])~"},
       {R"~(Symbol "["  Illegal char "01"  Symbol ","  Space " "  Illegal char "1x"  Symbol ","  Space " "  Illegal char "NaN"  Symbol ","  Space " "  Illegal char "'"  Illegal char "a"  Illegal char "'"  Symbol ","  Space " "  String "\"b\\\"\""  Symbol ","  Space " "  Illegal char "-"  Symbol "]")~"},
       {0}},
      {{R"~("open: 1)~", "/* a", "b */ 2 // c"},
       {R"~(String "\"open: 1")~", R"~(Comment "/* a")~", R"~(Comment "b */"  Space " "  Number "2"  Space " "  Comment "// c")~"},
       {0, TJSONHighlighter::rsComment, 0}},
  });
}

TEST(YAMLHighlighterTest, Snippets) {
  TYAMLHighlighter hl;
  // The expected state packs the block-scalar flag together with the indent 2, shifted up by
  // kIndentShift. One range value therefore holds both, and a following line can be compared
  // against that indent.
  const TCodeRangeState block2 = TYAMLHighlighter::rsBlockScalar | (2 << TYAMLHighlighter::kIndentShift);
  ExpectSnippets(hl, {
      // The scalar's lines are those indented deeper than its key; blank
      // lines belong to it, "#" there is text.
      {{"  run: |+2 # keep", "    a: b", "", "      # c", "  next: 1"},
       {R"~(Space "  "  Key "run"  Symbol ":"  Space " "  Symbol "|+2"  Space " "  Comment "# keep")~",
        R"~(String "    a: b")~", "", R"~(String "      # c")~",
        R"~(Space "  "  Key "next"  Symbol ":"  Space " "  Number "1")~"},
       {block2, block2, block2, block2, 0}},
      {{"- &a x: *a", "- !!str 12 #c", "? 'k''s': v#w"},
       {R"~(Symbol "-"  Space " "  Anchor "&a"  Space " "  Key "x"  Symbol ":"  Space " "  Anchor "*a")~",
        R"~(Symbol "-"  Space " "  Tag "!!str"  Space " "  Number "12"  Space " "  Comment "#c")~",
        R"~(Symbol "?"  Space " "  Key "'k''s'"  Symbol ":"  Space " "  Text "v#w")~"},
       {0, 0, 0}},
      {{"{a: [1, yes], b: x y}", "url: http://x:80 # c"},
       {R"~(Symbol "{"  Key "a"  Symbol ":"  Space " "  Symbol "["  Number "1"  Symbol ","  Space " "  Reserved word "yes"  Symbol "]"  Symbol ","  Space " "  Key "b"  Symbol ":"  Space " "  Text "x y"  Symbol "}")~",
        R"~(Key "url"  Symbol ":"  Space " "  Text "http://x:80"  Space " "  Comment "# c")~"},
       {0, 0}},
      {{"--- >", "  folded", "...", "k: \"two", "  lines\""},
       {R"~(Document "---"  Space " "  Symbol ">")~", R"~(String "  folded")~", R"~(Document "...")~",
        R"~(Key "k"  Symbol ":"  Space " "  String "\"two")~", R"~(String "  lines\"")~"},
       {TYAMLHighlighter::rsBlockScalar, TYAMLHighlighter::rsBlockScalar, 0, TYAMLHighlighter::rsDoubleQuote, 0}},
  });
}

TEST(XMLHighlighterTest, Snippets) {
  TXMLHighlighter hl;
  // "&amp;" and "&#38;" are Escape ampersand, while a bare "&" is plain Text. Inside a quoted
  // value, "&x;" stays part of the Value. CDATA, comments and processing instructions each carry
  // their own range state until their closer. "]] " is not a closer. An open tag keeps rsTag
  // across the line break, and an open attribute value keeps rsValueDQ until its quote.
  ExpectSnippets(hl, {
      {{R"~(<a:b c="1" d='&x;'>t &amp; &#38; & u</a:b>)~"},
       {R"~(Symbol "<"  Reserved word "a:b"  Space " "  Identifier "c"  Symbol "="  Value "\"1\""  Space " "  Identifier "d"  Symbol "="  Value "'&x;'"  Symbol ">"  Text "t "  Escape ampersand "&amp;"  Text " "  Escape ampersand "&#38;"  Text " "  Text "&"  Text " u"  Symbol "</"  Reserved word "a:b"  Symbol ">")~"},
       {0}},
      {{"<![CDATA[ <x> ]] ", "]]> <!-- c", "--> <?pi x", "?><e/>"},
       {R"~(CDATA "<![CDATA[ <x> ]] ")~", R"~(CDATA "]]>"  Text " "  Comment "<!-- c")~",
        R"~(Comment "-->"  Text " "  Processing instruction "<?pi x")~",
        R"~(Processing instruction "?>"  Symbol "<"  Reserved word "e"  Symbol "/>")~"},
       {TXMLHighlighter::rsCData, TXMLHighlighter::rsComment, TXMLHighlighter::rsInstruction, 0}},
      {{"<p", "  q=\"v", "w\" />"},
       {R"~(Symbol "<"  Reserved word "p")~", R"~(Space "  "  Identifier "q"  Symbol "="  Value "\"v")~",
        R"~(Value "w\""  Space " "  Symbol "/>")~"},
       {TXMLHighlighter::rsTag, TXMLHighlighter::rsValueDQ, 0}},
  });
}

// Checks each data-format highlighter's name, filter and selected attribute defaults.
TEST(DataFormatHighlightersTest, ClassFacts) {
  TJSONHighlighter json;
  EXPECT_EQ(json.LanguageName(), "JSON");
  EXPECT_EQ(json.DefaultFilter(), "JSON files (*.json)|*.json");
  EXPECT_EQ(json.IllegalAttri()->Foreground(), clRed);
  TYAMLHighlighter yaml;
  EXPECT_EQ(yaml.LanguageName(), "YAML");
  EXPECT_EQ(yaml.DefaultFilter(), "YAML files (*.yaml,*.yml)|*.yaml;*.yml");
  // The INI highlighter's comment.
  EXPECT_EQ(yaml.CommentAttri()->Foreground(), clGreen);
  EXPECT_EQ(yaml.CommentAttri()->Style(), fsItalic);
  TXMLHighlighter xml;
  EXPECT_EQ(xml.LanguageName(), "XML");
  EXPECT_EQ(xml.DefaultFilter(), "XML files (*.xml,*.xsd,*.xsl,*.xslt)|*.xml;*.xsd;*.xsl;*.xslt");
  // The HTML highlighter's attribute names and colours.
  EXPECT_EQ(xml.KeyAttri()->Name(), "Reserved word");
  EXPECT_EQ(xml.KeyAttri()->Foreground(), TColor(0xFF0080));
  EXPECT_EQ(xml.ValueAttri()->Foreground(), TColor(0xFF8000));
  EXPECT_EQ(xml.AndAttri()->Name(), "Escape ampersand");
}

}  // namespace
}  // namespace velmora::test
