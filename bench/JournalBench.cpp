// The journal of unsaved work: typing into the middle of the 100 MB corpus
// with and without a journal (a write every 2 s is far rarer than the one
// every 64 keys here), the journal bytes per 1,000 keys, and rebuilding the
// 100 MB file from a journal of 10,000 edits beside opening it plainly.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "Corpus.h"
#include "editor/CodeEditor.h"
#include "recovery/JournalReader.h"
#include "recovery/JournalWriter.h"
#include "recovery/RecoveryFolder.h"

namespace velmora {
namespace {

std::string BenchFolder() {
  return (std::filesystem::temp_directory_path() / ("velmora-journal-bench-" + std::to_string(::getpid())))
      .string();
}

struct TTyped {
  TCodeMemo Editor;
  std::unique_ptr<TJournalWriter> Journal;
  int Middle = 0;
  int Typed = 0;
};

TTyped& Typed(bool journaled) {
  static std::unique_ptr<TTyped> plain, journal;
  std::unique_ptr<TTyped>& doc = journaled ? journal : plain;
  if (!doc) {
    doc = std::make_unique<TTyped>();
    TCodeStringList& lines = doc->Editor.Lines();
    const std::string path = bench::CorpusFile("big.c");
    lines.LoadFromFile(path);
    doc->Middle = lines.Count() / 2;
    if (journaled) {
      doc->Journal = std::make_unique<TJournalWriter>(lines, BenchFolder(), IdentifyLoadedFile(path, lines.Count()));
      // The journal starts (and hashes the file once) at its first write, off the timed keys.
      lines.Put(doc->Middle - 1, std::string(lines.LineView(doc->Middle - 1)));
      doc->Journal->Flush();
    }
    doc->Editor.Lines().LongestLineWidth();
    doc->Editor.SetMaxUndo(1 << 22);
    doc->Editor.SetOptions(doc->Editor.Options() & ~eoGroupUndo);
  }
  return *doc;
}

void TypeIntoTheMiddle(benchmark::State& state, bool journaled) {
  TTyped& doc = Typed(journaled);
  TCodeMemo& editor = doc.Editor;
  const std::int64_t bytesBefore = doc.Journal ? doc.Journal->BytesWritten() : 0;
  const int typedBefore = doc.Typed;
  for (auto _ : state) {
    if (doc.Typed % 64 == 0) editor.MoveCaret({1, doc.Middle + 1 + doc.Typed / 64});
    editor.DispatchCommand(ecChar, static_cast<char>('a' + doc.Typed % 26), nullptr);
    ++doc.Typed;
    if (doc.Journal && doc.Typed % 64 == 0) doc.Journal->Flush();
  }
  if (doc.Journal) {
    doc.Journal->Flush();
    state.counters["journal_bytes_per_1000_keys"] =
        1000.0 * double(doc.Journal->BytesWritten() - bytesBefore) / double(doc.Typed - typedBefore);
  }
}

void TypeBigPlain(benchmark::State& s) { TypeIntoTheMiddle(s, false); }
void TypeBigJournaled(benchmark::State& s) { TypeIntoTheMiddle(s, true); }

// 10,000 edits spread over the file (changed lines, new and removed ones),
// written as a program killed afterwards leaves them.
const std::string& RecoveryJournal() {
  static std::string journal;
  if (journal.empty()) {
    const std::string path = bench::CorpusFile("big.c");
    TCodeStringList lines;
    lines.LoadFromFile(path);
    const std::string folder = BenchFolder() + "-recover";
    auto writer = std::make_unique<TJournalWriter>(lines, folder, IdentifyLoadedFile(path, lines.Count()));
    unsigned seed = 12345;
    for (int i = 0; i < 10000; ++i) {
      seed = seed * 1103515245u + 12345u;
      const int line = int((seed >> 8) % unsigned(lines.Count() - 1));
      if (i % 10 == 0)
        lines.Insert(line, "/* neu */");
      else if (i % 10 == 1)
        lines.Delete(line);
      else
        lines.Put(line, std::string(lines.LineView(line)) + " // geändert");
      if (i % 100 == 99) writer->Flush();
    }
    writer->Flush();
    // A copy outlives the writer, which removes its own file.
    journal = folder + "/copy.journal";
    std::filesystem::copy_file(writer->FileName(), journal, std::filesystem::copy_options::overwrite_existing);
  }
  return journal;
}

void OpenBigPlain(benchmark::State& state) {
  for (auto _ : state) {
    TCodeStringList lines;
    lines.LoadFromFile(bench::CorpusFile("big.c"));
    benchmark::DoNotOptimize(lines.Count());
  }
}

void RecoverBig(benchmark::State& state) {
  const std::string& journal = RecoveryJournal();
  for (auto _ : state) {
    TCodeStringList lines;
    const TRecoveryResult result = RecoverDocument(ReadJournal(journal), lines);
    if (!result.Ok || result.Base != TRecoveryBase::File) state.SkipWithError("not recovered from the file");
    benchmark::DoNotOptimize(lines.Count());
  }
  state.counters["journal_bytes"] = double(std::filesystem::file_size(journal));
}

BENCHMARK(TypeBigPlain)->Iterations(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(TypeBigJournaled)->Iterations(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenBigPlain)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(RecoverBig)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
