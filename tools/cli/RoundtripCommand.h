#pragma once

#include <string>

#include "Command.h"

namespace tessaly::cli {

// tessaly-cli roundtrip IN.gen OUT.gen: loads IN as "Load Genome" loads it
// and writes the genes read to OUT as "Save Genome As" writes the genome.
class RoundtripCommand : public Command {
 public:
  void Declare(CLI::App& app) override;
  int Run() override;

 private:
  std::string in_;
  std::string out_;
};

}  // namespace tessaly::cli
