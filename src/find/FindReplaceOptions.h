// The find/replace dialog's option sets and their meaning for the editor.
#pragma once

#include <cstdint>
#include <string>

#include "editor/CodeSearchTypes.h"
#include "platform/StringList.h"

namespace velmora {

// What a search asks for (a 16-bit set of flags).
enum TVFindReplaceOption : std::uint16_t {
  soCaseSensitive = 1u << 0,
  soWholeWord = 1u << 1,
  soRegularExpression = 1u << 2,
  soBackward = 1u << 3,
  soStartAtBeginning = 1u << 4,
  soWholeText = 1u << 5,
  soMarkedText = 1u << 6,
  soSearchAllDocuments = 1u << 7,
  soReplace = 1u << 8,
  soReplaceAll = 1u << 9,
  soPrompt = 1u << 10,
};
using TVFindReplaceOptions = std::uint16_t;

// Which of the dialog's controls are disabled or hidden (a 16-bit set).
enum TDialogOption : std::uint16_t {
  doDisableCaseSensitive = 1u << 0,
  doDisableWholeWord = 1u << 1,
  doDisableRegularExpression = 1u << 2,
  doDisableForward = 1u << 3,
  doDisableBackward = 1u << 4,
  doDisableStartAtCursor = 1u << 5,
  doDisableStartAtBeginning = 1u << 6,
  doDisableWholeText = 1u << 7,
  doDisableMarkedText = 1u << 8,
  doDisableSearchAllDocuments = 1u << 9,
  doHideHelpButton = 1u << 10,
  doHideReplaceAllButton = 1u << 11,
  doDisablePrompt = 1u << 12,
};
using TDialogOptions = std::uint16_t;

enum class TVFindReplaceDialogKind { dkFind, dkReplace };

// The editor's search options for a dialog search. "Whole text" and "all
// documents" have no counterpart in the editor: the first is the default,
// the caller handles the second.
TSearchReplaceOptions SearchReplaceOptionsOf(TVFindReplaceOptions options);

// Puts a text at the front of a drop-down history: most recent first, each
// text once (compared exactly, as a case-sensitive search would), at most
// `maxItems` entries. Empty texts are not remembered.
void AddToHistory(TStringList& history, const std::string& text, int maxItems = 20);

}  // namespace velmora
