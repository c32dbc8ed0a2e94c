#include "link/BridgeProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <thread>

extern char** environ;

namespace tessaly {

namespace {

int MillisecondsLeft(BridgeProcess::Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - BridgeProcess::Clock::now());
  return left.count() <= 0 ? 0 : static_cast<int>(std::min<long long>(left.count(), 60000));
}

IoError TimedOut() { return IoError{ETIMEDOUT, "The link bridge did not answer in time"}; }

// Polls the descriptor and, when there is one, the interrupt: a readable
// interrupt is ECANCELED.
int Poll(int fd, short events, int interrupt, int milliseconds) {
  pollfd items[2] = {{fd, events, 0}, {interrupt, POLLIN, 0}};
  const int ready = ::poll(items, interrupt >= 0 ? 2 : 1, milliseconds);
  if (ready > 0 && interrupt >= 0 && (items[1].revents & POLLIN) != 0) {
    errno = ECANCELED;
    return -1;
  }
  return ready;
}

// Waits for `events` on the descriptor until the deadline.
IoError WaitFor(int fd, short events, int interrupt, BridgeProcess::Clock::time_point deadline) {
  for (;;) {
    const int ready = Poll(fd, events, interrupt, MillisecondsLeft(deadline));
    if (ready > 0) return {};
    if (ready < 0 && errno != EINTR) return IoError::FromErrno(errno);
    if (BridgeProcess::Clock::now() >= deadline) return TimedOut();
  }
}

}  // namespace

BridgeProcess::~BridgeProcess() { Kill(); }

IoError BridgeProcess::Start(const std::filesystem::path& program, const std::vector<std::string>& args,
                             const std::vector<std::string>& environment) {
  Kill();

  int toChild[2];
  int fromChild[2];
  if (::pipe2(toChild, O_CLOEXEC) != 0) return IoError::FromErrno(errno);
  if (::pipe2(fromChild, O_CLOEXEC) != 0) {
    const int error = errno;
    ::close(toChild[0]);
    ::close(toChild[1]);
    return IoError::FromErrno(error);
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  std::vector<std::string> environmentTexts;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    const std::string text = *entry;
    bool replaced = false;
    for (const std::string& extra : environment) {
      replaced |= text.compare(0, extra.find('=') + 1, extra, 0, extra.find('=') + 1) == 0;
    }
    if (!replaced) environmentTexts.push_back(text);
  }
  environmentTexts.insert(environmentTexts.end(), environment.begin(), environment.end());
  std::vector<char*> envp;
  for (std::string& text : environmentTexts) envp.push_back(text.data());
  envp.push_back(nullptr);
  std::vector<std::string> argTexts = args;
  std::vector<char*> argv;
  for (std::string& text : argTexts) argv.push_back(text.data());
  argv.push_back(nullptr);

  // The child starts as from a shell: every signal at its default action and
  // none blocked, whatever this program (or a thread of it) has set.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t all;
  sigset_t none;
  sigfillset(&all);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  pid_t pid = -1;
  const int error = ::posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), envp.data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  ::close(toChild[0]);
  ::close(fromChild[1]);
  if (error != 0) {
    ::close(toChild[1]);
    ::close(fromChild[0]);
    return IoError::FromErrno(error);
  }
  pid_ = pid;
  input_ = toChild[1];
  output_ = fromChild[0];
  ::fcntl(input_, F_SETFL, ::fcntl(input_, F_GETFL) | O_NONBLOCK);
  ::fcntl(output_, F_SETFL, ::fcntl(output_, F_GETFL) | O_NONBLOCK);
  return {};
}

namespace {

// Writes to a pipe with SIGPIPE blocked in this thread, so that a bridge
// that has died is an EPIPE here and not the end of the program; a SIGPIPE
// the write raised is taken back before the thread's mask is restored.
// Nothing else of the process's signal handling changes.
ssize_t WriteWithoutSigpipe(int fd, const char* data, std::size_t size) {
  sigset_t pipeOnly;
  sigemptyset(&pipeOnly);
  sigaddset(&pipeOnly, SIGPIPE);
  sigset_t pending;
  sigemptyset(&pending);
  sigpending(&pending);
  const bool alreadyPending = sigismember(&pending, SIGPIPE) == 1;
  sigset_t previous;
  pthread_sigmask(SIG_BLOCK, &pipeOnly, &previous);
  const ssize_t written = ::write(fd, data, size);
  const int writeError = errno;
  if (written < 0 && writeError == EPIPE && !alreadyPending) {
    const timespec now{0, 0};
    while (sigtimedwait(&pipeOnly, nullptr, &now) < 0 && errno == EINTR) {
    }
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  errno = writeError;
  return written;
}

}  // namespace

IoError BridgeProcess::Write(const std::string& bytes, Clock::time_point deadline) {
  if (input_ < 0) return IoError{EPIPE, "The link bridge is not running"};
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = WriteWithoutSigpipe(input_, bytes.data() + done, bytes.size() - done);
    if (written > 0) {
      done += static_cast<std::size_t>(written);
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno != EAGAIN) return IoError::FromErrno(errno);
    if (IoError error = WaitFor(input_, POLLOUT, interrupt_, deadline)) return error;
  }
  return {};
}

IoError BridgeProcess::ReadSome(std::string& into, Clock::time_point deadline) {
  if (output_ < 0) return IoError{EPIPE, "The link bridge is not running"};
  for (;;) {
    char buffer[4096];
    const ssize_t got = ::read(output_, buffer, sizeof buffer);
    if (got > 0) {
      into.append(buffer, static_cast<std::size_t>(got));
      return {};
    }
    if (got == 0) return IoError{EPIPE, "The link bridge ended"};
    if (errno == EINTR) continue;
    if (errno != EAGAIN) return IoError::FromErrno(errno);
    // Programs the child started may hold its output open after it ended,
    // so its end is watched for as well as the output.
    // Every turn checks the deadline itself: a storm of signals can end
    // each wait early, and a wait that starts again is not a bound.
    const int ready = Poll(output_, POLLIN, interrupt_, std::min(MillisecondsLeft(deadline), 100));
    if (ready < 0 && errno != EINTR) return IoError::FromErrno(errno);
    if (ready > 0) continue;
    if (Ended()) return IoError{EPIPE, "The link bridge ended"};
    if (Clock::now() >= deadline) return TimedOut();
  }
}

bool BridgeProcess::Ended() {
  if (pid_ <= 0) return true;
  const pid_t reaped = ::waitpid(pid_, nullptr, WNOHANG);
  if (reaped != pid_ && !(reaped < 0 && errno == ECHILD)) return false;
  pid_ = -1;
  return true;
}

void BridgeProcess::CloseInput() {
  if (input_ >= 0) ::close(input_);
  input_ = -1;
}

void BridgeProcess::Finish(Clock::time_point deadline) {
  CloseInput();
  while (pid_ > 0) {
    if (Ended()) break;
    if (Clock::now() >= deadline) break;
    // The child's end closes its output; wait on that rather than poll blindly.
    if (output_ >= 0) {
      pollfd item{output_, POLLIN, 0};
      if (::poll(&item, 1, std::min(MillisecondsLeft(deadline), 50)) > 0) {
        char discard[256];
        if (::read(output_, discard, sizeof discard) == 0) {
          ::close(output_);
          output_ = -1;
        }
      }
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  Kill();
}

void BridgeProcess::Kill() {
  CloseInput();
  if (output_ >= 0) ::close(output_);
  output_ = -1;
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
  }
}

}  // namespace tessaly
