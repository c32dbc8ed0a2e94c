/*
 * Carries link operations to a helper program run under Wine, over its standard input and output,
 * and reports failures as LinkResults. Initiate checks that Wine, the prefix, its server and the
 * bridge are there, starts the process, reads its hello and sends the first request. Later
 * operations go through Exchange, which writes one request and reads one answer under a single
 * deadline. A null process_ means no conversation: Broken and Terminate both leave it so, and
 * operations then fail until the next Initiate. Cancel touches just the atomic flag and the
 * wake-up pipe, which the process polls while it waits.
 */
#include "link/BridgeLinkTransport.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>
#include <utility>

#include "app/FileIO.h"
#include "app/ProcessEnvironment.h"
#include "link/WinePrefix.h"
#include "settings/WineInstallRegistry.h"

namespace tessaly {

namespace fs = std::filesystem;
using BridgeProtocol::Operation;

namespace {

constexpr const char* BridgeName = "tessaly-link-bridge.exe";
constexpr const char* BridgeVariable = "TESSALY_LINK_BRIDGE";

// The failure the DDE layer would report for a server nobody answers.
constexpr int NoConversation = 0x400A;  // DMLERR_NO_CONV_ESTABLISHED

LinkResult NoServer(std::string hint) {
  return {LinkResult::Status::NoServer, NoConversation, "No DDE server answered", {}, std::move(hint)};
}

// Names the file tried, or every place the bridge was looked for.
std::string BridgeMissing(const BridgeSettings& settings) {
  // ForPrefix stores a searched place only once the file exists there, so with its settings a path
  // that fails here came from the environment variable or has vanished since.
  if (!settings.bridge.empty()) return "The link bridge " + PathText(settings.bridge) + " was not found.";
  std::string places;
  for (const fs::path& place : settings.bridgeSearched) {
    places += (places.empty() ? "" : " or ") + PathText(place);
  }
  return std::string("The link bridge ") + BridgeName + " was not found" +
         (places.empty() ? std::string(".") : " (looked for " + places + ").");
}

// Why the bridge could not make a window: Wine's display driver in the
// prefix needs a display, and this program has none (or cannot open it).
std::string NoDisplay(const std::string& prefix) {
  const char* display = std::getenv("DISPLAY");
  const std::string cause = display == nullptr || *display == '\0'
                                ? std::string("DISPLAY is not set")
                                : "Wine could not open the display " + std::string(display);
  return cause + ", and Wine in " + prefix +
         " needs one for the link bridge's DDE window. Start Tessaly where DISPLAY is set, or give the prefix "
         "Wine's null display driver (HKEY_CURRENT_USER\\Software\\Wine\\Drivers, \"Graphics\" = \"null\").";
}

// Whether the file is a Windows program for 32-bit x86 (its PE header's
// machine is i386).
bool Is32BitProgram(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  char dos[0x40] = {};
  if (!in.read(dos, sizeof dos) || dos[0] != 'M' || dos[1] != 'Z') return false;
  std::uint32_t at = 0;
  // The four bytes at 0x3C give the PE header's file offset, low byte first: 00 01 00 00 is 0x100.
  // Without the cast to unsigned char, a byte from 0x80 up could be sign-extended and set the
  // higher bits too.
  for (int i = 0; i < 4; ++i) at |= static_cast<std::uint32_t>(static_cast<unsigned char>(dos[0x3C + i])) << (8 * i);
  char header[6] = {};
  if (!in.seekg(at) || !in.read(header, sizeof header)) return false;
  // memcmp compares past the zero bytes of the signature, where a string comparison would stop.
  // The machine number 0x014C is stored low byte first, hence 4C before 01.
  return std::memcmp(header, "PE\0\0", 4) == 0 && static_cast<unsigned char>(header[4]) == 0x4C &&
         static_cast<unsigned char>(header[5]) == 0x01;
}

bool IsFile(const fs::path& path) {
  // With the error code, a path that cannot be examined counts as no file instead of throwing.
  std::error_code error;
  return !path.empty() && fs::is_regular_file(path, error);
}

}  // namespace

BridgeSettings BridgeSettings::ForPrefix(const std::string& prefix) {
  BridgeSettings settings;
  settings.prefix = WinePrefix::OrDefault(prefix);
  settings.wine = WinePrefix::FindOnPath("wine");
  settings.serverRunning = WinePrefix::ServerRunning;
  // A path from the variable is taken unchecked and ends the search, so Initiate names that very
  // path when it is wrong rather than quietly using another bridge.
  if (const char* chosen = std::getenv(BridgeVariable); chosen != nullptr && *chosen != '\0') {
    settings.bridge = chosen;
  } else {
    const fs::path here = RunningExecutablePath().parent_path();
    // For a program in /opt/t/bin these are /opt/t/bin and /opt/t/lib/tessaly; the first that
    // holds the file wins.
    settings.bridgeSearched = {here / BridgeName, (here.parent_path() / "lib" / "tessaly" / BridgeName).lexically_normal()};
    for (const fs::path& candidate : settings.bridgeSearched) {
      if (IsFile(candidate)) {
        settings.bridge = candidate;
        break;
      }
    }
  }
  return settings;
}

BridgeLinkTransport::BridgeLinkTransport(std::function<BridgeSettings()> settings)
    : settingsOf_(std::move(settings)) {
  int ends[2];
  // Non-blocking ends let Resume's drain stop at an empty pipe and keep Cancel from waiting on a
  // full one. If the pipe cannot be made, both ends stay -1 and Cancel still sets the flag, but
  // cannot wake a wait.
  if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) {
    cancelRead_ = ends[0];
    cancelWrite_ = ends[1];
  }
}

