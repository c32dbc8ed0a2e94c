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

// Reads a whole file. When the file is longer than maxBytes, reads nothing
// and sets `tooLong`.
struct ReadResult {
  Bytes bytes;
  IoError error;
  bool tooLong = false;
};
ReadResult ReadWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes);

// Writes the bytes to a temporary file in the target's directory and renames
// it over the target only when everything was written, so the previous file
// survives any failure.
IoError WriteFileAtomically(const std::filesystem::path& path, const Bytes& bytes);

// Copies a file (through a temporary file, as above).
IoError CopyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to);

// Removes a file; a missing file is no failure.
IoError RemoveFileIfPresent(const std::filesystem::path& path);

// File names are matched without regard to case: returns the path of an
// existing entry of `directory` whose name equals `name` ignoring ASCII case,
// or directory / name when there is none.
std::filesystem::path FindIgnoringCase(const std::filesystem::path& directory, const std::string& name);

// Path <-> the raw bytes of its text, for paths shown to the user.
std::string PathText(const std::filesystem::path& path);
std::filesystem::path PathFromText(const std::string& text);

}  // namespace tessaly
