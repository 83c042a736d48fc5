// An array with a movable gap: inserting or removing near the last edit costs
// O(1), so line records of a multi-million-line text never move as a block
// while the user types. Holds trivially copyable values only.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

#include "platform/Memory.h"

namespace velmora {

template <typename T>
class TGapArray {
  static_assert(std::is_trivially_copyable_v<T>, "gap array moves its values as bytes");

 public:
  TGapArray() = default;
  TGapArray(const TGapArray&) = delete;
  TGapArray& operator=(const TGapArray&) = delete;
  ~TGapArray() { std::free(Data_); }

  std::size_t size() const { return Capacity_ - GapLength(); }
  std::size_t capacity() const { return Capacity_; }
  bool empty() const { return size() == 0; }

  T& operator[](std::size_t i) { return Data_[Physical(i)]; }
  const T& operator[](std::size_t i) const { return Data_[Physical(i)]; }

  // Opens n value-initialised slots at index i (0..size()); grows when the gap
  // is too small, by the caller's capacity rule passed as minCapacity.
  void insert(std::size_t i, std::size_t n, std::size_t minCapacity) {
    assert(i <= size());
    if (GapLength() < n) reserve(minCapacity > size() + n ? minCapacity : size() + n);
    MoveGapTo(i);
    std::memset(static_cast<void*>(Data_ + GapStart_), 0, n * sizeof(T));
    GapStart_ += n;
  }

  // Removes n values starting at index i; the caller has released what they own.
  void erase(std::size_t i, std::size_t n) {
    assert(i + n <= size());
    MoveGapTo(i);
    GapEnd_ += n;
  }

  void clear() {
    GapStart_ = 0;
    GapEnd_ = Capacity_;
  }

  // Reallocates to exactly n slots (n >= size()); the gap keeps its position.
  void reserve(std::size_t n) {
    assert(n >= size());
    if (n == Capacity_) return;
    std::size_t tail = Capacity_ - GapEnd_;
    if (tail == 0 && n) {
      // Gap at the end (appending): realloc can grow in place or remap pages
      // instead of copying, so loading never holds two record arrays at once.
      T* grown = static_cast<T*>(std::realloc(static_cast<void*>(Data_), n * sizeof(T)));
      if (!grown) throw std::bad_alloc();
      if (n > Capacity_) AdviseBulkUse(grown + Capacity_, (n - Capacity_) * sizeof(T));
      Data_ = grown;
      Capacity_ = GapEnd_ = n;
      return;
    }
    T* fresh = nullptr;
    if (n) {
      fresh = static_cast<T*>(std::malloc(n * sizeof(T)));
      if (!fresh) throw std::bad_alloc();
      AdviseBulkUse(fresh, n * sizeof(T));
      if (GapStart_) std::memcpy(static_cast<void*>(fresh), Data_, GapStart_ * sizeof(T));
      if (tail)
        std::memcpy(static_cast<void*>(fresh + n - tail), Data_ + GapEnd_, tail * sizeof(T));
    }
    std::free(Data_);
    Data_ = fresh;
    Capacity_ = n;
    GapEnd_ = n - tail;
  }

  void release() {
    std::free(Data_);
    Data_ = nullptr;
    Capacity_ = GapStart_ = GapEnd_ = 0;
  }

  // Calls f(value) for every value in order: two straight runs, no per-index branch.
  template <typename F>
  void ForEach(F&& f) {
    for (std::size_t i = 0; i < GapStart_; ++i) f(Data_[i]);
    for (std::size_t i = GapEnd_; i < Capacity_; ++i) f(Data_[i]);
  }
  template <typename F>
  void ForEach(F&& f) const {
    for (std::size_t i = 0; i < GapStart_; ++i) f(static_cast<const T&>(Data_[i]));
    for (std::size_t i = GapEnd_; i < Capacity_; ++i) f(static_cast<const T&>(Data_[i]));
  }

 private:
  std::size_t GapLength() const { return GapEnd_ - GapStart_; }
  std::size_t Physical(std::size_t i) const { return i < GapStart_ ? i : i + GapLength(); }

  void MoveGapTo(std::size_t i) {
    if (i == GapStart_) return;
    if (i < GapStart_) {
      std::size_t n = GapStart_ - i;
      std::memmove(static_cast<void*>(Data_ + GapEnd_ - n), Data_ + i, n * sizeof(T));
      GapStart_ = i;
      GapEnd_ -= n;
    } else {
      std::size_t n = i - GapStart_;
      std::memmove(static_cast<void*>(Data_ + GapStart_), Data_ + GapEnd_, n * sizeof(T));
      GapStart_ = i;
      GapEnd_ += n;
    }
  }

  T* Data_ = nullptr;
  std::size_t Capacity_ = 0;
  std::size_t GapStart_ = 0;
  std::size_t GapEnd_ = 0;
};

}  // namespace velmora
