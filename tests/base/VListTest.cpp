/*
 * Tests TVList, a pointer list with an OnItem callback, three ownership modes and a growth rule.
 * The fixture hooks OnItem in SetUp, so each test can compare the recorded (item, action) pairs.
 * Non-null items are reported as added when inserted and deleted when removed; moves and failed
 * calls report nothing. loObjects destroys TVObject items when they leave, loMemory frees raw
 * blocks, and loNone leaves items alone; TTracked counts destructions to make this visible. Errors
 * raise EListError with a German message and leave items and capacity untouched.
 */
#include "base/VList.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace velmora {
namespace {

// Counts its own destruction so that releases can be seen.
class TTracked : public TVObject {
 public:
  // Keeps a pointer to a counter that the destructor increments, so the counter must outlive the
  // object.
  explicit TTracked(int* destroyed) : Destroyed_(destroyed) {}
  ~TTracked() override { ++*Destroyed_; }

 private:
  int* Destroyed_;
};

// One OnItem call: the pointer and whether it was added or deleted. The defaulted equality lets
// whole report vectors be compared.
struct TReport {
  void* Item;
  TVListAction Action;
  friend bool operator==(const TReport&, const TReport&) = default;
};

class TVListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Records every report in order. The lambda captures this, so reports must stay alive as long
    // as list can call it.
    list.OnItem = [this](TVList&, void* item, TVListAction action) {
      reports.push_back({item, action});
    };
  }

  // Snapshot of the stored pointers in index order, nulls included.
  std::vector<void*> Items() const {
    std::vector<void*> items;
    for (int i = 0; i < list.Count(); ++i) items.push_back(list.ItemAt(i));
    return items;
  }

  std::vector<TReport> reports;  // declared first: the list reports while it is destroyed
  TVList list;
  // Three ints whose addresses serve as distinct non-null items; their values are never read.
  int a = 0, b = 0, c = 0;
};

TEST_F(TVListTest, StartsEmpty) {
  TVList plain;
  EXPECT_EQ(plain.Count(), 0);
  EXPECT_EQ(plain.Capacity(), 0);
  EXPECT_EQ(plain.Ownership(), loNone);
}

TEST_F(TVListTest, GrowthRule) {
  // +4 up to 12, +16 while 9 to 64, then a quarter of the capacity.
  std::vector<int> capacities;
  // Only capacities after a change are kept, so each entry is one growth step. Past 64 the step is
  // a quarter rounded down: 76 + 19 = 95, then 95 + 23 = 118.
  for (int i = 0; i < 200; ++i) {
    int before = list.Capacity();
    list.Append(nullptr);
    if (list.Capacity() != before) capacities.push_back(list.Capacity());
  }
  EXPECT_EQ(capacities, (std::vector<int>{4, 8, 12, 28, 44, 60, 76, 95, 118, 147, 183, 228}));
}

TEST_F(TVListTest, GrowthAtTheEdges) {
  struct TCase {
    int Capacity, Grown;
  };
  // Each list is filled exactly to its capacity, so the next Append must grow. Capacity 8 still
  // grows by 4 (to 12), 9 already grows by 16 (to 25), and 64 still grows by 16 (to 80). Capacity
  // 80 grows by a quarter (to 100), and an empty list starts at 4.
  for (TCase t : {TCase{8, 12}, TCase{9, 25}, TCase{64, 80}, TCase{80, 100}, TCase{0, 4}}) {
    TVList l;
    l.SetCapacity(t.Capacity);
    l.SetCount(t.Capacity);
    l.Append(nullptr);
    EXPECT_EQ(l.Capacity(), t.Grown) << "from " << t.Capacity;
  }
}

TEST_F(TVListTest, AppendInsertDeleteReportAndShift) {
  EXPECT_EQ(list.Append(&a), 0);
  EXPECT_EQ(list.Append(&c), 1);
  // Inserting at 1 shifts c to index 2. The next insert at index 3, equal to Count, appends.
  list.InsertAt(1, &b);
  list.InsertAt(3, nullptr);  // null items are stored but not reported
  EXPECT_EQ(Items(), (std::vector<void*>{&a, &b, &c, nullptr}));
  // The null moves to index 2, so the second DeleteAt removes it, which is why no second deleted
  // report appears.
  list.DeleteAt(0);
  list.DeleteAt(2);
  EXPECT_EQ(Items(), (std::vector<void*>{&b, &c}));
  EXPECT_EQ(reports, (std::vector<TReport>{
                         {&a, laAdded}, {&c, laAdded}, {&b, laAdded}, {&a, laDeleted}}));
}

