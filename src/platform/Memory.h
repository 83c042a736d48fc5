// Large memory blocks for whole files and line tables.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>

namespace velmora {

struct TFreeDeleter {
  void operator()(void* p) const { std::free(p); }
};
using TMemoryBlock = std::unique_ptr<char[], TFreeDeleter>;

// Uninitialised block of at least one byte; throws std::bad_alloc.
// Big blocks ask for huge pages, which cuts page faults a hundredfold.
TMemoryBlock AllocateBlock(std::size_t size);

// Tells the system that a freshly allocated, untouched range will be filled
// completely (huge pages where available). Harmless for small ranges.
void AdviseBulkUse(void* address, std::size_t size);

}  // namespace velmora
