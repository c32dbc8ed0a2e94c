// The DDE transport against kindlewood-sim: initiate with and without a
// server, poke, request, execute, refusals, a server that never answers, a
// cancel from another thread, conversations on successive threads, and
// terminate; and the installation entries the simulator writes.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <thread>

#include "SimProcess.h"
// After windows.h (from SimProcess.h).
#include <ddeml.h>
#include "link/DdeErrorText.h"
#include "link/DdeLinkTransport.h"
#include "settings/WindowsInstallRegistry.h"
#include "support/TransportContract.h"

namespace tessaly::windowstest {
namespace {

// Sent by Initiate and expected back as the name in the CONNECT record.
constexpr const char* Topic = "TESSALY.EXE";

// A record of the simulator's log: header line, data, line feed.
std::string Record(const std::string& kind, const std::string& name, const std::string& data, bool refused = false) {
  // The header carries the byte count, so data may itself hold line feeds. A refused poke of
  // "inst,endm" reads "POKE Macro 9 refused", then the text; without data the second line is
  // empty.
  return kind + ' ' + name + ' ' + std::to_string(data.size()) + (refused ? " refused" : "") + '\n' + data + '\n';
}

// The kinds of transaction: the record of the simulator holding one
// unanswered, and the failure DDEML gives when one of its kind times out.
struct TransactionKind {
  const char* name;
  const char* held;
  std::function<LinkResult(LinkTransport&)> run;
  int timeoutError;
};

const TransactionKind Kinds[] = {
    {"poke", "HELD POKE", [](LinkTransport& t) { return t.Poke("Macro", "inst,endm"); }, DMLERR_POKEACKTIMEOUT},
    {"request", "HELD REQUEST", [](LinkTransport& t) { return t.Request("Macro"); }, DMLERR_DATAACKTIMEOUT},
    {"execute", "HELD EXECUTE", [](LinkTransport& t) { return t.Execute("inst,endm"); }, DMLERR_EXECACKTIMEOUT},
};

using Clock = std::chrono::steady_clock;

class DdeLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    // The random number keeps runs apart that go on side by side or left a directory behind.
    root = fs::temp_directory_path() / ("tessaly-dde-test-" + std::to_string(random()));
    fs::create_directories(root);
  }
  void TearDown() override {
    // The order matters: the client goes first, then the server it talks to, and only then the
    // directory the simulator works in.
    transport.reset();
    sim.reset();
    std::error_code ignored;
    // With an error_code a file that cannot be deleted does not throw and does not fail the test.
    fs::remove_all(root, ignored);
  }

  // Waits until the simulator serves, because an Initiate sent earlier would find no server. The
  // function returns void, as ASSERT_TRUE requires; on failure the log is printed.
  void StartSim(const std::vector<std::wstring>& switches = {}) {
    sim = std::make_unique<SimProcess>(root, switches);
    ASSERT_TRUE(sim->WaitUntilServing()) << sim->Log();
  }

  // A simulator in a folder of its own in place of the one running (which a
  // held transaction holds for good).
  void RestartSim(const std::vector<std::wstring>& switches = {}) {
    sim.reset();
    root /= "next";
    fs::create_directories(root);
    StartSim(switches);
  }

  void Connect() {
    const LinkResult r = transport->Initiate("Vivarium", Topic);
    ASSERT_TRUE(r.ok()) << r.errorNumber << " " << r.description;
  }

  // Runs a transaction of `kind` on a conversation with a simulator that
  // holds it, and cancels it from another thread once the simulator holds
  // it. The result, and when the cancel came.
  LinkResult CancelWhenHeld(const TransactionKind& kind, Clock::time_point& cancelledAt) {
    bool held = false;
    std::thread canceller([&] {
      held = sim->WaitForLog(kind.held);
      cancelledAt = Clock::now();
      transport->Cancel();
    });
    const LinkResult result = kind.run(*transport);
    canceller.join();
    EXPECT_TRUE(held) << kind.name << ": " << sim->Log();
    return result;
  }

  fs::path root;
  std::unique_ptr<SimProcess> sim;
  // Built with the default time-out; a test that needs another one replaces it before connecting.
  std::unique_ptr<DdeLinkTransport> transport = std::make_unique<DdeLinkTransport>();
};

TEST_F(DdeLinkTest, KeepsTheTransportContract) {
  testing::ExpectTheNoServerContract(*transport, Topic);
  StartSim();
  testing::ExpectTheConversationContract(*transport, Topic);
}

