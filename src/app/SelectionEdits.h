// Edits of the selected text that keep it where it is: case changes and
// the like byte range by byte range, and shifting a block by one column.
// Each is one undo step that gives back text and selection; one that
// changes nothing records nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace velmora {

class TCustomCodeEditor;

// Maps the selected bytes of every line in the selection's mode (nothing
// padded, no line joined); false when nothing changed.
bool TransformSelection(TCustomCodeEditor& editor, const std::function<std::string(std::string_view)>& map);

// One space more (right) or less (left) before the block on every selected
// line; left takes only spaces right would have added. In normal mode right
// also shifts the line a selection ends at the start of and selects exactly
// the shifted text; left's selection then starts two characters earlier,
// taking in the line break before the block. False when nothing changed.
bool ShiftSelection(TCustomCodeEditor& editor, bool right);


}  // namespace velmora
