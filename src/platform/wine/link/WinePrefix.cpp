/*
 * Works out which Wine prefix applies, tells whether a lock is held on that prefix's server
 * directory, and looks up programs on PATH. Nothing is cached: the environment and the file system
 * are asked at each call.
 */
#include "link/WinePrefix.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace tessaly::WinePrefix {

namespace fs = std::filesystem;

fs::path Default() {
  if (const char* prefix = std::getenv("WINEPREFIX"); prefix != nullptr && *prefix != '\0') return prefix;
  const char* home = std::getenv("HOME");
  return fs::path(home != nullptr ? home : "") / ".wine";
}

fs::path OrDefault(const std::string& chosen) { return chosen.empty() ? Default() : fs::path(chosen); }

bool ServerRunning(const fs::path& prefix) {
  struct stat info {};
  if (::stat(prefix.c_str(), &info) != 0) return false;
  char directory[128];
  // Wine names the directory after the prefix's device and inode in hexadecimal: user 1000, device
  // 0x802 and inode 0x1a2b give /tmp/.wine-1000/server-802-1a2b. As stat follows links, a link to
  // the prefix leads to the same directory.
  std::snprintf(directory, sizeof directory, "/tmp/.wine-%u/server-%llx-%llx", static_cast<unsigned>(::getuid()),
                static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino));
  const std::string lock = std::string(directory) + "/lock";
  const int fd = ::open(lock.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  struct flock probe {};
  probe.l_type = F_WRLCK;
  probe.l_whence = SEEK_SET;
  probe.l_start = 0;
  probe.l_len = 0;
  // F_GETLK takes no lock; it overwrites l_type with F_UNLCK when no other process holds a
  // conflicting one. The length 0 set above means up to the end of the file.
  const bool held = ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
  ::close(fd);
  return held;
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
