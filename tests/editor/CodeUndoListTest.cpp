/*
 * Checks the undo list the editor records its changes into: items stacked with Push, Pop and Top,
 * group numbers handed out by OpenGroup, CloseGroup and a running NextNumber, recording paused by
 * nested Suspend and Resume, and trimming to MaxUndo. Record writes items whose start column is x,
 * so a test can tell from StartPos.X which items survived trimming. Groups reads back the
 * GroupNumber of every item from oldest to top.
 */
#include "editor/CodeUndoList.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace velmora {
namespace {

// Records one change with positions that tell the items apart.
void Record(TCodeUndoList& list, TCodeUndoReason reason, int x = 1) {
  // The end is one column after the start and the text is empty, so only x, the reason and the
  // group number tell items apart.
  list.RecordChange(reason, {x, 1}, {x + 1, 1}, "", smNormal);
}

// Index 0 is the oldest item and Count() - 1 the top.
std::vector<std::uint32_t> Groups(const TCodeUndoList& list) {
  std::vector<std::uint32_t> groups;
  for (int i = 0; i < list.Count(); ++i) groups.push_back(list.Item(i).GroupNumber);
  return groups;
}

// A BlockNumber of 0 means no group is open, and numbering starts at 1.
TEST(TCodeUndoListTest, StartsEmpty) {
  TCodeUndoList list;
  EXPECT_FALSE(list.HasItems());
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Top(), nullptr);
  EXPECT_EQ(list.Pop(), nullptr);
  EXPECT_EQ(list.TopReason(), ucNone);
  EXPECT_EQ(list.MaxUndo(), 1024);
  EXPECT_FALSE(list.Truncated());
  EXPECT_EQ(list.NextNumber(), 1u);
  EXPECT_EQ(list.BlockNumber(), 0u);
  EXPECT_EQ(list.BlockDepth(), 0);
  EXPECT_EQ(list.LockCount(), 0);
}

// The test pins the numeric values and the one-byte size of the reasons, so reordering or widening
// the enum makes it fail.
TEST(TCodeUndoListTest, ReasonsKeepTheirStoredOrder) {
  EXPECT_EQ(ucInsert, 0);
  EXPECT_EQ(ucDeleteSelStart, 3);
  EXPECT_EQ(ucUnindent, 7);
  EXPECT_EQ(ucDeleteForward, 9);
  EXPECT_EQ(sizeof(TCodeUndoReason), 1u);
}

// Pop hands the top item to the caller, and TopReason then reports the item below it.
TEST(TCodeUndoListTest, RecordChangeStoresTheItemOnTop) {
  TCodeUndoList list;
  list.RecordChange(ucUnindent, {5, 2}, {7, 4}, "  \r\n ", smColumn);
  const TCodeUndoItem* top = list.Top();
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->Reason, ucUnindent);
  EXPECT_EQ(top->SelMode, smColumn);
  EXPECT_EQ(top->StartPos, (TCodePoint{5, 2}));
  EXPECT_EQ(top->EndPos, (TCodePoint{7, 4}));
  EXPECT_EQ(top->ChangeText, "  \r\n ");
  EXPECT_EQ(top->GroupNumber, 1u);
  EXPECT_EQ(list.TopReason(), ucUnindent);

  Record(list, ucPaste);
  std::unique_ptr<TCodeUndoItem> popped = list.Pop();
  ASSERT_NE(popped, nullptr);
  EXPECT_EQ(popped->Reason, ucPaste);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.TopReason(), ucUnindent);
}

// Trace: the two loose records take 1 and 2. The outer OpenGroup takes 3, and the nested one keeps
// 3. Closing the outer group sets BlockNumber back to 0 with NextNumber at 4. A CloseGroup with no
// group open consumes no number.
TEST(TCodeUndoListTest, GroupNumbers) {
  TCodeUndoList list;
  Record(list, ucInsert);  // 1
  Record(list, ucInsert);  // 2
  list.OpenGroup();
  EXPECT_EQ(list.BlockNumber(), 3u);
  Record(list, ucDeleteSelEnd);
  list.OpenGroup();  // nested: same number
  Record(list, ucInsert);
  list.CloseGroup();
  EXPECT_EQ(list.BlockDepth(), 1);
  EXPECT_EQ(list.BlockNumber(), 3u);
  Record(list, ucInsert);
  list.CloseGroup();
  EXPECT_EQ(list.BlockDepth(), 0);
  EXPECT_EQ(list.BlockNumber(), 0u);
  EXPECT_EQ(list.NextNumber(), 4u);
  Record(list, ucInsert);  // 4
  list.CloseGroup();       // no group open: nothing
  EXPECT_EQ(list.NextNumber(), 5u);
  EXPECT_EQ(list.BlockDepth(), 0);
  EXPECT_EQ(Groups(list), (std::vector<std::uint32_t>{1, 2, 3, 3, 3, 4}));
}

// Opening the group takes number 1 even though nothing is recorded in it, so the first record gets
// 2.
TEST(TCodeUndoListTest, EmptyGroupStillUsesUpItsNumber) {
  TCodeUndoList list;
  list.OpenGroup();
  list.CloseGroup();
  Record(list, ucInsert);
  EXPECT_EQ(Groups(list), (std::vector<std::uint32_t>{2}));
}

