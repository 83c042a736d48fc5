// Keyword hash table for highlighters that keep their keywords in word lists,
// and the splitting of such lists into words.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "highlight/CodeCharSet.h"

namespace velmora {

class ECodeHashEntryList : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TCodeHashEntry {
  TCodeHashEntry(std::string keyword, int kind)
      : Keyword(std::move(keyword)), KeywordLength(static_cast<int>(Keyword.size())), Kind(kind) {}
  ~TCodeHashEntry();
  TCodeHashEntry(const TCodeHashEntry&) = delete;
  TCodeHashEntry& operator=(const TCodeHashEntry&) = delete;

  std::string Keyword;
  int KeywordLength;
  int Kind;
  std::unique_ptr<TCodeHashEntry> Next;  // rest of the bucket's chain
};

// Character values for the lookup comparison: characters match when their
// values are equal, so a table that gives both cases one value ignores case.
using TCodeCharValues = std::array<std::uint8_t, 256>;

// The characters of chars as their upper-case selves, all else 0: word lists
// compared under it ignore case.
constexpr TCodeCharValues UpperCaseValues(const std::array<bool, 256>& chars) {
  TCodeCharValues v{};
  for (int c = 0; c < 256; ++c)
    if (chars[static_cast<std::size_t>(c)])
      v[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c >= 'a' && c <= 'z' ? c - 32 : c);
  return v;
}

// Both cases of each letter numbered from first in alphabetical order, all
// else 0: small sums for case-insensitive keyword slots.
constexpr TCodeCharValues CaseFoldedLetterValues(int first = 1) {
  TCodeCharValues v{};
  for (int i = 0; i < 26; ++i) {
    v[static_cast<std::size_t>('A' + i)] = static_cast<std::uint8_t>(first + i);
    v[static_cast<std::size_t>('a' + i)] = static_cast<std::uint8_t>(first + i);
  }
  return v;
}

// Letters 1-26 in either case, digits 27-36 and then each of extras in
// turn from 37: every identifier character with a value of its own.
constexpr TCodeCharValues CaseFoldedIdentValues(std::string_view extras) {
  TCodeCharValues v = CaseFoldedLetterValues();
  for (int c = '0'; c <= '9'; ++c) v[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c - '0' + 27);
  int next = 37;
  for (unsigned char c : extras) v[c] = static_cast<std::uint8_t>(next++);
  return v;
}

class TCodeHashEntryList {
 public:
  // Chains stay ordered by ascending keyword length, equal lengths in the
  // order added; a keyword equal to one in the bucket (case ignored) is refused.
  void AddEntry(int bucket, std::unique_ptr<TCodeHashEntry> entry);
  const TCodeHashEntry* BucketAt(int bucket) const;
  int Count() const { return static_cast<int>(Buckets_.size()); }
  void Clear() {
    Buckets_.clear();
    MaxKeywordLength_ = 0;
  }
  // The length of the longest keyword: a longer word is none.
  int MaxKeywordLength() const { return MaxKeywordLength_; }

  // The kind of the first keyword of the bucket equal to token under values,
  // or notFound.
  int Find(int bucket, std::string_view token, const TCodeCharValues& values, int notFound) const;

 private:
  std::vector<std::unique_ptr<TCodeHashEntry>> Buckets_;
  int MaxKeywordLength_ = 0;
};

// The sum of the values of word's characters: the hash of the lists filled by
// AddWordsBySum, taken modulo their bucket count.
inline int ValueSum(std::string_view word, const TCodeCharValues& values) {
  int sum = 0;
  for (unsigned char c : word) sum += values[c];
  return sum;
}

// The bucket of word in a list filled by AddWordsBySum, or -1 (none) for a
// word longer than every keyword: its sum is not taken, as over a word of
// millions of letters it would overflow.
inline int SumBucket(const TCodeHashEntryList& list, std::string_view word,
                     const TCodeCharValues& values, int buckets) {
  if (word.size() > static_cast<std::size_t>(list.MaxKeywordLength())) return -1;
  return ValueSum(word, values) % buckets;
}

// Adds every word as kind, in the bucket of its value sum modulo buckets.
void AddWordsBySum(TCodeHashEntryList& list, std::span<const char* const> words, int kind,
                   const TCodeCharValues& values, int buckets);

// True when text, each character mapped through values, is word; word is
// written in mapped form (upper case under a table that folds case).
inline bool MapsTo(std::string_view text, std::string_view word, const TCodeCharValues& values) {
  if (text.size() != word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (values[static_cast<unsigned char>(text[i])] != static_cast<unsigned char>(word[i])) return false;
  return true;
}

inline bool MapsToAny(std::string_view text, std::initializer_list<std::string_view> words,
                      const TCodeCharValues& values) {
  for (std::string_view word : words)
    if (MapsTo(text, word, values)) return true;
  return false;
}

using TCodeKeywordCallback = std::function<void(std::string_view word, int kind)>;

// Calls callback(word, kind) for each maximal run of wordChars in wordList.
void EnumerateKeywords(int kind, std::string_view wordList, const TCharSet& wordChars,
                       const TCodeKeywordCallback& callback);

}  // namespace velmora
