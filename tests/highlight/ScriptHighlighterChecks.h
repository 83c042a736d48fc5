// Checks shared by the tests of the web and scripting language highlighters:
// snippet tables, class defaults, and the scanning contract over lines built
// from a language's own fragments.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "TestHighlighters.h"
#include "TokenDump.h"
#include "highlight/CodeHighlighter.h"

namespace velmora::test {

struct TScriptSnippet {
  std::vector<std::string> Lines;       // scanned in order after ResetRangeState
  std::vector<std::string> Expected;    // Dump of each line's tokens
  std::vector<TCodeRangeState> Ranges;  // range at the end of each line
};

inline void ExpectScriptSnippets(std::string_view key, const std::vector<TScriptSnippet>& snippets) {
  auto hl = MakeHighlighter(key);
  for (const TScriptSnippet& snippet : snippets) {
    hl->ResetRangeState();
    for (std::size_t i = 0; i < snippet.Lines.size(); ++i) {
      SCOPED_TRACE(std::string(key) + ": \"" + Escape(snippet.Lines[i]) + "\"");
      const TScannedLine line = ScanLine(*hl, snippet.Lines[i], static_cast<int>(i));
      EXPECT_EQ(Dump(line, false), snippet.Expected.at(i));
      EXPECT_EQ(line.EndRange, snippet.Ranges.at(i));
    }
  }
}

struct TAttributeDefault {
  std::string Name;
  TFontStyles Style = 0;
  TColor Foreground = clNone;
  TColor Background = clNone;
};

// The attributes, by name, with their class defaults, and the five roles.
inline void ExpectClassDefaults(const TCodeCustomHighlighter& hl,
                                const std::vector<TAttributeDefault>& attributes,
                                const std::vector<std::string>& roles) {
  ASSERT_EQ(hl.AttributeCount(), static_cast<int>(attributes.size()));
  for (const TAttributeDefault& expected : attributes) {
    SCOPED_TRACE(expected.Name);
    const TCodeHighlighterAttributes* found = nullptr;
    for (int i = 0; i < hl.AttributeCount(); ++i)
      if (hl.AttributeAt(i)->Name() == expected.Name) found = hl.AttributeAt(i);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Style(), expected.Style);
    EXPECT_EQ(found->Foreground(), expected.Foreground);
    EXPECT_EQ(found->Background(), expected.Background);
    EXPECT_FALSE(found->IsStyleStored() || found->IsForegroundStored() || found->IsBackgroundStored());
  }
  for (int role = arComment; role <= arWhitespace; ++role) {
    const TCodeHighlighterAttributes* attribute = hl.DefaultAttribute(role);
    EXPECT_EQ(attribute ? attribute->Name() : "", roles.at(static_cast<std::size_t>(role))) << role;
  }
  EXPECT_EQ(hl.DefaultAttribute(5), nullptr);
}

// Random lines of the language's fragments: every byte lies in exactly one
// token, and rescanning any line from the range stored before it gives the
// full scan's tokens.
inline void ExpectContractOnFragments(std::string_view key, const std::vector<std::string>& fragments) {
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> length(0, 12);
  std::uniform_int_distribution<std::size_t> pick(0, fragments.size() - 1);
  std::vector<std::string> lines;
  for (int i = 0; i < 2000; ++i) {
    std::string line;
    for (int n = length(rng); n > 0; --n) line += fragments[pick(rng)];
    lines.push_back(line);
  }
  auto hl = MakeHighlighter(key);
  const std::vector<TScannedLine> full = ScanText(*hl, lines);
  TCodeRangeState start = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(std::string(key) + " line " + std::to_string(i + 1) + ": " + Escape(lines[i]));
    std::string joined;
    for (const TToken& token : full[i].Tokens) {
      ASSERT_FALSE(token.Text.empty());
      joined += token.Text;
    }
    ASSERT_EQ(joined, lines[i]);
    auto fresh = MakeHighlighter(key);
    fresh->SetRangeState(start);
    ASSERT_EQ(fresh->RangeState(), start);
    ASSERT_EQ(ScanLine(*fresh, lines[i]), full[i]);
    start = full[i].EndRange;
  }
}

}  // namespace velmora::test