// No simulator is started here, so the conversation cannot be established. This must be told apart
// from a failed transaction, which has the status Failed.
TEST_F(DdeLinkTest, InitiateWithoutAServerIsNoServer) {
  const LinkResult r = transport->Initiate("Vivarium", Topic);
  EXPECT_EQ(r.status, LinkResult::Status::NoServer);
  EXPECT_EQ(r.errorNumber, DMLERR_NO_CONV_ESTABLISHED);
  EXPECT_FALSE(r.description.empty());
}

TEST_F(DdeLinkTest, InitiateOfAnotherServiceIsNoServer) {
  StartSim();
  EXPECT_EQ(transport->Initiate("Elsewhere", Topic).status, LinkResult::Status::NoServer);
  // The log holds no CONNECT, so the request for the other service was not taken up by the
  // simulator.
  EXPECT_EQ(sim->Log(), Record("SERVING", "Vivarium", ""));
}

TEST_F(DdeLinkTest, PokedTextComesBackFromARequestByteForByte) {
  StartSim();
  Connect();
  // Single-byte text with bytes above 127 passes unchanged both ways.
  const std::string macro = "inst,outs \"Glyc\xE9gen \xFF\x80\",endm";
  const LinkResult poke = transport->Poke("Macro", macro);
  EXPECT_TRUE(poke.ok()) << poke.errorNumber << " " << poke.description;
  const LinkResult request = transport->Request("Macro");
  EXPECT_TRUE(request.ok()) << request.errorNumber << " " << request.description;
  EXPECT_EQ(request.data, macro);
  transport->Terminate();
  // The simulator is another process and may log the end a little later, so the log is read only
  // after the record is there.
  ASSERT_TRUE(sim->WaitForLog("DISCONNECT"));
  // Comparing the whole log also catches records that are doubled, out of order or not expected.
  EXPECT_EQ(sim->Log(), Record("SERVING", "Vivarium", "") + Record("CONNECT", Topic, "") +
                            Record("POKE", "Macro", macro) + Record("REQUEST", "Macro", macro) +
                            Record("DISCONNECT", "-", ""));
}

// An empty result is a success, not an error: the caller has to look at ok() and not at the length
// of the data.
TEST_F(DdeLinkTest, RequestBeforeAnyMacroIsEmpty) {
  StartSim();
  Connect();
  const LinkResult request = transport->Request("Macro");
  EXPECT_TRUE(request.ok());
  EXPECT_EQ(request.data, "");
}

TEST_F(DdeLinkTest, ExecutedEggMacroHasItsGenomesChecked) {
  StartSim();
  // The simulator must be serving first, so that the Genetics directory is there. The temporary
  // stream closes at the end of the statement, so all 20001 bytes are on disk before the macro
  // runs.
  std::ofstream(root / "Genetics" / "mirl.gen", std::ios::binary) << std::string(20001, 'g');
  Connect();
  // One "tokn" names mirl and a plain 0 stands in the second place, so one EGG record is expected.
  const std::string virgin =
      "inst,sys: wtop,sys: cmra 2223 724,new: simp eggs 8 8 90 0,setv clas 33882624,setv attr 67,anim [0123],"
      "new: gene tokn mirl 0 obv0,setv obv1 0,tick 2400,mvto 2472 870,endm";
  // Two "tokn" entries name two genomes. EVE_.gen was not written above, so its record must say
  // "missing", yet the execute itself still succeeds.
  const std::string withParent =
      "inst,sys: wtop,sys: cmra 2223 724,new: simp eggs 8 0 90 0,setv clas 33882624,setv attr 67,anim [0123],"
      "new: gene tokn mirl tokn EVE_ obv0,setv obv1 2,tick 2400,mvto 2536 870,endm";
  EXPECT_TRUE(transport->Execute(virgin).ok());
  EXPECT_TRUE(transport->Execute(withParent).ok());
  EXPECT_EQ(sim->Log(), Record("SERVING", "Vivarium", "") + Record("CONNECT", Topic, "") +
                            Record("EXECUTE", "-", virgin) + Record("EGG", "mirl.gen", "20001") +
                            Record("EXECUTE", "-", withParent) + Record("EGG", "mirl.gen", "20001") +
                            Record("EGG", "EVE_.gen", "missing"));
  // The executed macro is also the last result.
  EXPECT_EQ(transport->Request("Macro").data, withParent);
}

