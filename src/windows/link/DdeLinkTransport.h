#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "link/LinkTransport.h"

namespace tessaly {

// The link of Windows: a DDEML client in plain single-byte text (CF_TEXT,
// ANSI string handles). Every transaction waits at most the time-out given;
// running out of time is a failure of that transaction. Failures carry the
// DDEML error number and its description. A server that let a transaction
// time out is hung: the rest of the conversation fails at once with that
// failure, and its end does not wait for the server either (the
// conversation and its instance are abandoned, not disconnected, since
// DdeDisconnect waits for the server's acknowledgement). Use from one
// thread only (DDEML ties an instance to the thread that made it).
class DdeLinkTransport : public LinkTransport {
 public:
  static constexpr std::chrono::milliseconds DefaultTimeout{10000};

  explicit DdeLinkTransport(std::chrono::milliseconds timeout = DefaultTimeout);
  ~DdeLinkTransport() override;
  DdeLinkTransport(const DdeLinkTransport&) = delete;
  DdeLinkTransport& operator=(const DdeLinkTransport&) = delete;

  // NoServer when no server answered for that service and topic.
  LinkResult Initiate(const std::string& service, const std::string& topic) override;
  LinkResult Poke(const std::string& item, const std::string& text) override;
  // The answer up to its terminating zero.
  LinkResult Request(const std::string& item) override;
  LinkResult Execute(const std::string& command) override;
  void Terminate() override;

 private:
  LinkResult LastError(LinkResult::Status status) const;
  // The failure of a transaction, noted when it is a time-out.
  LinkResult Failure();
  LinkResult NoConversation() const;
  bool EnsureInstance(LinkResult& failure);

  std::chrono::milliseconds timeout_;
  std::uint32_t instance_ = 0;  // DWORD idInst; 0 until DdeInitialize succeeded
  void* conversation_ = nullptr;  // HCONV
  LinkResult hung_;  // Ok, or the time-out that ended the conversation
};

}  // namespace tessaly
