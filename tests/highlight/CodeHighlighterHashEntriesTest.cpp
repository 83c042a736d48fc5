// Keyword hash table chains, lookup and word-list splitting; the keyword
// dispatch table built on the same character values.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "highlight/CodeHighlighterHashEntries.h"
#include "highlight/CodeKeywordTable.h"

namespace velmora {
namespace {

// Follows Next from the bucket's head and returns the keywords in chain order, or an empty vector
// when the bucket is empty.
std::vector<std::string> Chain(const TCodeHashEntryList& list, int bucket) {
  std::vector<std::string> words;
  for (const TCodeHashEntry* e = list.BucketAt(bucket); e; e = e->Next.get()) words.push_back(e->Keyword);
  return words;
}

// Letters share one value per letter regardless of case.
TCodeCharValues CaseFreeValues() {
  // Value-initialised, so every non-letter is 0. Each capital gets 1 to 26, and c + 32 is its
  // lowercase letter, so 'd' and 'D' both get 4.
  TCodeCharValues v{};
  for (int c = 'A'; c <= 'Z'; ++c) v[c] = v[c + 32] = static_cast<std::uint8_t>(c - 'A' + 1);
  return v;
}

// The chain stays sorted by keyword length, and equal lengths keep arrival order: "do" (2), then
// "for" and "end" (3), then "case" (4). Adding to bucket 5 makes Count 6. An index outside
// 0..Count-1, or an empty bucket, gives null.
TEST(CodeHashEntryListTest, ChainsOrderedByLengthThenByArrival) {
  TCodeHashEntryList list;
  list.AddEntry(5, std::make_unique<TCodeHashEntry>("for", 1));
  list.AddEntry(5, std::make_unique<TCodeHashEntry>("do", 2));
  list.AddEntry(5, std::make_unique<TCodeHashEntry>("case", 3));
  list.AddEntry(5, std::make_unique<TCodeHashEntry>("end", 4));
  EXPECT_EQ(Chain(list, 5), (std::vector<std::string>{"do", "for", "end", "case"}));
  EXPECT_EQ(list.Count(), 6);
  EXPECT_EQ(list.BucketAt(0), nullptr);
  EXPECT_EQ(list.BucketAt(-1), nullptr);
  EXPECT_EQ(list.BucketAt(6), nullptr);
  EXPECT_EQ(list.BucketAt(5)->KeywordLength, 2);
}

// Duplicates are found without regard to case. "fOR" is rejected, the message quotes the stored
// spelling "For", and the chain is left unchanged. A negative bucket throws as well.
TEST(CodeHashEntryListTest, DuplicateIgnoringCaseNamesTheKeywordPresent) {
  TCodeHashEntryList list;
  list.AddEntry(3, std::make_unique<TCodeHashEntry>("For", 1));
  list.AddEntry(3, std::make_unique<TCodeHashEntry>("do", 2));
  try {
    list.AddEntry(3, std::make_unique<TCodeHashEntry>("fOR", 9));
    FAIL() << "duplicate accepted";
  } catch (const ECodeHashEntryList& e) {
    EXPECT_STREQ(e.what(), "Keyword \"For\" already in list");
  }
  EXPECT_EQ(Chain(list, 3), (std::vector<std::string>{"do", "For"}));
  EXPECT_THROW(list.AddEntry(-1, std::make_unique<TCodeHashEntry>("x", 1)), ECodeHashEntryList);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

// Find compares through the value table, so any mix of case matches. "beg" and "begins" miss
// because their lengths differ from "begin", a word in another bucket misses, and -1 comes back on
// a miss.
TEST(CodeHashEntryListTest, FindComparesThroughCharacterValues) {
  TCodeHashEntryList list;
  list.AddEntry(1, std::make_unique<TCodeHashEntry>("begin", 10));
  list.AddEntry(1, std::make_unique<TCodeHashEntry>("to", 11));
  const TCodeCharValues values = CaseFreeValues();
  EXPECT_EQ(list.Find(1, "BeGiN", values, -1), 10);
  EXPECT_EQ(list.Find(1, "TO", values, -1), 11);
  EXPECT_EQ(list.Find(1, "beg", values, -1), -1);
  EXPECT_EQ(list.Find(1, "begins", values, -1), -1);
  EXPECT_EQ(list.Find(2, "to", values, -1), -1);
}

// Every character outside the set ends a word, and empty runs from leading, doubled or trailing
// commas produce no call. Each word is passed with the given kind. Empty text gives no calls, and
// a null callback is accepted without any call.
TEST(EnumerateKeywordsTest, SplitsAtEveryNonWordCharacter) {
  std::vector<std::pair<std::string, int>> calls;
  const TCodeKeywordCallback record = [&](std::string_view word, int kind) {
    calls.emplace_back(word, kind);
  };
  const TCharSet letters = CharRange('A', 'Z') | CharRange('a', 'z');
  EnumerateKeywords(7, ",,A,,BC,", letters, record);
  EXPECT_EQ(calls, (std::vector<std::pair<std::string, int>>{{"A", 7}, {"BC", 7}}));

  calls.clear();
  EnumerateKeywords(1, "", letters, record);
  EnumerateKeywords(1, "one two", letters, nullptr);
  EXPECT_TRUE(calls.empty());
}

// A word's slot is the sum of its character values, so the anagrams "and" and "dan" share slot 19.
// cmpValues therefore still compares the letters in order, and "nad" misses. Building "zz" throws
// because 26 + 26 = 52 is past the limit of 40; "or" and "OR" throw as duplicates under value
// comparison.
TEST(CodeKeywordTableTest, SlotsByValueSumAndBothComparisons) {
  const TCodeCharValues values = CaseFreeValues();
  const TCodeKeywordTable caseFree({{"and", 1}, {"dan", 2}, {"or", 3}}, values, 40,
                                   TCodeKeywordTable::cmpValues);
  const int sum = 1 + 14 + 4;  // a, n, d: anagrams share the slot
  EXPECT_EQ(caseFree.Find(sum, "AND"), 1);
  EXPECT_EQ(caseFree.Find(sum, "Dan"), 2);
  EXPECT_EQ(caseFree.Find(sum, "nad"), -1);
  EXPECT_EQ(caseFree.Find(sum + 1, "and"), -1);
  EXPECT_EQ(caseFree.Find(99, "and"), -1);

  // cmpExact compares raw bytes, so only the stored spelling matches.
  const TCodeKeywordTable exact({{"and", 1}}, values, 40, TCodeKeywordTable::cmpExact);
  EXPECT_EQ(exact.Find(sum, "and"), 1);
  EXPECT_EQ(exact.Find(sum, "AND"), -1);

  EXPECT_THROW(TCodeKeywordTable({{"zz", 0}}, values, 40, TCodeKeywordTable::cmpValues),
               std::logic_error);
  EXPECT_THROW(TCodeKeywordTable({{"or", 0}, {"OR", 1}}, values, 40, TCodeKeywordTable::cmpValues),
               std::logic_error);
}

}  // namespace
}  // namespace velmora
