#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "link/LinkTransport.h"

namespace tessaly {

class DdeConversationThread;
struct DdeSession;

// The link of Windows: a DDEML client in plain single-byte text (CF_TEXT,
// ANSI string handles). Each conversation runs on a thread of its own, which
// owns its DDEML instance (DDEML ties an instance to the thread that made
// it), so the transport may be used from any thread, one operation at a
// time. Every transaction waits at most the time-out given; running out of
// time is a failure of that transaction. Failures carry the DDEML error
// number and its description. A server that let a transaction time out is
// hung: the rest of the conversation fails at once with that failure, and
// its end does not wait for the server either (the conversation and its
// instance are abandoned, not disconnected, since DdeDisconnect waits for
// the server's acknowledgement).
//
// Cancel, from any thread, ends the operation under way at once, Cancelled:
// its conversation is abandoned as a hung one is (the waiting transaction is
// told that the server ended the conversation, so its thread ends at once
// and holds up no later conversation), and every operation fails Cancelled
// until Resume. (DDEML's asynchronous transactions would do without the
// thread, but Wine's lose the acknowledgement flags: a refusal comes back as
// an acknowledgement.)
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

  void Cancel() override;
  void Resume() override;

 private:
  using Job = std::function<LinkResult(DdeSession&)>;

  // Runs `job` on the conversation's thread and waits for it or a cancel.
  LinkResult Call(Job job);
  // `job` as a transaction of the open conversation.
  LinkResult Carry(Job job);
  // Lets the conversation's thread go; `now` ends the transaction under way.
  void Abandon(bool now);

  std::chrono::milliseconds timeout_;
  void* cancelEvent_ = nullptr;  // HANDLE, manual reset: set while cancelled
  std::atomic<bool> cancelled_{false};
  std::shared_ptr<DdeConversationThread> thread_;  // null when there is none
  bool open_ = false;  // the thread holds a conversation
  // Ok, or what ended the conversation early (a time-out, or a cancel).
  LinkResult hung_;
};

}  // namespace tessaly
