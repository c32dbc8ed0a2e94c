#include "app/FileIO.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

#include "app/NativeFile.h"
#include "app/Utf8.h"
#include "app/WideText.h"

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

// Reads at most `limit` bytes; `more` tells whether the file goes on. With
// `headOnly` false, a file the system reports as longer is not read at all.
ReadResult ReadUpTo(const fs::path& path, std::uintmax_t limit, bool headOnly, bool& more) {
  ReadResult result;
  more = false;
  native::InputFile file;
  if ((result.error = file.Open(path))) return result;
  if (file.Size() > limit) {
    more = true;
    if (!headOnly) return result;
  } else {
    // The reported size may be stale or (for files the system makes up as
    // they are read) zero: read on to the end, but never past the limit.
    result.bytes.reserve(static_cast<std::size_t>(file.Size()));
  }
  std::uint8_t buffer[65536];
  while (result.bytes.size() < limit) {
    const std::uintmax_t wanted = std::min<std::uintmax_t>(sizeof buffer, limit - result.bytes.size());
    const std::size_t got = file.Read(buffer, static_cast<std::size_t>(wanted), result.error);
    if (result.error) {
      result.bytes.clear();
      return result;
    }
    if (got == 0) return result;
    result.bytes.insert(result.bytes.end(), buffer, buffer + got);
  }
  if (!more) {
    std::uint8_t probe = 0;
    more = file.Read(&probe, 1, result.error) > 0;
    if (result.error) result.bytes.clear();
  }
  return result;
}

// A short name, so that it fits wherever the target's own name does;
// hidden and ending in ".tmp", so that nobody takes it for a document.
fs::path TemporaryName() {
  static std::mt19937 generator{std::random_device{}()};
  std::uniform_int_distribution<unsigned> digits(0, 0xFFFFFFFFu);
  char name[32];
  std::snprintf(name, sizeof name, "%s%08x%s", native::TemporaryPrefix, digits(generator), native::TemporarySuffix);
  return fs::path(name);
}

// Follows symbolic links to the file they finally name, which need not
// exist yet.
IoError ResolveLinks(const fs::path& path, fs::path& target) {
  constexpr int MostLinks = 40;
  fs::path current = path;
  for (int hop = 0; hop < MostLinks; ++hop) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(current, error);
    if (error && status.type() != fs::file_type::not_found) return IoError::FromErrorCode(error);
    if (status.type() != fs::file_type::symlink) {
      target = current;
      return {};
    }
    const fs::path next = fs::read_symlink(current, error);
    if (error) return IoError::FromErrorCode(error);
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  return IoError::FromErrorCode(std::make_error_code(std::errc::too_many_symbolic_link_levels));
}

// What may be replaced: a regular file, or nothing yet.
IoError CheckReplaceable(const fs::path& target, bool& exists) {
  std::error_code error;
  const fs::file_status status = fs::status(target, error);
  exists = status.type() != fs::file_type::not_found;
  if (!exists) return {};
  if (error) return IoError::FromErrorCode(error);
  switch (status.type()) {
    case fs::file_type::regular:
      return {};
    case fs::file_type::directory:
      return IoError{EISDIR, "Is a directory, not a file"};
    case fs::file_type::fifo:
      return IoError{EINVAL, "Not a regular file (a named pipe)"};
    case fs::file_type::character:
    case fs::file_type::block:
      return IoError{EINVAL, "Not a regular file (a device)"};
    default:
      return IoError{EINVAL, "Not a regular file"};
  }
}

// Writes the temporary file whole and flushes it; removes it on failure. A
// fatal signal meanwhile removes it too.
IoError WriteTemporary(const fs::path& directory, const fs::path& target, bool replacing, bool privateFile,
                       const Bytes& bytes, fs::path& temporary) {
  native::OutputFile file;
  IoError error;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = directory / TemporaryName();
    error = file.Create(temporary, privateFile);
    if (!error || error.number != EEXIST) break;
  }
  if (error) return error;
  native::FileIdentity identity;
  (void)file.Identity(identity);  // unknown, it matches no file
  native::NoteTemporary(temporary, identity);
  if (!bytes.empty()) error = file.Write(bytes.data(), bytes.size());
  if (!error && replacing && !privateFile) error = file.TakeOwnerAndMode(target);
  if (!error) error = file.Sync();
  const IoError closeError = file.Close();
  if (!error) error = closeError;
  if (error) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    native::ForgetTemporary();
  }
  return error;
}

// Puts the bytes in place of the target (resolved already) through a
// temporary file beside it.
IoError ReplaceWith(const fs::path& target, bool privateFile, const Bytes& bytes) {
  bool replacing = false;
  if (IoError error = CheckReplaceable(target, replacing)) return error;
  const fs::path directory = target.parent_path();
  fs::path temporary;
  if (IoError error = WriteTemporary(directory.empty() ? fs::path(".") : directory, target, replacing, privateFile,
                                     bytes, temporary)) {
    return error;
  }
  const IoError replaced = native::ReplaceFile(temporary, target);
  if (replaced) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
  }
  native::ForgetTemporary();
  if (replaced) return replaced;
  return native::SyncDirectory(directory);
}

}  // namespace

ReadResult ReadWholeFile(const fs::path& path, std::uintmax_t maxBytes) {
  bool more = false;
  ReadResult result = ReadUpTo(path, maxBytes, false, more);
  if (!result.error && more) {
    result.bytes.clear();
    result.tooLong = true;
  }
  return result;
}

ReadResult ReadFileHead(const fs::path& path, std::uintmax_t maxBytes) {
  bool more = false;
  return ReadUpTo(path, maxBytes, true, more);
}

IoError WriteFileAtomically(const fs::path& path, const Bytes& bytes) {
  fs::path target;
  if (IoError error = ResolveLinks(path, target)) return error;
  return ReplaceWith(target, false, bytes);
}

IoError WritePrivateFileAtomically(const fs::path& path, const Bytes& bytes) {
  std::error_code error;
  if (fs::is_symlink(path, error)) return IoError{ELOOP, "A symbolic link, not a file"};
  return ReplaceWith(path, true, bytes);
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
  // The directory is always listed: on a file system that ignores case the
  // caller's spelling "exists" too, yet the name on disk is the one to use.
  fs::path match;
  std::error_code error;
  for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    const std::string entry = PathText(it->path().filename());
    if (entry == name) return it->path();
    if (match.empty() && EqualIgnoringCase(entry, name)) match = it->path();
  }
  return match.empty() ? directory / PathFromText(name) : match;
}

// On Windows a path's text is UTF-8 both ways (invalid sequences become
// U+FFFD instead of failing); elsewhere it is the bytes of the native name.
#ifdef _WIN32
std::string PathText(const fs::path& path) { return Utf8FromWide(path.native()); }

fs::path PathFromText(const std::string& text) { return fs::path(WideFromUtf8(text)); }
#else
std::string PathText(const fs::path& path) { return path.native(); }

fs::path PathFromText(const std::string& text) { return fs::path(text); }
#endif

std::string NativeSeparators(std::string pathText) {
  if constexpr (fs::path::preferred_separator != '/') {
    std::replace(pathText.begin(), pathText.end(), '/', static_cast<char>(fs::path::preferred_separator));
  }
  return pathText;
}

#ifdef _WIN32
bool SamePathText(const std::string& a, const std::string& b) { return a == b || Utf8Capitals(a) == Utf8Capitals(b); }
#else
bool SamePathText(const std::string& a, const std::string& b) { return a == b; }
#endif

}  // namespace tessaly
