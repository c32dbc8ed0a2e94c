#include "link/DdeLinkTransport.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <dde.h>
#include <ddeml.h>

#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "link/DdeErrorText.h"

namespace tessaly {

// The DDEML side of one conversation, used on its thread only.
struct DdeSession {
  DWORD timeout = 0;
  DWORD instance = 0;  // 0 until DdeInitialize succeeded
  HCONV conversation = nullptr;
  HWND window = nullptr;  // the conversation's window of ours
  HWND partner = nullptr;  // the server's
};

// A thread that owns one conversation's DDEML instance and runs its jobs one
// at a time, handling its messages in between. Abandoned, it ends after the
// job under way (DDEML bounds each by its time-out) and outlives the
// transport that made it.
class DdeConversationThread {
 public:
  using Job = std::function<LinkResult(DdeSession&)>;

  ~DdeConversationThread() {
    if (ready_ != nullptr) CloseHandle(ready_);
    if (done_ != nullptr) CloseHandle(done_);
  }

  // Null when no thread could be started.
  static std::shared_ptr<DdeConversationThread> Start(DWORD timeout) {
    auto self = std::shared_ptr<DdeConversationThread>(new DdeConversationThread());
    if (self->ready_ == nullptr || self->done_ == nullptr) return nullptr;
    try {
      std::thread([self, timeout] { self->Serve(timeout); }).detach();
    } catch (const std::system_error&) {
      return nullptr;
    }
    return self;
  }

  // Hands `job` over and waits, handling this thread's messages, until it
  // is done or `cancel` is set (nothing then).
  std::optional<LinkResult> Run(Job job, HANDLE cancel) {
    {
      const std::lock_guard lock(mutex_);
      if (ended_) return Failure(DMLERR_SYS_ERROR);
      job_ = std::move(job);
    }
    SetEvent(ready_);
    const HANDLE handles[] = {done_, cancel};
    const DWORD count = cancel != nullptr ? 2 : 1;
    for (;;) {
      const DWORD woken = MsgWaitForMultipleObjectsEx(count, handles, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
      if (woken == WAIT_OBJECT_0) {
        const std::lock_guard lock(mutex_);
        return result_;
      }
      if (woken == WAIT_OBJECT_0 + 1 && count == 2) return std::nullopt;
      if (woken == WAIT_FAILED) return std::nullopt;
      PumpMessages();
    }
  }

  // Ends the thread once its job is done; the conversation is left as it is.
  void Quit() {
    {
      const std::lock_guard lock(mutex_);
      quit_ = true;
    }
    SetEvent(ready_);
  }

  // Ends the thread at once: the job under way is told that the server
  // ended the conversation, which ends a transaction's wait; the thread
  // would otherwise hold every later DdeConnect (whose initiate goes to
  // every top-level window, its own too) until DDEML gave up.
  void Abandon() {
    {
      const std::lock_guard lock(mutex_);
      quit_ = true;
      if (window_ != nullptr) PostMessageW(window_, WM_DDE_TERMINATE, reinterpret_cast<WPARAM>(partner_), 0);
    }
    SetEvent(ready_);
  }

  static LinkResult Failure(UINT error) {
    return {LinkResult::Status::Failed, static_cast<int>(error), DdeErrorText(error), {}, {}};
  }

 private:
  DdeConversationThread()
      : ready_(CreateEventW(nullptr, FALSE, FALSE, nullptr)), done_(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}

  static void PumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }

  void Serve(DWORD timeout) {
    DdeSession session;
    session.timeout = timeout;
    for (;;) {
      const DWORD woken = MsgWaitForMultipleObjectsEx(1, &ready_, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
      if (woken == WAIT_FAILED) break;
      if (woken != WAIT_OBJECT_0) {
        PumpMessages();
        continue;
      }
      Job job;
      {
        const std::lock_guard lock(mutex_);
        if (quit_) break;
        job = std::move(job_);
        job_ = nullptr;
      }
      if (!job) continue;
      LinkResult result = job(session);
      {
        const std::lock_guard lock(mutex_);
        result_ = std::move(result);
        window_ = session.window;
        partner_ = session.partner;
      }
      SetEvent(done_);
    }
    const std::lock_guard lock(mutex_);
    ended_ = true;
    result_ = Failure(DMLERR_SYS_ERROR);
    SetEvent(done_);
  }

  std::mutex mutex_;
  Job job_;
  LinkResult result_;
  bool quit_ = false;
  bool ended_ = false;
  HWND window_ = nullptr;  // the conversation's windows, once connected
  HWND partner_ = nullptr;
  HANDLE ready_;  // auto reset: a job or the quit is there
  HANDLE done_;  // auto reset: the job's result is there
};

namespace {

// A client-only instance gets no transactions worth answering.
HDDEDATA CALLBACK ClientCallback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) { return nullptr; }

// A DDE string handle that is freed with its owner.
class StringHandle {
 public:
  // Creation can fail and leave a null handle, which Initiate tests before it connects. The text
  // is passed as a C string, so it ends at its first zero byte.
  StringHandle(DWORD instance, const std::string& text)
      : instance_(instance), handle_(DdeCreateStringHandleA(instance, text.c_str(), CP_WINANSI)) {}
  ~StringHandle() {
    if (handle_ != nullptr) DdeFreeStringHandle(instance_, handle_);
  }
  // A copy would free the same handle a second time.
  StringHandle(const StringHandle&) = delete;
  StringHandle& operator=(const StringHandle&) = delete;
  HSZ get() const { return handle_; }

