#pragma once

// A disk that fills up part-way through a write, for the tests of file
// writers. POSIX only; Windows builds of the tests leave these cases out.
#ifndef _WIN32

#include <sys/resource.h>

#include <csignal>

namespace tessaly::testing {

// While it lives, no file of this process may grow past `bytes` bytes: a
// write beyond that fails with EFBIG, as on a disk that is full. SIGXFSZ is
// ignored meanwhile, so the failure is reported rather than fatal.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    active_ = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  bool active() const { return active_; }

 private:
  rlimit saved_{};
  void (*previous_)(int) = SIG_DFL;
  bool active_ = false;
};

}  // namespace tessaly::testing

#endif
