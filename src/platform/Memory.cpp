#include "platform/Memory.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace velmora {

namespace {
constexpr std::size_t kHugePage = 2u << 20;
}

void AdviseBulkUse(void* address, std::size_t size) {
  if (size < 2 * kHugePage) return;
  // The start is rounded up and the end rounded down to 4096-byte pages, so only whole pages
  // inside the block are advised.
  auto begin = (reinterpret_cast<std::uintptr_t>(address) + 4095) & ~std::uintptr_t(4095);
  auto end = (reinterpret_cast<std::uintptr_t>(address) + size) & ~std::uintptr_t(4095);
  if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

TMemoryBlock AllocateBlock(std::size_t size) {
  // A zero request still yields a real, freeable block.
  if (size == 0) size = 1;
  void* p = nullptr;
  // Blocks of 4 MiB or more are aligned to the 2 MiB huge-page size, so huge pages can back them
  // from their first byte.
  if (size >= 2 * kHugePage) {
    if (::posix_memalign(&p, kHugePage, size) != 0) p = nullptr;
  } else {
    p = std::malloc(size);
  }
  if (!p) throw std::bad_alloc();
  AdviseBulkUse(p, size);
  return TMemoryBlock(static_cast<char*>(p));
}

}  // namespace velmora
