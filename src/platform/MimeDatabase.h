// The system's shared MIME database: which type a file extension has.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct TMimeTypeInfo {
  std::string Name;     // "text/plain"
  std::string Comment;  // the type's description in the user's language
};

class TMimeDatabase {
 public:
  virtual ~TMimeDatabase() = default;
  // The type of files with the extension (".txt"); nothing when none is known.
  virtual std::optional<TMimeTypeInfo> TypeForExtension(const std::string& extension) const = 0;
  // Every extension (".txt") the database names in a plain "*.ext" pattern,
  // sorted and without duplicates, letter case ignored.
  virtual std::vector<std::string> Extensions() const = 0;
};

}  // namespace velmora
