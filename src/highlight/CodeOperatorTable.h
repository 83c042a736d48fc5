// Multi-character operators looked up at a position in the line. Most
// characters start no such operator, so two character tables reject them
// before the list is walked.
#pragma once

#include <array>
#include <cstring>
#include <span>
#include <string_view>

namespace velmora {

struct TCodeOperatorTable {
  std::span<const std::string_view> Operators;  // longest first where one begins another
  std::array<bool, 256> First{};
  std::array<bool, 256> Second{};
};

// Every operator must be at least two characters long.
constexpr TCodeOperatorTable MakeOperatorTable(std::span<const std::string_view> operators) {
  TCodeOperatorTable table{operators};
  for (std::string_view op : operators) {
    table.First[static_cast<unsigned char>(op[0])] = true;
    table.Second[static_cast<unsigned char>(op[1])] = true;
  }
  return table;
}

// Length of the operator at p, else 1; p must be NUL-terminated.
inline int OperatorLength(const TCodeOperatorTable& table, const char* p) {
  if (!table.First[static_cast<unsigned char>(p[0])] || !table.Second[static_cast<unsigned char>(p[1])])
    return 1;
  for (std::string_view op : table.Operators)
    if (std::strncmp(p, op.data(), op.size()) == 0) return static_cast<int>(op.size());
  return 1;
}

}  // namespace velmora
