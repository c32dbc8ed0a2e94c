#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/FileIO.h"

// The few file operations the standard library cannot express: opening a
// file without blocking on a named pipe, writing a new file exclusively,
// flushing it to the disk, keeping a replaced file's owner and mode, and an
// atomic rename. Everything system-specific about files lives in this pair.
namespace tessaly::native {

// A regular file opened for reading. Anything else (a named pipe, a device,
// a socket, a directory) is refused when it is opened, so no read can block.
class InputFile {
 public:
  InputFile() = default;
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  IoError Open(const std::filesystem::path& path);
  // The size the system reports at the time of opening.
  std::uintmax_t Size() const { return size_; }
  // Reads up to `size` bytes; returns how many (0 at the end of the file).
  // A failure sets `error` and returns 0.
  std::size_t Read(void* buffer, std::size_t size, IoError& error);

 private:
  int fd_ = -1;
  std::uintmax_t size_ = 0;
};

// Which file a name stood for: its file system, its number there and the
// moment it was made (a number is given again to a file made after the
// first was removed; the moment is not). Where the system does not tell
// the moment, `born` is false and the identity matches no file.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t bornSeconds = 0;
  std::uint32_t bornNanoseconds = 0;
  bool born = false;
};

// A new file, created only if no entry of that name exists.
class OutputFile {
 public:
  OutputFile() = default;
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Fails with EEXIST when the name is taken. A private file is readable
  // by its owner only (0600) and is never created through a symbolic link.
  IoError Create(const std::filesystem::path& path, bool privateFile = false);
  // Writes all the bytes or fails.
  IoError Write(const void* data, std::size_t size);
  // Gives the file the owner and permission bits of `original` (the file it
  // will replace). The owner is kept where the system allows it; a failure
  // to change the mode is returned.
  IoError TakeOwnerAndMode(const std::filesystem::path& original);
  // The file created (not whatever its name may stand for later).
  IoError Identity(FileIdentity& identity) const;
  // Flushes the contents to the disk.
  IoError Sync();
  IoError Close();

 private:
  int fd_ = -1;
  std::filesystem::path path_;
};

// Renames `from` over `to` in one step: `to` is either the old or the new
// file at every moment.
IoError ReplaceFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Flushes a directory's entries to the disk, so that a rename in it
// survives a power cut. Systems and file systems that cannot do this are no
// failure.
IoError SyncDirectory(const std::filesystem::path& directory);

// Creates the directory (and its parents) if need be, for the owner alone:
// the directory must belong to the running user and is made 0700. Anything
// else in its place, or a directory of another user, is refused.
IoError CreatePrivateDirectory(const std::filesystem::path& directory);

// A lock on a file that the system releases when its holder ends, however
// it ends: a lock without a live owner is free. The lock file is created
// (private) when missing; anything but a regular file in its place is
// refused without being read.
class FileLock {
 public:
  FileLock() = default;
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Takes the lock if no one holds it; `held` tells whether it was taken.
  // The lock is on the file the name stands for once it is taken: a file
  // another run removed between the opening and the locking is no lock.
  IoError TryLock(const std::filesystem::path& path, bool& held);
  bool Held() const { return fd_ >= 0; }
  void Release();

 private:
#ifdef _WIN32
  void* handle_ = nullptr;
#endif
  int fd_ = -1;
};

// Temporary files are named TemporaryPrefix, eight hexadecimal digits,
// TemporarySuffix: hidden, and taken by nobody for a document.
inline constexpr const char* TemporaryPrefix = ".~tsy";
inline constexpr const char* TemporarySuffix = ".tmp";
bool IsTemporaryName(const std::string& name);

// The temporary file a replacement is being written to, so that a fatal
// signal can take it away rather than leave it in the user's folder.
// While a record file is set, it names the temporary file too (its path
// and identity, flushed to the disk) until the file is renamed or removed:
// a run killed outright or cut off by a power failure cannot remove it
// itself, and the next start does, with RemoveRecordedTemporary.
void NoteTemporary(const std::filesystem::path& path, const FileIdentity& identity);
void ForgetTemporary();
// Removes the noted temporary file; safe to call in a signal handler.
void RemoveNotedTemporary();
// The file that records this run's temporary file from now on (a private
// file in a folder of the user's alone); empty: none.
void RecordTemporariesIn(const std::filesystem::path& record);
const std::filesystem::path& TemporaryRecord();
// For a record left by a run that has ended: removes the temporary file it
// names if that is still the very file the run created (a regular file of
// ours with a temporary's name, the same identity), never anything else;
// then the record.
void RemoveRecordedTemporary(const std::filesystem::path& record);

// A seam for tests: told of every step that writes, flushes, renames,
// creates or locks, before it is taken; an error number it returns makes
// the step fail with that number instead. Called from signal handlers too,
// so it must be safe there.
enum class FileStep { MakeDirectory, Create, Write, Sync, Replace, SyncDirectory, Lock };
using FileStepHook = int (*)(FileStep step, const char* path);
void SetFileStepHook(FileStepHook hook);

#ifndef _WIN32
// For a signal handler: writes the bytes as `target` in the directory open
// as `directoryFd`, through the private file `temporary` created anew
// beside it (a link or a leftover in its place is removed, never
// followed), flushed, renamed over the target, then the directory flushed.
// Only calls that are safe in a signal handler; false on any failure, and
// the temporary file is then gone and the target as it was.
bool WriteInDirectory(int directoryFd, const char* temporary, const char* target, const std::uint8_t* data,
                      std::size_t size);
#endif

}  // namespace tessaly::native
