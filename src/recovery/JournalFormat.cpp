/*
 * Encodes the journal's records and checks them. TContentHash folds bytes into a 64-bit value
 * eight at a time, and RecordCheck narrows that value to each record's 32-bit check.
 * TRecordBuilder appends little-endian values and frames a payload, and TRecordParser reads the
 * same values back in the same order. HashFile runs the hash over a whole file, so a journal can
 * tell whether its base still has the bytes it began on.
 */
#include "recovery/JournalFormat.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace velmora {

namespace {

constexpr std::uint64_t kMul = 0xff51afd7ed558ccdull;

std::uint64_t Mix(std::uint64_t h, std::uint64_t w) {
  h ^= w * 0xc4ceb9fe1a85ec53ull;
  h = (h << 27) | (h >> 37);
  return h * kMul + 0x52dce729;
}

void PutU32(std::string& out, std::uint32_t v) {
  char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
  out.append(b, 4);
}

}  // namespace

// Bytes left over from an earlier call wait in Tail_ until there are eight, so how the input is
// split never changes the result: an Add of 3 bytes and then one of 10 mixes one word and keeps 5
// in the tail, just as a single Add of 13 does.
void TContentHash::Add(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t n = bytes.size();
  Length_ += n;
  while (TailLength_ > 0 && TailLength_ < 8 && n > 0) {
    Tail_[TailLength_++] = *p++;
    --n;
    if (TailLength_ == 8) {
      std::uint64_t w;
      std::memcpy(&w, Tail_, 8);
      State_ = Mix(State_, w);
      TailLength_ = 0;
    }
  }
  for (; n >= 8; p += 8, n -= 8) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    State_ = Mix(State_, w);
  }
  std::memcpy(Tail_ + TailLength_, p, n);
  TailLength_ += int(n);
}

// Works on a copy, so Add may still follow. A partial tail is zero-padded into one last word, and
// the total length is mixed in so that an input and the same input with trailing zero bytes hash
// differently.
std::uint64_t TContentHash::Value() const {
  std::uint64_t h = State_;
  if (TailLength_) {
    std::uint64_t w = 0;
    std::memcpy(&w, Tail_, std::size_t(TailLength_));
    h = Mix(h, w);
  }
  h = Mix(h, Length_);
  h ^= h >> 33;
  h *= kMul;
  h ^= h >> 33;
  return h;
}

// Reads in 1 MiB chunks. When open fails, `hash` is left untouched; a read error still stores the
// hash of what was read, but the result is false.
bool HashFile(const std::string& path, std::uint64_t& hash) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  TContentHash h;
  std::vector<char> buffer(1 << 20);
  bool ok = true;
  for (;;) {
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    if (got < 0) {
      ok = false;
      break;
    }
    if (got == 0) break;
    h.Add(std::string_view(buffer.data(), std::size_t(got)));
  }
  ::close(fd);
  hash = h.Value();
  return ok;
}

// The type byte is hashed ahead of the payload, so the same payload under another type fails the
// check. The length enters through the total that Value mixes in, and the two 32-bit halves are
// xored together.
std::uint32_t RecordCheck(TJournalRecord type, std::string_view payload) {
  TContentHash h;
  const char head[1] = {char(type)};
  h.Add(std::string_view(head, 1));
  h.Add(payload);
  const std::uint64_t v = h.Value();
  return std::uint32_t(v ^ (v >> 32));
}

void TRecordBuilder::U32(std::uint32_t v) { PutU32(Out_, v); }

// Low word first, the order TRecordParser::I64 reads back.
void TRecordBuilder::I64(std::int64_t v) {
  PutU32(Out_, std::uint32_t(std::uint64_t(v)));
  PutU32(Out_, std::uint32_t(std::uint64_t(v) >> 32));
}

void TRecordBuilder::Bytes(std::string_view s) {
  PutU32(Out_, std::uint32_t(s.size()));
  Out_.append(s);
}

// The frame adds 9 bytes (length 4, type 1, check 4), so a 12-byte payload becomes a 21-byte
// record.
std::string TRecordBuilder::Frame(TJournalRecord type) const {
  std::string out;
  out.reserve(Out_.size() + 9);
  PutU32(out, std::uint32_t(Out_.size()));
  out.push_back(char(type));
  out.append(Out_);
  PutU32(out, RecordCheck(type, Out_));
  return out;
}

// A failure sticks, so a caller may read several values and test Failed() once. Pos_ only advances
// after Take succeeds, so the subtraction stays in range.
bool TRecordParser::Take(std::size_t n) {
  if (Failed_ || In_.size() - Pos_ < n) {
    Failed_ = true;
    return false;
  }
  return true;
}

std::uint8_t TRecordParser::U8() {
  if (!Take(1)) return 0;
  return std::uint8_t(In_[Pos_++]);
}

std::uint32_t TRecordParser::U32() {
  if (!Take(4)) return 0;
  const auto* p = reinterpret_cast<const unsigned char*>(In_.data() + Pos_);
  Pos_ += 4;
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}

// After a failed read each U32 returns 0, so this returns 0 too.
std::int64_t TRecordParser::I64() {
  const std::uint64_t lo = U32();
  const std::uint64_t hi = U32();
  return std::int64_t(lo | hi << 32);
}

// A length that runs past the end gives an empty view and sets Failed.
std::string_view TRecordParser::Bytes() {
  const std::uint32_t n = U32();
  if (!Take(n)) return {};
  std::string_view s = In_.substr(Pos_, n);
  Pos_ += n;
  return s;
}

}  // namespace velmora
