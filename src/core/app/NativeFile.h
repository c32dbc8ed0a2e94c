#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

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

// A new file, created only if no entry of that name exists.
class OutputFile {
 public:
  OutputFile() = default;
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Fails with EEXIST when the name is taken.
  IoError Create(const std::filesystem::path& path);
  // Writes all the bytes or fails.
  IoError Write(const void* data, std::size_t size);
  // Gives the file the owner and permission bits of `original` (the file it
  // will replace). The owner is kept where the system allows it; a failure
  // to change the mode is returned.
  IoError TakeOwnerAndMode(const std::filesystem::path& original);
  // Flushes the contents to the disk.
  IoError Sync();
  IoError Close();

 private:
  int fd_ = -1;
};

// Renames `from` over `to` in one step: `to` is either the old or the new
// file at every moment.
IoError ReplaceFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Flushes a directory's entries to the disk, so that a rename in it
// survives a power cut. Systems and file systems that cannot do this are no
// failure.
IoError SyncDirectory(const std::filesystem::path& directory);

}  // namespace tessaly::native
