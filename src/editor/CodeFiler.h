// Buffered line reading and writing of text files in either line-break style.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/CodeTypes.h"
#include "editor/LineBreakScanner.h"
#include "platform/Memory.h"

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
// (so no byte after a lone CR is swallowed); the style is the one most lines
// end with.
// NUL bytes are ordinary characters. The whole file is read into one block,
// which a loading buffer adopts as the storage of its lines.
class TCodeFileReader : public TCodeFiler {
 public:
  using TProgress = std::function<void(std::int64_t bytesRead, std::int64_t fileSize)>;

  // Opens for reading; raises EFileError (file named, reason given) when the
  // file is missing, unreadable, a folder or not a regular file.
  explicit TCodeFileReader(const std::string& fileName);

  // Reads the file (size taken at open); progress is told every few megabytes.
  void ReadAll(const TProgress& progress = nullptr);
  bool AtEnd();
  // The next line without its break; points into the block.
  std::string_view NextLine();
  // The break that ended the line NextLine gave last (lbNone at the end).
  TLineBreak LastBreak() const { return LastBreak_; }
  // The whole file, once read; and a way past leading bytes (a byte-order mark).
  std::string_view Data() const { return std::string_view(Data_ ? Data_ : "", DataEnd_); }
  void Skip(std::size_t count) { BufferPos_ = std::min(DataEnd_, BufferPos_ + count); }

  std::int64_t FileSize() const { return FileSize_; }
  std::int64_t BytesRead() const { return BytesRead_; }
  // Number of LF bytes read: the line count of an LF or CR LF file, less one
  // when the last line has no break.
  std::size_t CountLineFeeds() const;
  // Calls onLine(line, break) for every line not yet taken (a fast bulk NextLine).
  template <typename OnLine>
  void ScanLines(OnLine&& onLine) {
    ReadAll();
    TLineBreakCounts counts = ForEachLine(Data_ + BufferPos_, DataEnd_ - BufferPos_, onLine);
    for (int k = 0; k < 4; ++k) Counts_.Count[k] += counts.Count[k];
    LineBreakStyle_ = Counts_.Majority();
    BufferPos_ = DataEnd_;
  }
  // Hands the block over; lines returned so far stay valid in it.
  TMemoryBlock TakeBlock() { return std::move(Block_); }

 private:
  TMemoryBlock Block_;
  const char* Data_ = nullptr;  // the block, also after it was handed over
  std::size_t DataEnd_ = 0;
  static constexpr std::size_t kCRUnknown = SIZE_MAX - 1;
  std::size_t NextCR_ = kCRUnknown;  // the next CR at or after BufferPos_; SIZE_MAX: none
  TLineBreakCounts Counts_;
  TLineBreak LastBreak_ = lbNone;
  std::int64_t FileSize_ = 0;
  std::int64_t BytesRead_ = 0;
  bool Loaded_ = false;
};

// Writes lines, each followed by its own break or the style's. The text goes to a
// temporary file beside the target, which replaces the target only in
// Commit(): a failed save leaves the old file as it was.
class TCodeFileWriter : public TCodeFiler {
 public:
  // Raises EFileError when the target is write-protected or cannot be created.
  TCodeFileWriter(const std::string& fileName, TLineBreakStyle style);
  ~TCodeFileWriter() override;  // without Commit: the temporary file is removed

  void AppendLine(std::string_view line) { AppendLine(line, LineBreakBytes(LineBreakStyle_)); }
  // The line followed by the given break bytes (none for a last line without one).
  void AppendLine(std::string_view line, std::string_view lineBreak);
  // Bytes as they are, no line break added.
  void Write(std::string_view bytes);
  void FlushBuffer();
  // Flushes, syncs and moves the written file over the target, keeping its
  // permissions. Raises EFileError on any failure.
  void Commit();

 private:
  void WriteAll(const char* data, std::size_t size);

  std::string TargetName_;  // the real file (links resolved)
  std::string TempName_;    // empty when writing the target in place
  // Writing a regular file in place: the text is gathered first and the
  // file touched only once its room on the disk is reserved.
  bool InPlace_ = false;
  std::string InPlaceText_;
  unsigned TargetMode_ = 0;
  bool Committed_ = false;
};

}  // namespace velmora
