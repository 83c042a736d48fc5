// Replace-all over the 100 MB corpus in an editor with the C++ highlighter,
// then saving the result.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <string>

#include "ReplaceAllRun.h"

namespace velmora {
namespace {

void ReplaceAllIntByLongAndSave(benchmark::State& state) {
  const std::string target = "/tmp/velmora-bench-replaced.c";
  bench::ReplaceAllAndSave(state, "int", "long", srCaseSensitive, target);
  ::unlink(target.c_str());
}
BENCHMARK(ReplaceAllIntByLongAndSave)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace velmora