// The server accepts the conversation but refuses what follows, so Connect succeeds and the errors
// come from the transactions.
TEST_F(DdeLinkTest, RefusingServerFailsEveryTransactionWithItsError) {
  StartSim({L"--refuse"});
  Connect();
  // The entries of a braced list are evaluated from left to right, which fixes the order poke,
  // request, execute that the log is compared with.
  const std::pair<const char*, LinkResult> results[] = {
      {"poke", transport->Poke("Macro", "inst,endm")},
      {"request", transport->Request("Macro")},
      {"execute", transport->Execute("inst,targ trel,kill targ,endm")},
  };
  for (const auto& [name, r] : results) {
    EXPECT_EQ(r.status, LinkResult::Status::Failed) << name;
    EXPECT_EQ(r.errorNumber, DMLERR_NOTPROCESSED) << name;
    EXPECT_FALSE(r.description.empty()) << name;
  }
  // The refused request logs no data, hence its length 0.
  EXPECT_EQ(sim->Log(), Record("SERVING", "Vivarium", "") + Record("CONNECT", Topic, "") +
                            Record("POKE", "Macro", "inst,endm", true) + Record("REQUEST", "Macro", "", true) +
                            Record("EXECUTE", "-", "inst,targ trel,kill targ,endm", true));
}

TEST_F(DdeLinkTest, AServerThatNeverAnswersHoldsTheConversationOnlyForItsTimeOut) {
  StartSim({L"--no-answer"});
  const std::chrono::milliseconds timeout(500);
  transport = std::make_unique<DdeLinkTransport>(timeout);
  Connect();
  struct Case {
    const char* name;
    std::function<LinkResult()> run;
    int error;
  };
  // The first transaction times out; the server is hung, so the later ones
  // (the one-shot's request after its poke) fail at once in the same way,
  // and the end does not wait for the server's acknowledgement.
  const Case cases[] = {
      {"poke", [&] { return transport->Poke("Macro", "inst,endm"); }, DMLERR_POKEACKTIMEOUT},
      {"request", [&] { return transport->Request("Macro"); }, DMLERR_POKEACKTIMEOUT},
      {"execute", [&] { return transport->Execute("inst,endm"); }, DMLERR_POKEACKTIMEOUT},
  };
  const auto start = std::chrono::steady_clock::now();
  for (const Case& c : cases) {
    const LinkResult result = c.run();
    EXPECT_EQ(result.status, LinkResult::Status::Failed) << c.name;
    EXPECT_EQ(result.errorNumber, c.error) << c.name;
  }
  transport->Terminate();
  EXPECT_LT(std::chrono::steady_clock::now() - start, timeout + std::chrono::milliseconds(1500));
}

TEST_F(DdeLinkTest, EachKindOfTransactionTimesOutWithTheErrorOfItsKind) {
  for (const TransactionKind& kind : Kinds) {
    // A held transaction holds the simulator for good: one for each.
    transport = std::make_unique<DdeLinkTransport>(std::chrono::milliseconds(300));
    RestartSim({L"--no-answer"});
    Connect();
    const LinkResult result = kind.run(*transport);
    EXPECT_EQ(result.status, LinkResult::Status::Failed) << kind.name;
    EXPECT_EQ(result.errorNumber, kind.timeoutError) << kind.name;
    EXPECT_EQ(result.description, DdeErrorText(static_cast<unsigned>(kind.timeoutError))) << kind.name;
    EXPECT_TRUE(sim->WaitForLog(kind.held)) << kind.name;
    transport->Terminate();
  }
}

TEST_F(DdeLinkTest, ACancelFromAnotherThreadEndsAHeldTransactionAtOnce) {
  // The default time-out: without the cancel each would wait 10 s.
  for (const TransactionKind& kind : Kinds) {
    RestartSim({L"--no-answer"});
    transport->Resume();
    Connect();
    Clock::time_point cancelledAt;
    const LinkResult result = CancelWhenHeld(kind, cancelledAt);
    EXPECT_EQ(result.status, LinkResult::Status::Cancelled) << kind.name << ": " << result.description;
    EXPECT_EQ(result.description, "Cancelled") << kind.name;
    // Until Resume everything fails Cancelled at once, a new conversation
    // too, and the end does not wait for the hung server.
    for (const TransactionKind& later : Kinds) EXPECT_TRUE(later.run(*transport).cancelled()) << later.name;
    EXPECT_TRUE(transport->Initiate("Vivarium", Topic).cancelled()) << kind.name;
    transport->Terminate();
    EXPECT_LT(Clock::now() - cancelledAt, std::chrono::seconds(1)) << kind.name;
  }
}

