#pragma once

// What a hostile user or a failing disk puts in a program's way: named
// pipes where files should be, and a disk that fills up part-way through a
// write. POSIX only; Windows builds of the tests leave these cases out.
#ifndef _WIN32

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <thread>

#include "FileSizeLimit.h"

namespace tessaly::testing {

// Creates a named pipe; nothing ever writes to it.
inline void MakeNamedPipe(const std::filesystem::path& path) {
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
}

// Runs `work`, which is handed a named pipe somewhere in its input. If it
// has not returned within a few seconds it is blocked on the pipe: the pipe
// is opened for writing and closed again, which releases any reader, and the
// test fails instead of hanging.
inline void ExpectNoHang(const std::filesystem::path& pipe, const std::function<void()>& work) {
  std::future<void> done = std::async(std::launch::async, work);
  if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) {
    done.get();
    return;
  }
  ADD_FAILURE() << "blocked on the named pipe " << pipe;
  while (done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
    const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
  }
  done.get();
}

}  // namespace tessaly::testing

#endif
