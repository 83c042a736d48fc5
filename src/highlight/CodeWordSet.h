// A fixed set of words with a tag each, found by an open-addressed hash over
// the word's bytes. A word longer than the longest entry is no entry and is
// never hashed, so lookups cost at most that many steps whatever the token.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace velmora {

class TCodeWordSet {
 public:
  struct TGroup {
    int Tag;
    std::string_view Words;  // separated by blanks
  };
  enum TCompare { cmpExact, cmpIgnoreCase };

  // The words must outlive the set (string literals do); a word listed twice
  // keeps its first tag.
  TCodeWordSet(std::initializer_list<TGroup> groups, TCompare compare = cmpExact);

  // The tag of word, or -1.
  int Find(std::string_view word) const {
    if (word.size() > MaxLength_ || word.empty()) return -1;
    for (std::uint32_t slot = Hash(word) & Mask_;; slot = (slot + 1) & Mask_) {
      const TEntry& entry = Slots_[slot];
      if (entry.Word.empty()) return -1;
      if (Equal(entry.Word, word)) return entry.Tag;
    }
  }
  std::size_t MaxLength() const { return MaxLength_; }

 private:
  struct TEntry {
    std::string_view Word;
    int Tag = -1;
  };
  static unsigned char Fold(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }
  std::uint32_t Hash(std::string_view word) const {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : word) h = (h ^ (Compare_ == cmpIgnoreCase ? Fold(c) : c)) * 16777619u;
    return h;
  }
  bool Equal(std::string_view a, std::string_view b) const {
    if (a.size() != b.size()) return false;
    if (Compare_ == cmpExact) return a == b;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (Fold(static_cast<unsigned char>(a[i])) != Fold(static_cast<unsigned char>(b[i]))) return false;
    return true;
  }
  void Insert(std::string_view word, int tag);

  TCompare Compare_;
  std::size_t MaxLength_ = 0;
  std::uint32_t Mask_ = 0;
  std::vector<TEntry> Slots_;
};

}  // namespace velmora