// SetBlockNumber only stamps items and does not advance NextNumber, so after clearing it the next
// loose record still takes 1.
TEST(TCodeUndoListTest, BlockNumberSetFromOutsideGroupsWithoutUsingANumber) {
  // As the editor does on the redo list while undoing group 7.
  TCodeUndoList list;
  list.SetBlockNumber(7);
  Record(list, ucInsert);
  Record(list, ucDeleteBack);
  list.SetBlockNumber(0);
  Record(list, ucInsert);
  EXPECT_EQ(Groups(list), (std::vector<std::uint32_t>{7, 7, 1}));
  EXPECT_EQ(list.NextNumber(), 2u);
}

// Once kMax is used, the counter wraps to 1 rather than 0, the value BlockNumber shows with no
// group open. A group opened at kMax stamps kMax and wraps the same way, and SetNextNumber(0)
// reads back as 1.
TEST(TCodeUndoListTest, GroupNumbersSkipZeroOnWrapAround) {
  constexpr std::uint32_t kMax = std::numeric_limits<std::uint32_t>::max();
  TCodeUndoList list;
  list.SetNextNumber(kMax);
  Record(list, ucInsert);
  EXPECT_EQ(list.NextNumber(), 1u);
  list.SetNextNumber(kMax);
  list.OpenGroup();
  Record(list, ucInsert);
  list.CloseGroup();
  EXPECT_EQ(list.NextNumber(), 1u);
  Record(list, ucInsert);
  EXPECT_EQ(Groups(list), (std::vector<std::uint32_t>{kMax, kMax, 1}));
  list.SetNextNumber(0);
  EXPECT_EQ(list.NextNumber(), 1u);
}

// Suspend nests: after two Suspend calls one Resume still leaves recording off. A suspended record
// adds no item, uses no number and does not call OnItemAdded.
TEST(TCodeUndoListTest, NothingIsRecordedWhileSuspended) {
  TCodeUndoList list;
  int added = 0;
  list.OnItemAdded = [&](TCodeUndoList&) { ++added; };
  list.Suspend();
  list.Suspend();
  Record(list, ucInsert);
  list.Resume();
  Record(list, ucInsert);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.NextNumber(), 1u);
  list.Resume();
  list.Resume();  // never below 0
  EXPECT_EQ(list.LockCount(), 0);
  Record(list, ucInsert);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(added, 1);
}

// OnItemAdded runs after trimming, so with a maximum of 2 the third record reports 2, not 3.
// Push(nullptr) neither adds nor notifies. A pushed item keeps its own GroupNumber (42).
TEST(TCodeUndoListTest, PushNotifiesAfterTrimming) {
  TCodeUndoList list;
  list.SetMaxUndo(2);
  std::vector<int> countsSeen;
  list.OnItemAdded = [&](TCodeUndoList& sender) {
    EXPECT_EQ(&sender, &list);
    countsSeen.push_back(sender.Count());
  };
  list.Push(nullptr);  // ignored
  for (int x = 1; x <= 3; ++x) Record(list, ucInsert, x);
  EXPECT_EQ(countsSeen, (std::vector<int>{1, 2, 2}));
  EXPECT_TRUE(list.Truncated());
  EXPECT_EQ(list.Item(0).StartPos.X, 2);  // the oldest went
  EXPECT_EQ(list.Top()->StartPos.X, 3);

  auto item = std::make_unique<TCodeUndoItem>();
  item->Reason = ucDrop;
  item->GroupNumber = 42;
  list.Push(std::move(item));
  EXPECT_EQ(list.Top()->GroupNumber, 42u);
  EXPECT_EQ(countsSeen.size(), 4u);
}

// Setting the maximum to the current count trims nothing. Lowering it from 5 to 3 drops items x=1
// and x=2. Clear resets Truncated but keeps numbering at 6 after five records, and a negative
// maximum drops every new item at once.
TEST(TCodeUndoListTest, SetMaxUndo) {
  TCodeUndoList list;
  for (int x = 1; x <= 5; ++x) Record(list, ucInsert, x);
  list.SetMaxUndo(5);
  EXPECT_FALSE(list.Truncated());
  list.SetMaxUndo(3);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Item(0).StartPos.X, 3);
  EXPECT_TRUE(list.Truncated());

  list.Clear();
  EXPECT_FALSE(list.Truncated());
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.NextNumber(), 6u);  // numbering goes on

  list.SetMaxUndo(-1);  // counts as 0
  EXPECT_EQ(list.MaxUndo(), 0);
  Record(list, ucInsert);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_TRUE(list.Truncated());
}

// All 200000 items share one group, yet only the newest 1024 remain: the oldest kept has x =
// 200000 - 1023 = 198977.
TEST(TCodeUndoListTest, TrimmingKeepsTheNewestOfManyItems) {
  // Replace-all records one item per match; the list keeps only the newest.
  TCodeUndoList list;
  list.OpenGroup();
  for (int x = 1; x <= 200000; ++x) Record(list, ucInsert, x);
  list.CloseGroup();
  EXPECT_EQ(list.Count(), 1024);
  EXPECT_EQ(list.Item(0).StartPos.X, 200000 - 1023);
  EXPECT_EQ(list.Top()->StartPos.X, 200000);
}

}  // namespace
}  // namespace velmora
