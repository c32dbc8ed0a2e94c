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

// Drops the length prefix, since the decoders take a bare body. The frame must hold at least
// LengthSize bytes, or substr throws.
std::string Body(const std::string& frame) { return frame.substr(LengthSize); }

TEST(BridgeProtocol, EveryRequestComesBackAsSent) {
  // All five operations appear, with empty texts as well as awkward ones, so a text that is empty
  // must come back as empty and not as missing.
  const std::vector<Request> requests = {
      {Operation::Initiate, "Vivarium", "TESSALY.EXE"}, {Operation::Poke, "Macro", Awkward},
      {Operation::Request, "Macro", ""},                {Operation::Execute, Awkward, ""},
      {Operation::Terminate, "", ""},                   {Operation::Poke, "Macro", ""}};
  for (const Request& sent : requests) {
    const std::optional<Request> back = DecodeRequest(Body(EncodeRequest(sent)));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->operation, sent.operation);
    EXPECT_EQ(back->first, sent.first);
    EXPECT_EQ(back->second, sent.second);
  }
}

TEST(BridgeProtocol, AnswersComeBackAsSent) {
  // The error numbers include a negative one, so the sign must survive the encoding. The last
  // member is empty in these samples and is not compared.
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
  const std::string stream = EncodeRequest({Operation::Poke, "Macro", Awkward}) + EncodeRequest({Operation::Terminate, "", ""});
  FrameReader reader;
  std::vector<std::string> bodies;
  std::string body;
  for (char c : stream) {
    // Next is called after each single byte, so the reader must keep its partial length and
    // partial body between calls. At the end it must hold nothing over.
    reader.Feed(&c, 1);
    while (reader.Next(body) == FrameReader::State::Frame) bodies.push_back(body);
  }
  // This has to stop the test on a wrong count, because the lines below index both bodies.
  ASSERT_EQ(bodies.size(), 2u);
  EXPECT_EQ(DecodeRequest(bodies[0])->second, Awkward);
  EXPECT_EQ(DecodeRequest(bodies[1])->operation, Operation::Terminate);
  EXPECT_TRUE(reader.Empty());
}

TEST(BridgeProtocol, ATruncatedFrameWaitsForMore) {
  const std::string frame = EncodeRequest({Operation::Execute, "inst,endm", ""});
  // The cuts run from no bytes at all to one byte short, so some fall inside the length prefix and
  // some inside the body. Each cut gets a fresh reader, and none may be called damaged.
  for (std::size_t cut = 0; cut < frame.size(); ++cut) {
    FrameReader reader;
    reader.Feed(frame.data(), cut);
    std::string body;
    EXPECT_EQ(reader.Next(body), FrameReader::State::NeedMore) << cut;
  }
}

TEST(BridgeProtocol, ALengthPastTheCapIsDamagedForGood) {
  FrameReader reader;
  // The length is stored lowest byte first: 0x01 + (0x10 << 16) = 0x100001, or 1048577. The
  // explicit count of 4 is needed because the literal holds zero bytes, where a plain C string
  // would end.
  const std::string huge("\x01\x00\x10\x00", 4);  // 0x100001 bytes
  reader.Feed(huge.data(), huge.size());
  std::string body;
  EXPECT_EQ(reader.Next(body), FrameReader::State::Damaged);
  const std::string good = EncodeRequest({Operation::Terminate, "", ""});
  reader.Feed(good.data(), good.size());
  // Once a length is refused there is no telling where the next frame starts, so even a good frame
  // fed afterwards must not be read.
  EXPECT_EQ(reader.Next(body), FrameReader::State::Damaged);
}

