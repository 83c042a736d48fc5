// Keyword hash table for highlighters that keep their keywords in word lists,
// and the splitting of such lists into words.
#include "highlight/CodeHighlighterHashEntries.h"

#include <algorithm>

#include "platform/StringList.h"

namespace velmora {

// Each step moves the next node's link out before the current node is freed, so every node's own
// destructor finds an empty Next and does no further unlinking.
TCodeHashEntry::~TCodeHashEntry() {
  // Unlink iteratively so that a long chain cannot exhaust the stack.
  std::unique_ptr<TCodeHashEntry> rest = std::move(Next);
  while (rest) rest = std::move(rest->Next);
}

// The bucket vector grows on demand: adding to bucket 5 of an empty list makes Count() 6, with
// buckets 0 to 4 left empty.
void TCodeHashEntryList::AddEntry(int bucket, std::unique_ptr<TCodeHashEntry> entry) {
  if (bucket < 0) throw ECodeHashEntryList("Negative keyword bucket " + std::to_string(bucket));
  if (static_cast<std::size_t>(bucket) >= Buckets_.size())
    Buckets_.resize(static_cast<std::size_t>(bucket) + 1);
  std::unique_ptr<TCodeHashEntry>* link = &Buckets_[static_cast<std::size_t>(bucket)];
  // Check the whole chain for the duplicate before linking anything in.
  for (const TCodeHashEntry* e = link->get(); e; e = e->Next.get())
    if (SameText(e->Keyword, entry->Keyword))
      throw ECodeHashEntryList("Keyword \"" + e->Keyword + "\" already in list");
  // Taken only after the duplicate check, so a refused keyword never raises the maximum.
  MaxKeywordLength_ = std::max(MaxKeywordLength_, entry->KeywordLength);
  while (*link && (*link)->KeywordLength <= entry->KeywordLength) link = &(*link)->Next;
  entry->Next = std::move(*link);
  *link = std::move(entry);
}

const TCodeHashEntry* TCodeHashEntryList::BucketAt(int bucket) const {
  if (bucket < 0 || static_cast<std::size_t>(bucket) >= Buckets_.size()) return nullptr;
  return Buckets_[static_cast<std::size_t>(bucket)].get();
}

int TCodeHashEntryList::Find(int bucket, std::string_view token, const TCodeCharValues& values,
                             int notFound) const {
  const int length = static_cast<int>(token.size());
  // Chains ascend by length, so the walk stops at the first longer keyword; an out-of-range bucket
  // yields null and so notFound.
  for (const TCodeHashEntry* e = BucketAt(bucket); e && e->KeywordLength <= length;
       e = e->Next.get()) {
    if (e->KeywordLength != length) continue;
    bool same = true;
    // Characters are compared by value, so under a case-folding table "Begin" matches "BEGIN".
    for (int i = 0; i < length && same; ++i)
      same = values[static_cast<unsigned char>(token[i])] ==
             values[static_cast<unsigned char>(e->Keyword[i])];
    if (same) return e->Kind;
  }
  return notFound;
}

// The bucket count must be above zero, as it is the divisor.
void AddWordsBySum(TCodeHashEntryList& list, std::span<const char* const> words, int kind,
                   const TCodeCharValues& values, int buckets) {
  for (const char* word : words)
    list.AddEntry(ValueSum(word, values) % buckets, std::make_unique<TCodeHashEntry>(word, kind));
}

void EnumerateKeywords(int kind, std::string_view wordList, const TCharSet& wordChars,
                       const TCodeKeywordCallback& callback) {
  if (!callback) return;
  std::size_t i = 0;
  while (i < wordList.size()) {
    while (i < wordList.size() && !wordChars.test(static_cast<unsigned char>(wordList[i]))) ++i;
    const std::size_t start = i;
    while (i < wordList.size() && wordChars.test(static_cast<unsigned char>(wordList[i]))) ++i;
    if (i > start) callback(wordList.substr(start, i - start), kind);
  }
}

}  // namespace velmora