 private:
  DWORD instance_;
  HSZ handle_;
};

LinkResult Error(LinkResult::Status status, UINT error) {
  return {status, static_cast<int>(error), DdeErrorText(error), {}, {}};
}

// The failure of a DDEML call; a failure always carries a number, even when
// DDEML kept none.
LinkResult LastError(const DdeSession& session) {
  UINT error = session.instance != 0 ? DdeGetLastError(session.instance) : DMLERR_DLL_NOT_INITIALIZED;
  if (error == DMLERR_NO_ERROR) error = DMLERR_NOTPROCESSED;
  return Error(LinkResult::Status::Failed, error);
}

bool IsTimeout(int error) {
  return error == DMLERR_EXECACKTIMEOUT || error == DMLERR_POKEACKTIMEOUT || error == DMLERR_DATAACKTIMEOUT;
}

// A poke or execute that came back without the server's positive
// acknowledgement (the DDE_ flags in the result's low word) was refused, even
// where DDEML hands back a non-zero answer for it (as Wine does).
bool Acknowledged(HDDEDATA answer, DWORD result) { return answer != nullptr && (result & DDE_FACK) != 0; }

LinkResult Refused(DWORD result) {
  return Error(LinkResult::Status::Failed, (result & DDE_FBUSY) != 0 ? DMLERR_BUSY : DMLERR_NOTPROCESSED);
}

// The text and its terminating zero, as CF_TEXT carries it.
std::string WithTerminator(const std::string& text) { return text + '\0'; }

LinkResult Connect(DdeSession& session, const std::string& service, const std::string& topic) {
  const UINT error = DdeInitializeA(&session.instance, ClientCallback, APPCMD_CLIENTONLY, 0);
  if (error != DMLERR_NO_ERROR) {
    session.instance = 0;
    return Error(LinkResult::Status::Failed, error);
  }
  const StringHandle serviceName(session.instance, service);
  const StringHandle topicName(session.instance, topic);
  if (serviceName.get() == nullptr || topicName.get() == nullptr) return LastError(session);
  CONVCONTEXT context{};
  context.cb = sizeof context;
  context.iCodePage = CP_WINANSI;
  session.conversation = DdeConnect(session.instance, serviceName.get(), topicName.get(), &context);
  if (session.conversation == nullptr) {
    const UINT connectError = DdeGetLastError(session.instance);
    if (connectError == DMLERR_NO_CONV_ESTABLISHED) return Error(LinkResult::Status::NoServer, connectError);
    const UINT failure = connectError == DMLERR_NO_ERROR ? UINT{DMLERR_NOTPROCESSED} : connectError;
    return Error(LinkResult::Status::Failed, failure);
  }
  CONVINFO info{};
  info.cb = sizeof info;
  if (DdeQueryConvInfo(session.conversation, QID_SYNC, &info) != 0) {
    session.window = info.hwnd;
    session.partner = info.hwndPartner;
  }
  return {};
}

// A poke or execute of `data` (with its terminator).
LinkResult Send(DdeSession& session, const std::string& item, std::string data, UINT type) {
  const StringHandle itemName(session.instance, item);
  DWORD result = 0;
  const HDDEDATA answer =
      DdeClientTransaction(reinterpret_cast<LPBYTE>(data.data()), static_cast<DWORD>(data.size()),
                           session.conversation, item.empty() ? nullptr : itemName.get(),
                           type == XTYP_EXECUTE ? 0 : CF_TEXT, type, session.timeout, &result);
  if (answer == nullptr) return LastError(session);
  if (!Acknowledged(answer, result)) return Refused(result);
  return {};
}

LinkResult Ask(DdeSession& session, const std::string& item) {
  const StringHandle itemName(session.instance, item);
  DWORD result = 0;
  const HDDEDATA answer = DdeClientTransaction(nullptr, 0, session.conversation, itemName.get(), CF_TEXT,
                                               XTYP_REQUEST, session.timeout, &result);
  if (answer == nullptr) return LastError(session);
  LinkResult ok;
  const DWORD size = DdeGetData(answer, nullptr, 0, 0);
  if (size > 0) {
    std::string data(size, '\0');
    DdeGetData(answer, reinterpret_cast<LPBYTE>(data.data()), size, 0);
    data.resize(data.find('\0') == std::string::npos ? data.size() : data.find('\0'));
    ok.data = std::move(data);
  }
  DdeFreeDataHandle(answer);
  return ok;
}

LinkResult End(DdeSession& session) {
  if (session.conversation != nullptr) DdeDisconnect(session.conversation);
  if (session.instance != 0) DdeUninitialize(session.instance);
  session.conversation = nullptr;
  session.instance = 0;
  session.window = nullptr;
  session.partner = nullptr;
  return {};
}

}  // namespace

DdeLinkTransport::DdeLinkTransport(std::chrono::milliseconds timeout)
    : timeout_(timeout), cancelEvent_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}

