// The Linux link against a stand-in for "wine tessaly-link-bridge.exe":
// each missing piece is "no server" with its hint and starts nothing; a
// working bridge carries every operation; a bridge that misbehaves ends the
// operation within its bound and is never left behind.
#include <gtest/gtest.h>

#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>

#include <atomic>
#include <cerrno>
#include <thread>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/FileIO.h"
#include "link/BridgeLinkTransport.h"
#include "support/ScratchFiles.h"
#include "support/TransportContract.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using testing::ScratchDirectory;

// A file that cannot be opened gives the empty text, not an error.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// No child of this process is left, running or unreaped.
bool NoChildren() { return ::waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD; }

class BridgeTransportTest : public ::testing::Test {
 protected:
  BridgeTransportTest() {
    fs::create_directories(prefix);
    // The prefix counts as present because of this file; the folder without it is used below as a
    // missing prefix.
    std::ofstream(prefix / "system.reg") << "WINE REGISTRY Version 2\n";
    std::ofstream(bridge) << "not run: the stand-in wine plays the bridge";
    settings.prefix = prefix;
    settings.wine = FAKE_WINE;
    settings.bridge = bridge;
    // Answers for the server check, so no Wine server has to run on the test machine.
    settings.serverRunning = [](const fs::path&) { return true; };
    // Short bounds keep the failing cases quick. An answer may take 300 + 700 = 1000 ms; with 3000
    // ms to start and 500 ms to end, the worst case adds up to the 4500 ms checked below.
    settings.ddeTimeout = std::chrono::milliseconds(300);
    settings.answerMargin = std::chrono::milliseconds(700);
    settings.startBound = std::chrono::milliseconds(3000);
    settings.endBound = std::chrono::milliseconds(500);
    ::setenv("FAKE_BRIDGE_LOG", PathText(log).c_str(), 1);
    Mode("answer");
  }
  ~BridgeTransportTest() override {
    ::unsetenv("FAKE_BRIDGE_LOG");
    ::unsetenv("FAKE_BRIDGE_MODE");
  }
  static void Mode(const char* mode) { ::setenv("FAKE_BRIDGE_MODE", mode, 1); }

  // The transport is given a function that reads the fixture's settings when called, not a fixed
  // set. The function holds this fixture's address, so the transport must not outlive the test.
  BridgeLinkTransport Transport() {
    return BridgeLinkTransport([this] { return settings; });
  }

  // Must stay the first member: the paths below are initialised from it, in order of declaration.
  ScratchDirectory scratch;
  fs::path prefix = scratch.path() / "prefix";
  fs::path bridge = scratch.path() / "tessaly-link-bridge.exe";
  fs::path log = scratch.path() / "bridge.log";
  BridgeSettings settings;
};

TEST_F(BridgeTransportTest, AWorkingBridgeCarriesEveryOperation) {
  BridgeLinkTransport transport = Transport();
  ASSERT_TRUE(transport.Initiate("Vivarium", "TESSALY.EXE").ok());
  // Nine bytes that a text-mode stream, a C string or a UTF-8 check would alter or refuse: LF, CR
  // LF, 0x1A, NUL and a lone 0xE9. The explicit lengths keep the count exact, and the NUL is added
  // by itself.
  const std::string awkward = std::string("a\nb\r\nc\x1A", 7) + std::string(1, '\0') + "\xE9";
  EXPECT_TRUE(transport.Poke("Macro", awkward).ok());
  const LinkResult answer = transport.Request("Macro");
  ASSERT_TRUE(answer.ok());
  EXPECT_EQ(answer.data, awkward);
  EXPECT_TRUE(transport.Execute("inst,endm").ok());
  const LinkResult refused = transport.Execute("refuse");
  EXPECT_EQ(refused.status, LinkResult::Status::Failed);
  EXPECT_EQ(refused.errorNumber, 0x4009);
  EXPECT_EQ(refused.description, "A transaction has failed");
  transport.Terminate();
  EXPECT_TRUE(NoChildren());
  EXPECT_EQ(ReadText(log), PathText(bridge) + " --timeout 300 WINEPREFIX=" + PathText(prefix) + "\n");
}

