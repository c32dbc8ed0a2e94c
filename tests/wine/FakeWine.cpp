// Stands in for "wine tessaly-link-bridge.exe" in the transport's tests: a
// bridge that speaks the protocol (answering a request with the last poked
// or executed text) or misbehaves as FAKE_BRIDGE_MODE says:
//   answer        a working bridge; "refuse" as a macro is refused
//   no-hello      says nothing and never ends
//   bad-hello     says the wrong hello
//   die-mid-frame says hello, then ends in the middle of its first answer
//   never-answer  says hello, answers the initiate, then never again and
//                 never ends (not even at the end of its input)
//   damaged       answers with a frame longer than the cap
//   undecodable   answers with a whole frame that is no answer
//   stop-reading  answers the initiate, then never reads again nor ends
//   close-input   closes its input, says hello and never ends
//   no-window     answers the initiate as a bridge that could make no window
//   exit-at-once  ends before it says anything (as Wine does with a program
//                 it cannot run)
// It records its arguments and WINEPREFIX in FAKE_BRIDGE_LOG, when set, and
// the signals it starts with ignored and blocked in FAKE_BRIDGE_SIGNALS.
#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "link/BridgeProtocol.h"

using namespace tessaly;
using namespace tessaly::BridgeProtocol;

namespace {

void Put(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (n <= 0) std::_Exit(1);
    done += static_cast<std::size_t>(n);
  }
}

[[noreturn]] void Hang() {
  std::signal(SIGTERM, SIG_IGN);
  for (;;) ::pause();
}

}  // namespace

int main(int argc, char** argv) {
  const char* modeText = std::getenv("FAKE_BRIDGE_MODE");
  const std::string mode = modeText != nullptr ? modeText : "answer";
  if (const char* log = std::getenv("FAKE_BRIDGE_LOG")) {
    std::ofstream out(log, std::ios::app);
    for (int i = 1; i < argc; ++i) out << argv[i] << ' ';
    const char* prefix = std::getenv("WINEPREFIX");
    out << "WINEPREFIX=" << (prefix != nullptr ? prefix : "") << '\n';
  }
  if (const char* signals = std::getenv("FAKE_BRIDGE_SIGNALS")) {
    std::ofstream out(signals);
    sigset_t blocked;
    sigprocmask(SIG_BLOCK, nullptr, &blocked);
    for (int number = 1; number < NSIG; ++number) {
      struct sigaction action {};
      if (sigaction(number, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) out << "ignored " << number << '\n';
      if (sigismember(&blocked, number) == 1) out << "blocked " << number << '\n';
    }
  }
  if (mode == "no-hello") Hang();
  if (mode == "exit-at-once") return 1;
  if (mode == "close-input") {
    ::close(STDIN_FILENO);
    Put(Hello());
    Hang();
  }
  if (mode == "bad-hello") {
    Put("HELLO...");
    Hang();
  }
  Put(Hello());

  FrameReader reader;
  std::string last;
  int answered = 0;
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (got <= 0) {
      if (mode == "never-answer") Hang();
      return 0;
    }
    reader.Feed(buffer, static_cast<std::size_t>(got));
    std::string body;
    while (reader.Next(body) == FrameReader::State::Frame) {
      const std::optional<Request> request = DecodeRequest(body);
      if (!request) return 3;
      if (mode == "never-answer" && answered > 0) Hang();
      if (mode == "die-mid-frame") {
        Put(EncodeAnswer({}).substr(0, 6));
        return 1;
      }
      if (mode == "damaged") {
        Put(std::string("\xFF\xFF\xFF\x7F", 4));
        Hang();
      }
      if (mode == "undecodable") {
        Put(std::string("\x03\0\0\0\x09\0\0", 7));
        Hang();
      }
      LinkResult answer;
      if (mode == "no-window") answer = {LinkResult::Status::Failed, CannotMakeWindow, "no window", {}, {}};
      if (request->operation == Operation::Poke || request->operation == Operation::Execute) {
        const std::string& text = request->operation == Operation::Poke ? request->second : request->first;
        if (text == "refuse") {
          answer = {LinkResult::Status::Failed, 0x4009, "A transaction has failed", {}, {}};
        } else {
          last = text;
        }
      } else if (request->operation == Operation::Request) {
        answer.data = last;
      }
      Put(EncodeAnswer(answer));
      ++answered;
      if (mode == "stop-reading") Hang();
    }
  }
}
