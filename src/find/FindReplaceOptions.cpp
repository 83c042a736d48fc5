/*
 * Translates the dialog's search flags into the editor's flags, and keeps the drop-down histories
 * with the newest entry first, no duplicates and a cap on their length.
 */
#include "find/FindReplaceOptions.h"

namespace velmora {

TSearchReplaceOptions SearchReplaceOptionsOf(TVFindReplaceOptions options) {
  static constexpr struct {
    TVFindReplaceOption From;
    TSearchReplaceOption To;
  } kMap[] = {
      {soCaseSensitive, srCaseSensitive}, {soWholeWord, srWholeWords},
      {soBackward, srBackward},           {soMarkedText, srSelectionOnly},
      {soStartAtBeginning, srWholeScope}, {soReplace, srReplace},
      {soReplaceAll, srReplaceAll},       {soPrompt, srConfirm},
      {soRegularExpression, srRegularExpression},
  };
  // Bits without an entry in kMap are dropped. For example, soCaseSensitive|soWholeText|soReplace
  // gives srCaseSensitive|srReplace.
  TSearchReplaceOptions result = 0;
  for (const auto& entry : kMap)
    if (options & entry.From) result |= entry.To;
  return result;
}

void AddToHistory(TStringList& history, const std::string& text, int maxItems) {
  if (text.empty()) return;
  // Walking down from the end keeps the indices still to be visited valid when Delete shifts the
  // items after them. Every copy of the text is removed.
  for (int i = history.Count() - 1; i >= 0; --i)
    if (history[i] == text) history.Delete(i);
  // Example: history ["b","a"] with text "a" becomes ["a","b"]. Trimming from the end drops the
  // oldest entries first.
  history.Insert(0, text);
  while (history.Count() > maxItems) history.Delete(history.Count() - 1);
}

}  // namespace velmora
