/*
 * Reads and writes TStrings items by index, growing the list with empty items as needed, and
 * builds the stored CR LF text of a slot list.
 */
#include "settings/TextRecordLists.h"

namespace velmora {

namespace {
bool IsBlankText(const std::string& text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) > ' ') return false;
  return true;
}
}  // namespace

std::string ListItemOrEmpty(const TStrings& list, int index) {
  return index >= 0 && index < list.Count() ? list[index] : std::string();
}

void SetListItem(TStrings& list, int index, const std::string& text) {
  // A negative index raises EStringListError instead of growing the list.
  if (index < 0) throw EStringListError("Listenindex überschreitet das Maximum (" + std::to_string(index) + ")");
  while (list.Count() <= index) list.Add("");
  list.Put(index, text);
}

std::string SlotListText(const std::vector<std::string>& items) {
  // E.g. {"a", "", "b", " "} gives "a\r\n\r\nb": the inner empty slot stays, so "b" keeps number
  // 3.
  std::size_t count = items.size();
  while (count > 0 && IsBlankText(items[count - 1])) --count;
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    if (i) text += "\r\n";
    text += items[i];
  }
  return text;
}

}  // namespace velmora
