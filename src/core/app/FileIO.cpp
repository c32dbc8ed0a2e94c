#include "app/FileIO.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <system_error>

namespace tessaly {

namespace fs = std::filesystem;

IoError IoError::FromErrno(int err) {
  if (err == 0) err = EIO;
  return IoError{err, std::generic_category().message(err)};
}

IoError IoError::FromErrorCode(const std::error_code& code) {
  if (!code) return IoError::FromErrno(EIO);
  return IoError{code.value(), code.message()};
}

IoError IoError::Damaged(const std::string& description) {
  // 62 is the number of "Input past end of file", the error a short read of
  // a structured file gives.
  return IoError{62, description};
}

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const {
    if (file != nullptr) std::fclose(file);
  }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

FilePtr OpenFile(const fs::path& path, const char* mode) {
#ifdef _WIN32
  std::wstring wideMode(mode, mode + std::strlen(mode));
  return FilePtr(_wfopen(path.c_str(), wideMode.c_str()));
#else
  return FilePtr(std::fopen(path.c_str(), mode));
#endif
}

fs::path TemporarySibling(const fs::path& target) {
  static std::mt19937 generator{std::random_device{}()};
  std::uniform_int_distribution<unsigned> digits(0, 0xFFFFFF);
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, ".tmp%06x", digits(generator));
  fs::path temporary = target;
  temporary += suffix;
  return temporary;
}

}  // namespace

ReadResult ReadWholeFile(const fs::path& path, std::uintmax_t maxBytes) {
  ReadResult result;
  errno = 0;
  FilePtr file = OpenFile(path, "rb");
  if (!file) {
    result.error = IoError::FromErrno(errno);
    return result;
  }
  std::error_code sizeError;
  const std::uintmax_t size = fs::file_size(path, sizeError);
  if (!sizeError && size > maxBytes) {
    result.tooLong = true;
    return result;
  }
  std::uint8_t buffer[8192];
  for (;;) {
    const std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
    result.bytes.insert(result.bytes.end(), buffer, buffer + got);
    if (result.bytes.size() > maxBytes) {
      result.bytes.clear();
      result.tooLong = true;
      return result;
    }
    if (got < sizeof buffer) break;
  }
  if (std::ferror(file.get())) {
    result.bytes.clear();
    result.error = IoError::FromErrno(errno);
  }
  return result;
}

IoError WriteFileAtomically(const fs::path& path, const Bytes& bytes) {
  const fs::path temporary = TemporarySibling(path);
  errno = 0;
  FilePtr file = OpenFile(temporary, "wb");
  if (!file) return IoError::FromErrno(errno);
  const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
  const int writeErrno = errno;
  const bool flushed = std::fflush(file.get()) == 0;
  const int flushErrno = errno;
  const bool closed = std::fclose(file.release()) == 0;
  if (!written || !flushed || !closed) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return IoError::FromErrno(!written ? writeErrno : (!flushed ? flushErrno : errno));
  }
  std::error_code renameError;
  fs::rename(temporary, path, renameError);
  if (renameError) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return IoError::FromErrorCode(renameError);
  }
  return {};
}

IoError CopyFileAtomically(const fs::path& from, const fs::path& to) {
  ReadResult source = ReadWholeFile(from, static_cast<std::uintmax_t>(1) << 31);
  if (source.error) return source.error;
  if (source.tooLong) return IoError::FromErrno(EFBIG);
  return WriteFileAtomically(to, source.bytes);
}

IoError RemoveFileIfPresent(const fs::path& path) {
  std::error_code error;
  fs::remove(path, error);
  if (error && error != std::errc::no_such_file_or_directory) return IoError::FromErrorCode(error);
  return {};
}

namespace {
bool EqualIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : static_cast<char>(c); };
    if (lower(static_cast<unsigned char>(a[i])) != lower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}
}  // namespace

fs::path FindIgnoringCase(const fs::path& directory, const std::string& name) {
  const fs::path exact = directory / PathFromText(name);
  std::error_code error;
  if (fs::exists(exact, error)) return exact;
  for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    if (EqualIgnoringCase(PathText(it->path().filename()), name)) return it->path();
  }
  return exact;
}

std::string PathText(const fs::path& path) {
#ifdef _WIN32
  return path.string();
#else
  return path.native();
#endif
}

fs::path PathFromText(const std::string& text) { return fs::path(text); }

}  // namespace tessaly
