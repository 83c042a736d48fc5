// The editor control's error, raised when the clipboard cannot be used.
#pragma once

#include <stdexcept>

namespace velmora {

class ECodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace velmora
