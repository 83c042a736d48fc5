// A user-editable keyword list kept upper case and in byte order, so that a
// token is found by binary search without being copied or folded first.
#include "highlight/CodeSortedKeywords.h"

#include <algorithm>

#include "platform/AnsiText.h"

namespace velmora {

void SetSortedKeywords(TStringList& list, std::vector<std::string> upperWords) {
  // Byte order, so that the binary search of SortedKeywordsHave finds every entry.
  std::sort(upperWords.begin(), upperWords.end());
  upperWords.erase(std::unique(upperWords.begin(), upperWords.end()), upperWords.end());
  list.Clear();
  for (const std::string& word : upperWords) list.Add(word);
}

bool SortedKeywordsHave(const TStringList& list, std::string_view word) {
  auto compare = [word](const std::string& entry) {
    const std::size_t n = std::min(entry.size(), word.size());
    for (std::size_t i = 0; i < n; ++i) {
      const unsigned char a = static_cast<unsigned char>(entry[i]);
      const unsigned char b = AnsiUpperChar(static_cast<unsigned char>(word[i]));
      if (a != b) return a < b ? -1 : 1;
    }
    return entry.size() == word.size() ? 0 : (entry.size() < word.size() ? -1 : 1);
  };
  const std::vector<std::string>& entries = list.Strings();
  std::size_t lo = 0;
  std::size_t hi = entries.size();
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    const int order = compare(entries[mid]);
    if (order == 0) return true;
    if (order < 0) lo = mid + 1;
    else hi = mid;
  }
  return false;
}

}  // namespace velmora
