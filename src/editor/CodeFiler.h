// Buffered line reading and writing of text files in either line-break style.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/CodeTypes.h"

namespace velmora {

// Common part of reader and writer: the open file and its byte buffer.
class TCodeFiler {
 public:
  static constexpr std::size_t kInitialBufferSize = 16384;

  virtual ~TCodeFiler();
  TCodeFiler(const TCodeFiler&) = delete;
  TCodeFiler& operator=(const TCodeFiler&) = delete;

  TLineBreakStyle LineBreakStyle() const { return LineBreakStyle_; }
  void SetLineBreakStyle(TLineBreakStyle style) { LineBreakStyle_ = style; }
  std::size_t BufferSize() const { return Buffer_.size(); }
  const std::string& FileName() const { return FileName_; }

 protected:
  explicit TCodeFiler(std::string fileName);
  void CloseFile();

  std::string FileName_;
  int Fd_ = -1;
  std::vector<char> Buffer_;
  std::size_t BufferPos_ = 0;
  TLineBreakStyle LineBreakStyle_ = lbsLF;
};

// Reads a file line by line. A line ends at LF, at CR LF, or at a CR alone
// (so no byte after a lone CR is swallowed); any CR makes the style CR LF.
// NUL bytes are ordinary characters. Lines of any length are read whole: the
// buffer doubles while one line fills it.
class TCodeFileReader : public TCodeFiler {
 public:
  // Opens for reading; raises EFileError (file named, reason given) when the
  // file is missing, unreadable, a folder or not a regular file.
  explicit TCodeFileReader(const std::string& fileName);

  bool AtEnd();
  // The next line without its break; valid until the next call.
  std::string_view NextLine();

  std::int64_t FileSize() const { return FileSize_; }
  std::int64_t BytesRead() const { return BytesRead_; }

 private:
  bool Refill();  // false when nothing more can be read

  std::size_t DataEnd_ = 0;  // end of valid data in the buffer
  std::size_t NextCR_ = 0;   // cached position of the next CR at or after BufferPos_
  std::int64_t FileSize_ = 0;
  std::int64_t BytesRead_ = 0;
  bool Eof_ = false;
};

// Writes lines, each followed by the style's break. The text goes to a
// temporary file beside the target, which replaces the target only in
// Commit(): a failed save leaves the old file as it was.
class TCodeFileWriter : public TCodeFiler {
 public:
  // Raises EFileError when the target is write-protected or cannot be created.
  TCodeFileWriter(const std::string& fileName, TLineBreakStyle style);
  ~TCodeFileWriter() override;  // without Commit: the temporary file is removed

  void AppendLine(std::string_view line);
  void FlushBuffer();
  // Flushes, syncs and moves the written file over the target, keeping its
  // permissions. Raises EFileError on any failure.
  void Commit();

 private:
  void WriteAll(const char* data, std::size_t size);

  std::string TargetName_;  // the real file (links resolved)
  std::string TempName_;    // empty when writing the target in place
  unsigned TargetMode_ = 0;
  bool Committed_ = false;
};

}  // namespace velmora