TEST_F(BridgeTransportTest, KeepsTheTransportContract) {
  BridgeLinkTransport transport = Transport();
  testing::ExpectTheConversationContract(transport, "TESSALY.EXE");
  EXPECT_TRUE(NoChildren());
  // The second half needs a transport that finds no server; the first has ended its conversation
  // by now.
  settings.serverRunning = [](const fs::path&) { return false; };
  BridgeLinkTransport withoutServer = Transport();
  testing::ExpectTheNoServerContract(withoutServer, "TESSALY.EXE");
}

TEST_F(BridgeTransportTest, EachConversationHasAFreshBridge) {
  BridgeLinkTransport transport = Transport();
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(transport.Initiate("Vivarium", "TESSALY.EXE").ok());
    transport.Terminate();
  }
  const std::string runs = ReadText(log);
  EXPECT_EQ(std::count(runs.begin(), runs.end(), '\n'), 2);
  EXPECT_TRUE(NoChildren());
}

struct Missing {
  const char* what;
  const char* hint;  // the start of the hint
};

TEST_F(BridgeTransportTest, WhatIsMissingIsNoServerWithAHintAndStartsNothing) {
  const Missing cases[] = {{"wine", "Wine is not installed"},
                           {"prefix", "There is no Wine prefix at "},
                           {"server", "Wine is not running in "},
                           {"bridge", "The link bridge "}};
  for (const Missing& c : cases) {
    // Each case breaks one piece and puts the settings back at the end of the loop, so that the
    // hint can come from that piece alone.
    BridgeSettings saved = settings;
    const std::string what = c.what;
    if (what == "wine") settings.wine.clear();
    if (what == "prefix") settings.prefix = scratch.path() / "empty-folder";
    if (what == "server") settings.serverRunning = [](const fs::path&) { return false; };
    if (what == "bridge") settings.bridge = scratch.path() / "gone.exe";
    // Made in every case, not just for "prefix", because the emptiness check below throws if the
    // folder does not exist.
    fs::create_directories(scratch.path() / "empty-folder");
    BridgeLinkTransport transport = Transport();
    const LinkResult result = transport.Initiate("Vivarium", "TESSALY.EXE");
    EXPECT_EQ(result.status, LinkResult::Status::NoServer) << c.what;
    // rfind from position 0 matches at the very start or not at all, so this tests for a prefix of
    // the hint.
    EXPECT_EQ(result.hint.rfind(c.hint, 0), 0u) << c.what << ": " << result.hint;
    // The bridge's hint names the file tried.
    if (what == "bridge") {
      EXPECT_EQ(result.hint, "The link bridge " + PathText(scratch.path() / "gone.exe") + " was not found.");
    }
    EXPECT_FALSE(fs::exists(log)) << c.what;
    // Wine would fill a new prefix with files; the folder must stay as it was.
    EXPECT_TRUE(fs::is_empty(scratch.path() / "empty-folder")) << c.what;
    settings = saved;
  }
}

struct Misbehaviour {
  const char* mode;
  bool initiateFails;  // else the first poke fails
};

class MisbehavingBridge : public BridgeTransportTest, public ::testing::WithParamInterface<Misbehaviour> {};

// Runs one misbehaviour per parameter. Whichever operation meets it must report a real error
// number and a description, and the same transport must then work with a well-behaved bridge.
TEST_P(MisbehavingBridge, FailsWithinItsBoundAndLeavesNothingBehind) {
  Mode(GetParam().mode);
  BridgeLinkTransport transport = Transport();
  const auto start = Clock::now();
  LinkResult result = transport.Initiate("Vivarium", "TESSALY.EXE");
  // "never-answer" still answers the initiate, so its fault shows at the next operation.
  if (!GetParam().initiateFails) {
    ASSERT_TRUE(result.ok()) << result.description;
    result = transport.Poke("Macro", "inst,endm");
  }
  EXPECT_EQ(result.status, LinkResult::Status::Failed);
  EXPECT_NE(result.errorNumber, 0);
  EXPECT_FALSE(result.description.empty());
  // Called after a failed Initiate as well: Terminate has to cope with a conversation that never
  // came about.
  transport.Terminate();
  // The start bound, or the DDE wait and its margin, and the end bound.
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(4500));
  EXPECT_TRUE(NoChildren());
  // A later command starts afresh.
  Mode("answer");
  EXPECT_TRUE(transport.Initiate("Vivarium", "TESSALY.EXE").ok());
  transport.Terminate();
  EXPECT_TRUE(NoChildren());
}

