/*
 * Streams export bytes into a file through a file writer with CRLF line breaks; Write forwards
 * each piece and Commit passes the commit on to the writer.
 */
#include "export/CodeExportSink.h"

#include "editor/CodeFiler.h"

namespace velmora {

TFileExportSink::TFileExportSink(const std::string& fileName)
    : Writer_(std::make_unique<TCodeFileWriter>(fileName, lbsCRLF)) {}

TFileExportSink::~TFileExportSink() = default;

void TFileExportSink::Write(std::string_view bytes) { Writer_->Write(bytes); }

void TFileExportSink::Commit() { Writer_->Commit(); }

}  // namespace velmora
