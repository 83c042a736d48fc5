// Keyword dispatch table: the sum of an identifier's character values picks a
// slot, and only the few keywords of that slot are compared.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "highlight/CodeHighlighterHashEntries.h"

namespace velmora {

class TCodeKeywordTable {
 public:
  struct TWord {
    std::string_view Word;
    int Tag;
  };
  enum TCompare { cmpValues, cmpExact };

  // Every word's sum (under values) must lie below slots. With cmpValues two
  // characters match when their values are equal; cmpExact compares bytes.
  TCodeKeywordTable(std::initializer_list<TWord> words, const TCodeCharValues& values, int slots,
                    TCompare compare);

  int Slots() const { return static_cast<int>(SlotStart_.size()) - 1; }
  const TCodeCharValues& Values() const { return Values_; }
  // The length of the longest word.
  int MaxLength() const { return MaxLength_; }

  // The slot of a word: the sum of its values, or -1 for a word longer than
  // every keyword. Such a word is no keyword, so nothing is summed: over a
  // word of millions of letters the sum would overflow.
  int SlotOf(std::string_view word) const {
    if (word.size() > static_cast<std::size_t>(MaxLength_)) return -1;
    int sum = 0;
    for (unsigned char c : word) sum += Values_[c];
    return sum;
  }

  // The tag of the word in slot sum that equals token, or -1; a sum of -1
  // (SlotOf's answer for a long word) finds nothing.
  int Find(int sum, std::string_view token) const {
    if (sum < 0 || sum >= Slots()) return -1;
    for (int i = SlotStart_[sum]; i < SlotStart_[sum + 1]; ++i)
      if (Equal(Words_[i].Word, token)) return Words_[i].Tag;
    return -1;
  }
  int Find(std::string_view word) const { return Find(SlotOf(word), word); }

 private:
  bool Equal(std::string_view word, std::string_view token) const {
    if (word.size() != token.size()) return false;
    if (Compare_ == cmpExact) return word == token;
    for (std::size_t i = 0; i < word.size(); ++i)
      if (Values_[static_cast<unsigned char>(word[i])] != Values_[static_cast<unsigned char>(token[i])])
        return false;
    return true;
  }

  TCodeCharValues Values_;
  TCompare Compare_;
  int MaxLength_ = 0;
  std::vector<int> SlotStart_;  // words of slot s: [SlotStart_[s], SlotStart_[s + 1])
  std::vector<TWord> Words_;
};

}  // namespace velmora
