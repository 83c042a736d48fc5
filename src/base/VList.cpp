/*
 * A growable array of untyped pointers that, according to its ownership mode, deletes objects,
 * frees malloc'd blocks or leaves items alone when they leave the list. Adding a non-null item and
 * deleting one both go through NotifyItem, which calls OnItem first and only then releases the
 * item. Shrinking the count removes items one at a time from the end, so each one is notified.
 * Errors raise EListError with German messages.
 */
#include "base/VList.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace velmora {

namespace {

std::string Substitute(const char* pattern, int value) {
  std::string text = pattern;
  // Only the first "%d" is replaced, so IndexError calls this twice to fill both placeholders in
  // order.
  text.replace(text.find("%d"), 2, std::to_string(value));
  return text;
}

[[noreturn]] void CapacityError(int n) {
  throw EListError(Substitute("Die Kapazität der Liste ist erschöpft (%d)", n));
}

[[noreturn]] void CountError(int n) {
  throw EListError(Substitute("Zu viele Einträge in der Liste (%d)", n));
}

}  // namespace

TVList::~TVList() { ClearList(); }

void TVList::IndexError(int index) const {
  throw EListError(Substitute(
      Substitute("Der Index der Liste (%d) überschreitet das Maximum (%d)", index).c_str(),
      Count_ - 1));
}

void TVList::Grow() {
  // Starting from zero, the capacity runs 4, 8, 12, 28, 44, 60, 76, then 95 (76/4 = 19).
  int delta = Capacity_ > 64 ? Capacity_ / 4 : Capacity_ > 8 ? 16 : 4;
  SetCapacity(Capacity_ + delta);
}

void TVList::NotifyItem(void* item, TVListAction action) {
  if (OnItem) OnItem(*this, item, action);
  // The item is released after the callback, so OnItem still sees it intact.
  if (action == laDeleted) ReleaseItem(item);
}

void TVList::ReleaseItem(void* item) {
  switch (Ownership_) {
    case loObjects: delete static_cast<TVObject*>(item); break;
    case loMemory: std::free(item); break;
    case loNone: break;
  }
}

int TVList::Append(void* item) {
  if (Count_ == Capacity_) Grow();
  int index = Count_;
  Items_.get()[index] = item;
  ++Count_;
  // Null items are stored, but they are never notified or released.
  if (item) NotifyItem(item, laAdded);
  return index;
}

void TVList::InsertAt(int index, void* item) {
  if (index < 0 || index > Count_) IndexError(index);
  if (Count_ == Capacity_) Grow();
  void** items = Items_.get();
  // The tail is copied from the back so that it moves up one place without overwriting itself.
  std::copy_backward(items + index, items + Count_, items + Count_ + 1);
  items[index] = item;
  ++Count_;
  if (item) NotifyItem(item, laAdded);
}

void TVList::DeleteAt(int index) {
  if (index < 0 || index >= Count_) IndexError(index);
  void** items = Items_.get();
  void* item = items[index];
  // The item is out of the array and Count_ is lowered before the notification, so the callback
  // sees the list without it.
  std::copy(items + index + 1, items + Count_, items + index);
  --Count_;
  if (item) NotifyItem(item, laDeleted);
}

void* TVList::ItemAt(int index) const {
  if (index < 0 || index >= Count_) IndexError(index);
  return Items_.get()[index];
}

int TVList::IndexOfItem(const void* item) const {
  for (int i = 0; i < Count_; ++i)
    if (Items_.get()[i] == item) return i;
  return -1;
}

void TVList::MoveItem(int from, int to) {
  if (from == to) return;
  if (to < 0 || to >= Count_) IndexError(to);
  if (from < 0 || from >= Count_) IndexError(from);
  void** items = Items_.get();
  void* item = items[from];
  // When moving forward, the items in between move down one place; otherwise they move up. For
  // example, [a,b,c,d] with from 1 and to 3 gives [a,c,d,b].
  if (from < to)
    std::copy(items + from + 1, items + to + 1, items + from);
  else
    std::copy_backward(items + to, items + from, items + from + 1);
  items[to] = item;
}

void TVList::SetCapacity(int n) {
  // Zero frees the array. Only the pointers are copied; the items themselves are untouched.
  if (n < Count_ || n > kMaxListSize) CapacityError(n);
  if (n == Capacity_) return;
  std::unique_ptr<void*[]> items;
  if (n > 0) {
    items.reset(new void*[n]);
    std::copy(Items_.get(), Items_.get() + Count_, items.get());
  }
  Items_ = std::move(items);
  Capacity_ = n;
}

void TVList::SetCount(int n) {
  if (n < 0 || n > kMaxListSize) CountError(n);
  if (n > Capacity_) SetCapacity(n);
  // New slots are filled with null so they are never released. Shrinking goes through DeleteAt
  // from the end, which needs no shifting and notifies each item.
  if (n > Count_) {
    std::fill(Items_.get() + Count_, Items_.get() + n, nullptr);
    Count_ = n;
  } else {
    while (Count_ > n) DeleteAt(Count_ - 1);
  }
}

void TVList::ClearList() {
  // Items are released first, then the array itself is freed.
  SetCount(0);
  SetCapacity(0);
}

int TVList::AppendInt(std::int32_t value) {
  // Grow first: once the block exists, Append cannot fail before it holds it.
  if (Count_ == Capacity_) Grow();
  void* block = std::malloc(sizeof value);
  if (!block) throw std::bad_alloc();
  std::memcpy(block, &value, sizeof value);
  return Append(block);
}

void TVList::AssignFrom(const TVList& other) {
  if (&other == this) return;
  ClearList();
  SetCapacity(other.Count_);
  for (int i = 0; i < other.Count_; ++i) Append(other.Items_.get()[i]);
}

}  // namespace velmora
