// The journal file: a magic line, then records of
//   u32 payload length, u8 type, payload, u32 check
// in little-endian order. The check covers type, length and payload, so a
// record torn by a crash or a power cut is seen as the end of the journal.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

inline constexpr std::string_view kJournalMagic = "VMJRNL1\n";
inline constexpr std::string_view kJournalSuffix = ".journal";

enum class TJournalRecord : std::uint8_t {
  Identity = 'I',  // what the edits apply to; always the first record
  Facts = 'F',     // encoding and line-break facts, whenever they change
  Replace = 'R',   // lines [first, first + old) gave way to new lines
};

// Where the text the edits apply to comes from.
struct TJournalIdentity {
  bool FromFile = false;  // else the journal starts from an empty document
  std::string Path;       // the file, also for a document whose base is empty
  std::string Title;      // the tab's name of a document without a file
  std::int64_t Size = -1;
  std::int64_t MTimeNs = -1;
  std::uint64_t Hash = 0;
  std::int32_t LineCount = 0;  // lines of the file when it was loaded
};

// A fast hash of bytes (not for security): words of 8 bytes at a time.
class TContentHash {
 public:
  void Add(std::string_view bytes);
  std::uint64_t Value() const;

 private:
  std::uint64_t State_ = 0x9e3779b97f4a7c15ull;
  std::uint64_t Length_ = 0;
  unsigned char Tail_[8] = {};
  int TailLength_ = 0;
};

// The hash of a file's bytes; false when it cannot be read.
bool HashFile(const std::string& path, std::uint64_t& hash);

std::uint32_t RecordCheck(TJournalRecord type, std::string_view payload);

// Appends values to a payload.
class TRecordBuilder {
 public:
  void U8(std::uint8_t v) { Out_.push_back(char(v)); }
  void U32(std::uint32_t v);
  void I64(std::int64_t v);
  void Bytes(std::string_view s);  // u32 length, then the bytes
  // The whole record with its frame, ready to append to the file.
  std::string Frame(TJournalRecord type) const;
  std::string& Payload() { return Out_; }

 private:
  std::string Out_;
};

// Reads values from a payload; every read past the end sets Failed().
class TRecordParser {
 public:
  explicit TRecordParser(std::string_view payload) : In_(payload) {}
  std::uint8_t U8();
  std::uint32_t U32();
  std::int64_t I64();
  std::string_view Bytes();
  bool Failed() const { return Failed_; }
  bool AtEnd() const { return Pos_ == In_.size(); }

 private:
  bool Take(std::size_t n);
  std::string_view In_;
  std::size_t Pos_ = 0;
  bool Failed_ = false;
};

}  // namespace velmora
