// Items of text-record lists, and the stored text of lists of numbered slots.
#include <gtest/gtest.h>

#include "settings/TextRecordLists.h"

namespace velmora {
namespace {

TEST(TextRecordListsTest, SettingAnItemBeyondTheEndAddsEmptyItems) {
  TStringList list;
  SetListItem(list, 2, "drei");
  EXPECT_EQ(list.Strings(), (std::vector<std::string>{"", "", "drei"}));
  SetListItem(list, 0, "eins");
  EXPECT_EQ(list.Strings(), (std::vector<std::string>{"eins", "", "drei"}));
  EXPECT_EQ(ListItemOrEmpty(list, 2), "drei");
  EXPECT_EQ(ListItemOrEmpty(list, 3), "");
  EXPECT_EQ(ListItemOrEmpty(list, -1), "");
  EXPECT_THROW(SetListItem(list, -1, "x"), EStringListError);
}

TEST(TextRecordListsTest, SlotsKeepTheirNumbers) {
  const struct {
    std::vector<std::string> Items;
    std::string Text;
  } cases[] = {
      {{}, ""},
      {{"", " ", "\t"}, ""},
      {{"a", "b"}, "a\r\nb"},
      // Leading and inner empty slots stay; only the empty ones at the end go.
      {{"", "", "zwoelf"}, "\r\n\r\nzwoelf"},
      {{"a", "", "c", "", "  "}, "a\r\n\r\nc"},
      // An item keeps its own blanks.
      {{" a ", "b "}, " a \r\nb "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SlotListText(c.Items), c.Text);
    TStringList back;
    back.SetText(c.Text);
    std::vector<std::string> expected = c.Items;
    while (!expected.empty() && expected.back().find_first_not_of(" \t") == std::string::npos) expected.pop_back();
    EXPECT_EQ(back.Strings(), expected) << c.Text;
  }
}

}  // namespace
}  // namespace velmora
