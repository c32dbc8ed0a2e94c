#pragma once

#include <string>

namespace CLI {
class App;
}

namespace tessaly::cli {

// Exit statuses of the tool.
namespace ExitStatus {
inline constexpr int Ok = 0;
// The genome's parse stopped early, or the genome is too large to be saved.
inline constexpr int Stopped = 1;
// Nothing was loaded (a missing, too long or damaged input), a file or the
// output could not be written, or bad arguments.
inline constexpr int Failed = 2;
}  // namespace ExitStatus

// One sub-command of tessaly-cli.
class Command {
 public:
  virtual ~Command() = default;
  // Describes the command and declares its options and arguments on its
  // sub-command of the tool's parser, bound to members of this object.
  virtual void Declare(CLI::App& app) = 0;
  // Runs once the arguments were parsed into those members; returns an exit
  // status.
  virtual int Run() = 0;
};

// Writes the bytes to standard output as they are, and flushes them. A
// failure (a full disk, a closed pipe) is reported on standard error and
// false returned: the command then ends with ExitStatus::Failed.
[[nodiscard]] bool WriteStdout(const std::string& bytes);

// Everything the tool writes goes through WriteStdout; this checks, as the
// tool ends, that standard output took all of it. A failure is reported.
[[nodiscard]] bool StdoutComplete();

}  // namespace tessaly::cli
