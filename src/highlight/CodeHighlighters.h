// The highlighter classes the program knows, registered in one call at start-up.
#pragma once

namespace velmora {

// Registers every language highlighter class, in the order the main window
// holds its instances; calling it again changes nothing.
void RegisterStandardHighlighters();

}  // namespace velmora
