// A fixed set of words with a tag each, found by an open-addressed hash.
#include "highlight/CodeWordSet.h"

namespace velmora {

namespace {

template <class F>
void ForEachWord(std::string_view words, F f) {
  std::size_t at = 0;
  while (at < words.size()) {
    while (at < words.size() && words[at] == ' ') ++at;
    std::size_t end = at;
    while (end < words.size() && words[end] != ' ') ++end;
    if (end > at) f(words.substr(at, end - at));
    at = end;
  }
}

}  // namespace

TCodeWordSet::TCodeWordSet(std::initializer_list<TGroup> groups, TCompare compare) : Compare_(compare) {
  std::size_t count = 0;
  for (const TGroup& group : groups) ForEachWord(group.Words, [&](std::string_view) { ++count; });
  // At most half full, so that a miss ends after a few slots.
  std::size_t size = 8;
  while (size < 2 * count) size *= 2;
  Slots_.resize(size);
  Mask_ = static_cast<std::uint32_t>(size - 1);
  for (const TGroup& group : groups) ForEachWord(group.Words, [&](std::string_view w) { Insert(w, group.Tag); });
}

void TCodeWordSet::Insert(std::string_view word, int tag) {
  if (word.size() > MaxLength_) MaxLength_ = word.size();
  for (std::uint32_t slot = Hash(word) & Mask_;; slot = (slot + 1) & Mask_) {
    TEntry& entry = Slots_[slot];
    if (entry.Word.empty()) {
      entry = {word, tag};
      return;
    }
    if (Equal(entry.Word, word)) return;
  }
}

}  // namespace velmora
