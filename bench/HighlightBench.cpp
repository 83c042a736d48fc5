// Full-text highlighting: the C corpus with the C++ highlighter and a generated
// Pascal text with the Pascal highlighter, and the heap allocations per token.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>
#include <sstream>
#include <string>

#include "Corpus.h"
#include "HighlightScan.h"
#include "highlight/CodeHighlighterCpp.h"
#include "highlight/CodeHighlighterPas.h"

// Counts every allocation of the process, so a scan can show that it makes none.
namespace {
std::atomic<std::size_t> gAllocations{0};
}

// Not inlined, so that the compiler does not match an inlined malloc or free
// against the other side of the pair and warn of a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) { return ::operator new(size); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace velmora {
namespace {

using bench::TText;

const TText* CorpusText() {
  static const TText* text = [] () -> const TText* {
    std::ifstream in(bench::CorpusFile("big.c"), std::ios::binary);
    if (!in) return nullptr;
    auto* t = new TText;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    t->Bytes = std::move(bytes).str();
    bench::SplitLines(*t);
    return t;
  }();
  return text;
}

// About 16 MB of Object Pascal: one unit template with fresh names per copy.
const TText& PascalText() {
  static const TText text = [] {
    static const char* const kTemplate[] = {
        "{ Unit part @ of the generated corpus }",
        "type",
        "  TItem@ = class(TObject)",
        "  private",
        "    FValue@: Integer;",
        "    FName@: string;",
        "    procedure SetValue@(const AValue: Integer); virtual;",
        "  public",
        "    property Value@: Integer read FValue@ write SetValue@ default 0;",
        "    property Name@: string read FName@ write FName@;",
        "  end;",
        "",
        "(* Sets the value and tells the owner;",
        "   the owner may refuse a negative value. *)",
        "procedure TItem@.SetValue@(const AValue: Integer);",
        "var",
        "  I, Count: Integer;  // loop state",
        "begin",
        "  if (AValue <> FValue@) and (AValue >= 0) then",
        "  begin",
        "    for I := 1 to 10 do",
        "      Count := Count + I * $FF div 3 mod 7;",
        "    FName@ := 'Item ''@''' + #13#10 + IntToStr(AValue);",
        "    FValue@ := Round(AValue * 1.5E3);",
        "  end;",
        "end;",
        "",
        "function Checksum@(P: Pointer; Len: Integer): Integer; assembler;",
        "asm",
        "  mov ecx, Len       { byte count }",
        "  xor eax, eax",
        "@@loop:",
        "  add al, [edx + ecx - 1]",
        "  dec ecx",
        "  jnz @@loop",
        "end;",
        "",
    };
    TText t;
    int copy = 0;
    while (t.Bytes.size() < 16u * 1024 * 1024) {
      const std::string id = std::to_string(copy++);
      for (const char* line : kTemplate) {
        for (const char* c = line; *c; ++c) {
          if (*c == '@' && c[1] != '@' && (c == line || c[-1] != '@'))
            t.Bytes += id;
          else
            t.Bytes += *c;
        }
        t.Bytes += '\n';
      }
    }
    bench::SplitLines(t);
    return t;
  }();
  return text;
}

void HighlightCppCorpus(benchmark::State& state) {
  const TText* text = CorpusText();
  if (!text) {
    state.SkipWithError("no corpus: run scripts/bench first");
    return;
  }
  TCppHighlighter hl;
  bench::FullScan(state, &hl, *text, &gAllocations);
}
BENCHMARK(HighlightCppCorpus)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void HighlightPascal(benchmark::State& state) {
  TPasHighlighter hl;
  bench::FullScan(state, &hl, PascalText(), &gAllocations);
}
BENCHMARK(HighlightPascal)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace velmora
