#pragma once

// Guards a step that must not block on a named pipe. If the step has not
// finished a few seconds after the watchdog was armed, the watchdog opens
// the pipe for writing and closes it again, which releases any reader, and
// records that it had to: the test then fails instead of hanging.
// POSIX only.
#ifndef _WIN32

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

namespace tessaly::testing {

class PipeWatchdog {
 public:
  explicit PipeWatchdog(std::vector<std::filesystem::path> pipes) : pipes_(std::move(pipes)) {
    thread_ = std::thread([this] { Watch(); });
  }
  ~PipeWatchdog() { Disarm(); }
  PipeWatchdog(const PipeWatchdog&) = delete;
  PipeWatchdog& operator=(const PipeWatchdog&) = delete;

  // The step is over; true when it finished without the watchdog's help.
  bool Disarm() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
    return !fired_;
  }

 private:
  void Watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (wake_.wait_for(lock, std::chrono::seconds(5), [this] { return done_; })) return;
    fired_ = true;
    // Keep releasing readers until the step is over.
    while (!wake_.wait_for(lock, std::chrono::milliseconds(50), [this] { return done_; })) {
      for (const auto& pipe : pipes_) {
        const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
      }
    }
  }

  std::vector<std::filesystem::path> pipes_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::atomic<bool> fired_{false};
  std::thread thread_;
};

}  // namespace tessaly::testing

#endif
