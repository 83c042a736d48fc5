#include "editor/CodeFiler.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/Files.h"

namespace velmora {

// --- TCodeFiler ---

TCodeFiler::TCodeFiler(std::string fileName) : FileName_(std::move(fileName)) {}

TCodeFiler::~TCodeFiler() { CloseFile(); }

void TCodeFiler::CloseFile() {
  if (Fd_ >= 0) ::close(Fd_);
  Fd_ = -1;
}

// --- TCodeFileReader ---

TCodeFileReader::TCodeFileReader(const std::string& fileName) : TCodeFiler(fileName) {
  struct stat st;
  if (::stat(fileName.c_str(), &st) != 0) RaiseOpenError(fileName, errno);
  if (S_ISDIR(st.st_mode)) RaiseOpenError(fileName, EISDIR);
  // Devices and pipes could block or never end; only regular files are text.
  if (!S_ISREG(st.st_mode)) RaiseOpenError(fileName, EINVAL);
  Fd_ = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (Fd_ < 0) RaiseOpenError(fileName, errno);
  if (::fstat(Fd_, &st) != 0) RaiseOpenError(fileName, errno);
  FileSize_ = st.st_size;
}

void TCodeFileReader::ReadAll(const TProgress& progress) {
  if (Loaded_) return;
  Loaded_ = true;
  std::size_t size = std::size_t(FileSize_);
  try {
    Block_ = AllocateBlock(size);
  } catch (const std::bad_alloc&) {
    RaiseReadError(FileName_, ENOMEM);
  }
  ::posix_fadvise(Fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
  // Big pieces keep the system calls few; each piece reports progress.
  constexpr std::size_t kPiece = 16u << 20;
  std::size_t done = 0;
  while (done < size) {
    ssize_t n = ::read(Fd_, Block_.get() + done, std::min(kPiece, size - done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) RaiseReadError(FileName_, errno);
    if (n == 0) break;  // the file shrank since it was opened
    done += std::size_t(n);
    BytesRead_ = std::int64_t(done);
    if (progress) progress(BytesRead_, FileSize_);
  }
  Buffer_.clear();
  Data_ = Block_.get();
  DataEnd_ = done;
  CloseFile();
}

std::size_t TCodeFileReader::CountLineFeeds() const {
  return velmora::CountLineFeeds(Data_, DataEnd_);
}

bool TCodeFileReader::AtEnd() {
  ReadAll();
  return BufferPos_ >= DataEnd_;
}

std::string_view TCodeFileReader::NextLine() {
  ReadAll();
  const char* base = Data_;
  std::size_t start = BufferPos_;
  std::size_t avail = DataEnd_ - start;
  const char* lf = avail ? static_cast<const char*>(std::memchr(base + start, '\n', avail)) : nullptr;
  std::size_t lfPos = lf ? std::size_t(lf - base) : DataEnd_;
  // A CR is rare in LF files: remember where the next one is (or that there
  // is none) instead of searching the rest of the file for every line.
  if (NextCR_ == kCRUnknown || (NextCR_ != SIZE_MAX && NextCR_ < start)) {
    const void* cr = std::memchr(base + start, '\r', avail);
    NextCR_ = cr ? std::size_t(static_cast<const char*>(cr) - base) : SIZE_MAX;
  }
  std::string_view line;
  if (NextCR_ < lfPos) {
    line = std::string_view(base + start, NextCR_ - start);
    BufferPos_ = NextCR_ + 1;
    LastBreak_ = lbCR;
    if (BufferPos_ < DataEnd_ && base[BufferPos_] == '\n') {
      ++BufferPos_;
      LastBreak_ = lbCRLF;
    }
    NextCR_ = kCRUnknown;
  } else {
    line = std::string_view(base + start, lfPos - start);
    BufferPos_ = lfPos < DataEnd_ ? lfPos + 1 : DataEnd_;
    LastBreak_ = lfPos < DataEnd_ ? lbLF : lbNone;
  }
  if (LastBreak_ != lbNone) Counts_.Add(LastBreak_);
  LineBreakStyle_ = Counts_.Majority();
  return line;
}

// --- TCodeFileWriter ---

namespace {

std::string DirectoryOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

constexpr const char* kTempPrefix = ".velmora-save-";

unsigned DefaultFileMode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

TCodeFileWriter::TCodeFileWriter(const std::string& fileName, TLineBreakStyle style)
    : TCodeFiler(fileName) {
  LineBreakStyle_ = style;
  Buffer_.resize(kInitialBufferSize);
  TargetName_ = fileName;
  // Saving through a symbolic link writes the file it points to and keeps the
  // link, also when that file is still to be made.
  TargetName_ = LinkTargetForWriting(fileName);
  struct stat st;
  bool exists = ::stat(TargetName_.c_str(), &st) == 0;
  if (exists) {
    if (S_ISDIR(st.st_mode)) RaiseCreateError(fileName, EISDIR);
    // Replacing by rename would bypass the file's own write protection, which
    // holds for every user, as the read-only attribute does.
    if ((st.st_mode & S_IWUSR) == 0) RaiseCreateError(fileName, EACCES);
    if (::access(TargetName_.c_str(), W_OK) != 0) RaiseCreateError(fileName, errno);
    if (!S_ISREG(st.st_mode)) {
      // A device is written to, never replaced.
      Fd_ = ::open(TargetName_.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
      if (Fd_ < 0) RaiseCreateError(fileName, errno);
      return;
    }
    TargetMode_ = st.st_mode & 07777;
  } else {
    TargetMode_ = DefaultFileMode();
  }
  timespec started{};
  ::clock_gettime(CLOCK_REALTIME, &started);
  std::string pattern = DirectoryOf(TargetName_) + "/" + kTempPrefix + "XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  Fd_ = ::mkstemp(name.data());
  if (Fd_ >= 0) {
    TempName_ = name.data();
    ::fcntl(Fd_, F_SETFD, FD_CLOEXEC);
    // The lock tells the saves of other processes that this file is alive;
    // what killed saves left here goes (a second's margin for coarse clocks).
    ::flock(Fd_, LOCK_EX | LOCK_NB);
    RemoveStaleTemporaryFiles(DirectoryOf(TargetName_), kTempPrefix,
                              (started.tv_sec - 1) * 1000000000LL + started.tv_nsec);
    // Keep owner and group where we may (same user, or a group we are in).
    if (exists && ::fchown(Fd_, st.st_uid, st.st_gid) != 0) {
      int ignored = ::fchown(Fd_, uid_t(-1), st.st_gid);
      (void)ignored;
    }
    return;
  }
  int err = errno;
  // A folder we may not write into, but a file we may: only writing in place
  // can save it.
  if (exists && (err == EACCES || err == EPERM || err == EROFS)) {
    Fd_ = ::open(TargetName_.c_str(), O_WRONLY | O_CLOEXEC);
    if (Fd_ >= 0) {
      InPlace_ = true;
      return;
    }
    err = errno;
  }
  RaiseCreateError(fileName, err);
}

TCodeFileWriter::~TCodeFileWriter() {
  CloseFile();
  if (!Committed_ && !TempName_.empty()) ::unlink(TempName_.c_str());
}

void TCodeFileWriter::WriteAll(const char* data, std::size_t size) {
  if (InPlace_) {
    InPlaceText_.append(data, size);
    return;
  }
  while (size) {
    ssize_t n = ::write(Fd_, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) RaiseWriteError(FileName_, errno);
    if (n == 0) RaiseWriteError(FileName_, ENOSPC);
    data += n;
    size -= std::size_t(n);
  }
}

void TCodeFileWriter::FlushBuffer() {
  WriteAll(Buffer_.data(), BufferPos_);
  BufferPos_ = 0;
}

void TCodeFileWriter::AppendLine(std::string_view line, std::string_view lineBreak) {
  std::size_t need = line.size() + lineBreak.size();
  if (BufferPos_ + need > Buffer_.size()) {
    FlushBuffer();
    // A line longer than the buffer goes straight to the file.
    if (need > Buffer_.size()) {
      WriteAll(line.data(), line.size());
      WriteAll(lineBreak.data(), lineBreak.size());
      return;
    }
  }
  char* out = Buffer_.data() + BufferPos_;
  if (!line.empty()) std::memcpy(out, line.data(), line.size());
  out += line.size();
  if (!lineBreak.empty()) std::memcpy(out, lineBreak.data(), lineBreak.size());
  BufferPos_ += need;
}

void TCodeFileWriter::Write(std::string_view bytes) {
  if (BufferPos_ + bytes.size() > Buffer_.size()) {
    FlushBuffer();
    if (bytes.size() > Buffer_.size()) {
      WriteAll(bytes.data(), bytes.size());
      return;
    }
  }
  if (!bytes.empty()) std::memcpy(Buffer_.data() + BufferPos_, bytes.data(), bytes.size());
  BufferPos_ += bytes.size();
}

void TCodeFileWriter::Commit() {
  FlushBuffer();
  if (InPlace_) {
    // A full disk shows here, before a byte of the old text is overwritten.
    if (!InPlaceText_.empty()) {
      int err = ::posix_fallocate(Fd_, 0, off_t(InPlaceText_.size()));
      if (err != 0 && err != EOPNOTSUPP && err != EINVAL) RaiseWriteError(FileName_, err);
    }
    InPlace_ = false;
    WriteAll(InPlaceText_.data(), InPlaceText_.size());
    if (::ftruncate(Fd_, off_t(InPlaceText_.size())) != 0) RaiseWriteError(FileName_, errno);
    std::string().swap(InPlaceText_);
  }
  if (::fsync(Fd_) != 0 && errno != EINVAL && errno != EROFS) RaiseWriteError(FileName_, errno);
  if (!TempName_.empty() && ::fchmod(Fd_, TargetMode_) != 0) RaiseWriteError(FileName_, errno);
  int fd = Fd_;
  Fd_ = -1;
  if (::close(fd) != 0) RaiseWriteError(FileName_, errno);
  if (!TempName_.empty() && ::rename(TempName_.c_str(), TargetName_.c_str()) != 0)
    RaiseWriteError(FileName_, errno);
  Committed_ = true;
}

}  // namespace velmora
