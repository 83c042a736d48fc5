// Where an exporter's output goes: a string (tests, clipboard-sized text) or
// a file written like a document save.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace velmora {

class TCodeFileWriter;

class TCodeExportSink {
 public:
  virtual ~TCodeExportSink() = default;
  virtual void Write(std::string_view bytes) = 0;
};

class TStringExportSink : public TCodeExportSink {
 public:
  void Write(std::string_view bytes) override { Text.append(bytes); }
  std::string Text;
};

// Writes into a temporary file beside the target, which replaces the target
// only in Commit(); without it nothing of the export is left behind. Errors
// are EFileError naming the file and the reason in German.
class TFileExportSink : public TCodeExportSink {
 public:
  explicit TFileExportSink(const std::string& fileName);
  ~TFileExportSink() override;
  void Write(std::string_view bytes) override;
  void Commit();

 private:
  std::unique_ptr<TCodeFileWriter> Writer_;
};

}  // namespace velmora
