#pragma once

#include <string>

#include "Command.h"

namespace tessaly::cli {

// tessaly-cli names FILE --entries N: a name-list file of N entries per
// column as JSON, with whether each first-column text marks a free slot.
class NamesCommand : public Command {
 public:
  // Larger lists than any the program keeps are refused as bad arguments.
  static constexpr long MaxEntries = 65536;

  void Declare(CLI::App& app) override;
  int Run() override;

 private:
  std::string path_;
  long entries_ = 0;
};

}  // namespace tessaly::cli
