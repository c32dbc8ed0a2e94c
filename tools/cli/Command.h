#pragma once

#include <string>
#include <vector>

namespace tessaly::cli {

// Exit statuses of the tool.
namespace ExitStatus {
inline constexpr int Ok = 0;
// The genome's parse stopped early, or the genome could not be written.
inline constexpr int Stopped = 1;
// Nothing was loaded: a missing, too long or damaged input, or bad arguments.
inline constexpr int Failed = 2;
// Returned by a command whose arguments were wrong; the tool then prints the
// usage and exits with Failed.
inline constexpr int BadArguments = -1;
}  // namespace ExitStatus

// One sub-command of tessaly-cli.
class Command {
 public:
  virtual ~Command() = default;
  // Runs with the arguments after the command's name; returns an exit status.
  virtual int Run(const std::vector<std::string>& args) = 0;
};

// Writes the bytes to standard output as they are.
void WriteStdout(const std::string& bytes);

}  // namespace tessaly::cli
