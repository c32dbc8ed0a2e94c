/*
 * Logs DDE transactions and echoes back the last accepted macro text. Start must succeed before
 * Run, whose message loop lets DDEML deliver its callbacks; Callback hands them to the live object
 * and Handle sorts them by type. Poke and Execute store the text that Request later returns, then
 * have CheckEgg log the genome files it names. With noAnswer set, these three handlers end in
 * NeverAnswer instead.
 */
#include "VivariumServer.h"

#include "EggCheck.h"

namespace kindlewood {

VivariumServer* VivariumServer::current_ = nullptr;

// Both arguments are kept as references, so they must outlive the server.
VivariumServer::VivariumServer(const SimOptions& options, TransactionLog& log) : options_(options), log_(log) {
  current_ = this;
}

VivariumServer::~VivariumServer() {
  // Still 0 when DDEML was never started, so nothing needs releasing. The name is unregistered
  // before its handle is freed, and both handles go before their instance.
  if (instance_ != 0) {
    if (service_ != nullptr) DdeNameService(instance_, service_, nullptr, DNS_UNREGISTER);
    if (service_ != nullptr) DdeFreeStringHandle(instance_, service_);
    if (macroItem_ != nullptr) DdeFreeStringHandle(instance_, macroItem_);
    DdeUninitialize(instance_);
  }
  current_ = nullptr;
}

std::wstring VivariumServer::Start() {
  startTicks_ = GetTickCount();
  if (DdeInitializeA(&instance_, Callback, APPCLASS_STANDARD | CBF_FAIL_ADVISES | CBF_SKIP_REGISTRATIONS |
                                               CBF_SKIP_UNREGISTRATIONS,
                     0) != DMLERR_NO_ERROR) {
    instance_ = 0;
    return L"DdeInitialize failed";
  }
  service_ = DdeCreateStringHandleA(instance_, "Vivarium", CP_WINANSI);
  macroItem_ = DdeCreateStringHandleA(instance_, "Macro", CP_WINANSI);
  if (service_ == nullptr || macroItem_ == nullptr) return L"cannot make the DDE names";
  if (DdeNameService(instance_, service_, nullptr, DNS_REGISTER) == nullptr) return L"cannot register Vivarium";
  log_.Record("SERVING", "Vivarium", "");
  return {};
}

int VivariumServer::Run() {
  // A timer without a window posts WM_TIMER with a null hwnd to this thread's queue, which the
  // loop takes as the end of the lifetime.
  if (options_.lifetimeSeconds > 0) SetTimer(nullptr, 0, options_.lifetimeSeconds * 1000u, nullptr);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (message.message == WM_TIMER && message.hwnd == nullptr) break;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}

// DDEML passes no object pointer, so the server is found through current_.
HDDEDATA CALLBACK VivariumServer::Callback(UINT type, UINT format, HCONV, HSZ first, HSZ second, HDDEDATA data,
                                           ULONG_PTR, ULONG_PTR) {
  if (current_ == nullptr) return nullptr;
  return current_->Handle(type, format, first, second, data);
}

HDDEDATA VivariumServer::Handle(UINT type, UINT format, HSZ first, HSZ second, HDDEDATA data) {
  switch (type) {
    case XTYP_CONNECT:
      // first: the topic, second: the service.
      if (DdeCmpStringHandles(second, service_) != 0) return nullptr;
      log_.Record("CONNECT", Text(first), "");
      return reinterpret_cast<HDDEDATA>(static_cast<ULONG_PTR>(TRUE));
    case XTYP_DISCONNECT:
      log_.Record("DISCONNECT", "", "");
      return nullptr;
    case XTYP_POKE:
      return Poke(second, format, data);
    case XTYP_REQUEST:
      return Request(second, format);
    case XTYP_EXECUTE:
      return Execute(data);
    default:
      return nullptr;
  }
}

HDDEDATA VivariumServer::Poke(HSZ item, UINT format, HDDEDATA data) {
  if (options_.noAnswer) NeverAnswer("POKE");
  const std::string text = Data(data);
  // DdeCmpStringHandles ignores case, so "macro" matches too. A refused poke is logged but leaves
  // lastResult_ unchanged.
  const bool refused = options_.refuse || format != CF_TEXT || DdeCmpStringHandles(item, macroItem_) != 0;
  log_.Record("POKE", Text(item), text, refused);
  if (refused) return reinterpret_cast<HDDEDATA>(static_cast<ULONG_PTR>(DDE_FNOTPROCESSED));
  lastResult_ = text;
  CheckEgg(text);
  return reinterpret_cast<HDDEDATA>(static_cast<ULONG_PTR>(DDE_FACK));
}

HDDEDATA VivariumServer::Request(HSZ item, UINT format) {
  if (options_.noAnswer) NeverAnswer("REQUEST");
  const bool refused = options_.refuse || format != CF_TEXT || DdeCmpStringHandles(item, macroItem_) != 0;
  log_.Record("REQUEST", Text(item), refused ? std::string() : lastResult_, refused);
  if (refused) return nullptr;
  // The terminator is sent as part of CF_TEXT: "abc" goes out as 4 bytes. Before any accepted
  // macro the answer is a lone NUL, unlike the null handle of a refusal.
  std::string answer = lastResult_ + '\0';
  return DdeCreateDataHandle(instance_, reinterpret_cast<LPBYTE>(answer.data()), static_cast<DWORD>(answer.size()),
                             0, item, CF_TEXT, 0);
}

// An execute names no item, so only the refuse option turns it down.
HDDEDATA VivariumServer::Execute(HDDEDATA data) {
  if (options_.noAnswer) NeverAnswer("EXECUTE");
  const std::string text = Data(data);
  log_.Record("EXECUTE", "", text, options_.refuse);
  if (options_.refuse) return reinterpret_cast<HDDEDATA>(static_cast<ULONG_PTR>(DDE_FNOTPROCESSED));
  lastResult_ = text;
  CheckEgg(text);
  return reinterpret_cast<HDDEDATA>(static_cast<ULONG_PTR>(DDE_FACK));
}

std::string VivariumServer::Text(HSZ handle) const {
  char buffer[256] = {};
  const DWORD length = DdeQueryStringA(instance_, handle, buffer, sizeof buffer, CP_WINANSI);
  return std::string(buffer, length < sizeof buffer ? length : sizeof buffer - 1);
}

std::string VivariumServer::Data(HDDEDATA data) {
  if (data == nullptr) return {};
  const DWORD size = DdeGetData(data, nullptr, 0, 0);
  std::string text(size, '\0');
  if (size > 0) DdeGetData(data, reinterpret_cast<LPBYTE>(text.data()), size, 0);
  // The DDE size can count the terminator and bytes after it, so the text is cut at the first NUL:
  // the 4 bytes of "abc" and its NUL give 3.
  const std::size_t end = text.find('\0');
  if (end != std::string::npos) text.resize(end);
  return text;
}

void VivariumServer::CheckEgg(const std::string& macro) {
  for (const std::string& name : GenomesNamedByEggMacro(macro)) {
    const std::string fileName = name + ".gen";
    const int wideLength = MultiByteToWideChar(CP_ACP, 0, fileName.c_str(), -1, nullptr, 0);
    // With -1 as input length the count includes the NUL: "mirl.gen" gives 9, and the resize below
    // brings it back to 8.
    std::wstring wideName(static_cast<std::size_t>(wideLength > 0 ? wideLength : 1), L'\0');
    MultiByteToWideChar(CP_ACP, 0, fileName.c_str(), -1, wideName.data(), wideLength);
    wideName.resize(wideName.size() - 1);
    WIN32_FILE_ATTRIBUTE_DATA attributes;
    const std::wstring path = options_.GeneticsDirectory() + wideName;
    // A name holding a separator or colon counts as missing without a disk lookup, which keeps the
    // search directly inside the genetics directory.
    if (name.find_first_of("\\/:") == std::string::npos &&
        GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &attributes) &&
        (attributes.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      // Widened before the shift, since a DWORD has only 32 bits.
      const unsigned long long size =
          (static_cast<unsigned long long>(attributes.nFileSizeHigh) << 32) | attributes.nFileSizeLow;
      log_.Record("EGG", fileName, std::to_string(size));
    } else {
      log_.Record("EGG", fileName, "missing");
    }
  }
}

void VivariumServer::NeverAnswer(const std::string& kind) {
  // Holds the transaction until the lifetime ends (or for ever); the client
  // must give up on its own. The log says which one is held, so a client's
  // test knows when its transaction waits.
  log_.Record("HELD", kind, "");
  for (;;) {
    Sleep(200);
    // This loop pumps no messages, so Run's timer cannot end it and the lifetime is checked here.
    // The unsigned difference survives a wrap of the tick count: from 0xFFFFFF00 to 0x100 is 512
    // ms.
    if (options_.lifetimeSeconds > 0 && GetTickCount() - startTicks_ >= options_.lifetimeSeconds * 1000u) {
      ExitProcess(0);
    }
  }
}

}  // namespace kindlewood
