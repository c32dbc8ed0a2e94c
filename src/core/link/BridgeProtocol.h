#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "link/LinkTransport.h"

namespace tessaly {

// What tessaly-link-bridge.exe and BridgeLinkTransport say to each other over
// the bridge's binary standard input and output.
//
// The bridge starts with a hello: the magic "TLNK" and the version, a 32-bit
// little-endian number. Then each request is answered by one answer. Every
// request and answer is a frame: a 32-bit little-endian length, then that
// many bytes (at most MaxFrame). Inside a frame, a text is a 32-bit length and
// its raw bytes (any byte, zero, line feeds and 0x1A included).
//   request: operation byte, then its texts:
//     Initiate: service, topic   Poke: item, text   Request: item
//     Execute: command           Terminate: nothing
//   answer:  status byte (0 Ok, 1 NoServer, 2 Failed), error number (32-bit
//            little-endian, two's complement), description, data.
namespace BridgeProtocol {

inline constexpr char Magic[4] = {'T', 'L', 'N', 'K'};
inline constexpr std::uint32_t Version = 1;
inline constexpr std::size_t HelloSize = 8;
inline constexpr std::size_t LengthSize = 4;
// Enough for any macro and answer; a larger length means a damaged stream.
inline constexpr std::uint32_t MaxFrame = 1024 * 1024;

// The error number of an initiate the bridge answers when it could not make
// a window, which DDE needs (Wine found no display driver to make it with);
// outside the DDEML error numbers.
inline constexpr int CannotMakeWindow = 0x00010001;

enum class Operation : std::uint8_t { Initiate = 1, Poke = 2, Request = 3, Execute = 4, Terminate = 5 };

struct Request {
  Operation operation = Operation::Terminate;
  std::string first;   // service, item or command
  std::string second;  // topic or poked text
};

std::string Hello();
// Empty when the bytes are the hello of this version, else what is wrong.
std::string CheckHello(const std::string& bytes);

// A whole frame: the length, then the body.
std::string EncodeRequest(const Request& request);
std::string EncodeAnswer(const LinkResult& answer);

// Frames as they arrive: Feed bytes in any pieces, then take whole frames.
class FrameReader {
 public:
  enum class State { NeedMore, Frame, Damaged };
  void Feed(const char* data, std::size_t size) { buffer_.append(data, size); }
  // The next whole frame's body into `body`; Damaged (for good) when a
  // length passes MaxFrame.
  State Next(std::string& body);
  bool Empty() const { return buffer_.empty(); }

 private:
  std::string buffer_;
  bool damaged_ = false;
};

// A frame's body decoded; nothing when it is malformed (unknown operation or
// status, a text running past the end, bytes left over).
std::optional<Request> DecodeRequest(const std::string& body);
std::optional<LinkResult> DecodeAnswer(const std::string& body);

}  // namespace BridgeProtocol
}  // namespace tessaly
