// tessaly-link-bridge.exe against kindlewood-sim: a whole conversation
// through its standard input and output, damaged and truncated input, and an
// idle bridge that must not hold up another DDE client.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <random>

#include "SimProcess.h"
// After windows.h (from SimProcess.h).
#include <ddeml.h>
#include "app/ProcessEnvironment.h"
#include "link/BridgeProtocol.h"
#include "link/DdeLinkTransport.h"

namespace tessaly::windowstest {
namespace {

using namespace BridgeProtocol;
constexpr const char* BridgeTopic = "TESSALY.EXE";

// The bridge with pipes on its standard input and output.
class Bridge {
 public:
  // Both pipes are created inheritable, since CreateProcessW can hand the bridge its standard
  // handles only by inheritance. The bridge's standard error is the test's own, so its messages
  // appear with the test output.
  Bridge() {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE childIn = nullptr;
    HANDLE childOut = nullptr;
    CreatePipe(&childIn, &input_, &inherit, 0);
    CreatePipe(&output_, &childOut, &inherit, 0);
    // The test's own ends must not be inherited. A bridge holding a copy of the write end of its
    // own input would never see that input end, and CloseInput could not stop it.
    SetHandleInformation(input_, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(output_, HANDLE_FLAG_INHERIT, 0);
    const fs::path program = RunningExecutablePath().parent_path() / L"tessaly-link-bridge.exe";
    // Kept in a modifiable string because CreateProcessW may write to its command-line buffer.
    std::wstring commandLine = L"\"" + program.wstring() + L"\" --timeout 2000";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = childIn;
    startup.hStdOutput = childOut;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    started_ = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                              &startup, &process_) != 0;
    // With the bridge's ends closed here, the bridge holds the only write end of its output, so
    // Receive comes back when the bridge ends instead of blocking for good.
    CloseHandle(childIn);
    CloseHandle(childOut);
  }
  // Closing the input first lets the bridge end by itself; it is killed only when still running
  // after 5 s, so a failed test leaves no process behind.
  ~Bridge() {
    CloseInput();
    if (started_) {
      if (WaitForSingleObject(process_.hProcess, 5000) != WAIT_OBJECT_0) TerminateProcess(process_.hProcess, 9);
      CloseHandle(process_.hThread);
      CloseHandle(process_.hProcess);
    }
    CloseHandle(output_);
  }
  Bridge(const Bridge&) = delete;
  Bridge& operator=(const Bridge&) = delete;

