// The link bridge's frames: every operation and answer survives the trip
// whatever bytes it holds and however the stream is cut; damaged and
// truncated frames are told apart from whole ones.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "link/BridgeProtocol.h"

namespace tessaly {
namespace {

using namespace BridgeProtocol;

// Bytes that text-mode streams would change or stop at.
const std::string Awkward = std::string("a\nb\r\nc\x1A" "d", 8) + std::string(1, '\0') + "\xFF\x80 end";

// Drops the length prefix. The decoders take a body alone, while FrameReader takes whole frames
// and hands out their bodies.
std::string Body(const std::string& frame) { return frame.substr(LengthSize); }

TEST(BridgeProtocol, EveryRequestComesBackAsSent) {
  // Awkward appears once as the first text and once as the second, and both texts are also tried
  // empty, so neither may depend on its content or on being there.
  const std::vector<Request> requests = {
      {Operation::Initiate, "Vivarium", "TESSALY.EXE"}, {Operation::Poke, "Macro", Awkward},
      {Operation::Request, "Macro", ""},                {Operation::Execute, Awkward, ""},
      {Operation::Terminate, "", ""},                   {Operation::Poke, "Macro", ""}};
  for (const Request& sent : requests) {
    const std::optional<Request> back = DecodeRequest(Body(EncodeRequest(sent)));
    // Stops the test here when decoding fails, before the empty optional is dereferenced below.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->operation, sent.operation);
    EXPECT_EQ(back->first, sent.first);
    EXPECT_EQ(back->second, sent.second);
  }
}

TEST(BridgeProtocol, AnswersComeBackAsSent) {
  // The error numbers go past one byte and below zero, so both width and sign must survive. The
  // fifth field is left empty and is not compared.
  const std::vector<LinkResult> answers = {
      {LinkResult::Status::Ok, 0, "", Awkward, ""},
      {LinkResult::Status::NoServer, 0x400A, "The client's attempt to establish a conversation has failed", "", ""},
      {LinkResult::Status::Failed, -5, "negative numbers too", "", ""}};
  for (const LinkResult& sent : answers) {
    const std::optional<LinkResult> back = DecodeAnswer(Body(EncodeAnswer(sent)));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->status, sent.status);
    EXPECT_EQ(back->errorNumber, sent.errorNumber);
    EXPECT_EQ(back->description, sent.description);
    EXPECT_EQ(back->data, sent.data);
  }
}

TEST(BridgeProtocol, FramesFedByteByByteComeOutWhole) {
  // Two frames back to back, so the reader has to find where the first ends from its length alone.
  const std::string stream = EncodeRequest({Operation::Poke, "Macro", Awkward}) + EncodeRequest({Operation::Terminate, "", ""});
  FrameReader reader;
  std::vector<std::string> bodies;
  std::string body;
  for (char c : stream) {
    // Next is asked after every byte, and repeatedly, so a frame is taken as soon as its last byte
    // arrives.
    reader.Feed(&c, 1);
    while (reader.Next(body) == FrameReader::State::Frame) bodies.push_back(body);
  }
  ASSERT_EQ(bodies.size(), 2u);
  EXPECT_EQ(DecodeRequest(bodies[0])->second, Awkward);
  EXPECT_EQ(DecodeRequest(bodies[1])->operation, Operation::Terminate);
  // Shows that the second frame was used up to its last byte and nothing is left waiting.
  EXPECT_TRUE(reader.Empty());
}

TEST(BridgeProtocol, ATruncatedFrameWaitsForMore) {
  const std::string frame = EncodeRequest({Operation::Execute, "inst,endm", ""});
  // Starts at 0, a reader with no bytes, passes through cuts inside the length prefix, and stops
  // one byte short of the whole frame. Each cut has its own reader, so nothing carries over.
  for (std::size_t cut = 0; cut < frame.size(); ++cut) {
    FrameReader reader;
    reader.Feed(frame.data(), cut);
    std::string body;
    EXPECT_EQ(reader.Next(body), FrameReader::State::NeedMore) << cut;
  }
}

TEST(BridgeProtocol, ALengthPastTheCapIsDamagedForGood) {
  FrameReader reader;
  // The length is stored low byte first: 01 00 10 00 is 1 + (0x10 << 16) = 0x100001, one more than
  // 0x100000. The explicit size 4 is needed because the text holds zero bytes.
  const std::string huge("\x01\x00\x10\x00", 4);  // 0x100001 bytes
  reader.Feed(huge.data(), huge.size());
  std::string body;
  EXPECT_EQ(reader.Next(body), FrameReader::State::Damaged);
  // Once a length is wrong there is no telling where the next frame starts, so even a whole, valid
  // frame must not bring the reader back. Going on takes a new FrameReader.
  const std::string good = EncodeRequest({Operation::Terminate, "", ""});
  reader.Feed(good.data(), good.size());
  EXPECT_EQ(reader.Next(body), FrameReader::State::Damaged);
}

TEST(BridgeProtocol, MalformedBodiesAreRefused) {
  // Two valid bodies; several cases below cut, extend or alter them, so that the change alone is
  // the reason for the refusal.
  const std::string poke = Body(EncodeRequest({Operation::Poke, "Macro", "text"}));
  const std::string answer = Body(EncodeAnswer({LinkResult::Status::Ok, 0, "d", "data", ""}));
  struct Case {
    const char* what;
    std::string body;
    bool isAnswer;
  };
  // The case "text length past the end" claims 0xFFFFFFFF bytes after a 5-byte body. A bounds
  // check that added this length to the position in 32 bits would wrap round and let it through.
  const std::vector<Case> cases = {
      {"empty request", "", false},
      {"unknown operation", std::string(1, '\x09'), false},
      {"operation 0", std::string(1, '\0'), false},
      {"text cut short", poke.substr(0, poke.size() - 1), false},
      {"bytes left over", poke + "x", false},
      {"text length past the end", std::string("\x04\xFF\xFF\xFF\xFF", 5), false},
      {"empty answer", "", true},
      {"unknown status", std::string(1, '\x03') + answer.substr(1), true},
      {"answer cut short", answer.substr(0, answer.size() - 2), true},
      {"answer with bytes left over", answer + std::string(1, '\0'), true},
  };
  for (const Case& c : cases) {
    if (c.isAnswer) {
      EXPECT_FALSE(DecodeAnswer(c.body)) << c.what;
    } else {
      EXPECT_FALSE(DecodeRequest(c.body)) << c.what;
    }
  }
}

TEST(BridgeProtocol, RandomBytesNeverPassUnnoticedOrCrash) {
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(7);
  for (int round = 0; round < 2000; ++round) {
    // Lengths run from 0 to 39, so empty input and input too short for a prefix occur too.
    std::string bytes(random() % 40, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    (void)DecodeRequest(bytes);
    (void)DecodeAnswer(bytes);
    // The same bytes now go in as a stream. No result is asserted: the test fails only through a
    // crash, an exception or a loop that does not end.
    FrameReader reader;
    reader.Feed(bytes.data(), bytes.size());
    std::string body;
    while (reader.Next(body) == FrameReader::State::Frame) (void)DecodeRequest(body);
  }
}

TEST(BridgeProtocol, Hello) {
  // An empty string means the greeting is accepted; otherwise the result is the message for the
  // user.
  EXPECT_EQ(CheckHello(Hello()), "");
  EXPECT_EQ(Hello().size(), HelloSize);
  EXPECT_NE(CheckHello(Hello().substr(0, 7)), "");
  EXPECT_NE(CheckHello("TLNX" + Hello().substr(4)), "");
  std::string other = Hello();
  // Byte 4, right after the four bytes replaced in the check above, carries the version. The
  // message must name both versions, the one received first.
  other[4] = 2;
  EXPECT_EQ(CheckHello(other), "The link bridge speaks version 2, not 1");
}

}  // namespace
}  // namespace tessaly
