// Options of the editor's search-and-replace and the owner's answer to a replacement prompt.
#pragma once

#include <cstdint>

namespace velmora {

// Search-and-replace options (a set of flags).
enum TSearchReplaceOption : std::uint16_t {
  srCaseSensitive = 1u << 0,
  srWholeWords = 1u << 1,
  srBackward = 1u << 2,
  srWholeScope = 1u << 3,
  srSelectionOnly = 1u << 4,
  srReplace = 1u << 5,
  srReplaceAll = 1u << 6,
  srConfirm = 1u << 7,
  srRegularExpression = 1u << 8,
};
using TSearchReplaceOptions = std::uint16_t;

// What the owner decides for one occurrence; the prompt starts with rpCancel.
enum TCodeReplaceAction : std::uint8_t {
  rpCancel = 0,
  rpSkip = 1,
  rpReplace = 2,
  rpReplaceAll = 3,
};

}  // namespace velmora
