// The libFuzzer entry for one target (chosen at build time): a broken promise
// ends the run like a crash, so the fuzzer keeps the input.
#include <cstdio>
#include <cstdlib>

#include "targets/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    velmora::fuzz::VELMORA_FUZZ_TARGET(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Velmora fuzz: %s\n", e.what());
    std::abort();
  }
  return 0;
}