INSTANTIATE_TEST_SUITE_P(Modes, MisbehavingBridge,
                         ::testing::Values(Misbehaviour{"no-hello", true}, Misbehaviour{"bad-hello", true},
                                           Misbehaviour{"die-mid-frame", true}, Misbehaviour{"damaged", true},
                                           Misbehaviour{"undecodable", true}, Misbehaviour{"close-input", true},
                                           Misbehaviour{"never-answer", false}),
                         [](const ::testing::TestParamInfo<Misbehaviour>& bad) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so "no-hello" becomes "no_hello".
                           std::string name = bad.param.mode;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

TEST_F(BridgeTransportTest, ABridgeThatStopsReadingFailsALargePokeWithinTheBound) {
  Mode("stop-reading");
  BridgeLinkTransport transport = Transport();
  ASSERT_TRUE(transport.Initiate("Vivarium", "TESSALY.EXE").ok());
  // Taken after Initiate, so the time to start the bridge is not counted against the bound.
  const auto start = Clock::now();
  // Far more than a pipe holds: the write itself must give up in time.
  const LinkResult result = transport.Poke("Macro", std::string(256 * 1024, 'x'));
  EXPECT_EQ(result.status, LinkResult::Status::Failed);
  EXPECT_EQ(result.errorNumber, ETIMEDOUT);
  transport.Terminate();
  // 300 + 700 + 500 ms, and 500 ms of slack for a busy machine: 2000 ms in all.
  EXPECT_LT(Clock::now() - start, settings.ddeTimeout + settings.answerMargin + settings.endBound +
                                      std::chrono::milliseconds(500));
  EXPECT_TRUE(NoChildren());
}

TEST_F(BridgeTransportTest, CancelEndsTheWaitAtOnceAndKillsTheBridge) {
  Mode("never-answer");
  // Far beyond the one second allowed below, so a quick return can only come from Cancel, not from
  // the timeout.
  settings.ddeTimeout = std::chrono::milliseconds(20000);
  BridgeLinkTransport transport = Transport();
  ASSERT_TRUE(transport.Initiate("Vivarium", "TESSALY.EXE").ok());
  const auto start = Clock::now();
  // Cancel comes from another thread because Poke blocks this one.
  std::thread canceller([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the poke is under way
    transport.Cancel();
  });
  const LinkResult result = transport.Poke("Macro", "inst,endm");
  // Joined before anything else: the thread uses the local transport by reference, and destroying
  // a std::thread that is still joinable ends the program.
  canceller.join();
  EXPECT_EQ(result.status, LinkResult::Status::Cancelled);
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));
  // Checked without a Terminate: by the time the cancelled Poke returns, the bridge has been
  // killed and reaped.
  EXPECT_TRUE(NoChildren());
  // Until resumed, nothing more is sent or started.
  EXPECT_TRUE(transport.Request("Macro").cancelled());
  EXPECT_TRUE(transport.Initiate("Vivarium", "TESSALY.EXE").cancelled());
  EXPECT_TRUE(NoChildren());
  // Cancellation stays in force across operations until this call; after it the same transport can
  // start a new bridge.
  transport.Resume();
  Mode("answer");
  EXPECT_TRUE(transport.Initiate("Vivarium", "TESSALY.EXE").ok());
  transport.Terminate();
  EXPECT_TRUE(NoChildren());
}

TEST_F(BridgeTransportTest, ARelativePrefixIsTakenFromTheCurrentDirectory) {
  // The current directory and WINEPREFIX belong to the whole process, so both are put back before
  // the expectations run.
  const fs::path before = fs::current_path();
  fs::current_path(scratch.path());
  const char* saved = std::getenv("WINEPREFIX");
  // Copied, because the pointer from getenv may no longer be valid once setenv changes the
  // variable.
  const std::string savedPrefix = saved != nullptr ? saved : "";
  ::setenv("WINEPREFIX", "prefix", 1);
  const fs::path given = BridgeSettings::ForPrefix("prefix").prefix;
  const fs::path fromEnvironment = BridgeSettings::ForPrefix("").prefix;
  fs::current_path(before);
  if (saved != nullptr) {
    ::setenv("WINEPREFIX", savedPrefix.c_str(), 1);
  } else {
    ::unsetenv("WINEPREFIX");
  }
  // With the scratch folder as current directory, "prefix" must become the scratch folder's path
  // followed by "prefix", whether it was passed in or came from WINEPREFIX.
  EXPECT_EQ(given, prefix);
  EXPECT_EQ(fromEnvironment, prefix);
}

