#include "app/NativeFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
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
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tessaly::native {

namespace fs = std::filesystem;

namespace {

IoError LastError() { return IoError::FromErrno(errno); }

std::atomic<FileStepHook> stepHook{nullptr};

// The error number the test seam wants the step to fail with, or 0.
int StepFailure(FileStep step, const char* path) {
  const FileStepHook hook = stepHook.load();
  return hook != nullptr ? hook(step, path) : 0;
}

IoError StepError(FileStep step, const fs::path& path) {
  if (stepHook.load() == nullptr) return {};
  const int number = StepFailure(step, PathText(path).c_str());
  return number != 0 ? IoError::FromErrno(number) : IoError{};
}

#ifndef _WIN32
// The temporary file being written, and the file recording it, for a
// signal handler to remove.
char notedTemporary[4096];
std::atomic<bool> temporaryNoted{false};
char recordFile[4096];
std::atomic<bool> recordWritten{false};

// A record: the mark, the file system, the file number and the moment the
// file was made (seconds and nanoseconds; 64-bit little-endian words), then
// the absolute path.
constexpr char RecordMark[8] = {'T', 's', 'y', 'T', 'e', 'm', 'p', '1'};
constexpr std::size_t RecordHead = sizeof RecordMark + 32;
constexpr std::size_t MostRecordPath = 4096;
#endif
std::filesystem::path recordPath;

// What a file that is not a regular file is, for the message.
std::string KindText(bool directory, bool fifo, bool device) {
  if (directory) return "Is a directory, not a file";
  if (fifo) return "Not a regular file (a named pipe)";
  if (device) return "Not a regular file (a device)";
  return "Not a regular file";
}

}  // namespace

bool IsTemporaryName(const std::string& name) {
  const std::size_t prefix = std::strlen(TemporaryPrefix);
  const std::size_t suffix = std::strlen(TemporarySuffix);
  if (name.size() != prefix + 8 + suffix || name.compare(0, prefix, TemporaryPrefix) != 0 ||
      name.compare(prefix + 8, suffix, TemporarySuffix) != 0) {
    return false;
  }
  for (std::size_t i = prefix; i < prefix + 8; ++i) {
    const char c = name[i];
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

const fs::path& TemporaryRecord() { return recordPath; }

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

IoError OutputFile::Create(const fs::path& path, bool) {
  path_ = path;
  if (IoError error = StepError(FileStep::Create, path)) return error;
  errno = 0;
  fd_ = _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
  return fd_ < 0 ? LastError() : IoError{};
}

IoError OutputFile::Write(const void* data, std::size_t size) {
  if (IoError error = StepError(FileStep::Write, path_)) return error;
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

IoError OutputFile::Sync() {
  if (IoError error = StepError(FileStep::Sync, path_)) return error;
  return _commit(fd_) == 0 ? IoError{} : LastError();
}

IoError OutputFile::Close() {
  const int fd = fd_;
  fd_ = -1;
  return _close(fd) == 0 ? IoError{} : LastError();
}

IoError ReplaceFile(const fs::path& from, const fs::path& to) {
  if (IoError error = StepError(FileStep::Replace, to)) return error;
  if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return {};
  const DWORD code = GetLastError();
  return IoError{static_cast<int>(code), std::system_category().message(static_cast<int>(code))};
}

IoError SyncDirectory(const fs::path& directory) {
  // MOVEFILE_WRITE_THROUGH has already flushed the rename.
  return StepError(FileStep::SyncDirectory, directory);
}

IoError CreatePrivateDirectory(const fs::path& directory) {
  if (IoError error = StepError(FileStep::MakeDirectory, directory)) return error;
  // The folder inherits the access rights of the user's own profile folder.
  std::error_code error;
  fs::create_directories(directory, error);
  if (error) return IoError::FromErrorCode(error);
  if (!fs::is_directory(directory, error)) return IoError{ENOTDIR, "Not a folder"};
  return {};
}

FileLock::~FileLock() { Release(); }

IoError FileLock::TryLock(const fs::path& path, bool& held) {
  Release();
  held = false;
  if (IoError error = StepError(FileStep::Create, path)) return error;
  std::error_code ignored;
  const fs::file_status status = fs::symlink_status(path, ignored);
  if (status.type() != fs::file_type::not_found && status.type() != fs::file_type::regular) {
    return IoError{EINVAL, KindText(status.type() == fs::file_type::directory, false, true)};
  }
  HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD code = GetLastError();
    return IoError{static_cast<int>(code), std::system_category().message(static_cast<int>(code))};
  }
  OVERLAPPED where{};
  if (!LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &where)) {
    const DWORD code = GetLastError();
    CloseHandle(handle);
    if (code == ERROR_LOCK_VIOLATION || code == ERROR_IO_PENDING) return {};
    return IoError{static_cast<int>(code), std::system_category().message(static_cast<int>(code))};
  }
  handle_ = handle;
  fd_ = 0;
  held = true;
  return {};
}

void FileLock::Release() {
  if (handle_ != nullptr) CloseHandle(static_cast<HANDLE>(handle_));
  handle_ = nullptr;
  fd_ = -1;
}

IoError OutputFile::Identity(FileIdentity& identity) const {
  identity = {};
  return {};
}

// Windows programs have no fatal signals to write a copy in, and no file
// numbers to tell a temporary file left behind from another: nothing is
// recorded.
void NoteTemporary(const fs::path&, const FileIdentity&) {}
void ForgetTemporary() {}
void RemoveNotedTemporary() {}
void RecordTemporariesIn(const fs::path& record) { recordPath = record; }
void RemoveRecordedTemporary(const fs::path&) {}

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

IoError OutputFile::Create(const fs::path& path, bool privateFile) {
  path_ = path;
  if (IoError error = StepError(FileStep::Create, path)) return error;
  const int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY | (privateFile ? O_NOFOLLOW : 0);
  do {
    fd_ = ::open(path.c_str(), flags, privateFile ? 0600 : 0666);
  } while (fd_ < 0 && errno == EINTR);
  return fd_ < 0 ? LastError() : IoError{};
}

IoError OutputFile::Write(const void* data, std::size_t size) {
  if (IoError error = StepError(FileStep::Write, path_)) return error;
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
  if (IoError error = StepError(FileStep::Sync, path_)) return error;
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
  if (IoError error = StepError(FileStep::Replace, to)) return error;
  return ::rename(from.c_str(), to.c_str()) == 0 ? IoError{} : LastError();
}

IoError SyncDirectory(const fs::path& directory) {
  const fs::path name = directory.empty() ? fs::path(".") : directory;
  if (IoError error = StepError(FileStep::SyncDirectory, name)) return error;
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

IoError CreatePrivateDirectory(const fs::path& directory) {
  if (IoError error = StepError(FileStep::MakeDirectory, directory)) return error;
  std::error_code error;
  if (directory.has_parent_path()) fs::create_directories(directory.parent_path(), error);
  if (error) return IoError::FromErrorCode(error);
  if (::mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST) return LastError();
  struct stat info {};
  if (::stat(directory.c_str(), &info) != 0) return LastError();
  if (!S_ISDIR(info.st_mode)) return IoError{ENOTDIR, "Not a folder"};
  if (info.st_uid != ::geteuid()) return IoError{EPERM, "The folder belongs to another user"};
  if ((info.st_mode & 07777) != 0700 && ::chmod(directory.c_str(), 0700) != 0) return LastError();
  return {};
}

FileLock::~FileLock() { Release(); }

IoError FileLock::TryLock(const fs::path& path, bool& held) {
  Release();
  held = false;
  if (IoError error = StepError(FileStep::Create, path)) return error;
  // Looked at first, so that a device or a named pipe is not even opened.
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0 && !IsRegular(info)) {
    return S_ISLNK(info.st_mode) ? IoError{EINVAL, "Not a regular file (a symbolic link)"} : NotRegular(info);
  }
  // Another run that found the file unlocked may remove it between our
  // opening and our locking it; a lock on that unnamed file would guard
  // nothing, so the name is looked at again and the file opened anew.
  for (int attempt = 0; attempt < 8; ++attempt) {
    int fd = -1;
    do {
      fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return LastError();
    if (::fstat(fd, &info) != 0) {
      const IoError error = LastError();
      ::close(fd);
      return error;
    }
    if (!IsRegular(info)) {
      ::close(fd);
      return NotRegular(info);
    }
    if (IoError error = StepError(FileStep::Lock, path)) {
      ::close(fd);
      return error;
    }
    int locked = -1;
    do {
      locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
      const int number = errno;
      ::close(fd);
      return number == EWOULDBLOCK ? IoError{} : IoError::FromErrno(number);
    }
    struct stat named {};
    if (::lstat(path.c_str(), &named) == 0 && named.st_dev == info.st_dev && named.st_ino == info.st_ino) {
      fd_ = fd;
      held = true;
      return {};
    }
    ::close(fd);
  }
  return IoError::FromErrno(EAGAIN);
}

void FileLock::Release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

namespace {

// The identity of the file open as `fd` (with an empty `path`) or named by
// `path` (a link itself, not what it names); `regularOfOurs` tells whether
// it is a regular file of the running user.
bool IdentityOf(int fd, const char* path, FileIdentity& identity, bool& regularOfOurs) {
  identity = {};
#ifdef __linux__
  struct statx info {};
  const int flags = path[0] == '\0' ? AT_EMPTY_PATH : AT_SYMLINK_NOFOLLOW;
  if (::statx(fd, path, flags, STATX_TYPE | STATX_UID | STATX_INO | STATX_BTIME, &info) != 0) return false;
  identity.device = (static_cast<std::uint64_t>(info.stx_dev_major) << 32) | info.stx_dev_minor;
  identity.inode = info.stx_ino;
  identity.born = (info.stx_mask & STATX_BTIME) != 0;
  if (identity.born) {
    identity.bornSeconds = info.stx_btime.tv_sec;
    identity.bornNanoseconds = info.stx_btime.tv_nsec;
  }
  regularOfOurs = S_ISREG(info.stx_mode) && info.stx_uid == ::geteuid();
#else
  struct stat info {};
  if ((path[0] == '\0' ? ::fstat(fd, &info) : ::lstat(path, &info)) != 0) return false;
  identity.device = static_cast<std::uint64_t>(info.st_dev);
  identity.inode = static_cast<std::uint64_t>(info.st_ino);
  regularOfOurs = S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
#endif
  return true;
}

}  // namespace

IoError OutputFile::Identity(FileIdentity& identity) const {
  bool regular = false;
  return IdentityOf(fd_, "", identity, regular) ? IoError{} : LastError();
}

namespace {

void Put64(std::string& out, std::uint64_t value) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
}

std::uint64_t Get64(const char* in) {
  std::uint64_t value = 0;
  for (int i = 0; i < 8; ++i) value |= static_cast<std::uint64_t>(static_cast<unsigned char>(in[i])) << (8 * i);
  return value;
}

// Writes the record whole and flushes it; a record that cannot be written
// only means the file is not removed for the run.
void WriteRecord(const std::string& path, const FileIdentity& identity) {
  // Without the moment it was made, the file could not be told from one
  // made later under the same name and number: nothing is recorded.
  if (!identity.born) return;
  std::string bytes(RecordMark, sizeof RecordMark);
  Put64(bytes, identity.device);
  Put64(bytes, identity.inode);
  Put64(bytes, static_cast<std::uint64_t>(identity.bornSeconds));
  Put64(bytes, identity.bornNanoseconds);
  bytes += path;
  int fd = -1;
  do {
    fd = ::open(recordFile, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return;
  recordWritten.store(true);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    done += static_cast<std::size_t>(written);
  }
  (void)::fsync(fd);
  ::close(fd);
}

}  // namespace

void NoteTemporary(const fs::path& path, const FileIdentity& identity) {
  std::error_code error;
  const std::string text = fs::absolute(path, error).native();
  temporaryNoted.store(false);
  if (error || text.size() >= sizeof notedTemporary) return;
  std::memcpy(notedTemporary, text.c_str(), text.size() + 1);
  temporaryNoted.store(true);
  if (!recordPath.empty() && text.size() <= MostRecordPath) WriteRecord(text, identity);
}

void ForgetTemporary() {
  temporaryNoted.store(false);
  if (recordWritten.exchange(false)) ::unlink(recordFile);
}

void RemoveNotedTemporary() {
  if (temporaryNoted.exchange(false)) ::unlink(notedTemporary);
  if (recordWritten.exchange(false)) ::unlink(recordFile);
}

void RecordTemporariesIn(const fs::path& record) {
  ForgetTemporary();
  const std::string& text = record.native();
  if (text.size() >= sizeof recordFile) {
    recordPath.clear();
    return;
  }
  recordPath = record;
  std::memcpy(recordFile, text.c_str(), text.size() + 1);
}

void RemoveRecordedTemporary(const fs::path& record) {
  InputFile file;
  if (file.Open(record)) return;
  char bytes[RecordHead + MostRecordPath + 1];
  std::size_t size = 0;
  IoError error;
  for (std::size_t got = 1; got > 0 && size < sizeof bytes;) {
    got = file.Read(bytes + size, sizeof bytes - size, error);
    size += got;
  }
  if (!error && size > RecordHead && size <= RecordHead + MostRecordPath &&
      std::memcmp(bytes, RecordMark, sizeof RecordMark) == 0) {
    const char* const words = bytes + sizeof RecordMark;
    const fs::path path(std::string(bytes + RecordHead, size - RecordHead));
    FileIdentity found;
    bool regularOfOurs = false;
    // Only a file the run made itself: by its name, its owner and its
    // identity. A file put in its place since, or a link, stays.
    if (path.is_absolute() && IsTemporaryName(path.filename().native()) &&
        IdentityOf(AT_FDCWD, path.c_str(), found, regularOfOurs) && regularOfOurs && found.born &&
        found.device == Get64(words) && found.inode == Get64(words + 8) &&
        static_cast<std::uint64_t>(found.bornSeconds) == Get64(words + 16) &&
        found.bornNanoseconds == Get64(words + 24)) {
      (void)::unlink(path.c_str());
    }
  }
  (void)::unlink(record.c_str());
}

bool WriteInDirectory(int directoryFd, const char* temporary, const char* target, const std::uint8_t* data,
                      std::size_t size) {
  if (StepFailure(FileStep::Create, temporary) != 0) return false;
  // Created anew, never through a link: whatever is in the name's place is
  // taken away first (in a folder only the user may write to).
  const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY;
  int fd = ::openat(directoryFd, temporary, flags, 0600);
  if (fd < 0 && errno == EEXIST) {
    (void)::unlinkat(directoryFd, temporary, 0);
    fd = ::openat(directoryFd, temporary, flags, 0600);
  }
  if (fd < 0) return false;
  bool whole = true;
  std::size_t done = 0;
  while (whole && done < size) {
    if (StepFailure(FileStep::Write, temporary) != 0) {
      whole = false;
      break;
    }
    const ssize_t written = ::write(fd, data + done, size - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      whole = false;
    } else {
      done += static_cast<std::size_t>(written);
    }
  }
  whole = whole && StepFailure(FileStep::Sync, temporary) == 0 &&
          (::fsync(fd) == 0 || errno == EINVAL || errno == EROFS);
  if (::close(fd) != 0 && errno != EINTR) whole = false;
  whole = whole && StepFailure(FileStep::Replace, target) == 0 &&
          ::renameat(directoryFd, temporary, directoryFd, target) == 0;
  if (!whole) {
    (void)::unlinkat(directoryFd, temporary, 0);
    return false;
  }
  if (StepFailure(FileStep::SyncDirectory, ".") == 0) (void)::fsync(directoryFd);
  return true;
}

#endif

void SetFileStepHook(FileStepHook hook) { stepHook.store(hook); }

}  // namespace tessaly::native
