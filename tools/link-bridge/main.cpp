// tessaly-link-bridge: does DDE for the Linux editor. Started with wine in
// Kindlewood's prefix, it says hello on its standard output, then carries
// each request frame from its standard input to Kindlewood over DDE and
// writes the answer frame back (see link/BridgeProtocol.h). It ends at the
// end of its input, or when the input is damaged.
//
// Its input is read on a thread of its own while the main thread pumps
// window messages: DDE finds servers by a message sent to every top-level
// window, and a thread that stopped pumping would hold up every other DDE
// client of the prefix.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "link/BridgeProtocol.h"
#include "link/DdeLinkTransport.h"

namespace {

using namespace tessaly;
using BridgeProtocol::Operation;

// Requests read so far, handed from the input thread to the main thread.
class Inbox {
 public:
  Inbox() : ready_(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}
  ~Inbox() { CloseHandle(ready_); }
  Inbox(const Inbox&) = delete;
  Inbox& operator=(const Inbox&) = delete;

  HANDLE Ready() const { return ready_; }
  void Put(BridgeProtocol::Request request) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      requests_.push_back(std::move(request));
    }
    SetEvent(ready_);
  }
  // The input ended; `damaged` when it ended inside or with a bad frame.
  void Close(bool damaged) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      closed_ = true;
      damaged_ = damaged;
    }
    SetEvent(ready_);
  }
  std::optional<BridgeProtocol::Request> Take() {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (requests_.empty()) return std::nullopt;
    BridgeProtocol::Request request = std::move(requests_.front());
    requests_.pop_front();
    return request;
  }
  bool Closed(bool& damaged) {
    const std::lock_guard<std::mutex> lock(mutex_);
    damaged = damaged_;
    return closed_ && requests_.empty();
  }

 private:
  HANDLE ready_;
  std::mutex mutex_;
  std::deque<BridgeProtocol::Request> requests_;
  bool closed_ = false;
  bool damaged_ = false;
};

void ReadInput(HANDLE input, Inbox& inbox) {
  BridgeProtocol::FrameReader reader;
  char buffer[4096];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(input, buffer, sizeof buffer, &got, nullptr) || got == 0) {
      inbox.Close(!reader.Empty());
      return;
    }
    reader.Feed(buffer, got);
    std::string body;
    for (;;) {
      const BridgeProtocol::FrameReader::State state = reader.Next(body);
      if (state == BridgeProtocol::FrameReader::State::NeedMore) break;
      std::optional<BridgeProtocol::Request> request;
      if (state == BridgeProtocol::FrameReader::State::Frame) request = BridgeProtocol::DecodeRequest(body);
      if (!request) {
        inbox.Close(true);
        return;
      }
      inbox.Put(std::move(*request));
    }
  }
}

bool WriteAll(HANDLE output, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    DWORD written = 0;
    if (!WriteFile(output, bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &written, nullptr) ||
        written == 0) {
      return false;
    }
    done += written;
  }
  return true;
}

// Whether this process can make a window: under Wine without a display
// driver (the X11 one with no DISPLAY) it cannot, and DDE finds no server.
bool CanMakeWindow() {
  const HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
  if (window == nullptr) return false;
  DestroyWindow(window);
  return true;
}

LinkResult Initiate(DdeLinkTransport& transport, const BridgeProtocol::Request& request) {
  LinkResult result = transport.Initiate(request.first, request.second);
  if (result.status == LinkResult::Status::NoServer && !CanMakeWindow()) {
    result = {LinkResult::Status::Failed, BridgeProtocol::CannotMakeWindow,
              "The link bridge could not make the window DDE needs", {}, {}};
  }
  return result;
}

LinkResult Carry(DdeLinkTransport& transport, const BridgeProtocol::Request& request) {
  switch (request.operation) {
    case Operation::Initiate: return Initiate(transport, request);
    case Operation::Poke: return transport.Poke(request.first, request.second);
    case Operation::Request: return transport.Request(request.first);
    case Operation::Execute: return transport.Execute(request.first);
    case Operation::Terminate: break;
  }
  transport.Terminate();
  return {};
}

std::chrono::milliseconds TimeoutFrom(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--timeout") == 0) {
      const long value = std::strtol(argv[i + 1], nullptr, 10);
      if (value > 0 && value <= 600000) return std::chrono::milliseconds(value);
    }
  }
  return DdeLinkTransport::DefaultTimeout;
}

}  // namespace

int main(int argc, char** argv) {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  DdeLinkTransport transport(TimeoutFrom(argc, argv));
  Inbox inbox;
  if (!WriteAll(output, BridgeProtocol::Hello())) return 1;
  std::thread reader(ReadInput, input, std::ref(inbox));
  reader.detach();  // it may sit in ReadFile when the main thread ends

  bool damaged = false;
  for (;;) {
    const HANDLE ready = inbox.Ready();
    MsgWaitForMultipleObjects(1, &ready, FALSE, INFINITE, QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    while (std::optional<BridgeProtocol::Request> request = inbox.Take()) {
      if (!WriteAll(output, BridgeProtocol::EncodeAnswer(Carry(transport, *request)))) {
        transport.Terminate();
        return 1;
      }
    }
    if (inbox.Closed(damaged)) break;
  }
  transport.Terminate();
  return damaged ? 3 : 0;
}
