// Keyword dispatch table: the sum of an identifier's character values picks a
// slot, and only the few keywords of that slot are compared.
#include "highlight/CodeKeywordTable.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace velmora {

// Lays the words out as a counting sort: Words_ holds them grouped by sum, and SlotStart_ holds
// prefix counts. For example, with slots 5 and words of sums 3, 1, 3, the counts land at index sum
// + 1 as [0,0,1,0,2,0], and the prefix sums give [0,0,1,1,3,3], so slot 1 is [0,1) and slot 3 is
// [1,3).
TCodeKeywordTable::TCodeKeywordTable(std::initializer_list<TWord> words,
                                     const TCodeCharValues& values, int slots, TCompare compare)
    : Values_(values), Compare_(compare), SlotStart_(static_cast<std::size_t>(slots) + 1, 0) {
  std::vector<std::pair<int, TWord>> bySum;
  for (const TWord& w : words) {
    int sum = 0;
    for (unsigned char c : w.Word) sum += values[c];
    // A sum at or past slots would index beyond SlotStart_, so the word is refused at construction
    // instead of being silently lost.
    if (sum >= slots)
      throw std::logic_error("Keyword \"" + std::string(w.Word) + "\" lies beyond the table");
    // The duplicate test uses Equal, so under cmpValues two words whose characters have equal
    // values count as the same word even when their bytes differ. The pass over bySum makes
    // construction quadratic in the list length.
    for (const auto& [otherSum, other] : bySum)
      if (otherSum == sum && Equal(other.Word, w.Word))
        throw std::logic_error("Keyword \"" + std::string(other.Word) + "\" already in list");
    bySum.emplace_back(sum, w);
    // SlotOf and Find treat any word longer than this as no keyword, without summing it.
    MaxLength_ = std::max(MaxLength_, static_cast<int>(w.Word.size()));
  }
  // The stable sort keeps list order within a slot, so Find compares a slot's words in the order
  // they were given.
  std::stable_sort(bySum.begin(), bySum.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [sum, w] : bySum) {
    Words_.push_back(w);
    // The count goes one index past the sum, so that after the prefix sum below SlotStart_[s] is
    // the first index of slot s and SlotStart_[s + 1] is its end.
    ++SlotStart_[static_cast<std::size_t>(sum) + 1];
  }
  for (std::size_t s = 1; s < SlotStart_.size(); ++s) SlotStart_[s] += SlotStart_[s - 1];
}

}  // namespace velmora
