#pragma once

#include <string>

namespace tessaly {

// The outcome of one conversation step with Kindlewood.
struct LinkResult {
  // Cancelled: the user stopped the command (never sent by the bridge).
  enum class Status { Ok, NoServer, Failed, Cancelled };
  Status status = Status::Ok;
  int errorNumber = 0;
  std::string description;
  std::string data;  // the answer of a request
  // What is missing, when the transport can tell more than "no server"
  // (no Wine, no prefix, no bridge ...); empty otherwise.
  std::string hint;

  bool ok() const { return status == Status::Ok; }
  bool cancelled() const { return status == Status::Cancelled; }

  static LinkResult Cancellation() { return {Status::Cancelled, 0, "Cancelled", {}, {}}; }
};

// One conversation with Kindlewood, which speaks DDE only:
// - DdeLinkTransport (Windows): a DDEML client;
// - BridgeLinkTransport (Linux): tessaly-link-bridge.exe, started with Wine in
//   Kindlewood's prefix, does the DDE and carries each operation over its
//   standard input and output;
// - tests script one of their own.
// Texts are single-byte, passed unchanged both ways. Every operation waits a
// bounded time; running out of time is a failure of that operation.
class LinkTransport {
 public:
  virtual ~LinkTransport() = default;
  // Starts a conversation; NoServer when no server answered.
  virtual LinkResult Initiate(const std::string& service, const std::string& topic) = 0;
  virtual LinkResult Poke(const std::string& item, const std::string& text) = 0;
  virtual LinkResult Request(const std::string& item) = 0;
  virtual LinkResult Execute(const std::string& command) = 0;
  virtual void Terminate() = 0;

  // Stops the command from any thread: the operation under way ends at once
  // (its conversation is abandoned) and every later one fails, Cancelled,
  // until Resume(). A transport whose operations never wait needs neither.
  virtual void Cancel() {}
  // Lets the next command talk again; called before it starts.
  virtual void Resume() {}
};

}  // namespace tessaly
