#pragma once

#include <string>

namespace tessaly {

// The outcome of one conversation step with Kindlewood.
struct LinkResult {
  enum class Status { Ok, NoServer, Failed };
  Status status = Status::Ok;
  int errorNumber = 0;
  std::string description;
  std::string data;  // the answer of a request

  bool ok() const { return status == Status::Ok; }
};

// One conversation with Kindlewood: DDE on Windows, D-Bus elsewhere.
class LinkTransport {
 public:
  virtual ~LinkTransport() = default;
  // Starts a conversation; NoServer when no server answered.
  virtual LinkResult Initiate(const std::string& service, const std::string& topic) = 0;
  virtual LinkResult Poke(const std::string& item, const std::string& text) = 0;
  virtual LinkResult Request(const std::string& item) = 0;
  virtual LinkResult Execute(const std::string& command) = 0;
  virtual void Terminate() = 0;
};

}  // namespace tessaly