TEST(BridgeProtocol, MalformedBodiesAreRefused) {
  const std::string poke = Body(EncodeRequest({Operation::Poke, "Macro", "text"}));
  const std::string answer = Body(EncodeAnswer({LinkResult::Status::Ok, 0, "d", "data", ""}));
  struct Case {
    const char* what;
    std::string body;
    bool isAnswer;
  };
  // The bodies are built by damaging good ones or written by hand. In "text length past the end"
  // the operation byte 4 is followed by a length of 4294967295 and no text; a bounds check that
  // adds this to a position in 32 bits would wrap round and let it pass.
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

// Random bytes near the shape of frames: whole encodings with a byte
// changed, cut short, lengthened, or left alone, and runs of such frames.
class NearFrames {
 public:
  // The generator gives the same numbers for the same seed, so a failing round can be repeated.
  explicit NearFrames(std::uint32_t seed) : random_(seed) {}

  // Gives 0 to 5 bytes of any value, zero bytes and line ends among them.
  std::string Text() {
    std::string text(random_() % 6, '\0');
    for (char& c : text) c = static_cast<char>(random_());
    return text;
  }
  // Picks one of four treatments; the last leaves the bytes alone. A changed byte may by chance
  // get its old value, so a mangled body is not certain to be invalid. The checks for empty input
  // prevent a remainder by zero, a cut leaves at least one byte off, and the added "x" makes the
  // text longer even when Text() is empty.
  std::string Mangled(std::string bytes) {
    switch (random_() % 4) {
      case 0:
        if (!bytes.empty()) bytes[random_() % bytes.size()] = static_cast<char>(random_());
        break;
      case 1:
        bytes.resize(bytes.empty() ? 0 : random_() % bytes.size());
        break;
      case 2:
        bytes += Text() + "x";
        break;
      default:
        break;
    }
    return bytes;
  }
  std::string RequestBody() {
    // The sum gives 1 to 5, the valid operations, so a body is wrong only through what Mangled
    // does to it.
    const auto operation = static_cast<Operation>(1 + random_() % 5);
    return Mangled(Body(EncodeRequest({operation, Text(), Text()})));
  }
  std::string AnswerBody() {
    const auto status = static_cast<LinkResult::Status>(random_() % 3);
    return Mangled(Body(EncodeAnswer({status, static_cast<int>(random_()), Text(), Text(), ""})));
  }
  std::string Stream() {
    std::string stream;
    // Joins 0 to 3 pieces, each an encoded frame or loose text, mangled on its own. Damage to one
    // piece can shift the rest: a raised length byte makes the reader take bytes of the next piece
    // into the body.
    for (std::uint32_t n = random_() % 4; n > 0; --n) stream += Mangled(random_() % 2 == 0 ? EncodeRequest({Operation::Execute, Text(), ""}) : Text());
    return stream;
  }

 private:
  std::mt19937 random_;
};

// Reads the length prefix apart from the code under test, lowest byte first. The step through
// unsigned char matters: a negative char would be sign-extended and set all the higher bits. The
// caller must make sure that LengthSize bytes are there.
std::uint32_t LengthAt(const std::string& bytes) {
  std::uint32_t length = 0;
  for (std::size_t i = 0; i < LengthSize; ++i) length |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
  return length;
}

// A body is taken only when it is exactly the encoding of what it was taken
// as: no byte ignored, none changed. The frames read from a stream are its
// length-prefixed pieces from the start, and reading stops where the rest
// is not yet whole or its length passes the cap.
TEST(BridgeProtocol, RandomBytesNeverPassUnnoticedOrCrash) {
  NearFrames near(7);
  // Each round decodes two bodies, so these three counters add up to 4000. They are checked after
  // the loop because a decoder that refused everything would otherwise pass without a single
  // comparison.
  int requests = 0;
  int answers = 0;
  int refused = 0;
  for (int round = 0; round < 2000; ++round) {
    const std::string requestBody = near.RequestBody();
    if (const std::optional<Request> request = DecodeRequest(requestBody)) {
      ++requests;
      // Encoding the result again must give the very same bytes, so a decoder that skips a surplus
      // byte or alters a value is caught.
      EXPECT_EQ(Body(EncodeRequest(*request)), requestBody) << round;
    } else {
      ++refused;
    }
    const std::string answerBody = near.AnswerBody();
    if (const std::optional<LinkResult> answer = DecodeAnswer(answerBody)) {
      ++answers;
      EXPECT_EQ(Body(EncodeAnswer(*answer)), answerBody) << round;
    } else {
      ++refused;
    }

    const std::string stream = near.Stream();
    FrameReader reader;
    reader.Feed(stream.data(), stream.size());
    std::string read;
    std::string body;
    FrameReader::State state;
    while ((state = reader.Next(body)) == FrameReader::State::Frame) {
      // Rebuilds the consumed part of the stream: the prefix is copied from where the last frame
      // ended, the body comes from the reader. With a 4-byte prefix and a first body of 9 bytes,
      // the second prefix is taken at offset 13.
      read += stream.substr(read.size(), LengthSize) + body;
    }
    // Must stop the test on a mismatch: if the reader gave back more than it was fed, the substr
    // below would throw.
    ASSERT_EQ(stream.substr(0, read.size()), read) << round;
    const std::string rest = stream.substr(read.size());
    if (state == FrameReader::State::Damaged) {
      ASSERT_GE(rest.size(), LengthSize) << round;
      EXPECT_GT(LengthAt(rest), MaxFrame) << round;
    } else {
      // The reader may wait only for an incomplete prefix or for a body shorter than its length
      // says. The size test has to come first, as it keeps the unsigned subtraction from wrapping
      // and LengthAt from reading past the end.
      EXPECT_TRUE(rest.size() < LengthSize || rest.size() - LengthSize < LengthAt(rest)) << round;
    }
  }
  // The rounds reached both sides of each decoder.
  EXPECT_GT(requests, 100);
  EXPECT_GT(answers, 100);
  EXPECT_GT(refused, 100);
}

TEST(BridgeProtocol, Hello) {
  // CheckHello answers with the problem as text, so an empty string means the greeting is
  // accepted.
  EXPECT_EQ(CheckHello(Hello()), "");
  EXPECT_EQ(Hello().size(), HelloSize);
  EXPECT_NE(CheckHello(Hello().substr(0, 7)), "");
  EXPECT_NE(CheckHello("TLNX" + Hello().substr(4)), "");
  std::string other = Hello();
  // The version follows the four-character mark, at index 4. Changing it alone must give the
  // message about versions, not one about a malformed greeting.
  other[4] = 2;
  EXPECT_EQ(CheckHello(other), "The link bridge speaks version 2, not 1");
}

}  // namespace
}  // namespace tessaly