  bool started() const { return started_; }
  bool Send(const std::string& bytes) {
    DWORD written = 0;
    return WriteFile(input_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
  }
  // Reads exactly `size` bytes (the pipe blocks until they come).
  std::string Receive(std::size_t size) {
    std::string bytes(size, '\0');
    std::size_t done = 0;
    while (done < size) {
      DWORD got = 0;
      // A pipe may deliver fewer bytes than asked for, hence the loop. When the bridge has closed
      // its end the read fails and the result stays short, which callers detect by its size.
      if (!ReadFile(output_, bytes.data() + done, static_cast<DWORD>(size - done), &got, nullptr) || got == 0) break;
      done += got;
    }
    bytes.resize(done);
    return bytes;
  }
  // Reads one answer frame in two steps, length and then body, because asking the pipe for more
  // than the frame holds would block. Gives nullopt when the frame is cut short, too long or not
  // accepted by the reader.
  std::optional<LinkResult> Answer() {
    FrameReader reader;
    const std::string length = Receive(LengthSize);
    reader.Feed(length.data(), length.size());
    if (length.size() < LengthSize) return std::nullopt;
    // Little-endian: bytes 2C 01 00 00 give 44 + 256 = 300. The casts to unsigned char keep bytes
    // above 127 from turning negative, and the top byte is widened to unsigned before its shift by
    // 24.
    const std::uint32_t size = static_cast<unsigned char>(length[0]) | (static_cast<unsigned char>(length[1]) << 8) |
                               (static_cast<unsigned char>(length[2]) << 16) |
                               (static_cast<std::uint32_t>(static_cast<unsigned char>(length[3])) << 24);
    // Checked before Receive, which would allocate that many bytes and wait for them.
    if (size > MaxFrame) return std::nullopt;
    const std::string body = Receive(size);
    reader.Feed(body.data(), body.size());
    std::string whole;
    if (reader.Next(whole) != FrameReader::State::Frame) return std::nullopt;
    return DecodeAnswer(whole);
  }
  std::optional<LinkResult> Ask(const Request& request) {
    if (!Send(EncodeRequest(request))) return std::nullopt;
    return Answer();
  }
  // Ends the bridge's input. The handle is nulled so that the destructor can call this again after
  // a test already has.
  void CloseInput() {
    if (input_ != nullptr) CloseHandle(input_);
    input_ = nullptr;
  }
  // The exit status, once it ended within 10 s; STILL_ACTIVE otherwise.
  DWORD ExitStatus() {
    DWORD status = STILL_ACTIVE;
    if (WaitForSingleObject(process_.hProcess, 10000) == WAIT_OBJECT_0) GetExitCodeProcess(process_.hProcess, &status);
    return status;
  }

 private:
  HANDLE input_ = nullptr;
  HANDLE output_ = nullptr;
  bool started_ = false;
  PROCESS_INFORMATION process_{};
};

class LinkBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    root = fs::temp_directory_path() / ("tessaly-bridge-test-" + std::to_string(random()));
    fs::create_directories(root);
  }
  void TearDown() override {
    // The simulator ends before its folder is removed, since its log lies in there.
    sim.reset();
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
  void StartSim() {
    sim = std::make_unique<SimProcess>(root, std::vector<std::wstring>{});
    ASSERT_TRUE(sim->WaitUntilServing()) << sim->Log();
  }
  fs::path root;
  std::unique_ptr<SimProcess> sim;
};

TEST_F(LinkBridgeTest, CarriesAWholeConversation) {
  StartSim();
  Bridge bridge;
  ASSERT_TRUE(bridge.started());
  EXPECT_EQ(CheckHello(bridge.Receive(HelloSize)), "");
  // Nine bytes that a text-mode stream on Windows would alter: line feeds, a carriage return and
  // 1A, plus one byte above 127. The literal is split before "d" because \x1Ad would be read as a
  // single hex escape.
  const std::string awkward = std::string("a\nb\r\nc\x1A" "d", 8) + "\xE9";
  const auto initiate = bridge.Ask({Operation::Initiate, "Vivarium", BridgeTopic});
  ASSERT_TRUE(initiate && initiate->ok());
  EXPECT_TRUE(bridge.Ask({Operation::Poke, "Macro", awkward})->ok());
  const auto request = bridge.Ask({Operation::Request, "Macro", ""});
  ASSERT_TRUE(request && request->ok());
  EXPECT_EQ(request->data, awkward);
  EXPECT_TRUE(bridge.Ask({Operation::Execute, "inst,targ trel,kill targ,endm", ""})->ok());
  EXPECT_TRUE(bridge.Ask({Operation::Terminate, "", ""})->ok());
  EXPECT_TRUE(sim->WaitForLog("DISCONNECT"));
  EXPECT_NE(sim->Log().find("POKE Macro " + std::to_string(awkward.size()) + "\n" + awkward + "\n"), std::string::npos);
  bridge.CloseInput();
  EXPECT_EQ(bridge.ExitStatus(), 0u);
}

TEST_F(LinkBridgeTest, NoServerIsToldApart) {
  Bridge bridge;
  ASSERT_EQ(CheckHello(bridge.Receive(HelloSize)), "");
  const auto initiate = bridge.Ask({Operation::Initiate, "Vivarium", BridgeTopic});
  ASSERT_TRUE(initiate);
  EXPECT_EQ(initiate->status, LinkResult::Status::NoServer);
  EXPECT_EQ(initiate->errorNumber, DMLERR_NO_CONV_ESTABLISHED);
  bridge.CloseInput();
  EXPECT_EQ(bridge.ExitStatus(), 0u);
}

TEST_F(LinkBridgeTest, DamagedOrTruncatedInputEndsTheBridge) {
  const std::string poke = EncodeRequest({Operation::Poke, "Macro", "x"});
  // The explicit sizes keep the zero bytes, at which a plain literal would stop. The first length
  // reads 0x00100001, or 1048577; the second case lacks the last byte of its frame; the third is a
  // well-formed frame of one byte, 09.
  const std::pair<const char*, std::string> cases[] = {
      {"length past the cap", std::string("\x01\x00\x10\x00", 4)},
      {"cut inside a frame", poke.substr(0, poke.size() - 1)},
      {"unknown operation", std::string("\x01\x00\x00\x00\x09", 5)},
  };
  for (const auto& [what, bytes] : cases) {
    Bridge bridge;
    ASSERT_EQ(CheckHello(bridge.Receive(HelloSize)), "") << what;
    bridge.Send(bytes);
    bridge.CloseInput();
    EXPECT_EQ(bridge.ExitStatus(), 3u) << what;
  }
}

TEST_F(LinkBridgeTest, AnIdleBridgeDoesNotHoldUpAnotherClient) {
  StartSim();
  Bridge bridge;
  ASSERT_EQ(CheckHello(bridge.Receive(HelloSize)), "");
  // The bridge keeps a conversation open and waits for its next request.
  ASSERT_TRUE(bridge.Ask({Operation::Initiate, "Vivarium", BridgeTopic})->ok());
  DdeLinkTransport other(std::chrono::milliseconds(3000));
  const auto start = std::chrono::steady_clock::now();
  const LinkResult connected = other.Initiate("Vivarium", BridgeTopic);
  EXPECT_TRUE(connected.ok()) << connected.description;
  EXPECT_TRUE(other.Execute("inst,endm").ok());
  other.Terminate();
  // A client stuck behind an unpumped bridge waits for DDE's own time-outs.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  // The input ends here with the conversation still open and no Terminate sent; the bridge must
  // still exit with 0.
  bridge.CloseInput();
  EXPECT_EQ(bridge.ExitStatus(), 0u);
}

}  // namespace
}  // namespace tessaly::windowstest
