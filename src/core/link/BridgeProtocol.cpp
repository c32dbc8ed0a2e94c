/*
 * Turns the hello, requests and answers into bytes and back. The encoders build a body and Framed
 * puts its length in front; on the receiving end FrameReader cuts bodies out of the collected
 * bytes, and the decoders walk each one with a BodyReader and accept it only when it is used up
 * exactly. The hello carries no length, so it has to be taken off the stream and checked before
 * FrameReader is fed.
 */
#include "link/BridgeProtocol.h"

#include <cstring>

namespace tessaly::BridgeProtocol {

namespace {

// Shifting instead of copying memory fixes the byte order whatever the host's is: 0x01020304 goes
// out as 04 03 02 01.
void PutNumber(std::string& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void PutText(std::string& out, const std::string& text) {
  PutNumber(out, static_cast<std::uint32_t>(text.size()));
  out += text;
}

std::string Framed(const std::string& body) {
  std::string frame;
  PutNumber(frame, static_cast<std::uint32_t>(body.size()));
  return frame + body;
}

// The caller makes sure that four bytes are there from `at` on.
std::uint32_t NumberAt(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) {
    // Without the step through unsigned char, a byte from 0x80 up could be sign-extended and set
    // all the higher bits.
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)])) << (8 * i);
  }
  return value;
}

// Reads a frame body from the front; every step checks what is left.
class BodyReader {
 public:
  explicit BodyReader(const std::string& body) : body_(body) {}
  bool Byte(std::uint8_t& value) {
    if (at_ >= body_.size()) return false;
    value = static_cast<std::uint8_t>(body_[at_++]);
    return true;
  }
  bool Number(std::uint32_t& value) {
    // at_ never passes the size, so the subtraction cannot wrap; at_ + 4 is not computed before
    // the check.
    if (body_.size() - at_ < 4) return false;
    value = NumberAt(body_, at_);
    at_ += 4;
    return true;
  }
  bool Text(std::string& text) {
    std::uint32_t length = 0;
    // The length comes from the sender, so it is compared with what is left before anything is
    // copied.
    if (!Number(length) || body_.size() - at_ < length) return false;
    text = body_.substr(at_, length);
    at_ += length;
    return true;
  }
  bool AtEnd() const { return at_ == body_.size(); }

 private:
  // Only a reference: the body must outlive the reader.
  const std::string& body_;
  std::size_t at_ = 0;
};

}  // namespace

std::string Hello() {
  std::string hello(Magic, sizeof Magic);
  PutNumber(hello, Version);
  return hello;
}

std::string CheckHello(const std::string& bytes) {
  // Bytes after the first eight are not looked at.
  if (bytes.size() < HelloSize) return "The link bridge ended before it said hello";
  if (std::memcmp(bytes.data(), Magic, sizeof Magic) != 0) return "The link bridge said something other than hello";
  if (NumberAt(bytes, 4) != Version) {
    return "The link bridge speaks version " + std::to_string(NumberAt(bytes, 4)) + ", not " + std::to_string(Version);
  }
  return {};
}

std::string EncodeRequest(const Request& request) {
  std::string body(1, static_cast<char>(request.operation));
  switch (request.operation) {
    case Operation::Initiate:
    case Operation::Poke:
      PutText(body, request.first);
      PutText(body, request.second);
      break;
    case Operation::Request:
    case Operation::Execute:
      PutText(body, request.first);
      break;
    case Operation::Terminate:
      break;
  }
  return Framed(body);
}

std::string EncodeAnswer(const LinkResult& answer) {
  std::string body(1, static_cast<char>(answer.status));
  // A negative number survives the trip: -1 travels as FF FF FF FF and DecodeAnswer casts it back.
  PutNumber(body, static_cast<std::uint32_t>(answer.errorNumber));
  PutText(body, answer.description);
  PutText(body, answer.data);
  return Framed(body);
}

FrameReader::State FrameReader::Next(std::string& body) {
  if (damaged_) return State::Damaged;
  if (buffer_.size() < LengthSize) return State::NeedMore;
  const std::uint32_t length = NumberAt(buffer_, 0);
  // Checked before waiting for the body, or a nonsense length would keep the reader asking for
  // more. Exactly MaxFrame still passes.
  if (length > MaxFrame) {
    damaged_ = true;
    return State::Damaged;
  }
  // The buffer stays untouched, so the next call reads the same length again.
  if (buffer_.size() - LengthSize < length) return State::NeedMore;
  body = buffer_.substr(LengthSize, length);
  // Later frames stay in the buffer: one Feed may bring several, so call Next until it gives
  // NeedMore.
  buffer_.erase(0, LengthSize + length);
  return State::Frame;
}

std::optional<Request> DecodeRequest(const std::string& body) {
  BodyReader reader(body);
  std::uint8_t operation = 0;
  if (!reader.Byte(operation)) return std::nullopt;
  Request request;
  request.operation = static_cast<Operation>(operation);
  bool ok = false;
  switch (request.operation) {
    case Operation::Initiate:
    case Operation::Poke:
      ok = reader.Text(request.first) && reader.Text(request.second);
      break;
    case Operation::Request:
    case Operation::Execute:
      ok = reader.Text(request.first);
      break;
    case Operation::Terminate:
      ok = true;
      break;
    default:
      return std::nullopt;
  }
  if (!ok || !reader.AtEnd()) return std::nullopt;
  return request;
}

std::optional<LinkResult> DecodeAnswer(const std::string& body) {
  BodyReader reader(body);
  std::uint8_t status = 0;
  std::uint32_t number = 0;
  LinkResult answer;
  // The range is checked before the cast below, so no value outside the enum gets into an answer.
  if (!reader.Byte(status) || status > static_cast<std::uint8_t>(LinkResult::Status::Failed)) return std::nullopt;
  if (!reader.Number(number) || !reader.Text(answer.description) || !reader.Text(answer.data) || !reader.AtEnd()) {
    return std::nullopt;
  }
  answer.status = static_cast<LinkResult::Status>(status);
  answer.errorNumber = static_cast<int>(number);
  return answer;
}

}  // namespace tessaly::BridgeProtocol
