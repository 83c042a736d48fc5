// A user-editable keyword list kept upper case and in byte order, so that a
// token is found by binary search without being copied or folded first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/StringList.h"

namespace velmora {

// Replaces list with the upper-case words sorted by byte and without repeats.
void SetSortedKeywords(TStringList& list, std::vector<std::string> upperWords);

// True when word, folded to upper case, is an entry of list.
bool SortedKeywordsHave(const TStringList& list, std::string_view word);

}  // namespace velmora
