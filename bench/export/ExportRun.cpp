// One export of a file as a user's export runs it: load into a line buffer,
// highlight as C, stream HTML or RTF into a file written like a save.
//   velmora_export_run html|rtf <input> <output>
// Prints the times and the memory the export took beyond the loaded text.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "editor/CodeTextBuffer.h"
#include "export/CodeExportHTML.h"
#include "export/CodeExportRTF.h"
#include "highlight/CodeHighlighterCpp.h"

namespace {

// VmRSS or VmHWM of this process in KB.
long StatusKb(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(key, 0) == 0) return std::stol(line.substr(std::strlen(key) + 1));
  return -1;
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

}  // namespace

int main(int argc, char** argv) {
  using namespace velmora;
  if (argc != 4 || (std::strcmp(argv[1], "html") != 0 && std::strcmp(argv[1], "rtf") != 0)) {
    std::fprintf(stderr, "usage: %s html|rtf <input> <output>\n", argv[0]);
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  TCodeStringList lines;
  lines.LoadFromFile(argv[2]);
  const auto loaded = std::chrono::steady_clock::now();
  const long loadedKb = StatusKb("VmHWM:");

  TCppHighlighter highlighter;
  std::unique_ptr<TCodeCustomExporter> exporter;
  if (std::strcmp(argv[1], "html") == 0)
    exporter = std::make_unique<TCodeExporterHTML>();
  else
    exporter = std::make_unique<TCodeExporterRTF>();
  exporter->SetHighlighter(&highlighter);
  TFileExportSink sink(argv[3]);
  exporter->ExportAll(lines, sink);
  sink.Commit();
  const auto done = std::chrono::steady_clock::now();
  const long peakKb = StatusKb("VmHWM:");
  std::printf("%s: %d lines, load %.2f s, export %.2f s; peak %ld KB after loading, %ld KB at the end (+%ld KB)\n",
              argv[1], lines.Count(), Seconds(loaded - start), Seconds(done - loaded), loadedKb, peakKb,
              peakKb - loadedKb);
  return 0;
}
