#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tessaly {

// A failed file operation: the system's error number and its description.
// A default-constructed IoError means success.
struct IoError {
  int number = 0;
  std::string description;

  explicit operator bool() const { return number != 0; }
  static IoError FromErrno(int err);
  static IoError FromErrorCode(const std::error_code& code);
  // An error of our own (damaged or short file) that has no system number.
  static IoError Damaged(const std::string& description);
};

using Bytes = std::vector<std::uint8_t>;

// Reads a whole regular file. When the file is longer than maxBytes, reads
// nothing and sets `tooLong`. A named pipe, a device or a directory is
// refused with an error instead of being opened.
struct ReadResult {
  Bytes bytes;
  IoError error;
  bool tooLong = false;
};
ReadResult ReadWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes);

// Reads at most the first maxBytes bytes of a regular file; a longer file is
// no error.
ReadResult ReadFileHead(const std::filesystem::path& path, std::uintmax_t maxBytes);

// Replaces the file at `path` with the bytes, so that the previous file
// survives any failure: the bytes go to a temporary file in the same
// directory, are flushed to the disk, and the temporary file is renamed over
// the target; then the directory is flushed too.
// - A symbolic link is followed: its target is replaced and the link stays.
// - A named pipe, a device or a directory at the path is refused.
// - The new file keeps the owner (where the system allows) and the
//   permission bits of the file it replaces.
IoError WriteFileAtomically(const std::filesystem::path& path, const Bytes& bytes);

// The same for a file of the user's alone (a recovery copy): the new file
// is readable by its owner only (0600), whatever the old one was, and a
// symbolic link in its place is refused rather than followed.
IoError WritePrivateFileAtomically(const std::filesystem::path& path, const Bytes& bytes);

// Copies a regular file (through a temporary file, as above).
IoError CopyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to);

// Removes a file; a missing file is no failure.
IoError RemoveFileIfPresent(const std::filesystem::path& path);

// File names are matched without regard to case: returns the path of an
// existing entry of `directory` whose name equals `name` exactly, else of one
// whose name equals it ignoring ASCII case, always with the spelling on disk;
// directory / name when there is none.
std::filesystem::path FindIgnoringCase(const std::filesystem::path& directory, const std::string& name);

// Path <-> its text, for paths shown to the user and taken from arguments:
// UTF-8 on Windows, the native bytes elsewhere. A text survives the round
// trip through a path unchanged.
std::string PathText(const std::filesystem::path& path);
std::filesystem::path PathFromText(const std::string& text);

// The path text with the system's own separators: on Windows every '/'
// becomes a backslash, so that one file has one spelling wherever its path is
// kept, compared or shown; elsewhere the text is returned as it is.
std::string NativeSeparators(std::string pathText);

// Whether two path texts (with the system's own separators) name one file as
// the system matches names: on Windows without regard to the case of their
// letters, elsewhere byte for byte.
bool SamePathText(const std::string& a, const std::string& b);

}  // namespace tessaly
