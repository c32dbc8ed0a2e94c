#pragma once

#include <string>

#include "Command.h"

namespace tessaly::cli {

// tessaly-cli new OUT.gen: writes the genome of "New Genome" as "Save Genome
// As" writes it.
class NewCommand : public Command {
 public:
  void Declare(CLI::App& app) override;
  int Run() override;

 private:
  std::string path_;
};

}  // namespace tessaly::cli