TEST_F(DdeLinkTest, AfterResumeANewConversationWorks) {
  StartSim({L"--no-answer"});
  Connect();
  Clock::time_point cancelledAt;
  EXPECT_TRUE(CancelWhenHeld(Kinds[2], cancelledAt).cancelled());
  transport->Terminate();
  RestartSim();
  transport->Resume();
  // The abandoned conversation holds up no other (DDEML's time-out is 10 s).
  const auto start = Clock::now();
  testing::ExpectTheConversationContract(*transport, Topic);
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
  // A cancel with nothing under way stops the next command all the same.
  transport->Cancel();
  EXPECT_TRUE(transport->Initiate("Vivarium", Topic).cancelled());
  transport->Resume();
  Connect();
  EXPECT_TRUE(transport->Execute("inst,endm").ok());
}

TEST_F(DdeLinkTest, ConversationsOnSuccessiveThreadsEachWork) {
  // As the editor runs each command on a thread of its own.
  StartSim();
  for (int i = 0; i < 2; ++i) {
    LinkResult opened, executed;
    std::thread command([&] {
      opened = transport->Initiate("Vivarium", Topic);
      if (opened.ok()) executed = transport->Execute("inst,endm");
      transport->Terminate();
    });
    command.join();
    EXPECT_TRUE(opened.ok()) << i << ": " << opened.errorNumber << " " << opened.description;
    EXPECT_TRUE(executed.ok()) << i << ": " << executed.errorNumber << " " << executed.description;
  }
  ASSERT_TRUE(sim->WaitForLog(Record("DISCONNECT", "-", "") + Record("CONNECT", Topic, "") +
                              Record("EXECUTE", "-", "inst,endm") + Record("DISCONNECT", "-", "")))
      << sim->Log();
}

TEST_F(DdeLinkTest, TerminateEndsTheConversationAndANewOneCanStart) {
  StartSim();
  Connect();
  transport->Terminate();
  // Makes sure that the server has seen the end before the same transport starts again.
  ASSERT_TRUE(sim->WaitForLog("DISCONNECT"));
  // The calls run against a transport that was connected once; they must fail like those on a
  // fresh one, with a text that names the reason.
  for (const LinkResult& r : {transport->Poke("Macro", "x"), transport->Request("Macro"), transport->Execute("x")}) {
    EXPECT_EQ(r.status, LinkResult::Status::Failed);
    EXPECT_EQ(r.description, "No conversation is open");
  }
  transport->Terminate();  // a second terminate does nothing
  Connect();
  EXPECT_TRUE(transport->Execute("inst,endm").ok());
}

// Without a conversation the status is Failed and not NoServer, which is what Initiate reports.
TEST_F(DdeLinkTest, TransactionsBeforeInitiateFail) {
  EXPECT_EQ(transport->Execute("inst,endm").status, LinkResult::Status::Failed);
  EXPECT_EQ(transport->Request("Macro").status, LinkResult::Status::Failed);
}

TEST_F(DdeLinkTest, SimulatorWritesTheInstallationEntries) {
  // The switches are pairs of name and value, and company, product and version become the parts of
  // the registry key read below.
  StartSim({L"--company", L"Quorrel", L"--product", L"Kindlewood", L"--version", L"1.0"});
  WindowsInstallRegistry registry;
  const std::string base = root.string();
  // Both directories are stored with a closing backslash, which root.string() does not have.
  EXPECT_EQ(registry.QueryValue("Software\\Quorrel\\Kindlewood\\1.0", "Main Directory"), base + "\\");
  EXPECT_EQ(registry.QueryValue("Software\\Quorrel\\Kindlewood\\1.0", "Genetics Directory"), base + "\\Genetics\\");
  // A missing value under an existing key and, below, a missing key both give nullopt, not an
  // empty string.
  EXPECT_EQ(registry.QueryValue("Software\\Quorrel\\Kindlewood\\1.0", "No Such Value"), std::nullopt);
  EXPECT_EQ(registry.QueryValue("Software\\Quorrel\\Kindlewood\\9.9", "Main Directory"), std::nullopt);
  EXPECT_TRUE(fs::is_directory(root / "Genetics"));
}

}  // namespace
}  // namespace tessaly::windowstest
