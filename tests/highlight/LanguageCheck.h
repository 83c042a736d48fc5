// Checks shared by the language highlighter tests: snippet tables scanned
// line by line, and the class facts (name, filter, roles, attribute defaults).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestHighlighters.h"
#include "TokenDump.h"
#include "highlight/CodeHighlighter.h"

namespace velmora::test::langcheck {

struct TLanguageSnippet {
  std::vector<std::string> Lines;       // scanned in order after ResetRangeState
  std::vector<std::string> Expected;    // Dump of each line's tokens
  std::vector<TCodeRangeState> Ranges;  // range at the end of each line
};

inline void CheckSnippets(std::string_view key, const std::vector<TLanguageSnippet>& snippets) {
  for (const TLanguageSnippet& snippet : snippets) {
    auto hl = MakeHighlighter(key);
    hl->ResetRangeState();
    for (std::size_t i = 0; i < snippet.Lines.size(); ++i) {
      SCOPED_TRACE(std::string(key) + ": \"" + Escape(snippet.Lines[i]) + "\"");
      const TScannedLine line = ScanLine(*hl, snippet.Lines[i], static_cast<int>(i));
      EXPECT_EQ(Dump(line, false), snippet.Expected.at(i));
      EXPECT_EQ(line.EndRange, snippet.Ranges.at(i));
    }
  }
}

struct TExpectedAttribute {
  std::string Name;
  TColor Foreground = clNone;
  TFontStyles Style = 0;
};

struct TClassFacts {
  std::string Language;
  std::string Filter;
  std::vector<std::string> Roles;  // comment, identifier, keyword, string, whitespace; "" for none
  std::vector<TExpectedAttribute> Attributes;  // every attribute of the class
};

inline void CheckClassFacts(const TCodeCustomHighlighter& hl, const TClassFacts& facts) {
  EXPECT_EQ(hl.LanguageName(), facts.Language);
  EXPECT_EQ(hl.DefaultFilter(), facts.Filter);
  for (int role = arComment; role <= arWhitespace; ++role) {
    const TCodeHighlighterAttributes* a = hl.DefaultAttribute(role);
    EXPECT_EQ(a ? a->Name() : "", facts.Roles.at(static_cast<std::size_t>(role))) << "role " << role;
  }
  EXPECT_EQ(hl.DefaultAttribute(5), nullptr);
  ASSERT_EQ(hl.AttributeCount(), static_cast<int>(facts.Attributes.size()));
  for (const TExpectedAttribute& expected : facts.Attributes) {
    const TCodeHighlighterAttributes* a = nullptr;
    for (int i = 0; i < hl.AttributeCount() && !a; ++i)
      if (hl.AttributeAt(i)->Name() == expected.Name) a = hl.AttributeAt(i);
    ASSERT_NE(a, nullptr) << expected.Name;
    EXPECT_EQ(a->Foreground(), expected.Foreground) << expected.Name;
    EXPECT_EQ(a->Background(), clNone) << expected.Name;
    EXPECT_EQ(a->Style(), expected.Style) << expected.Name;
    EXPECT_FALSE(a->IsForegroundStored() || a->IsStyleStored()) << expected.Name;
  }
}

}  // namespace velmora::test::langcheck