DdeLinkTransport::~DdeLinkTransport() {
  Terminate();
  if (cancelEvent_ != nullptr) CloseHandle(cancelEvent_);
}

void DdeLinkTransport::Cancel() {
  cancelled_ = true;
  if (cancelEvent_ != nullptr) SetEvent(cancelEvent_);
}

void DdeLinkTransport::Resume() {
  cancelled_ = false;
  if (cancelEvent_ != nullptr) ResetEvent(cancelEvent_);
}

void DdeLinkTransport::Abandon(bool now) {
  if (thread_ != nullptr) {
    if (now) {
      thread_->Abandon();
    } else {
      thread_->Quit();
    }
  }
  thread_.reset();
}

LinkResult DdeLinkTransport::Call(Job job) {
  std::optional<LinkResult> result = thread_->Run(std::move(job), static_cast<HANDLE>(cancelEvent_));
  if (!result) {
    // Cancelled (or the wait failed): the job is left to its thread.
    Abandon(true);
    hung_ = LinkResult::Cancellation();
    return hung_;
  }
  if (IsTimeout(result->errorNumber)) hung_ = *result;
  return *result;
}

LinkResult DdeLinkTransport::Carry(Job job) {
  if (cancelled_) return LinkResult::Cancellation();
  if (!open_) return {LinkResult::Status::Failed, DMLERR_NO_CONV_ESTABLISHED, "No conversation is open", {}, {}};
  if (!hung_.ok()) return hung_;
  return Call(std::move(job));
}

LinkResult DdeLinkTransport::Initiate(const std::string& service, const std::string& topic) {
  Terminate();
  hung_ = {};
  if (cancelled_) return LinkResult::Cancellation();
  thread_ = DdeConversationThread::Start(static_cast<DWORD>(timeout_.count()));
  if (thread_ == nullptr) return DdeConversationThread::Failure(DMLERR_SYS_ERROR);
  const LinkResult result =
      Call([service, topic](DdeSession& session) { return Connect(session, service, topic); });
  open_ = result.ok();
  return result;
}

LinkResult DdeLinkTransport::Poke(const std::string& item, const std::string& text) {
  return Carry([item, data = WithTerminator(text)](DdeSession& session) {
    return Send(session, item, data, XTYP_POKE);
  });
}

LinkResult DdeLinkTransport::Request(const std::string& item) {
  return Carry([item](DdeSession& session) { return Ask(session, item); });
}

LinkResult DdeLinkTransport::Execute(const std::string& command) {
  return Carry([data = WithTerminator(command)](DdeSession& session) {
    return Send(session, {}, data, XTYP_EXECUTE);
  });
}

void DdeLinkTransport::Terminate() {
  open_ = false;
  if (thread_ == nullptr) return;
  // A hung server would hold DdeDisconnect (and DdeUninitialize, which
  // disconnects too) for as long as DDEML waits, and a cancelled command
  // waits for nothing: the conversation is abandoned with its thread, and
  // the next one gets a thread and an instance of its own.
  if (hung_.ok() && !cancelled_) Call(End);
  Abandon(false);
}

}  // namespace tessaly
