#include "editor/CodeFiler.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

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
  // Big chunks keep the number of read calls small; small files get a small buffer.
  std::size_t size = kInitialBufferSize;
  while (size < (1u << 20) && std::int64_t(size) < FileSize_ + 1) size *= 2;
  Buffer_.resize(size);
  ::posix_fadvise(Fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
}

bool TCodeFileReader::Refill() {
  if (Eof_) return false;
  // Keep the unfinished line, moved to the front; grow when it fills the buffer.
  std::size_t kept = DataEnd_ - BufferPos_;
  if (kept && BufferPos_) std::memmove(Buffer_.data(), Buffer_.data() + BufferPos_, kept);
  if (NextCR_ != SIZE_MAX) NextCR_ = NextCR_ >= BufferPos_ ? NextCR_ - BufferPos_ : 0;
  BufferPos_ = 0;
  DataEnd_ = kept;
  if (kept * 2 > Buffer_.size()) Buffer_.resize(Buffer_.size() * 2);
  for (;;) {
    ssize_t n = ::read(Fd_, Buffer_.data() + DataEnd_, Buffer_.size() - DataEnd_);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) RaiseReadError(FileName_, errno);
    if (n == 0) {
      Eof_ = true;
      return false;
    }
    DataEnd_ += std::size_t(n);
    BytesRead_ += n;
    NextCR_ = 0;  // new data: look for the next CR again
    return true;
  }
}

bool TCodeFileReader::AtEnd() {
  if (BufferPos_ < DataEnd_) return false;
  return !Refill();
}

std::string_view TCodeFileReader::NextLine() {
  std::size_t scanFrom = BufferPos_;
  for (;;) {
    const char* base = Buffer_.data();
    std::size_t avail = DataEnd_ - scanFrom;
    const char* lf = avail ? static_cast<const char*>(std::memchr(base + scanFrom, '\n', avail))
                           : nullptr;
    // A CR is rare in LF files: remember where the next one is (or that there
    // is none) instead of searching the rest of the buffer for every line.
    if (NextCR_ != SIZE_MAX && NextCR_ < scanFrom) NextCR_ = scanFrom;
    if (NextCR_ != SIZE_MAX) {
      const void* cr = NextCR_ < DataEnd_
                           ? std::memchr(base + NextCR_, '\r', DataEnd_ - NextCR_)
                           : nullptr;
      NextCR_ = cr ? std::size_t(static_cast<const char*>(cr) - base) : SIZE_MAX;
    }
    std::size_t lfPos = lf ? std::size_t(lf - base) : SIZE_MAX;
    std::size_t crPos = NextCR_;
    if (crPos != SIZE_MAX && crPos < lfPos) {
      // A CR as the last buffered byte: look at the next byte before deciding.
      if (crPos + 1 == DataEnd_ && !Eof_) {
        std::size_t offset = crPos - BufferPos_;
        if (Refill()) {
          scanFrom = BufferPos_ + offset;
          NextCR_ = scanFrom;
          continue;
        }
      }
      LineBreakStyle_ = lbsCRLF;
      std::string_view line(base + BufferPos_, crPos - BufferPos_);
      BufferPos_ = crPos + 1;
      if (BufferPos_ < DataEnd_ && base[BufferPos_] == '\n') ++BufferPos_;
      NextCR_ = BufferPos_;
      return line;
    }
    if (lfPos != SIZE_MAX) {
      std::string_view line(base + BufferPos_, lfPos - BufferPos_);
      BufferPos_ = lfPos + 1;
      return line;
    }
    // No break in the buffered data: read more, or end with the last piece.
    std::size_t offset = DataEnd_ - BufferPos_;
    if (Refill()) {
      scanFrom = BufferPos_ + offset;
      NextCR_ = scanFrom;
      continue;
    }
    std::string_view line(Buffer_.data() + BufferPos_, DataEnd_ - BufferPos_);
    BufferPos_ = DataEnd_;
    return line;
  }
}

// --- TCodeFileWriter ---

namespace {

std::string DirectoryOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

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
  // Saving through a symbolic link writes the file it points to and keeps the link.
  if (char* real = ::realpath(fileName.c_str(), nullptr)) {
    TargetName_ = real;
    std::free(real);
  }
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
  std::string pattern = DirectoryOf(TargetName_) + "/.velmora-save-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  Fd_ = ::mkstemp(name.data());
  if (Fd_ >= 0) {
    TempName_ = name.data();
    ::fcntl(Fd_, F_SETFD, FD_CLOEXEC);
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
    Fd_ = ::open(TargetName_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (Fd_ >= 0) return;
    err = errno;
  }
  RaiseCreateError(fileName, err);
}

TCodeFileWriter::~TCodeFileWriter() {
  CloseFile();
  if (!Committed_ && !TempName_.empty()) ::unlink(TempName_.c_str());
}

void TCodeFileWriter::WriteAll(const char* data, std::size_t size) {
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

void TCodeFileWriter::AppendLine(std::string_view line) {
  std::size_t breakLength = LineBreakStyle_ == lbsCRLF ? 2 : 1;
  std::size_t need = line.size() + breakLength;
  if (BufferPos_ + need > Buffer_.size()) {
    FlushBuffer();
    // A line longer than the buffer goes straight to the file.
    if (need > Buffer_.size()) {
      WriteAll(line.data(), line.size());
      WriteAll(LineBreakStyle_ == lbsCRLF ? "\r\n" : "\n", breakLength);
      return;
    }
  }
  char* out = Buffer_.data() + BufferPos_;
  if (!line.empty()) std::memcpy(out, line.data(), line.size());
  out += line.size();
  if (LineBreakStyle_ == lbsCRLF) *out++ = '\r';
  *out = '\n';
  BufferPos_ += need;
}

void TCodeFileWriter::Commit() {
  FlushBuffer();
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