BridgeLinkTransport::~BridgeLinkTransport() {
  // The process polls cancelRead_, so it goes before the descriptors are closed. Its destructor
  // kills the bridge without the wait that Terminate allows.
  process_.reset();
  if (cancelRead_ >= 0) ::close(cancelRead_);
  if (cancelWrite_ >= 0) ::close(cancelWrite_);
}

void BridgeLinkTransport::Cancel() {
  // The flag is set before the byte is written, so a thread woken by the pipe already finds it
  // set.
  cancelled_ = true;
  if (cancelWrite_ >= 0) {
    const char wake = 1;
    (void)!::write(cancelWrite_, &wake, 1);
  }
}

void BridgeLinkTransport::Resume() {
  cancelled_ = false;
  char drained[64];
  // A byte left behind would cancel the next wait, so the pipe is read until it is empty.
  while (cancelRead_ >= 0 && ::read(cancelRead_, drained, sizeof drained) > 0) {
  }
}

LinkResult BridgeLinkTransport::Initiate(const std::string& service, const std::string& topic) {
  // This comes before settings_ is replaced, because the old conversation ends under its own
  // endBound.
  Terminate();
  if (IsCancelled()) return LinkResult::Cancellation();
  settings_ = settingsOf_();
  const std::string prefix = PathText(settings_.prefix);
  if (settings_.wine.empty()) return NoServer("Wine is not installed (no \"wine\" program on the PATH).");
  // Wine would make a new prefix of any folder without a registry.
  if (!WineInstallRegistry::HasRegistry(settings_.prefix)) {
    return NoServer("There is no Wine prefix at " + prefix + ".");
  }
  if (settings_.serverRunning && !settings_.serverRunning(settings_.prefix)) {
    return NoServer("Wine is not running in " + prefix + ", so Kindlewood is not running there either.");
  }
  if (!IsFile(settings_.bridge)) return NoServer(BridgeMissing(settings_));

  process_ = std::make_unique<BridgeProcess>();
  process_->SetInterrupt(cancelRead_);
  // A fresh reader drops whatever the previous bridge left half read.
  reader_ = {};
  const std::vector<std::string> args = {"wine", PathText(settings_.bridge), "--timeout",
                                         std::to_string(settings_.ddeTimeout.count())};
  const char* debug = std::getenv("WINEDEBUG");
  std::vector<std::string> environment = {"WINEPREFIX=" + prefix};
  // A WINEDEBUG that is already set, even to nothing, is inherited instead.
  if (debug == nullptr) environment.push_back("WINEDEBUG=-all");
  if (const IoError error = process_->Start(settings_.wine, args, environment)) {
    process_.reset();
    LinkResult failed = NoServer("Wine could not be started: " + error.description);
    return failed;
  }

  // The hello, then the conversation.
  const auto deadline = BridgeProcess::Clock::now() + settings_.startBound;
  std::string hello;
  // A read appends whatever has arrived, so the hello may come in pieces or bring later bytes with
  // it.
  while (hello.size() < BridgeProtocol::HelloSize) {
    if (const IoError error = process_->ReadSome(hello, deadline)) {
      if (hello.size() >= BridgeProtocol::HelloSize) break;
      LinkResult failed = Broken(error);
      // Wine cannot start a 32-bit program without its 32-bit half.
      if (hello.empty() && error.number == EPIPE && Is32BitProgram(settings_.bridge)) {
        failed.hint = "The link bridge " + PathText(settings_.bridge) +
                      " is a 32-bit program, which needs 32-bit Wine (the \"wine32\" package).";
      }
      return failed;
    }
  }
  if (const std::string wrong = BridgeProtocol::CheckHello(hello); !wrong.empty()) {
    return Broken(IoError{EPROTO, wrong});
  }
  // Bytes beyond the hello belong to the first frame; losing them would put the reader out of
  // step.
  reader_.Feed(hello.data() + BridgeProtocol::HelloSize, hello.size() - BridgeProtocol::HelloSize);
  LinkResult result = Exchange({Operation::Initiate, service, topic});
  if (result.errorNumber == BridgeProtocol::CannotMakeWindow) result.hint = NoDisplay(prefix);
  // After a broken exchange process_ is already null and this does nothing; after a failure the
  // bridge itself answered, it is still running and is ended here.
  if (!result.ok()) Terminate();
  return result;
}