// Signals a thread of the test many times a millisecond while it waits.
class SignalStorm {
 public:
  // The target is the thread that constructs the object, so it has to be created on the thread
  // whose waits are tested.
  explicit SignalStorm(std::chrono::milliseconds length) : target_(::pthread_self()) {
    struct sigaction action {};
    // An empty handler is needed: the default action of SIGUSR1 ends the process, and an ignored
    // signal would not interrupt a wait.
    action.sa_handler = [](int) {};
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no restart: every wait is cut short
    ::sigaction(SIGUSR1, &action, &previous_);
    // Started after the handler is in place, so that no signal can meet the default action.
    thread_ = std::thread([this, length] {
      const auto end = Clock::now() + length;
      while (!stop_ && Clock::now() < end) {
        ::pthread_kill(target_, SIGUSR1);
        // At most about five signals a millisecond.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
    });
  }
  // The order matters: the sender is stopped and joined before the old action returns, or a late
  // SIGUSR1 could end the process.
  ~SignalStorm() {
    stop_ = true;
    thread_.join();
    ::sigaction(SIGUSR1, &previous_, nullptr);
  }

 private:
  pthread_t target_;
  struct sigaction previous_ {};
  // Atomic because the test's thread sets it while the sending thread reads it.
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

TEST_F(BridgeTransportTest, EveryWaitKeepsItsBoundUnderAStormOfSignals) {
  Mode("never-answer");
  BridgeLinkTransport transport = Transport();
  ASSERT_TRUE(transport.Initiate("Vivarium", "TESSALY.EXE").ok());
  const auto start = Clock::now();
  {
    // Longer than the bound: a wait that starts over at each signal ends
    // only when the storm does.
    const SignalStorm storm(std::chrono::milliseconds(6000));
    EXPECT_EQ(transport.Poke("Macro", "inst,endm").status, LinkResult::Status::Failed);
    transport.Terminate();
  }
  // The bound is 2000 ms against a storm of 6000 ms, so a wait that lasted as long as the storm
  // would fail here.
  EXPECT_LT(Clock::now() - start,
            settings.ddeTimeout + settings.answerMargin + settings.endBound + std::chrono::milliseconds(500));
  EXPECT_TRUE(NoChildren());
}

TEST_F(BridgeTransportTest, ChildrenStartWithDefaultSignalsAndNoSigpipeIsLeftIgnored) {
  // What this program set for itself is not handed on.
  struct sigaction ignore {};
  // Ignored signals and the blocked mask both survive exec, unlike handlers, so a child inherits
  // them unless they are reset before it starts. SIGUSR2 tests the first and SIGUSR1 the second.
  ignore.sa_handler = SIG_IGN;
  struct sigaction previous {};
  ::sigaction(SIGUSR2, &ignore, &previous);
  sigset_t usr1;
  sigemptyset(&usr1);
  sigaddset(&usr1, SIGUSR1);
  sigset_t mask;
  ::pthread_sigmask(SIG_BLOCK, &usr1, &mask);

  const fs::path signals = scratch.path() / "signals.txt";
  ::setenv("FAKE_BRIDGE_SIGNALS", PathText(signals).c_str(), 1);
  {
    BridgeLinkTransport transport = Transport();
    ASSERT_TRUE(transport.Initiate("Vivarium", "TESSALY.EXE").ok());
    transport.Terminate();
    // A bridge that closed its input: the write fails with EPIPE and the
    // signal it raises is neither delivered nor left pending.
    Mode("close-input");
    EXPECT_EQ(transport.Initiate("Vivarium", "TESSALY.EXE").errorNumber, EPIPE);
  }
  ::unsetenv("FAKE_BRIDGE_SIGNALS");
  ::pthread_sigmask(SIG_SETMASK, &mask, nullptr);
  ::sigaction(SIGUSR2, &previous, nullptr);

  EXPECT_EQ(ReadText(signals), "");
  struct sigaction pipeAction {};
  ASSERT_EQ(::sigaction(SIGPIPE, nullptr, &pipeAction), 0);
  EXPECT_EQ(pipeAction.sa_handler, SIG_DFL);
  sigset_t pending;
  sigpending(&pending);
  // A SIGPIPE that was merely blocked during the write would still be waiting here.
  EXPECT_EQ(sigismember(&pending, SIGPIPE), 0);
  EXPECT_TRUE(NoChildren());
}

TEST_F(BridgeTransportTest, ABridgeWithoutAWindowSaysThatADisplayIsMissing) {
  Mode("no-window");
  const char* saved = std::getenv("DISPLAY");
  const std::string savedDisplay = saved != nullptr ? saved : "";
  struct Case {
    const char* display;  // nullptr: not set
    const char* cause;
  };
  const Case cases[] = {{nullptr, "DISPLAY is not set, and Wine in "},
                        {":97", "Wine could not open the display :97, and Wine in "}};
  for (const Case& c : cases) {
    if (c.display != nullptr) {
      ::setenv("DISPLAY", c.display, 1);
    } else {
      ::unsetenv("DISPLAY");
    }
    BridgeLinkTransport transport = Transport();
    const LinkResult result = transport.Initiate("Vivarium", "TESSALY.EXE");
    EXPECT_EQ(result.status, LinkResult::Status::Failed);
    EXPECT_EQ(result.hint.rfind(std::string(c.cause) + PathText(prefix) + " needs one", 0), 0u) << result.hint;
    EXPECT_NE(result.hint.find("\"Graphics\" = \"null\""), std::string::npos) << result.hint;
    EXPECT_TRUE(NoChildren());
  }
  if (saved != nullptr) {
    ::setenv("DISPLAY", savedDisplay.c_str(), 1);
  } else {
    ::unsetenv("DISPLAY");
  }
}

// The start of a Windows program's file: the DOS stub's pointer to the PE
// header, and the header's machine.
std::string ProgramFor(std::uint16_t machine) {
  // Zeros everywhere else; 0x80 bytes leave room for the fields set below.
  std::string bytes(0x80, '\0');
  bytes[0] = 'M';
  bytes[1] = 'Z';
  // The pointer at 0x3C is little-endian, so its low byte alone gives 0x40, where the signature
  // goes.
  bytes[0x3C] = 0x40;
  bytes.replace(0x40, 4, std::string("PE\0\0", 4));
  // The machine follows the four signature bytes, low byte first: 0x014C is stored as 4C 01.
  bytes[0x44] = static_cast<char>(machine & 0xFF);
  bytes[0x45] = static_cast<char>(machine >> 8);
  return bytes;
}

TEST_F(BridgeTransportTest, A32BitBridgeThatWineCannotStartSaysWine32IsNeeded) {
  Mode("exit-at-once");
  struct Case {
    std::uint16_t machine;
    bool wine32Named;
  };
  for (const Case c : {Case{0x014C, true}, Case{0x8664, false}}) {
    // Replaces the fixture's placeholder text with a header, since the hint depends on the machine
    // found in the bridge file.
    std::ofstream(bridge, std::ios::binary | std::ios::trunc) << ProgramFor(c.machine);
    BridgeLinkTransport transport = Transport();
    const LinkResult result = transport.Initiate("Vivarium", "TESSALY.EXE");
    EXPECT_EQ(result.status, LinkResult::Status::Failed);
    EXPECT_EQ(result.description, "The link bridge ended");
    // Works both ways: the 32-bit program must bring the hint, and the 64-bit one must not.
    EXPECT_EQ(result.hint.find("needs 32-bit Wine (the \"wine32\" package)") != std::string::npos, c.wine32Named)
        << c.machine << ": " << result.hint;
    EXPECT_TRUE(NoChildren());
  }
}

// Without an Initiate there is no bridge to talk to: operations fail at once instead of starting
// one, and Terminate has nothing to end.
TEST_F(BridgeTransportTest, AnOperationWithoutAConversationFails) {
  BridgeLinkTransport transport = Transport();
  EXPECT_EQ(transport.Poke("Macro", "x").status, LinkResult::Status::Failed);
  EXPECT_EQ(transport.Request("Macro").status, LinkResult::Status::Failed);
  transport.Terminate();
}

}  // namespace
}  // namespace tessaly
