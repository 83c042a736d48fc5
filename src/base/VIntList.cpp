/*
 * Parses integers in the settings format and keeps them in a list in which each item is its own
 * malloc'd 4-byte block that the list frees. ToCommaText writes with std::to_string and
 * FromCommaText reads each piece with StrToInt, so the decimal form reads back the same.
 */
#include "base/VIntList.h"

#include <cstring>
#include <limits>

namespace velmora {

std::int32_t StrToInt(std::string_view text) {
  // The lambda returns int32_t only so that "return fail()" type-checks. It always throws.
  auto fail = [&]() -> std::int32_t {
    throw EConvertError("'" + std::string(text) + "' ist kein gültiger Integerwert");
  };
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  // The sign comes before any base prefix: "-$10" gives -16.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  unsigned base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // A text that is empty, or only a sign or only a prefix, such as "-" or "$", is rejected.
  if (i == text.size()) return fail();
  // Decimal must fit the signed range; hex may use all 32 bits (so $FFFFFFFF is -1).
  const std::uint64_t limit = base == 16 ? 0xFFFFFFFFull : negative ? 0x80000000ull : 0x7FFFFFFFull;
  std::uint64_t value = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    unsigned digit;
    // Any other character fails, trailing blanks included: "12 " is rejected.
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else return fail();
    value = value * base + digit;
    // The limit is checked after every digit, so value never gets past limit*16+15 and cannot
    // overflow 64 bits.
    if (value > limit) return fail();
  }
  auto bits = static_cast<std::uint32_t>(value);
  // Negation is done on the unsigned value. "-2147483648" gives 0x80000000 and stays INT32_MIN;
  // "-$1" gives 0xFFFFFFFF, which is -1.
  if (negative) bits = 0u - bits;
  return static_cast<std::int32_t>(bits);
}

std::int32_t TVIntList::IntAt(int index) const {
  const void* item = ItemAt(index);
  if (!item) return 0;
  std::int32_t value;
  std::memcpy(&value, item, sizeof value);
  return value;
}

std::string TVIntList::ToCommaText() const {
  std::string text;
  for (int i = 0; i < Count(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(IntAt(i));
  }
  return text;
}

void TVIntList::FromCommaText(std::string_view text) {
  ClearList();
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) comma = text.size();
    if (comma > start) AppendInt(StrToInt(text.substr(start, comma - start)));
    start = comma + 1;
  }
}

void TVIntList::AssignFrom(const TVList& other) {
  auto* source = dynamic_cast<const TVIntList*>(&other);
  // Without the self check, ClearList would free the very blocks that are about to be copied.
  if (!source || source == this) return;
  ClearList();
  // Reserving the full size first means no Grow happens while copying.
  SetCapacity(source->Count());
  for (int i = 0; i < source->Count(); ++i) AppendInt(source->IntAt(i));
}

}  // namespace velmora
