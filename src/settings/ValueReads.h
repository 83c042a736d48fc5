// Reading a group of stored values one by one: a value that cannot be read
// (of the wrong type) keeps its default and the others are still read; the
// first failure is raised once the group is done, so it is reported.
#pragma once

#include <exception>
#include <utility>

namespace velmora {

class TValueReads {
 public:
  template <class T, class F>
  T Read(F&& read, T def) {
    try {
      return std::forward<F>(read)();
    } catch (const std::exception&) {
      if (!First_) First_ = std::current_exception();
      return def;
    }
  }
  void RaiseFirst() const {
    if (First_) std::rethrow_exception(First_);
  }

 private:
  std::exception_ptr First_;
};

}  // namespace velmora