LinkResult BridgeLinkTransport::Poke(const std::string& item, const std::string& text) {
  return Exchange({Operation::Poke, item, text});
}

LinkResult BridgeLinkTransport::Request(const std::string& item) { return Exchange({Operation::Request, item, {}}); }

LinkResult BridgeLinkTransport::Execute(const std::string& command) {
  return Exchange({Operation::Execute, command, {}});
}

void BridgeLinkTransport::Terminate() {
  if (!process_) return;
  // One deadline covers both the write and the wait for the end, so the two share endBound.
  const auto deadline = BridgeProcess::Clock::now() + settings_.endBound;
  // The bridge ends its conversation at the end of its input; a terminate
  // that blocks (a server that never answers) is cut short by the kill.
  (void)process_->Write(BridgeProtocol::EncodeRequest({Operation::Terminate, {}, {}}), deadline);
  process_->Finish(deadline);
  process_.reset();
}

LinkResult BridgeLinkTransport::Exchange(const BridgeProtocol::Request& request) {
  // Checked before process_, so a cancelled transport reports Cancelled even with no conversation
  // open.
  if (IsCancelled()) return Broken(IoError{ECANCELED, "Cancelled"});
  if (!process_) return {LinkResult::Status::Failed, NoConversation, "No conversation is open", {}, {}};
  // By default 10 s plus 5 s: the margin lets the bridge report its own DDE time-out as an answer
  // before this wait gives up and kills it.
  const auto deadline = BridgeProcess::Clock::now() + settings_.ddeTimeout + settings_.answerMargin;
  if (const IoError error = process_->Write(BridgeProtocol::EncodeRequest(request), deadline)) return Broken(error);
  std::string body;
  if (const IoError error = ReadFrame(body, deadline)) return Broken(error);
  std::optional<LinkResult> answer = BridgeProtocol::DecodeAnswer(body);
  if (!answer) return Broken(IoError{EPROTO, "The link bridge sent a damaged answer"});
  // A failure reported in a well-formed answer is passed on with the bridge left running.
  return *answer;
}

IoError BridgeLinkTransport::ReadFrame(std::string& body, BridgeProcess::Clock::time_point deadline) {
  for (;;) {
    // The reader is asked before the pipe, since a whole frame may already be buffered.
    switch (reader_.Next(body)) {
      case BridgeProtocol::FrameReader::State::Frame:
        return {};
      case BridgeProtocol::FrameReader::State::Damaged:
        return IoError{EPROTO, "The link bridge sent a damaged answer"};
      case BridgeProtocol::FrameReader::State::NeedMore:
        break;
    }
    std::string more;
    if (const IoError error = process_->ReadSome(more, deadline)) return error;
    reader_.Feed(more.data(), more.size());
  }
}

LinkResult BridgeLinkTransport::Broken(const IoError& error) {
  // The bridge is out of step or gone: it is killed, never asked again.
  if (process_) process_->Kill();
  process_.reset();
  // The flag is checked as well because a cancel may coincide with another error, such as a closed
  // pipe, and still has to be reported as Cancelled.
  if (error.number == ECANCELED || IsCancelled()) return LinkResult::Cancellation();
  return {LinkResult::Status::Failed, error.number, error.description, {}, {}};
}

}  // namespace tessaly