TEST_F(TVListTest, IndexOfItemFindsTheFirst) {
  list.Append(&a);
  list.Append(&b);
  list.Append(&a);
  // Duplicates are allowed; the search returns the lowest matching index, and -1 when there is
  // none.
  EXPECT_EQ(list.IndexOfItem(&a), 0);
  EXPECT_EQ(list.IndexOfItem(&b), 1);
  EXPECT_EQ(list.IndexOfItem(&c), -1);
}

TEST_F(TVListTest, MoveItemNeitherReleasesNorReports) {
  int destroyed = 0;
  std::vector<TReport> seen;
  TVList owning(loObjects);
  auto* x = new TTracked(&destroyed);
  auto* y = new TTracked(&destroyed);
  auto* z = new TTracked(&destroyed);
  owning.Append(x);
  owning.Append(y);
  owning.Append(z);
  // The callback is attached only after the appends, so seen holds just what the moves and the
  // final delete do.
  owning.OnItem = [&](TVList&, void* item, TVListAction action) { seen.push_back({item, action}); };
  // Moving index 0 to 2 takes x out and puts it at the end, shifting y and z down by one.
  owning.MoveItem(0, 2);
  EXPECT_EQ(owning.IndexOfItem(y), 0);
  EXPECT_EQ(owning.IndexOfItem(z), 1);
  EXPECT_EQ(owning.IndexOfItem(x), 2);
  owning.MoveItem(2, 0);
  EXPECT_EQ(owning.IndexOfItem(x), 0);
  // Moving an item onto its own index is accepted and changes nothing.
  owning.MoveItem(1, 1);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(destroyed, 0);
  owning.DeleteAt(0);
  EXPECT_EQ(destroyed, 1);
  // The report carries the pointer as stored, the TVObject base, hence the cast in the expected
  // value.
  EXPECT_EQ(seen, (std::vector<TReport>{{static_cast<TVObject*>(x), laDeleted}}));
}

TEST_F(TVListTest, OwnershipModesOnDeleteSetCountAndDestruction) {
  int destroyed = 0;
  {
    TVList owning(loObjects);
    for (int i = 0; i < 5; ++i) owning.Append(new TTracked(&destroyed));
    // Count drops to 4; SetCount(2) then destroys two more, for 3 in all.
    owning.DeleteAt(1);
    EXPECT_EQ(destroyed, 1);
    owning.SetCount(2);  // surplus items go from the end
    EXPECT_EQ(destroyed, 3);
    EXPECT_EQ(owning.Count(), 2);
  }
  EXPECT_EQ(destroyed, 5);  // destruction clears

  destroyed = 0;
  {
    TVList notOwning;
    // kept lives on the stack. In the default loNone mode the list only forgets the pointer, so no
    // destructor runs.
    TTracked kept(&destroyed);
    notOwning.Append(&kept);
    notOwning.DeleteAt(0);
    EXPECT_EQ(destroyed, 0);
  }

  // Raw blocks are released with free(); a leak checker would see any miss.
  TVList blocks(loMemory);
  blocks.Append(std::malloc(16));
  // On a loMemory list AppendInt puts the integer in a block of its own, which ClearList frees
  // with the rest.
  blocks.AppendInt(7);
  blocks.DeleteAt(0);
  blocks.ClearList();
  // ClearList drops the capacity to zero as well, unlike SetCount(0), which keeps it.
  EXPECT_EQ(blocks.Count(), 0);
  EXPECT_EQ(blocks.Capacity(), 0);
}

// An object whose TVObject base is not at its start.
struct TOther {
  // The virtual destructor and the double give TOther a nonzero size. TMixed's TTracked base
  // therefore starts past offset zero, and the list must convert pointers to and from the base
  // correctly.
  virtual ~TOther() = default;
  double Payload = 0;
};
// Takes TTracked's constructor, so destroying a TMixed still bumps the counter.
class TMixed : public TOther, public TTracked {
 public:
  using TTracked::TTracked;
};

TEST_F(TVListTest, ObjectsAreStoredThroughTheirBase) {
  int destroyed = 0;
  TVList owning(loObjects);
  auto* mixed = new TMixed(&destroyed);
  owning.Append(mixed);
  // Searching with the derived pointer finds the item at 0, matching how Append stored it.
  EXPECT_EQ(owning.IndexOfItem(mixed), 0);
  // ItemAt returns the adjusted TVObject address, not the address of the whole TMixed.
  EXPECT_EQ(owning.ItemAt(0), static_cast<void*>(static_cast<TVObject*>(mixed)));
  owning.DeleteAt(0);
  EXPECT_EQ(destroyed, 1);
}

