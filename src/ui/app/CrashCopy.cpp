#include "app/CrashCopy.h"

#include <atomic>
#include <csignal>
#include <cstring>

#include "app/NativeFile.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#define TESSALY_CRASH_COPY 1
#endif

namespace tessaly {

namespace {

struct Image {
  std::vector<std::uint8_t> storage;
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
};

// Two images: Update fills the one not in use and then switches, so a
// signal arriving in the middle of an update writes the previous image whole.
Image images[2];
std::atomic<int> current{-1};  // -1: nothing to write
// Set once a handler runs: from then on no update touches the images.
std::atomic<bool> handling{false};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

#ifdef TESSALY_CRASH_COPY
int directoryFd = -1;
char targetName[256];
char temporaryName[256];

void OnFatalSignal(int signal) {
  if (!handling.exchange(true)) {
    // A replacement being written when the signal came is not left behind.
    native::RemoveNotedTemporary();
    const int index = current.load();
    if (index >= 0 && directoryFd >= 0) {
      (void)native::WriteInDirectory(directoryFd, temporaryName, targetName, images[index].data,
                                     images[index].size);
    }
  }
  // The handler was reset on entry: the signal now does what it would have.
  ::raise(signal);
}
#endif

}  // namespace

bool CrashCopy::Install(const std::filesystem::path& directory, const std::string& name) {
#ifdef TESSALY_CRASH_COPY
  const std::string temporary = name + ".crash";
  if (temporary.size() >= sizeof temporaryName || name.find('/') != std::string::npos) return false;
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  // Only a folder nobody else may write to: no one can plant a file there.
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() || (info.st_mode & 077) != 0) {
    ::close(fd);
    return false;
  }
  if (directoryFd >= 0) ::close(directoryFd);
  directoryFd = fd;
  std::memcpy(targetName, name.c_str(), name.size() + 1);
  std::memcpy(temporaryName, temporary.c_str(), temporary.size() + 1);
  struct sigaction action {};
  action.sa_handler = OnFatalSignal;
  sigemptyset(&action.sa_mask);
  // A termination request arriving while the copy is written waits for it.
  for (const int blocked : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) sigaddset(&action.sa_mask, blocked);
  action.sa_flags = SA_RESETHAND;
  for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTERM, SIGHUP, SIGINT, SIGQUIT}) {
    ::sigaction(signal, &action, nullptr);
  }
  return true;
#else
  (void)directory;
  (void)name;
  return false;
#endif
}

void CrashCopy::Update(std::size_t size, const std::function<void(std::uint8_t*)>& fill) {
  if (handling.load()) return;
  const int next = current.load() == 0 ? 1 : 0;
  Image& image = images[next];
  image.storage.resize(size);
  fill(image.storage.data());
  image.data = image.storage.data();
  image.size = size;
  current.store(next);
}

void CrashCopy::Clear() { current.store(-1); }

std::vector<std::uint8_t> CrashCopy::Pending() {
  const int index = current.load();
  if (index < 0) return {};
  return {images[index].data, images[index].data + images[index].size};
}

}  // namespace tessaly
