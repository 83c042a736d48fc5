// The program-wide list of highlighter classes, each listed once.
#include "highlight/CodeHighlighterList.h"

#include <stdexcept>

namespace velmora {

const TCodeHighlighterClass& TCodeHighlighterList::operator[](int index) const {
  // Any index outside 0 to Count() - 1 throws; for example, with three classes listed, index 3 or
  // -1 throws with that number in the message.
  if (index < 0 || index >= Count())
    throw std::out_of_range("Highlighter class index out of bounds (" + std::to_string(index) + ")");
  return Items_[static_cast<std::size_t>(index)];
}

int TCodeHighlighterList::IndexOf(std::type_index type) const {
  for (std::size_t i = 0; i < Items_.size(); ++i)
    if (Items_[i].Type == type) return static_cast<int>(i);
  // A linear search by type identity; -1 when the type is not listed.
  return -1;
}

bool TCodeHighlighterList::Add(const TCodeHighlighterClass& cls) {
  // A second Add of the same type keeps the first entry unchanged.
  if (IndexOf(cls.Type) >= 0) return false;
  Items_.push_back(cls);
  return true;
}

TCodeHighlighterList& GetPlaceableHighlighters() {
  // A function-local static, created on the first call.
  static TCodeHighlighterList list;
  return list;
}

// The result of Add is dropped, so registering a class twice silently does nothing.
void RegisterHighlighterClass(const TCodeHighlighterClass& cls) { GetPlaceableHighlighters().Add(cls); }

}  // namespace velmora
