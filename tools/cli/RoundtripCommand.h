#pragma once

#include "Command.h"

namespace tessaly::cli {

// tessaly-cli roundtrip IN.gen OUT.gen: loads IN as "Load Genome" loads it
// and writes the genes read to OUT as "Save Genome As" writes the genome.
class RoundtripCommand : public Command {
 public:
  int Run(const std::vector<std::string>& args) override;
};

}  // namespace tessaly::cli
