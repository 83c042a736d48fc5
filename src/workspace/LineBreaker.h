// Breaks a text into runs no longer than a width by inserting CRs after
// break characters.
#pragma once

#include <string>

namespace velmora {

class TCodeStringList;

struct TLineBreakResult {
  std::string Text;
  bool Changed = false;
};

// Positions count every character of the text, line breaks included. A run
// without any break character (a word longer than the width) is left whole:
// the break goes after the first break character behind it, so every run
// gets at most one break and the work always ends. With deleteOldBreaks,
// CR LF pairs and single CRs are removed first: between two words one
// becomes a space, beside a blank or after "-", "/" or "\\" (which join the
// parts of a word) it just goes, and the breaks around an empty line stay.
// Each paragraph those leave is then broken on its own, after a blank, one
// of those three, or a break character before a blank, so that breaking the
// result again changes nothing. One pass, linear in the text's size.
TLineBreakResult BreakTextLines(std::string text, int width, bool deleteOldBreaks);

// The same for the lines of a buffer, each ending in CR LF: with
// deleteOldBreaks the joined text is built from the lines directly, so a
// huge text is not first copied whole and then joined.
TLineBreakResult BreakBufferLines(const TCodeStringList& lines, int width, bool deleteOldBreaks);

bool IsLineBreakChar(char c);

}  // namespace velmora
