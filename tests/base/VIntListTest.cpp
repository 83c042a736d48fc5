/*
 * Tests TVIntList, an integer list in loMemory ownership, so each integer lives in a block the
 * list allocates and frees. AppendInt returns the new index, and the Values helper reads
 * everything back through IntAt. FromCommaText replaces the whole content, skips empty pieces, and
 * accepts a leading blank, a sign and the $ or 0x hex prefixes. On a bad piece it throws
 * EConvertError but keeps the integers parsed before it. The file also covers StrToInt's
 * rejections and AssignFrom's deep copy, which ignores a list that is not an integer list.
 */
#include "base/VIntList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

// Reads every item through IntAt into a vector, so a whole list can be compared with EXPECT_EQ in
// one step.
std::vector<std::int32_t> Values(const TVIntList& list) {
  std::vector<std::int32_t> values;
  for (int i = 0; i < list.Count(); ++i) values.push_back(list.IntAt(i));
  return values;
}

TEST(TVIntListTest, OwnsItsBlocks) {
  TVIntList list;
  EXPECT_EQ(list.Ownership(), loMemory);
  EXPECT_EQ(list.AppendInt(5), 0);
  EXPECT_EQ(list.AppendInt(-6), 1);
  // A null pointer in an integer list reads back as 0, as the expected {5, -6, 0} shows.
  list.Append(nullptr);
  EXPECT_EQ(Values(list), (std::vector<std::int32_t>{5, -6, 0}));
  list.DeleteAt(0);  // freed; the sanitizer build would report a leak or double free
  EXPECT_EQ(Values(list), (std::vector<std::int32_t>{-6, 0}));
}

TEST(TVIntListTest, CommaTextRoundTrip) {
  TVIntList list;
  // An empty list gives an empty comma text, not a lone separator.
  EXPECT_EQ(list.ToCommaText(), "");
  for (int v : {3, -2, 17}) list.AppendInt(v);
  EXPECT_EQ(list.ToCommaText(), "3,-2,17");
  TVIntList copy;
  copy.FromCommaText(list.ToCommaText());
  EXPECT_EQ(Values(copy), (std::vector<std::int32_t>{3, -2, 17}));
}

TEST(TVIntListTest, FromCommaTextSkipsEmptyPieces) {
  struct TCase {
    const char* Text;
    std::vector<std::int32_t> Values;
  };
  // Each row pairs an input with the integers expected afterwards. The extreme 32-bit values both
  // survive. The last row accepts a leading blank, an explicit plus sign, $1F as 31 and 0x10 as
  // 16.
  const TCase cases[] = {
      {"", {}},
      {",", {}},
      {"1,,2,", {1, 2}},
      {",7", {7}},
      {"-1,-2,0,", {-1, -2, 0}},
      {"2147483647,-2147483648", {2147483647, -2147483648}},
      {" 4,+5,$1F,0x10", {4, 5, 31, 16}},
  };
  for (const TCase& t : cases) {
    TVIntList list;
    list.AppendInt(99);  // replaced
    list.FromCommaText(t.Text);
    EXPECT_EQ(Values(list), t.Values) << t.Text;
  }
}

TEST(TVIntListTest, BadPieceRaisesAfterTheIntegersBeforeIt) {
  TVIntList list;
  try {
    // Parsing stops at the third piece: 1 and 2 are already appended when the error is thrown, and
    // 4 is never reached.
    list.FromCommaText("1,2,x3,4");
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'x3' ist kein gültiger Integerwert");
  }
  EXPECT_EQ(Values(list), (std::vector<std::int32_t>{1, 2}));
}

TEST(TVIntListTest, StrToIntRejects) {
  // Each text fails for its own reason: a bare sign, a trailing blank, trailing letters, one past
  // either 32-bit limit, a bare hex prefix, a fraction and a doubled sign.
  for (const char* text : {"-", "1 ", "12a", "2147483648", "-2147483649", "$", "1.5", "--1"}) {
    try {
      StrToInt(text);
      ADD_FAILURE() << "accepted " << text;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.what(), "'" + std::string(text) + "' ist kein gültiger Integerwert");
    }
  }
}

TEST(TVIntListTest, AssignFromCopiesIntoFreshBlocks) {
  TVIntList source;
  for (int v : {10, 20, 30}) source.AppendInt(v);
  TVIntList target;
  target.AppendInt(1);
  target.AssignFrom(source);
  EXPECT_EQ(Values(target), (std::vector<std::int32_t>{10, 20, 30}));
  // Capacity ends at exactly the copied count, 3.
  EXPECT_EQ(target.Capacity(), 3);
  // Different block addresses show that each copied integer lives in a new block, not in the
  // source's.
  EXPECT_NE(target.ItemAt(0), source.ItemAt(0));
  source.ClearList();  // the copy does not share blocks
  EXPECT_EQ(Values(target), (std::vector<std::int32_t>{10, 20, 30}));

  // A plain TVList holding one null item, so it is not an integer list.
  TVList plain;
  plain.Append(nullptr);
  target.AssignFrom(plain);  // only another integer list is accepted
  EXPECT_EQ(Values(target), (std::vector<std::int32_t>{10, 20, 30}));
}

}  // namespace
}  // namespace velmora
