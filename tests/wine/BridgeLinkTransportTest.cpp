// The Linux link against a stand-in for "wine tessaly-link-bridge.exe":
// each missing piece is "no server" with its hint and starts nothing; a
// working bridge carries every operation; a bridge that misbehaves ends the
// operation within its bound and is never left behind.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/FileIO.h"
#include "link/BridgeLinkTransport.h"
#include "support/ScratchFiles.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using testing::ScratchDirectory;

// A file that cannot be opened reads as the empty string, because both iterators are then at the
// end at once.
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
    std::ofstream(prefix / "system.reg") << "WINE REGISTRY Version 2\n";
    std::ofstream(bridge) << "not run: the stand-in wine plays the bridge";
    settings.prefix = prefix;
    settings.wine = FAKE_WINE;
    settings.bridge = bridge;
    // Answers for the Wine server, so that the tests need no running Wine.
    settings.serverRunning = [](const fs::path&) { return true; };
    // The four bounds add up to 300 + 700 + 3000 + 500 = 4500 ms, the limit that the misbehaving
    // bridges are held to. Change that limit along with them.
    settings.ddeTimeout = std::chrono::milliseconds(300);
    settings.answerMargin = std::chrono::milliseconds(700);
    settings.startBound = std::chrono::milliseconds(3000);
    settings.endBound = std::chrono::milliseconds(500);
    ::setenv("FAKE_BRIDGE_LOG", PathText(log).c_str(), 1);
    Mode("answer");
  }
  // The environment belongs to the whole process, so a mode left set would reach the next test.
  ~BridgeTransportTest() override {
    ::unsetenv("FAKE_BRIDGE_LOG");
    ::unsetenv("FAKE_BRIDGE_MODE");
  }
  static void Mode(const char* mode) { ::setenv("FAKE_BRIDGE_MODE", mode, 1); }

  // The function hands out a copy of the fixture's settings as they are when it is called. It
  // holds `this`, so the transport must not outlive the fixture.
  BridgeLinkTransport Transport() {
    return BridgeLinkTransport([this] { return settings; });
  }

  // Declared first because the paths below are built from it, and members are initialised in this
  // order.
  ScratchDirectory scratch;
  fs::path prefix = scratch.path() / "prefix";
  fs::path bridge = scratch.path() / "tessaly-link-bridge.exe";
  fs::path log = scratch.path() / "bridge.log";
  BridgeSettings settings;
};

TEST_F(BridgeTransportTest, AWorkingBridgeCarriesEveryOperation) {
  BridgeLinkTransport transport = Transport();
  ASSERT_TRUE(transport.Initiate("Vivarium", "TESSALY.EXE").ok());
  // Nine bytes that a text-mode or C-string step would spoil: line feeds, a CR LF pair, 0x1A, a
  // NUL and a byte above 0x7F. The length 7 counts the first literal, and the NUL is added apart
  // because it would end a literal read as a C string.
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
                           {"bridge", "The link bridge tessaly-link-bridge.exe was not found"}};
  for (const Missing& c : cases) {
    BridgeSettings saved = settings;
    const std::string what = c.what;
    if (what == "wine") settings.wine.clear();
    if (what == "prefix") settings.prefix = scratch.path() / "empty-folder";
    if (what == "server") settings.serverRunning = [](const fs::path&) { return false; };
    if (what == "bridge") settings.bridge = scratch.path() / "gone.exe";
    // The folder exists but has no system.reg, which must not pass for a prefix. That it is still
    // empty afterwards shows that no prefix was made in it.
    fs::create_directories(scratch.path() / "empty-folder");
    BridgeLinkTransport transport = Transport();
    const LinkResult result = transport.Initiate("Vivarium", "TESSALY.EXE");
    EXPECT_EQ(result.status, LinkResult::Status::NoServer) << c.what;
    EXPECT_EQ(result.hint.rfind(c.hint, 0), 0u) << c.what << ": " << result.hint;
    EXPECT_FALSE(fs::exists(log)) << c.what;
    EXPECT_TRUE(fs::is_empty(scratch.path() / "empty-folder")) << c.what;
    settings = saved;
  }
}

struct Misbehaviour {
  const char* mode;
  bool initiateFails;  // else the first poke fails
};

class MisbehavingBridge : public BridgeTransportTest, public ::testing::WithParamInterface<Misbehaviour> {};

TEST_P(MisbehavingBridge, FailsWithinItsBoundAndLeavesNothingBehind) {
  Mode(GetParam().mode);
  BridgeLinkTransport transport = Transport();
  // The clock runs over the initiate, the poke if there is one, and Terminate, so the time taken
  // to end a hanging bridge counts too.
  const auto start = Clock::now();
  LinkResult result = transport.Initiate("Vivarium", "TESSALY.EXE");
  if (!GetParam().initiateFails) {
    ASSERT_TRUE(result.ok()) << result.description;
    result = transport.Poke("Macro", "inst,endm");
  }
  EXPECT_EQ(result.status, LinkResult::Status::Failed);
  EXPECT_NE(result.errorNumber, 0);
  EXPECT_FALSE(result.description.empty());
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
                                           Misbehaviour{"never-answer", false}),
                         [](const ::testing::TestParamInfo<Misbehaviour>& bad) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so "no-hello" becomes "no_hello".
                           std::string name = bad.param.mode;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// Without an Initiate there is no bridge to ask: the operations must report a failure, and
// Terminate must simply return.
TEST_F(BridgeTransportTest, AnOperationWithoutAConversationFails) {
  BridgeLinkTransport transport = Transport();
  EXPECT_EQ(transport.Poke("Macro", "x").status, LinkResult::Status::Failed);
  EXPECT_EQ(transport.Request("Macro").status, LinkResult::Status::Failed);
  transport.Terminate();
}

}  // namespace
}  // namespace tessaly