TEST_F(TVListTest, SetCountFillsWithNullAndGrowsCapacity) {
  list.Append(&a);
  // Growing the count fills the new slots with null and sets capacity to exactly 10 rather than
  // following the growth rule. The nulls are not reported.
  list.SetCount(10);
  EXPECT_EQ(list.Count(), 10);
  EXPECT_EQ(list.Capacity(), 10);
  EXPECT_EQ(list.ItemAt(0), &a);
  for (int i = 1; i < 10; ++i) EXPECT_EQ(list.ItemAt(i), nullptr);
  // Only &a's added and deleted reports appear, because the nine nulls are silent.
  list.SetCount(0);
  EXPECT_EQ(list.Capacity(), 10);
  EXPECT_EQ(reports, (std::vector<TReport>{{&a, laAdded}, {&a, laDeleted}}));
}

TEST_F(TVListTest, ErrorsCarryTheMessageAndLeaveTheListUnchanged) {
  list.Append(&a);
  list.Append(&b);
  list.Append(&c);
  // Remembered so that each failing call can be checked not to have reallocated.
  const int capacity = list.Capacity();
  // The maximum in the message is the highest valid index, Count - 1 = 2.
  const std::string indexHigh = "Der Index der Liste (3) überschreitet das Maximum (2)";
  const std::string indexLow = "Der Index der Liste (-1) überschreitet das Maximum (2)";
  struct TCase {
    std::function<void()> Call;
    std::string Message;
  };
  // InsertAt(3) would append, so 4 is the first bad insert index. SetCapacity(2) fails because it
  // is below the count of 3, and 134217728 is refused both as a capacity and as a count.
  const std::vector<TCase> cases = {
      {[&] { list.ItemAt(-1); }, indexLow},
      {[&] { list.ItemAt(3); }, indexHigh},
      {[&] { list.DeleteAt(3); }, indexHigh},
      {[&] { list.DeleteAt(-1); }, indexLow},
      {[&] { list.InsertAt(4, &a); }, "Der Index der Liste (4) überschreitet das Maximum (2)"},
      {[&] { list.InsertAt(-1, &a); }, indexLow},
      {[&] { list.MoveItem(0, 3); }, indexHigh},
      {[&] { list.MoveItem(-1, 1); }, indexLow},
      {[&] { list.SetCapacity(2); }, "Die Kapazität der Liste ist erschöpft (2)"},
      {[&] { list.SetCapacity(134217728); }, "Die Kapazität der Liste ist erschöpft (134217728)"},
      {[&] { list.SetCount(-1); }, "Zu viele Einträge in der Liste (-1)"},
      {[&] { list.SetCount(134217728); }, "Zu viele Einträge in der Liste (134217728)"},
  };
  for (const TCase& t : cases) {
    try {
      t.Call();
      ADD_FAILURE() << "no error for " << t.Message;
    } catch (const EListError& e) {
      EXPECT_EQ(e.what(), t.Message);
    }
    // Checked after every case, so any damage is pinned to the call that caused it.
    EXPECT_EQ(Items(), (std::vector<void*>{&a, &b, &c}));
    EXPECT_EQ(list.Capacity(), capacity);
  }
  EXPECT_EQ(reports.size(), 3u);  // only the three appends
}

TEST_F(TVListTest, IndexErrorOnAnEmptyList) {
  // The inner try checks the message and then rethrows, so EXPECT_THROW still sees the type. On an
  // empty list the reported maximum is -1.
  EXPECT_THROW(
      {
        try {
          list.ItemAt(0);
        } catch (const EListError& e) {
          EXPECT_STREQ(e.what(), "Der Index der Liste (0) überschreitet das Maximum (-1)");
          throw;
        }
      },
      EListError);
}

TEST_F(TVListTest, AssignFromCopiesThePointersInOrder) {
  TVList source;
  source.Append(&a);
  source.Append(nullptr);
  source.Append(&c);
  list.Append(&b);
  // AssignFrom first removes b, which is reported as deleted, then copies. The null is copied but
  // not reported, and capacity becomes the source count, 3.
  list.AssignFrom(source);
  EXPECT_EQ(Items(), (std::vector<void*>{&a, nullptr, &c}));
  EXPECT_EQ(list.Capacity(), 3);
  EXPECT_EQ(reports, (std::vector<TReport>{
                         {&b, laAdded}, {&b, laDeleted}, {&a, laAdded}, {&c, laAdded}}));
  list.AssignFrom(list);  // copying onto itself keeps the items
  EXPECT_EQ(list.Count(), 3);
}

}  // namespace
}  // namespace velmora
