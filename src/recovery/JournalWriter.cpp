#include "recovery/JournalWriter.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "editor/CodeTextBuffer.h"
#include "platform/Files.h"
#include "recovery/RecoveryFolder.h"

namespace velmora {

namespace {

std::string FactsPayload(const TCodeStringList& lines) {
  TRecordBuilder b;
  const TTextEncoding& e = lines.Encoding();
  b.U8(e.IsUtf8());
  b.U8(e.HasBom());
  b.Bytes(e.IsUtf8() ? std::string() : e.Page().Name());
  b.U8(std::uint8_t(lines.LineBreakStyle()));
  b.U8(lines.HasFinalLineBreak());
  return std::move(b.Payload());
}

}  // namespace

TJournalIdentity IdentifyLoadedFile(const std::string& path, int lineCount) {
  TJournalIdentity id;
  id.FromFile = true;
  id.Path = path;
  id.LineCount = lineCount;
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    id.Size = st.st_size;
    id.MTimeNs = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  }
  return id;
}

TJournalIdentity IdentifyNewDocument(const std::string& title) {
  TJournalIdentity id;
  id.Title = title;
  return id;
}

TJournalWriter::TJournalWriter(TCodeStringList& lines, std::string folder, TJournalIdentity identity)
    : Lines_(lines), Folder_(std::move(folder)), Identity_(std::move(identity)) {
  Lines_.OnLinesReplaced = [this](int index, int oldCount, int newCount) {
    LinesReplaced(index, oldCount, newCount);
  };
}

TJournalWriter::~TJournalWriter() {
  Lines_.OnLinesReplaced = nullptr;
  if (Fd_ >= 0) {
    // Removed while the lock is held, so no other instance takes it meanwhile.
    ::unlink(FileName_.c_str());
    ::close(Fd_);
  }
}

void TJournalWriter::LinesReplaced(int index, int oldCount, int newCount) {
  if (Broken_) return;
  if (!HasPending() && OnPending) OnPending();
  if (!SpanActive_) {
    SpanActive_ = true;
    SpanStart_ = index;
    SpanEnd_ = index + newCount;
    SpanOld_ = oldCount;
    return;
  }
  const int end = index + oldCount;  // of the change, in the lines before it
  if (index > SpanEnd_ || end < SpanStart_) {
    // Apart from the open span: that one becomes a record first.
    QueueSpan(end <= SpanStart_ ? newCount - oldCount : 0);
    SpanActive_ = true;
    SpanStart_ = index;
    SpanEnd_ = index + newCount;
    SpanOld_ = oldCount;
    return;
  }
  // Touching or overlapping: one span covers both; lines of the union outside
  // the span were unchanged, so they count once among the old lines.
  const int u0 = std::min(SpanStart_, index);
  const int u1 = std::max(SpanEnd_, end);
  SpanOld_ += (u1 - u0) - (SpanEnd_ - SpanStart_);
  SpanStart_ = u0;
  SpanEnd_ = u0 + (u1 - u0) - oldCount + newCount;
}

void TJournalWriter::QueueSpan(int shift) {
  if (!SpanActive_) return;
  SpanActive_ = false;
  TRecordBuilder b;
  const int count = SpanEnd_ - SpanStart_;
  b.U32(std::uint32_t(SpanStart_));
  b.U32(std::uint32_t(SpanOld_));
  b.U32(std::uint32_t(count));
  for (int i = SpanStart_ + shift, n = i + count; i < n; ++i) {
    b.Bytes(Lines_.LineView(i));
    b.U8(Lines_.LineBreakOf(i));
  }
  Queued_ += b.Frame(TJournalRecord::Replace);
}

void TJournalWriter::QueueFacts(bool force) {
  std::string facts = FactsPayload(Lines_);
  if (!force && facts == FactsWritten_) return;
  TRecordBuilder b;
  b.Payload() = facts;
  Queued_ += b.Frame(TJournalRecord::Facts);
  FactsWritten_ = std::move(facts);
}

bool TJournalWriter::Start() {
  std::string error;
  if (!EnsureRecoveryFolder(Folder_, &error)) {
    Error_ = error;
    return false;
  }
  static std::atomic<unsigned> counter{0};
  const auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
  FileName_ = Folder_ + "/" + std::to_string(stamp) + "-" + std::to_string(::getpid()) + "-" +
              std::to_string(counter++) + std::string(kJournalSuffix);
  Fd_ = ::open(FileName_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
  if (Fd_ < 0) {
    Error_ = DescribeOsError(errno);
    return false;
  }
  ::fchmod(Fd_, 0600);
  // Held as long as this process lives: the sign that the journal is owned.
  if (::flock(Fd_, LOCK_EX | LOCK_NB) != 0) {
    Error_ = DescribeOsError(errno);
    ::close(Fd_);
    Fd_ = -1;
    ::unlink(FileName_.c_str());
    return false;
  }

  // The edits apply to the file only when it is still what was loaded;
  // otherwise, and for a new document, the journal starts from the whole text.
  bool fromFile = Identity_.FromFile;
  if (fromFile) {
    const TJournalIdentity now = IdentifyLoadedFile(Identity_.Path, Identity_.LineCount);
    fromFile = now.Size == Identity_.Size && now.MTimeNs == Identity_.MTimeNs &&
               HashFile(Identity_.Path, Identity_.Hash) &&
               IdentifyLoadedFile(Identity_.Path, 0).MTimeNs == Identity_.MTimeNs;
  }
  Identity_.FromFile = fromFile;
  TRecordBuilder id;
  id.U8(fromFile);
  id.Bytes(Identity_.Path);
  id.Bytes(Identity_.Title);
  id.I64(Identity_.Size);
  id.I64(Identity_.MTimeNs);
  id.I64(std::int64_t(Identity_.Hash));
  id.U32(std::uint32_t(Identity_.LineCount));
  std::string head(kJournalMagic);
  head += id.Frame(TJournalRecord::Identity);
  if (!fromFile) {
    Queued_.clear();
    SpanActive_ = true;
    SpanStart_ = 0;
    SpanEnd_ = Lines_.GetCount();
    SpanOld_ = 0;
  }
  Queued_.insert(0, head);
  return true;
}

bool TJournalWriter::Flush() {
  if (Broken_) return false;
  if (!HasPending()) {
    if (SyncOwed_ && SyncDueInMs() == 0) Sync();
    return true;
  }
  if (Fd_ < 0 && !Start()) {
    Broken_ = true;
    SpanActive_ = false;
    Queued_.clear();
    return false;
  }
  // Facts first: a change of the break style resets every line's break, and
  // the records after it carry the breaks lines have now.
  std::string records;
  records.swap(Queued_);
  QueueFacts(false);
  QueueSpan(0);
  records += Queued_;
  Queued_.clear();
  if (!Append(records)) return false;
  SyncOwed_ = true;
  if (SyncDueInMs() == 0) Sync();
  return true;
}

bool TJournalWriter::Append(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(Fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      Error_ = DescribeOsError(errno);
      Broken_ = true;
      return false;
    }
    done += std::size_t(n);
  }
  BytesWritten_ += std::int64_t(bytes.size());
  return true;
}

int TJournalWriter::SyncDueInMs() const {
  if (!SyncOwed_) return -1;
  const auto since = Now_() - LastSync_;
  const auto left = std::chrono::seconds(1) - since;
  if (left <= std::chrono::milliseconds(0)) return 0;
  return int(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

void TJournalWriter::Sync() {
  ::fdatasync(Fd_);
  LastSync_ = Now_();
  SyncOwed_ = false;
}

}  // namespace velmora
