// String lists: the text form, nested update brackets, sorting without case.
#include <gtest/gtest.h>

#include "platform/StringList.h"

namespace velmora {
namespace {

using Strings = std::vector<std::string>;

// Text ends every item with CR LF, the last item included, so an empty list gives an empty string
// and an empty item gives a bare CR LF.
TEST(StringList, TextReadsEveryItemWithCrLf) {
  TStringList list{"a", "", "b"};
  EXPECT_EQ(list.Text(), "a\r\n\r\nb\r\n");
  EXPECT_EQ(TStringList().Text(), "");
}

// SetText splits at CR LF, at CR alone and at LF alone; a final break adds no empty item, so "\n"
// gives one empty item and "" gives none.
TEST(StringList, TextWriteSplitsAtEveryKindOfBreak) {
  struct TCase {
    std::string Text;
    Strings Items;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\nc", {"a", "b", "c"}},
      {"a\n\nb", {"a", "", "b"}},
      {"\n", {""}},
  };
  for (const auto& c : cases) {
    // The list starts with an item, which shows that SetText replaces the items rather than
    // appending to them.
    TStringList list{"old"};
    list.SetText(c.Text);
    EXPECT_EQ(list.Strings(), c.Items) << testing::PrintToString(c.Text);
  }
}

// Inside nested BeginUpdate calls, OnChanging fires once and OnChange fires only when the
// outermost EndUpdate is reached; outside a batch, each Add fires both events.
TEST(StringList, UpdatesNestAndNotifyOnlyAtTheOutermostLevel) {
  TStringList list;
  std::vector<std::string> events;
  list.OnChanging = [&](TStrings&) { events.push_back("changing"); };
  list.OnChange = [&](TStrings&) { events.push_back("change"); };
  list.BeginUpdate();
  list.BeginUpdate();
  list.Add("a");
  list.EndUpdate();
  EXPECT_EQ(events, Strings{"changing"});
  list.Add("b");
  list.EndUpdate();
  EXPECT_EQ(events, (Strings{"changing", "change"}));
  list.Add("c");
  EXPECT_EQ(events, (Strings{"changing", "change", "changing", "change"}));
  list.SetText("x\ny\nz");
  // The three lines add only one pair of events, so 4 events before plus 2 gives 6.
  EXPECT_EQ(events.size(), 6u) << "a text assignment is one batch";
}

TEST(StringList, SortIgnoresLetterCaseIncludingUmlauts) {
  // The bytes \xe4 and \xc4 are ä and Ä, one byte each.
  TStringList list{"beta", "Alpha", "\xe4pfel", "\xc4rger", "alpha", "Gamma"};
  list.Sort();
  // Equal items keep their order; umlauts sort after ASCII letters.
  EXPECT_EQ(list.Strings(), (Strings{"Alpha", "alpha", "beta", "Gamma", "\xe4pfel", "\xc4rger"}));
  // IndexOf also ignores case, so GAMMA finds Gamma at index 3, and a missing item gives -1.
  EXPECT_EQ(list.IndexOf("GAMMA"), 3);
  EXPECT_EQ(list.IndexOf("delta"), -1);
}

TEST(StringList, ObjectsMoveWithTheirItems) {
  TStringList list;
  int a = 1, b = 2;
  // Each item carries an object pointer, which Sort and Move keep with its item.
  list.AddObject("b", &b);
  list.AddObject("a", &a);
  list.Sort();
  EXPECT_EQ(list.GetObject(0), &a);
  // Move(0, 1) takes a from the front and puts it at index 1.
  list.Move(0, 1);
  EXPECT_EQ(list.Get(1), "a");
  EXPECT_EQ(list.GetObject(1), &a);
  // Index 2 is past the two items and throws EStringListError.
  EXPECT_THROW(list.Get(2), EStringListError);
}

TEST(StringList, DelimitedTextKeepsEmptyPieces) {
  TStringList list;
  // Empty pieces between delimiters and after the last one stay as empty items, so the text is
  // written back unchanged.
  list.SetDelimitedText("a,,b,", ',');
  EXPECT_EQ(list.Strings(), (Strings{"a", "", "b", ""}));
  EXPECT_EQ(list.DelimitedText(","), "a,,b,");
}

}  // namespace
}  // namespace velmora
