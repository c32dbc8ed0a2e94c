#include "link/WinePrefix.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace tessaly::WinePrefix {

namespace fs = std::filesystem;

namespace {

// Wine takes only an absolute prefix; a relative one names a folder of the
// current directory, as it would for any other program.
fs::path Absolute(const fs::path& path) {
  std::error_code error;
  const fs::path absolute = fs::absolute(path, error);
  return error ? path : absolute.lexically_normal();
}

}  // namespace

fs::path Default() {
  if (const char* prefix = std::getenv("WINEPREFIX"); prefix != nullptr && *prefix != '\0') return Absolute(prefix);
  const char* home = std::getenv("HOME");
  return Absolute(fs::path(home != nullptr ? home : "") / ".wine");
}

fs::path OrDefault(const std::string& chosen) { return chosen.empty() ? Default() : Absolute(chosen); }

namespace {

// Whether the lock of a Wine server directory is held (by its server).
bool LockHeld(const fs::path& serverDirectory) {
  const int fd = ::open((serverDirectory / "lock").c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  struct flock probe {};
  probe.l_type = F_WRLCK;
  probe.l_whence = SEEK_SET;
  probe.l_start = 0;
  probe.l_len = 0;
  const bool held = ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
  ::close(fd);
  return held;
}

// A directory of ours, not a link someone else put in /tmp.
bool OwnDirectory(const fs::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid();
}

}  // namespace

bool ServerRunning(const fs::path& prefix) {
  struct stat info {};
  if (::stat(prefix.c_str(), &info) != 0) return false;
  char name[64];
  std::snprintf(name, sizeof name, "server-%llx-%llx", static_cast<unsigned long long>(info.st_dev),
                static_cast<unsigned long long>(info.st_ino));
  // Upstream Wine keeps its servers in /tmp/.wine-UID; Debian's in a
  // /tmp/wine-XXXXXX of the user's.
  std::vector<fs::path> roots = {fs::path("/tmp") / (".wine-" + std::to_string(::getuid()))};
  std::error_code error;
  for (fs::directory_iterator it("/tmp", error), end; !error && it != end; it.increment(error)) {
    if (it->path().filename().string().rfind("wine-", 0) == 0) roots.push_back(it->path());
  }
  for (const fs::path& root : roots) {
    if (OwnDirectory(root) && OwnDirectory(root / name) && LockHeld(root / name)) return true;
  }
  return false;
}

fs::path FindOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return {};
  std::string directories = path;
  std::size_t start = 0;
  while (start <= directories.size()) {
    std::size_t end = directories.find(':', start);
    if (end == std::string::npos) end = directories.size();
    const std::string directory = directories.substr(start, end - start);
    start = end + 1;
    if (directory.empty()) continue;  // the current directory is never searched
    const fs::path candidate = fs::path(directory) / name;
    std::error_code error;
    if (fs::is_regular_file(candidate, error) && ::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

}  // namespace tessaly::WinePrefix
