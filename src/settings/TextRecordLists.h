// The main window keeps tools, favourites and user fields as string lists
// whose items are text records; these read and write their items and give
// the stored text of a list whose items are numbered slots.
#pragma once

#include <string>
#include <vector>

#include "platform/StringList.h"

namespace velmora {

// Item index, or the empty text when the list has no such item.
std::string ListItemOrEmpty(const TStrings& list, int index);
// Sets item index, first appending empty items up to it.
void SetListItem(TStrings& list, int index, const std::string& text);

// The stored text of a list of numbered slots (tools, user fields): the
// items joined by CR LF, without the empty ones at the end, so that every
// slot comes back with its number. An item of blanks only counts as empty.
std::string SlotListText(const std::vector<std::string>& items);

}  // namespace velmora
