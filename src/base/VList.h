// A growable array of untyped item pointers that can own its items.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>

#include "base/VObject.h"

namespace velmora {

// Raised for a bad index, capacity or count; the list is left unchanged.
class EListError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the list does with an item that leaves it.
enum TVListOwnership : std::uint8_t {
  loNone = 0,     // nothing
  loObjects = 1,  // delete it as a TVObject
  loMemory = 2,   // std::free it as a raw block
};

// What happened to an item, as told to the item event.
enum TVListAction : std::uint8_t { laAdded = 0, laDeleted = 2 };

class TVList : public TVObject {
 public:
  using TItemEvent = std::function<void(TVList& sender, void* item, TVListAction action)>;

  static constexpr int kMaxListSize = 134217727;

  explicit TVList(TVListOwnership ownership = loNone) : Ownership_(ownership) {}
  ~TVList() override;
  TVList(const TVList&) = delete;
  TVList& operator=(const TVList&) = delete;

  int Append(void* item);
  void InsertAt(int index, void* item);
  void DeleteAt(int index);
  void* ItemAt(int index) const;
  int IndexOfItem(const void* item) const;
  // Moves without releasing or reporting the item.
  void MoveItem(int from, int to);
  void SetCapacity(int n);
  void SetCount(int n);
  void ClearList();
  // Appends a std::malloc'ed 4-byte block holding the value.
  int AppendInt(std::int32_t value);

  // Objects go in through their TVObject base, so that an owning list later
  // deletes the pointer it was given even under multiple inheritance.
  template <std::derived_from<TVObject> T>
  int Append(T* item) { return Append(static_cast<void*>(static_cast<TVObject*>(item))); }
  template <std::derived_from<TVObject> T>
  void InsertAt(int index, T* item) {
    InsertAt(index, static_cast<void*>(static_cast<TVObject*>(item)));
  }
  template <std::derived_from<TVObject> T>
  int IndexOfItem(const T* item) const {
    return IndexOfItem(static_cast<const void*>(static_cast<const TVObject*>(item)));
  }

  // Clears this list and appends every item pointer of the other one; with an
  // owning list the two then share the items, so only one of them may own.
  virtual void AssignFrom(const TVList& other);

  int Count() const { return Count_; }
  int Capacity() const { return Capacity_; }
  TVListOwnership Ownership() const { return Ownership_; }
  void SetOwnership(TVListOwnership ownership) { Ownership_ = ownership; }

  TItemEvent OnItem;

 protected:
  virtual void Grow();
  // Tells the item event, then releases a deleted item by the ownership mode.
  virtual void NotifyItem(void* item, TVListAction action);

 private:
  [[noreturn]] void IndexError(int index) const;
  void ReleaseItem(void* item);

  std::unique_ptr<void*[]> Items_;
  int Count_ = 0;
  int Capacity_ = 0;
  TVListOwnership Ownership_;
};

}  // namespace velmora
