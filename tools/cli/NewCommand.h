#pragma once

#include "Command.h"

namespace tessaly::cli {

// tessaly-cli new OUT.gen: writes the genome of "New Genome" as "Save Genome
// As" writes it.
class NewCommand : public Command {
 public:
  int Run(const std::vector<std::string>& args) override;
};

}  // namespace tessaly::cli
