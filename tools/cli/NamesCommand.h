#pragma once

#include "Command.h"

namespace tessaly::cli {

// tessaly-cli names FILE --entries N: a name-list file of N entries per
// column as JSON, with whether each first-column text marks a free slot.
class NamesCommand : public Command {
 public:
  // Larger lists than any the program keeps are refused as bad arguments.
  static constexpr long MaxEntries = 65536;

  int Run(const std::vector<std::string>& args) override;
};

}  // namespace tessaly::cli
