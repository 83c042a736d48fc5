// The root of the program's own container family.
#pragma once

namespace velmora {

// Lists that own their items destroy them through this root, so every item
// an owning list holds must derive from it.
class TVObject {
 public:
  TVObject() = default;
  TVObject(const TVObject&) = default;
  TVObject& operator=(const TVObject&) = default;
  virtual ~TVObject() = default;
};

}  // namespace velmora
