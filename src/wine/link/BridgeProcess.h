#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/FileIO.h"

namespace tessaly {

// A child process spoken to over its standard input and output, with every
// wait bounded. Its standard error goes to /dev/null: programs it starts in
// the background (Wine's services) may keep that open long after it ends,
// so nothing ever waits on it. The child is killed and reaped when the object
// goes, so none is ever left behind.
class BridgeProcess {
 public:
  using Clock = std::chrono::steady_clock;

  BridgeProcess() = default;
  ~BridgeProcess();
  BridgeProcess(const BridgeProcess&) = delete;
  BridgeProcess& operator=(const BridgeProcess&) = delete;

  // Starts `program` with `args` (args[0] is the program's own name) and
  // the extra environment entries ("NAME=value") on top of this one's.
  IoError Start(const std::filesystem::path& program, const std::vector<std::string>& args,
                const std::vector<std::string>& environment);
  bool Running() const { return pid_ > 0; }
  // A descriptor that, once readable, ends every wait of Write and ReadSome
  // with ECANCELED; -1 for none.
  void SetInterrupt(int fd) { interrupt_ = fd; }

  // Writes all the bytes before the deadline.
  IoError Write(const std::string& bytes, Clock::time_point deadline);
  // Appends what arrives, waiting until the deadline for at least one byte.
  // EOF (the child closed its output) and the time running out are failures.
  IoError ReadSome(std::string& into, Clock::time_point deadline);
  // Closes the child's input, waits until the deadline for it to end, then
  // kills it. Always reaps it.
  void Finish(Clock::time_point deadline);
  void Kill();

 private:
  void CloseInput();
  // Reaps the child if it has ended.
  bool Ended();
  pid_t pid_ = -1;
  int input_ = -1;   // the child's standard input, written here
  int output_ = -1;  // the child's standard output, read here
  int interrupt_ = -1;
};

}  // namespace tessaly
