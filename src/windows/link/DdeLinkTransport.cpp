#include "link/DdeLinkTransport.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <ddeml.h>

#include "link/DdeErrorText.h"

namespace tessaly {

namespace {

// A client-only instance gets no transactions worth answering.
HDDEDATA CALLBACK ClientCallback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) { return nullptr; }

// A DDE string handle that is freed with its owner.
class StringHandle {
 public:
  StringHandle(DWORD instance, const std::string& text)
      : instance_(instance), handle_(DdeCreateStringHandleA(instance, text.c_str(), CP_WINANSI)) {}
  ~StringHandle() {
    if (handle_ != nullptr) DdeFreeStringHandle(instance_, handle_);
  }
  StringHandle(const StringHandle&) = delete;
  StringHandle& operator=(const StringHandle&) = delete;
  HSZ get() const { return handle_; }

 private:
  DWORD instance_;
  HSZ handle_;
};

// A poke or execute that came back without the server's positive
// acknowledgement (the DDE_ flags in the result's low word) was refused, even
// where DDEML hands back a non-zero answer for it (as Wine does).
bool Acknowledged(HDDEDATA answer, DWORD result) { return answer != nullptr && (result & DDE_FACK) != 0; }

LinkResult Refused(DWORD result) {
  const UINT error = (result & DDE_FBUSY) != 0 ? DMLERR_BUSY : DMLERR_NOTPROCESSED;
  return {LinkResult::Status::Failed, static_cast<int>(error), DdeErrorText(error), {}, {}};
}

// The text and its terminating zero, as CF_TEXT carries it.
std::string WithTerminator(const std::string& text) { return text + '\0'; }

}  // namespace

DdeLinkTransport::DdeLinkTransport(std::chrono::milliseconds timeout) : timeout_(timeout) {}

DdeLinkTransport::~DdeLinkTransport() {
  Terminate();
  if (instance_ != 0) DdeUninitialize(instance_);
}

LinkResult DdeLinkTransport::Failure() {
  LinkResult failure = LastError(LinkResult::Status::Failed);
  switch (failure.errorNumber) {
    case DMLERR_EXECACKTIMEOUT:
    case DMLERR_POKEACKTIMEOUT:
    case DMLERR_DATAACKTIMEOUT:
      hung_ = failure;
      break;
    default:
      break;
  }
  return failure;
}

bool DdeLinkTransport::EnsureInstance(LinkResult& failure) {
  if (instance_ != 0) return true;
  DWORD instance = 0;
  const UINT error = DdeInitializeA(&instance, ClientCallback, APPCMD_CLIENTONLY, 0);
  if (error != DMLERR_NO_ERROR) {
    failure = {LinkResult::Status::Failed, static_cast<int>(error), DdeErrorText(error), {}, {}};
    return false;
  }
  instance_ = instance;
  return true;
}

LinkResult DdeLinkTransport::LastError(LinkResult::Status status) const {
  UINT error = instance_ != 0 ? DdeGetLastError(instance_) : DMLERR_DLL_NOT_INITIALIZED;
  // A failure always carries a number, even when DDEML kept none.
  if (error == DMLERR_NO_ERROR) error = DMLERR_NOTPROCESSED;
  return {status, static_cast<int>(error), DdeErrorText(error), {}, {}};
}

LinkResult DdeLinkTransport::NoConversation() const {
  return {LinkResult::Status::Failed, DMLERR_NO_CONV_ESTABLISHED, "No conversation is open", {}, {}};
}

LinkResult DdeLinkTransport::Initiate(const std::string& service, const std::string& topic) {
  Terminate();
  hung_ = {};
  LinkResult failure;
  if (!EnsureInstance(failure)) return failure;
  const StringHandle serviceName(instance_, service);
  const StringHandle topicName(instance_, topic);
  if (serviceName.get() == nullptr || topicName.get() == nullptr) return LastError(LinkResult::Status::Failed);
  CONVCONTEXT context{};
  context.cb = sizeof context;
  context.iCodePage = CP_WINANSI;
  conversation_ = DdeConnect(instance_, serviceName.get(), topicName.get(), &context);
  if (conversation_ == nullptr) {
    const UINT error = DdeGetLastError(instance_);
    if (error == DMLERR_NO_CONV_ESTABLISHED) {
      return {LinkResult::Status::NoServer, static_cast<int>(error), DdeErrorText(error), {}, {}};
    }
    return LastError(LinkResult::Status::Failed);
  }
  return {};
}

LinkResult DdeLinkTransport::Poke(const std::string& item, const std::string& text) {
  if (conversation_ == nullptr) return NoConversation();
  if (!hung_.ok()) return hung_;
  const StringHandle itemName(instance_, item);
  std::string data = WithTerminator(text);
  DWORD result = 0;
  const HDDEDATA answer = DdeClientTransaction(reinterpret_cast<LPBYTE>(data.data()), static_cast<DWORD>(data.size()),
                                               static_cast<HCONV>(conversation_), itemName.get(), CF_TEXT, XTYP_POKE,
                                               static_cast<DWORD>(timeout_.count()), &result);
  if (answer == nullptr) return Failure();
  if (!Acknowledged(answer, result)) return Refused(result);
  return {};
}

LinkResult DdeLinkTransport::Request(const std::string& item) {
  if (conversation_ == nullptr) return NoConversation();
  if (!hung_.ok()) return hung_;
  const StringHandle itemName(instance_, item);
  DWORD result = 0;
  const HDDEDATA answer = DdeClientTransaction(nullptr, 0, static_cast<HCONV>(conversation_), itemName.get(), CF_TEXT,
                                               XTYP_REQUEST, static_cast<DWORD>(timeout_.count()), &result);
  if (answer == nullptr) return Failure();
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

LinkResult DdeLinkTransport::Execute(const std::string& command) {
  if (conversation_ == nullptr) return NoConversation();
  if (!hung_.ok()) return hung_;
  std::string data = WithTerminator(command);
  DWORD result = 0;
  const HDDEDATA answer =
      DdeClientTransaction(reinterpret_cast<LPBYTE>(data.data()), static_cast<DWORD>(data.size()),
                           static_cast<HCONV>(conversation_), nullptr, 0, XTYP_EXECUTE,
                           static_cast<DWORD>(timeout_.count()), &result);
  if (answer == nullptr) return Failure();
  if (!Acknowledged(answer, result)) return Refused(result);
  return {};
}

void DdeLinkTransport::Terminate() {
  if (conversation_ == nullptr) return;
  if (!hung_.ok()) {
    // A hung server would hold DdeDisconnect (and DdeUninitialize, which
    // disconnects too) for as long as DDEML waits; the next conversation
    // gets an instance of its own.
    conversation_ = nullptr;
    instance_ = 0;
    return;
  }
  DdeDisconnect(static_cast<HCONV>(conversation_));
  conversation_ = nullptr;
}

}  // namespace tessaly
