#include "app/NativeFile.h"

#include <cerrno>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
// windows.h maps ReplaceFile to ReplaceFileA, which would rename ours.
#undef ReplaceFile
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tessaly::native {

namespace fs = std::filesystem;

namespace {

IoError LastError() { return IoError::FromErrno(errno); }

// What a file that is not a regular file is, for the message.
std::string KindText(bool directory, bool fifo, bool device) {
  if (directory) return "Is a directory, not a file";
  if (fifo) return "Not a regular file (a named pipe)";
  if (device) return "Not a regular file (a device)";
  return "Not a regular file";
}

}  // namespace

#ifdef _WIN32

InputFile::~InputFile() {
  if (fd_ >= 0) _close(fd_);
}

IoError InputFile::Open(const fs::path& path) {
  // Windows cannot open a folder as a file at all; say what it is.
  std::error_code ignored;
  if (fs::is_directory(path, ignored)) return IoError{EISDIR, KindText(true, false, false)};
  errno = 0;
  fd_ = _wopen(path.c_str(), _O_RDONLY | _O_BINARY);
  if (fd_ < 0) return LastError();
  struct _stat64 info {};
  if (_fstat64(fd_, &info) != 0) return LastError();
  if ((info.st_mode & _S_IFMT) != _S_IFREG) {
    return IoError{EINVAL, KindText((info.st_mode & _S_IFMT) == _S_IFDIR, false, true)};
  }
  size_ = static_cast<std::uintmax_t>(info.st_size);
  return {};
}

std::size_t InputFile::Read(void* buffer, std::size_t size, IoError& error) {
  const unsigned chunk = size > 0x40000000u ? 0x40000000u : static_cast<unsigned>(size);
  const int got = _read(fd_, buffer, chunk);
  if (got < 0) {
    error = LastError();
    return 0;
  }
  return static_cast<std::size_t>(got);
}

OutputFile::~OutputFile() {
  if (fd_ >= 0) _close(fd_);
}

IoError OutputFile::Create(const fs::path& path) {
  errno = 0;
  fd_ = _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
  return fd_ < 0 ? LastError() : IoError{};
}

IoError OutputFile::Write(const void* data, std::size_t size) {
  const char* next = static_cast<const char*>(data);
  while (size > 0) {
    const unsigned chunk = size > 0x40000000u ? 0x40000000u : static_cast<unsigned>(size);
    const int written = _write(fd_, next, chunk);
    if (written <= 0) return written < 0 ? LastError() : IoError::FromErrno(ENOSPC);
    next += written;
    size -= static_cast<std::size_t>(written);
  }
  return {};
}

IoError OutputFile::TakeOwnerAndMode(const fs::path&) {
  // Windows files carry their access rights in the directory's inherited
  // security settings; there are no mode bits to copy.
  return {};
}

IoError OutputFile::Sync() { return _commit(fd_) == 0 ? IoError{} : LastError(); }

IoError OutputFile::Close() {
  const int fd = fd_;
  fd_ = -1;
  return _close(fd) == 0 ? IoError{} : LastError();
}

IoError ReplaceFile(const fs::path& from, const fs::path& to) {
  if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return {};
  const DWORD code = GetLastError();
  return IoError{static_cast<int>(code), std::system_category().message(static_cast<int>(code))};
}

IoError SyncDirectory(const fs::path&) {
  // MOVEFILE_WRITE_THROUGH has already flushed the rename.
  return {};
}

#else

namespace {

bool IsRegular(const struct stat& info) { return S_ISREG(info.st_mode); }

IoError NotRegular(const struct stat& info) {
  return IoError{S_ISDIR(info.st_mode) ? EISDIR : EINVAL, KindText(S_ISDIR(info.st_mode), S_ISFIFO(info.st_mode),
                                  S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))};
}

}  // namespace

InputFile::~InputFile() {
  if (fd_ >= 0) ::close(fd_);
}

IoError InputFile::Open(const fs::path& path) {
  // Looked at before opening, so that opening has no effect on a device;
  // and opened without blocking, so that a named pipe put in the file's
  // place meanwhile cannot hang the program either.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return LastError();
  if (!IsRegular(info)) return NotRegular(info);
  do {
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) return LastError();
  if (::fstat(fd_, &info) != 0) return LastError();
  if (!IsRegular(info)) return NotRegular(info);
  const int flags = ::fcntl(fd_, F_GETFL);
  if (flags >= 0) (void)::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
  size_ = static_cast<std::uintmax_t>(info.st_size);
  return {};
}

std::size_t InputFile::Read(void* buffer, std::size_t size, IoError& error) {
  for (;;) {
    const ssize_t got = ::read(fd_, buffer, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) {
      error = LastError();
      return 0;
    }
  }
}

OutputFile::~OutputFile() {
  if (fd_ >= 0) ::close(fd_);
}

IoError OutputFile::Create(const fs::path& path) {
  do {
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
  } while (fd_ < 0 && errno == EINTR);
  return fd_ < 0 ? LastError() : IoError{};
}

IoError OutputFile::Write(const void* data, std::size_t size) {
  const char* next = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = ::write(fd_, next, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return LastError();
    }
    if (written == 0) return IoError::FromErrno(ENOSPC);
    next += written;
    size -= static_cast<std::size_t>(written);
  }
  return {};
}

IoError OutputFile::TakeOwnerAndMode(const fs::path& original) {
  struct stat info {};
  if (::stat(original.c_str(), &info) != 0) return errno == ENOENT ? IoError{} : LastError();
  // The owner first (only a privileged user may give a file away; the group
  // alone is allowed when we belong to it), then the mode, which a change of
  // owner may have cleared. Only the read, write and execute bits are
  // copied, never set-user-ID and its kin.
  if (::fchown(fd_, info.st_uid, info.st_gid) != 0 && ::fchown(fd_, static_cast<uid_t>(-1), info.st_gid) != 0) {
    // Neither is allowed: the new file belongs to us, as any new file would.
  }
  return ::fchmod(fd_, info.st_mode & 0777) == 0 ? IoError{} : LastError();
}

IoError OutputFile::Sync() {
  for (;;) {
    if (::fsync(fd_) == 0) return {};
    if (errno == EINTR) continue;
    // A file system that cannot flush (a pipe-backed or special mount) is
    // not a failure of the write.
    if (errno == EINVAL || errno == EROFS) return {};
    return LastError();
  }
}

IoError OutputFile::Close() {
  const int fd = fd_;
  fd_ = -1;
  // On Linux the descriptor is released even when close reports EINTR.
  if (::close(fd) != 0 && errno != EINTR) return LastError();
  return {};
}

IoError ReplaceFile(const fs::path& from, const fs::path& to) {
  return ::rename(from.c_str(), to.c_str()) == 0 ? IoError{} : LastError();
}

IoError SyncDirectory(const fs::path& directory) {
  const fs::path name = directory.empty() ? fs::path(".") : directory;
  int fd = -1;
  do {
    fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return {};
  IoError error;
  while (::fsync(fd) != 0) {
    if (errno == EINTR) continue;
    if (errno != EINVAL && errno != EROFS && errno != EBADF) error = LastError();
    break;
  }
  ::close(fd);
  return error;
}

#endif

}  // namespace tessaly::native
