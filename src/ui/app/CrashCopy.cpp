/*
 * Keeps the newest unsaved genome image in static memory and writes it to disk from a fatal signal
 * handler. Install fixes the paths and handlers beforehand; Update and Clear then choose, through
 * one atomic index, what the handler will find. Work that allocates is done before the signal,
 * which leaves the handler system calls on ready buffers.
 */
#include "app/CrashCopy.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstring>
#include <string>

#include "genome/GenomeWriter.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#define TESSALY_CRASH_COPY 1
#endif

namespace tessaly {

namespace {

struct Image {
  std::uint8_t bytes[GenomeWriter::ImageSize];
  std::size_t size = 0;
};

// Two images: Update fills the one not in use and then switches, so a
// signal arriving in the middle of an update writes the previous image whole.
Image images[2];
std::atomic<int> current{-1};  // -1: nothing to write
// A lock inside the atomic could be held by the very code the signal interrupted, and the handler
// would then wait for ever.
static_assert(std::atomic<int>::is_always_lock_free);

#ifdef TESSALY_CRASH_COPY
char targetPath[4096];
char temporaryPath[4096];

void OnFatalSignal(int signal) {
  const int index = current.load();
  if (index >= 0 && targetPath[0] != '\0') {
    const int fd = ::open(temporaryPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
      const Image& image = images[index];
      std::size_t done = 0;
      while (done < image.size) {
        const ssize_t written = ::write(fd, image.bytes + done, image.size - done);
        if (written <= 0) break;
        done += static_cast<std::size_t>(written);
      }
      // Only a fully written and synced file replaces the target; otherwise an earlier recovery
      // copy stays as it was.
      const bool whole = done == image.size && ::fsync(fd) == 0;
      ::close(fd);
      if (whole) {
        ::rename(temporaryPath, targetPath);
      } else {
        ::unlink(temporaryPath);
      }
    }
  }
  // The handler was reset on entry: the signal now does what it would have.
  ::raise(signal);
}
#endif

}  // namespace

void CrashCopy::Install(const std::filesystem::path& path) {
#ifdef TESSALY_CRASH_COPY
  const std::string target = path.string();
  const std::string temporary = target + ".crash";
  // The longer path decides, closing zero included: 4095 characters fit, 4096 leave the handlers
  // uninstalled.
  if (temporary.size() >= sizeof(temporaryPath)) return;
  std::memcpy(targetPath, target.c_str(), target.size() + 1);
  std::memcpy(temporaryPath, temporary.c_str(), temporary.size() + 1);
  struct sigaction action {};
  action.sa_handler = OnFatalSignal;
  sigemptyset(&action.sa_mask);
  // The closing raise relies on this reset: without it the handler would be entered again and
  // again.
  action.sa_flags = SA_RESETHAND;
  for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTERM, SIGHUP}) {
    ::sigaction(signal, &action, nullptr);
  }
#else
  (void)path;
#endif
}

void CrashCopy::Update(const std::uint8_t* bytes, std::size_t size) {
  // From -1 or 1 the next slot is 0, from 0 it is 1.
  const int next = current.load() == 0 ? 1 : 0;
  Image& image = images[next];
  image.size = std::min(size, sizeof(image.bytes));
  std::memcpy(image.bytes, bytes, image.size);
  // Switching last publishes the image only once its size and bytes are complete.
  current.store(next);
}

void CrashCopy::Clear() { current.store(-1); }

std::vector<std::uint8_t> CrashCopy::Pending() {
  const int index = current.load();
  if (index < 0) return {};
  return {images[index].bytes, images[index].bytes + images[index].size};
}

}  // namespace tessaly
