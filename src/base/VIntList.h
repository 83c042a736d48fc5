// A list of 32-bit integers, each in its own block, with a comma text form.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/VList.h"

namespace velmora {

// A text is no integer: "'%s' ist kein gültiger Integerwert".
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads an integer the way the settings were always written: leading blanks,
// an optional sign, then decimal digits or hex after "$" or "0x".
std::int32_t StrToInt(std::string_view text);

class TVIntList : public TVList {
 public:
  TVIntList() : TVList(loMemory) {}

  // 0 when the item is null.
  std::int32_t IntAt(int index) const;
  // "3,-2,17"; an empty list gives "".
  std::string ToCommaText() const;
  // Empty pieces are skipped; a bad piece raises EConvertError after the
  // integers before it have been appended.
  void FromCommaText(std::string_view text);
  // Copies only from another TVIntList, with fresh blocks; anything else
  // leaves this list unchanged.
  void AssignFrom(const TVList& other) override;
};

}  // namespace velmora
