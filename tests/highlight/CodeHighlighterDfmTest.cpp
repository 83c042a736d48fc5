// Form definition highlighter: structure words, { } comments over lines, strings, numbers.
#include <gtest/gtest.h>

#include "HighlighterSnippets.h"
#include "TestHighlighters.h"
#include "highlight/CodeHighlighterDfm.h"

namespace velmora::test {
namespace {

using Dfm = TDfmHighlighter;

TTestHighlighterRegistration reg("dfm", [] { return std::make_unique<Dfm>(); }, "sample.dfm");

TEST(DfmHighlighterTest, Snippets) {
  Dfm hl;
  // Keywords match in any letter case, but only as whole words, so "objects" and "ends" stay
  // identifiers. Each "#"-prefixed code is its own String token beside the quoted parts. An
  // unclosed quote ends with its line and leaves rsNormal. "{" starts a comment that keeps
  // rsComment until "}". A leading "-" is a separate Symbol. A lone "#" or "$", and a non-ASCII
  // byte, are each a Symbol. Every plain line ends in rsNormal rather than 0.
  ExpectSnippets(hl, {
      {{"object Frm: TFrm", "  INHERITED Inline item End", "  objects ends"},
       {R"~(Key "object"  Space " "  Identifier "Frm"  Symbol ":"  Space " "  Identifier "TFrm")~",
        R"~(Space "  "  Key "INHERITED"  Space " "  Key "Inline"  Space " "  Key "item"  Space " "  Key "End")~",
        R"~(Space "  "  Identifier "objects"  Space " "  Identifier "ends")~"},
       {Dfm::rsNormal, Dfm::rsNormal, Dfm::rsNormal}},
      {{"Caption = 'It''s'#13#10'x' + 'open", "Left = 8"},
       {R"~(Identifier "Caption"  Space " "  Symbol "="  Space " "  String "'It''s'"  String "#13"  String "#10"  String "'x'"  Space " "  Symbol "+"  Space " "  String "'open")~",
        R"~(Identifier "Left"  Space " "  Symbol "="  Space " "  Number "8")~"},
       {Dfm::rsNormal, Dfm::rsNormal}},
      {{"Data = {", "  0A1B2C", "  }  Top = 1"},
       {R"~(Identifier "Data"  Space " "  Symbol "="  Space " "  Comment "{")~", R"~(Comment "  0A1B2C")~",
        R"~(Comment "  }"  Space "  "  Identifier "Top"  Space " "  Symbol "="  Space " "  Number "1")~"},
       {Dfm::rsComment, Dfm::rsComment, Dfm::rsNormal}},
      {{"Top = -8 $00FF00 1.25 2.5E-3 1E10 Font.Style = [fsBold] # $"},
       {R"~(Identifier "Top"  Space " "  Symbol "="  Space " "  Symbol "-"  Number "8"  Space " "  Number "$00FF00"  Space " "  Number "1.25"  Space " "  Number "2.5E-3"  Space " "  Number "1E10"  Space " "  Identifier "Font"  Symbol "."  Identifier "Style"  Space " "  Symbol "="  Space " "  Symbol "["  Identifier "fsBold"  Symbol "]"  Space " "  Symbol "#"  Space " "  Symbol "$")~"},
       {Dfm::rsNormal}},
      {{"Items = <\xE4>"}, {R"~(Identifier "Items"  Space " "  Symbol "="  Space " "  Symbol "<"  Symbol "\xE4"  Symbol ">")~"}, {Dfm::rsNormal}},
  });
}

// Normal is 2; a 0 handed back reads back unchanged and scans as normal.
TEST(DfmHighlighterTest, RangeZeroScansAsNormal) {
  Dfm hl;
  hl.ResetRangeState();
  EXPECT_EQ(hl.RangeState(), Dfm::rsNormal);
  hl.SetRangeState(0);
  EXPECT_EQ(hl.RangeState(), 0);
  // With the state set to 0, "end" is still a keyword and "{" still opens a comment, so the line
  // leaves rsComment.
  const TScannedLine line = ScanLine(hl, "end { open");
  EXPECT_EQ(Dump(line, false), R"~(Key "end"  Space " "  Comment "{ open")~");
  EXPECT_EQ(line.EndRange, Dfm::rsComment);
  // Setting 0 after that comment drops the open comment, so "x" scans as normal text and the line
  // ends in rsNormal.
  hl.SetRangeState(0);
  EXPECT_EQ(ScanLine(hl, "x").EndRange, Dfm::rsNormal);
}

}  // namespace
}  // namespace velmora::test
